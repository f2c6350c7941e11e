/*
 * Drives the FORM 3A window, and the engine functions that feed it, over a file with a few saved
 * pay rows, and checks what is counted, shown, printed, said and open to typing. The fixture saves
 * July 2024 before each test; most tests then set the year, choose a month and read the grids, the
 * scripted messages or the recorded pages. The year has to stand in its box before the month is
 * chosen, because the choice is what reads the pay. One test builds its own months through the
 * employee master, and another sends the same focus events to the year boxes of five payroll
 * windows.
 */
#include "ui/editions/payroll/form3a_window.h"
#include "support/working_books.h"
#include "ui/editions/payroll/esi_return_window.h"
#include "ui/editions/payroll/pf_returns_window.h"
#include "ui/editions/payroll/salary_month_window.h"
#include "ui/editions/payroll/salary_sheet_window.h"

#include "engine/editions/payroll/employee_store.h"
#include "engine/editions/payroll/month_store.h"
#include "engine/editions/payroll/returns/form3a.h"
#include "engine/editions/payroll/salary_month.h"
#include "print/pdf_words.h"
#include "support/hidden_table.h"
#include "support/page_texts.h"
#include "support/payroll_rows.h"
#include "support/payroll_windows.h"
#include "support/recording_output.h"
#include "support/tab_walk.h"
#include "support/written.h"
#include "ui/kit/messages.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

using namespace lekha;
using namespace lekha::payroll;
using lekha::test::TestDataFile;

namespace {

// The tests make their windows as locals, so a window is gone before the recorder, the messages
// and the file it worked with.
struct Form3aTest : ::testing::Test {
    TestDataFile file;
    ui::ScriptedMessagesScope messages;
    test::RecordingOutput output;

    void SetUp() override
    {
        ASSERT_TRUE(file.ok());
        // Code 10 is saved before code 2, so neither the order of saving nor an order by text
        // gives 2 before 10. The figures differ from column to column so that a mix-up shows:
        // current_basic sums to 12000 but BASIC to 14, pf_employer to 25 but pf to 1998.
        for (int code : {10, 2})
            test::savedPayRow(file, code, "2024", "July",
                              {{"EMP_NAME", QStringLiteral("P%1").arg(code)},
                               {"EMP_TYPE", "Permanent"},
                               {"current_basic", 1000 * code},
                               {"BASIC", 7},
                               {"pf_employer", 12.5},
                               {"pf", 999},
                               {"total", 12345.6}});
        // Counting this row by mistake would show in the sums: 12000 + 50000 = 62000 for the
        // current basic and 25 + 77 = 102 for pf_employer.
        test::savedPayRow(file, 3, "2024", "July",
                          {{"EMP_NAME", "Casual Worker"},
                           {"EMP_TYPE", "Temp/Casual"},
                           {"current_basic", 50000},
                           {"pf_employer", 77}});
        // July's staff have left since: the master starts empty.
        for (int code : {10, 2, 3})
            test::leaves(code);
    }
    // Works the July totals out afresh on each call and picks one by its exact name, trailing
    // spaces included. A null answer means either that no total has the name or that the total
    // carries no value; the two are not told apart.
    QVariant total(const char* name)
    {
        for (const auto& [n, v] : form3aTotals(form3aRows(test::workingBooks(), "2024", "July")))
            if (n == QLatin1String(name))
                return v ? QVariant(*v) : QVariant();
        return {};
    }
};

}  // namespace

TEST_F(Form3aTest, OnlyPermanentRowsCountAndTheTotalsSumTheAmounts)
{
    const PayRecords rows = form3aRows(test::workingBooks(), "2024", "July");
    ASSERT_EQ(rows.rows.size(), 2u);
    EXPECT_EQ(rows.rows[0][0].toInt(), 2) << "code 2 before code 10";
    EXPECT_EQ(rows.columns.size(), 37);
    EXPECT_EQ(total("pf_total").toDouble(), 25) << "pf_employer, not pf";
    // 1000 × 10 + 1000 × 2, from current_basic.
    EXPECT_EQ(total("cbasic_total").toDouble(), 12000);
    EXPECT_TRUE(total("da").isNull());
    EXPECT_TRUE(total("TOTAL ").isNull());
    // The pay is saved under "July"; the month is matched with its case, so "july" finds none.
    EXPECT_EQ(monthHasPay(test::workingBooks(), "2024", "july"), false);
}

