/*
 * Drives the monthly salary window from choosing a month to confirming, saving and printing it,
 * and checks the grid, the boxes, the messages and the PAY and EMPMAST tables. Choosing a month
 * builds one row per employee, from the master or, if the user agrees, from the month already
 * saved. A row's figures reach the boxes by showRow() or the FIRST, NEXT, PREVIOUS and LAST
 * buttons, and ENTRY CONFIRMED works that row out and puts it back in the grid. SAVE needs every
 * row confirmed, and printing reads the saved month, so the tests keep to that order. Tests that
 * type keys show the window and wait until it is active, because key presses go to the widget with
 * the focus.
 */
#include "ui/editions/payroll/salary_month_window.h"

#include "engine/db/database.h"
#include "support/payroll_rows.h"
#include "support/recording_output.h"
#include "support/test_data_file.h"
#include "ui/kit/messages.h"

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace lekha;
using namespace lekha::payroll;
using lekha::test::TestDataFile;

namespace {

// The window is a member, so it is built before SetUp() saves the employees; they come in when a
// month is chosen. It is declared after the data file and the message scope, so it is also
// destroyed before them.
struct SalaryWindowTest : ::testing::Test {
    TestDataFile file;
    ui::ScriptedMessagesScope messages;
    ui::SalaryMonthWindow window;

    void SetUp() override
    {
        ASSERT_TRUE(file.ok());
        // The codes are saved out of order, so a grid in code order cannot come from the saving
        // order. TA has three decimals to show rounding, and WT is NULL to show that it reads as
        // 0.
        for (int code : {2, 1, 3})
            test::masterRow(
                file, code, QStringLiteral("Employee %1").arg(code),
                {{"BASIC", 1000}, {"TOTAL", 1500}, {"TA", 345.456}, {"WT", QVariant()}});
    }
    const ui::SalaryMonthWindow::Controls& ctl() const { return window.controls(); }
    void choose(const QString& year, const QString& month)
    {
        ctl().year->setText(year);
        ctl().month->setCurrentText(month);
        window.chooseMonth();
    }
    // ENTRY CONFIRMED on every row, as the month needs before SAVE.
    void confirmEveryRow()
    {
        for (int r = 0; r < int(window.rows().size()); ++r) {
            // confirmEntry() works on the row last brought into the boxes, so each row is shown
            // first. Showing it again also refills the boxes, so a figure confirmed earlier is
            // kept.
            window.showRow(r);
            window.confirmEntry();
        }
    }
    // The grid's cell selected, the text typed into it by keys, then Enter.
    void typeIntoCell(int row, SalaryField field, const QString& text)
    {
        auto* grid = ctl().grid;
        grid->setFocus();
        grid->setCurrentCell(row, field);
        // The focus widget is asked for again at each key: the first key goes to the grid and
        // opens the cell's editor, which then has the focus and must receive the others.
        for (QChar c : text)
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();  // the editor closes after the key
    }
    // The window shown on employees without TA or house rent, employee 1 on a total basic of
    // 12345.
    bool showWithoutAllowances()
    {
        // With no TA and no house rent the gross is the total basic alone, so a typed allowance
        // shows up as a plain addition: 12,345 + 250 = 12,595.
        for (int code : {2, 3})
            test::masterRow(file, code, QString(), {{"TA", 0}, {"HRA", 0}});
        test::masterRow(file, 1, QString(), {{"TA", 0}, {"HRA", 0}, {"TOTAL", 12345}});
        window.show();
        return QTest::qWaitForWindowActive(&window);
    }
    QString cell(int row, SalaryField field) { return ctl().grid->item(row, field)->text(); }
    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Finds a totals column by its exact heading, trailing spaces included. A heading that is
    // there with no cell under it gives an empty text, while an unknown heading fails the test.
    // ADD_FAILURE is used since the fatal ASSERT macros cannot stand in a function that returns a
    // value.
    QString total(const char* name)
    {
        auto* totals = ctl().totals;
        for (int c = 0; c < totals->columnCount(); ++c)
            if (totals->horizontalHeaderItem(c)->text() == QLatin1String(name))
                return totals->item(0, c) ? totals->item(0, c)->text() : QString();
        ADD_FAILURE() << "no totals column " << name;
        return {};
    }
};

}  // namespace

