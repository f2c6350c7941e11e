/*
 * Turns two date texts into a period, or into an error text with an empty period; an unreadable
 * date is reported before the order of the two is looked at.
 */
#include "engine/books/period.h"

#include "engine/base/typed_date.h"

namespace lekha::books {

PeriodCheck checkPeriod(const QString& fromText, const QString& toText, PeriodUse use)
{
    const auto from = years::readDate(fromText);
    const auto to = years::readDate(toText);
    if (!from || !to)
        return {{}, QString::fromLatin1(years::kDateNotValid)};
    if (use == PeriodUse::BothEnds && *to < *from)
        return {{}, QString::fromLatin1(years::kEndBeforeStart)};
    return {{*from, *to}, {}};
}

}  // namespace lekha::books
