/*
 * Trims party and item when they are asked for, leaving the typed texts untouched, and fills a
 * fresh set with the working year's dates.
 */
#include "engine/registers/register_params.h"

#include "engine/base/format.h"
#include "engine/base/typed_date.h"
#include "engine/db/books.h"

namespace lekha::registers {

QString RegisterParams::partyName() const
{
    return format::trimBlanks(party);
}

QString RegisterParams::itemName() const
{
    return format::trimBlanks(item);
}

RegisterParams defaultRegisterParams(const db::Books& books)
{
    RegisterParams p;
    p.period = {years::shortDateText(books.from()), years::shortDateText(books.to())};
    return p;
}

}  // namespace lekha::registers
