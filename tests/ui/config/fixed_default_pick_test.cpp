/*
 * Tests the boxes in the POS frame that pick a fixed party or a fixed sale type: typing searches a
 * list, Enter confirms or picks, and the arrow keys move between box and list. PosFrame prepares
 * the accounts, the types and any stored defaults, then opens the window and shows the frame.
 * Party boxes and type boxes search by different rules, so they have separate test groups. Typing
 * a sale party also changes the running settings at once, while the data file changes on update,
 * and the last test follows such a party into a sale bill.
 */
#include "support/code_masters.h"
#include "support/deleted_masters.h"
#include "support/ledger_fixture.h"
#include "support/pick_lists.h"
#include "support/qt_print.h"
#include "support/stored_settings.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/written.h"
#include "ui/config/configuration_window.h"
#include "ui/entry/sale_window.h"
#include "ui/kit/account_taker.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/messages.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_openers.h"
#include "ui/kit/windows.h"
#include "ui/masters/account_master_window.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;

namespace {

// Accounts CASH, SALES, SAMPLE and four sale types; the POS frame shown.
struct PosFrame {
    // Declared before the window so that it is destroyed after it: members go in reverse order,
    // and the window works on this file.
    TestDataFile file;
    std::unique_ptr<ConfigurationWindow> w;

    explicit PosFrame(const QHash<QString, QString>& stored = {})
    {
        EXPECT_TRUE(file.ok());
        test::deleteAccounts();
        // Added out of order on purpose of the lookups below: the list shows them by name, so CASH
        // is the first entry, SALES the second and SAMPLE the last.
        for (const char* name : {"SAMPLE", "CASH", "SALES"})
            addAccount(file, name, 0, 0);
        addCodes(masters::CodeMaster::SaleType, {"CASH SALE", "CREDIT", "RETAIL", "WHOLESALE"});
        if (!stored.isEmpty())
            storeConfiguration(stored);
        open();
    }
    // May be called again to reload the window after the data has changed. The new window is built
    // before the old one is destroyed, so a test that needs the old one gone first calls
    // w.reset().
    void open()
    {
        w = std::make_unique<ConfigurationWindow>();
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        // A number above zero in this box shows the frame and moves the focus into it; the pick
        // boxes cannot take the focus while the frame is hidden.
        QTest::keyClick(box("TXT_POS"), '1');
    }
    QLineEdit* box(const char* name) { return w->findChild<QLineEdit*>(name); }
    QAbstractItemView* list(const char* name) { return w->findChild<QAbstractItemView*>(name); }
    QString focusName() { return QApplication::focusWidget()->objectName(); }
    void into(const char* name) { box(name)->setFocus(); }
    void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    void type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    QString highlighted(const char* name) { return test::highlighted(list(name)); }
};

}  // namespace

TEST(FixedSaleParty, TypingSearchesTheAccountsAndARejectedLetterIsNotShown)
{
    PosFrame pos;
    pos.into("TXTNAME_S");
    pos.type("s");
    EXPECT_TRUE(pos.list("WLIST_S")->isVisible());
    // Both SALES and SAMPLE start with "s"; the first in the list wins.
    EXPECT_EQ(pos.highlighted("WLIST_S"), "SALES");
    pos.type("a");
    EXPECT_EQ(pos.highlighted("WLIST_S"), "SALES");
    // No account starts with "sax", so the x is dropped and both text and highlight stay as they
    // were for "sa".
    pos.type("x");
    EXPECT_EQ(pos.box("TXTNAME_S")->text(), "sa");
    EXPECT_EQ(pos.highlighted("WLIST_S"), "SALES");
    EXPECT_EQ(test::settings().d_SALE_N_FIX, "sa") << "the fixed party changes as it is typed";
    pos.press(Qt::Key_Return);
    EXPECT_EQ(pos.box("TXTNAME_S")->text(), "SALES");
    EXPECT_EQ(test::settings().d_SALE_N_FIX, "SALES");
    EXPECT_FALSE(pos.list("WLIST_S")->isVisible());
    EXPECT_EQ(pos.focusName(), "TXT_SALE_TY_FIX");
}

