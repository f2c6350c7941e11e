// What the account master shows after each thing the shop does to it: opened for a new
// account, opened on a stored one, on a fixed one, on a name no account has, a save that
// empties it for the next account, a delete, Esc answered No, and the return from the district
// master that F3 opened. Each box's text, whether it takes keys and whether it is shown.
#include "engine/masters/account.h"
#include "engine/masters/account_entry.h"
#include "master_window_fixture.h"
#include "support/code_masters.h"
#include "support/control_states.h"
#include "support/test_settings.h"
#include "support/typed_controls.h"
#include "support/working_books.h"
#include "support/written.h"
#include "ui/kit/pick_box.h"
#include "ui/masters/account_master_window.h"
#include "ui/masters/code_master_window.h"

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;

namespace {

class AccountMasterStateSweep : public MasterWindowTest {
protected:
    ui::AccountMasterWindow::Controls controls() const
    {
        return controlsOf<ui::AccountMasterWindow>(window);
    }
    AccountMasterWindow* master = nullptr;

    AccountMasterStateSweep()
    {
        masters::AccountEntry e;
        e.name = "Anand";
        e.code = "A1";
        e.group = "Sundry Debtors";
        e.opBal = "1200";
        e.drCr = "D";
        e.add1 = "12 Temple Road";
        e.add2 = "Chamundi Hill";
        e.district = "Mysuru";
        e.state = "Karnataka";
        e.tel = "0821 24";
        e.printName = "ANAND STORES";
        e.mobile = "98450 11111";
        e.email = "anand@example.in";
        e.contact = "Anand Rao";
        e.pan = "ABCDE1234F";
        e.gstin = "29ABCDE1234F1Z5";
        e.dlNo = "DL-7";
        e.stateCode = "29";
        e.productGroup = "Rice";
        e.entryTy = "ACCOUNT";
        e.primaryGroup = "Current Assets";
        save(e);
        masters::AccountEntry b;
        b.name = "Bharat";
        b.group = "Sundry Creditors";
        b.opBal = "350";
        b.drCr = "C";
        b.entryTy = "ACCOUNT";
        save(b);
    }
    static void save(const masters::AccountEntry& e)
    {
        ASSERT_EQ(
            test::told(masters::saveAccount(
                test::workingBooks(), masters::accountFromEntry(masters::preparedForSave(e)), {})),
            QString());
    }
    void open(const QString& account = {})
    {
        master = AccountMasterWindow::open(account);
        activate(master);
    }
    void closeMaster()
    {
        Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The texts of every box, to compare a window before and after an action that keeps them.
    QStringList texts() const { return boxTexts(kBoxes); }
    static constexpr const char* kBoxes[] = {
        "TXTCNAME", "TXTCODE", "TXTGROUP", "TXTOPBAL", "TXTDC",      "TXTAD1",   "TXTAD2",
        "TXTAD3",   "TXTAD4",  "TXTTEL",   "TXTFAX",   "TXTMOBILE",  "TXTEMAIL", "TXTCP",
        "TXTIT",    "TXTLST",  "TXTCST",   "TXTTIN",   "TXT_P_GROUP"};
};

// The buttons and the lists as every opening leaves them: four buttons in the row, the
// maintenance ones never shown, the three pick lists hidden until a box opens them.
void expectButtonsAndLists(const QWidget* w, const char* action)
{
    expectShows(w, action,
                {{"Command1", "SAVE"},
                 {"Command3", "QUIT"},
                 {"Command7", "DELETE"},
                 {"Command6", "SHEDULE"},
                 {"Command5", nullptr, kOn, kHidden},
                 {"Command4", nullptr, kOn, kHidden},
                 {"Command2", nullptr, kOn, kHidden},
                 {"CMDC", nullptr, kOn, kHidden},
                 {"CMDD", nullptr, kOn, kHidden},
                 {"TXTETY", "ACCOUNT", kOn, kHidden},
                 {"List1", nullptr, kOn, kHidden},
                 {"LIST2", nullptr, kOn, kHidden},
                 {"GLIST", nullptr, kOn, kHidden}});
}

}  // namespace

// Opened by the menu's ADD, and opened so again after an edit was quit: every box empty, the
// name and group boxes open to typing, the cursor in the name box.
TEST_F(AccountMasterStateSweep, EachOpeningForANewAccountLeavesItEmptyAndUnlocked)
{
    const struct {
        const char* action;
        const char* before;  // the account an earlier opening edited and quit; none
    } openings[] = {{"menu ADD", nullptr},
                    {"ADD after an edit of Anand", "Anand"},
                    {"ADD after an edit of the fixed CASH", "CASH"}};
    for (const auto& o : openings) {
        SCOPED_TRACE(o.action);
        if (o.before) {
            open(QString::fromLatin1(o.before));
            QTest::mouseClick(&controls().quit, Qt::LeftButton);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        open();
        for (const char* b : kBoxes)
            EXPECT_EQ(box(b)->text(), "") << b;
        expectShows(master, o.action, {{"TXTCNAME", ""}, {"TXTGROUP", ""}});
        expectButtonsAndLists(master, o.action);
        EXPECT_EQ(focusName(), "TXTCNAME");
        EXPECT_EQ(master->windowTitle(), "ACCOUNT MASTER");
        closeMaster();
    }
}

// Opened on a stored account: each box holds its column, trimmed, the balance of its own side
// as plain text; the fixed CASH locks its name and group and starts in the code box, its
// product group shown as stored (a single blank); a name no account has opens empty.
TEST_F(AccountMasterStateSweep, EachOpeningOnANamedAccountShowsItsRowAndItsLocks)
{
    {
        SCOPED_TRACE("Anand");
        open("Anand");
        expectShows(master, "Anand",
                    {{"TXTCNAME", "Anand"},
                     {"TXTCODE", "A1"},
                     {"TXTGROUP", "Sundry Debtors"},
                     {"TXTOPBAL", "1200"},
                     {"TXTDC", "D"},
                     {"TXTAD1", "12 Temple Road"},
                     {"TXTAD2", "Chamundi Hill"},
                     {"TXTAD3", "Mysuru"},
                     {"TXTAD4", "Karnataka"},
                     {"TXTTEL", "0821 24"},
                     {"TXTFAX", "ANAND STORES"},
                     {"TXTMOBILE", "98450 11111"},
                     {"TXTEMAIL", "anand@example.in"},
                     {"TXTCP", "Anand Rao"},
                     {"TXTIT", "ABCDE1234F"},
                     {"TXTLST", "29ABCDE1234F1Z5"},
                     {"TXTCST", "DL-7"},
                     {"TXTTIN", "29"},
                     {"TXT_P_GROUP", "Rice"}});
        expectButtonsAndLists(master, "Anand");
        EXPECT_EQ(focusName(), "TXTCNAME");
        closeMaster();
    }
    {
        SCOPED_TRACE("Bharat, a credit balance");
        open("Bharat");
        expectShows(master, "Bharat",
                    {{"TXTCNAME", "Bharat"},
                     {"TXTGROUP", "Sundry Creditors"},
                     {"TXTOPBAL", "350"},
                     {"TXTDC", "C"},
                     {"TXTCODE", ""},
                     {"TXTAD1", ""},
                     {"TXTTIN", ""}});
        EXPECT_EQ(focusName(), "TXTCNAME");
        closeMaster();
    }
    {
        SCOPED_TRACE("CASH, fixed");
        open("CASH");
        expectShows(master, "CASH",
                    {{"TXTCNAME", "CASH", kOff},
                     {"TXTGROUP", "Cash in Hands", kOff},
                     {"TXTCODE", ""},
                     {"TXTOPBAL", "0"},
                     {"TXTDC", "D"},
                     {"TXT_P_GROUP", " "}});
        expectButtonsAndLists(master, "CASH");
        EXPECT_EQ(focusName(), "TXTCODE");
        closeMaster();
    }
    {
        SCOPED_TRACE("a name no account has");
        open("Nobody");
        for (const char* b : kBoxes)
            EXPECT_EQ(box(b)->text(), "") << b;
        expectShows(master, "Nobody", {{"TXTCNAME", ""}, {"TXTGROUP", ""}});
        EXPECT_EQ(focusName(), "TXTCNAME");
        EXPECT_EQ(master->loadedName(), "") << "a save stores a new account";
        closeMaster();
    }
}

// A save that no window waits for empties the master for the next account: every box but the
// product group, which keeps the last one's; the locks of a fixed account lifted; the cursor in
// the name box; the lists hidden.
TEST_F(AccountMasterStateSweep, ASaveEmptiesTheWindowForTheNextAccountButItsProductGroup)
{
    const struct {
        const char* account;
        const char* productGroup;  // what the product-group box keeps
    } saves[] = {{"Anand", "Rice"}, {"CASH", " "}, {"Bharat", " "}};
    for (const auto& s : saves) {
        SCOPED_TRACE(s.account);
        open(QString::fromLatin1(s.account));
        messages->clear();
        QTest::mouseClick(&controls().save, Qt::LeftButton);
        EXPECT_TRUE(master->isVisible());
        expectShows(master, s.account,
                    {{"TXTCNAME", ""},
                     {"TXTCODE", ""},
                     {"TXTGROUP", ""},
                     {"TXTOPBAL", ""},
                     {"TXTDC", ""},
                     {"TXTAD1", ""},
                     {"TXTAD2", ""},
                     {"TXTAD3", ""},
                     {"TXTAD4", ""},
                     {"TXTTEL", ""},
                     {"TXTFAX", ""},
                     {"TXTMOBILE", ""},
                     {"TXTEMAIL", ""},
                     {"TXTCP", ""},
                     {"TXTIT", ""},
                     {"TXTLST", ""},
                     {"TXTCST", ""},
                     {"TXTTIN", ""},
                     {"TXT_P_GROUP", s.productGroup}});
        expectButtonsAndLists(master, s.account);
        EXPECT_EQ(focusName(), "TXTCNAME");
        EXPECT_EQ(master->loadedName(), "") << "the next save is a new account";
        closeMaster();
    }
}

// DELETE removes the row and leaves the boxes as they stood; Esc answered No, from a box and
// from a button, leaves every box's text and the cursor where they were.
TEST_F(AccountMasterStateSweep, ADeleteAndEscAnsweredNoLeaveEveryBoxAsItWas)
{
    test::session().USER_TYPE = "HXJMA";
    open("Anand");
    const QStringList loaded = texts();
    messages->answer(true);
    QTest::mouseClick(&controls().remove, Qt::LeftButton);
    ASSERT_EQ(shown(), QStringList({"DELETE FEE RECEIPT", "ACCOUNT DELETED SUCCESSFULY"}));
    EXPECT_EQ(texts(), loaded);
    expectButtonsAndLists(master, "after DELETE");

    for (const char* from : {"TXTCODE", "TXTAD1", "TXTMOBILE", "TXTTIN", "TXT_P_GROUP", "Command1",
                             "Command3", "Command7"}) {
        SCOPED_TRACE(from);
        find<QWidget>(from)->setFocus(Qt::TabFocusReason);
        messages->clear();
        messages->answer(false);
        key(Qt::Key_Escape);
        EXPECT_EQ(shown(), QStringList({"DO WANT TO QUIT "}));
        EXPECT_TRUE(master->isVisible());
        EXPECT_EQ(texts(), loaded);
        EXPECT_EQ(focusName(), from);
        expectShows(master, from,
                    {{"TXTCNAME", "Anand"},
                     {"TXTGROUP", "Sundry Debtors"},
                     {"List1", nullptr, kOn, kHidden}});
    }
}

// Back from the district master that F3 in the district box opened: the new district is the
// district list's last name, and the account being typed keeps every box.
TEST_F(AccountMasterStateSweep, TheReturnFromTheDistrictMasterKeepsTheAccountBeingTyped)
{
    addCoded(masters::CodeMaster::State, {{29, "Karnataka"}});
    open("Anand");
    const QStringList loaded = texts();
    // Leaving the name box of the loaded account sends the cursor to the code box first.
    controls().code.setFocus();
    controls().district.setFocus();
    ASSERT_EQ(focusName(), "TXTAD3");
    CodeMasterWindow* district = saveNewDistrictByF3("Udupi");
    ASSERT_NE(district, nullptr);
    ASSERT_FALSE(district->isVisible());
    activate(master);
    EXPECT_EQ(texts(), loaded);
    EXPECT_EQ(lastEntry(controls().districts.list()), "Udupi");
    expectShows(
        master, "back from F3",
        {{"TXTCNAME", "Anand"}, {"TXTGROUP", "Sundry Debtors"}, {"LIST2", nullptr, kOn, kHidden}});
}
