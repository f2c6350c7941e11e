/*
 * Checks the payroll returns from their computed rows to the printed page. Contribution cards are
 * built in memory, while the statements read pay rows saved into the fixture's data file, so those
 * rows must be saved before a statement is asked for. In both cases the rows go to a fill
 * function, whose layout and records are paginated, and the result is read either as the texts
 * laid out or as words of a PDF written and read back. Expected figures are worked from small
 * inputs, so a changed rounding or sum shows up as a different printed text.
 */
#include "print/fills/payroll_print.h"

#include "support/working_books.h"
#include "engine/editions/payroll/returns/contribution_card.h"
#include "engine/editions/payroll/returns/form3a.h"
#include "engine/editions/payroll/returns/pf_statement.h"
#include "pdf_words.h"
#include "print/engine/paginator.h"
#include "support/page_texts.h"
#include "support/payroll_rows.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::print;
using namespace lekha::payroll;
using lekha::test::TestDataFile;

namespace {

// Every print in these tests is laid out here, so each one also proves that its layout left
// nothing out and that no text was cut by its box. Each clipped text is reported as a failure of
// its own, and the document is still returned for the caller's checks.
PageDocument laidOut(const PayrollPrint& p)
{
    EXPECT_TRUE(p.layout.skipped().empty()) << p.layout.layout().name.toStdString();
    PageDocument doc = paginate(p.layout, p.records);
    for (const ClippedText& c : doc.clipped)
        ADD_FAILURE() << "clipped " << c.control.toStdString() << ": " << c.text.toStdString();
    return doc;
}

QVariant cell(const PayRecords& rows, int row, const char* column)
{
    const qsizetype at = rows.columns.indexOf(QString::fromLatin1(column));
    // An unknown column is recorded as a failure and read as an empty value, so the test goes on
    // instead of indexing at -1. The name must match in case too. The row is not checked, which is
    // why callers assert the row count first.
    EXPECT_GE(at, 0) << column;
    return at < 0 ? QVariant() : rows.rows[row][at];
}

// Two members: Asha earns 1000.50 every month and is out 2 days in February; Bina 2000.
std::vector<ContributionCard> twoCards()
{
    ContributionCard asha{11, "KN/123/11", "Asha Rao", "Ramesh Rao", "2 %", {}};
    ContributionCard bina{12, "KN/123/12", "Bina Das", "Suresh Das", "", {}};
    // The two smaller shares add up to the 120.06 before them: 36.72 + 83.34. Bina's do the same,
    // 73.4 + 166.6 = 240.
    for (ContributionMonth& m : asha.months)
        m = {1000.5, 120.06, 36.72, 83.34, 0};
    // Months run from March, so index 11 is February. This has to follow the loop, which sets the
    // days out of every month to 0.
    asha.months[11].daysOut = 2;
    for (ContributionMonth& m : bina.months)
        m = {2000, 240, 73.4, 166.6, 0};
    return {asha, bina};
}

}  // namespace

TEST(ContributionCards, EachMemberTotalsHisTwelveMonthsAndTheRemittedShares)
{
    const PayRecords rows = contributionCardRows(twoCards(), "Vidya Trust", "12 %");
    ASSERT_EQ(rows.rows.size(), 2u);
    // Column names are spelled in mixed case below because the lookup tells "FEB_employee" from
    // "feb_employee".
    EXPECT_EQ(cell(rows, 0, "M1").toString(), "March");
    EXPECT_EQ(cell(rows, 0, "M12").toString(), "February");
    EXPECT_EQ(cell(rows, 0, "FEB_employee").toDouble(), 120.06);
    EXPECT_EQ(cell(rows, 0, "feb_penf").toDouble(), 1000.5);
    EXPECT_EQ(cell(rows, 0, "FEBABS").toInt(), 2);
    // Twelve times the monthly figure: 12 x 1000.50 = 12006, 12 x 120.06 = 1440.72 and 12 x 36.72
    // = 440.64. The comparison is exact, so a sum carrying a stray binary fraction fails.
    EXPECT_EQ(cell(rows, 0, "penf_total").toDouble(), 12006);
    EXPECT_EQ(cell(rows, 0, "employee_total").toDouble(), 1440.72);
    EXPECT_EQ(cell(rows, 0, "epf_total").toDouble(), 440.64);
    EXPECT_EQ(cell(rows, 0, "ABSTOT").toInt(), 2);
    // 1440.72 + 440.64 = 1881.36; the remaining share, 12 x 83.34 = 1000.08, is checked apart as
    // PENSION.
    EXPECT_EQ(cell(rows, 0, "BSARE").toDouble(), 1881.36) << "both EPF shares";
    EXPECT_EQ(cell(rows, 0, "PENSION").toDouble(), 1000.08);
    EXPECT_EQ(cell(rows, 1, "CNAME").toString(), "Vidya Trust");
    EXPECT_EQ(cell(rows, 1, "CPFPR").toString(), "12 %");
    EXPECT_TRUE(contributionCardRows({}, "Vidya Trust", "12 %").rows.empty());
}

