/*
 * Plays a shop user's work in the account master with key presses and clicks, then checks the
 * boxes, the messages told and the rows stored. A test adds the accounts it needs through the
 * engine, opens the window, activates it and only then types, because keys go to the box that has
 * the focus. Messages pile up in shown() until messages->clear(), so an expected list covers all
 * that was told since the last clear. A test that opens the master afresh closes it and flushes
 * the deferred deletes first, as an open master does not reload.
 */
#include "ui/masters/account_master_window.h"
#include "engine/masters/account.h"
#include "engine/masters/account_entry.h"
#include "master_window_fixture.h"
#include "support/account_books.h"
#include "support/code_masters.h"
#include "support/ledger_fixture.h"
#include "support/test_settings.h"
#include "support/typed_controls.h"
#include "support/working_books.h"
#include "support/written.h"
#include "ui/kit/account_taker.h"
#include "ui/kit/grid.h"
#include "ui/kit/pick_box.h"
#include "ui/masters/account_list_window.h"
#include "ui/masters/code_master_window.h"
#include "ui/shell/menu_tree.h"

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;

namespace {

// A bank account pays bills and vouchers as well as being their party.
constexpr const char* kPaysBills = "Bank Accounts";

class AccountMaster : public MasterWindowTest {
protected:
    // Built from the fixture's window and not from master, so the tests activate the master before
    // they read its boxes.
    AccountMasterWindow::Controls controls() const
    {
        return controlsOf<AccountMasterWindow>(window);
    }
    // Stale once the window is closed and its deferred delete has run; the tests set it again
    // through open() before using it.
    AccountMasterWindow* master = nullptr;

    // Opens the master as the menu's ADD does, or on an account as the list does.
    void open(const QString& account = {})
    {
        master = AccountMasterWindow::open(account);
        activate(master);
    }
    // Saves through the engine without a window. The ASSERT_EQ leaves just this helper when it
    // fails, so the calling test is marked failed but still runs on. The default mobile is a
    // single blank, the form in which the window itself stores a box left empty.
    void addAccount(const QString& name, const QString& mobile = " ",
                    const QString& group = "Sundry Debtors")
    {
        masters::AccountEntry e;
        e.name = name;
        e.group = group;
        e.mobile = mobile;
        e.entryTy = "ACCOUNT";
        ASSERT_EQ(
            test::told(masters::saveAccount(
                test::workingBooks(), masters::accountFromEntry(masters::preparedForSave(e)), {})),
            QString());
    }
    // Counts the whole table, which also holds accounts no test added, such as CASH; compare it
    // before and after rather than with a fixed number.
    int accounts() { return file.scalar("SELECT COUNT(*) FROM \"4ACCOUNT\"").toInt(); }
};

// Stands in for an entry window that opened the master with F3 for a payment mode.
struct PaymentModeBox : QWidget, AccountTaker {
    masters::Account taken;
    int calls = 0;
    void takeAccount(const masters::Account& a) override
    {
        // A copy, so the test can read it after the master has closed; the count next to it tells
        // no call from one and one from two.
        taken = a;
        ++calls;
    }
};

}  // namespace