TEST_F(SalaryWindowTest, JanuaryShowsEveryEmployeeInCodeOrderWithTheWholeMonth)
{
    choose("2024", "January");
    auto* grid = ctl().grid;
    ASSERT_EQ(grid->rowCount(), 3);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(grid->item(r, emp_code)->text(), QString::number(r + 1));
        EXPECT_EQ(grid->item(r, days)->text(), "31");
        EXPECT_EQ(grid->item(r, work_day)->text(), "31");
        EXPECT_EQ(grid->item(r, el)->text(), "0");
        EXPECT_EQ(grid->item(r, WT)->text(), "0");
    }
}

TEST_F(SalaryWindowTest, AnyYearTextBuildsTheMonthAndAnEmptyYearIsTheYearZero)
{
    struct {
        const char* year;
        const char* month;
        const char* days;
    } cases[] = {
        {"", "February", "29"},         // the box becomes "0"; 0 is a leap year
        {"2000", "January", "31"},      // no lower bound
        {"2024abc", "February", "29"},  // letters stay as typed
        {"24", "April", "30"},         {"2023", "February", "28"},
    };
    auto* grid = ctl().grid;
    for (const auto& c : cases) {
        messages->clear();
        choose(c.year, c.month);
        EXPECT_TRUE(messages->texts().isEmpty()) << c.year;
        ASSERT_EQ(grid->rowCount(), 3) << c.year;
        EXPECT_EQ(grid->item(0, days)->text(), c.days) << c.year;
    }
    // The last case leaves its year in the box as it was typed; only an empty box is rewritten.
    EXPECT_EQ(ctl().year->text(), "2023");
    choose("", "February");
    EXPECT_EQ(ctl().year->text(), "0");
    ctl().year->clear();
    window.yearLeft();
    EXPECT_EQ(ctl().year->text(), "0");
    // A single space is not an empty text, so it stays, unlike the cleared box above.
    ctl().year->setText(" ");
    window.yearLeft();
    EXPECT_EQ(ctl().year->text(), " ");
}

TEST_F(SalaryWindowTest, ConfirmingARowWorksOutItsGrossAndTheSaveStoresIt)
{
    choose("2024", "January");
    window.showRow(0);
    ctl().workDays->setText("26");
    window.confirmEntry();
    auto* grid = ctl().grid;
    // The gross is 1,500 + 345.456 = 1,845.456, shown to two decimals. Working 26 of the 31 days
    // does not reduce it.
    EXPECT_EQ(grid->item(0, GROSS)->text(), "1,845.46");
    confirmEveryRow();
    window.save();
    EXPECT_EQ(messages->texts().last(), kSaved);
    EXPECT_EQ(
        file.scalar("SELECT COUNT(*) FROM PAY WHERE SYEAR = '2024' AND SMONTH = 'January'").toInt(),
        3);

    // The month is saved by now, so choosing it again asks a question. Yes loads the saved rows,
    // which is why the 26 days come back. No leaves the window without rows, and a SAVE then must
    // not touch the three rows in PAY.
    messages->answer(true);
    choose("2024", "January");
    EXPECT_EQ(grid->item(0, days)->text(), "31");
    EXPECT_EQ(grid->item(0, work_day)->text(), "26");
    messages->answer(false);
    choose("2024", "January");
    EXPECT_TRUE(window.rows().empty());
    window.save();
    EXPECT_EQ(messages->texts().last(), kNothingToSave);
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM PAY").toInt(), 3);
}

