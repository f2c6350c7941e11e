// The schedule entry, the reschedule and today's reminder list, driven by keys and clicks.

#include "ui/reminders/reminder_entry_window.h"
#include "ui/reminders/reminder_list_window.h"

#include "engine/base/typed_date.h"
#include "engine/db/data_folder.h"
#include "engine/reminders/reminder_store.h"
#include "support/fake_gateway.h"
#include "support/ledger_fixture.h"
#include "support/reminders.h"
#include "support/test_settings.h"
#include "support/typed_controls.h"
#include "support/window_places.h"
#include "ui/kit/date_box.h"
#include "ui/kit/grid.h"
#include "ui/kit/twips.h"
#include "ui/masters/account_master_window.h"
#include "ui/masters/master_window_fixture.h"
#include "ui/shell/menu_tree.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGroupBox>
#include <QSettings>
#include <QSqlQuery>

namespace lekha::test {
namespace {

using ui::ReminderEntryWindow;
using ui::ReminderListWindow;

// Drives the reminder windows through their real controls and judges them by what comes out: the
// messages shown, the rows in REMIN and the requests a fake gateway receives. A test puts
// reminders in the table or types one, activates a window, then clicks or presses Enter.
// Activation matters, because the control accessors, the key helpers and the focus checks all work
// on the fixture's current window. Sends run through the event loop, so a test must wait for a
// message or a request before it counts requests. Gateway address, user type and company name are
// set per test and taken back afterwards.
class ReminderWindows : public MasterWindowTest {
protected:
    // Reads the fixture's current window, so the entry window must have been activated last; after
    // a list was activated, `listControls` is the one to use.
    ReminderEntryWindow::Controls entryControls() const
    {
        return controlsOf<ReminderEntryWindow>(window);
    }
    ReminderListWindow::Controls listControls() const
    {
        return controlsOf<ReminderListWindow>(window);
    }
    // As a member it is built before the constructor body runs, so its address is ready to be
    // written to the settings there.
    FakeGateway gateway{"OK"};

    ReminderWindows()
    {
        db::installSettings().setValue("sms/address", gateway.address());
        test::session().USER_TYPE = QStringLiteral("SADM");
        // This name closes the composed texts, as in "from Ganesh Stores".
        test::session().COMP_N = QStringLiteral("Ganesh Stores");
    }
    ~ReminderWindows() override
    {
        // Removes the whole group with the address in it. The gateway member is still alive here,
        // since members are destroyed after this body.
        db::installSettings().remove("sms");
        test::resetSettingsAndSession();
    }

