/*
 * Saves pay rows to a test data file, selects them back, fills the payroll prints and checks the
 * words on the paginated pages, by text and in places by position. Rows are written through a
 * TestDataFile and read through test::workingBooks(), so the file has to be ready and the rows
 * saved before a selection is made. The bonus print needs one step more: the bonus is calculated
 * first, and its rows are read afterwards. Layouts are paginated directly here, without going
 * through the preview.
 */
#include "print/fills/payroll_print.h"

#include "engine/editions/payroll/pay_book.h"
#include "engine/editions/payroll/pay_prints.h"
#include "pdf_words.h"
#include "print/engine/paginator.h"
#include "support/payroll_rows.h"
#include "support/recording_output.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace lekha;
using namespace lekha::print;
using namespace lekha::payroll;
using lekha::test::TestDataFile;

namespace {

// The three employees differ so that each filter has its own answer: 1 is Teaching in Arts, 2 None
// Teaching in Arts, 3 Teaching in Science. Their net pay of 1000, 2000 and 3000 adds up to the
// 6,000.00 the totals are checked for.
struct PayrollPrintTest : ::testing::Test {
    TestDataFile file;

    void SetUp() override
    {
        ASSERT_TRUE(file.ok());
        const char* names[] = {"Asha Rao", "Bina Das", "Chitra Nair"};
        for (int code = 1; code <= 3; ++code)
            test::savedPayRow(file, code, "2024", "January",
                              {{"EMP_NAME", names[code - 1]},
                               {"EMP_TYPE", code == 2 ? "None Teaching" : "Teaching"},
                               {"TECHQUALI", code == 3 ? "Science" : "Arts"},
                               {"SPECIAL", 1234.5},
                               {"GRAND_TOTAL", 1234.5},
                               {"NET_AMOUNT", 1000 * code},
                               {"INSURANCE_NUMBER", "00917"},
                               {"DESIGN", "Clerk"}});
        // A month spelled otherwise, as an older data file may hold one: no window saves it.
        test::masterRow(file, 4, "Not This Month");
        // The counterexample for the month's spelling: a comparison that ignored case would make
        // january() return four rows and print this employee's name.
        test::olderPayRow(file, 4, "2024", "JANUARY");
    }
    // The defaults narrow nothing: an empty scheme and a type of one space both stand for no
    // choice.
    PayRecords january(const QString& scheme = {}, const QString& type = " ")
    {
        return payRows(test::workingBooks(), {"2024", "January", scheme, type, std::nullopt});
    }
};

int pages(const PayrollPrint& p)
{
    return int(paginate(p.layout, p.records).pages.size());
}

}  // namespace

TEST_F(PayrollPrintTest, AMonthsSelectionTakesTheExactMonthAndNarrowsByTypeAndScheme)
{
    // Employee 4's "JANUARY" row stays out, which leaves three.
    EXPECT_EQ(january().rows.size(), 3u);
    EXPECT_EQ(january({}, "None Teaching").rows.size(), 1u);
    // Asha and Bina are in Arts; adding the type Teaching below leaves Asha alone.
    EXPECT_EQ(january("Arts", " ").rows.size(), 2u);
    EXPECT_EQ(january("Arts", "Teaching").rows.size(), 1u);
    // Employee 3 is Teaching in Science, so both filters contradict the row; it is found by its
    // number all the same.
    EXPECT_EQ(
        payRows(test::workingBooks(), {"2024", "January", "Arts", "None Teaching", 3}).rows.size(),
        1u)
        << "one employee's slip ignores type and scheme";
    // The quote counts as part of the year, so the selection is empty instead of returning the
    // rows of 2024.
    EXPECT_TRUE(
        payRows(test::workingBooks(), {"2024'", "January", {}, " ", std::nullopt}).rows.empty());
}

