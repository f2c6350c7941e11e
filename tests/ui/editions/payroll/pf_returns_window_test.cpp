/*
 * Drives the PF returns window through its controls and checks what it shows, records, says and
 * prints. A month is chosen by filling the year and month boxes and calling chooseMonth(), which
 * fills the grids, the amount boxes and the record that the challan takes its values from. The
 * statement is different: it is printed from the two boxes alone, with no month chosen first.
 * Printed pages go to a recording output instead of a printer and messages to a scripted scope, so
 * the tests read both back as data. Expected figures are worked out from the pay rows saved in the
 * fixture and the establishment's rates.
 */
#include "ui/editions/payroll/pf_returns_window.h"

#include "engine/editions/payroll/returns/pf_statement.h"
#include "print/engine/layout_instance.h"
#include "print/fills/payroll_print.h"
#include "print/pdf_words.h"
#include "support/hidden_table.h"
#include "support/page_texts.h"
#include "support/payroll_rows.h"
#include "support/recording_output.h"
#include "support/tab_walk.h"
#include "support/working_books.h"
#include "ui/kit/messages.h"

#include <gtest/gtest.h>

#include <tuple>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

using namespace lekha;
using namespace lekha::payroll;
using lekha::test::TestDataFile;

namespace {

// Looks a value up by its exact name in the window's record. An unknown name gives an invalid
// QVariant, whose text is empty, so a misspelt name fails a comparison with a real value.
QVariant field(const ui::PfReturnsWindow& w, const char* name)
{
    for (const auto& [n, v] : w.record())
        if (n == QLatin1String(name))
            return v;
    return {};
}

// Starts each test with two like members, 1 and 2, paid for July 2024, so a month's figure is
// twice a member's: 20,000 of total, 24,000 of grand_total. The rates 3.67 and 0.5 given to the
// establishment enter the expected sums below.
struct PfWindowTest : ::testing::Test {
    TestDataFile file;
    ui::ScriptedMessagesScope messages;
    test::RecordingOutput output;

    void SetUp() override
    {
        ASSERT_TRUE(file.ok());
        test::establishment("3.67", "0.5", {"Vidya", "KN123", "GRP7", ""});
        for (int code : {1, 2})
            test::savedPayRow(file, code, "2024", "July", july());
    }
    // A member's July; the group insurance makes his PENF 1.
    static test::Figures july(const test::Figures& more = {})
    {
        test::Figures figures = {{"pfr", 1},
                                 {"esr", 1},
                                 {"work_day", 26},
                                 {"total", 10000},
                                 {"grand_total", 12000},
                                 {"epf_employe", 1200},
                                 {"epf_employer", 1200},
                                 {"LIC", 1},
                                 {"fpf_amt", 833},
                                 {"adm", 1.1},
                                 {"ir", 0.01},
                                 {"fpf", 8.33}};
        // Extra figures are appended after the standard ones, so the statement test can add an
        // employee type and amounts without repeating the whole list.
        figures.insert(figures.end(), more.begin(), more.end());
        return figures;
    }
    void choose(ui::PfReturnsWindow& w, const QString& year, const QString& month)
    {
        // Both boxes are filled before the call, because the month is looked up by the two
        // together.
        w.controls().year->setText(year);
        w.controls().month->setCurrentText(month);
        w.chooseMonth();
    }
};

}  // namespace

TEST_F(PfWindowTest, AYearThatIsNoneBecomes0)
{
    ui::PfReturnsWindow w;
    auto* year = w.controls().year;
    EXPECT_EQ(w.controls().statutory->text(), "12 %");
    // The year 2000 itself is turned to 0, and so is 2,024, although it would be a later year if
    // the comma were skipped. The text 2024ab further down is kept with its letters, so trailing
    // letters alone do not spoil a year.
    for (const char* typed : {"2000", "1999", "abc", "2,024", ""}) {
        year->setText(typed);
        w.yearLeft();
        EXPECT_EQ(year->text(), "0") << typed;
    }
    year->setText("2024ab");
    w.yearLeft();
    EXPECT_EQ(year->text(), "2024ab");
}