    ReminderEntryWindow* schedule()
    {
        auto* w = ReminderEntryWindow::open(ReminderEntryWindow::Mode::Schedule);
        activate(w);
        return w;
    }
    // The focus ends in the description box, so an `enter()` that follows acts on that box.
    void fillEntry(const char* contact, const char* description)
    {
        entryControls().contact.setText(QString::fromLatin1(contact));
        entryControls().description.setFocus();
        entryControls().description.setText(QString::fromLatin1(description));
    }
    // Joins the six columns with "|" in rowid order, so the newest row comes last. A cell holding
    // one blank stays visible as "| ", while an empty one leaves nothing between the bars.
    QStringList stored()
    {
        QStringList rows;
        QSqlQuery q(file.db());
        q.exec("SELECT REMI_NO, RDATE, DES, CP, D_MOB, D_rep FROM REMIN ORDER BY rowid");
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < 6; ++i)
                cells << q.value(i).toString();
            rows << cells.join(u'|');
        }
        return rows;
    }
    // Returns at the first message or after ten seconds and does not fail by itself; the caller's
    // comparison does. A message already collected ends the wait at once, which is why callers
    // clear the messages before the click.
    void waitForMessage()
    {
        QElapsedTimer clock;
        clock.start();
        while (shown().isEmpty() && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
};

}  // namespace

TEST_F(ReminderWindows, AScheduleEntryIsCheckedSavedAndClearedForTheNext)
{
    // Forty-one stored reminders make the next free number 42.
    for (int i = 1; i <= 41; ++i)
        test::remind("Earlier", "VISIT", "9800000001", QDate(2026, 1, 1));
    ReminderEntryWindow* w = schedule();
    EXPECT_EQ(entryControls().number.text(), "42");
    EXPECT_FALSE(entryControls().number.isEnabled());
    EXPECT_EQ(focusName(), "TXTRDT");
    entryControls().time.clear();
    // The contact is only blanks, yet the single message expected below is about the time: the
    // contact draws no complaint.
    fillEntry("   ", "MARRIAGE DAY");
    QTest::mouseClick(&entryControls().save, Qt::LeftButton);
    EXPECT_EQ(shown(), QStringList{"TIME IS NOT CORRECT"});

    // Two ways of writing a time, with seconds and AM or as plain hours and minutes; the save
    // below takes both without a message.
    entryControls().time.setText("10:30:00 AM");
    entryControls().informTime.setText("9:00");
    fillEntry("Ravi", "MARRIAGE DAY");
    // Enter in the description composes the message. "MARRIAGE DAY" becomes "MARRIAGE ANNIVERSARY"
    // in that text only; the stored row keeps the description as typed.
    entryControls().description.setFocus();
    enter();
    EXPECT_EQ(entryControls().message.text(),
              "Hi Ravi Wish you very Happy MARRIAGE ANNIVERSARY from Ganesh Stores");
    EXPECT_EQ(focusName(), "Command1");
    messages->clear();
    QTest::mouseClick(&entryControls().save, Qt::LeftButton);
    EXPECT_TRUE(shown().isEmpty()) << "no question without a mobile, no message on a save";
    // Mobile and representative were left empty and are stored as one blank each, hence the ending
    // "|Ravi| | ".
    EXPECT_EQ(stored().last(),
              "42|" + QDate::currentDate().toString(Qt::ISODate) + "|MARRIAGE DAY|Ravi| | ");
    EXPECT_EQ(entryControls().number.text(), "43");
    EXPECT_EQ(entryControls().contact.text(), "");
    EXPECT_EQ(entryControls().description.text(), "");
    EXPECT_EQ(entryControls().informTime.text(), "9:00") << "the inform time stays";
    EXPECT_TRUE(entryControls().message.text().startsWith("Hi Ravi")) << "the message stays";
    // The date and time boxes are filled again rather than emptied, so the next entry can be saved
    // without typing them.
    EXPECT_EQ(w->controls().date.dateText(), years::shortDateText(QDate::currentDate()));
    EXPECT_FALSE(entryControls().time.text().isEmpty());
}

TEST_F(ReminderWindows, ABlankContactPassesAndAYesToTheQuestionSendsTheMessage)
{
    schedule();
    fillEntry("  ", "DEMO");
    // A mobile number is what brings up the question on saving; the entry saved without one asks
    // nothing.
    entryControls().mobile.setText("9800000001");
    entryControls().message.setText("Visit tomorrow");
    QTest::mouseClick(&entryControls().save, Qt::LeftButton);
    EXPECT_EQ(shown(), QStringList{"SENS SMS"});
    waitForMessage();
    EXPECT_EQ(stored().size(), 1);
    // The contact's two blanks are stored as typed, not trimmed to one or to nothing.
    EXPECT_TRUE(stored()[0].endsWith("|DEMO|  |9800000001| "));
    // The request arrives through the event loop, so events are pumped until the gateway holds a
    // body, for five seconds at most.
    QElapsedTimer clock;
    clock.start();
    while (gateway.bodies().isEmpty() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(gateway.bodies().size(), 1);
    // The body is form-encoded: the blank in "Visit tomorrow" travels as "+", and "91" stands
    // before the typed number.
    EXPECT_TRUE(gateway.bodies()[0].contains("mobiles=919800000001&message=Visit+tomorrow"));
}

// SHEDULE asks nobody's type: whoever keeps the accounts hands the contact over.
TEST_F(ReminderWindows, TheAccountMastersSheduleFillsTheContactForEveryUser)
{
    {
        masters::Account a =
            newAccount(QStringLiteral("Ravi Stores"), QStringLiteral("Sundry Debtors"));
        a.mobile = QStringLiteral("9800000009");
        storeAccount(a);
    }
    auto* master = ui::AccountMasterWindow::open(QStringLiteral("Ravi Stores"));
    for (const char* type : {"ADM", "", "sadm", "SADM"}) {
        // The previous pass left the entry window active, so the master is brought back before its
        // button is clicked.
        activate(master);
        // The number ends in the length of the type, so "ADM" gives 9800000003 and "" gives
        // 9800000000. It is typed into the master's box and not saved, which shows that the
        // hand-over takes the box and not the stored 9800000009.
        const QString mobile = QStringLiteral("98000000%1").arg(qstrlen(type), 2, 10, QChar(u'0'));
        master->controls().mobile.setText(mobile);
        test::session().USER_TYPE = QString::fromLatin1(type);
        messages->clear();
        QTest::mouseClick(&master->controls().schedule, Qt::LeftButton);
        EXPECT_EQ(shown(), QStringList()) << type;
        // `find` opens nothing, so a window here is the one the click brought up.
        ReminderEntryWindow* w = ReminderEntryWindow::find(ReminderEntryWindow::Mode::Schedule);
        ASSERT_NE(w, nullptr) << type;
        activate(w);
        EXPECT_EQ(entryControls().contact.text(), "Ravi Stores") << type;
        EXPECT_EQ(entryControls().mobile.text(), mobile) << type;
        EXPECT_EQ(focusName(), "TXT_REP") << type;
    }
}

TEST_F(ReminderWindows, TodaysListOffersEachReminderAndReschedulesUnderItsNumber)
{
    // Yesterday's reminder takes number 1 and today's two take 2 and 3. The list must start at 2
    // and leave row 3 empty.
    remind("  Asha ", "BIRTH DAY", "9800000001", QDate::currentDate().addDays(-1));
    remind("  Asha ", "BIRTH DAY");
    remind("Balu", "DEMO", "9800000002");
    auto* list = ReminderListWindow::open();
    activate(list);
    ui::Grid* grid = &list->controls().grid;
    EXPECT_EQ(grid->text(1, 1), "2");
    EXPECT_EQ(grid->text(1, 2), QDate::currentDate().toString("dd-MM-yyyy"));
    EXPECT_EQ(grid->text(3, 1), "");

    grid->setFocus();
    grid->setCurrentCell(1, 1);
    enter();
    EXPECT_TRUE(list->controls().frame.isVisible());
    EXPECT_EQ(focusName(), "CMDOK");
    QTest::mouseClick(&listControls().offer, Qt::LeftButton);
    // The contact was stored as "  Asha " and appears here without the blanks around it.
    EXPECT_EQ(listControls().message.text(),
              "Hi Asha Wish you very Happy BIRTH DAY from Ganesh Stores");
    EXPECT_EQ(listControls().mobile.text(), "9800000001");

    // Moving the current cell is enough to choose another reminder: the buttons are still up from
    // row 1, and the click takes row 2, which is number 3.
    grid->setCurrentCell(2, 1);
    QTest::mouseClick(&listControls().reschedule, Qt::LeftButton);
    ReminderEntryWindow* again = ReminderEntryWindow::find(ReminderEntryWindow::Mode::Reschedule);
    ASSERT_NE(again, nullptr);
    activate(again);
    EXPECT_EQ(entryControls().number.text(), "3");
    EXPECT_EQ(entryControls().contact.text(), "Balu");
    EXPECT_EQ(focusName(), "TXT_REP");
    // The order in which Tab walks the window, starting where the hand-over left the focus. The
    // disabled number box is not part of it.
    const QStringList tabs = {"TXT_REP",  "txtmob",   "cmd_clear", "SEND",    "TXT_MSG",
                              "Command2", "Command1", "TXTDES",    "TXTNAME", "TXTRDT"};
    for (int i = 1; i < tabs.size(); ++i) {
        key(Qt::Key_Tab);
        EXPECT_EQ(focusName(), tabs[i]) << "Tab from " << tabs[i - 1].toStdString();
    }
    // The tab walk ended in TXTRDT, so the focus is moved away before the new date is set.
    entryControls().representative.setFocus();
    again->controls().date.setDateText(years::shortDateText(QDate::currentDate().addDays(7)));
    entryControls().description.setText("DEMO AGAIN");
    // Without a mobile the save asks no question and sends nothing.
    entryControls().mobile.clear();
    QTest::mouseClick(&entryControls().save, Qt::LeftButton);
    const QStringList rows = stored();
    // Three reminders and one more row: a reschedule appends under the old number instead of
    // updating, so number 3 now stands twice.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_TRUE(rows[2].startsWith("3|") && rows[2].contains("|DEMO|Balu|"))
        << "the earlier row is unchanged";
    EXPECT_TRUE(rows[3].startsWith("3|" + QDate::currentDate().addDays(7).toString(Qt::ISODate) +
                                   "|DEMO AGAIN|Balu"));
    // The next number follows the highest one, 3, and not the count of four rows.
    EXPECT_EQ(entryControls().number.text(), "4") << "after its save it enters new reminders";
}

// The list takes its place at every activation; the grid's rows 1 to 5999 are numbered, each number
// behind one blank, used or not; Enter on an empty row offers the buttons as on a listed one, and
// they act on its empty cells.
TEST_F(ReminderWindows, TheListNumbersItsRowsAndEnterOnAnEmptyRowOffersTheButtons)
{
    remind("Asha", "BIRTH DAY");
    auto* list = ReminderListWindow::open();
    activate(list);
    EXPECT_EQ(placeAfterReturn(*list), ui::pxRect(100, 100, 19500, 10000));
    activate(list);
    ui::Grid* grid = &list->controls().grid;
    ASSERT_EQ(grid->rows(), 6000);
    struct Row {
        int row;
        const char* number;
        const char* refNo;
    };
    // The header, the one used row, the first unused row and the last. The 6000 rows include the
    // header, so the numbering ends at 5999.
    const Row rows[] = {{0, "", "Ref No."}, {1, " 1", "1"}, {2, " 2", ""}, {5999, " 5999", ""}};
    for (const Row& r : rows) {
        EXPECT_EQ(grid->text(r.row, 0), r.number) << r.row;
        EXPECT_EQ(grid->text(r.row, 1), r.refNo) << r.row;
    }

    grid->setFocus();
    grid->setCurrentCell(2, 1);
    enter();
    EXPECT_TRUE(list->controls().frame.isVisible());
    EXPECT_EQ(focusName(), "CMDOK");
    QTest::mouseClick(&listControls().offer, Qt::LeftButton);
    // The empty contact, representative and description leave their surrounding blanks standing,
    // so the doubled blanks belong to the expected text. A description that is no greeting gets
    // the "Our representative" wording.
    EXPECT_EQ(listControls().message.text(),
              "Hi  Our representative  will contact you sonn for  from Ganesh Stores");
    EXPECT_EQ(listControls().mobile.text(), "");

    // Enter had moved the focus to CMDOK; the grid needs it back to receive the next Enter.
    grid->setFocus();
    grid->setCurrentCell(5999, 3);
    enter();
    EXPECT_TRUE(list->controls().frame.isVisible());
    QTest::mouseClick(&listControls().reschedule, Qt::LeftButton);
    ReminderEntryWindow* again = ReminderEntryWindow::find(ReminderEntryWindow::Mode::Reschedule);
    ASSERT_NE(again, nullptr);
    const ReminderEntryWindow::Controls c = again->controls();
    // The number box is among them: an empty row hands over an empty number, and no new one is
    // drawn in its place.
    for (const QLineEdit* box :
         {&c.number, &c.contact, &c.description, &c.mobile, &c.representative})
        EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
}

TEST_F(ReminderWindows, SendAllSendsEachListedReminderItsOwnTextAndAnEmptyListSaysSo)
{
    auto* empty = ReminderListWindow::open();
    activate(empty);
    EXPECT_EQ(shown(), QStringList{"NO DATA FOUND"});
    // Opening the empty list has already said this once; clearing shows that SEND ALL says it
    // again.
    messages->clear();
    QTest::mouseClick(&listControls().sendAll, Qt::LeftButton);
    EXPECT_EQ(shown(), QStringList{"NO DATA FOUND"});
    empty->close();
    // Carries out a pending deferred delete now, so the closed list is gone before the next one is
    // opened.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    remind("Asha", "BIRTH DAY", "9800000001");
    remind("Balu", "DEMO", "9800000002");
    auto* list = ReminderListWindow::open();
    activate(list);
    messages->clear();
    QTest::mouseClick(&listControls().sendAll, Qt::LeftButton);
    waitForMessage();
    // One message covers the whole run, although each reminder has its own request.
    EXPECT_EQ(shown(), QStringList{" MESSAGE SEND SUCCESSFULLY"});
    ASSERT_EQ(gateway.bodies().size(), 2);
    EXPECT_EQ(formValue(gateway.bodies()[1], "mobiles"), QStringLiteral("919800000002,"));
    EXPECT_TRUE(gateway.bodies()[1].contains("&message=Hi+Balu+Our"));
    // The message box keeps the text of the last reminder sent.
    EXPECT_TRUE(listControls().message.text().startsWith("Hi Balu Our representative Mohan"));
}

// Every send of the reminders goes to "91" and the number with the blanks around it taken off,
// neither its length nor its digits tested: SEND ALL one request per listed reminder, the
// number followed by a comma; SEND the typed box, the schedule entry's SEND SMS its box, without
// one. Only a number of blanks sends nothing.
TEST_F(ReminderWindows, EverySendGoesToTheTrimmedNumberWhateverItsLength)
{
    // A short number, a usual one, an empty one and one with a dash and a blank inside. Three
    // requests go out, and the contact without a number is named in the message.
    remind("Asha", "BIRTH DAY", "98765");
    remind("Balu", "DEMO", "9800000002");
    remind("Chandra", "DEMO", "");
    remind("Devi", "DEMO", "0-98 765");
    auto* list = ReminderListWindow::open();
    activate(list);
    messages->clear();
    QTest::mouseClick(&listControls().sendAll, Qt::LeftButton);
    waitForMessage();
    EXPECT_EQ(shown(), QStringList{" MESSAGE SEND SUCCESSFULLY\nNO VALID MOBILE NO: Chandra"});
    QStringList sent;
    // A body without the field would show up as "none" in the comparison.
    for (const QByteArray& body : gateway.bodies())
        sent << formValue(body, "mobiles").value_or("none");
    EXPECT_EQ(sent, QStringList({"9198765,", "919800000002,", "910-98 765,"}))
        << "SEND ALL closes each number with a comma";

    // " 12345 " loses its outer blanks and gets "91" in front: "9112345", with no comma. Blanks
    // alone and an empty box both end in the refusal.
    const struct {
        const char* window;
        const char* typed;
        const char* sent;  // nullptr: nothing goes out
    } sends[] = {
        {"FRMREMINL", " 12345 ", "9112345"},
        {"FRMREMINL", "   ", nullptr},
        {"FRMREMI", "4567", "914567"},
        {"FRMREMI", "", nullptr},
    };
    for (const auto& c : sends) {
        SCOPED_TRACE(std::string(c.window) + " '" + c.typed + "'");
        if (QLatin1String(c.window) == QLatin1String("FRMREMI"))
            schedule();
        else
            activate(list);
        // The gateway keeps the bodies of earlier sends, so each case counts from here.
        const qsizetype before = gateway.bodies().size();
        messages->clear();
        // The two windows' mobile and message boxes and their SEND SMS.
        const bool entry = qobject_cast<ReminderEntryWindow*>(window);
        // The controls are held by reference, so these pointers stay good after the temporary
        // returned by `entryControls()` or `listControls()` is gone.
        QLineEdit* mobile = entry ? &entryControls().mobile : &listControls().mobile;
        QLineEdit* message = entry ? &entryControls().message : &listControls().message;
        QPushButton* send = entry ? &entryControls().send : &listControls().send;
        mobile->setText(QString::fromLatin1(c.typed));
        message->setText("Hi");
        QTest::mouseClick(send, Qt::LeftButton);
        waitForMessage();
        if (!c.sent) {
            EXPECT_EQ(shown(), QStringList{"INVALID MOBILE NO"});
            EXPECT_EQ(gateway.bodies().size(), before);
            continue;
        }
        EXPECT_EQ(shown(), QStringList{" MESSAGE SEND SUCCESSFULLY"});
        ASSERT_EQ(gateway.bodies().size(), before + 1);
        EXPECT_EQ(formValue(gateway.bodies().back(), "mobiles"), QString::fromLatin1(c.sent));
    }
}

TEST_F(ReminderWindows, TheMenuGatesBothWindows)
{
    // Overrides the fixture's SADM. The menu refuses ADM for both windows, each with its own
    // spelling of the message, while the account master's button opens the entry for the same
    // type.
    test::session().USER_TYPE = QStringLiteral("ADM");
    EXPECT_EQ(ui::runCommand("REMI"), ui::CommandResult::Refused);
    EXPECT_EQ(ui::runCommand("REMIL"), ui::CommandResult::Refused);
    EXPECT_EQ(shown(), QStringList({"You are not Authorised", "YOU ARE NOT AUTHORISED"}));
}

}  // namespace lekha::test
