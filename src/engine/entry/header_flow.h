#pragma once

#include <QDate>
#include <QString>

namespace lekha::entry {

// The fields of an entry window's header that the focus moves between as the bill is typed.
enum class HeaderField {
    Type,          // the sale or purchase type box
    Party,         // the party name box
    FirstAddress,  // the first address line, for a walk-in or typed party
    BillInfo,      // the bill-information window, which hands the focus to the items itself
    Items,         // the item grid, row 1, column 1
};

// What a kind's settings fix in its header: a fixed type or party is filled in when the
// window opens and skipped by the date box.
struct HeaderFixes {
    bool typeFixed = false;
    bool partyFixed = false;
};

// Where Enter in the date box, or leaving it, goes: the first header field not fixed, else the
// items. The date itself plays no part.
HeaderField afterDate(const HeaderFixes& fixes);

// Why the date box's date cannot stand, told as the user leaves the box, where the save would
// refuse it only at the end: no date at all (an impossible one such as 31/02, or a box not
// filled in; `date` null), kDateNotCorrect; a date outside the working year from `yearStart`
// to `yearEnd` (any date stands while either is unknown). Empty when it stands.
QString dateRefusal(const QDate& date, const QDate& yearStart, const QDate& yearEnd);

// The date a window's new document of the year from `yearStart` to `yearEnd` shows once the
// window moved to that year, as a window opened shows today: today while the year holds it,
// else the year's day nearest today (the last day of a year gone by, the first of one to come).
// Today while either end is unknown.
QDate dateInYear(const QDate& today, const QDate& yearStart, const QDate& yearEnd);

// Where the focus goes once a party account is taken: the bill information when the window
// shows it, else the address lines for the walk-in account (its exact name "CASH"), else the
// items.
HeaderField afterPartyAccount(const QString& takenName, bool billInfoShown);

// Where Enter in the last address line goes.
HeaderField afterLastAddress(bool billInfoShown);

}  // namespace lekha::entry
