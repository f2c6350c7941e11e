#include "engine/registers/register_params.h"

#include "engine/shell/format.h"
#include "engine/shell/session.h"
#include "engine/years/typed_date.h"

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
