/*
 * Drives the register hub window with clicks and typed keys, then checks the messages told, the
 * box that holds the focus and the values stored in the data file. The Hub fixture sets the
 * working year, the user type, two accounts and two products before the window opens, because the
 * window loads its dates and lists as it opens. What the user chose is read back through
 * openRegisterParams. The administration tests go from F10 through the password box to UPDATE and
 * then to the RPT table. A test that opens the hub once per round closes it and handles deferred
 * deletes between the rounds, so that each round starts afresh.
 */
#include "ui/reports/registers/register_hub_window.h"

#include "engine/base/typed_date.h"
#include "engine/db/database.h"
#include "engine/registers/register_admin.h"
#include "engine/shell/users.h"
#include "support/cheap_passwords.h"
#include "support/process_books.h"
#include "support/report_windows.h"
#include "support/sale_books.h"
#include "support/table_bills.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/typed_controls.h"
#include "support/working_books.h"
#include "support/written.h"
#include "ui/dialogs/entry_stand_in.h"
#include "ui/kit/date_box.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_list.h"
#include "ui/kit/twips.h"
#include "ui/reports/registers/open_register_params.h"
#include "ui/shell/administration_window.h"
#include "ui/shell/menu_tree.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;

namespace {

// Finds a control by its object name. The result is null unless both the name and the class match,
// so T must be the control's own class or a base of it: buttons and frames are asked for as
// QWidget.
template <class T = QLineEdit>
T* child(QWidget* w, const char* name)
{
    return w->findChild<T*>(QString::fromLatin1(name));
}

// Members are destroyed in reverse order, so the reset runs while the scripted messages and the
// data file still stand.
struct Hub {
    TestDataFile file;
    ScriptedMessagesScope messages;
    ReportWindowsReset reset;

    Hub()
    {
        // The year runs from 01/04/2024 to 31/03/2025. The tests expect these two days in the date
        // boxes of a fresh hub and as the limits of the first date.
        test::session().FDATE1 = QDate(2024, 4, 1);
        test::session().FDATE2 = QDate(2025, 3, 31);
        // The GST report command refuses a user of type ADM, so the fixture starts as SADM and the
        // test of the refusal changes the type itself.
        test::session().USER_TYPE = QStringLiteral("SADM");
        // CASH is the new file's own.
        addAccount(file, QStringLiteral("Zeta Traders"), 0, 0, QStringLiteral("Sundry Creditors"));
        // The party list is expected in the order of adding, Zeta before Asha, so a list sorted by
        // name would be noticed.
        addAccount(file, QStringLiteral("Asha Stores"), 0, 0);
        addProduct(madeProduct(QStringLiteral("H1"), QStringLiteral("Pencil")));
        addProduct(madeProduct(QStringLiteral("H2"), QStringLiteral("Book")));
    }

    // Waits until the window is active, since Qt gives the keyboard focus to a widget only in the
    // active window and nearly all checks here depend on the focus.
    RegisterHubWindow* open()
    {
        RegisterHubWindow* w = RegisterHubWindow::open();
        waitActive(w);
        return w;
    }
};

// The box belongs to the window, so the pointer is good only as long as that window lives.
DateBox* startBox(QWidget* w)
{
    return &controlsOf<RegisterHubWindow>(w).start;
}

QStringList listTexts(const PickList& list)
{
    return list.names().toStringList();
}

}  // namespace

// The same command is run under two user types. The refused run must leave a message and no
// window, so the window found afterwards can come only from the second run.
TEST(RegisterHub, GstReportOpensTheHubForSadmAlone)
{
    Hub hub;
    test::session().USER_TYPE = QStringLiteral("ADM");
    EXPECT_EQ(runCommand(QString::fromLatin1(kGstReportItem)), CommandResult::Refused);
    EXPECT_EQ(hub.messages->texts(), QStringList({"YOU ARE NOT AUTHORISED"}));
    EXPECT_EQ(RegisterHubWindow::find(), nullptr);
    test::session().USER_TYPE = QStringLiteral("SADM");
    EXPECT_EQ(runCommand(QString::fromLatin1(kGstReportItem)), CommandResult::Opened);
    ASSERT_NE(RegisterHubWindow::find(), nullptr);
    EXPECT_EQ(RegisterHubWindow::find()->windowTitle(), "SALE REGISTER");
}

