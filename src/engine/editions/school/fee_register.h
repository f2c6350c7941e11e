#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

// The fee collection register: the working year's fee bills of a period, one row per bill with
// its amount under each fee head of the year's FEEN, a total per bill, then an empty row, the
// TOTAL row and the END row.
namespace lekha::school {

inline constexpr char kOthersHead[] = "OTHERS";

// The grid as the register shows it, row 0 the headings ("SL", "DATE", "NAME", "BILL NO", the
// first six characters of each head, "OTHERS" when a line's head is none of them, "TOTAL"),
// every cell a text. The amounts of one head in one bill add up; heads compare without regard
// to case; a line of no known head goes under "OTHERS", so each bill's total is its lines' sum.
// The failure, not even the headings, when the heads or the bills cannot be read whole.
db::Result<std::vector<QStringList>> feeRegisterGrid(const db::Books& books, const QDate& from,
                                                     const QDate& to);
inline constexpr char kFeeRegisterUnreadable[] = "THE FEE REGISTER COULD NOT BE READ";

// MM/DD/YYYY, the period texts of the register's printout.
QString feeRegisterDateText(const QDate& date);

}  // namespace lekha::school