TEST_F(Form3aTest, TheWindowShowsTheMonthAndPrintsItsStatement)
{
    ui::Form3aWindow w;
    // print() hands its pages to this recorder, so it has to be set before the first print.
    w.setPrintOutput(&output);
    const char* const spares[] = {"Check2", "Check3", "Check4", "Check5", "Check6"};
    for (int i = 0; i < 5; ++i) {
        const QCheckBox* box = w.controls().spares[i];
        EXPECT_EQ(box->objectName(), spares[i]);
        EXPECT_EQ(box->text(), spares[i]) << "captioned with its own name";
    }
    auto* year = w.controls().year;
    year->setText("2000");
    // Called directly, with no focus moving, so the refusal comes from the check itself.
    w.yearLeft();
    EXPECT_EQ(messages->texts().last(), kYearRefused);

    year->setText("2024");
    // A month without pay comes first, on the same window, so July also shows that a refused
    // choice does not stand in the way of the next one.
    w.controls().month->setCurrentText("March");
    w.chooseMonth();
    EXPECT_EQ(messages->texts().last(), "No data found for this month ");
    w.controls().month->setCurrentText("July");
    w.chooseMonth();
    auto* grid = w.controls().rows;
    EXPECT_EQ(grid->rowCount(), 2);
    // The grid keeps the engine's column order, hidden columns included, so an index from the
    // engine's list serves for the grid as well.
    EXPECT_TRUE(grid->isColumnHidden(
        int(form3aRows(test::workingBooks(), "2024", "July").columns.indexOf("pf"))));

    w.print();
    ASSERT_EQ(output.previewed.size(), 1u);
    EXPECT_EQ(output.captions[0], "DataReport1");
    const QStringList texts = test::pageTexts(output.previewed[0]);
    EXPECT_TRUE(texts.contains("SALARY STATEMENT FOR THE MONTH OF "));
    EXPECT_TRUE(texts.contains("July"));
    EXPECT_TRUE(texts.contains("2024"));
    EXPECT_TRUE(texts.contains("12,000")) << "the sum under Basic adds the current basic";
    EXPECT_TRUE(texts.contains("12,346")) << "12345.6 shows as a whole number";
    EXPECT_FALSE(texts.contains("Casual Worker"));

    // The switch is read at each print: the same window and month now give the other report, with
    // no new choice of month.
    w.controls().withEsi->setChecked(true);
    w.print();
    ASSERT_EQ(output.previewed.size(), 2u);
    EXPECT_EQ(output.captions[1], "DataReport2");
    const auto words = test::printedWords(output.previewed[1]);
    EXPECT_TRUE(test::printsWord(words, "P10"));
}

TEST_F(Form3aTest, AMonthThatCannotBeReadIsToldAsSuchNeverAsNoData)
{
    ui::Form3aWindow w;
    w.controls().year->setText("2024");
    w.controls().month->setCurrentText("July");
    {
        // The table is away just for this block. The window was made before it, so the failed read
        // is the one made by choosing the month and not one made on opening.
        test::HiddenTable hidden(file, "PAY", /*yearTable=*/false);
        w.chooseMonth();
    }
    ASSERT_FALSE(messages->texts().isEmpty());
    EXPECT_NE(messages->texts().last(), "No data found for this month ");
    EXPECT_TRUE(messages->texts().last().contains("PAY")) << messages->texts().last().toStdString();
    EXPECT_TRUE(w.controls().rows->isHidden()) << "no totals of nothing";
}