TEST(RegisterHub, LoadsTheWorkingYearAndPublishesWhatItHoldsUntilItCloses)
{
    Hub hub;
    // Taken before any hub exists and compared as a whole at the end, which shows that the kind,
    // party and days chosen in between leave no trace once the hub is closed.
    const registers::RegisterParams closed = openRegisterParams();
    EXPECT_EQ(closed.period.startText, "01/04/2024") << "no hub: a fresh hub's values";
    EXPECT_EQ(closed.period.endText, "31/03/2025");
    EXPECT_EQ(closed.kind, registers::ReportType::Sale);
    EXPECT_EQ(RegisterHubWindow::openLoaded(), nullptr);
    RegisterHubWindow* w = hub.open();
    EXPECT_EQ(startBox(w)->dateText(), "01/04/2024");
    EXPECT_EQ(w->controls().end.dateText(), "31/03/2025");
    EXPECT_TRUE(w->controls().sale.isChecked());
    EXPECT_FALSE(w->controls().partyWiseSale.isVisible());
    // The parties begin with an entry of two blanks and leave CASH out. The items come by name,
    // not by code: Book (H2) stands before Pencil (H1).
    EXPECT_EQ(listTexts(w->controls().parties), QStringList({"  ", "Zeta Traders", "Asha Stores"}));
    EXPECT_EQ(listTexts(w->controls().items), QStringList({"Book", "Pencil"}));
    EXPECT_EQ(RegisterHubWindow::openLoaded(), w);
    EXPECT_EQ(openRegisterParams().kind, registers::ReportType::Sale);

    w->controls().purchaseReturn.click();
    w->controls().days.setText("30");
    w->controls().party.setFocus();
    // The letters stand inside "Asha Stores", not at its start, so the search has to match within
    // a name. Enter then takes the entry found and moves on to the item summary.
    type("sha");
    press(Qt::Key_Return);
    EXPECT_EQ(w->controls().party.text(), "Asha Stores");
    EXPECT_EQ(focused(), &w->controls().itemSummary);
    const registers::RegisterParams p = openRegisterParams();
    EXPECT_EQ(p.kind, registers::ReportType::PurchaseReturn);
    EXPECT_EQ(p.party, "Asha Stores");
    EXPECT_EQ(p.days, "30");

    w->controls().exit.click();
    // No event loop runs here, so a deferred delete posted by the closing is handled by hand
    // before the hub is looked up again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(RegisterHubWindow::openLoaded(), nullptr);
    EXPECT_EQ(openRegisterParams(), closed) << "closed: the defaults again, nothing kept";
}

