// The figures of the salary sheet and the month statements in the forms their layouts give each
// column and its total: a general column prints the stored value unchanged ("1234.56"), "#,##0.00"
// groups by thousands with two decimals ("1,234.56"), "#,##0" groups without decimals ("1,235").
// A month of three employees, each figure 1234.56, printed as the salary sheet window prints it
// and read back cell by cell and total by total.
#include "engine/editions/payroll/pay_prints.h"
#include "print/engine/paginator.h"
#include "print/fills/payroll_print.h"
#include "support/payroll_rows.h"
#include "support/recording_output.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <span>

using namespace lekha;
using namespace lekha::print;
using namespace lekha::payroll;

namespace {

// A column: its field, the form of each employee's figure and of the total ("" none).
struct Column {
    // Looked up without regard to case, so "net_amount" and "NET_AMOUNT" find the same control.
    const char* field;
    const char* figure;
    const char* total;
};

constexpr const char* kGeneral = "1234.56";
constexpr const char* kGeneralTotal = "3703.68";
constexpr const char* kTwo = "1,234.56";
constexpr const char* kTwoTotal = "3,703.68";
constexpr const char* kWhole = "1,235";
constexpr const char* kWholeTotal = "3,704";

// DAAR_AMT is the mixed case: its figures print as stored while its total is grouped. Figure and
// total therefore need separate expectations.
const Column kSalarySheet[] = {
    {"total", kTwo, kTwoTotal},
    {"DAAR_AMT", kGeneral, kTwoTotal},
    {"SPECIAL", kGeneral, kGeneralTotal},
    {"MEDICAL", kGeneral, kGeneralTotal},
    {"TA", kGeneral, kGeneralTotal},
    {"HRA_AMT", kTwo, kTwoTotal},
    {"IN_ARIEAR", kGeneral, kGeneralTotal},
    {"ATNAM", kGeneral, kGeneralTotal},
    {"PRV_DUE", kGeneral, kGeneralTotal},
    {"GRAND_TOTAL", kTwo, kTwoTotal},
    {"EPF_CONTRI", kGeneral, kGeneralTotal},
    {"EMP_CONTRI", kGeneral, kGeneralTotal},
    {"LIC", kGeneral, kGeneralTotal},
    {"GIC", kGeneral, kGeneralTotal},
    {"WT", kGeneral, kGeneralTotal},
    {"ADV_DEDUCT", kGeneral, kGeneralTotal},
    {"FE_AD", kGeneral, kGeneralTotal},
    {"ME_AD", kGeneral, kGeneralTotal},
    {"INCOME_TAX", kGeneral, kGeneralTotal},
    {"OTHER_ADJUST", kGeneral, kGeneralTotal},
    {"LOAN_DEDUCT", kGeneral, kGeneralTotal},
    {"TOTAL_DEDUCT", kGeneral, kGeneralTotal},
    {"NET_AMOUNT", kTwo, kTwoTotal},
};
const Column kBankSchedule[] = {{"net_amount", kTwo, kTwoTotal}};
const Column kBankLoan[] = {{"LOAN_DEDUCT", kTwo, kTwoTotal}};
// PENF is not among the fields SetUp stores. Its figure is 3 x 1234.56 = 3703.68, printed "3,704",
// and its total is 3 x 3703.68 = 11111.04, printed "11,111". Adding the rounded figures would give
// 11,112.
const Column kProvidentFund[] = {{"EPF_CONTRI", kWhole, kWholeTotal},
                                 {"EMP_CONTRI", kWhole, kWholeTotal},
                                 {"LIC", kWhole, kWholeTotal},
                                 // the save's sum of the three
                                 {"PENF", "3,704", "11,111"}};
const Column kIncomeTax[] = {{"INCOME_TAX", kTwo, kTwoTotal}};

// Both tests read the rows SetUp stores; the salary sheet and the statements are compared through
// check(), which takes its pages from previewed().
struct PayrollFormsSweep : ::testing::Test {
    test::TestDataFile file;

    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no print is made from a file
        // that did not open.
        ASSERT_TRUE(file.ok());
        test::Figures figures = {{"EMP_TYPE", "Teaching"}};
        // A column expected in a table above needs its field here, or a sum made from fields here.
        // The shared value lets one set of constants serve the columns, which are told apart by
        // control name, not by figure.
        for (const char* field :
             {"total",       "DAAR_AMT",     "SPECIAL",    "MEDICAL",    "TA",
              "HRA_AMT",     "IN_ARIEAR",    "ATNAM",      "PRV_DUE",    "GRAND_TOTAL",
              "EPF_CONTRI",  "EMP_CONTRI",   "LIC",        "GIC",        "WT",
              "ADV_DEDUCT",  "FE_AD",        "ME_AD",      "INCOME_TAX", "OTHER_ADJUST",
              "LOAN_DEDUCT", "TOTAL_DEDUCT", "NET_AMOUNT"})
            figures.emplace_back(QString::fromLatin1(field), 1234.56);
        // Indexed by code - 1, so a fourth employee needs a name here, and also new totals above
        // and a new row count in check().
        const char* names[] = {"Asha Rao", "Bina Das", "Chitra Nair"};
        for (int code = 1; code <= 3; ++code) {
            // A fresh copy for each employee; appending to the shared list would leave the earlier
            // names in the later rows.
            test::Figures own = figures;
            own.emplace_back(QStringLiteral("EMP_NAME"), QString::fromLatin1(names[code - 1]));
            test::savedPayRow(file, code, "2024", "January", own);
        }
    }