// The shares as the clerk types them into the employee master, to the third decimal: the
// totals line adds each column as it stands, never a sum rounded to paise on the way.
TEST_F(Form3aTest, EachTotalIsTheSumOfItsColumnToTheLastDecimal)
{
    struct Share {
        const char* employee;  // epf_employe
        const char* employer;  // epf_employer
    };
    struct Case {
        const char* month;
        std::vector<Share> permanent;  // one employee each
        const char* employeeTotal;     // epfYE_total
        // January tells exact adding from rounding on the way: 3 × 12.345 = 37.035, whereas shares
        // rounded to paise first would give 37.05 or 37.02. February adds 0.1 and 0.2 in both
        // orders; plain binary doubles make that 0.30000000000000004, and the cell has to read
        // 0.3.
        const char* employerTotal;     // epfYr_total
    } cases[] = {
        {"December", {{"12.345", "0.005"}}, "12.345", "0.005"},
        {"January",
         {{"12.345", "0.005"}, {"12.345", "0.005"}, {"12.345", "0.005"}},
         "37.035",
         "0.015"},
        {"February", {{"0.1", "0.2"}, {"0.2", "0.1"}}, "0.3", "0.3"},
    };
    // Finds a column by its heading, hidden ones included, and gives -1 when no column has it.
    auto column = [](QTableWidget* grid, const char* heading) {
        for (int c = 0; c < grid->columnCount(); ++c)
            if (grid->horizontalHeaderItem(c)->text() == QLatin1String(heading))
                return c;
        return -1;
    };
    // Codes run on from 101 across the cases, clear of the fixture's 2, 3 and 10, and none is used
    // twice.
    qint64 code = 100;
    std::vector<qint64> earlier;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month);
        // The new month's rows are drawn from the master, so the last case's staff have to leave
        // first. Otherwise January would hold December's clerk besides its own three, and the row
        // count and both totals would be off.
        for (const qint64 gone : earlier)
            ASSERT_EQ(deleteEmployee(test::workingBooks(), gone), kDeleted);
        earlier.clear();
        for (const Share& share : c.permanent) {
            TypedEmployee typed;
            typed.code = QString::number(++code);
            typed.name = QStringLiteral("Clerk %1").arg(code);
            typed.type = QStringLiteral("Permanent");
            // Each pay figure starts as a typed zero; the three that matter are set after the
            // loop, which would otherwise overwrite them.
            for (const QString& figure : payColumns())
                typed.pay[figure] = QStringLiteral("0");
            typed.pay["BASIC"] = QStringLiteral("5000");
            typed.pay["epf_employe"] = QString::fromLatin1(share.employee);
            typed.pay["epf_employer"] = QString::fromLatin1(share.employer);
            QString error;
            // The shares go in as text through the same conversion a typed employee takes, so the
            // decimals are tested from the typing onwards.
            const std::optional<Employee> e = employeeFrom(typed, &error);
            ASSERT_TRUE(e) << error.toStdString();
            ASSERT_EQ(test::told(addEmployee(test::workingBooks(), *e)), "");
            earlier.push_back(code);
        }
        const MonthKey key{QStringLiteral("2025"), QString::fromLatin1(c.month), 0};
        MonthRows month = newMonthRows(test::workingBooks(), key, *monthDays(key.month, 2025));
        // A failed read is reported inside the result, so it is looked at before the rows are
        // saved.
        ASSERT_TRUE(month.error.isEmpty()) << month.error.toStdString();
        ASSERT_TRUE(saveMonth(test::workingBooks(), key, test::confirmed(month.rows)));

        ui::Form3aWindow w;
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        auto* year = w.controls().year;
        // From here the clerk's own path is followed by keys, which needs a shown and active
        // window. Selecting the text first makes the typed year replace whatever the box holds.
        year->setFocus(Qt::TabFocusReason);
        year->selectAll();
        QTest::keyClicks(year, "2025");
        // Tab takes the focus out of the year box, which sets off its check; a year that passes
        // leaves the focus on the month list, as the next assertion requires.
        QTest::keyClick(year, Qt::Key_Tab);
        auto* months = w.controls().month;
        ASSERT_EQ(QApplication::focusWidget(), months);
        // F4 opens the list. Moving the current entry does not choose it yet; Return in the list
        // does, and that loads the month.
        QTest::keyClick(months, Qt::Key_F4);
        QAbstractItemView* list = months->view();
        list->setCurrentIndex(list->model()->index(months->findText(c.month), 0));
        QTest::keyClick(list, Qt::Key_Return);
        QApplication::processEvents();

        auto* rows = w.controls().rows;
        auto* totals = w.controls().totals;
        ASSERT_EQ(rows->rowCount(), int(c.permanent.size()));
        EXPECT_EQ(rows->item(0, column(rows, "epf_employe"))->text(), c.permanent[0].employee)
            << "a statement cell holds the pay row's figure";
        EXPECT_EQ(totals->item(0, column(totals, "epfYE_total"))->text(), c.employeeTotal);
        EXPECT_EQ(totals->item(0, column(totals, "epfYr_total"))->text(), c.employerTotal);
    }
}

