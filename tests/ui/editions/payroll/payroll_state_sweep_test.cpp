// What the employee master shows after each thing the office does to it: opened on an empty
// file, an employee added, called back by code, updated, a code without an employee, REFRESS
// and DELETE; and what the monthly salary window shows as a month is chosen and walked. Each
// step is a row of the boxes' texts, the employee type chosen, the next code proposed, and the
// month's grid.
#include "support/control_states.h"
#include "support/tab_walk.h"
#include "support/test_data_file.h"
#include "ui/editions/payroll/bonus_window.h"
#include "ui/editions/payroll/employee_master_window.h"
#include "ui/editions/payroll/employee_update_window.h"
#include "ui/editions/payroll/esi_return_window.h"
#include "ui/editions/payroll/form3a_window.h"
#include "ui/editions/payroll/pf_returns_window.h"
#include "ui/editions/payroll/salary_month_window.h"
#include "ui/editions/payroll/salary_sheet_window.h"
#include "ui/kit/messages.h"
#include "ui/kit/windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <vector>

using namespace lekha;
using namespace lekha::test;

namespace {

// The boxes every clearing leaves as they are cleared: the figures at 0, the two account
// numbers at one blank, the texts empty.
std::vector<Shows> cleared(const char* code)
{
    std::vector<Shows> rows = {{"TXTEMP_CODE", code},
                               {"TXTEMP_NAME", ""},
                               {"TXTDESI", ""},
                               {"TXTBAC", " "},
                               {"TXTPFAC", " "}};
    for (const char* figure :
         {"TXTBASIC", "TXTFPB", "TXTTOTAL", "TXTCLA",    "TXTHRA",   "TXTMA",   "TXTCA",  "TXTIR",
          "TXTCNV",   "TXTWA",  "TXTOA",    "TXTPDUE",   "TXTGPF",   "TXTCPF",  "TXTGLI", "TXTHR",
          "TXTWT",    "TXTADV", "txtfe_ad", "Txtmed_ad", "TXTOTHER", "TXTBANK", "txtitax"})
        rows.push_back({figure, "0"});
    return rows;
}

}  // namespace