TEST(PayrollPrintCaptions, ScopeLinesTitlesAndTheBonusYears)
{
    EXPECT_EQ(salaryTitle("January", "2024"), "SALARY STATEMENT FOR THE MONTH OF January 2024");
    // With nothing chosen the line is one space, not an empty string.
    EXPECT_EQ(sheetScopeLine("", " "), " ");
    EXPECT_EQ(sheetScopeLine("", "Teaching"), "Employee Type: Teaching");
    EXPECT_EQ(sheetScopeLine("Arts", " "), "SCHEME : Arts");
    // The wording depends on the combination: the type's label has other spacing here than when it
    // stands alone.
    EXPECT_EQ(sheetScopeLine("Arts", "None Teaching"),
              "SCHEME : Arts        Employee Type :   None Teaching");
    // The bank schedule leaves a scheme without a type unmentioned, whereas the sheet prints
    // "SCHEME : Arts" for the same choice.
    EXPECT_EQ(statementScopeLine(Statement::BankSchedule, "Arts", " "), " ");
    EXPECT_EQ(statementScopeLine(Statement::BankLoan, "", "Teaching"), "Employee Type :   Teaching");
    EXPECT_EQ(statementScopeLine(Statement::IncomeTax, "Arts", "Teaching"),
              "Scheme :  Arts       Employee Type :   Teaching");
    // The title starts with a space and ends before the month; callers append " January 2024"
    // themselves.
    EXPECT_EQ(QString(statementText(Statement::BankSchedule).title),
              " BANK SCHEDULE FOR THE MONTH OF");
    // The argument is the first of the two years; the second is one more.
    EXPECT_EQ(bonusTitle(2023), "Bonus Statement for  2023 - 2024");
    // Spaces around the typed rate are dropped before it goes into the text.
    EXPECT_EQ(bonusRateText(" 8.33 "), "Bonus @ 8.33 %");
}

TEST_F(PayrollPrintTest, ThreeEmployeesGiveThreePaySlipsEachUnderThePageHeader)
{
    const PayrollPrint p = fillPaySlips(january());
    EXPECT_TRUE(p.layout.skipped().empty());
    const auto words = test::printedWords(paginate(p.layout, p.records));
    // Pages count from 0. Looking on each page separately shows that the header text repeats,
    // which a search of the whole print would not.
    for (int page = 0; page < 3; ++page) {
        EXPECT_NE(test::findWord(words, "Rs.", page), nullptr) << page;
        EXPECT_NE(test::findWord(words, "messenger.", page), nullptr) << page;
        EXPECT_NE(test::findWord(words, "Clerk", page), nullptr) << page;
    }
    EXPECT_NE(test::findWord(words, "Asha", 0), nullptr);
    EXPECT_NE(test::findWord(words, "Chitra", 2), nullptr);
    // "Not" opens the name of employee 4, whose month is spelled otherwise.
    EXPECT_FALSE(test::printsWord(words, "Not"));
    EXPECT_EQ(pages(p), 3);
}

TEST_F(PayrollPrintTest, TheSalarySheetPrintsGeneralFiguresAsStoredAndGrossFormatted)
{
    const PayrollPrint p = fillSalarySheet(january(), "Vidya Trust", "Second line",
                                           salaryTitle("January", "2024"), sheetScopeLine("", " "));
    EXPECT_TRUE(p.layout.skipped().empty());
    // The caption is already set in the filled layout, before pagination.
    EXPECT_EQ(p.layout.control("LBLMONTH")->caption, "SALARY STATEMENT FOR THE MONTH OF January 2024");
    const auto words = test::printedWords(paginate(p.layout, p.records));
    const test::PdfWord* wa = test::findWord(words, "W.A.");
    const test::PdfWord* gross = test::findWord(words, "GROSS");
    // Both headings are dereferenced below to give the bounds of their columns.
    ASSERT_TRUE(wa && gross);
    int underWa = 0, underGross = 0;
    for (const test::PdfWord& w : words) {
        // A word counts when it overlaps the heading's span, widened by 300 to the right. The
        // column total is 3 x 1234.5 = 3703.5, a different text, so exactly the three employees'
        // figures are counted.
        if (w.text == "1234.5" && w.right > wa->left && w.left < wa->right + 300)
            ++underWa;
        if (w.text == "1,234.50" && w.right > gross->left && w.left < gross->right + 300)
            ++underGross;
    }
    EXPECT_EQ(underWa, 3);
    EXPECT_EQ(underGross, 3);
    EXPECT_TRUE(test::printsWord(words, "6,000.00")) << "the net amounts' total";
    EXPECT_TRUE(test::printsWord(words, "Vidya"));
}

