/*
 * Checks the payroll windows, chiefly the employee master and its update grid, by filling their
 * boxes, running their actions and reading the tables back. The fixture gives each test its own
 * data file and scripted messages, and the recorded texts tell whether an action was refused,
 * announced or done in silence. A window reads the file as it is made, for the proposed code, the
 * template's switches or the grid's rows, so a test writes those rows before it makes the window.
 * Two tests go through all the payroll windows by their registered names, to open them and to
 * close them by their buttons.
 */
#include "ui/editions/payroll/employee_master_window.h"
#include "ui/editions/payroll/bonus_window.h"
#include "ui/editions/payroll/employee_update_window.h"
#include "ui/editions/payroll/esi_return_window.h"
#include "ui/editions/payroll/establishment_window.h"
#include "ui/editions/payroll/form3a_window.h"
#include "ui/editions/payroll/pf_returns_window.h"
#include "ui/editions/payroll/salary_month_window.h"
#include "ui/editions/payroll/salary_sheet_window.h"

#include "engine/editions/payroll/employee_store.h"
#include "support/payroll_rows.h"
#include "ui/kit/messages.h"
#include "ui/kit/window_openers.h"
#include "ui/kit/windows.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace lekha;
using namespace lekha::payroll;
using lekha::test::TestDataFile;

namespace {

// The window's EXIT, where the window is one of W.
template <class W>
QPushButton* exitOf(QWidget* window)
{
    // The cast gives null for a window of another class. The caller asserts on that, so a name
    // that opens the wrong window fails there and is not clicked.
    auto* w = qobject_cast<W*>(window);
    return w ? w->controls().exit : nullptr;
}

struct EmployeeMasterTest : ::testing::Test {
    TestDataFile file;
    ui::ScriptedMessagesScope messages;
};

}  // namespace

TEST_F(EmployeeMasterTest, TheBasicGivesItsHalfAndTotalAndAnAddStoresThem)
{
    ASSERT_TRUE(file.ok());
    ui::EmployeeMasterWindow window;
    EXPECT_EQ(window.controls().code->text(), "") << "no employee yet: no code proposed";
    struct Case {
        const char* basic;
        const char* half;
        const char* total;
    };
    // The half is shown unrounded, while the total is rounded with an exact half going to the even
    // number: 1001 + 500.5 = 1501.5 gives 1502, but 1003 + 501.5 = 1504.5 gives 1504. A basic of
    // 0, below 0 or empty works nothing out, so the figures of the basic before it stay in the
    // boxes.
    for (const Case& c :
         {Case{"1001", "500.5", "1502"}, Case{"1003", "501.5", "1504"}, Case{"0", "501.5", "1504"},
          Case{"-5", "501.5", "1504"}, Case{"", "501.5", "1504"}}) {
        window.controls().basic->setText(c.basic);
        EXPECT_EQ(window.controls().halfBasic->text(), c.half) << c.basic;
        EXPECT_EQ(window.controls().totalBasic->text(), c.total) << c.basic;
    }
    window.controls().code->setText("7");
    window.controls().name->setText("D'Souza");
    window.controls().basic->setText("1003");
    window.add();
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("|").toStdString();
    // The half is rounded only when stored, 501.5 becoming 502. The stored total is the 1504 shown
    // in the box, not 1003 + 502 = 1505, so the two columns need not add up.
    EXPECT_EQ(file.scalar("SELECT DA_AMT FROM EMPMAST WHERE EMP_CODE = 7").toDouble(), 502);
    EXPECT_EQ(file.scalar("SELECT TOTAL FROM EMPMAST WHERE EMP_CODE = 7").toDouble(), 1504);
    EXPECT_EQ(file.scalar("SELECT EMP_NAME FROM EMPMAST WHERE EMP_CODE = 7").toString(), "D'Souza");
    EXPECT_EQ(window.controls().code->text(), "8") << "the next code is proposed";
    // The add clears the form, and a cleared bank account box holds one blank, not an empty text.
    EXPECT_EQ(window.controls().bankAccount->text(), " ");
}