TEST_F(SalaryWindowTest, ARowWithNoWorkDaysEmptiesTheWorkLeaveAndAdvanceBoxes)
{
    for (int code : {1, 2, 3})
        test::masterRow(file, code, QString(), {{"ADV_DEDUCT", 300}});
    choose("2024", "March");
    window.showRow(0);
    EXPECT_EQ(ctl().payAdvance->text(), "300");
    // The row is changed in the window's own list, past the grid and the boxes, so that showRow()
    // meets an employee with no work days. The boxes still hold the first employee's figures, his
    // advance of 300 among them, and have to be emptied rather than left as they are.
    const_cast<SalaryRow&>(window.rows()[1]).v[work_day] = 0;
    window.showRow(1);
    const auto& c = ctl();
    for (QLineEdit* box : {c.workDays, c.el, c.cl, c.spLeave, c.medLeave, c.payAdvance})
        EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
    // Boxes outside the work, leave and advance group are filled as usual.
    EXPECT_EQ(ctl().basic->text(), "1000");
}

TEST_F(SalaryWindowTest, TheSoftRowShowsOnlyTheColumnsSwitchedOnExactly)
{
    // Only the exact text T switches a column on: a small t, a T with a space after it and NULL
    // all leave it hidden.
    file.exec("UPDATE soft SET sw_med_adv = 't', sw_fest_adv = 'T ', sw_wt = NULL");
    choose("2024", "January");
    auto* grid = ctl().grid;
    EXPECT_FALSE(grid->isColumnHidden(PAY_ADV));
    for (int hidden : {MED_ADV, FEST_ADV, WT})
        EXPECT_TRUE(grid->isColumnHidden(hidden)) << hidden;
    EXPECT_FALSE(grid->isColumnHidden(NET_AMOUNT));
    // The width is given in twips, 15 to the pixel, and the division drops the remainder: 2500 /
    // 15 gives 166.
    EXPECT_EQ(grid->columnWidth(emp_name), 2500 / 15);

    // The switches are read anew at each choice of a month, so a change takes effect without
    // opening the window again.
    file.exec("UPDATE soft SET sw_pay_adv = 'F', sw_med_adv = 'T', sw_fest_adv = 'T', sw_wt = 'T'");
    choose("2024", "January");
    EXPECT_TRUE(grid->isColumnHidden(PAY_ADV));
    EXPECT_FALSE(grid->isColumnHidden(MED_ADV));

    file.exec("DELETE FROM soft");
    choose("2024", "January");
    EXPECT_TRUE(grid->isColumnHidden(PAY_ADV)) << "no soft row leaves the columns as they were";
}

TEST_F(SalaryWindowTest, PrintShowsTheSavedMonthAsSlipsOrAsTheSheet)
{
    test::RecordingOutput output;
    window.setPrintOutput(&output);
    choose("2024", "January");
    // The grid is full at this point, yet there is nothing to print, because the print takes the
    // saved month and not the rows on screen.
    window.print();
    EXPECT_EQ(messages->texts().last(), kNothingToPrint) << "nothing is saved yet";
    confirmEveryRow();
    window.save();

    // No employee has code 9, so the narrowed print finds nothing and must not preview an empty
    // page.
    ctl().slipCode->setText("9");
    window.print();
    EXPECT_EQ(messages->texts().last(), kNothingToPrint);
    EXPECT_TRUE(output.previewed.empty());

    ctl().slipCode->clear();
    window.print();
    ASSERT_EQ(output.captions.size(), 1u);
    EXPECT_EQ(output.captions[0], "SALARY SHEET") << "neither option prints the sheet";
    ctl().slips->setChecked(true);
    window.print();
    ASSERT_EQ(output.captions.size(), 2u);
    EXPECT_EQ(output.captions[1], "PAY SLIP");
    // One page for each of the three employees.
    EXPECT_EQ(output.previewed[1].pages.size(), 3u);
}

