// The SEND SMS window, the debtor list with its messages and the creditor list, driven by keys
// and clicks, with a gateway on 127.0.0.1.

#include "ui/sms/message_panel.h"
#include "ui/sms/party_list_windows.h"
#include "ui/sms/sms_window.h"

#include "engine/db/data_folder.h"
#include "support/deleted_masters.h"
#include "support/fake_gateway.h"
#include "support/ledger_fixture.h"
#include "support/process_books.h"
#include "support/report_windows.h"
#include "support/test_settings.h"
#include "ui/kit/twips.h"
#include "ui/masters/master_window_fixture.h"
#include "ui/shell/menu_tree.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QListWidget>
#include <QSettings>

namespace lekha::test {
namespace {

// Drives the SEND SMS window and the debtor and creditor lists by keys and clicks, and compares
// what they show with what a local gateway received. The constructor points the SMS settings at
// that gateway before a window opens. Each test then stores its accounts with party(), opens a
// window and reaches the panel through controls(), which looks in the fixture's current window.
// Sending goes on in the event loop, so waitForMessage() has to stand between the press on SEND
// and the checks of shown() and gateway.bodies().
class SmsWindows : public MasterWindowTest {
protected:
    // A member, so that it exists before the constructor's body asks for its address.
    FakeGateway gateway{"OK"};

    SmsWindows()
    {
        db::installSettings().setValue("sms/address", gateway.address());
        db::installSettings().setValue("sms/authkey", "KEY1");
        test::settings().DMSDR = QStringLiteral("LEKHAS");
        // The user type the menu lets through to RSMS and DBTL; the last test sets ADM and then
        // this one again.
        test::session().USER_TYPE = QStringLiteral("SADM");
        test::deleteAccounts();
    }
    ~SmsWindows() override
    {
        // Removing the group takes sms/address and sms/authkey with it. Left in the settings, they
        // would point at a gateway that ends with this fixture.
        db::installSettings().remove("sms");
        test::resetSettingsAndSession();
    }

