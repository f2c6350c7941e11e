// Windows over a one-row look-up they cannot read: each says so in words, never shows number 1
// over stored bills, a payment mode that is no cash or bank account, fee details not found or
// shares worked at rates of 0, and takes nothing from the table.
#include "engine/db/database.h"
#include "engine/editions/payroll/employee_store.h"
#include "engine/editions/payroll/establishment.h"
#include "engine/editions/school/course_fees.h"
#include "engine/editions/school/result_section2.h"
#include "engine/editions/school/student_store.h"
#include "engine/entry/entry_lists.h"
#include "engine/entry/fee_bill.h"
#include "engine/entry/fee_bill_store.h"
#include "support/payroll_rows.h"
#include "support/result_layout.h"
#include "support/store_rows.h"
#include "support/test_data_file.h"
#include "support/unreadable_windows.h"
#include "support/working_books.h"
#include "support/written.h"
#include "ui/editions/payroll/employee_master_window.h"
#include "ui/editions/school/fee_bill_window.h"
#include "ui/editions/school/result2_window.h"
#include "ui/kit/grid.h"
#include "ui/kit/messages.h"
#include "ui/kit/windows.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace lekha;

namespace {

QLineEdit* boxIn(QWidget* w, const char* name)
{
    return w->findChild<QLineEdit*>(QString::fromLatin1(name));
}

void typeAndEnter(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

}  // namespace

TEST(UnreadableRowLookUpWindows, EachTellsARowItCannotReadAndTakesNothingFromIt)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    ASSERT_EQ(test::told(school::saveCourseFees(test::workingBooks(), QStringLiteral("BCA"),
                                                {{"ADMISSION", "N", "1000", "Y", ""}})),
              QString());
    school::Student s;
    s.ADNO = "A12", s.NAME = "Ravi", s.ADATE = "05/03/2024", s.CLASS = "BCA", s.DAD_TY = "N";
    s.DBIRTH = "01/05/2004";
    ASSERT_TRUE(school::saveStudent(test::workingBooks(), s, true).saved);
    entry::FeeBill bill;
    bill.number = 8;
    bill.date = QDate(2024, 6, 15);
    bill.name = s.NAME;
    bill.adno = s.ADNO;
    bill.lines = {{"ADMISSION", {2024, 6, 1}, {2024, 6, 30}, "", 1, 1000, 1000}};
    const entry::FeeSaveResult billed = entry::FeeBillStore(test::workingBooks()).save(bill);
    ASSERT_TRUE(billed.saved) << billed.message.toStdString();
    test::masterRow(file, 4, QStringLiteral("Asha"));
    test::establishment("3.67", "0.5");
    test::nameSection2Area(1, QStringLiteral("ART"));

    std::unique_ptr<ui::FeeBillWindow> fees;
    std::unique_ptr<ui::EmployeeMasterWindow> employee;
    std::unique_ptr<ui::ResultSection2Window> section2;
    const auto feesOnTheStudent = [&] {
        fees = std::make_unique<ui::FeeBillWindow>();
        fees->show();
        fees->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fees.get()));
        typeAndEnter(boxIn(fees.get(), "TXTCODE"), QStringLiteral("A12"));
        ASSERT_EQ(fees->lines().size(), 1u);
    };
    const auto grid = [&] { return fees->findChild<ui::Grid*>("MF2"); };
    // A box's text when it is not the one it held before the look-up.
    const auto changedFrom = [](QLineEdit* box, const QString& held) {
        return box->text() == held ? QString() : box->text();
    };
    const test::WindowCase cases[] = {
        {"the fee bill's next number", "NFEE", true, entry::kNumbersUnreadable, [] {},
         [&] { fees = std::make_unique<ui::FeeBillWindow>(); },
         [&] { return boxIn(fees.get(), "txtkot")->text(); }},
        {"the fee bill's payment mode", "ACCOUNT", true, entry::kPaymentAccountUnreadable,
         feesOnTheStudent,
         [&] { typeAndEnter(boxIn(fees.get(), "TXTPAYMOD"), QStringLiteral("CASH")); },
         // Nothing taken: the box keeps the focus.
         [&] {
             return boxIn(fees.get(), "TXTPAYMOD")->hasFocus() ? QString()
                                                               : QStringLiteral("moved on");
         }},
        {"the fee bill's fee head", "FEED", true, school::kCourseFeesUnreadable,
         [&] {
             feesOnTheStudent();
             grid()->setFocus();
             grid()->setCurrentCell(2, 1);
             QTest::keyClicks(grid(), QStringLiteral("a"));  // ADMISSION
         },
         [&] { QTest::keyClick(boxIn(fees.get(), "Text2"), Qt::Key_Return); },
         [&] { return grid()->text(2, 1); }},
        {"the employee master's next code", "EMPMAST", false, payroll::kEmployeesUnreadable, [] {},
         [&] { employee = std::make_unique<ui::EmployeeMasterWindow>(); },
         [&] { return employee->controls().code->text(); }},
        {"the employee master's shares", "COMPANY", false, payroll::kCompanyRatesUnreadable,
         [&] {
             employee = std::make_unique<ui::EmployeeMasterWindow>();
             employee->controls().totalBasic->setText(QStringLiteral("15000"));
         },
         [&] { employee->controls().pf->setChecked(true); },
         [&] { return changedFrom(employee->controls().epfEmployee, QStringLiteral("0")); }},
        {"the employee master's new employee", "EMPMSAT", false, payroll::kTemplateUnreadable,
         [&] {
             // After the shares case, which ticks the PF switch itself.
             test::templateRow(file, {{"pfr", 1}, {"esr", 1}});
             employee = std::make_unique<ui::EmployeeMasterWindow>();
         },
         [&] { employee->refresh(); },
         [&] {
             const bool on =
                 employee->controls().pf->isChecked() || employee->controls().esi->isChecked();
             return on ? QStringLiteral("switched on") : QString();
         }},
        {"the result's second section", "RESULTM", false, school::kSection2Unreadable, [] {},
         [&] { section2 = std::make_unique<ui::ResultSection2Window>(); },
         // The area's name stays the window's own, never the stored one.
         [&] {
             const QString name = section2->box(QStringLiteral("TXTW1"))->text();
             return name == QLatin1String("ART") ? name : QString();
         }},
    };
    test::expectEachWindowTells(file, *messages, cases);
}

// The second section's texts that could not be read are never written over: the window shows
// its own defaults in their place, so its UPDATE DESCRIPTION stays off even once the table
// reads again, and the school's texts stay as stored.
TEST(UnreadableRowLookUpWindows, TheSecondSectionUnreadWritesNoDefaultsOverTheStoredTexts)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    test::nameSection2Area(1, QStringLiteral("ART"));
    std::unique_ptr<ui::ResultSection2Window> section2;
    {
        test::HiddenTable hidden(file, "RESULTM", false);
        section2 = std::make_unique<ui::ResultSection2Window>();
    }
    ASSERT_EQ(messages->texts().size(), 1);
    const QStringList before = test::everyTableRows(file);
    QPushButton* update = &section2->controls().update;
    EXPECT_FALSE(update->isEnabled());
    QTest::mouseClick(update, Qt::LeftButton);
    section2->updateDescription();
    EXPECT_EQ(test::everyTableRows(file), before);
    EXPECT_EQ(file.scalar("SELECT W1 FROM RESULTM").toString(), "ART");

    section2->load();  // read again, as the window opened anew would
    EXPECT_TRUE(update->isEnabled()) << "the texts read, the update is offered again";
}
