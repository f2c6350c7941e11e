// Windows over a look-up of one row they cannot read: each says so in words, never shows the
// failure as a first code or reminder number, as no account with that mobile, no district, an
// account to open a ledger of as typed, or as a file without students, and takes nothing of it.
#include "engine/db/database.h"
#include "engine/editions/school/student_store.h"
#include "engine/masters/account.h"
#include "engine/masters/account_lookups.h"
#include "engine/masters/code_master.h"
#include "engine/reminders/reminder_store.h"
#include "engine/vouchers/voucher_kind.h"
#include "support/hidden_table.h"
#include "support/ledger_fixture.h"
#include "support/reminders.h"
#include "support/students.h"
#include "support/test_settings.h"
#include "ui/entry/order_window.h"
#include "ui/masters/account_master_window.h"
#include "ui/masters/code_master_window.h"
#include "ui/masters/master_window_fixture.h"
#include "ui/reminders/reminder_entry_window.h"
#include "ui/reports/ledger_options_window.h"
#include "ui/vouchers/voucher_window.h"

#include <functional>

namespace lekha::test {
namespace {

class UnreadableOneRowWindows : public MasterWindowTest {
protected:
    UnreadableOneRowWindows()
    {
        addVoucherAccounts(file);
        school::Student asha =
            newStudent(QStringLiteral("A12"), QStringLiteral("Asha"), QStringLiteral("BCOM"));
        asha.DBIRTH = QStringLiteral("01/05/2004");
        addStudent(asha);
        masters::Account ravi = newAccount(QStringLiteral("Ravi Stores"));
        ravi.mobile = QStringLiteral("9876543210");
        storeAccount(ravi);
        addCoded(masters::CodeMaster::Unit, {{3, "KG"}});
        remind("Ravi Stores", "Call");
        test::session().USER_TYPE = QStringLiteral("SUADM");
        test::session().USER_NAME = QStringLiteral("admin");
        test::session().FDATE1 = QDate(2024, 4, 1);
        test::session().FDATE2 = QDate(2025, 3, 31);
        test::settings().SC_V_REC_YN = QStringLiteral("A");
    }
    ~UnreadableOneRowWindows() override { test::resetSettingsAndSession(); }

    static int visibleWindows()
    {
        int shown = 0;
        for (const QWidget* w : QApplication::topLevelWidgets())
            shown += w->isVisible() ? 1 : 0;
        return shown;
    }
    // The one message told begins with `heading` over why.
    void expectTold(const char* heading)
    {
        ASSERT_EQ(shown().size(), 1) << shown().join(u'|').toStdString();
        EXPECT_TRUE(shown()[0].startsWith(QString::fromLatin1(heading) + u'\n'))
            << shown()[0].toStdString();
    }
    // The mobile typed into the box `name` and Enter, the accounts unreadable.
    void mobileEnter(const char* name)
    {
        box(name)->setFocus();
        box(name)->setText(QStringLiteral("9876543210"));
        messages->clear();
        HiddenTable hidden(file, "ACCOUNT");
        enter();
    }
};

struct WindowCase {
    const char* what;
    const char* heading;
    // Opens the window and makes the look-up while its table cannot be read; gives what the
    // window then shows or where its focus stands.
    std::function<QString()> lookUp;
    const char* shown;  // nothing taken: no code or number, the focus kept in the box
};

}  // namespace

TEST_F(UnreadableOneRowWindows, EachTellsALookUpItCannotReadAndTakesNothingOfIt)
{
    const WindowCase cases[] = {
        {"the unit master's next code", masters::kCodeMasterUnreadable,
         [this] {
             {
                 HiddenTable hidden(file, "SAMPS");
                 ui::CodeMasterWindow::open(masters::CodeMaster::Unit);
             }
             activate(ui::CodeMasterWindow::find(masters::CodeMaster::Unit));
             return box("TXTCODE")->text();
         },
         ""},
        // A product group's box keeps its code between saves: a next code that cannot be read
        // leaves none, never the one the box held.
        {"the product group's next code", masters::kCodeMasterUnreadable,
         [this] {
             auto* w = ui::CodeMasterWindow::open(masters::CodeMaster::ProductGroup);
             activate(w);
             box("TXTCODE")->setText(QStringLiteral("7"));
             messages->clear();
             HiddenTable hidden(file, "FEEN");
             w->BILLGEON();
             return box("TXTCODE")->text();
         },
         ""},
        {"the next reminder number", reminders::kRemindersUnreadable,
         [this] {
             ui::ReminderEntryWindow* w = nullptr;
             {
                 HiddenTable hidden(file, "REMIN", false);
                 w = ui::ReminderEntryWindow::open(ui::ReminderEntryWindow::Mode::Schedule);
             }
             activate(w);
             return box("txtkot")->text();
         },
         ""},
        {"the receipt's account with a mobile", masters::kAccountUnreadable,
         [this] {
             activate(ui::VoucherWindow::open(vouchers::VoucherKindId::Receipt));
             mobileEnter("TXTCODE");
             return focusName();
         },
         "TXTCODE"},
        {"the order's account with a mobile", masters::kAccountUnreadable,
         [this] {
             activate(ui::OrderWindow::open(entry::kOrderKind));
             mobileEnter("TXT_MOB");
             return focusName();
         },
         "TXT_MOB"},
        {"the account master's district", masters::kDistrictUnreadable,
         [this] {
             activate(ui::AccountMasterWindow::open());
             keys(QStringLiteral("Kiran Traders\nK1\nsun\n2500\n\n12 Market Road\n\n"));
             EXPECT_EQ(focusName(), "TXTAD3");
             type(QStringLiteral("my"));
             messages->clear();
             HiddenTable hidden(file, "WTM", false);
             enter();
             return box("TXTAD4")->text() + box("TXTTIN")->text();
         },
         ""},
        {"the ledger options' account on OK", masters::kAccountUnreadable,
         [this] {
             auto* w = ui::LedgerOptionsWindow::open(ui::LedgerOptionsWindow::Mode::Report,
                                                     dialogs::ReportCaller::AccountLedger);
             activate(w);
             box("TXTNAME")->setFocus();
             type(QStringLiteral("Ravi Stores"));
             const int windows = visibleWindows();
             messages->clear();
             HiddenTable hidden(file, "ACCOUNT");
             button("Command1")->click();
             QCoreApplication::processEvents();
             return QStringLiteral("%1 more windows").arg(visibleWindows() - windows);
         },
         "0 more windows"},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.what);
        messages->clear();
        const QString shown = c.lookUp();
        expectTold(c.heading);
        EXPECT_EQ(shown, QString::fromLatin1(c.shown)) << "taken as no row";
        ui::Windows::closeAll();
    }
}

TEST_F(UnreadableOneRowWindows, AReceiptOverStudentsItCannotReadTellsItAndOffersNoAdmissionBox)
{
    ui::VoucherWindow* w = nullptr;
    {
        HiddenTable hidden(file, "AGEN");
        w = ui::VoucherWindow::open(vouchers::VoucherKindId::Receipt);
    }
    activate(w);
    expectTold(school::kStudentsUnreadable);
    EXPECT_EQ(w->findChild<QLineEdit*>("txtadno"), nullptr);
    ui::Windows::closeAll();

    messages->clear();
    w = ui::VoucherWindow::open(vouchers::VoucherKindId::Receipt);
    activate(w);
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_NE(w->findChild<QLineEdit*>("txtadno"), nullptr) << "read whole, the box is offered";
}

}  // namespace lekha::test
