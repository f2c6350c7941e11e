// The master windows over a master they cannot read: each says so in words, never takes the
// account, product, student or employee as new or the name as free, and shows nothing of it.
#include "engine/db/database.h"
#include "engine/editions/payroll/employee_store.h"
#include "engine/editions/school/student_store.h"
#include "engine/masters/account.h"
#include "engine/masters/product.h"
#include "support/hidden_table.h"
#include "support/ledger_fixture.h"
#include "support/made_masters.h"
#include "support/payroll_rows.h"
#include "support/store_rows.h"
#include "support/test_data_file.h"
#include "support/unreadable_windows.h"
#include "support/working_books.h"
#include "support/written.h"
#include "ui/editions/payroll/employee_master_window.h"
#include "ui/editions/payroll/employee_update_window.h"
#include "ui/editions/school/fee_bill_window.h"
#include "ui/editions/school/student_window.h"
#include "ui/kit/messages.h"
#include "ui/kit/windows.h"
#include "ui/masters/account_master_window.h"
#include "ui/masters/product_master_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>

using namespace lekha;

namespace {

using test::WindowCase;

// Searches all descendants by object name and gives null when none matches. The cases use the
// result at once, so a box renamed in a window crashes the run here instead of failing an
// expectation.
QLineEdit* boxIn(QWidget* w, const char* name)
{
    return w->findChild<QLineEdit*>(QString::fromLatin1(name));
}

// Gives an empty string when no widget of the application has the focus, so callers can compare
// names without a null check.
QString focusName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

}  // namespace

// Each case pairs a table to hide with three lambdas: one sets the window up, one makes the
// look-up, and one returns what the window took from it. An empty string from the last means
// nothing was taken, so each is written to turn its own "nothing" into an empty string.
TEST(UnreadableMasterWindows, EachTellsAMasterItCannotReadAndShowsNoneOfIt)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    // These rows are stored while the tables can still be read. The cases ask for exactly these
    // keys (Anand, product 7, student A12, employee 4), so an empty box can't be put down to a row
    // that doesn't exist.
    test::addAccount(file, QStringLiteral("Anand"), 0, 0);
    test::MadeProduct rice = test::madeProduct(QStringLiteral("7"), QStringLiteral("Rice"));
    rice.price = 45;
    test::addProduct(rice);
    school::Student s;
    s.ADNO = "A12", s.NAME = "Ravi", s.ADATE = "05/03/2019", s.CLASS = "BCA", s.ROLL = "7";
    s.DBIRTH = "01/05/2004";
    ASSERT_TRUE(school::saveStudent(test::workingBooks(), s, true).saved);
    test::masterRow(file, 4, QStringLiteral("Asha"));

    // The lambdas capture these by reference and share them between set-up, look-up and check, so
    // they are declared before the array and must outlive the call that runs it. The unique_ptr
    // windows belong to the test, and a later case that assigns a new one destroys the one before.
    QWidget* account = nullptr;
    QWidget* product = nullptr;
    std::unique_ptr<ui::StudentWindow> student;
    std::unique_ptr<ui::FeeBillWindow> fees;
    std::unique_ptr<ui::EmployeeMasterWindow> employee;
    std::unique_ptr<ui::EmployeeUpdateWindow> particulars;
    const WindowCase cases[] = {
        {"the account master opened on an account", "ACCOUNT", true, masters::kAccountUnreadable,
         [] {}, [&] { account = ui::AccountMasterWindow::open(QStringLiteral("Anand")); },
         [&] { return boxIn(account, "TXTCNAME")->text(); }},
        {"the account master's name check", "ACCOUNT", true, masters::kAccountUnreadable,
         [&] {
             // Key events and focus need an active window. The ASSERT returns from this lambda
             // only, not from the test.
             account = ui::AccountMasterWindow::open();
             account->activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(account));
             boxIn(account, "TXTCNAME")->setFocus();
             // Differs from the stored "Anand" in case alone. The Tab that leaves the box is kept
             // for the next lambda, so the name is typed before the look-up step begins.
             QTest::keyClicks(boxIn(account, "TXTCNAME"), QStringLiteral("ANAND"));
         },
         [&] { QTest::keyClick(boxIn(account, "TXTCNAME"), Qt::Key_Tab); },
         // Never taken as a free name: the box keeps the focus.
         [&] { return focusName() == QLatin1String("TXTCNAME") ? QString() : focusName(); }},
        {"the product master opened on a product", "SCHEEM", true, masters::kProductUnreadable,
         [] {}, [&] { product = ui::ProductMasterWindow::open(QStringLiteral("Rice")); },
         [&] { return boxIn(product, "TXTCODE")->text() + boxIn(product, "TXTNAME")->text(); }},
        {"the product master's code", "SCHEEM", true, masters::kProductUnreadable,
         [&] {
             product = ui::ProductMasterWindow::open();
             product->activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(product));
             boxIn(product, "TXTCODE")->setFocus();
             // The code is set without key strokes, which leaves Return as the only key the box
             // receives.
             boxIn(product, "TXTCODE")->setText(QStringLiteral("7"));
         },
         [&] { QTest::keyClick(boxIn(product, "TXTCODE"), Qt::Key_Return); },
         [&] { return boxIn(product, "TXTNAME")->text(); }},
        {"the student master's recall", "AGEN", true, school::kStudentUnreadable,
         [&] {
             student = std::make_unique<ui::StudentWindow>(ui::StudentOpening{});
             student->box("TXTCODE")->setText(QStringLiteral("A12"));
         },
         [&] { student->recall(); }, [&] { return student->box("txtname")->text(); }},
        {"the student master's second row", "AGENO", true, school::kStudentUnreadable,
         [&] {
             // Same student and same recall as the case above, but with the other table hidden:
             // the name must stay empty although AGEN is not the one that fails.
             student = std::make_unique<ui::StudentWindow>(ui::StudentOpening{});
             student->box("TXTCODE")->setText(QStringLiteral("A12"));
         },
         [&] { student->recall(); }, [&] { return student->box("txtname")->text(); }},
        {"the fee bill's student", "AGEN", true, school::kStudentUnreadable,
         [&] {
             fees = std::make_unique<ui::FeeBillWindow>();
             boxIn(fees.get(), "TXTCODE")->setText(QStringLiteral("A12"));
         },
         [&] { EXPECT_FALSE(fees->studentEntered()); },
         [&] { return boxIn(fees.get(), "TXTNAME")->text(); }},
        {"the employee master's code", "EMPMAST", false, payroll::kEmployeeUnreadable,
         [&] {
             employee = std::make_unique<ui::EmployeeMasterWindow>();
             employee->controls().code->setText(QStringLiteral("4"));
         },
         [&] { employee->codeLeft(); }, [&] { return employee->controls().name->text(); }},
        {"the employees' particulars", "EMPMAST", false, payroll::kEmployeesUnreadable, [] {},
         [&] { particulars = std::make_unique<ui::EmployeeUpdateWindow>(); },
         [&] {
             // Zero rows become an empty string because "0" would count as something shown; a grid
             // with one row would give "1".
             const int rows = particulars->controls().grid->rowCount();
             return rows == 0 ? QString() : QString::number(rows);
         }},
    };
    test::expectEachWindowTells(file, *messages, cases);
}

