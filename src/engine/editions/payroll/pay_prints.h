#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

namespace lekha::payroll {

// Whole rows of a table as a print reads them: the columns in stored order, and for each
// column whether it holds text (a text prints as stored even where it looks like a number).
struct PayRecords {
    QStringList columns;
    std::vector<bool> isText;
    std::vector<QVariantList> rows;
    QString error;  // empty when the rows could be read
};

// The saved rows of one month a print covers, in code order. The month's name is matched
// exactly; an empty scheme means every scheme, a blank or empty type every type; a code
// narrows it to one employee (the type and scheme then do not apply).
struct PaySelection {
    QString year;
    QString month;
    QString scheme;
    QString type;
    std::optional<qint64> code;
};
PayRecords payRows(const db::Books& books, const PaySelection& selection);
// Every row of the latest bonus calculation, in the table's order.
PayRecords bonusRows(const db::Books& books);
// The ESI register of the latest half-year, in the order of its serial numbers.
PayRecords esiRegisterRows(const db::Books& books);

// The scheme names the payroll windows offer: the working year's products, by name; the failure
// when they cannot be read.
db::Result<QStringList> schemeNames(const db::Books& books);
inline constexpr char kSchemesUnreadable[] = "THE SCHEMES COULD NOT BE READ";

// The salary statement's title line: "SALARY STATEMENT FOR THE MONTH OF January 2024".
QString salaryTitle(const QString& month, const QString& year);
// The salary sheet's line naming the scheme and the employee type chosen (a single blank
// for neither).
QString sheetScopeLine(const QString& scheme, const QString& type);

// The four month statements of the salary sheet window.
enum class Statement { BankSchedule, BankLoan, ProvidentFund, IncomeTax };
struct StatementText {
    const char* layout;
    const char* title;    // before the month and year
    const char* preview;  // the preview window's title
};
StatementText statementText(Statement s);
// The statement's line for the chosen type and scheme: a single blank when every type is
// chosen, whatever the scheme.
QString statementScopeLine(Statement s, const QString& scheme, const QString& type);

// The bonus statement's title, "Bonus Statement for  2023 - 2024", and the rate over its
// bonus column, "Bonus @ 8.33 %".
QString bonusTitle(int year);
QString bonusRateText(const QString& rateText);

}  // namespace lekha::payroll