TEST_F(SalaryWindowTest, NextOnTheLastRowThenPreviousShowsTheLastRowAgain)
{
    choose("2024", "January");
    // button, the code the boxes show after it
    const auto& c = ctl();
    // NEXT on the last row steps one place past the end while the boxes keep showing 3. A second
    // NEXT goes no further, so one PREVIOUS returns to 3 and another reaches 2. The start mirrors
    // this: PREVIOUS on row 1 steps before it, and the NEXT after that shows 1 again.
    const std::vector<std::pair<QPushButton*, const char*>> steps = {
        {c.last, "3"},     {c.next, "3"},  {c.next, "3"},     {c.previous, "3"},
        {c.previous, "2"}, {c.first, "1"}, {c.previous, "1"}, {c.next, "1"}};
    for (const auto& [button, code] : steps) {
        click(button);
        EXPECT_EQ(c.code->text(), code) << button->text().toStdString();
    }
    // Selecting a cell in the second row does not move the boxes, so the 20 days go to the first
    // row, and NEXT then counts on from there.
    ctl().grid->setCurrentCell(1, 1);
    ctl().workDays->setText("20");
    click(ctl().confirm);
    auto* grid = ctl().grid;
    EXPECT_EQ(grid->item(0, work_day)->text(), "20") << "the row the boxes were filled from";
    EXPECT_EQ(grid->item(1, work_day)->text(), "31");
    click(ctl().next);
    EXPECT_EQ(ctl().code->text(), "2");
}

// The window as it is laid out, from the top: the year, month, code and name line; the
// allowances under their heading on the left and the deductions under theirs on the right,
// three lines each, a rule between the halves; the two grids; and the three frames at the foot.
TEST_F(SalaryWindowTest, TheBoxesStandInTheirHalvesAndLinesUnderTheirHeadingsWithTheFramesBelow)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Positions are taken relative to the window, because the widgets have different parents and
    // their own x and y could not be compared.
    const auto at = [&](const QWidget* w) { return w->mapTo(&window, QPoint(0, 0)); };
    // A label belongs to a box by being its buddy, so a caption that merely stands near a box is
    // not accepted.
    const auto labelOf = [&](const QWidget* box) -> const QLabel* {
        for (const QLabel* l : window.findChildren<QLabel*>())
            if (l->buddy() == box)
                return l;
        return nullptr;
    };
    const auto& c = ctl();
    const auto nameOf = [](const QWidget* w) { return w->objectName().toStdString(); };
    struct Line {
        const char* area;                                           // a heading, or the top line
        std::vector<std::pair<const QWidget*, const char*>> boxes;  // the box, label beside it
    };
    const Line lines[] = {
        {"top", {{c.year, "YEAR"}, {c.month, "MONTH"}, {c.code, "EMP_CODE"}, {c.name, "NAME"}}},
        {"ALLOWANCE",
         {{c.workDays, "WORK_DAYS"},
          {c.el, "EL"},
          {c.cl, "CL"},
          {c.spLeave, "SP LEAVE"},
          {c.medLeave, "MED LEAVE"}}},
        {"ALLOWANCE",
         {{c.basic, "BASIC"}, {c.halfBasic, "50 % OF BASIC"}, {c.totalBasic, "TOTAL BASIC"}}},
        {"ALLOWANCE", {{c.others, "OTHERS"}, {c.previousDue, "PREVIOUS SALARY DUE"}}},
        {"DEDUCTION", {{c.gpf, "GPF"}, {c.cpf, "CPF"}, {c.gli, "GLI"}, {c.hr, "H.R"}}},
        {"DEDUCTION",
         {{c.wt, "W.T."},
          {c.payAdvance, "PAY ADV"},
          {c.festAdvance, "FEST ADV"},
          {c.cpfLoan, "CPF LOAN"}}},
        {"DEDUCTION",
         {{c.incomeTax, "INCOME TAX"},
          {c.otherDeduction, "OTHER DEDUCTION"},
          {c.bankLoan, "BANK LOAN"}}},
    };
    ASSERT_NE(c.rule, nullptr) << "a rule between the halves";
    EXPECT_EQ(c.rule->frameShape(), QFrame::VLine);
    const int ruleX = at(c.rule).x();
    // Kept per area, since the left and right halves each have three lines of their own. The
    // count() check comes before the lookup because operator[] would add a missing area with 0.
    std::map<std::string, int> lastLine;  // the top of the area's line above
    for (const Line& line : lines) {
        const std::string area = line.area;
        const QWidget* first = line.boxes[0].first;
        const int top = at(first).y();
        if (area != "top") {
            const QLabel* heading = area == "ALLOWANCE" ? c.allowances : c.deductions;
            ASSERT_NE(heading, nullptr) << line.area;
            EXPECT_EQ(heading->text(), line.area);
            EXPECT_LT(at(heading).y(), top) << line.area << " heads " << nameOf(first);
            EXPECT_GT(top, at(c.year).y());
            EXPECT_LT(top, at(c.grid).y()) << nameOf(first) << " above the grid";
        }
        if (lastLine.count(area)) {
            EXPECT_GT(top, lastLine[area]) << nameOf(first) << " on a line of its own";
        }
        lastLine[area] = top;
        // Holds the left edge of the box before; -1 lets the first label stand at the very edge.
        int left = -1;
        for (const auto& [box, caption] : line.boxes) {
            const std::string name = nameOf(box);
            const QLabel* label = labelOf(box);
            ASSERT_NE(label, nullptr) << name;
            EXPECT_EQ(label->text(), caption) << name;
            EXPECT_LT(at(label).x(), at(box).x()) << caption << " beside " << name;
            EXPECT_EQ(at(box).y(), top) << name << " on the line of " << nameOf(first);
            EXPECT_GT(at(label).x(), left) << name << " after the box before it";
            left = at(box).x();
            // The part nearest the rule is what counts: on the left that is the box's right edge,
            // on the right the start of the label, which stands before its box.
            if (area == "ALLOWANCE") {
                EXPECT_LT(at(box).x() + box->width(), ruleX) << name << " left of the rule";
            } else if (area == "DEDUCTION") {
                EXPECT_GT(at(label).x(), ruleX) << name << " right of the rule";
            }
        }
    }
    EXPECT_LT(at(c.grid).y(), at(c.totals).y());

    const struct {
        const char* frame;
        std::vector<const QWidget*> controls;
    } frames[] = {{"SHEET", {c.save, c.exit}},
                  {"", {c.first, c.next, c.previous, c.last, c.confirm}},
                  {"PAY SLIP", {c.slips, c.sheet, c.slipCode, c.print}}};
    for (const auto& f : frames) {
        // The frame is found as the parent of its first control, and the others must have that
        // same parent. The middle frame is expected to have no title.
        const auto* frame = qobject_cast<const QGroupBox*>(f.controls[0]->parentWidget());
        ASSERT_NE(frame, nullptr) << nameOf(f.controls[0]) << " stands in a frame";
        EXPECT_EQ(frame->title(), f.frame) << nameOf(f.controls[0]);
        for (const QWidget* w : f.controls)
            EXPECT_EQ(w->parentWidget(), frame) << nameOf(w);
        EXPECT_GT(at(frame).y(), at(c.totals).y()) << f.frame;
    }
}