TEST(PayrollStateSweep, TheEmployeeMasterAfterEachOfItsActions)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    ui::EmployeeMasterWindow* w = ui::EmployeeMasterWindow::open();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    const ui::EmployeeMasterWindow::Controls& c = w->controls();
    // The code typed and the box left by Tab, as the office calls an employee back.
    const auto leaveCode = [&](const char* code) {
        c.code->setFocus();
        c.code->setText(QString::fromLatin1(code));
        QTest::keyClick(c.code, Qt::Key_Tab);
    };

    const struct Step {
        const char* action;
        std::function<void()> act;
        QStringList said;
        std::vector<Shows> shows;
        bool teaching;
        const char* scheme;
    } steps[] = {
        // No employee yet: no code is proposed.
        {"opened", [] {}, {}, cleared(""), true, ""},
        {"employee 1 added as non-teaching",
         [&] {
             c.code->setText("1");
             c.name->setText("Meena");
             c.basic->setText("1001");
             c.designation->setText("CLERK");
             c.previousDue->setText("250");
             c.nonTeaching->click();
             c.add->click();
         },
         {},
         // The type chosen is not touched by the clearing.
         cleared("2"),
         false,
         ""},
        {"employee 1 called back",
         [&] { leaveCode("1"); },
         {},
         // The previous salary due always comes back as 0.
         {{"TXTEMP_CODE", "1"},
          {"TXTEMP_NAME", "Meena"},
          {"TXTBASIC", "1001"},
          {"TXTFPB", "500"},  // 500.5 stored to the even rupee
          {"TXTTOTAL", "1502"},
          {"TXTDESI", "CLERK"},
          {"TXTPDUE", "0"}},
         false,
         nullptr},
        {"employee 1 updated",
         [&] {
             c.name->setText("Meena R");
             c.update->click();
         },
         {"DATA IS UPDATED"},
         cleared("2"),
         false,
         ""},
        {"a code without an employee", [&] { leaveCode("9"); }, {}, cleared("9"), false, ""},
        {"REFRESS", [&] { c.refresh->click(); }, {}, cleared("2"), false, ""},
        {"employee 1 deleted",
         [&] {
             leaveCode("1");
             c.remove->click();
         },
         {"EMPLOYEE RECORD IS DELETED"},
         // No employee is left: the code box keeps the deleted code.
         cleared("1"),
         false,
         ""},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.action);
        messages->clear();
        s.act();
        QApplication::processEvents();
        EXPECT_EQ(messages->texts(), s.said);
        for (const Shows& b : s.shows)
            expectShows(w, s.action, {b});
        EXPECT_EQ(c.teaching->isChecked(), s.teaching) << "Teaching";
        EXPECT_EQ(c.nonTeaching->isChecked(), !s.teaching) << "NonTeaching";
        if (s.scheme) {
            EXPECT_EQ(c.scheme->currentText(), s.scheme);
        }
    }
    ui::Windows::closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(PayrollStateSweep, TheMonthlySalaryWindowAfterEachOfItsActions)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    // Three employees added through the employee master.
    {
        ui::EmployeeMasterWindow* master = ui::EmployeeMasterWindow::open();
        const auto& c = master->controls();
        for (const char* name : {"Asha", "Bala", "Chandru"}) {
            if (c.code->text().isEmpty())
                c.code->setText("1");
            c.name->setText(QString::fromLatin1(name));
            c.basic->setText("1000");
            master->add();
        }
        ASSERT_TRUE(messages->texts().isEmpty()) << messages->texts().join('|').toStdString();
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ui::SalaryMonthWindow* w = ui::SalaryMonthWindow::open();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    const ui::SalaryMonthWindow::Controls& c = w->controls();
    QComboBox* month = c.month;
    QTableWidget* grid = c.grid;
    const auto choose = [&](const char* name) {
        month->setFocus();
        const int i = month->findText(QString::fromLatin1(name));
        ASSERT_GE(i, 0) << name;
        month->setCurrentIndex(i);
        emit month->activated(i);
    };

    const struct Step {
        const char* action;
        std::function<void()> act;
        QStringList said;
        const char* year;
        const char* code;  // the employee shown in the boxes
        const char* name;
        int gridRows;  // -1 when not checked
        const char* focus;
    } steps[] = {
        {"opened", [] {}, {}, "", "", "", -1, nullptr},
        // Before any month, the walk changes no box.
        {"FIRST before a month", [&] { c.first->click(); }, {}, "", "", "", -1, nullptr},
        {"January chosen with the year left empty",
         [&] { choose("January"); },
         {},
         "0",
         "",
         "",
         3,
         "DataGrid1"},
        {"FIRST", [&] { c.first->click(); }, {}, "0", "1", "Asha", 3, nullptr},
        {"NEXT", [&] { c.next->click(); }, {}, "0", "2", "Bala", 3, nullptr},
        {"LAST", [&] { c.last->click(); }, {}, "0", "3", "Chandru", 3, nullptr},
        // A step past the last row shows nothing new, and PREVIOUS comes back to the last.
        {"NEXT on the last row", [&] { c.next->click(); }, {}, "0", "3", "Chandru", 3, nullptr},
        {"PREVIOUS after it", [&] { c.previous->click(); }, {}, "0", "3", "Chandru", 3, nullptr},
        {"ENTRY CONFIRMED", [&] { c.confirm->click(); }, {}, "0", "3", "Chandru", 3, nullptr},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.action);
        messages->clear();
        s.act();
        QApplication::processEvents();
        EXPECT_EQ(messages->texts(), s.said);
        expectShows(w, s.action,
                    {{"TXTYR", s.year},
                     {"TXTEMP_CODE", s.code},
                     {"TXTEMPNAME", s.name},
                     {"Command1", "SAVE"},
                     {"CMDEXIT", "EXIT"},
                     {"Command2", "PRINT"}});
        if (s.gridRows >= 0) {
            EXPECT_EQ(grid->rowCount(), s.gridRows);
            EXPECT_TRUE(grid->isEnabled());
            EXPECT_TRUE(grid->isVisible());
        }
        if (s.focus) {
            EXPECT_EQ(focusedName(), s.focus);
        }
    }
    EXPECT_EQ(c.workDays->text(), "31") << "January's work days in the boxes";
    ui::Windows::closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The statement windows as each opens, and as its year box is left holding a year each refuses
