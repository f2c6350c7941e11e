#pragma once

// Payroll rows no window writes: the template row and the columns that come with the data file,
// and rows as an older data file holds them.

#include "support/test_data_file.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>
#include <vector>

namespace lekha::test {

// Column and figure pairs, the column named as the payroll tables name it (in any case).
using Figures = std::vector<std::pair<QString, QVariant>>;

namespace payroll_rows {

inline bool same(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

inline bool among(const QString& column, const QStringList& columns)
{
    for (const QString& c : columns)
        if (same(column, c))
            return true;
    return false;
}

// The columns no window writes: they come with the data file in its template row, and each new
// employee takes them from it. The loan update chains each month's loan balance from the one
// before, the first month's as it came.
inline const QStringList& dataFileColumns()
{
    static const QStringList columns = {"loan_balance", "loan_grant", "OTAMT", "ot_rem", "pf_employer",
                                        "esi_employer_share", "esi_contri", "ESI_DEMPLOYER_SHARE",
                                        "emplybar",   "emplrbar", "epf",         "da",
                                        "pf"};
    return columns;
}

// Figures left empty, as an older data file may hold them: the employee master and the month's
// save write a number into each.
inline void emptied(TestDataFile& file, const QString& table, const QStringList& columns,
                    const QString& where, const QVariantList& key)
{
    for (const QString& column : columns)
        file.exec(QStringLiteral("UPDATE %1 SET %2 = NULL WHERE %3").arg(table, column, where), key);
}

// The template row's columns no window writes, set as a data file may come with them; gives back
// what they held.
inline Figures intoTemplate(TestDataFile& file, const Figures& figures)
{
    Figures old;
    for (const auto& [column, value] : figures) {
        old.emplace_back(column, file.scalar(QStringLiteral("SELECT %1 FROM EMPMSAT").arg(column)));
        file.exec(QStringLiteral("UPDATE EMPMSAT SET %1 = ?").arg(column), {value});
    }
    return old;
}

}  // namespace payroll_rows

// A PAY row no save makes, as an older data file may hold one (a second row of an employee's
// month, a month spelled otherwise): the employee's master row copied as the save copies it,
// under the year and month given, with the figures given.
inline void olderPayRow(TestDataFile& file, qint64 code, const QString& year, const QString& month,
                        const Figures& figures = {})
{
    file.exec(QStringLiteral("CREATE TEMP TABLE older_row AS SELECT * FROM EMPMAST WHERE EMP_CODE = ?"),
              {code});
    file.exec(QStringLiteral("UPDATE older_row SET SYEAR = ?, SMONTH = ?"), {year, month});
    for (const auto& [column, value] : figures)
        file.exec(QStringLiteral("UPDATE older_row SET %1 = ?").arg(column), {value});
    file.exec(QStringLiteral("INSERT INTO PAY SELECT * FROM older_row"));
    file.exec(QStringLiteral("DROP TABLE older_row"));
}

// The template row's values as a data file comes with them: no window writes the template.
inline void templateRow(TestDataFile& file, const Figures& figures)
{
    payroll_rows::intoTemplate(file, figures);
}

// Columns no window writes, as the data file holds them in an employee's saved month.
inline void fromTheDataFile(TestDataFile& file, qint64 code, const QString& year,
                            const QString& month, const Figures& figures)
{
    for (const auto& [column, value] : figures) {
        EXPECT_TRUE(payroll_rows::among(column, payroll_rows::dataFileColumns()))
            << column.toStdString() << " is written by a window: make it through that";
        file.exec(QStringLiteral("UPDATE PAY SET %1 = ? WHERE EMP_CODE = ? AND SYEAR = ? AND SMONTH = ?")
                      .arg(column),
                  {value, code, year, month});
    }
}

// A saved month as an older data file holds it: without the month's number.
inline void savedWithoutMonthNumber(TestDataFile& file, const QString& year, const QString& month)
{
    file.exec(QStringLiteral("UPDATE PAY SET nm = 0 WHERE SYEAR = ? AND SMONTH = ?"), {year, month});
}

}  // namespace lekha::test