// A plain TEST and not the fixture, whose window would already be built before the test could add
// a month. Here the thirteenth row goes into MONTHD first, and the list must show it last, neither
// sorted in nor dropped as a repeat.
TEST(SalaryWindowMonths, TheMonthListIsMonthdInItsOwnOrderWithRepeats)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    file.exec("INSERT INTO MONTHD (month) VALUES ('January')");
    ui::ScriptedMessagesScope messages;
    ui::SalaryMonthWindow window;
    auto* box = window.controls().month;
    ASSERT_EQ(box->count(), 13);
    EXPECT_EQ(box->itemText(0), "January");
    EXPECT_EQ(box->itemText(1), "February");
    EXPECT_EQ(box->itemText(11), "December");
    EXPECT_EQ(box->itemText(12), "January");
}

TEST_F(SalaryWindowTest, ByKeysAnEmptyYearLeftByTabBuildsFebruaryOfTheYearZero)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ctl().year->clear();
    ctl().year->setFocus();
    QTest::keyClick(ctl().year, Qt::Key_Tab);
    EXPECT_EQ(ctl().year->text(), "0");
    auto* month = ctl().month;
    auto* grid = ctl().grid;
    // Down picks January, then the next Down February; each builds its month.
    for (const char* expected : {"31", "29"}) {
        // The month box is given the focus again on each turn, because a chosen month hands it to
        // the grid.
        month->setFocus();
        QTest::keyClick(month, Qt::Key_Down);
        ASSERT_EQ(grid->rowCount(), 3) << expected;
        EXPECT_EQ(grid->item(0, days)->text(), expected);
    }
    EXPECT_EQ(month->currentText(), "February");
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("|").toStdString();
}