// The window opens in the year box; Tab goes from the year and the month through the totals and
// the lines (once a month shows them), down the amount boxes, to EXIT, the prints and the rate,
// and from the rate back to the year.
TEST_F(PfWindowTest, TabWalksTheWindowInItsOrder)
{
    {
        ui::PfReturnsWindow w;
        EXPECT_EQ(test::focusOnOpening(w), "TXTYR");
    }
    const char* const order[] = {"TXTYR",    "MCOMBO",   "DataGrid2", "DataGrid1", "txtadm",
                                 "txtins",   "txteadm",  "txtac1",    "Txtac10",   "txtac2",
                                 "txtac21",  "txtac22",  "txtgd",     "CMDEXIT",   "Command1",
                                 "Checkesi", "Command2", "Command3",  "Command4",  "txtstatu"};
    const int n = int(std::size(order));
    for (const bool shown : {false, true}) {
        for (int i = 0; i < n; ++i) {
            const QString from = QString::fromLatin1(order[i]);
            if (!shown && from.startsWith("DataGrid"))
                continue;  // hidden until a month shows them
            // The modulo closes the ring: from txtstatu, the last of the 20 names, it gives 0, the
            // year box. While the grids are hidden the month box has index 2 as its next, a grid,
            // so the walk jumps to 4, txtadm.
            int next = (i + 1) % n;
            if (!shown && next == 2)
                next = 4;
            // A fresh window for each Tab keeps the steps independent, so one wrong stop does not
            // shift those after it.
            ui::PfReturnsWindow w;
            if (shown) {  // July picked from the list
                auto* month = w.controls().month;
                month->setCurrentIndex(month->findText("July"));
                w.controls().year->setText("2024");
                w.chooseMonth();
            }
            // An empty year becomes "0" as the focus leaves it and sends the focus nowhere.
            w.controls().year->clear();
            EXPECT_EQ(test::tabFrom(w, order[i]), order[next])
                << "Tab from " << order[i] << (shown ? " with the month shown" : "");
        }
    }
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join('|').toStdString();
}

TEST_F(PfWindowTest, AMonthShowsItsLinesAmountsAndRecordAndAMonthWithoutRowsKeepsThem)
{
    ui::PfReturnsWindow w;
    w.setPrintOutput(&output);
    choose(w, "2024", "July");
    EXPECT_TRUE(messages->texts().isEmpty());
    auto* lines = w.controls().lines;
    EXPECT_EQ(lines->rowCount(), 2);
    EXPECT_EQ(w.controls().admin->text(), "220");
    // The sum is 5122, from wages of 20,000: 220 at 1.1 %, 2 at 0.01 %, 734 at 3.67 % and 100 at
    // 0.5 %, then 2 x 1,200 and the 1,666 left of another 2,400 once the 734 is taken off.
    EXPECT_EQ(w.controls().grandTotal->text(),
              QString::number(220 + 2 + 734 + 2400 + 100 + (2400 - 734)));
    EXPECT_EQ(w.controls().adminCaption->text(),
              "Adminstrative Charges( 1.1 % ) 20000 * 1.1/100=    ");
    EXPECT_EQ(field(w, "mm").toString(), "07");
    EXPECT_EQ(field(w, "comp_name").toString(), "Vidya");

    // March has no saved rows. The lines are hidden, but the amounts and the record stay July's,
    // so the 220 and the 07 are still there after the message.
    choose(w, "2024", "March");
    EXPECT_EQ(messages->texts().last(), kNoPfMonth);
    EXPECT_TRUE(lines->isHidden());
    EXPECT_EQ(w.controls().admin->text(), "220");
    EXPECT_EQ(field(w, "mm").toString(), "07");

    // The rows are found whatever the letter case; only the exact name gives the month's digits,
    // so the record takes those of March, the last name that matched.
    const auto told = messages->texts().size();
    w.controls().month->setEditText("july");
    w.chooseMonth();
    // The messages are not cleared in this test, so an unchanged count is what shows that this
    // choice found its rows and said nothing.
    EXPECT_EQ(messages->texts().size(), told);
    EXPECT_EQ(lines->rowCount(), 2);
    EXPECT_FALSE(lines->isHidden());
    EXPECT_EQ(field(w, "mm").toString(), "03");
    EXPECT_EQ(field(w, "month").toString(), "july");

    w.printForm(0);
    ASSERT_EQ(output.previewed.size(), 1u);
    EXPECT_EQ(test::pageTexts(output.previewed[0]).count("2"), 3 + 2)
        << "the three subscriber counts are the month's two persons (A/C No. 22 charges 2 twice)";
    const auto words = test::printedWords(output.previewed[0]);
    EXPECT_TRUE(test::printsWord(words, "KN123"));
    EXPECT_TRUE(test::printsWord(words, "GRP7"));
    EXPECT_TRUE(test::printsWord(words, "Vidya"));
    EXPECT_TRUE(test::printsWord(words, "20,000.00"));
}