TEST_F(PayrollPrintTest, TheBankScheduleKeepsTheAccountAsTypedAndTotalsTheNetPay)
{
    const PayrollPrint p = fillStatement(
        Statement::BankSchedule, january(), "Vidya Trust",
        QString(statementText(Statement::BankSchedule).title) + " January 2024",
        statementScopeLine(Statement::BankSchedule, "", " "));
    EXPECT_TRUE(p.layout.skipped().empty());
    // The print's own title is separate from the heading passed in above.
    EXPECT_EQ(p.title, "BANK SCHEDULE");
    const auto words = test::printedWords(paginate(p.layout, p.records));
    // The leading zeros survive only if the account is handled as text; as a number it would print
    // 917.
    EXPECT_TRUE(test::printsWord(words, "00917"));
    EXPECT_TRUE(test::printsWord(words, "6,000.00"));
    EXPECT_TRUE(test::printsWord(words, "SCHEDULE"));
}

TEST_F(PayrollPrintTest, EveryStatementAndTheBonusLayoutsTakeTheirCaptions)
{
    for (Statement s : {Statement::BankSchedule, Statement::BankLoan, Statement::ProvidentFund,
                        Statement::IncomeTax}) {
        // One-letter texts are enough, as just the layout and the page count are checked.
        const PayrollPrint p = fillStatement(s, january(), "H", "T", "S");
        EXPECT_TRUE(p.layout.skipped().empty()) << statementText(s).layout;
        EXPECT_EQ(pages(p), 1) << statementText(s).layout;
    }
    // Asha's bonus year from April 2022: November's and March's current basic.
    test::masterRow(file, 1, "Asha", {{"pfr", 1}, {"esr", 1}});
    // Both months lie in the year from April 2022 to March 2023, so March carries the next
    // calendar year.
    test::savedPayRow(file, 1, "2022", "November", {{"current_basic", 100.25}});
    test::savedPayRow(file, 1, "2023", "March", {{"current_basic", 10.4}});
    // Fatal, because the rows read below are the ones this calculation leaves behind.
    ASSERT_EQ(test::told(calculateBonus(test::workingBooks(), 2022, true, "8.33")), kBonusReady);
    // The flag picks the layout; both print the same calculated rows.
    for (bool aprilToMarch : {true, false}) {
        const PayrollPrint p = fillBonusStatement(bonusRows(test::workingBooks()), aprilToMarch,
                                                  "H", bonusTitle(2023), bonusRateText("8.33"));
        EXPECT_TRUE(p.layout.skipped().empty());
        EXPECT_EQ(p.layout.layout().name, aprilToMarch ? "RPTBN2" : "bonusrpt");
        const auto words = test::printedWords(paginate(p.layout, p.records));
        EXPECT_TRUE(test::printsWord(words, "100.25")) << "November's total keeps its paise";
        // March's 10.4 loses its fraction here, while November's 100.25 above keeps it.
        EXPECT_TRUE(test::printsWord(words, "10")) << "March's total has none";
        // 8.33 % of about 110 is roughly 9.2, yet 9.00 is expected: the amount is whole and the
        // decimals come from the print form.
        EXPECT_TRUE(test::printsWord(words, "9.00")) << "the bonus shows two decimals";
        EXPECT_TRUE(test::printsWord(words, "2023"));
    }
}