TEST(ContributionCards, Form3aPrintsACardAPageForThePeriodFromMarch)
{
    const PayRecords rows = contributionCardRows(twoCards(), "Vidya Trust", "12 %");
    const PageDocument doc = laidOut(fillContributionCards(rows, 2024));
    ASSERT_EQ(doc.pages.size(), 2u);
    const auto words = test::printedWords(doc);
    for (int page = 0; page < 2; ++page) {
        // A PDF reads back as single words, so a caption of several words is looked for piece by
        // piece. The year 2024 handed to the fill gives both 2024 and 2025 on each card.
        const QStringList missing = test::missingWords(
            words, {"3A(Revised)", "UNEXMPTED", "1st", "2024", "TO", "2025", "C", "February", "Vidya",
                    "Seal)"},
            page);
        EXPECT_TRUE(missing.isEmpty()) << page << ": " << missing.join(' ').toStdString();
    }
    EXPECT_NE(test::findWord(words, "Ramesh", 0), nullptr);
    EXPECT_NE(test::findWord(words, "12,006.00", 0), nullptr) << "the year's wages";
    EXPECT_NE(test::findWord(words, "1,881.36", 0), nullptr) << "remitted in A/c No. 1";
    EXPECT_NE(test::findWord(words, "1,000.08", 0), nullptr) << "remitted in A/c No. 10";
    EXPECT_NE(test::findWord(words, "Bina", 1), nullptr);
    // The first card's page must not carry the second member, which shows that the cards do not
    // run on.
    EXPECT_EQ(test::findWord(words, "Bina", 0), nullptr);
    EXPECT_NE(test::findWord(words, "24,000.00", 1), nullptr);
}

TEST(ContributionCards, Form6aListsAMemberALineAndTotalsTheYear)
{
    const PayRecords rows = contributionCardRows(twoCards(), "Vidya Trust", "12 %");
    const PageDocument doc = laidOut(fillAnnualStatement(rows, 2024));
    ASSERT_EQ(doc.pages.size(), 1u);
    const QStringList texts = test::pageTexts(doc);
    // The last four are sums over both members: 12,006 + 24,000 = 36,006; 1,440.72 + 2,880 =
    // 4,320.72; 440.64 + 880.80 = 1,321.44; 1,000.08 + 1,999.20 = 2,999.28. Here a text has to
    // match whole, unlike the word search further down.
    for (const char* shown : {"FORM 6A", "Vidya Trust", "2024", "2025", "KN/123/11", "Asha Rao",
                              "Bina Das", "12,006.00", "24,000.00", "36,006.00", "4,320.72",
                              "1,321.44", "2,999.28"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(shown))) << shown;
    const auto words = test::printedWords(doc);
    EXPECT_TRUE(test::missingWords(words, {"6A", "1st", "March", "2025", "36,006.00"}).isEmpty());
}

TEST(BlankForm12a, PrintsOneEmptyPageWhateverTheRecord)
{
    // The values given must leave no trace: the layout has no controls to show them, yet a page
    // still comes out.
    const PayrollPrint p = fillBlankForm12a({{"comp_name", "Vidya"}, {"tot_person", 3}});
    EXPECT_EQ(p.layout.layout().name, "RPT12A");
    for (const auto& section : p.layout.layout().sections)
        EXPECT_TRUE(section.controls.empty());
    const PageDocument doc = laidOut(p);
    EXPECT_EQ(doc.pages.size(), 1u);
    EXPECT_TRUE(test::pageTexts(doc).isEmpty());
    EXPECT_TRUE(test::printedWords(doc).empty());
}

namespace {

struct PayrollReturnsPrintTest : ::testing::Test {
    TestDataFile file;

    // A fatal failure here keeps the test body from running on a data file that did not open.
    void SetUp() override { ASSERT_TRUE(file.ok()); }

    // Saves one member's pay for a month of 2024. Only the code, the total and the month vary, so
    // any difference between two rows comes from these. The 1206 is 369 + 837, and esi_contri is
    // there to prove that the statement leaves it out.
    void pfRow(qint64 code, double total, const char* month = "July")
    {
        test::savedPayRow(file, code, "2024", month,
                          {{"EMP_NAME", QStringLiteral("Member %1").arg(code)},
                           {"EMP_TYPE", "Permanent"},
                           {"total", total},
                           {"adm", 1.1},
                           {"ir", 0.01},
                           {"ins_amt", 50},
                           {"epf_amt", 369},
                           {"epf_employe", 1206},
                           {"fpf_amt", 837},
                           {"epf_employer", 1206},
                           {"esi_contri", 75}});
    }
};

}  // namespace