TEST_F(PfWindowTest, BeforeAnyMonthTheChallanPrintsItsFixedTextsOnly)
{
    ui::PfReturnsWindow w;
    w.setPrintOutput(&output);
    // Printing without a month still gives a page. The fixture's establishment code KN123 must be
    // absent from it, because the record is filled by choosing a month and not by opening the
    // window.
    w.printForm(0);
    ASSERT_EQ(output.previewed.size(), 1u);
    const auto words = test::printedWords(output.previewed[0]);
    EXPECT_TRUE(test::printsWord(words, "ESTABLISHMENT"));
    EXPECT_FALSE(test::printsWord(words, "KN123"));
}

TEST_F(PfWindowTest, TheChallansHeadingCaptionsPrintWholeBeforeTheirValues)
{
    ui::PfReturnsWindow w;
    w.setPrintOutput(&output);
    choose(w, "2024", "July");
    w.printForm(0);
    ASSERT_EQ(output.previewed.size(), 1u);
    const print::PageDocument& doc = output.previewed[0];
    // The layout is opened a second time, apart from the printed page, only to read where the
    // controls stand.
    const print::LayoutInstance challan =
        print::LayoutInstance::open(QStringLiteral("PFCHALLAN"), nullptr);
    const auto inDetail = [&](const char* name) -> const print::Control* {
        for (const print::Control& c :
             challan.layout().section(print::SectionRole::Detail).controls)
            if (c.name == QLatin1String(name))
                return &c;
        return nullptr;
    };
    // The first entry names std::tuple so that the list has a type; the other braces are converted
    // to it.
    for (const auto& [label, caption, value] :
         {std::tuple{"Label1", "ESTABLISHMENT CODE NO", "Text1"},
          {"Label2", "ACCOUNT GROUP NO", "Text2"},
          {"Label7", "DUES FOR THE MONTH OF:", "Text4"}}) {
        SCOPED_TRACE(label);
        // A caption too wide for its control would be listed among the page's clipped texts under
        // the control's name. Both this and the comparison of edges below are needed: a caption
        // can fit its own control while that control runs into the value.
        for (const print::ClippedText& cut : doc.clipped)
            EXPECT_NE(cut.control, QString::fromLatin1(label)) << cut.text.toStdString();
        EXPECT_TRUE(test::pageTexts(doc).contains(QString::fromLatin1(caption)));
        const print::Control* l = inDetail(label);
        const print::Control* v = inDetail(value);
        ASSERT_TRUE(l && v);
        EXPECT_LE(l->left + l->width, v->left) << "the caption stops short of its value";
    }
}