    // The print as the window shows it: laid out and opened in the preview.
    static PageDocument previewed(const PayrollPrint& p)
    {
        test::RecordingOutput out;
        EXPECT_EQ(previewPayroll(p, out), QString());
        // With nothing previewed, an empty document is returned instead of calling front() on an
        // empty list; the callers then fail on the missing text.
        return out.previewed.empty() ? PageDocument() : out.previewed.front();
    }

    // Each column's three figures and its total, as printed.
    static void check(const PayrollPrint& p, std::span<const Column> columns)
    {
        SCOPED_TRACE(p.layout.layout().name.toStdString());
        // A fatal failure in this function returns from check() alone, so the caller goes on to
        // its next statement.
        ASSERT_TRUE(p.error.isEmpty()) << p.error.toStdString();
        const PageDocument doc = previewed(p);
        for (const Column& c : columns) {
            SCOPED_TRACE(c.field);
            // The detail control gives the employees' figures and the report footer control the
            // total. Where a section holds several controls on the field, the last one is taken.
            const Control* cell = nullptr;
            const Control* sum = nullptr;
            for (SectionRole role : {SectionRole::Detail, SectionRole::ReportFooter})
                for (const Control& control : p.layout.layout().section(role).controls)
                    if (control.field.compare(QLatin1String(c.field), Qt::CaseInsensitive) == 0)
                        (role == SectionRole::Detail ? cell : sum) = &control;
            // cell is dereferenced below, so its absence has to end the check. sum may stay null:
            // the total then remains empty, which matches an expected "".
            ASSERT_NE(cell, nullptr) << "no column";
            // Keyed by the detail row and built by appending, so a figure drawn in several pieces
            // is compared whole, and one drawn twice shows up as doubled text.
            std::map<int, QString> figures;
            QString total;
            for (const Page& page : doc.pages)
                for (const DrawOp& op : page.ops)
                    if (const auto* t = std::get_if<TextOp>(&op)) {
                        // A figure must match by control name and section, a total by its
                        // control's name.
                        if (t->origin.control == cell->name &&
                            t->origin.section == SectionRole::Detail)
                            figures[t->origin.row] += t->text;
                        else if (sum && t->origin.control == sum->name)
                            total += t->text;
                    }
            // Without this count the loop below would pass when no figure was printed.
            ASSERT_EQ(figures.size(), 3u);
            for (const auto& [row, text] : figures)
                EXPECT_EQ(text, QString::fromLatin1(c.figure)) << "employee " << row + 1;
            EXPECT_EQ(total, QString::fromLatin1(c.total)) << "total";
        }
    }
};

TEST_F(PayrollFormsSweep, EveryFigureOfTheSalarySheetAndTheStatementsPrintsInItsColumnsForm)
{
    // The empty scheme, the type " " and the missing employee number narrow nothing, so the three
    // employees of the month come back.
    const PayRecords month =
        payRows(test::workingBooks(), {"2024", "January", {}, " ", std::nullopt});
    check(fillSalarySheet(month, "Vidya Trust", "Second line", salaryTitle("January", "2024"),
                          sheetScopeLine("", " ")),
          kSalarySheet);
    // Spans let tables of different lengths, one column or four, go through the same check.
    const std::pair<Statement, std::span<const Column>> statements[] = {
        {Statement::BankSchedule, kBankSchedule},
        {Statement::BankLoan, kBankLoan},
        {Statement::ProvidentFund, kProvidentFund},
        {Statement::IncomeTax, kIncomeTax}};
    for (const auto& [statement, columns] : statements)
        check(fillStatement(statement, month, "Vidya Trust",
                            QString::fromLatin1(statementText(statement).title) + " January 2024",
                            statementScopeLine(statement, "", " ")),
              columns);
}

