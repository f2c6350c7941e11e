#pragma once

#include "engine/db/books.h"
#include "engine/editions/payroll/pay_prints.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace lekha::payroll {

// Form 3A's year: a text whose leading number is above 2000; any other says kYearRefused.
bool form3aYearAccepted(const QString& yearText);

// True when the year has a saved row of the month (its exact name), of any employee; the failure
// (heading kMonthUnreadable) when the rows cannot be read: no pay is never told of a month not
// read.
db::Result<bool> monthHasPay(const db::Books& books, const QString& yearText, const QString& month);

// The month's salary statement of the permanent employees, in code order: 37 columns.
PayRecords form3aRows(const db::Books& books, const QString& yearText, const QString& month);
// The columns the statement's grid keeps out of sight.
const QStringList& form3aHiddenColumns();
// The statement's columns whose cells refuse a typed change; every other cell of the statement
// and of its totals row takes one (the grids write nothing back).
const QStringList& form3aLockedColumns();

// The statement's totals row: each summed column's total under its own name, the four heading
// fields blank. A blank figure adds nothing.
std::vector<std::pair<QString, std::optional<double>>> form3aTotals(const PayRecords& rows);

// The rows the printed statement shows, in code order.
PayRecords form3aPrintRows(const db::Books& books, const QString& yearText, const QString& month);

}  // namespace lekha::payroll