TEST(FixedSaleParty, TheSearchIgnoresCaseAndThePickShowsTheNameAsStored)
{
    PosFrame pos;
    masters::Account sales = (*masters::loadAccount(workingBooks(), "SALES"))->row;
    sales.NAME = "Sales";
    // The old name is passed beside the changed row, because NAME itself is what changes.
    ASSERT_EQ(test::told(masters::saveAccount(workingBooks(), sales, "SALES")), QString());
    pos.open();
    pos.into("TXTNAME_S");
    pos.type("s");
    EXPECT_EQ(pos.highlighted("WLIST_S"), "Sales");
    pos.press(Qt::Key_Return);
    EXPECT_EQ(pos.box("TXTNAME_S")->text(), "Sales");
}

TEST(FixedSaleParty, TypingChangesTheNextBillsPartyAndReopeningBringsBackTheStoredOne)
{
    PosFrame pos({{"d_SALE_N_FIX", "CASH"}});
    EXPECT_EQ(test::settings().d_SALE_N_FIX, "CASH");
    pos.into("TXTNAME_S");
    // The cursor stands at the end, so CASH becomes CAS, and the running setting follows without
    // an update.
    pos.press(Qt::Key_Backspace);
    EXPECT_EQ(test::settings().d_SALE_N_FIX, "CAS");
    // The old window goes first, so the reload by the new one is the last thing to touch the
    // settings.
    pos.w.reset();
    pos.open();
    EXPECT_EQ(test::settings().d_SALE_N_FIX, "CASH");
    EXPECT_EQ(pos.box("TXTNAME_S")->text(), "CASH");
}

TEST(FixedSaleParty, BackspaceCutsFromTheTrimmedText)
{
    // The stored text is three characters long with its blank. Backspace trims it to "AB" and then
    // cuts one letter, leaving "A"; an ordinary backspace would have removed just the blank.
    PosFrame pos({{"d_SALE_N_FIX", "AB "}});
    pos.into("TXTNAME_S");
    EXPECT_EQ(pos.box("TXTNAME_S")->text(), "AB ");
    EXPECT_EQ(pos.box("TXTNAME_S")->cursorPosition(), 3);
    pos.press(Qt::Key_Backspace);
    EXPECT_EQ(pos.box("TXTNAME_S")->text(), "A");
    EXPECT_TRUE(pos.list("WLIST_S")->isVisible());
}

TEST(FixedSaleParty, EnterConfirmsAStoredNameAndAnApostropheIsFound)
{
    // Stored in small letters before the account exists, hence the second open() below. Enter
    // finds the account whatever the case and shows the account's own spelling.
    PosFrame pos({{"d_SALE_N_FIX", "ram's store"}});
    addAccount(pos.file, "RAM'S STORE", 0, 0);
    pos.open();
    pos.into("TXTNAME_S");
    pos.press(Qt::Key_Return);
    EXPECT_EQ(pos.box("TXTNAME_S")->text(), "RAM'S STORE");
    EXPECT_EQ(pos.focusName(), "TXT_SALE_TY_FIX");
    // The box still shows the full name, but Enter looks the account up again and does not trust
    // the text, so the focus stays.
    test::deleteAccount(QStringLiteral("RAM'S STORE"));
    pos.into("TXTNAME_S");
    pos.press(Qt::Key_Return);
    EXPECT_EQ(pos.focusName(), "TXTNAME_S") << "a deleted account is not confirmed";
}

TEST(FixedSaleParty, EnterInTheEmptyBoxOpensTheListAndTheNextEnterPicks)
{
    PosFrame pos;
    pos.into("TXTNAME_S");
    // The first Enter opens the list on its first entry and keeps the focus in the box; the second
    // takes that entry.
    pos.press(Qt::Key_Return);
    EXPECT_TRUE(pos.list("WLIST_S")->isVisible());
    EXPECT_EQ(pos.highlighted("WLIST_S"), "CASH");
    EXPECT_EQ(pos.focusName(), "TXTNAME_S");
    pos.press(Qt::Key_Return);
    EXPECT_EQ(pos.box("TXTNAME_S")->text(), "CASH");
    EXPECT_EQ(pos.focusName(), "TXT_SALE_TY_FIX");
}

