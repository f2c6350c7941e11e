#pragma once

#include "support/working_books.h"
#include "engine/editions/payroll/employee_store.h"
#include "engine/editions/payroll/establishment.h"
#include "engine/editions/payroll/month_store.h"
#include "engine/editions/payroll/salary_month.h"
#include "support/payroll_file_rows.h"
#include "support/test_data_file.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <QString>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

namespace lekha::test {

namespace payroll_rows {

// The columns a program's routine works out itself: a test gives the figures they come from.
inline const QStringList& workedOutColumns()
{
    static const QStringList columns = {"PENF",   "SYEAR",       "SMONTH",         "nm",
                                        "op_bal", "NET_OT",      "amount_paid",    "closing_balance"};
    return columns;
}

// The master column the month's save writes a figure into, and the row's field it takes.
inline std::optional<payroll::SalaryField> monthField(const QString& column)
{
    for (const auto& [name, field] : payroll::writeColumns())
        if (same(column, QString::fromLatin1(name)))
            return field;
    return std::nullopt;
}

inline bool isFigure(const QString& column)
{
    return monthField(column) || among(column, payroll::payColumns() + payroll::shareColumns());
}

// The figure into the employee the master's boxes make; false for a column the master does not
// edit (an employee type other than its two goes to the update grid).
inline bool intoEmployee(payroll::Employee& e, const QString& column, const QVariant& value)
{
    const std::pair<const char*, QString*> texts[] = {
        {"EMP_NAME", &e.name},          {"ACCOUNT_NUMBER", &e.pfAccount},
        {"INSURANCE_NUMBER", &e.bankAccount}, {"TECHQUALI", &e.scheme}, {"DESIGN", &e.design}};
    for (const auto& [name, text] : texts)
        if (same(column, name)) {
            *text = value.toString();
            return true;
        }
    if (same(column, "EMP_TYPE")) {
        const QString type = value.toString();
        if (type != QLatin1String("Teaching") && type != QLatin1String("None Teaching"))
            return false;
        e.type = type;
        return true;
    }
    if (same(column, "pfr") || same(column, "esr")) {
        (same(column, "pfr") ? e.pf : e.esi) = value.toDouble() > 0;
        return true;
    }
    for (const QString& pay : payroll::payColumns() + payroll::shareColumns())
        if (same(column, pay)) {
            e.pay[pay] = value.toDouble();
            return true;
        }
    return false;
}

// The figure into the particulars the update grid edits; false for a column it does not edit.
inline bool intoParticulars(payroll::Particulars& p, const QString& column, const QVariant& value)
{
    const std::pair<const char*, QString*> texts[] = {
        {"SEX", &p.sex},         {"FATHER_HUS", &p.father}, {"ADDRESS", &p.address},
        {"QUALIFICATION", &p.qualification}, {"EMP_TYPE", &p.type}};
    for (const auto& [name, text] : texts)
        if (same(column, name)) {
            *text = value.toString();
            return true;
        }
    if (same(column, "DT_BIRTH") || same(column, "DT_JOIN")) {
        (same(column, "DT_BIRTH") ? p.birth : p.joined) = value.toDate();
        return true;
    }
    return false;
}

// The employee of that code saved by the employee master: added (taking the template row's
// columns no window writes, as given), or changed as the master changes one brought in by his
// code (his total basic worked out again from the basic, no previous due); then his particulars
// by the update grid when a figure names one of them.
inline void saveEmployee(TestDataFile& file, qint64 code, const QString& name, const Figures& figures)
{
    const auto stored = payroll::loadEmployee(test::workingBooks(), code);
    ASSERT_TRUE(stored) << stored.error().toStdString();
    payroll::Employee e;
    if (*stored) {
        e = **stored;
        const auto split = payroll::basicSplit(e.pay[QStringLiteral("BASIC")]);
        e.pay[QStringLiteral("TOTAL")] = split ? split->total : 0;
        e.pay[QStringLiteral("PRV_DUE")] = 0;
    } else {
        const auto switches = payroll::templateSwitches(test::workingBooks());
        ASSERT_TRUE(switches) << switches.error().toStdString();
        e.code = code;
        e.pf = switches->pf;
        e.esi = switches->esi;
    }
    if (!name.isNull())
        e.name = name;
    Figures particulars, fromTheFile;
    QStringList empty;
    for (const auto& [column, value] : figures) {
        if (value.isNull() && isFigure(column))
            empty << column;
        else if (among(column, dataFileColumns()))
            fromTheFile.emplace_back(column, value);
        else if (!intoEmployee(e, column, value))
            particulars.emplace_back(column, value);
    }
    if (*stored && figures.empty() && name.isNull())
        return;  // nothing to change
    for (const auto& [column, value] : fromTheFile) {
        if (*stored) {
            const QVariant held =
                file.scalar(QStringLiteral("SELECT %1 FROM EMPMAST WHERE EMP_CODE = ?").arg(column), {code});
            ASSERT_EQ(held.toDouble(), value.toDouble())
                << code << ": only a new employee takes the template row's " << column.toStdString();
        }
    }
    const Figures old = intoTemplate(file, fromTheFile);
    const QString said = *stored ? test::told(payroll::updateEmployee(test::workingBooks(), e))
                                 : test::told(payroll::addEmployee(test::workingBooks(), e));
    intoTemplate(file, old);
    ASSERT_TRUE(!*stored ? said.isEmpty() : said == payroll::kUpdated)
        << code << ": " << said.toStdString();
    emptied(file, QStringLiteral("EMPMAST"), empty, QStringLiteral("EMP_CODE = ?"), {code});
    if (particulars.empty())
        return;
    const auto all = payroll::allParticulars(test::workingBooks());
    ASSERT_TRUE(all) << all.error().toStdString();
    std::vector<payroll::Particulars> rows = *all;
    for (payroll::Particulars& p : rows) {
        if (p.code != code)
            continue;
        for (const auto& [column, value] : particulars)
            ASSERT_TRUE(intoParticulars(p, column, value))
                << "no window of the payroll writes " << column.toStdString();
    }
    const QString error = test::told(payroll::updateParticulars(test::workingBooks(), rows));
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
}

inline void refuseWorkedOut(const Figures& figures)
{
    for (const auto& [column, value] : figures)
        EXPECT_FALSE(among(column, workedOutColumns()))
            << column.toStdString() << " is worked out by the program: give what it comes from";
}

}  // namespace payroll_rows

// An employee of the master, saved by the employee master (and the update grid for his
// particulars); an employee already in it is changed. A figure only a month's save writes has
// no place here: save a month.
inline void masterRow(TestDataFile& file, qint64 code, const QString& name, Figures figures = {})
{
    payroll_rows::refuseWorkedOut(figures);
    for (const auto& [column, value] : figures)
        EXPECT_TRUE(!payroll_rows::monthField(column) ||
                    payroll_rows::among(column, payroll::payColumns()))
            << column.toStdString() << " is a month's figure: only the month's save writes it";
    payroll_rows::saveEmployee(file, code, name, figures);
}

// A saved month's row of one employee, made as the salary window makes it: the master's own
// columns through the employee master first (an employee not in it is added, as he was when the
// month was made), then his row of the new month typed with the month's figures, confirmed,
// the figures typed again over what the confirmation worked out, and the month saved for him
// alone.
inline void savedPayRow(TestDataFile& file, qint64 code, const QString& year, const QString& month,
                        Figures figures = {})
{
    payroll_rows::refuseWorkedOut(figures);
    Figures monthFigures, master;
    QStringList empty;
    for (const auto& [column, value] : figures) {
        if (value.isNull() && payroll_rows::monthField(column))
            empty << column;
        else
            (payroll_rows::monthField(column) ? monthFigures : master).emplace_back(column, value);
    }
    payroll_rows::saveEmployee(file, code, QString(), master);
    if (::testing::Test::HasFatalFailure())
        return;
    const payroll::MonthKey key{year, month, code};
    const auto days = payroll::monthDays(month, payroll::salaryYear(year));
    payroll::MonthRows made = payroll::newMonthRows(test::workingBooks(), key, days.value_or(0));
    ASSERT_TRUE(made.error.isEmpty()) << made.error.toStdString();
    ASSERT_EQ(made.rows.size(), 1u);
    payroll::SalaryRow& row = made.rows[0];
    auto typeIn = [&] {
        for (const auto& [column, value] : monthFigures)
            row.v[*payroll_rows::monthField(column)] = value.toDouble();
    };
    typeIn();
    payroll::confirmRow(row);
    typeIn();
    const db::Result<QString> saved = payroll::saveMonth(test::workingBooks(), key, made.rows);
    ASSERT_TRUE(saved) << code << " " << year.toStdString() << " " << month.toStdString() << ": "
                       << saved.error().toStdString();
    payroll_rows::emptied(file, QStringLiteral("EMPMAST"), empty, QStringLiteral("EMP_CODE = ?"),
                          {code});
    payroll_rows::emptied(file, QStringLiteral("PAY"), empty,
                          QStringLiteral("EMP_CODE = ? AND SYEAR = ? AND SMONTH = ?"), {code, year, month});
}

// The establishment as its window saves it: the company file's details and the data file's two
// provident fund rates as typed.
inline void establishment(const QString& epf, const QString& ins, const db::PayrollCompany& company = {})
{
    const db::Result<QString> saved =
        payroll::saveEstablishment(test::workingBooks(), {company, epf, ins});
    ASSERT_TRUE(saved) << saved.error().toStdString();
}

// An employee who has left: the employee master deletes him; his saved months stay.
inline void leaves(qint64 code)
{
    const db::Result<QString> deleted = payroll::deleteEmployee(test::workingBooks(), code);
    EXPECT_TRUE(deleted) << code << ": " << deleted.error().toStdString();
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