TEST_F(EmployeeMasterTest, EmptyCodeAndNameAndBadNumbersChangeNothing)
{
    ASSERT_TRUE(file.ok());
    ui::EmployeeMasterWindow window;
    window.controls().code->clear();
    // The name box is empty from the start, so clearing the code leaves both empty. All three
    // actions must then refuse with the same message before they touch the file.
    for (auto action : {&ui::EmployeeMasterWindow::add, &ui::EmployeeMasterWindow::update,
                        &ui::EmployeeMasterWindow::remove}) {
        messages->clear();
        (window.*action)();
        EXPECT_EQ(messages->texts(), QStringList{kCodeOrNameEmpty});
    }
    // Only both boxes empty refuse: a code with a blank name is an employee named later.
    struct {
        const char* code;
        const char* name;
    } blankNames[] = {{"3", ""}, {"4", "   "}};
    int added = 0;
    for (const auto& c : blankNames) {
        window.controls().code->setText(c.code);
        window.controls().name->setText(c.name);
        messages->clear();
        window.add();
        EXPECT_TRUE(messages->texts().isEmpty())
            << c.code << ": " << messages->texts().join("|").toStdString();
        // EXPECT_EQ evaluates each argument once, so the count goes up by one for each case.
        EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM EMPMAST").toInt(), ++added) << c.code;
        // The name is stored exactly as typed: the three blanks are neither trimmed nor turned
        // into an empty text.
        EXPECT_EQ(
            file.scalar("SELECT EMP_NAME FROM EMPMAST WHERE EMP_CODE = ?", {c.code}).toString(),
            c.name);
        // The add has cleared the form and proposed another code, so the boxes are filled again
        // before the update.
        window.controls().code->setText(c.code);
        window.controls().name->setText(c.name);
        window.update();
        EXPECT_EQ(messages->texts(), QStringList{kUpdated}) << c.code;
    }
    window.controls().code->setText("5");
    window.controls().name->setText("Ravi");
    // A text that is no number makes the whole add fail: an error is shown and no part of the
    // employee is stored.
    window.controls().gpf->setText("abc");
    window.add();
    EXPECT_TRUE(messages->texts().last().startsWith("error:"));
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM EMPMAST").toInt(), added);
    // With the number put right, the update still finds nobody under code 5, which confirms that
    // the failed add left no row behind.
    window.controls().gpf->setText("0");
    window.update();
    EXPECT_EQ(messages->texts().last(), kNoRecords);
}

TEST_F(EmployeeMasterTest, LeavingTheCodeLoadsTheEmployeeButNotHisDueAndDeleteAsksNothing)
{
    ASSERT_TRUE(file.ok());
    test::masterRow(file, 4, "Asha",
                    {{"BASIC", 2000},
                     {"DA_AMT", 1000},
                     {"PRV_DUE", 250},
                     {"EMP_TYPE", "teaching"},
                     {"TECHQUALI", "Arts"}});
    ui::EmployeeMasterWindow window;
    // The proposed code is one above the highest in the file, here 4 + 1.
    EXPECT_EQ(window.controls().code->text(), "5");
    window.controls().code->setText("4");
    // Setting the text moves no focus, so the test calls the method that leaving the box runs.
    window.codeLeft();
    EXPECT_EQ(window.controls().name->text(), "Asha");
    EXPECT_EQ(window.controls().previousDue->text(), "0");
    // The total is the stored 2000 and 1000 added together.
    EXPECT_EQ(window.controls().totalBasic->text(), "3000");
    // The stored type is teaching in small letters. It does not equal the window's own spelling,
    // so the employee falls to the other option.
    EXPECT_TRUE(window.controls().nonTeaching->isChecked()) << "type compared exactly";

    // A code nobody has empties the form but keeps the code itself, ready for a new employee to be
    // entered under it.
    window.controls().code->setText("9");
    window.codeLeft();
    EXPECT_EQ(window.controls().name->text(), "");
    EXPECT_EQ(window.controls().code->text(), "9");

    window.controls().code->setText("4");
    messages->clear();
    messages->answer(false);  // no question is asked: a No would change nothing
    window.remove();
    EXPECT_EQ(messages->texts(), QStringList{kDeleted});
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM EMPMAST").toInt(), 0);
}