// The update window's UPDATE writes nothing over employees it could not read, and an empty
// master still says so.
TEST(UnreadableMasterWindows, TheEmployeeUpdateSavesNothingOverEmployeesItCouldNotRead)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    test::masterRow(file, 4, QStringLiteral("Asha"));
    // Declared outside the block so that the window outlives the hidden table.
    std::unique_ptr<ui::EmployeeUpdateWindow> window;
    {
        // Covers the window's construction only. By the time UPDATE runs the table reads again, so
        // a write would not be stopped by the table itself, and unchanged rows show that the
        // window held back.
        test::HiddenTable failing(file, "EMPMAST", false, /*failingView=*/true);
        window = std::make_unique<ui::EmployeeUpdateWindow>();
    }
    // An ASSERT, since the next line indexes the first message. That message must differ from the
    // one for an empty master: a failed read is not the same as no employees.
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_NE(messages->texts()[0], QString::fromLatin1(payroll::kNoRecords));
    // Taken after the table is back and just before UPDATE, and over every table, so a stray write
    // outside EMPMAST would show too.
    const QStringList before = test::everyTableRows(file);
    window->update();
    EXPECT_EQ(test::everyTableRows(file), before);

    // Drops the message of the failed read, so that the list compared at the end holds only what
    // the second window tells.
    messages->clear();
    // Employee 4 is the only one this test adds, so deleting it leaves a master that can be read
    // but has no rows.
    const db::Result<QString> deleted = payroll::deleteEmployee(test::workingBooks(), 4);
    ASSERT_TRUE(deleted) << test::told(deleted).toStdString();
    // Construction alone brings the message. Comparing the whole list also rules out a second
    // message beside it.
    ui::EmployeeUpdateWindow empty;
    EXPECT_EQ(messages->texts(), QStringList{QString::fromLatin1(payroll::kNoRecords)});
}