// The hub's two pickers share one "list opened by Enter" mark: the first Enter on an empty box
// shows that box's list on its first entry; from then on Enter on either empty box takes the
// entry highlighted there (none, as the hub opened: the box stays empty) and goes on to ITEM
// WISE SUMMERY.
TEST(RegisterHub, ThePickersShareOneMarkOfTheListOpenedByEnter)
{
    struct Order {
        const char *first, *firstList, *second, *secondList;  // the boxes and their lists
    };
    // Both orders are run because the mark is shared: Enter on the name box must count for the
    // item box, and the other way round.
    for (const Order& o : {Order{"Rtxtname", "RLIST", "ITNAME", "ITLIST"},
                           Order{"ITNAME", "ITLIST", "Rtxtname", "RLIST"}}) {
        SCOPED_TRACE(o.first);
        // A new fixture for each order, as the mark must be unset when the first Enter is pressed.
        Hub hub;
        RegisterHubWindow* w = hub.open();
        child(w, o.first)->setFocus();
        press(Qt::Key_Return);
        EXPECT_TRUE(child<PickList>(w, o.firstList)->isVisible());
        EXPECT_EQ(focused(), child(w, o.first)) << "the first Enter opens the list";
        child(w, o.second)->setFocus();
        press(Qt::Key_Return);
        EXPECT_EQ(child<PickList>(w, o.secondList)->currentRow(), -1)
            << "nothing highlighted: the list the hub opened with, not opened again";
        EXPECT_EQ(child(w, o.second)->text(), "");
        EXPECT_EQ(focused(), &w->controls().itemSummary);
        // The hub has to be gone before the next round, or the mark set in this one could still be
        // there.
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(RegisterHub, TheFirstDateMustBeADateOfTheWorkingYear)
{
    Hub hub;
    RegisterHubWindow* w = hub.open();
    struct Case {
        const char* text;
        const char* message;
    };
    // Both ends of the year are inside it: 31/03/2025 passes, and the day after is refused with a
    // message that names both limits. A null message marks a date that is accepted.
    const Case cases[] = {
        {"", "DATE IS NOT VALIED"},
        {"01/04/2024", nullptr},
        {"31/03/2025", nullptr},
        {"01/04/2025", "DATE MUST BE01/04/2024 AND 31/03/2025"},
    };
    for (const Case& c : cases) {
        hub.messages->clear();
        // Empties the box first, so that nothing of the previous case's date is left under the
        // text set next, above all when that text is empty.
        startBox(w)->clearDate();
        startBox(w)->setDateText(QString::fromLatin1(c.text));
        startBox(w)->setFocus();
        press(Qt::Key_Return);
        if (c.message) {
            EXPECT_EQ(hub.messages->texts(), QStringList({c.message})) << c.text;
            // A refused date holds the focus in the box; an accepted one passes it on to the
            // second date.
            EXPECT_EQ(focused(), startBox(w)) << c.text;
        } else {
            EXPECT_TRUE(hub.messages->texts().isEmpty()) << c.text;
            EXPECT_EQ(focused(), &w->controls().end) << c.text;
        }
    }
    // No calendar has this date, yet Enter goes on to the item summary without a check.
    w->controls().end.setDateText("99/99/9999");
    w->controls().end.setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), &w->controls().itemSummary) << "the second date is not tested";
}

TEST(RegisterHub, AStockJournalTypeMovesToTheItemWiseSummary)
{
    Hub hub;
    RegisterHubWindow* w = hub.open();
    // The click alone moves the focus; no Enter is needed after it.
    w->controls().stockOut.click();
    EXPECT_EQ(focused(), &w->controls().itemSummary);
    EXPECT_EQ(openRegisterParams().kind, registers::ReportType::StockOut);
    EXPECT_EQ(w->controls().itemSummary.text(), "ITEM WISE SUMMERY");
}