TEST_F(EmployeeMasterTest, ALoadShowsNoPreviousDueSoAnUpdateStoresOnlyADueTypedAgain)
{
    ASSERT_TRUE(file.ok());
    // An update writes whatever the due box shows, and a load shows 0 there. A stored 250 left
    // alone therefore becomes 0, as does a due that was null, while 300 typed after the load is
    // stored as 300.
    const struct {
        QVariant stored;
        const char* typed;  // null: the box left as the load showed it
        double kept;
    } cases[] = {{250, nullptr, 0}, {QVariant(), nullptr, 0}, {250, "300", 300}, {0, "75.5", 75.5}};
    qint64 code = 0;
    for (const auto& c : cases) {
        // The rows of earlier cases stay in the file, so each case needs a code of its own.
        ++code;
        test::masterRow(file, code, "Asha", {{"BASIC", 2000}, {"PRV_DUE", c.stored}});
        test::savedPayRow(file, code, "2024", "January", {{"PRV_DUE", 250}, {"BASIC", 2000}});
        ui::EmployeeMasterWindow window;
        window.controls().code->setText(QString::number(code));
        window.codeLeft();
        EXPECT_EQ(window.controls().name->text(), "Asha") << code;
        EXPECT_EQ(window.controls().previousDue->text(), "0") << code;
        if (c.typed)
            window.controls().previousDue->setText(c.typed);
        messages->clear();
        window.update();
        EXPECT_EQ(messages->texts(), QStringList{kUpdated}) << code;
        EXPECT_EQ(file.scalar("SELECT PRV_DUE FROM EMPMAST WHERE EMP_CODE = ?", {code}).toDouble(),
                  c.kept)
            << code;
        EXPECT_EQ(file.scalar("SELECT PRV_DUE FROM PAY WHERE EMP_CODE = ?", {code}).toDouble(), 250)
            << code << ": a saved month keeps its own due";
    }
}