// The totals row shows the stored columns' sums of the rows read, and stays as it was when a row
// is confirmed.
TEST_F(SalaryWindowTest, TheTotalsRowShowsTheStoredColumnsAndConfirmingARowLeavesIt)
{
    // November, saved before, left its figures in the master; 2's GIC is empty, as an older
    // data file may hold it.
    for (int code : {1, 2, 3}) {
        // November's figures are what January's totals are made of: 3 x 30 days gives 90, not 93
        // from January's 31, and 3 x 222 gives 666. The headings expected empty stay so even where
        // the rows hold a figure, as they do for WT.
        test::Figures november = {
            {"DAYS", 30}, {"WORK_DAY", 0}, {"current_basic", 222}, {"EMP_CONTRI", 50}, {"WT", 150}};
        if (code == 2)
            november.emplace_back("GIC", QVariant());
        test::savedPayRow(file, code, "2023", "November", november);
    }
    choose("2024", "January");
    const std::vector<std::pair<const char*, const char*>> shown = {
        {"days_total", "90"}, {"work_total", "0"}, {"cbasic_total", "666"},
        {"CPF", "0"},         {"HR", ""},          {"da", ""},
        {"CA", ""},           {"WT", ""},          {"TOTAL ", ""},
        {"       ", ""}};
    for (const auto& [column, text] : shown)
        EXPECT_EQ(total(column), text) << column;
    // Twenty days are confirmed for the first row, and work_total still has to read 0.
    window.showRow(0);
    ctl().workDays->setText("20");
    window.confirmEntry();
    for (const auto& [column, text] : shown)
        EXPECT_EQ(total(column), text) << column << " after ENTRY CONFIRMED";
}

// SAVE with a row ENTRY CONFIRMED never worked out stops with "ERROR :" and leaves the saved
// month as it was; once every row is confirmed the month is saved.
TEST_F(SalaryWindowTest, SaveWithARowNeverConfirmedStopsAndKeepsTheSavedMonth)
{
    for (int code : {1, 2, 3})
        test::savedPayRow(file, code, "2024", "June", {{"WORK_DAY", 5}, {"TOTAL", 1500}});
    messages->answer(true);
    choose("2024", "June");
    ASSERT_EQ(window.rows().size(), 3u);
    // Only the first of the three rows is confirmed before SAVE. The queries after it look for
    // leftovers of a save cut short: all three June rows must still have 5 days, and no master row
    // may have taken the 9.
    click(ctl().first);
    ctl().workDays->setText("9");
    click(ctl().confirm);
    click(ctl().save);
    ASSERT_FALSE(messages->texts().isEmpty());
    EXPECT_TRUE(messages->texts().last().startsWith("ERROR :"))
        << messages->texts().last().toStdString();
    EXPECT_EQ(
        file.scalar("SELECT COUNT(*) FROM PAY WHERE SMONTH = 'June' AND WORK_DAY = 5").toInt(), 3);
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM EMPMAST WHERE WORK_DAY = 9").toInt(), 0);

    // The boxes are still on the first row after the failed save, so two rounds of NEXT and ENTRY
    // CONFIRMED cover the other two. The 9 days confirmed before the failure are still in the
    // window and get saved.
    click(ctl().next);
    click(ctl().confirm);
    click(ctl().next);
    click(ctl().confirm);
    click(ctl().save);
    EXPECT_EQ(messages->texts().last(), "Salary is Saved Successfuly");
    EXPECT_EQ(
        file.scalar("SELECT WORK_DAY FROM PAY WHERE SMONTH = 'June' AND EMP_CODE = 1").toInt(), 9);
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM PAY WHERE SMONTH = 'June'").toInt(), 3);
}