TEST(FixedSaleParty, DownMovesIntoTheListPastTheLastMatchAndUpOnTheFirstComesBack)
{
    PosFrame pos;
    pos.into("TXTNAME_S");
    // Down opens the list and steps on by one in the same key press, from CASH to SALES.
    pos.press(Qt::Key_Down);
    EXPECT_EQ(pos.focusName(), "WLIST_S");
    EXPECT_EQ(pos.highlighted("WLIST_S"), "SALES") << "the second entry before any match";
    pos.press(Qt::Key_Up);
    EXPECT_EQ(pos.highlighted("WLIST_S"), "CASH");
    pos.press(Qt::Key_Up);
    EXPECT_FALSE(pos.list("WLIST_S")->isVisible());
    EXPECT_EQ(pos.focusName(), "TXTNAME_S");
    pos.type("sam");
    // "sam" already highlights SAMPLE, the last entry, so Down moves the focus into the list but
    // the highlight has nowhere further to go.
    pos.press(Qt::Key_Down);
    EXPECT_EQ(pos.highlighted("WLIST_S"), "SAMPLE") << "the match was the last entry";
    pos.press(Qt::Key_Return);
    EXPECT_EQ(pos.box("TXTNAME_S")->text(), "SAMPLE");
    EXPECT_EQ(pos.focusName(), "TXT_SALE_TY_FIX");
}