TEST_F(EmployeeMasterTest, ANewEmployeeStartsWithTheTemplatesPfAndEsiSwitches)
{
    ASSERT_TRUE(file.ok());
    // A switch shows ticked for a stored 1, 2 or 3 and unticked for 0 or null. The stored value is
    // carried over as it is, so a template's 3 must arrive in the new employee as 3 and not as 1.
    const struct {
        QVariant pfr, esr;  // the template row's
        bool pfShown, esiShown;
        bool untickPf;  // the operator takes the PF switch off before the add
    } cases[] = {{1, 1, true, true, false},           {0, 2, false, true, false},
                 {3, 0, true, false, false},          {0, 0, false, false, false},
                 {QVariant(), 1, false, true, false}, {1, 1, true, true, true}};
    // IS treats two nulls as equal, where = would not, and the case with a null pfr depends on it.
    // The count goes up once for each template row that matches, so the expected 1 also shows that
    // templateRow leaves no earlier row behind: the first and last cases use the same values.
    const QString same =
        QStringLiteral("SELECT COUNT(*) FROM EMPMAST e, EMPMSAT t WHERE e.EMP_CODE = ? AND %1");
    qint64 code = 0;
    for (const auto& c : cases) {
        ++code;
        test::templateRow(file, {{"pfr", c.pfr}, {"esr", c.esr}, {"SEX", "F"}, {"nm", 4}});
        // An employee whose switches stand the other way, loaded before a clearing.
        test::masterRow(file, 100 + code, "Other",
                        {{"pfr", c.pfShown ? 0 : 1}, {"esr", c.esiShown ? 0 : 1}});
        ui::EmployeeMasterWindow window;
        auto* pf = window.controls().pf;
        auto* esi = window.controls().esi;
        EXPECT_EQ(pf->isChecked(), c.pfShown) << code << ": on opening";
        EXPECT_EQ(esi->isChecked(), c.esiShown) << code << ": on opening";
        // The loaded employee has both switches the other way round, so REFRESS must really fetch
        // the template's again to pass. His code lies 100 higher, clear of the one added below.
        window.controls().code->setText(QString::number(100 + code));
        window.codeLeft();
        EXPECT_EQ(pf->isChecked(), !c.pfShown) << code << ": the loaded employee's";
        window.refresh();
        EXPECT_EQ(pf->isChecked(), c.pfShown) << code << ": after REFRESS";
        EXPECT_EQ(esi->isChecked(), c.esiShown) << code << ": after REFRESS";

        window.controls().code->setText(QString::number(code));
        window.controls().name->setText("New");
        if (c.untickPf)
            pf->setChecked(false);
        messages->clear();
        window.add();
        EXPECT_TRUE(messages->texts().isEmpty())
            << code << ": " << messages->texts().join("|").toStdString();
        EXPECT_EQ(
            file.scalar(same.arg("e.esr IS t.esr AND e.SEX IS t.SEX AND e.nm IS t.nm"), {code})
                .toInt(),
            1)
            << code;
        // A switch taken off by hand wins over the template: 0 is stored although the template has
        // 1. Otherwise the template's own value is expected, null included.
        if (c.untickPf)
            EXPECT_EQ(file.scalar("SELECT pfr FROM EMPMAST WHERE EMP_CODE = ?", {code}).toDouble(),
                      0)
                << code;
        else
            EXPECT_EQ(file.scalar(same.arg("e.pfr IS t.pfr"), {code}).toInt(), 1) << code;
        // The form goes back to the template's switch after the add, even where the operator had
        // just taken it off, so his choice holds for one employee only.
        EXPECT_EQ(pf->isChecked(), c.pfShown) << code << ": the clearing after the add";
    }
}

