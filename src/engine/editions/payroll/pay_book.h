#pragma once

#include <QString>
#include "engine/db/books.h"
#include "engine/db/result.h"

namespace lekha::payroll {

// Changes to saved months, each in one transaction. Each gives the message to tell once written;
// a failure leaves the saved months as they were and says "ERROR :" and the reason.

// Keeps the bank-loan balances running through the year's saved months, in month order; for
// January the chain starts from the employee's December of the year before.
db::Result<QString> updateLoans(const db::Books& books, const QString& yearText,
                                const QString& month);
inline constexpr const char* kNoEmployee = "Employee not found";
inline constexpr const char* kLoansUpdated = "loan is updated";

// Carries the month before's closing balances into the month, raises each amount payable to
// the next 50 and keeps the rest as the closing balance, also in the master row that last
// saved this month.
db::Result<QString> roundOffMonth(const db::Books& books, const QString& yearText,
                                  const QString& month);
inline constexpr const char* kRoundedOff = "UPDATION IS COMPLETED";

// Rebuilds BONUS for the bonus year of `year`: one row per employee in both the provident
// fund and the insurance, the twelve months' amounts, their total and the bonus at
// `ratePercent` (nothing for a rate that is no number: the amounts keep the template's).
db::Result<QString> calculateBonus(const db::Books& books, int year, bool aprilToMarch,
                                   const QString& rateText);
inline constexpr const char* kBonusReady = "Calculation is completed Ready to Print";

}  // namespace lekha::payroll
