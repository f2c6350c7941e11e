#include "engine/registers/register_params.h"

#include "engine/base/format.h"
#include "engine/base/session.h"
#include "engine/base/typed_date.h"

namespace lekha::registers {

QString RegisterParams::partyName() const
{
    return format::trimBlanks(party);
}

QString RegisterParams::itemName() const
{
    return format::trimBlanks(item);
}

RegisterParams defaultRegisterParams(const shell::Session& s)
{
    RegisterParams p;
    p.period = {years::shortDateText(s.FDATE1), years::shortDateText(s.FDATE2)};
    return p;
}

}  // namespace lekha::registers
