/*
 * Types part of a name or code into the search window and checks which master opens and with what
 * name. Masters fills the data file, FakeWindow stands in for a master and records what it was
 * opened with, and Search opens the window and closes it again. Their order in a test matters: the
 * file comes first, because the window fills its list from it, and Search comes last, so it is
 * destroyed before the things it uses. The later tests cover stale lists, a change of scope,
 * quitting, and the real account master.
 */
#include "ui/dialogs/modify_search_window.h"

#include "engine/db/database.h"
#include "support/deleted_masters.h"
#include "support/fake_window.h"
#include "support/ledger_fixture.h"
#include "support/made_masters.h"
#include "support/process_books.h"
#include "support/qt_print.h"
#include "support/stored_masters.h"
#include "support/test_data_file.h"
#include "support/typed_controls.h"
#include "ui/dialogs/entry_stand_in.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/window_openers.h"
#include "ui/kit/windows.h"
#include "ui/masters/account_master_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;

namespace {

// The tests rely on these exact rows. In name order the accounts are Bank of Baroda, Cash, Ramesh
// Kumar, Sharma Traders, so a new account or product can change which entry is the first match,
// which is second, and which characters are refused.
struct Masters : TestDataFile {
    explicit Masters(bool withRows = true)
    {
        // Runs before the early return, so a file made without rows has no accounts at all.
        test::deleteAccounts();
        if (!withRows)
            return;
        for (const char* name : {"Sharma Traders", "Cash", "Ramesh Kumar", "Bank of Baroda"})
            addAccount(*this, name, 0, 0);
        const char* products[][2] = {{"SP-100", "Soap 100g"}, {"TP-150", "Toothpaste 150g"}};
        for (const auto& p : products)
            addProduct(madeProduct(p[0], p[1]));
    }
};

// What the menu's MODIFY commands hand the window.
Opening searching(SearchScope scope)
{
    Opening o;
    o.search = scope;
    return o;
}

// Opens the search the way the menu does and owns it for the length of a test. The pointer is a
// QPointer because the window can be deleted during the test, as it is after Esc and Yes; it then
// reads null and the destructor has nothing to close.
struct Search {
    QPointer<ModifySearchWindow> w;
    explicit Search(SearchScope scope)
    {
        WindowOpeners::open("FRMAC_SEARC", searching(scope));
        w = Windows::find<ModifySearchWindow>();
        EXPECT_FALSE(w.isNull());
        if (w)
            waitActive(w);
    }
    ~Search()
    {
        if (w)
            w->close();
        // A deferred delete waits for the event loop, which a test does not return to, so it is
        // delivered here. Otherwise the closed window could still exist when the next Search looks
        // for one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QLineEdit* box() const { return &w->controls().name; }
    ui::PickList* list() const { return &w->controls().names; }
    QString highlighted() const { return w->pick()->highlightedText(); }
    // The user goes to another window and comes back.
    void comeBack()
    {
        // Taking the activation away and giving it back is what makes the search window read its
        // scope and names again. The other window lives only until this method returns.
        QWidget other;
        other.show();
        waitActive(&other);
        waitActive(w);
    }
};

}  // namespace

TEST(ModifySearch, PartOfAnAccountNameOpensTheAccountMasterWithThatAccount)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    // Takes the place of the real master under this window name, so the test sees the count of
    // openings and the last request without building that window.
    FakeWindow master("FRMACN");
    Search s(SearchScope::Account);
    EXPECT_EQ(s.w->controls().caption.text(), "SELECT ACCOUNT TO MODIFY");
    EXPECT_TRUE(s.list()->isVisible());
    EXPECT_EQ(focused(), s.box());
    // Matching ignores case and looks inside the name: "RA" is in both Ramesh Kumar and Sharma
    // Traders, and the first in name order wins. With "d" added, "RAd" is left only in Traders.
    type("RA");
    EXPECT_EQ(s.highlighted(), "Ramesh Kumar") << "the first, in name order, holding ra";
    type("d");
    EXPECT_EQ(s.highlighted(), "Sharma Traders");
    type("x");
    EXPECT_EQ(s.box()->text(), "RAd") << "a character no name holds is refused";
    EXPECT_EQ(s.highlighted(), "Sharma Traders");
    press(Qt::Key_Return);
    EXPECT_EQ(master.opened, 1);
    EXPECT_EQ(master.last.name, "Sharma Traders");
    EXPECT_EQ(s.box()->text(), "Sharma Traders");
    EXPECT_FALSE(s.list()->isVisible());
    EXPECT_TRUE(s.w->isVisible()) << "the search stays open behind the master";
}

