#pragma once

#include "engine/db/books.h"
#include "engine/editions/payroll/pay_prints.h"

#include <QString>

namespace lekha::payroll {

// The PF statement's rows: every saved row of the month (PF members or not) put into TEMP_PAY in
// place of what it held, in code order, with the row's administrative charges (ADMV1, ADMV2),
// its A/C No. 1 dues (ac1), its PF dues (gdtotv) and its PF and ESI dues (tgdt). No rows:
// kNoStatement.
PayRecords pfStatementRows(const db::Books& books, const QString& yearText, const QString& month);
inline constexpr const char* kNoStatement = "NO DATA FOUN";

// The same statement read straight from the saved month in PAY, for the statement without ESI:
// each row's administrative charges (ADMV1) in whole rupees, its rates (adm, ir) in place of
// the ESI columns. No rows is an empty statement, not an error.
PayRecords pfStatementFromPay(const db::Books& books, const QString& yearText,
                              const QString& month);

}  // namespace lekha::payroll