TEST_F(AccountMaster, ACreditBalanceAccountMadeByKeysIsInTheAccountList)
{
    // Goes through the menu command instead of open(), so the window has to be looked up
    // afterwards.
    ASSERT_EQ(runCommand("ACADA"), CommandResult::Opened) << "Master > ACCOUNT > ADD";
    master = Windows::find<AccountMasterWindow>();
    ASSERT_NE(master, nullptr);
    activate(master);
    ASSERT_EQ(focusName(), "TXTCNAME");
    type("Ravi Traders");
    enter();
    type("R1");
    enter();
    ASSERT_EQ(focusName(), "TXTGROUP");
    // Both Sundry Creditors and Sundry Debtors begin with these letters; Enter takes the
    // creditors. Until then the box keeps just what was typed.
    type("sun");
    EXPECT_EQ(controls().group.text(), "sun");
    enter();
    EXPECT_EQ(controls().group.text(), "Sundry Creditors");
    EXPECT_EQ(controls().drCr.text(), "C") << "the group proposes its side";
    ASSERT_EQ(focusName(), "TXTOPBAL");
    type("2500");
    // The first Enter goes to the D/C box, the second accepts its proposed C and goes on to the
    // first address line.
    enters(2);
    type("12 Market Road");
    enters(2);
    ASSERT_EQ(focusName(), "TXTAD3");
    type("my");
    enter();
    // One pick fills district, state and state code, and the cursor then skips the state box and
    // lands on the telephone.
    EXPECT_EQ(controls().district.text(), "Mysuru");
    EXPECT_EQ(controls().state.text(), "Karnataka");
    EXPECT_EQ(controls().stateCode.text(), "29");
    ASSERT_EQ(focusName(), "TXTTEL");
    enters(2);
    type("9845012345");
    // Seven steps from the mobile box: e-mail, TXTCP, TXTIT, TXTLST, TXTCST, TXTTIN and then the
    // product group.
    enters(7);
    ASSERT_EQ(focusName(), "TXT_P_GROUP");
    type("r");
    enter();
    ASSERT_EQ(focusName(), "Command1");
    enter();
    EXPECT_TRUE(shown().isEmpty()) << shown().join(" | ").toStdString();

    // The side picks the column: 2500 on side C goes to OP_BAL_CR and leaves OP_BAL at zero.
    // UN_GROUP was never typed; it follows from the group taken.
    EXPECT_EQ(stored("OP_BAL", "Ravi Traders").toDouble(), 0.0);
    EXPECT_EQ(stored("OP_BAL_CR", "Ravi Traders").toDouble(), 2500.0);
    EXPECT_EQ(stored("ADC", "Ravi Traders").toString(), "C");
    EXPECT_EQ(stored("UN_GROUP", "Ravi Traders").toString(), "Current Liability");
    EXPECT_EQ(stored("add3", "Ravi Traders").toString(), "Mysuru");
    EXPECT_EQ(stored("TIN", "Ravi Traders").toString(), "29");
    EXPECT_EQ(stored("mobile", "Ravi Traders").toString(), "9845012345");
    EXPECT_EQ(stored("d_prd_group", "Ravi Traders").toString(), "Rice");
    // The telephone box was passed over empty, and an empty box is stored as a single blank.
    EXPECT_EQ(stored("tel", "Ravi Traders").toString(), " ");
    EXPECT_EQ(controls().name.text(), "") << "ready for the next account";
    EXPECT_EQ(controls().productGroup.text(), "Rice") << "the product group stays";
    EXPECT_EQ(focusName(), "TXTCNAME");

    AccountListWindow* listWindow = AccountListWindow::open();
    activate(listWindow);
    auto* grid = &listWindow->controls().grid;
    int row = 1;
    // Without a match the loop ends with row equal to rows(), and the ASSERT_LT below stops the
    // test before that row is read.
    while (row < grid->rows() && grid->text(row, 1) != "Ravi Traders")
        ++row;
    ASSERT_LT(row, grid->rows());
    EXPECT_EQ(grid->text(row, 3), "Sundry Creditors");
    EXPECT_EQ(grid->text(row, 4), "0.00");
    EXPECT_EQ(grid->text(row, 5), "2,500.00");
    EXPECT_EQ(grid->text(row, 6), "9845012345");
}

TEST_F(AccountMaster, ARenameReachesEveryTableThatNamedTheAccount)
{
    addAccount("Old Name", " ", kPaysBills);
    seedAccountBooks(file, "Old Name");
    // Counted before the rename, as the old name is gone from these places afterwards.
    const QMap<QString, int> before = placesNaming(file, "Old Name");
    open("Old Name");
    ASSERT_EQ(controls().name.text(), "Old Name");
    retype("New Name");
    QTest::mouseClick(&controls().save, Qt::LeftButton);
    EXPECT_TRUE(shown().isEmpty()) << shown().join(" | ").toStdString();
    EXPECT_TRUE(stored("NAME", "Old Name").isNull());
    EXPECT_EQ(stored("NAME", "New Name").toString(), "New Name");
    for (const QString& place : accountBookPlaces()) {
        // A place that never named the account would pass the next two checks with 0 equal to 0,
        // so the seeded books must reach all of them.
        EXPECT_GE(before[place], 1) << place.toStdString();
        EXPECT_EQ(rowsNaming(file, place, "New Name"), before[place]) << place.toStdString();
        EXPECT_EQ(rowsNaming(file, place, "Old Name"), 0) << place.toStdString();
    }
    EXPECT_EQ(master->loadedName(), "") << "a second save is a new account";
}