// Each figure prints on its own caption's line and in its own heading's column; an empty one
// prints nothing and leaves its total alone.
TEST(PayrollPrintColumns, EachFigureStandsUnderItsOwnCaption)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // Different figures let a printed number identify its column. The first three add up to 666,
    // the row's expected TOTAL.
    test::savedPayRow(file, 1, "2024", "May",
                      {{"EMP_NAME", "Asha"},
                       {"EPF_CONTRI", 111},
                       {"EMP_CONTRI", 222},
                       {"LIC", 333},
                       {"INCOME_TAX", 444},
                       {"NET_AMOUNT", 10}});
    // The provident fund figure is empty, not zero. The other two bring the column totals to 222 +
    // 1 = 223 and 666 + 2 = 668.
    test::savedPayRow(file, 2, "2024", "May",
                      {{"EMP_NAME", "Bina"},
                       {"EPF_CONTRI", QVariant()},
                       {"EMP_CONTRI", 1},
                       {"LIC", 1},
                       {"INCOME_TAX", 1},
                       {"NET_AMOUNT", 10}});
    const PayRecords may = payRows(test::workingBooks(), {"2024", "May", {}, " ", std::nullopt});
    struct Case {
        const char* caption;  // a word of the heading or line caption
        const char* figure;
        bool sameLine;  // a pay slip line: the figure stands on the caption's line
    };
    const PayrollPrint pf = fillStatement(Statement::ProvidentFund, may, "H", "T", "S");
    const auto pfWords = test::printedWords(paginate(pf.layout, pf.records));
    // Employee 1 alone, so the figures looked for stand on a single employee's slip.
    const PayrollPrint slip =
        fillPaySlips(payRows(test::workingBooks(), {"2024", "May", {}, " ", 1}));
    const auto slipWords = test::printedWords(paginate(slip.layout, slip.records));
    const struct {
        // A reference, so the word lists above must outlive this table.
        const std::vector<test::PdfWord>& words;
        Case c;
    } cases[] = {
        {pfWords, {"GPF", "111", false}},     {pfWords, {"CPF", "222", false}},
        {pfWords, {"GLI", "333", false}},     {pfWords, {"TOTAL", "666", false}},
        {pfWords, {"CPF", "223", false}},     {pfWords, {"TOTAL", "668", false}},
        {slipWords, {"16.", "444.00", true}}, {slipWords, {"13.", "333.00", true}},
    };
    for (const auto& k : cases) {
        // A caption may be printed more than once; the topmost one is taken as the heading.
        const test::PdfWord* head = nullptr;
        for (const test::PdfWord& w : k.words)
            if (w.text == k.c.caption && (!head || w.top < head->top))
                head = &w;
        ASSERT_NE(head, nullptr) << k.c.caption;
        int found = 0;
        for (const test::PdfWord& w : k.words) {
            if (w.text != k.c.figure)
                continue;
            // On a slip, the tops of figure and caption must be less than 3 apart. Under a
            // heading, the figure must overlap the heading's width with 40 to spare on either
            // side, as numbers and headings need not share an edge.
            const bool there = k.c.sameLine
                                   ? std::abs(w.top - head->top) < 3
                                   : w.right > head->left - 40 && w.left < head->right + 40;
            found += there;
        }
        // At least one, since a figure can appear twice in its column: 111 is both Asha's figure
        // and the total.
        EXPECT_GE(found, 1) << k.c.caption << " " << k.c.figure;
    }
    EXPECT_FALSE(test::printsWord(pfWords, "0")) << "an empty figure prints nothing";
    // Once for Asha and once for the total, which stays at 111 because Bina's field is empty.
    EXPECT_EQ(std::count_if(pfWords.begin(), pfWords.end(),
                            [](const test::PdfWord& w) { return w.text == "111"; }),
              2)
        << "the empty figure adds nothing to the total";
    // The position check above accepts further copies elsewhere; this count rules them out.
    int lic = 0;
    for (const test::PdfWord& w : slipWords)
        lic += w.text == "333.00";
    EXPECT_EQ(lic, 1) << "the insurance shows on its own line only";
}
