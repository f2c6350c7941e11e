// Windows whose save, change or delete the data file refuses: each tells the user the failure's
// text in its own words, writes nothing, and does not go on as if it was written (the boxes
// cleared for the next one, the account handed back, the new value taken into the settings).
#include "engine/db/schema.h"
#include "engine/editions/payroll/employee_store.h"
#include "engine/editions/school/course_fees.h"
#include "support/code_masters.h"
#include "support/made_masters.h"
#include "support/process_books.h"
#include "support/store_rows.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "support/written.h"
#include "ui/config/extra_settings_window.h"
#include "ui/dialogs/stock_report_options_window.h"
#include "ui/editions/payroll/employee_master_window.h"
#include "ui/editions/payroll/employee_update_window.h"
#include "ui/editions/school/course_fee_window.h"
#include "ui/kit/account_taker.h"
#include "ui/kit/grid.h"
#include "ui/kit/messages.h"
#include "ui/kit/windows.h"
#include "ui/masters/account_master_window.h"
#include "ui/shell/backup_window.h"
#include "ui/shell/clear_data_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace lekha;

namespace {

// Runs a table of window cases through one loop, each against a data file made to refuse one kind
// of statement on one table. A case's open callback builds the window and fills its boxes, then a
// trigger raising kReason is put on the table, and the write callback does what the user would.
// The loop compares the messages and table rows with what they were just before the write, and
// asks wentOn about the window itself. The callbacks share the window pointers and the one data
// file, so they must run in the order open, write, wentOn, and each case must drop its trigger
// before the next.
constexpr char kReason[] = "the disk is full";

// One refused write. The trigger is built from table and statement, so they must name the
// statement the window really runs: with another pair nothing is refused, and the write goes
// through without telling kReason.
struct FailedWrite {
    const char* what;
    QString table;          // quoted, as the trigger names it
    const char* statement;  // INSERT, UPDATE or DELETE
    // Matched as a prefix. An empty string matches any message, which leaves the check for kReason
    // as the only one on the wording.
    const char* told;       // the window's own words before the reason
    std::function<void()> open;
    std::function<void()> write;
    // What shows the window went on as if it was written; empty when it did not.
    std::function<QString()> wentOn;
};

// The name is the box's Qt object name. findChild gives null when no QLineEdit below w has it, and
// the callers use the result at once.
QLineEdit* boxIn(QWidget* w, const char* name)
{
    return w->findChild<QLineEdit*>(QString::fromLatin1(name));
}

void keys(const QString& text)
{
    // The focus is looked up anew for each character, since a Return may move it: in "ab\nc" the c
    // goes to whichever box has the focus after the Return.
    for (QChar c : text) {
        if (c == u'\n')
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
    }
}

void activate(QWidget* w)
{
    w->show();
    w->activateWindow();
    // Key events go to the application's focus widget, so the window must be active before keys()
    // is called. A failed ASSERT here leaves only this function, not the test that called it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

// Stands in for an entry window that opened the account master with F3 for a payment mode.
struct PayModeBox : QWidget, ui::AccountTaker {
    // Counts the accounts handed back; anything above zero after a refused save means the master
    // went on as if it had saved.
    int taken = 0;
    void takeAccount(const masters::Account&) override { ++taken; }
};

payroll::Employee employee(qint64 code, const QString& name)
{
    payroll::Employee e;
    e.code = code;
    e.name = name;
    return e;
}

}  // namespace

TEST(FailedWriteWindows, EachTellsTheFailuresTextWritesNothingAndDoesNotGoOn)
{
    // Declared before the windows, so it is destroyed after them when the test ends.
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    test::session().USER_TYPE = QStringLiteral("SADM");
    test::addCodes(masters::CodeMaster::PaymentType, {"BCOM"});
    test::addProductGroup(QStringLiteral("TUITION"));
    test::addCodes(masters::CodeMaster::BrandName, {"GENERAL"});
    // SQLite fires a trigger once for each row touched, so a DELETE that finds no rows is not
    // refused. This stored fee gives the course fee window's SAVE a row to delete.
    ASSERT_EQ(test::told(school::saveCourseFees(test::workingBooks(), "BCOM",
                                                {{"TUITION", "N", "400", "M", ""}})),
              QString());
    // The product and the employee below are there for the same reason: they are the rows that the
    // later UPDATE and DELETE cases run into.
    test::addProduct(test::madeProduct(QStringLiteral("7"), QStringLiteral("Rice")));
    ASSERT_EQ(test::told(payroll::addEmployee(test::workingBooks(), employee(4, "Asha"))),
              QString());

    PayModeBox sale;
    // Not owned here; the first case's open sets it, and no other case reads it.
    QWidget* account = nullptr;
    std::unique_ptr<ui::CourseFeeWindow> fees;
    std::unique_ptr<ui::EmployeeMasterWindow> master;
    std::unique_ptr<ui::EmployeeUpdateWindow> particulars;
    std::unique_ptr<ui::BackupWindow> backup;
    std::unique_ptr<ui::ExtraSettingsWindow> extra;
    std::unique_ptr<ui::StockReportOptionsWindow> stock;
    std::unique_ptr<ui::ClearDataWindow> clear;
    // Tells something only if the name box was filled beforehand, as each case using it makes
    // sure: "Ravi", "Asha Rao" or the recalled "Asha".
    const auto nameCleared = [&] {
        return master->controls().name->text().isEmpty() ? QStringLiteral("cleared") : QString();
    };
    // Recalls the stored employee by code, as leaving the code box does. The name proves the
    // record was found, so the UPDATE and DELETE have a row to touch.
    const auto employeeShown = [&] {
        master = std::make_unique<ui::EmployeeMasterWindow>();
        master->controls().code->setText(QStringLiteral("4"));
        master->codeLeft();
        ASSERT_EQ(master->controls().name->text(), "Asha");
    };
    const FailedWrite cases[] = {
        {"the account master's SAVE, asked for an account by a sale's F3",
         db::yt(QStringLiteral("ACCOUNT")), "INSERT", "ERROR",
         [&] {
             account = ui::AccountMasterWindow::openFor(&sale, &sale,
                                                        masters::AccountCaller::SalePayMode);
             activate(account);
             keys(QStringLiteral("HDFC Bank\n\nban\n"));
         },
         [&] { QTest::mouseClick(account->findChild<QPushButton*>("Command1"), Qt::LeftButton); },
         [&] {
             // Looked at first, so that the window is not touched once the account has been handed
             // back.
             if (sale.taken)
                 return QStringLiteral("handed back to the sale");
             return account->isVisible() ? QString() : QStringLiteral("closed");
         }},
        {"the course fee window's SAVE", db::yt(QStringLiteral("FEED"), db::kTemplateYear),
         "DELETE", "",
         [&] {
             fees = std::make_unique<ui::CourseFeeWindow>();
             fees->show();
             fees->recall(QStringLiteral("BCOM"), false);
             ASSERT_EQ(fees->controls().grid.text(1, 1), "TUITION");
         },
         [&] { fees->save(); },
         [&] {
             return fees->controls().grid.text(1, 1).isEmpty()
                        ? QStringLiteral("cleared")
                        : QString();
         }},
        {"the employee master's ADD NEW", db::quoted(QStringLiteral("EMPMAST")), "INSERT", "error:",
         [&] {
             master = std::make_unique<ui::EmployeeMasterWindow>();
             master->controls().code->setText(QStringLiteral("7"));
             master->controls().name->setText(QStringLiteral("Ravi"));
             master->controls().basic->setText(QStringLiteral("1003"));
         },
         [&] { master->add(); }, nameCleared},
        {"the employee master's UPDATE", db::quoted(QStringLiteral("EMPMAST")), "UPDATE", "error:",
         [&] {
             employeeShown();
             master->controls().name->setText(QStringLiteral("Asha Rao"));
         },
         [&] { master->update(); }, nameCleared},
        {"the employee master's DELETE", db::quoted(QStringLiteral("EMPMAST")), "DELETE",
         "ERROR:", employeeShown, [&] { master->remove(); }, nameCleared},
        {"the employees' particulars' UPDATE", db::quoted(QStringLiteral("EMPMAST")), "UPDATE",
         "ERROR :", [&] { particulars = std::make_unique<ui::EmployeeUpdateWindow>(); },
         [&] { particulars->update(); }, [] { return QString(); }},
        {"the backup window's SAVE BACKUP LOCATION", db::quoted(QStringLiteral("RPTSS")), "UPDATE",
         "The backup location was not saved: ",
         [&] {
             backup = std::make_unique<ui::BackupWindow>();
             boxIn(backup.get(), "TXTPI")->setText(QStringLiteral("/backups/Lekha.db"));
         },
         [&] { backup->saveLocation(); },
         [&] {
             // The typed path showing up in the running settings means they were changed although
             // the row was not.
             return test::settings().D_BKP_FL == QLatin1String("/backups/Lekha.db")
                        ? QStringLiteral("taken into the running settings")
                        : QString();
         }},
        {"the extra settings' UPDATE", db::quoted(QStringLiteral("RPTSS")), "UPDATE",
         "The settings were not stored: ",
         [&] {
             extra = std::make_unique<ui::ExtraSettingsWindow>();
             boxIn(extra.get(), "TXT_OTH_FLD3")->clear();
         },
         [&] { extra->update(); },
         // A save shows a blank box as the one blank it stores.
         [&] { return boxIn(extra.get(), "TXT_OTH_FLD3")->text(); }},
        {"the stock options' marking of every product", db::yt(QStringLiteral("SCHEEM")), "UPDATE",
         "The products could not be marked: ",
         [&] { stock = std::make_unique<ui::StockReportOptionsWindow>(); },
         [&] { stock->markStockItems(); }, [] { return QString(); }},
        {"the clear data window's clearing of the products", db::yt(QStringLiteral("SCHEEM")),
         "DELETE", "Nothing was cleared: ",
         [&] {
             clear = std::make_unique<ui::ClearDataWindow>();
             boxIn(clear.get(), "TEXTB")->setText(QStringLiteral("4"));
             clear->findChild<QCheckBox*>("Check2")->setChecked(true);
         },
         [&] { clear->clearData(); }, [] { return QString(); }},
    };

    for (const FailedWrite& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        // Made after open, so that nothing the window writes while opening is refused. All three
        // values are filled in by one arg call, so a percent sign in a table's name is not taken
        // for a place marker. kReason goes between single quotes as it stands and must hold none
        // itself.
        file.exec(
            QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON %2 "
                           "BEGIN SELECT RAISE(ABORT, '%3'); END")
                .arg(QString::fromLatin1(c.statement), c.table, QString::fromLatin1(kReason)));
        // Rows and messages are both taken afresh here, so what open wrote or told does not count
        // against the write.
        const QStringList before = test::everyTableRows(file);
        messages->clear();
        c.write();
        const QStringList told = messages->texts();
        // An ASSERT, since told[0] is read next; a second message fails the case too.
        ASSERT_EQ(told.size(), 1) << told.join(u'|').toStdString();
        EXPECT_TRUE(told[0].startsWith(QString::fromLatin1(c.told))) << told[0].toStdString();
        EXPECT_TRUE(told[0].contains(QString::fromLatin1(kReason))) << told[0].toStdString();
        EXPECT_EQ(c.wentOn(), "");
        // RAISE(ABORT) undoes the refused statement alone. Rows that the same save wrote by
        // earlier statements would still differ here unless the window rolled them back.
        EXPECT_EQ(test::everyTableRows(file), before) << "nothing written";
        // The next case creates a trigger of the same name, which SQLite refuses while this one
        // exists.
        file.exec(QStringLiteral("DROP TRIGGER refuse"));
        ui::Windows::closeAll();
        // Widgets given to deleteLater are otherwise deleted only when control returns to an event
        // loop, so they could last into the next case.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