TEST(ModifySearch, PartOfAProductCodeOpensTheProductMasterUnderTheProductsName)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    FakeWindow master("FRMSC");
    Search s(SearchScope::Product);
    EXPECT_EQ(s.w->controls().caption.text(), "SELECT PRODUCT TO MODIFY");
    // Codes and names share one sorted list, so each product has two entries and can be found by
    // either.
    EXPECT_EQ(s.w->pick()->items(),
              QStringList({"SP-100", "Soap 100g", "TP-150", "Toothpaste 150g"}));
    // Both codes hold "p-1", so SP-100 is lit as the first of them. The 5 makes it "p-15", which
    // only TP-150 holds.
    type("p-1");
    EXPECT_EQ(s.highlighted(), "SP-100");
    type("5");
    EXPECT_EQ(s.highlighted(), "TP-150");
    press(Qt::Key_Return);
    EXPECT_EQ(master.last.name, "Toothpaste 150g");
    EXPECT_EQ(s.box()->text(), "Toothpaste 150g") << "the name, not the code";
}

TEST(ModifySearch, EnterInTheListOnACodeEntryOpensThatProduct)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    FakeWindow master("FRMSC");
    Search s(SearchScope::Product);
    s.list()->setFocus();
    // Entry 0 is the code SP-100. The master must still be asked for Soap 100g, so the code is
    // turned into its product's name on this path too.
    s.w->pick()->highlight(0);
    press(Qt::Key_Return);
    EXPECT_EQ(master.opened, 1);
    EXPECT_EQ(master.last.name, "Soap 100g");
}

TEST(ModifySearch, DownPicksTheSecondEntryEvenWithTheListHidden)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    FakeWindow master("FRMACN");
    Search s(SearchScope::Account);
    type("sh");
    // With the list hidden, Down still moves the highlight but leaves the cursor in the box, so
    // the next Enter is handled by the box.
    s.w->pick()->hideList();
    press(Qt::Key_Down);
    EXPECT_EQ(s.highlighted(), "Cash");
    EXPECT_EQ(focused(), s.box());
    press(Qt::Key_Return);
    EXPECT_EQ(master.last.name, "Cash");
}

TEST(ModifySearch, TheFirstEnterInAnEmptyBoxOpensTheListAndTheSecondPicks)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    FakeWindow master("FRMACN");
    Search s(SearchScope::Account);
    press(Qt::Key_Backspace);
    EXPECT_EQ(s.box()->text(), "") << "Backspace in an empty box leaves it empty";
    // The list is shown when the window opens, so it has to be hidden for the first Enter to have
    // something to open.
    s.w->pick()->hideList();
    press(Qt::Key_Return);
    EXPECT_TRUE(s.list()->isVisible());
    EXPECT_EQ(s.highlighted(), "Bank of Baroda");
    EXPECT_EQ(master.opened, 0);
    press(Qt::Key_Return);
    EXPECT_EQ(master.opened, 1);
    EXPECT_EQ(master.last.name, "Bank of Baroda");
}

TEST(ModifySearch, ATypedFullAccountNameIsFoundWhenTheHighlightedOneIsGone)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    FakeWindow master("FRMACN");
    Search s(SearchScope::Account);
    type("Cash");
    EXPECT_EQ(s.highlighted(), "Cash");
    // Another counter renamed the account since the list was filled.
    renameAccount("Cash", "Cash Counter");
    // The list still holds the old name Cash. Enter looks up the highlighted name, then the typed
    // one; both are Cash, which is no longer stored, so nothing opens and the text stays.
    press(Qt::Key_Return);
    EXPECT_EQ(master.opened, 0) << "neither the highlighted nor the typed name is stored";
    EXPECT_EQ(s.box()->text(), "Cash");
    addAccount(file, "cash", 0, 0);
    renameAccount("Sharma Traders", "Sharma & Sons");
    // The highlight is moved to a name that is gone while the box still reads Cash. The first
    // lookup fails and the second finds the new account without regard to case, so the master gets
    // the stored spelling, cash.
    s.w->pick()->highlight(s.w->pick()->items().indexOf("Sharma Traders"));
    press(Qt::Key_Return);
    EXPECT_EQ(master.opened, 1) << "the typed name is looked up second";
    EXPECT_EQ(master.last.name, "cash");
}