TEST_F(PayrollReturnsPrintTest, TheStatementFromTheSavedMonthChargesWholeRupeesAndItsSummaryPrints)
{
    // May gets one row with a very different total, so a July statement read from May's leftovers
    // would show 99999, or one row in place of two.
    pfRow(11, 99999, "May");
    pfRow(11, 10050);
    pfRow(12, 10050);
    // The PF window's working table as May's statement left it.
    ASSERT_TRUE(pfStatementRows(test::workingBooks(), "2024", "May").error.isEmpty());
    const PayRecords rows = pfStatementFromPay(test::workingBooks(), "2024", "July");
    ASSERT_TRUE(rows.error.isEmpty()) << rows.error.toStdString();
    ASSERT_EQ(rows.rows.size(), 2u);
    EXPECT_EQ(cell(rows, 0, "total").toDouble(), 10050) << "read from the saved month itself";
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM TEMP_PAY").toInt(), 1) << "the working table is left";
    // 10050 x 1.1 / 100 = 110.55, charged as 111, while 10050 x 0.01 / 100 = 1.005 keeps its
    // fraction.
    EXPECT_EQ(cell(rows, 0, "ADMV1").toDouble(), 111) << "110.55 in whole rupees, a half going up";
    EXPECT_DOUBLE_EQ(cell(rows, 0, "ADMV2").toDouble(), 1.005) << "the extra rate as typed";
    EXPECT_EQ(cell(rows, 0, "ac1").toDouble(), 369 + 1206);
    // The rounded 111 goes into the total, not 110.55, and 1206 is added once although two saved
    // columns hold it. Each row comes to 2574.005.
    EXPECT_DOUBLE_EQ(cell(rows, 0, "gdtotv").toDouble(), 111 + 1.005 + 50 + 369 + 1206 + 837);
    EXPECT_EQ(cell(rows, 0, "adm").toDouble(), 1.1);
    EXPECT_FALSE(rows.columns.contains("esi_contri"));

    const PageDocument doc = laidOut(fillPfStatement(rows, false, "Vidya Trust", "July", "2024"));
    const QStringList texts = test::pageTexts(doc);
    // Rounding happens per member before the sum: 2 x 111 = 222, where the unrounded charges would
    // give 221.1 and print as 221.
    EXPECT_EQ(texts.count("222"), 2) << "both administrative charges lines add the rupees";
    EXPECT_EQ(texts.count("2"), 2) << "both extra charges lines: 2.01";
    // 2 x 2574.005 = 5148.01, and 2 x (369 + 1206) = 3150 for the account below.
    EXPECT_TRUE(texts.contains("5,148")) << "the grand total of the five accounts";
    EXPECT_TRUE(texts.contains("3,150")) << "A/C No. 1";
    const auto words = test::printedWords(doc);
    EXPECT_TRUE(test::printsWord(words, "5,148"));
    EXPECT_TRUE(test::printsWord(words, "Vidya"));

    const PayRecords none = pfStatementFromPay(test::workingBooks(), "2024", "June");
    EXPECT_TRUE(none.rows.empty());
    EXPECT_TRUE(none.error.isEmpty()) << "an empty month is an empty statement";
}

TEST_F(PayrollReturnsPrintTest, TheOlderSalaryStatementTotalsTheMonthAtItsHead)
{
    test::savedPayRow(file, 1, "2024", "July",
                      {{"EMP_NAME", "Asha"}, {"EMP_TYPE", "Permanent"}, {"basic", 9000},
                       {"hra_amt", 1200.4}, {"net_amount", 12345.6}, {"medical", 300}});
    test::savedPayRow(file, 2, "2024", "July",
                      {{"EMP_NAME", "Bina"}, {"EMP_TYPE", "Permanent"}, {"basic", 8000},
                       {"hra_amt", 800}, {"net_amount", 10000}, {"medical", 200}});
    // The Temp/Casual row must stay out of the total as well as the list: its 5 would turn
    // 22,345.60 into 22,350.60, and the printed 22,346 into 22,351.
    test::savedPayRow(file, 3, "2024", "July",
                      {{"EMP_NAME", "Chitra"}, {"EMP_TYPE", "Temp/Casual"}, {"net_amount", 5}});
    const PayrollPrint p = fillForm3aDraft(form3aPrintRows(test::workingBooks(), "2024", "July"), "Vidya Trust", "July", "2024");
    EXPECT_EQ(p.title, "DataReport3");
    const PageDocument doc = laidOut(p);
    const QStringList texts = test::pageTexts(doc);
    for (const char* shown : {"SALARY STATEMENT FOR THE MONTH OF ", "July", "2024", "Label25",
                              "Label18", "Signature", "Asha", "Bina", "22,346", "17,000", "500"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(shown))) << shown;
    EXPECT_FALSE(texts.contains("Chitra"));
    // A running sum, not the row's own figure: 1200.4 prints as 1,200, then 1200.4 + 800 = 2000.4
    // prints as 2,000.
    EXPECT_TRUE(texts.contains("1,200")) << "the sum in the first line so far";
    EXPECT_TRUE(texts.contains("2,000")) << "the sum in the second line so far";
    const auto words = test::printedWords(doc);
    const test::PdfWord* net = test::findWord(words, "22,346");
    const test::PdfWord* asha = test::findWord(words, "Asha");
    ASSERT_TRUE(net && asha);
    // Tops are measured downwards from the page's corner, so the smaller one stands higher.
    EXPECT_LT(net->top, asha->top) << "the month's total stands above the rows";
    EXPECT_FALSE(test::printsWord(words, "ESI"));
}