// The rates and allowances without a box are typed into the grid's cells; ENTRY CONFIRMED then
// works the row out with them.
TEST_F(SalaryWindowTest, RatesAndAllowancesTypedInTheGridFeedTheConfirmedRow)
{
    // These totals make a house rent of 10 % end in exactly one half: 1,234.5 goes down to 1,234
    // and 1,235.5 up to 1,236. Rounding halves upward would give 1,235 in the first case.
    test::masterRow(file, 1, QString(), {{"TA", 0}, {"TOTAL", 12345}});
    test::masterRow(file, 2, QString(), {{"TA", 0}, {"TOTAL", 12355}});
    test::masterRow(file, 3, QString(), {{"TA", 0}});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    struct Typed {
        SalaryField field;
        const char* keys;
    };
    struct Case {
        const char* what;
        int row;  // the row NEXT brings into the boxes, typed into and confirmed
        std::vector<Typed> typed;
        std::vector<std::pair<SalaryField, const char*>> shown;  // after ENTRY CONFIRMED
    };
    // Gross is the total basic plus the amounts: 12,345 + 1,234 = 13,579 with house rent, and
    // 12,345 + 1,481 = 13,826 with CLA, whose 12 % is 1,481.4. The four other allowances add
    // 225.50. A rate entry such as HRA is typed in percent and only its amount is added.
    const Case cases[] = {
        {"house rent of 1234.5 goes to the even rupee",
         0,
         {{HRA, "10"}},
         {{HRA, "10"}, {HRA_AMT, "1234"}, {GROSS, "13,579.00"}, {NET_AMOUNT, "13,579.00"}}},
        {"house rent of 1235.5 goes to the even rupee",
         1,
         {{HRA, "10"}},
         {{HRA_AMT, "1236"}, {GROSS, "13,591.00"}}},
        {"CA adds to the gross",
         0,
         {{CA, "250"}},
         {{CA, "250"}, {HRA_AMT, "0"}, {GROSS, "12,595.00"}, {NET_AMOUNT, "12,595.00"}}},
        {"the CLA rate gives its amount",
         0,
         {{CLA, "12"}},
         {{CLA_AMT, "1481"}, {GROSS, "13,826.00"}}},
        {"the other allowances add to the gross",
         0,
         {{MA, "100.5"}, {IR, "75"}, {WA, "20"}, {CONV, "30"}},
         {{MA, "100.5"}, {IR, "75"}, {WA, "20"}, {CONV, "30"}, {GROSS, "12,570.50"}}},
        {"a figure with grouping commas",
         0,
         {{CA, "1,250.50"}},
         {{CA, "1250.5"}, {GROSS, "13,595.50"}}},
        {"a text that is no number keeps the figure",
         0,
         {{HRA, "10"}, {HRA, "ten"}},
         {{HRA, "10"}, {HRA_AMT, "1234"}}},
        {"the name takes text", 0, {{emp_name, "Asha Rao"}}, {{emp_name, "Asha Rao"}}},
        {"the code stays the employee's", 0, {{emp_code, "9"}}, {{emp_code, "1"}}},
    };
    for (const Case& c : cases) {
        // Each case starts by building the month again from the master, so nothing typed in the
        // case before is left over.
        choose("2024", "January");
        click(ctl().first);
        for (int r = 0; r < c.row; ++r)
            click(ctl().next);
        for (const Typed& t : c.typed)
            typeIntoCell(c.row, t.field, t.keys);
        // Typing into the grid must not have moved the boxes, otherwise ENTRY CONFIRMED would work
        // out another employee.
        EXPECT_EQ(ctl().code->text(), QString::number(c.row + 1)) << c.what;
        click(ctl().confirm);
        for (const auto& [field, text] : c.shown)
            EXPECT_EQ(cell(c.row, field), QString::fromUtf8(text))
                << c.what << ": " << salaryFieldNames()[field].toStdString();
    }

    // Typing into another row leaves the boxes with the row they were filled from: ENTRY
    // CONFIRMED works that one out, and the typed rate waits in its row until it is confirmed.
    choose("2024", "January");
    click(ctl().first);
    ctl().workDays->setText("26");
    typeIntoCell(1, HRA, "10");
    EXPECT_EQ(ctl().code->text(), "1");
    EXPECT_EQ(ctl().workDays->text(), "26");
    click(ctl().confirm);
    EXPECT_EQ(cell(0, work_day), "26");
    EXPECT_EQ(cell(0, HRA_AMT), "0");
    EXPECT_EQ(cell(1, HRA), "10");
    // An unconfirmed row has an empty amount, while the confirmed row without a rate shows 0.
    EXPECT_EQ(cell(1, HRA_AMT), "") << "a row never confirmed";
    click(ctl().next);
    EXPECT_EQ(ctl().code->text(), "2");
    click(ctl().confirm);
    EXPECT_EQ(cell(1, HRA_AMT), "1236");
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("|").toStdString();
}