// The window opens on the ESI switch, and Tab walks the bottom row, then the month, then the
// year; a year that passes sends the focus on to the month list.
TEST_F(Form3aTest, TabWalksTheSwitchThePrintAndExitThenTheMonthAndTheYear)
{
    {
        // The block ends this window before the steps below open theirs.
        ui::Form3aWindow w;
        EXPECT_EQ(test::focusOnOpening(w), "CheCKESI");
    }
    // Each pair is a box and where one Tab from it lands. The month list and the year box lead to
    // each other, so Tab goes round between them and does not return to the bottom row.
    const struct {
        const char* from;
        const char* lands;
    } steps[] = {{"CheCKESI", "CMDPRINT"}, {"CMDPRINT", "CMDEXIT"}, {"CMDEXIT", "MCOMBO"},
                 {"MCOMBO", "TXTYR"},      {"TXTYR", "MCOMBO"},     {"Check6", "CheCKESI"}};
    for (const auto& s : steps) {
        ui::Form3aWindow w;
        // A year that passes is needed for the step that leaves TXTYR: a refused one would speak,
        // and the test ends by asking for silence.
        w.controls().year->setText("2024");
        EXPECT_EQ(test::tabFrom(w, s.from), s.lands) << "Tab from " << s.from;
    }
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join('|').toStdString();
}

TEST_F(Form3aTest, TheYearBoxesCheckNothingWhenTheWindowMerelyLosesTheFocus)
{
    struct Case {
        const char* window;
        test::MadeWindow (*make)();
    } cases[] = {
        {"FORM 3A", test::madeWindow<ui::Form3aWindow>},
        {"PF returns", test::madeWindow<ui::PfReturnsWindow>},
        {"ESI Form 6", test::madeWindow<ui::EsiReturnWindow>},
        {"monthly salary", test::madeWindow<ui::SalaryMonthWindow>},
        {"salary sheet", test::madeWindow<ui::SalarySheetWindow>},
    };
    for (const Case& c : cases) {
        const test::MadeWindow w = c.make();
        QLineEdit* year = w.year;
        // An empty year is one the check cannot let by unnoticed, so an unchanged box and no
        // message mean that the check did not run.
        year->setText("");
        messages->clear();
        QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(year, &away);
        QApplication::processEvents();
        EXPECT_TRUE(messages->texts().isEmpty()) << c.window;
        EXPECT_EQ(year->text(), "") << c.window;
        // The same event as before but for its reason, Tab in place of the window losing the
        // focus; the reason alone decides whether the box is checked.
        QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(year, &left);
        QApplication::processEvents();
        // The windows answer an empty year in different ways, some with a message and some by
        // putting 0 in the box; either shows that the check ran.
        EXPECT_TRUE(!messages->texts().isEmpty() || year->text() == "0")
            << c.window << ": leaving the box within the window checks it";
    }
}