TEST(RegisterHub, TheAdministrationNeedsThePasswordExactly)
{
    Hub hub;
    CheapPasswords cheap;
    // The arguments are the discount, the password and the VAT, in that order: the boxes below
    // show 5 as the discount and 12 as the VAT.
    ASSERT_EQ(
        test::told(registers::updateRegisterSettings(test::workingBooks(), "5", "Admin1", "12")),
        "");
    RegisterHubWindow* w = hub.open();
    // The VAT is loaded when the hub opens, although its box stays hidden until the password is
    // accepted.
    EXPECT_EQ(w->controls().vat.text(), "12");
    startBox(w)->setFocus();
    press(Qt::Key_F10);
    EXPECT_TRUE(w->controls().admin.isVisible());
    EXPECT_EQ(focused(), &w->controls().password);
    for (const char* name : {"TXTDIS", "TXTVAT", "Command3", "Command4"})
        EXPECT_FALSE(child<QWidget>(w, name)->isVisible()) << name;
    // These differ from "Admin1" in case, in a blank before or after, or altogether. Each must
    // fail, so the password is neither trimmed nor compared without regard to case.
    for (const char* wrong : {"admin1", "Wrong", " Admin1", "Admin1 ", " Admin1 "}) {
        hub.messages->clear();
        w->controls().password.setText(QString::fromLatin1(wrong));
        // The focus is not set again in this loop: a refused password has to leave it in the
        // password box for the next Enter to reach.
        press(Qt::Key_Return);
        EXPECT_EQ(hub.messages->texts(), QStringList({"YOUR ARE NOT AUTHORISED"})) << wrong;
        EXPECT_FALSE(w->controls().discount.isVisible());
    }
    w->controls().password.setText("Admin1");
    press(Qt::Key_Return);
    for (const char* name : {"TXTDIS", "TXTVAT", "lblvat", "Command3", "Command4"})
        EXPECT_TRUE(child<QWidget>(w, name)->isVisible()) << name;
    EXPECT_EQ(focused(), &w->controls().discount);
    EXPECT_EQ(w->controls().discount.text(), "5");
    // Enter in the discount box goes straight to UPDATE and passes over the VAT box.
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), &w->controls().update);

    hub.messages->clear();
    // A discount that is no number stops the whole update: the message quotes the text, RPT keeps
    // its 5 and the controls stay open for a correction.
    w->controls().discount.setText("abc");
    w->controls().update.click();
    EXPECT_EQ(hub.messages->texts(),
              QStringList({"The discount box holds \"abc\", which is not a number."}));
    EXPECT_EQ(hub.file.scalar("SELECT DDISp FROM RPT").toDouble(), 5);
    EXPECT_TRUE(w->controls().discount.isVisible());

    // A fraction is stored as it is. After a successful update the administration closes and the
    // focus returns to the first date.
    w->controls().discount.setText("7.5");
    w->controls().update.click();
    EXPECT_EQ(hub.file.scalar("SELECT DDISp FROM RPT").toDouble(), 7.5);
    EXPECT_FALSE(w->controls().admin.isVisible());
    EXPECT_FALSE(w->controls().clear.isVisible());
    EXPECT_EQ(focused(), startBox(w));
}

TEST(RegisterHub, ClearDataAsksAndEmptiesTheRestaurantsBillsOnYes)
{
    Hub hub;
    addCoded(masters::CodeMaster::PaymentType, {{5, "T5"}});
    addProduct(madeProduct(QStringLiteral("TEA"), QStringLiteral("Tea")));
    // Gives the kot table its one row, while the sale stored next goes to the year's DSALE, so the
    // two can be told apart after the clearing.
    storeTicket(3, 5, QStringLiteral("Tea"), 1);
    storeOneSale(hub.file, 9);
    RegisterHubWindow* w = hub.open();
    // The answer is set before the call, as clearData asks its question while it runs. No must
    // leave the ticket where it is.
    hub.messages->answer(false);
    w->clearData();
    EXPECT_EQ(hub.file.scalar("SELECT COUNT(*) FROM kot").toInt(), 1);
    hub.messages->answer(true);
    w->clearData();
    EXPECT_EQ(hub.file.scalar("SELECT COUNT(*) FROM kot").toInt(), 0);
    // The clearing takes the tickets only; the sale already stored for the year remains.
    EXPECT_EQ(
        hub.file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::yt("DSALE"))).toInt(), 1);
    ASSERT_EQ(hub.messages->entries().size(), 2u);
    EXPECT_EQ(hub.messages->entries()[0].text, "DELETION CONFIRMED");
    EXPECT_TRUE(hub.messages->entries()[1].question);
}

TEST(RegisterHub, TheTypedDateOverlayFillsTheBoxItLiesOver)
{
    Hub hub;
    RegisterHubWindow* w = hub.open();
    QLineEdit* overlay = &w->controls().typedDate;
    const QDate today = QDate::currentDate();
    struct Case {
        const char* typed;
        QString date;
    };
    // A lone "1" is read as the first day of the current month and the year 99 as 1999. The cases
    // build on each other: the third expects the date that the second left in the box.
    const Case cases[] = {
        {"1", years::shortDateText(QDate(today.year(), today.month(), 1))},
        {"01/04/99", "01/04/1999"},
        {"31/04", "01/04/1999"},  // no such day: the box keeps its date
    };
    for (const Case& c : cases) {
        // Which box is filled depends on where the overlay lies, so it is given the exact place of
        // the first date.
        overlay->setGeometry(startBox(w)->geometry());
        overlay->show();
        overlay->clear();
        overlay->setFocus();
        type(QString::fromLatin1(c.typed));
        press(Qt::Key_Return);
        EXPECT_EQ(startBox(w)->dateText(), c.date) << c.typed;
    }
}