// The cell's editor keeps what was typed however it is left: Enter, Tab, a click on another
// cell or a click on ENTRY CONFIRMED itself.
TEST_F(SalaryWindowTest, ATypedCellIsTakenWhenItsEditorIsLeftByEnterTabOrAClick)
{
    ASSERT_TRUE(showWithoutAllowances());
    auto* grid = ctl().grid;
    // Cell rectangles are measured in the grid's viewport, so the click is sent to the viewport
    // and not to the grid itself.
    const auto clickCell = [grid](int row, int column) {
        const QRect at = grid->visualRect(grid->model()->index(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at.center());
    };
    const struct {
        const char* way;
        std::function<void()> leave;
    } ways[] = {
        {"Enter", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }},
        {"Tab", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }},
        {"a click on another cell", [&] { clickCell(1, emp_name); }},
        {"a click on ENTRY CONFIRMED", [] {}},
    };
    for (const auto& w : ways) {
        choose("2024", "January");
        click(ctl().first);
        grid->setFocus();
        // The column is brought into view first, so the editor opens on a visible cell.
        grid->scrollToItem(grid->item(0, CA));
        grid->setCurrentCell(0, CA);
        for (const char* key : {"2", "5", "0"})  // the first key opens the editor
            QTest::keyClicks(QApplication::focusWidget(), key);
        w.leave();
        QCoreApplication::processEvents();
        click(ctl().confirm);
        // If the editor closed without handing over its text, CA would keep its old figure and the
        // gross would stay at 12,345.
        EXPECT_EQ(cell(0, CA), "250") << w.way;
        EXPECT_EQ(cell(0, GROSS), "12,595.00") << w.way;
        EXPECT_EQ(ctl().code->text(), "1") << w.way << ": the boxes stay with row 1";
    }
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("|").toStdString();
}

// SAVE stores the allowances typed in the grid with the row's amounts; the house rent rate is
// no column of the month and stays the master's.
TEST_F(SalaryWindowTest, AllowancesTypedInTheGridAreSavedWithTheMonth)
{
    ASSERT_TRUE(showWithoutAllowances());
    choose("2024", "January");
    // Both cells are typed before the rows are confirmed, because the amounts are worked out at
    // that moment and SAVE stores them as they then stand.
    typeIntoCell(0, CA, "250");
    typeIntoCell(0, HRA, "10");
    confirmEveryRow();
    click(ctl().save);
    EXPECT_EQ(messages->texts().last(), kSaved);
    for (const char* table : {"EMPMAST", "PAY"}) {
        // arg() fills the lowest-numbered marker first, so the table goes in here and %2 is left
        // for the column name in each check below.
        const QString row = QStringLiteral("SELECT %2 FROM %1 WHERE EMP_CODE = 1").arg(table);
        // The CA typed in the grid is stored in the column named TA. The grand total is 12,345 +
        // 1,234 + 250 = 13,829, the same in both tables.
        EXPECT_EQ(file.scalar(row.arg("TA")).toDouble(), 250) << table;
        EXPECT_EQ(file.scalar(row.arg("HRA_AMT")).toDouble(), 1234) << table;
        EXPECT_EQ(file.scalar(row.arg("GRAND_TOTAL")).toDouble(), 12345 + 1234 + 250) << table;
        EXPECT_EQ(file.scalar(row.arg("HRA")).toDouble(), 0) << table;
    }
}