TEST_F(AccountMaster, ARenameToAnotherAccountsNameIsRefusedAndNothingChanges)
{
    addAccount("Anand", " ", kPaysBills);
    addAccount("Bharat");
    seedAccountBooks(file, "Anand");
    const QMap<QString, int> named = placesNaming(file, "Anand");
    const int before = accounts();
    open("Anand");
    // Differs from the stored Bharat in its capitals alone, so the check for a taken name must
    // ignore case.
    retype("BHARAT");
    key(Qt::Key_Tab);
    EXPECT_EQ(shown(), QStringList({"NAME ALREADY EXIST"}));
    EXPECT_EQ(focusName(), "TXTCNAME");
    // The first refusal came from leaving the box. The save has to refuse by itself too, or a
    // click would store the duplicate.
    QTest::mouseClick(&controls().save, Qt::LeftButton);  // saving all the same
    EXPECT_TRUE(shown().endsWith("NAME ALREADY EXIST"));
    EXPECT_EQ(accounts(), before);
    EXPECT_EQ(stored("NAME", "Anand").toString(), "Anand");
    EXPECT_EQ(placesNaming(file, "Anand"), named);
    // Equal counts prove nothing if the books never named Anand, so at least one row is demanded
    // in each place.
    for (const QString& place : accountBookPlaces())
        EXPECT_GE(named[place], 1) << place.toStdString();
}

TEST_F(AccountMaster, AQuoteInTheNameAndAddressSurvivesSaveAndReload)
{
    // A single quote ends a text literal in SQL. The name meets that risk twice, when it is
    // written and when it is the key that finds the row again.
    open();
    type("D'Souza & Sons");
    enters(2);
    enter();  // the group list opens on its first row
    enter();  // and takes it
    EXPECT_EQ(controls().group.text(), "Bank Accounts");
    enters(2);
    type("12, St. Mary's Road");
    QTest::mouseClick(&controls().save, Qt::LeftButton);
    EXPECT_EQ(stored("add1", "D'Souza & Sons").toString(), "12, St. Mary's Road");
    // The window must be really gone, or the next open would show the boxes it still holds instead
    // of the stored row.
    master->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    open("D'Souza & Sons");
    EXPECT_EQ(controls().name.text(), "D'Souza & Sons");
    EXPECT_EQ(controls().address1.text(), "12, St. Mary's Road");
    EXPECT_EQ(controls().group.text(), "Bank Accounts");
    EXPECT_EQ(controls().drCr.text(), "D");
}

