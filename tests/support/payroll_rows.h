#pragma once

#include "engine/editions/payroll/salary_month.h"
#include "support/test_data_file.h"

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace lekha::test {

using Figures = std::vector<std::pair<QString, QVariant>>;

// A row of EMPMAST or PAY made from the template row, with the code and the columns given.
inline void templateRow(TestDataFile& file, const QString& table, qint64 code,
                        const Figures& figures = {})
{
    file.exec(QStringLiteral("INSERT INTO %1 SELECT * FROM EMPMSAT").arg(table));
    QString set = QStringLiteral("EMP_CODE = ?");
    QVariantList values = {code};
    for (const auto& [column, value] : figures) {
        set += QStringLiteral(", %1 = ?").arg(column);
        values << value;
    }
    values << 0;
    file.exec(QStringLiteral("UPDATE %1 SET %2 WHERE EMP_CODE = ?").arg(table, set), values);
}

// An employee of the master.
inline void masterRow(TestDataFile& file, qint64 code, const QString& name, Figures figures = {})
{
    figures.emplace_back(QStringLiteral("EMP_NAME"), name);
    templateRow(file, QStringLiteral("EMPMAST"), code, figures);
}

// A saved month's row of one employee.
inline void savedPayRow(TestDataFile& file, qint64 code, const QString& year, const QString& month,
                        Figures figures = {})
{
    figures.emplace_back(QStringLiteral("SYEAR"), year);
    figures.emplace_back(QStringLiteral("SMONTH"), month);
    templateRow(file, QStringLiteral("PAY"), code, figures);
}

// What ENTRY CONFIRMED makes of each row: its blank entry boxes read as 0, then the row is
// worked out, as the save needs.
inline std::vector<payroll::SalaryRow>& confirmed(std::vector<payroll::SalaryRow>& rows)
{
    for (payroll::SalaryRow& row : rows)
        payroll::confirmRow(row);
    return rows;
}

}  // namespace lekha::test