TEST_F(EmployeeMasterTest, TheUpdateGridWritesEveryRowBlanksAsASpaceAndAClearedDateAsTheDay)
{
    ASSERT_TRUE(file.ok());
    {
        // With no employees the message comes as soon as the window is made, without a call to
        // update.
        ui::EmployeeUpdateWindow empty;
        EXPECT_EQ(messages->texts(), QStringList{kNoRecords});
    }
    messages->clear();
    test::masterRow(file, 1, "Asha",
                    {{"DT_BIRTH", QDate(1990, 5, 1)},
                     {"SEX", "F"},
                     {"pfr", 1},
                     {"esr", 1},
                     {"epf_employe", 360},
                     {"esi_employer", 4.75}});
    test::masterRow(file, 2, "Bina", {{"DT_JOIN", QDate(2020, 1, 2)}});
    ui::EmployeeUpdateWindow window;
    auto* grid = window.controls().grid;
    ASSERT_EQ(grid->rowCount(), 2);
    QStringList headings;
    for (int c = 0; c < grid->columnCount(); ++c)
        headings << grid->horizontalHeaderItem(c)->text();
    EXPECT_EQ(headings,
              (QStringList{"emp_code", "emp_name", "account_number", "DESIGNATION", "EMPLOYEE_TYPE",
                           "BASIC", "DATE_OF_BIRTH", "DATE_OF_JOINING", "SEX", "FATHERS/HUS",
                           "ADDRESS", "QUALIFICATION", "TECH_QALI", "insurance_number"}));
    EXPECT_EQ(grid->item(0, 6)->text(), "01/05/1990");
    // The code column cannot be edited, so a row keeps the employee it was loaded for.
    EXPECT_FALSE(grid->item(0, 0)->flags() & Qt::ItemIsEditable);
    grid->item(0, 6)->setText("");  // date of birth cleared
    grid->item(0, 8)->setText("");  // sex cleared
    grid->item(0, 5)->setText("1234.75");
    grid->item(1, 5)->setText("");
    grid->item(1, 4)->setText("Visiting");
    grid->item(1, 13)->setText("12345.678");  // the insurance number is text
    // The day is read before and after the update, so a run that passes midnight still finds one
    // of the two equal.
    const QDate before = QDate::currentDate();
    window.update();
    const QDate after = QDate::currentDate();
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("|").toStdString();
    const QDate birth = file.scalar("SELECT DT_BIRTH FROM EMPMAST WHERE EMP_CODE = 1").toDate();
    EXPECT_TRUE(birth == before || birth == after) << "a cleared date is the day of the update";
    EXPECT_EQ(file.scalar("SELECT SEX FROM EMPMAST WHERE EMP_CODE = 1").toString(), " ");
    EXPECT_EQ(file.scalar("SELECT BASIC FROM EMPMAST WHERE EMP_CODE = 1").toDouble(), 1234.75);
    EXPECT_EQ(file.scalar("SELECT BASIC FROM EMPMAST WHERE EMP_CODE = 2").toDouble(), 0);
    EXPECT_EQ(file.scalar("SELECT EMP_TYPE FROM EMPMAST WHERE EMP_CODE = 2").toString(),
              "Visiting");
    // The number comes back digit for digit, with its decimal part, as it never passes through a
    // numeric type.
    EXPECT_EQ(file.scalar("SELECT INSURANCE_NUMBER FROM EMPMAST WHERE EMP_CODE = 2").toString(),
              "12345.678");
    // A date nobody touched must survive the trip through the grid's day/month/year text. 2
    // January would come back as 1 February if day and month were swapped on the way.
    EXPECT_EQ(file.scalar("SELECT DT_JOIN FROM EMPMAST WHERE EMP_CODE = 2").toDate(),
              QDate(2020, 1, 2));
    // The PF and ESI switches and shares are the employee master's: the grid leaves them.
    EXPECT_EQ(file.scalar("SELECT pfr || '/' || esr || '/' || epf_employe || '/' || esi_employer "
                          "FROM EMPMAST WHERE EMP_CODE = 1")
                  .toString(),
              "1/1/360.0/4.75");
}

TEST_F(EmployeeMasterTest, TheUpdateGridKeepsEveryDigitOfItsBasic)
{
    ASSERT_TRUE(file.ok());
    test::masterRow(file, 1, "Asha");
    ui::EmployeeUpdateWindow window;
    auto* grid = window.controls().grid;
    ASSERT_EQ(grid->rowCount(), 1);
    // A conversion to six significant digits, the default of QString::number for a double, would
    // spoil the first three: 1234.5678 would become 1234.57, 123456.78 would become 123457 and
    // 12345678 would become 1.23457e+07. The last two fit in six digits and guard the plain cases.
    const struct {
        const char* typed;
        double stored;
    } cases[] = {{"1234.5678", 1234.5678},
                 {"123456.78", 123456.78},
                 {"12345678", 12345678},
                 {"20000", 20000},
                 {"0.5", 0.5}};
    for (const auto& c : cases) {
        grid->item(0, 5)->setText(c.typed);
        window.update();
        EXPECT_EQ(file.scalar("SELECT BASIC FROM EMPMAST WHERE EMP_CODE = 1").toDouble(), c.stored)
            << c.typed;
    }
}