TEST(ModifySearch, AnEmptyTableRefusesEveryCharacterAndPicksNothing)
{
    Masters file(/*withRows=*/false);
    ASSERT_TRUE(file.ok());
    FakeWindow master("FRMACN");
    Search s(SearchScope::Account);
    EXPECT_TRUE(s.list()->isVisible()) << "the empty list is shown";
    type("abc");
    EXPECT_EQ(s.box()->text(), "");
    // Two presses, because in a filled list the first Enter may only show the list and the second
    // picks.
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    EXPECT_EQ(master.opened, 0);
}

TEST(ModifySearch, ComingBackEmptiesTheBoxAndShowsNamesAsStoredNow)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    Search s(SearchScope::Account);
    type("sharma");
    renameAccount("Sharma Traders", "Sharma & Sons");
    s.comeBack();
    EXPECT_EQ(s.box()->text(), "");
    EXPECT_TRUE(s.w->pick()->items().contains("Sharma & Sons"));
    EXPECT_FALSE(s.w->pick()->items().contains("Sharma Traders"));

    // the other MODIFY command while the search is open
    WindowOpeners::open("FRMAC_SEARC", searching(SearchScope::Product));
    // The scope given to the open window shows once it becomes active again. The four entries are
    // two products, each by code and by name.
    s.comeBack();
    EXPECT_EQ(s.w->controls().caption.text(), "SELECT PRODUCT TO MODIFY");
    EXPECT_EQ(s.w->pick()->items().size(), 4);

    WindowOpeners::open("FRMAC_SEARC", Opening{});
    s.comeBack();
    EXPECT_TRUE(s.w->pick()->items().isEmpty()) << "no pick without a scope";
}

TEST(ModifySearch, EscAnsweredNoKeepsEverythingAndYesCloses)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    ScriptedMessagesScope messages;
    Search s(SearchScope::Account);
    type("ban");
    // The answer has to be set before the key is pressed, because the question is asked while the
    // key is being handled.
    messages->answer(false);
    press(Qt::Key_Escape);
    EXPECT_EQ(messages->texts(), QStringList({"DO WANT TO QUIT "}));
    EXPECT_TRUE(s.w->isVisible());
    EXPECT_EQ(s.box()->text(), "ban");
    EXPECT_TRUE(s.list()->isVisible());
    EXPECT_EQ(s.highlighted(), "Bank of Baroda");

    messages->answer(true);
    press(Qt::Key_Escape);
    // Closing only schedules the deletion; the pointer turns null once the deferred delete is
    // delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(s.w.isNull());
}

TEST(ModifySearch, F3AndF9DoNothing)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    FakeWindow master("FRMACN");
    Search s(SearchScope::Account);
    press(Qt::Key_F3);
    EXPECT_EQ(master.opened, 0);
    press(Qt::Key_F9);
    type("kum");
    EXPECT_EQ(s.box()->text(), "kum") << "Kumar is inside a name, and it is still found";
    EXPECT_EQ(s.highlighted(), "Ramesh Kumar");
}

TEST(ModifySearch, ThePickedAccountIsLoadedByTheRealAccountMaster)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    // No FakeWindow here, so the pick goes through to the real account master.
    Search s(SearchScope::Account);
    type("barod");
    press(Qt::Key_Return);
    QWidget* master = nullptr;
    // The master is found by object name among the visible top-level windows, which also shows
    // that it really opened and was not just built.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "FRMACN" && top->isVisible())
            master = top;
    ASSERT_NE(master, nullptr) << "the account master is built and opens";
    EXPECT_EQ(controlsOf<ui::AccountMasterWindow>(master).name.text(), "Bank of Baroda");
    // The master is closed while the data file it reads is still there.
    master->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ModifySearch, ARefusedCharacterTakesTheBlanksTypedBeforeItWithIt)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    const std::pair<const char*, const char*> cases[] = {
        {"shx", "sh"},
        {"ram  z", "ram  "},  // blanks after the match stay
        {"  q", ""},          // blanks before it go with the refused character
    };
    for (const auto& [typed, shown] : cases) {
        SCOPED_TRACE(typed);
        // A new window for each case, so every text is typed into an empty box.
        Search s(SearchScope::Account);
        type(QString::fromLatin1(typed));
        EXPECT_EQ(s.box()->text(), shown);
        EXPECT_EQ(s.w->pick()->text(), shown) << "the text the box remembers";
    }
}