// A data file holds no administrator password until one is stored: every password typed is
// refused, whoever types it, and nothing is stored.
TEST(RegisterHub, WithoutAStoredPasswordEveryPasswordTypedIsNotAuthorised)
{
    Hub hub;
    CheapPasswords cheap;
    // The first round keeps the new file's RPT as it is and the second has no row at all. The
    // order matters, since the delete is not undone.
    for (const bool row : {true, false}) {
        if (!row)
            hub.file.exec("DELETE FROM RPT");
        RegisterHubWindow* w = hub.open();
        hub.messages->clear();
        startBox(w)->setFocus();
        press(Qt::Key_F10);
        // F10 says nothing about the absent password; the refusal comes only when one is entered.
        EXPECT_TRUE(hub.messages->texts().isEmpty()) << row;
        EXPECT_EQ(focused(), &w->controls().password);
        // The same password is tried twice, so that a first try which quietly stored it would be
        // found out by the second. The empty text is there because having no password stored must
        // not count as a match for typing none.
        for (const char* typed : {"Shop@1", "Shop@1", " ", ""}) {
            hub.messages->clear();
            w->controls().password.setText(QString::fromLatin1(typed));
            press(Qt::Key_Return);
            EXPECT_EQ(hub.messages->texts(), QStringList({"YOUR ARE NOT AUTHORISED"})) << typed;
            EXPECT_EQ(focused(), &w->controls().password) << typed;
            for (const char* name : {"TXTDIS", "TXTVAT", "Command3", "Command4"})
                EXPECT_FALSE(child<QWidget>(w, name)->isVisible()) << name;
        }
        EXPECT_EQ(registers::isAdminPassword(test::workingBooks(), "Shop@1"), false);
        // Counts rows that hold a password, so it gives 0 both for a row without one and for an
        // empty table.
        EXPECT_EQ(hub.file.scalar("SELECT COUNT(*) FROM RPT WHERE DPASS IS NOT NULL").toInt(), 0);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A new data file has no administrator password until a user of type "ADM" changes his own
// in the administration window: his new password then opens the hub's administration.
TEST(RegisterHub, AnAdmUsersPasswordChangedInTheAdministrationWindowOpensTheAdministration)
{
    Hub hub;
    CheapPasswords cheap;
    // Each user is a name, a password and a type. RAVI is the one of type ADM, and his change of
    // password is what the hub is expected to follow.
    ASSERT_TRUE(
        shell::createFirstUsers(test::workingBooks(), {{"OWNER", "BOSS1", shell::kTypeSuadm},
                                                       {"BOOKS", "LEDGER", shell::kTypeSadm},
                                                       {"RAVI", "DEL9", shell::kTypeAdm}})
            .ok());
    {
        AdministrationWindow admin;
        admin.show();
        waitActive(&admin);
        admin.controls().name.setFocus();
        // The name and the present password come first, then the name again and the new password
        // twice. Each Enter moves on to the next box, so the order of the texts is the order of
        // the boxes.
        for (const char* typed : {"RAVI", "DEL9", "RAVI", "HUB42", "HUB42"}) {
            type(QString::fromLatin1(typed));
            press(Qt::Key_Return);
        }
        press(Qt::Key_Return);  // the footer box: on to SAVE
        press(Qt::Key_Return);  // SAVE
        // A save that succeeds is silent, so any message here tells why the change failed, and the
        // test stops before it blames the hub.
        ASSERT_TRUE(hub.messages->texts().isEmpty())
            << hub.messages->texts().join(" | ").toStdString();
        admin.close();
    }
    RegisterHubWindow* w = hub.open();
    startBox(w)->setFocus();
    press(Qt::Key_F10);
    // Typed without setting the focus, as F10 has already put it in the password box.
    type("HUB42");
    press(Qt::Key_Return);
    EXPECT_TRUE(hub.messages->texts().isEmpty()) << hub.messages->texts().join(" | ").toStdString();
    for (const char* name : {"TXTDIS", "TXTVAT", "Command3", "Command4"})
        EXPECT_TRUE(child<QWidget>(w, name)->isVisible()) << name;
    EXPECT_EQ(focused(), &w->controls().discount);
}

// UPDATE stores the password box's text as typed, blanks and all, with the VAT and the
// discount typed beside it: the new password opens the administration only as it was typed.
TEST(RegisterHub, UpdateStoresANewPasswordAsTypedWithTheVatAndTheDiscount)
{
    Hub hub;
    CheapPasswords cheap;
    ASSERT_EQ(
        test::told(registers::updateRegisterSettings(test::workingBooks(), "0", "Shop@1", "18")),
        "");
    RegisterHubWindow* w = hub.open();
    startBox(w)->setFocus();
    press(Qt::Key_F10);
    type("Shop@1");
    press(Qt::Key_Return);
    ASSERT_EQ(focused(), &w->controls().discount);
    // The box keeps the password that opened the controls. UPDATE stores this box's text, so an
    // update that leaves the box alone writes the same password again.
    EXPECT_EQ(w->controls().password.text(), "Shop@1");

    hub.messages->clear();
    w->controls().password.setText(" New 2 ");
    w->controls().vat.setFocus();
    // Selecting everything makes the typed 5 replace the 18 instead of joining it.
    w->controls().vat.selectAll();
    type("5");
    w->controls().discount.setFocus();
    w->controls().discount.selectAll();
    type("2");
    press(Qt::Key_Return);
    ASSERT_EQ(focused(), &w->controls().update);
    // Space presses the focused button, so the whole update is done from the keyboard.
    press(Qt::Key_Space);
    EXPECT_EQ(hub.messages->texts(), QStringList());
    EXPECT_EQ(hub.file.scalar("SELECT VATP FROM RPT").toDouble(), 5);
    EXPECT_EQ(hub.file.scalar("SELECT DDISp FROM RPT").toDouble(), 2);
    EXPECT_EQ(registers::isAdminPassword(test::workingBooks(), " New 2 "), true);
    // The new password without one or both of its blanks fails, and so does the old one.
    for (const char* other : {"New 2", " New 2", "Shop@1"})
        EXPECT_EQ(registers::isAdminPassword(test::workingBooks(), QString::fromLatin1(other)),
                  false)
            << other;
    EXPECT_FALSE(w->controls().admin.isVisible());
    EXPECT_EQ(focused(), startBox(w));
}

// UPDATE closes every administration control: F10 afterwards asks the password again and offers
// nothing else, so the VAT, the discount and the password cannot be rewritten without it.
TEST(RegisterHub, AfterUpdateF10AsksThePasswordAgainAndOffersNothingElse)
{
    Hub hub;
    CheapPasswords cheap;
    ASSERT_EQ(
        test::told(registers::updateRegisterSettings(test::workingBooks(), "5", "Admin1", "12")),
        "");
    RegisterHubWindow* w = hub.open();
    startBox(w)->setFocus();
    press(Qt::Key_F10);
    type("Admin1");
    press(Qt::Key_Return);
    ASSERT_EQ(focused(), &w->controls().discount);
    // Nothing was edited, so this writes back the values loaded, the password among them, which is
    // why "Admin1" still opens the controls below.
    w->controls().update.click();
    ASSERT_EQ(focused(), startBox(w));

    hub.messages->clear();
    press(Qt::Key_F10);
    EXPECT_EQ(hub.messages->texts(), QStringList());
    EXPECT_EQ(focused(), &w->controls().password);
    // After F10 just the frame and the password box may show; whatever the accepted password had
    // revealed must be hidden again.
    const struct {
        const char* name;
        bool shown;
    } controls[] = {{"Frame3", true},  {"TXTPASS", true},   {"TXTDIS", false},  {"TXTVAT", false},
                    {"lblvat", false}, {"Command3", false}, {"Command4", false}};
    for (const auto& c : controls)
        EXPECT_EQ(child<QWidget>(w, c.name)->isVisible(), c.shown) << c.name;
    // The closed controls keep no password for the next one at the desk.
    EXPECT_EQ(w->controls().password.text(), "");
    // Enter on the emptied box is a failed try like any other and must not reveal UPDATE.
    press(Qt::Key_Return);
    EXPECT_EQ(hub.messages->texts(), QStringList({"YOUR ARE NOT AUTHORISED"}));
    EXPECT_FALSE(w->controls().update.isVisible());

    hub.messages->clear();
    type("Admin1");
    press(Qt::Key_Return);
    for (const char* name : {"TXTDIS", "TXTVAT", "lblvat", "Command3", "Command4"})
        EXPECT_TRUE(child<QWidget>(w, name)->isVisible()) << name;
    EXPECT_EQ(focused(), &w->controls().discount);
}

TEST(RegisterHub, APartyListThatCannotBeReadSaysWhy)
{
    Hub hub;
    // Dropped before the hub opens, because the party list is read during the opening. The window
    // must still appear, with an error that names the table.
    hub.file.exec(QStringLiteral("DROP TABLE %1").arg(db::yt("ACCOUNT")));
    RegisterHubWindow* w = hub.open();
    ASSERT_NE(w, nullptr);
    ASSERT_FALSE(hub.messages->texts().isEmpty());
    EXPECT_TRUE(hub.messages->texts()[0].startsWith("ERROR "))
        << hub.messages->texts()[0].toStdString();
    EXPECT_TRUE(hub.messages->texts()[0].contains("ACCOUNT"));
}

// The hub's overlay takes what is typed as it stands; Enter over a date box closes it and gives
// that box the focus, the box taking the date or, for a text that spells none, keeping its own
// without a word.
TEST(RegisterHub, TheTypedDateOverlayClosesOnEnterOverADateBoxWhetherOrNotItSpellsADate)
{
    Hub hub;
    RegisterHubWindow* w = hub.open();
    QLineEdit* overlay = &w->controls().typedDate;
    DateBox* end = &w->controls().end;
    const QDate today = QDate::currentDate();
    struct Case {
        DateBox* box;
        const char* typed;
        QString date;  // what the box then shows
    };
    // Read before the loop. The three cases that expect it must stand before "1x", which is the
    // first to change this box.
    const QString start = startBox(w)->dateText();
    // The day comes first: 05/03/24 is 5 March 2024, and 05/13/24 fails for want of a 13th month,
    // so the second date keeps 05/03/2024. In "1x" the leading 1 is enough to give the first of
    // the current month, while "0" names no day.
    const Case cases[] = {
        {startBox(w), "31/04", start},
        {startBox(w), "", start},
        {startBox(w), "0", start},
        {startBox(w), "1x", years::shortDateText(QDate(today.year(), today.month(), 1))},
        {end, "05/03/24", "05/03/2024"},
        {end, "05/13/24", "05/03/2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        hub.messages->clear();
        overlay->setGeometry(c.box->geometry());
        overlay->show();
        overlay->setFocus();
        // The overlay still holds the last case's text after it closes, so it has to be emptied
        // before typing.
        overlay->clear();
        type(QString::fromLatin1(c.typed));
        EXPECT_EQ(overlay->text(), c.typed) << "every character stays as typed";
        press(Qt::Key_Return);
        EXPECT_EQ(c.box->dateText(), c.date);
        EXPECT_EQ(hub.messages->texts(), QStringList());
        EXPECT_FALSE(overlay->isVisible());
        EXPECT_EQ(focused(), c.box);
        EXPECT_EQ(overlay->text(), c.typed) << "the overlay keeps its text";
    }

    // Lying over neither box, Enter does nothing.
    overlay->setGeometry(ui::pxRect(10320, 7320, 1215, 375));
    overlay->show();
    overlay->setFocus();
    // Typed without clearing: the 12 joins the "05/13/24" left by the last case, which gives the
    // "05/13/2412" checked below.
    type("12");
    press(Qt::Key_Return);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(focused(), overlay);
    EXPECT_EQ(overlay->text(), "05/13/2412");
    EXPECT_EQ(hub.messages->texts(), QStringList());
}