TEST_F(EmployeeMasterTest, EveryPayrollWindowOpensByItsName)
{
    ASSERT_TRUE(file.ok());
    for (const char* name : {"FRMEM", "frmempmu", "FRMHL", "ssheet", "FRMBONUS", "FRMMSL", "frmpf",
                             "frm6", "Form3", "FRMESTAB"}) {
        ASSERT_TRUE(ui::WindowOpeners::open(QString::fromLatin1(name))) << name;
        QWidget* opened = nullptr;
        // The opener only reports whether it opened something, so the window is looked up by its
        // object name, which must equal the name it was registered under.
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == QLatin1String(name))
                opened = w;
        ASSERT_NE(opened, nullptr) << name;
        opened->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(EmployeeMasterTest, ExitClosesEachPayrollWindowWithItsFrame)
{
    ASSERT_TRUE(file.ok());
    test::masterRow(file, 1, "Asha");  // the update grid has a row to show
    QMdiArea area;
    // With a frame set, each window opens inside a subwindow of this area, and closing it has to
    // take that subwindow away too.
    ui::Windows::setFrame(&area);
    const std::pair<const char*, QPushButton* (*)(QWidget*)> windows[] = {
        {"FRMEM", exitOf<ui::EmployeeMasterWindow>},
        {"frmempmu", exitOf<ui::EmployeeUpdateWindow>},
        {"FRMESTAB", exitOf<ui::EstablishmentWindow>},
        {"FRMBONUS", exitOf<ui::BonusWindow>},
        {"ssheet", exitOf<ui::SalarySheetWindow>},
        {"FRMMSL", exitOf<ui::SalaryMonthWindow>},
        {"frmpf", exitOf<ui::PfReturnsWindow>},
        {"frm6", exitOf<ui::EsiReturnWindow>},
        {"Form3", exitOf<ui::Form3aWindow>},
        {"FRMHL", [](QWidget* w) {
             // The help window closes by its OK button. The lambda captures nothing, so it
             // converts to the plain function pointer the table holds, just like exitOf.
             auto* help = qobject_cast<ui::PayrollHelpWindow*>(w);
             return help ? help->controls().ok : nullptr;
         }}};
    for (const auto& [name, exit] : windows) {
        ASSERT_TRUE(ui::WindowOpeners::open(QString::fromLatin1(name))) << name;
        ASSERT_EQ(area.subWindowList().size(), 1) << name;
        // The payroll window sits inside the subwindow, so the button is looked for on the inner
        // widget.
        QPushButton* button = exit(area.subWindowList().front()->widget());
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(area.subWindowList().isEmpty()) << name << ": no empty frame stays behind";
        // This runs only after a failed check: a frame left over would spoil the count of one for
        // the next window in the list.
        for (QMdiSubWindow* sub : area.subWindowList())
            sub->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The frame is a pointer kept beyond this test and the area is local, so it is unset before
    // the area goes.
    ui::Windows::setFrame(nullptr);
}

TEST_F(EmployeeMasterTest, ByKeysACodeAloneAddsTheEmployeeAndDeleteRemovesHimAtOnce)
{
    ASSERT_TRUE(file.ok());
    ui::EmployeeMasterWindow window;
    window.show();
    // Keys and the Tab below depend on focus, which a window gets only once it is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto& c = window.controls();
    auto click = [](QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); };
    QLineEdit* code = c.code;
    code->clear();
    code->setFocus();
    QTest::keyClicks(code, "6");
    // Tab leaves the box by a real change of focus, the way an operator would, where other tests
    // call codeLeft. Nobody has code 6 yet, so the name stays empty.
    QTest::keyClick(code, Qt::Key_Tab);
    EXPECT_EQ(window.controls().name->text(), "");
    click(c.add);
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("|").toStdString();
    EXPECT_EQ(file.scalar("SELECT EMP_NAME FROM EMPMAST WHERE EMP_CODE = 6").toString(), "");
    EXPECT_EQ(code->text(), "7") << "the next code is proposed";

    code->clear();
    code->setFocus();
    QTest::keyClicks(code, "6");
    // The same keys now find the employee added above, and his blank name does not stop the
    // delete, because the code is filled.
    QTest::keyClick(code, Qt::Key_Tab);
    messages->answer(false);  // no question is asked: a No would keep him
    click(c.remove);
    EXPECT_EQ(messages->texts(), QStringList{kDeleted});
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM EMPMAST").toInt(), 0);
}
