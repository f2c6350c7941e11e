/*
 * Picks the next header field from what is fixed or shown, and checks or clamps a date against the
 * working year; each function works from its arguments alone and keeps no state.
 */
#include "engine/entry/header_flow.h"

#include "engine/config/settings.h"
#include "engine/entry/document_store.h"
#include "engine/entry/row_refusals.h"

namespace lekha::entry {

HeaderField afterDate(const HeaderFixes& fixes)
{
    if (!fixes.typeFixed)
        return HeaderField::Type;
    if (!fixes.partyFixed)
        return HeaderField::Party;
    return HeaderField::Items;
}

QString dateRefusal(const QDate& date, const QDate& yearStart, const QDate& yearEnd)
{
    // Tested before the year, so an empty or impossible date gets its own message even while the
    // year is unknown.
    if (!date.isValid())
        return QString::fromLatin1(kDateNotCorrect);
    if (!yearStart.isValid() || !yearEnd.isValid() || (date >= yearStart && date <= yearEnd))
        return {};
    return vouchers::dateOutsideYear(yearStart, yearEnd);
}

QDate dateInYear(const QDate& today, const QDate& yearStart, const QDate& yearEnd)
{
    if (!yearStart.isValid() || !yearEnd.isValid())
        return today;
    if (today < yearStart)
        return yearStart;
    // For a year of 1 April 2024 to 31 March 2025, 10 May 2025 gives 31 March 2025; both end days
    // count as inside.
    return today > yearEnd ? yearEnd : today;
}

HeaderField afterPartyAccount(const QString& takenName, bool billInfoShown)
{
    if (billInfoShown)
        return HeaderField::BillInfo;
    // Compared with case: an account stored as "Cash" is an ordinary customer.
    if (takenName == QLatin1String("CASH"))
        return HeaderField::FirstAddress;
    return HeaderField::Items;
}

HeaderField afterLastAddress(bool billInfoShown)
{
    return billInfoShown ? HeaderField::BillInfo : HeaderField::Items;
}

}  // namespace lekha::entry