    // The sign of the opening picks the side: above zero the party owes, below zero it is owed,
    // and zero leaves both sides at 0.
    void party(const char* name, const char* mobile, double opening,
               const char* group = "Sundry Debtors")
    {
        masters::Account a = newAccount(QString::fromLatin1(name), QString::fromLatin1(group));
        // 2000 gives OP_BAL 2000 and OP_BAL_CR 0; -50 gives OP_BAL 0 and OP_BAL_CR 50, so neither
        // field is ever negative.
        a.OP_BAL = opening > 0 ? opening : 0;
        a.OP_BAL_CR = opening < 0 ? -opening : 0;
        // A null pointer is allowed here: fromLatin1 makes a null string of it, as for Kiran
        // below.
        a.mobile = QString::fromLatin1(mobile);
        storeAccount(a);
    }
    // Waits for the sends under way and the message that ends them.
    void waitForMessage()
    {
        // Gives up after ten seconds without failing by itself; the caller's check of shown() then
        // fails. It returns at once if a message is already there, so a test that sends twice must
        // clear the messages between.
        QElapsedTimer clock;
        clock.start();
        while (shown().isEmpty() && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // The message panel of the SEND SMS window or of the debtor list, whichever is active.
    ui::MessagePanel::Controls controls() const
    {
        if (auto* sms = qobject_cast<ui::SmsWindow*>(window))
            return sms->panel()->controls();
        // The debtor list has no panel() to ask, so the panel is looked for among the window's
        // children by its type.
        auto* panel = window->findChild<ui::MessagePanel*>();
        if (!panel)
            throw std::logic_error("the active window holds no message panel");
        // A missing panel throws above because Controls has no empty state to return, and an
        // ASSERT cannot be used in a function that returns a value.
        return panel->controls();
    }
    // Controls holds references, so this is the address of the panel's own list and stays good
    // after the temporary Controls is gone.
    QListWidget* recipients() const { return &controls().recipients; }
};

}  // namespace

TEST_F(SmsWindows, ThePanelsKeysLanguageAndSelectAll)
{
    party("Asha", "9800000001", 0);
    party("Balu", "9800000002", 0);
    party("Chandra", "", 0);
    activate(ui::SmsWindow::open());
    EXPECT_EQ(focusName(), "TXT_MSG");
    EXPECT_EQ(recipients()->count(), 2) << "an account without a mobile is not listed";
    EXPECT_EQ(recipients()->item(0)->text(), "Asha  9800000001");
    // One entry is chosen beforehand so that inverting can be told from choosing all: the first
    // must go off while the second comes on.
    recipients()->item(0)->setSelected(true);
    QTest::mouseClick(&controls().all, Qt::LeftButton);
    EXPECT_FALSE(recipients()->item(0)->isSelected()) << "SELECT ALL inverts each entry";
    EXPECT_TRUE(recipients()->item(1)->isSelected());

    controls().message.setFocus();
    enter();
    EXPECT_EQ(focusName(), "Command1");

    // Either name, in small letters or capitals, ends with the message in the same font and the
    // focus back in the message box.
    for (const char* language : {"english", "HINDI"}) {
        controls().language.setFocus();
        retype(QString::fromLatin1(language));
        enter();
        EXPECT_EQ(controls().message.font().family(), "KUNDLI") << language;
        EXPECT_EQ(focusName(), "TXT_MSG");
    }
    // With the box empty, Enter opens the list of languages but leaves the focus in TXT_FNT, so
    // the test moves the focus into the list before the second Enter takes the highlighted name.
    controls().language.setFocus();
    controls().language.clear();
    enter();
    EXPECT_TRUE(controls().languages.isVisible());
    EXPECT_EQ(highlighted(&controls().languages), "ENGLISH");
    EXPECT_EQ(focusName(), "TXT_FNT");
    controls().languages.setFocus();
    enter();
    EXPECT_EQ(controls().language.text(), "ENGLISH");
    EXPECT_FALSE(controls().languages.isVisible());

    // Each control at its place, and Tab on from the language box to the list and SELECT ALL.
    EXPECT_EQ(controls().message.geometry(), ui::pxRect(3360, 3120, 4455, 2535));
    EXPECT_EQ(recipients()->geometry(), ui::pxRect(8040, 960, 4815, 6810));
    EXPECT_EQ(controls().all.geometry(), ui::pxRect(12120, 120, 1575, 495));
    const QStringList tabs = {"TXT_MSG", "Command3", "Command1", "TXT_FNT", "List1", "Command4"};
    controls().message.setFocus();
    // Starts at 1 because the message box, the first name, was given the focus by hand: six names,
    // five Tabs.
    for (int i = 1; i < tabs.size(); ++i) {
        key(Qt::Key_Tab);
        EXPECT_EQ(focusName(), tabs[i]) << "Tab from " << tabs[i - 1].toStdString();
    }
}

// Each chosen number is "91" and its last ten characters, neither its length nor its digits
// tested: a leading 0 or a country code drops out, a short number goes as it stands; only a
// mobile of blanks is left out.
TEST_F(SmsWindows, SendGoesToTheChosenNumbersInOneRequest)
{
    party("Asha", "9800000001", 0);
    party("Balu", "09800000002", 0);
    party("Chandra", "98765", 0);
    party("Devi", "919800000004", 0);
    party("Esha", "   ", 0);
    party("Farid", "98000-0006", 0);
    activate(ui::SmsWindow::open());
    // Esha's three blanks count as a mobile here, so all six are listed; only an empty mobile
    // keeps an account off the list. The number is dropped later, when the message is sent.
    ASSERT_EQ(recipients()->count(), 6);
    // Nothing is chosen yet, so inverting chooses all six.
    QTest::mouseClick(&controls().all, Qt::LeftButton);
    controls().message.setText("Sale on Sunday");
    QTest::mouseClick(&controls().send, Qt::LeftButton);
    waitForMessage();
    EXPECT_EQ(shown(), QStringList{" MESSAGE SEND SUCCESSFULLY\nNO VALID MOBILE NO: Esha"});
    ASSERT_EQ(gateway.bodies().size(), 1);
    // 09800000002 has eleven characters and loses its 0, 919800000004 has twelve and loses its 91,
    // and both then get 91 in front. 98000-0006 has exactly ten with its hyphen and is kept whole.
    // Each number ends with a comma, the last one too.
    EXPECT_EQ(formValue(gateway.bodies()[0], "mobiles"),
              QStringLiteral("919800000001,919800000002,9198765,919800000004,9198000-0006,"));
    EXPECT_EQ(formValue(gateway.bodies()[0], "message"), QStringLiteral("Sale on Sunday"));
}

// SEND with the focus on it sends by Enter, as the message box's Enter leads to it, and by Space.
TEST_F(SmsWindows, SendWithTheFocusSendsByEnterOrSpace)
{
    party("Asha", "9800000001", 0);
    for (const Qt::Key press : {Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(press == Qt::Key_Return ? "Enter" : "Space");
        // The gateway keeps the requests of both passes, so each pass checks that exactly one was
        // added.
        const qsizetype before = gateway.bodies().size();
        // Without this the first pass's message would end the second pass's wait before its
        // request was answered.
        messages->clear();
        activate(ui::SmsWindow::open());
        recipients()->item(0)->setSelected(true);
        controls().message.setText("Sale on Sunday");
        controls().message.setFocus();
        enter();
        ASSERT_EQ(focusName(), "Command1");
        key(press);
        waitForMessage();
        EXPECT_EQ(shown(), QStringList{" MESSAGE SEND SUCCESSFULLY"});
        ASSERT_EQ(gateway.bodies().size(), before + 1);
        EXPECT_EQ(formValue(gateway.bodies().last(), "mobiles"), QStringLiteral("919800000001,"));
        ui::Windows::closeAll();
    }
}

TEST_F(SmsWindows, TheDebtorListPairsItsRowsAndNamesAndEachDebtorGetsItsAmount)
{
    party("Asha", "9800000001", 2000);
    party("Balu", "9800000002", 0);       // owes nothing: not listed
    party("Chandra", "9800000003", -50);  // is owed: not listed
    party("Devi", "9800000004", 1500.5);
    ui::openDebtorList();
    ui::ReportWindow* w = report("FRMDBT_LIST");
    ASSERT_NE(w, nullptr);
    activate(w);
    // The first entry is grid row 1: two debtors, two blank rows, TOTAL on row 5 and END on row 6.
    EXPECT_EQ(column(w, 1).mid(0, 6), QStringList({"Asha", "Devi", "", "", "TOTAL", "END"}));
    EXPECT_EQ(w->grid()->text(1, 3), "2,000.00");
    EXPECT_EQ(w->grid()->text(1, 4), "Dr.");
    // 2,000.00 and 1,500.50; Chandra's 50 on the other side is not taken off.
    EXPECT_EQ(w->grid()->text(5, 3), "3,500.50");
    ASSERT_EQ(recipients()->count(), 2);
    EXPECT_EQ(recipients()->item(1)->text(), "Devi");
    // The names down the left edge under the message, the grid right of them.
    const QRect names = recipients()->geometry();
    EXPECT_EQ(recipients()->parentWidget(), w);
    EXPECT_LE(names.right(), w->grid()->geometry().left());
    // The message box lies inside the panel, so its bottom edge is mapped to the window before it
    // is compared with the list, which is the window's own child.
    EXPECT_GE(names.top(), controls().message.mapTo(w, controls().message.rect().bottomLeft()).y());

    QTest::mouseClick(&controls().all, Qt::LeftButton);  // both chosen
    QTest::mouseClick(&controls().send, Qt::LeftButton);
    waitForMessage();
    EXPECT_EQ(shown(), QStringList{" MESSAGE SEND SUCCESSFULLY"});
    // One request for each debtor, since each text carries its own amount; the SEND SMS window
    // puts all its numbers into one.
    ASSERT_EQ(gateway.bodies().size(), 2);
    // Each request's numbers: "91", the mobile, and a comma.
    EXPECT_EQ(formValue(gateway.bodies()[0], "mobiles"), QStringLiteral("919800000001,"));
    EXPECT_EQ(formValue(gateway.bodies()[1], "mobiles"), QStringLiteral("919800000004,"));
    EXPECT_TRUE(gateway.bodies()[0].contains("&message=Dear+Customer"));
    // Form-encoded, this is "Rs. 2000/=" at the end of the text. The amount goes without the
    // grid's comma and closing zeros: 1500.5, not 1,500.50.
    EXPECT_TRUE(gateway.bodies()[0].contains("Rs%2E+2000%2F%3D&sender"));
    EXPECT_TRUE(gateway.bodies()[1].contains("Rs%2E+1500%2E5%2F%3D&sender"));
}

TEST_F(SmsWindows, TheListsTotalAndEndRowsStandWhereTheyShould)
{
    party("Balu", "", 0);
    ui::openDebtorList();
    ui::ReportWindow* w = report("FRMDBT_LIST");
    EXPECT_EQ(w->grid()->text(3, 1), "TOTAL") << "none owing: TOTAL on row 3";
    EXPECT_EQ(w->grid()->text(4, 1), "END");
    w->close();

    party("Kiran", nullptr, -1000, "Sundry Creditors");
    party("Lal", "9800000005", 300, "Sundry Creditors");
    // Mani's balance is zero and is not listed, so two creditors put TOTAL on row 5, just as two
    // debtors do.
    party("Mani", "", 0, "Sundry Creditors");
    ui::openCreditorList();
    ui::ReportWindow* c = report("FRMCBT_LIST2");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->windowTitle(), "SUNDRY CREDITOR LIST");
    EXPECT_EQ(c->grid()->text(1, 2), " ") << "no mobile shows one blank";
    EXPECT_EQ(c->grid()->text(1, 4), "Cr.");
    EXPECT_EQ(c->grid()->text(2, 4), "Dr.");
    EXPECT_EQ(c->grid()->text(5, 1), "TOTAL");
    // 1,000 Cr. and 300 Dr. make 1,300; set off against each other they would make 700.
    EXPECT_EQ(c->grid()->text(5, 3), "1,300.00") << "every listed amount alike, whatever its side";
    EXPECT_EQ(c->grid()->text(5, 4), "") << "the TOTAL row has no side";
    EXPECT_EQ(c->grid()->text(6, 1), "END");

    // Closed above, so it is opened again for the Escape check on both lists.
    ui::openDebtorList();
    for (const char* name : {"FRMDBT_LIST", "FRMCBT_LIST2"}) {
        QTest::keyClick(report(name)->grid(), Qt::Key_Escape);
        // Lets a close that the key might have queued run before the window is looked for.
        QCoreApplication::processEvents();
        EXPECT_NE(ui::ReportWindow::find(QString::fromLatin1(name)), nullptr)
            << name << " closes by its title bar only";
    }
}

TEST_F(SmsWindows, TheMenuOpensThemForTheAdministratorOnly)
{
    test::session().USER_TYPE = QStringLiteral("ADM");
    EXPECT_EQ(ui::runCommand("RSMS"), ui::CommandResult::Refused);
    EXPECT_EQ(ui::runCommand("DBTL"), ui::CommandResult::Refused);
    // The two commands word their refusal differently, and the order here is the order of the
    // calls.
    EXPECT_EQ(shown(), QStringList({"YOU ARE NOT AUTHORISED", "You are not Authorised"}));
    EXPECT_EQ(ui::runCommand("CRDT"), ui::CommandResult::Opened)
        << "the creditor list is everyone's";
    // Changed in the running session: the type is looked at when a command runs, not once at the
    // start.
    test::session().USER_TYPE = QStringLiteral("SADM");
    EXPECT_EQ(ui::runCommand("RSMS"), ui::CommandResult::Opened);
    EXPECT_EQ(ui::runCommand("DBTL"), ui::CommandResult::Opened);
}

}  // namespace lekha::test