// and one each takes.
TEST(PayrollStateSweep, EachStatementWindowAsItOpensAndAsItsYearIsLeft)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    struct YearLeft {
        const char* typed;
        QStringList said;
        const char* boxAfter;
        const char* focus;  // nullptr when the window does not say
    };
    // The window opened, its year box, its options on and off as it opens, and its month list
    // where a month without pay rows is to be chosen.
    struct Opened {
        QWidget* window;
        QLineEdit* year;
        std::vector<QRadioButton*> optionsOn, optionsOff;
        QComboBox* month = nullptr;
    };
    const struct Window {
        const char* window;
        std::function<Opened()> open;
        const char* opensIn;  // nullptr when the window does not say
        std::vector<Shows> opened;
        std::vector<YearLeft> years;
    } windows[] = {
        {"frmpf",
         [] {
             auto* w = ui::PfReturnsWindow::open();
             return Opened{w, w->controls().year, {}, {}, w->controls().month};
         },
         "TXTYR",
         {{"TXTYR", ""},
          {"DataGrid1", nullptr, kOff, kHidden},
          {"DataGrid2", nullptr, kOff, kHidden},
          // The REFRESH button, always hidden and without an action, is left out.
          {"txtadm", ""},
          {"txtins", ""},
          {"txteadm", ""},
          {"txtgd", ""}},
         // A year not above 2000 becomes 0.
         {{"2000", {}, "0", nullptr}, {"2001", {}, "2001", "MCOMBO"}}},
        {"Form3",
         [] {
             auto* w = ui::Form3aWindow::open();
             return Opened{w, w->controls().year, {}, {}, w->controls().month};
         },
         nullptr,
         {{"TXTYR", ""},
          {"DataGrid1", nullptr, kOff, kHidden},
          {"DataGrid2", nullptr, kOff, kHidden},
          {"cmdref", nullptr, kOn, kHidden}},
         {{"2000", {"Not valied year"}, "2000", "TXTYR"},
          {"", {"Not valied year"}, "", "TXTYR"},
          {"2001", {}, "2001", "MCOMBO"}}},
        {"ssheet",
         [] {
             auto* w = ui::SalarySheetWindow::open();
             const auto& c = w->controls();
             return Opened{w, c.year, {c.allTypes}, {c.teaching, c.nonTeaching}};
         },
         nullptr,
         // The sheet's two grids and its Refresh button play no part and are never seen: the
         // window does without them.
         {{"txtyr", ""}},
         {{"2000", {"Not valied year"}, "2000", "txtyr"},
          {"", {"Not valied year"}, "", "txtyr"},
          {"2001", {}, "2001", "mcombo"}}},
        {"FRMBONUS",
         [] {
             auto* w = ui::BonusWindow::open();
             return Opened{w, w->controls().year, {}, {}};
         },
         nullptr,
         {{"TXTYR", ""}, {"lbld", nullptr, kOn, kHidden}},
         {}},
        {"frm6",
         [] {
             auto* w = ui::EsiReturnWindow::open();
             const auto& c = w->controls();
             return Opened{w, c.year, {}, {c.aprilHalf, c.octoberHalf}};
         },
         "TXT_EN",
         {{"TXTYR", ""}, {"calco", nullptr, kOn, kHidden}},
         {{"2000", {"Not a valied year"}, "2000", "TXTYR"},
          {"", {"Not a valied year"}, "", "TXTYR"}}},
    };
    for (const Window& win : windows) {
        SCOPED_TRACE(win.window);
        const Opened o = win.open();
        QWidget* w = o.window;
        ASSERT_NE(w, nullptr);
        if (win.opensIn) {
            EXPECT_EQ(focusOnOpening(*w).toStdString(), win.opensIn);
        } else {
            ASSERT_NE(focusOnOpening(*w), QStringLiteral("(not active)"));
        }
        EXPECT_EQ(w->objectName().toStdString(), win.window);
        expectShows(w, "opened", {});
        for (const Shows& b : win.opened)
            expectShows(w, "opened", {b});
        for (const QRadioButton* on : o.optionsOn)
            EXPECT_TRUE(on->isChecked()) << on->objectName().toStdString();
        for (const QRadioButton* off : o.optionsOff)
            EXPECT_FALSE(off->isChecked()) << off->objectName().toStdString();
        QLineEdit* year = o.year;
        for (const YearLeft& y : win.years) {
            SCOPED_TRACE(y.typed);
            messages->clear();
            year->setFocus();
            year->setText(QString::fromLatin1(y.typed));
            QTest::keyClick(year, Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_EQ(messages->texts(), y.said);
            EXPECT_EQ(year->text(), y.boxAfter);
            if (y.focus) {
                EXPECT_EQ(detail::focusedIn(*w).toStdString(), y.focus);
            }
        }
        // A month chosen for a year without a saved month: told, and the grids stay away.
        if (QComboBox* month = o.month) {
            messages->clear();
            const int m = month->findText(QStringLiteral("January"));
            ASSERT_GE(m, 0);
            month->setCurrentIndex(m);
            emit month->activated(m);
            QApplication::processEvents();
            EXPECT_EQ(messages->texts(), QStringList{"No data found for this month "});
            expectShows(
                w, "a month without pay rows",
                {{"DataGrid1", nullptr, kOff, kHidden}, {"DataGrid2", nullptr, kOff, kHidden}});
        }
        closeWindows();
    }
}

// The employee update grid as it opens: told when no employee is there, else one row per
// employee in the master's own order, its code never editable.
TEST(PayrollStateSweep, TheEmployeeUpdateGridAsItOpens)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    const auto opened = [] {
        ui::EmployeeUpdateWindow* w = ui::EmployeeUpdateWindow::open();
        QApplication::processEvents();
        return w->controls().grid;
    };
    QTableWidget* empty = opened();
    EXPECT_EQ(messages->texts(), QStringList{"NO RECORS FOUND"});
    EXPECT_EQ(empty->rowCount(), 0);
    closeWindows();

    ui::EmployeeMasterWindow* master = ui::EmployeeMasterWindow::open();
    for (const char* code : {"5", "2"}) {
        master->controls().code->setText(QString::fromLatin1(code));
        master->controls().name->setText(QStringLiteral("E%1").arg(code));
        master->add();
    }
    closeWindows();
    messages->clear();
    QTableWidget* grid = opened();
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join('|').toStdString();
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "emp_code");
    for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE(r);
        ASSERT_NE(grid->item(r, 0), nullptr);
        EXPECT_FALSE(grid->item(r, 0)->flags() & Qt::ItemIsEditable) << "the code is locked";
        EXPECT_EQ(grid->item(r, 1)->text(), QStringLiteral("E%1").arg(grid->item(r, 0)->text()));
    }
    closeWindows();
}