TEST(FixedSaleParty, F3OpensTheAccountMasterAndWritesNothingBack)
{
    PosFrame pos({{"d_PUR_N_FIX", "CASH"}});
    // An earlier F3 waits for its account: the party box's F3 ends that wait too.
    struct Waiting : QWidget, AccountTaker {
        void takeAccount(const masters::Account&) override {}
    } sale;
    AccountMasterWindow::openFor(&sale, &sale, masters::AccountCaller::Sale);
    pos.into("TXTNAME_P");
    pos.press(Qt::Key_F3);
    auto* master = Windows::find<AccountMasterWindow>();
    ASSERT_NE(master, nullptr);
    EXPECT_TRUE(master->isVisible());
    // Opening from a party box must clear the earlier caller; otherwise an account chosen now
    // would be handed to a window that did not ask for it this time.
    EXPECT_EQ(master->waitingCaller(), std::nullopt) << "no window takes the account back";
    EXPECT_EQ(pos.box("TXTNAME_P")->text(), "CASH");
    master->close();
    pos.into("TXTNAME_S");
    pos.press(Qt::Key_Down);
    pos.press(Qt::Key_F3);
    master = Windows::find<AccountMasterWindow>();
    ASSERT_NE(master, nullptr);
    EXPECT_TRUE(master->isVisible()) << "the sale party list's F3 opens it too";
    EXPECT_EQ(master->waitingCaller(), std::nullopt);
    master->close();
    // Deferred deletions wait for the event loop, which the test does not return to, so they are
    // run here while the data file still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(FixedSaleType, EnterInTheEmptyBoxShowsTheListBelowItAndTheNextEnterPicks)
{
    PosFrame pos;
    pos.into("TXTCLP_S");
    pos.press(Qt::Key_Return);
    QAbstractItemView* list = pos.list("LIST2");
    EXPECT_TRUE(list->isVisible());
    // Opened by Enter the list stands 400 twips below the top of the box; opened by typing it
    // stands 550 below, as the next test checks.
    EXPECT_EQ(list->y(), pos.box("TXTCLP_S")->y() + px(400));
    EXPECT_EQ(pos.highlighted("LIST2"), "CASH SALE");
    pos.press(Qt::Key_Return);
    EXPECT_EQ(pos.box("TXTCLP_S")->text(), "CASH SALE");
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(pos.focusName(), "TXT_SALE_BILL_SUND");
}

TEST(FixedSaleType, TheSearchStartsAtTheSecondTypeAndAMissFallsBackToTheSharedPrefix)
{
    PosFrame pos;
    pos.into("TXTCLP_S");
    pos.type("r");
    EXPECT_EQ(pos.highlighted("LIST2"), "RETAIL");
    EXPECT_EQ(pos.list("LIST2")->y(), pos.box("TXTCLP_S")->y() + px(550));
    pos.box("TXTCLP_S")->setFocus();
    pos.press(Qt::Key_Backspace);
    EXPECT_EQ(pos.box("TXTCLP_S")->text(), "");
    // The search skips the first entry, so "c" finds CREDIT and passes over CASH SALE.
    pos.type("c");
    EXPECT_EQ(pos.highlighted("LIST2"), "CREDIT") << "CASH SALE, the first, is never searched";
    // Among the types only CASH SALE starts with "ca", and it is not searched. The text falls back
    // to "c", the part it shares with the highlighted CREDIT.
    pos.type("a");
    EXPECT_EQ(pos.box("TXTCLP_S")->text(), "c") << "a miss shows the shared prefix";
}

TEST(FixedSaleType, ConfirmingTheTypedTypeAddsItToTheListOnceMore)
{
    PosFrame pos({{"d_SALE_TY_N_FIX", "retail"}});
    pos.into("TXTCLP_S");
    pos.press(Qt::Key_Return);
    EXPECT_EQ(pos.box("TXTCLP_S")->text(), "RETAIL");
    // Four types were added and the confirmed one is appended, so there are five entries with
    // RETAIL at index 4 as well as in its own place.
    EXPECT_EQ(entryCount(pos.list("LIST2")), 5);
    EXPECT_EQ(entryAt(pos.list("LIST2"), 4), "RETAIL");
    EXPECT_FALSE(pos.list("LIST2")->isVisible()) << "left hidden as it was";
    EXPECT_EQ(pos.focusName(), "TXT_SALE_BILL_SUND");
}

TEST(FixedSaleType, UpInTheListMovesUpAndOnTheFirstEntryReturnsToTheBox)
{
    PosFrame pos;
    pos.into("TXTCLP_S");
    pos.type("r");
    // "r" highlighted RETAIL at index 2, and Down goes one further to WHOLESALE at index 3.
    pos.press(Qt::Key_Down);
    EXPECT_EQ(pos.focusName(), "LIST2");
    EXPECT_EQ(pos.highlighted("LIST2"), "WHOLESALE");
    // Puts the highlight back on RETAIL, so that three Ups pass CREDIT and CASH SALE and the third
    // leaves the list.
    highlightRow(pos.list("LIST2"), 2);
    pos.press(Qt::Key_Up);
    EXPECT_EQ(pos.highlighted("LIST2"), "CREDIT");
    pos.press(Qt::Key_Up);
    pos.press(Qt::Key_Up);
    EXPECT_FALSE(pos.list("LIST2")->isVisible());
    EXPECT_EQ(pos.focusName(), "TXTCLP_S");
}

TEST(FixedSaleType, EnterInTheListTakesTheEntryWithoutLookingItUp)
{
    PosFrame pos;
    pos.into("TXTCLP_P");
    // Down from the empty box goes to the second entry, CREDIT. This is the purchase box, which
    // behaves like the sale one.
    pos.press(Qt::Key_Down);
    pos.press(Qt::Key_Return);
    EXPECT_EQ(pos.box("TXTCLP_P")->text(), "CREDIT");
    EXPECT_EQ(pos.focusName(), "TXT_PUR_BILL_SUND");
}

TEST(FixedDefaults, UpdateStoresTheFourPickBoxesAsTheyStand)
{
    // A type that is not in the list: update does not check it, so it must come back unchanged.
    PosFrame pos({{"d_PUR_TY_N_FIX", "NO SUCH TYPE"}});
    ScriptedMessagesScope messages;
    pos.into("TXTNAME_S");
    pos.type("ca");
    // Moves the focus away without Enter, so the unfinished "ca" is neither confirmed nor
    // completed to CASH before it is stored.
    pos.w->findChild<QWidget*>("Command7")->setFocus();
    pos.press(Qt::Key_Return);
    EXPECT_EQ(messages->texts(), QStringList({"DATA UPDATED SUCESSFULLY"}));
    EXPECT_EQ(pos.file.scalar("SELECT d_SALE_N_FIX FROM RPTSS").toString(), "ca");
    EXPECT_EQ(pos.file.scalar("SELECT d_PUR_TY_N_FIX FROM RPTSS").toString(), "NO SUCH TYPE");
    EXPECT_EQ(pos.file.scalar("SELECT d_PUR_N_FIX FROM RPTSS").toString(), " ");
}

TEST(FixedSaleParty, APartyTypedAndLeftWithoutUpdateStartsTheNextSaleBill)
{
    PosFrame pos;
    // Set after the window has opened, because opening reloads the settings and would overwrite
    // it.
    test::settings().d_SALE_FIX = 1;
    pos.into("TXTNAME_S");
    pos.type("sa");
    pos.press(Qt::Key_Return);
    ASSERT_EQ(pos.box("TXTNAME_S")->text(), "SALES");
    pos.w.reset();  // closed without UPDATE

    // The bill takes its party from the running settings, which still hold SALES although the data
    // file was never updated. QPointer turns null if the window is deleted, so the check on it
    // means something.
    QPointer<SaleWindow> sale = SaleWindow::open();
    ASSERT_TRUE(sale);
    EXPECT_EQ(sale->findChild<QLineEdit*>("TXTNAME")->text(), "SALES");
    sale->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