// The statement grid shows the month's columns but the rates, under their own names; the clerk
// may type over any cell but the code, the name and the basic, and over any cell of the totals.
TEST_F(Form3aTest, OnlyTheCodeNameAndBasicOfTheStatementRefuseATypedFigure)
{
    // Both lists hold 29 headings in screen order and match place by place, so a total stands
    // under the column it sums: basic_total under basic, net_total under net_amount.
    const QStringList rowHeadings = {
        "emp_code",       "emp_name",      "days",         "absent",       "work_day",
        "basic",          "current_basic", "da_amt",       "daar_amt",     "in_ariear",
        "total",          "hra_amt",       "medical",      "special",      "ta",
        "other_alowance", "pf_employer",   "Grand_total",  "epf_employer", "epf_employe",
        "epf_contri",     "lic",           "gic",          "adv_deduct",   "loan_deduct",
        "income_tax",     "other_adjust",  "total_deduct", "net_amount"};
    const QStringList totalHeadings = {
        "TOTAL ",       QString(7, u' '), "days_total",    "absent_total",  "work_total",
        "basic_total",  "cbasic_total",   "da_total",      "dar_total",     "inEr_total",
        "total_total",  "hra_total",      "medical_total", "special_total", "ta_total",
        "other_total",  "pf_total",       "gd_total",      "epfYr_total",   "epfYE_total",
        "contri_total", "lic_total",      "gic_total",     "adv_total",     "loan_total",
        "income_total", "otherad_total",  "deduct_total",  "net_total"};
    const QStringList locked = {"emp_code", "emp_name", "basic"};

    ui::Form3aWindow w;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.controls().year->setText("2024");
    w.controls().month->setCurrentText("July");
    w.chooseMonth();
    struct Grid {
        QTableWidget* grid;
        const QStringList& headings;
    };
    for (const Grid& g :
         {Grid{w.controls().rows, rowHeadings}, Grid{w.controls().totals, totalHeadings}}) {
        auto* grid = g.grid;
        SCOPED_TRACE(grid->objectName().toStdString());
        QStringList shown;
        std::vector<int> columns;
        // Hidden columns are passed over, so the place in the shown list and the grid's own column
        // number drift apart; columns keeps the latter for each shown heading.
        for (int c = 0; c < grid->columnCount(); ++c)
            if (!grid->isColumnHidden(c)) {
                shown << grid->horizontalHeaderItem(c)->text();
                columns.push_back(c);
            }
        ASSERT_EQ(shown, g.headings);
        grid->setFocus();
        for (int i = 0; i < int(columns.size()); ++i) {
            const int c = columns[i];
            grid->setCurrentCell(0, c);
            const QString before = grid->item(0, c)->text();
            // Where typing is allowed, the key opens an editor that already holds the 8 and takes
            // the focus, so 6 and Return make 86. In a locked cell no editor opens, the focus
            // stays on the grid and the text has to be as before.
            QTest::keyClick(grid, Qt::Key_8);
            if (QWidget* editor = QApplication::focusWidget(); editor != grid) {
                QTest::keyClicks(editor, "6");
                QTest::keyClick(editor, Qt::Key_Return);
            }
            QApplication::processEvents();
            const bool refuses = g.headings == rowHeadings && locked.contains(shown[i]);
            EXPECT_EQ(grid->item(0, c)->text(), refuses ? before : QStringLiteral("86"))
                << shown[i].toStdString();
            // The next key has to reach the grid, and the test for an open editor compares the
            // focus with it.
            grid->setFocus();
        }
    }
}

// A month table without rows is no failure: the window opens quietly with nothing to pick and
// both grids disabled and out of sight.
TEST_F(Form3aTest, AnEmptyMonthTableOpensTheWindowWithAnEmptyListAndItsGridsPutAway)
{
    // The table itself stays and just its rows go, so the month list is read without error and
    // comes back empty.
    file.exec("DELETE FROM MONTHD");
    ui::Form3aWindow w;
    w.show();
    EXPECT_EQ(w.controls().month->count(), 0);
    for (const QTableWidget* grid : {w.controls().rows, w.controls().totals}) {
        EXPECT_FALSE(grid->isEnabled()) << grid->objectName().toStdString();
        EXPECT_TRUE(grid->isHidden()) << grid->objectName().toStdString();
    }
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join('|').toStdString();
}