TEST_F(PfWindowTest, ThePfStatementListsEveryRowOfTheMonthAndWithEsiTotalsEachType)
{
    ui::PfReturnsWindow w;
    w.setPrintOutput(&output);
    w.printStatement();
    EXPECT_EQ(messages->texts().last(), kNoStatement) << "no month chosen";
    EXPECT_TRUE(output.previewed.empty());

    const test::Figures permanent = {{"EMP_TYPE", "Permanent"}, {"ins_amt", 50}, {"epf_amt", 367}};
    for (int code : {1, 2})
        test::savedPayRow(file, code, "2024", "July", july(permanent));
    // The third member has pfr 0 and no work days, which would keep him off the window's lines;
    // the statement must list him all the same. His 5,000 brings the month's total to 2 x 10,000 +
    // 5,000 = 25,000.
    test::Figures third = {{"pfr", 0}, {"work_day", 0}, {"total", 5000}, {"esi_contri", 100}};
    third.insert(third.end(), permanent.begin(), permanent.end());
    test::savedPayRow(file, 3, "2024", "July", third);
    const PayRecords rows = pfStatementRows(test::workingBooks(), "2024", "July");
    ASSERT_EQ(rows.rows.size(), 3u) << "members who did not work are listed too";
    const int gd = int(rows.columns.indexOf("gdtotv"));
    // total x (adm + ir) / 100 + ins_amt + epf_amt + epf_employe + fpf_amt
    EXPECT_DOUBLE_EQ(rows.rows[0][gd].toDouble(),
                     10000 * (1.1 + 0.01) / 100 + 50 + 367 + 1200 + 833);

    // The boxes are filled without chooseMonth(), so the statement has to read the month from them
    // by itself.
    w.controls().year->setText("2024");
    w.controls().month->setCurrentText("July");
    w.controls().withEsi->setChecked(true);
    w.printStatement();
    ASSERT_EQ(output.previewed.size(), 1u);
    const QStringList texts = test::pageTexts(output.previewed[0]);
    EXPECT_TRUE(texts.contains("Permanent"));
    EXPECT_EQ(texts.count("25,000"), 2) << "the one group's total equals the grand total";
    EXPECT_TRUE(texts.contains("July"));

    // Each of the two layouts is filled directly from the same rows, to see that neither skips
    // anything.
    for (bool withEsi : {false, true}) {
        const print::PayrollPrint p =
            print::fillPfStatement(rows, withEsi, "Vidya", "July", "2024");
        EXPECT_TRUE(p.layout.skipped().empty()) << withEsi;
    }
    w.controls().withEsi->setChecked(false);
    w.printStatement();
    ASSERT_EQ(output.previewed.size(), 2u);
    const auto words = test::printedWords(output.previewed[1]);
    EXPECT_TRUE(test::printsWord(words, "CALCULATION"));
    EXPECT_TRUE(test::printsWord(words, "2024"));
    EXPECT_TRUE(test::printsWord(words, "25,000"));
}

TEST_F(PfWindowTest, AStatementWhoseMonthCannotBeReadSaysSoAndPrintsNothing)
{
    ui::PfReturnsWindow w;
    w.setPrintOutput(&output);
    w.controls().year->setText("2024");
    w.controls().month->setCurrentText("July");
    {
        test::HiddenTable hidden(file, "PAY", /*yearTable=*/false);
        w.printStatement();
    }
    ASSERT_FALSE(messages->texts().isEmpty());
    EXPECT_TRUE(messages->texts().last().startsWith("ERROR :"))
        << messages->texts().last().toStdString();
    EXPECT_TRUE(output.previewed.empty());
}

TEST_F(PfWindowTest, TheEsiChallansTwoCopiesAndForm12ACarryTheMonthsFigures)
{
    ui::PfReturnsWindow w;
    w.setPrintOutput(&output);
    // The third employee is saved before the month is chosen, since the forms print what the
    // choice gathered. He makes the count 3, the total wages 12,000 + 12,000 + 1,000 = 25,000 and
    // the total basics 10,000 + 10,000 + 1,000 = 21,000.
    test::savedPayRow(
        file, 4, "2024", "July",
        {{"pfr", 1}, {"esr", 1}, {"work_day", 20}, {"total", 1000}, {"EMP_TYPE", "Temp/Casual"}});
    choose(w, "2024", "July");
    w.printForm(1);
    w.printForm(2);
    // The two prints are told apart by their order: the ESI challan is preview 0, Form 12A preview
    // 1.
    ASSERT_EQ(output.previewed.size(), 2u);
    EXPECT_EQ(output.captions[0], "ESI CHALLAN");
    const QStringList esi = test::pageTexts(output.previewed[0]);
    EXPECT_EQ(esi.count("25,000.00"), 2) << "both copies print the total wages: 4's gross is his "
                                            "total basic as his row was confirmed";
    EXPECT_EQ(esi.count("3"), 2) << "both copies print the number of employees";
    const QStringList form = test::pageTexts(output.previewed[1]);
    EXPECT_EQ(form.count("3"), 3) << "column 3's number, the employees and (c) Total";
    EXPECT_TRUE(form.contains("2025")) << "the currency period runs to the next year";
    EXPECT_TRUE(form.contains("12 %"));
    EXPECT_EQ(form.count("21,000.00"), 3);
}