TEST_F(AccountMaster, AGroupedBalanceIsStoredWholeAndOneThatIsNoAmountIsRefused)
{
    // The grouping comma is dropped and a leading number is taken without what follows it, so "250
    // abc" gives 250 and "5-" gives 5. Text with no leading number is refused, and so is 1e308, a
    // number too large for a balance.
    const struct {
        const char* typed;
        double stored;  // below 0: nothing stored
    } cases[] = {{"12,345.50", 12345.5}, {"250 abc", 250}, {"12abc", 12}, {"5-", 5},
                 {"1e308", -1},          {"abc", -1}};
    for (const auto& c : cases) {
        open();
        // The typed text is part of the name, so the cases make separate accounts and none meets
        // the taken-name refusal.
        const QString name = QStringLiteral("Balance %1").arg(QString::fromLatin1(c.typed));
        type(name);
        enters(2);
        type("sun");
        enter();  // Sundry Creditors, on the credit side
        ASSERT_EQ(focusName(), "TXTOPBAL");
        type(QString::fromLatin1(c.typed));
        messages->clear();
        QTest::mouseClick(&controls().save, Qt::LeftButton);
        if (c.stored >= 0) {
            EXPECT_TRUE(shown().isEmpty()) << shown().join(" | ").toStdString();
            EXPECT_DOUBLE_EQ(stored("OP_BAL_CR", name).toDouble(), c.stored);
        } else {
            // Exactly one message, nothing stored and the cursor back in the balance box, so the
            // user can correct the amount at once.
            ASSERT_EQ(shown().size(), 1) << c.typed;
            EXPECT_TRUE(shown().first().startsWith("The Op. Bal box holds")) << c.typed;
            EXPECT_FALSE(stored("NAME", name).isValid()) << c.typed;
            EXPECT_EQ(focusName(), "TXTOPBAL");
        }
        master->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(AccountMaster, SavingTheShownAccountChangesItAloneWhateverTheListPointedAtSince)
{
    addAccount("Anand", "111");
    addAccount("Bharat", "222");
    AccountListWindow* listWindow = AccountListWindow::open();
    activate(listWindow);
    type("A");
    enter();
    master = Windows::find<AccountMasterWindow>();
    ASSERT_NE(master, nullptr);
    activate(master);
    ASSERT_EQ(controls().name.text(), "Anand");

    activate(listWindow);
    // The list now points at Bharat while the master still shows Anand. A save that asked the list
    // for its account would write 999 to Bharat.
    type("B");
    enter();
    activate(master);
    EXPECT_EQ(controls().name.text(), "Anand") << "an open master does not reload";
    controls().mobile.setFocus();
    retype("999");
    QTest::mouseClick(&controls().save, Qt::LeftButton);

    EXPECT_EQ(stored("mobile", "Anand").toString(), "999");
    EXPECT_EQ(stored("mobile", "Bharat").toString(), "222");
    EXPECT_EQ(stored("NAME", "Bharat").toString(), "Bharat");
}

TEST_F(AccountMaster, EscAsksBeforeQuittingAndQuitClosesAtOnce)
{
    addAccount("Anand");
    open("Anand");
    // The reply is set before the key, since the question is answered while Esc is being handled.
    messages->answer(false);
    key(Qt::Key_Escape);
    EXPECT_EQ(shown(), QStringList({"DO WANT TO QUIT "}));
    EXPECT_TRUE(master->isVisible());
    messages->answer(true);
    key(Qt::Key_Escape);
    EXPECT_FALSE(master->isVisible());
    // Lets the closed window be deleted, so the QUIT check below starts on a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    open();
    messages->clear();
    QTest::mouseClick(&controls().quit, Qt::LeftButton);
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_FALSE(master->isVisible());
}

TEST_F(AccountMaster, AFixedAccountKeepsItsNameAndGroupLocked)
{
    open("CASH");
    EXPECT_FALSE(controls().name.isEnabled());
    EXPECT_FALSE(controls().group.isEnabled());
    // A locked box cannot take the focus, so the cursor starts one box further on.
    EXPECT_EQ(focusName(), "TXTCODE");
    enter();
    EXPECT_EQ(focusName(), "TXTOPBAL") << "past the locked group box";
    QTest::mouseClick(&controls().save, Qt::LeftButton);
    EXPECT_EQ(stored("D_EN_TYPE", "CASH").toString(), "A");
    EXPECT_TRUE(controls().name.isEnabled()) << "cleared for a new account";
}

TEST_F(AccountMaster, TheNameBoxRefusesABlankName)
{
    open();
    enter();
    EXPECT_EQ(shown(), QStringList({"MASTER NAME IS BLANK"}));
    EXPECT_EQ(focusName(), "TXTCNAME");
    key(Qt::Key_Tab);
    // One message from Enter and one from Tab. A check that ran again when the focus was sent back
    // would make it three.
    EXPECT_EQ(shown().size(), 2) << "leaving the box says it again, once";
    EXPECT_EQ(focusName(), "TXTCNAME");
}

TEST_F(AccountMaster, TheDrCrBoxTakesOnlyACapitalDOrC)
{
    open();
    type("X");
    enters(2);
    enter();  // the group list opens on its first row
    enter();  // and takes it
    ASSERT_EQ(focusName(), "TXTOPBAL");
    enter();
    ASSERT_EQ(focusName(), "TXTDC");
    EXPECT_EQ(controls().drCr.text(), "D") << "the side of Bank Accounts";
    // A small c is refused, not turned into a capital.
    type("c");
    EXPECT_EQ(controls().drCr.text(), "D");
    // C replaces the D instead of joining it, and the x is dropped. Backspace below cannot empty
    // the box either, so a side stays in it.
    type("Cx");
    EXPECT_EQ(controls().drCr.text(), "C");
    key(Qt::Key_Backspace);
    EXPECT_EQ(controls().drCr.text(), "C");
    key(Qt::Key_Up);
    EXPECT_EQ(focusName(), "TXTOPBAL");
    key(Qt::Key_Up);
    EXPECT_EQ(focusName(), "TXTCODE") << "past the group box";
}

TEST_F(AccountMaster, TabWalksEveryBoxInItsOrderThroughTheDrCrBox)
{
    // A stored account has a name and a group; blank ones would hold the cursor in their boxes and
    // stop the walk.
    addAccount("Tabby");
    open("Tabby");
    controls().name.setFocus(Qt::TabFocusReason);
    QStringList walk{focusName()};
    // 22 Tabs after the starting box give the 23 names below. Tab goes from TXTTIN to the buttons
    // and reaches the product group late, whereas Enter goes to it straight from TXTTIN.
    for (int i = 0; i < 22; ++i) {
        key(Qt::Key_Tab);
        walk << focusName();
    }
    EXPECT_EQ(walk, QStringList({"TXTCNAME", "TXTCODE",     "TXTGROUP", "TXTOPBAL", "TXTDC",
                                 "TXTAD1",   "TXTAD2",      "TXTAD3",   "TXTAD4",   "TXTTEL",
                                 "TXTFAX",   "TXTMOBILE",   "TXTEMAIL", "TXTCP",    "TXTIT",
                                 "TXTLST",   "TXTCST",      "TXTTIN",   "Command1", "Command3",
                                 "Command7", "TXT_P_GROUP", "Command6"}));
    controls().address1.setFocus(Qt::TabFocusReason);
    key(Qt::Key_Backtab);
    EXPECT_EQ(focusName(), "TXTDC");
    key(Qt::Key_Backtab);
    EXPECT_EQ(focusName(), "TXTOPBAL");
}

TEST_F(AccountMaster, LeavingTheGroupBoxBlankSaysSo)
{
    open();
    type("X");
    enters(2);
    ASSERT_EQ(focusName(), "TXTGROUP");
    key(Qt::Key_Tab);
    EXPECT_EQ(shown(), QStringList({"GROUP NAME IS BLANK"}));
    EXPECT_EQ(focusName(), "TXTGROUP");
    // Down opens the list, which changes what the next Tab does: it steps into the list and the
    // blank group is not reported again.
    key(Qt::Key_Down);
    EXPECT_TRUE(controls().groups.list()->isVisible());
    key(Qt::Key_Tab);
    EXPECT_EQ(shown().size(), 1) << "with its list shown the focus goes into the list";
    EXPECT_EQ(focusName(), "List1");
}

TEST_F(AccountMaster, EscInTheDistrictBoxOnlyShowsItsList)
{
    open();
    type("X");
    // Code, group, the list opened, its first row taken: the cursor is in the balance box. The
    // next four pass the D/C box and two address lines to reach the district.
    enters(4);
    enters(4);
    ASSERT_EQ(focusName(), "TXTAD3");
    key(Qt::Key_Escape);
    EXPECT_TRUE(controls().districts.list()->isVisible());
    EXPECT_TRUE(shown().isEmpty()) << "no quit question";
    EXPECT_EQ(controls().district.text(), "");
    key(Qt::Key_Down);
    EXPECT_EQ(focusName(), "TXTAD4");
    EXPECT_TRUE(controls().districts.list()->isVisible()) << "leaving by Down leaves it shown";
}

TEST_F(AccountMaster, DeleteNeedsItsUserTypeAndAnAccountWithoutPostings)
{
    addAccount("Anand");
    addAccount("Bharat");
    // One receipt of 100 is enough to keep Bharat from being deleted, while Anand has no postings.
    test::TestPosting posting;
    posting.account = "Bharat";
    posting.date = QDate(2024, 5, 1);
    posting.type = "RECEIPT";
    posting.voucher = 1;
    posting.debit = 100;
    test::post(file, posting);
    // The small-letter hxjma shows that the user type is compared with its case, and the empty one
    // that a missing type is refused as well.
    for (const char* type : {"SADM", "ADM", "SUADM", "hxjma", ""}) {
        test::session().USER_TYPE = type;
        open("Anand");
        messages->clear();
        QTest::mouseClick(&controls().remove, Qt::LeftButton);
        EXPECT_EQ(shown(), QStringList({"YOU ARE NOT AUTHORISED"})) << type;
    }
    test::session().USER_TYPE = "HXJMA";
    messages->clear();
    messages->answer(false);
    QTest::mouseClick(&controls().remove, Qt::LeftButton);
    EXPECT_EQ(shown(), QStringList({"DELETE FEE RECEIPT"}));
    EXPECT_FALSE(stored("NAME", "Anand").isNull());

    messages->clear();
    // No reply is set this time and the delete goes ahead, so the No given above has stopped
    // counting.
    QTest::mouseClick(&controls().remove, Qt::LeftButton);
    EXPECT_EQ(shown(), QStringList({"DELETE FEE RECEIPT", "ACCOUNT DELETED SUCCESSFULY"}));
    EXPECT_TRUE(stored("NAME", "Anand").isNull());
    EXPECT_EQ(controls().name.text(), "Anand") << "the window still shows it";

    master->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    open("Bharat");
    messages->clear();
    QTest::mouseClick(&controls().remove, Qt::LeftButton);
    // The first message is the question, the second the refusal. value(1) gives an empty string if
    // there is no second one, so the test fails without reading past the end.
    EXPECT_EQ(shown().value(1),
              "YOU CAN NOT DELETE ACCOUNT FIRST DELETE ALL TRANSACTION BY THIS ACCOUNT");
    EXPECT_FALSE(stored("NAME", "Bharat").isNull());
}

TEST_F(AccountMaster, ANewAccountGoesBackToTheWindowThatAskedForIt)
{
    PaymentModeBox sale;
    // The same object is both the window and the taker that waits for the account.
    master = AccountMasterWindow::openFor(&sale, &sale, masters::AccountCaller::SalePayMode);
    activate(master);
    type("HDFC Bank");
    enters(2);
    type("ban");
    enter();
    QTest::mouseClick(&controls().save, Qt::LeftButton);
    // With a taker waiting, a save hands the account over once and closes the master, where it
    // would otherwise empty the boxes and stay open.
    EXPECT_EQ(sale.calls, 1);
    EXPECT_EQ(sale.taken.NAME, "HDFC Bank");
    EXPECT_FALSE(master->isVisible());
}

// Opened by a command after an F3 asked, the master keeps the account saved next.
TEST_F(AccountMaster, AMasterNoWindowWaitsOnStaysOpenForTheNextAccount)
{
    PaymentModeBox journalList;
    // Leaves journalList waiting; openUnasked() on the next line has to drop it, or the save would
    // hand the account over and close the window.
    AccountMasterWindow::openFor(&journalList, &journalList, masters::AccountCaller::SalePayMode);
    master = AccountMasterWindow::openUnasked();
    activate(master);
    type("Supplier One");
    enters(2);
    type("sun");
    enter();
    QTest::mouseClick(&controls().save, Qt::LeftButton);
    EXPECT_EQ(journalList.calls, 0);
    EXPECT_TRUE(master->isVisible());
    EXPECT_EQ(controls().name.text(), "");
    EXPECT_FALSE(stored("NAME", "Supplier One").isNull());
}

TEST_F(AccountMaster, ADistrictMadeWithF3StandsAtTheEndOfTheDistrictList)
{
    // The new district needs a state to belong to; its code 29 is what the account's state code
    // box shows at the end.
    addCoded(masters::CodeMaster::State, {{29, "Karnataka"}});
    open();
    // Leaving a blank name box sends the cursor back, so a name is typed before the focus moves to
    // the district.
    type("Udupi Stores");
    controls().district.setFocus();
    CodeMasterWindow* district = saveNewDistrictByF3("Udupi");
    ASSERT_NE(district, nullptr);
    EXPECT_TRUE(shown().isEmpty()) << shown().join(" | ").toStdString();
    EXPECT_FALSE(district->isVisible());

    activate(master);
    EXPECT_EQ(lastEntry(controls().districts.list()), "Udupi");
    controls().district.setFocus();
    // Finding the district by its first letter shows that the new entry can be picked in the open
    // master, not just seen in its list.
    type("u");
    enter();
    EXPECT_EQ(controls().district.text(), "Udupi");
    EXPECT_EQ(controls().stateCode.text(), "29");
}

TEST_F(AccountMaster, EscWithTheGroupListOpenAsksAndNoKeepsTheListAndText)
{
    open();
    type("X");
    enters(2);
    type("ca");
    ASSERT_TRUE(controls().groups.list()->isVisible());
    // Unlike Esc in the district box, Esc here asks to quit even with the list open. After No the
    // half-typed "ca" must stay, neither completed nor cleared.
    messages->answer(false);
    key(Qt::Key_Escape);
    EXPECT_EQ(shown(), QStringList({"DO WANT TO QUIT "}));
    EXPECT_EQ(focusName(), "TXTGROUP");
    EXPECT_TRUE(controls().groups.list()->isVisible());
    EXPECT_EQ(controls().group.text(), "ca");
    EXPECT_TRUE(master->isVisible());
}