// A caption's size in points and whether bold and underlined, as each payroll layout gives it,
// and a figure of the layout's detail in its report font.
struct PayrollFont {
    const char* text;  // the caption, or the figure "1,234.56" / "1234.56"
    // Compared after rounding to a twentieth of a point, the step in which the drawn font holds
    // its size.
    double size;
    // Both default to false, so an entry names them just where the caption differs from plain
    // text.
    bool bold = false, underline = false;
};

TEST_F(PayrollFormsSweep, EveryCaptionAndFigureOfThePayrollLayoutsPrintsInItsSize)
{
    const PayRecords month =
        payRows(test::workingBooks(), {"2024", "January", {}, " ", std::nullopt});
    const PayrollFont slip[] = {{"Less Fund Deduction as Follow", 7.5, true, true},
                                {"Recoveries of deatiled below", 7.5, true, true},
                                {"1. Basic Pay", 8.4}};
    // The figure entry must be in a form this print uses: the provident fund print is searched for
    // "1,235", since its columns have no decimals.
    const PayrollFont sheet[] = {{"Sl.No.", 9.75}, {"Name of Employee", 9.75}, {kTwo, 8.4}};
    const PayrollFont bank[] = {{"Name of Employee", 9.75}, {kTwo, 8.4}};
    const PayrollFont loan[] = {{"Name of Employee", 10.5},
                                {"Bank A/c No.", 10.5},
                                {"Bank Loan Deducted", 10.5},
                                {kTwo, 8.4}};
    const PayrollFont fund[] = {{"Name of Employee", 9.75}, {kWhole, 8.4}};
    const PayrollFont tax[] = {
        {"Name of Employee", 10.5}, {"Income Tax Deuction", 10.5}, {kTwo, 7.8}};
    // Holds month by reference, so it may be called only while month is in scope.
    auto statement = [&month](Statement s) {
        return fillStatement(s, month, "Vidya Trust",
                             QString::fromLatin1(statementText(s).title) + " January 2024",
                             statementScopeLine(s, "", " "));
    };
    // The spans point into the arrays above, which therefore have to outlive this table.
    const std::pair<PayrollPrint, std::span<const PayrollFont>> prints[] = {
        {fillPaySlips(month), slip},
        {fillSalarySheet(month, "Vidya Trust", "Second line", salaryTitle("January", "2024"),
                         sheetScopeLine("", " ")),
         sheet},
        {statement(Statement::BankSchedule), bank},
        {statement(Statement::BankLoan), loan},
        {statement(Statement::ProvidentFund), fund},
        {statement(Statement::IncomeTax), tax},
    };
    for (const auto& [print, fonts] : prints) {
        SCOPED_TRACE(print.layout.layout().name.toStdString());
        // Kept in a named local because drawn points into its pages.
        const PageDocument doc = previewed(print);
        for (const PayrollFont& f : fonts) {
            SCOPED_TRACE(f.text);
            // The first matching text in page order is taken. Surrounding spaces are dropped and
            // inner runs reduced to one, but the rest must equal the entry exactly, spelling and
            // case included.
            const TextOp* drawn = nullptr;
            for (const Page& page : doc.pages)
                for (const DrawOp& op : page.ops)
                    if (const auto* t = std::get_if<TextOp>(&op);
                        !drawn && t && t->text.simplified() == QString::fromLatin1(f.text))
                        drawn = t;
            // This ends the whole test, so the prints after this one go unchecked.
            ASSERT_NE(drawn, nullptr) << "printed nowhere";
            // The pixel size counts twentieths of a point: 9.75 points is 195 and 8.4 is 168. The
            // expected size is rounded to the same step, since a whole pixel size can hold nothing
            // finer.
            EXPECT_DOUBLE_EQ(drawn->font.pixelSize() / 20.0, std::round(f.size * 20) / 20);
            EXPECT_EQ(drawn->font.bold(), f.bold);
            EXPECT_EQ(drawn->font.underline(), f.underline);
        }
    }
}

}  // namespace
