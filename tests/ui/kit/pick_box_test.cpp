/*
 * Drives a PickBox, a line edit with a list of names under it, through key and mouse events.
 * PickForm sends keys to whichever widget has the focus, so the same helper types in the box or in
 * the list as the focus moves between them. A typed character is searched for among the names; a
 * match moves the highlight, and a miss is handled by the rule in force. Tests read the outcome
 * from the box text, the highlight, the list's visibility and the focus. The setters switch one
 * rule at a time, and most tests start from the same four names.
 */
#include "ui/kit/pick_box.h"
#include "support/qt_print.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/messages.h"
#include "ui/kit/text_restore.h"
#include "ui/kit/twips.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <string>

using namespace lekha::ui;

namespace {

// A box with its pick list of account groups and a second box, shown and active.
struct PickForm : QWidget {
    QLineEdit* box = new QLineEdit(this);
    QLineEdit* other = new QLineEdit(this);
    PickBox* pick;
    // Without arguments the box keeps its remembered text by itself and restores it on any other
    // change; tests pass a string or other restore events to vary that.
    explicit PickForm(QString* remembered = nullptr, int restoreEvents = TextRestore::OnChange)
    {
        resize(400, 400);
        box->setGeometry(10, 10, 200, 24);
        other->setGeometry(10, 300, 200, 24);
        pick = new PickBox(box, QStringLiteral("List1"), -1, remembered, restoreEvents);
        // Tests rely on these rows, 0 to 3. The last two begin alike up to "Sundry ", so the
        // letter after the blank decides between them.
        pick->setItems({"Bank Accounts", "Cash in Hands", "Sundry Creditors", "Sundry Debtors"});
        show();
        activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(this));
        box->setFocus();
    }
    PickList* list() const { return pick->list(); }
    // The focus widget is looked up at each call; after Down has stepped into the list, further
    // keys go to the list.
    void type(const QString& keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }
    void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
};

}  // namespace

TEST(PickBox, TypingFollowsTheFirstNameThatBeginsSoWithCaseIgnored)
{
    PickForm f;
    // "sun" fits rows 2 and 3 and the first wins; "sundry d" fits row 3 alone. The cursor ends at
    // 8, the length of the text.
    f.type("sun");
    EXPECT_TRUE(f.list()->isVisible());
    EXPECT_EQ(f.box->text(), "sun") << "the box keeps the case typed";
    EXPECT_EQ(f.pick->highlightedText(), "Sundry Creditors");
    f.type("dry d");
    EXPECT_EQ(f.pick->highlightedText(), "Sundry Debtors");
    EXPECT_EQ(f.box->cursorPosition(), 8);
}

TEST(PickBox, ACharacterNoNameContinuesWithIsDroppedAndTheHighlightStays)
{
    PickForm f;
    // "c" and "ca" find Cash in Hands in row 1, but no name begins with "cax", so the x is dropped
    // and the match stays.
    f.type("cax");
    EXPECT_EQ(f.box->text(), "ca");
    EXPECT_EQ(f.pick->highlightedText(), "Cash in Hands");
    EXPECT_EQ(f.pick->matchedRow(), 1);
    f.type("z");
    EXPECT_EQ(f.box->text(), "ca");
}

TEST(PickBox, BackspaceShortensWithoutSearchingAndBlanksGoAtOnce)
{
    PickForm f;
    f.type("sund");
    f.key(Qt::Key_Backspace);
    EXPECT_EQ(f.box->text(), "sun");
    EXPECT_EQ(f.pick->highlightedText(), "Sundry Creditors");
    // Three blanks and one Backspace: the box must end empty, not two blanks long.
    f.pick->setText("   ");
    f.key(Qt::Key_Backspace);
    EXPECT_EQ(f.box->text(), "");
}

TEST(PickBox, WhatReachesTheBoxOtherThanByItsKeysIsReplacedByTheRememberedText)
{
    PickForm f;
    f.type("ba");
    // Set on the line edit itself, past the PickBox, so the typed "ba" comes back. The box is
    // white afterwards because its text changed.
    f.box->setText("pasted");
    EXPECT_EQ(f.box->text(), "ba");
    EXPECT_EQ(FocusPaint::colour(f.box), QColor(Qt::white));
    f.key(Qt::Key_Delete);
    EXPECT_EQ(f.box->text(), "ba");
}

TEST(PickBox, DownOpensTheListThenStepsInAndUpOnTheFirstEntryComesBack)
{
    PickForm f;
    // The first Down only opens the list, with row 0 highlighted and the focus still in the box;
    // the second moves the focus in and goes to row 1.
    f.key(Qt::Key_Down);
    EXPECT_TRUE(f.list()->isVisible());
    EXPECT_EQ(f.pick->highlighted(), 0);
    EXPECT_TRUE(f.box->hasFocus());
    f.key(Qt::Key_Down);
    EXPECT_TRUE(f.list()->hasFocus());
    EXPECT_EQ(f.pick->highlighted(), 1) << "the row after the one matched last";
    f.key(Qt::Key_Up);
    EXPECT_TRUE(f.list()->isVisible()) << "the second entry only moves up";
    EXPECT_EQ(f.pick->highlighted(), 0);
    f.key(Qt::Key_Up);
    EXPECT_FALSE(f.list()->isVisible());
    EXPECT_TRUE(f.box->hasFocus());
}

TEST(PickBox, F9SwitchesToTheContainsSearchOnlyWhereTheWindowAllowsIt)
{
    PickForm f;
    f.key(Qt::Key_F9);
    // With F9 ignored, d and e are refused since no name begins with them, b finds Bank Accounts,
    // and t is refused because nothing begins with "bt".
    f.type("debt");
    EXPECT_EQ(f.box->text(), "b") << "still begins-with: only the b of Bank stays";
    f.pick->setText({});
    f.pick->setF9Switches(true);
    f.key(Qt::Key_F9);
    // Now any place in a name counts: "d" is found in Cash in Hands first, and from "de" on just
    // Sundry Debtors is left.
    f.type("debt");
    EXPECT_EQ(f.box->text(), "debt");
    EXPECT_EQ(f.pick->highlightedText(), "Sundry Debtors");
    f.key(Qt::Key_F9);
    EXPECT_EQ(f.pick->search(), PickBox::Search::BeginsWith);
}

TEST(PickBox, EnterIsTheWindowsAndTheFirstEnterOnAnEmptyBoxOpensTheList)
{
    PickForm f;
    int enters = 0;
    QObject::connect(f.pick, &PickBox::enterInBox, [&] {
        ++enters;
        // openOnFirstEnter() returns true when it used this Enter to open the list. On the second
        // Enter it returns false, and the highlighted name is taken.
        if (!f.pick->openOnFirstEnter())
            f.pick->take(f.pick->highlightedText());
    });
    f.key(Qt::Key_Return);
    EXPECT_TRUE(f.list()->isVisible());
    EXPECT_EQ(f.pick->highlighted(), 0);
    f.key(Qt::Key_Return);
    EXPECT_EQ(enters, 2);
    EXPECT_EQ(f.box->text(), "Bank Accounts") << "taken as stored";
    EXPECT_FALSE(f.list()->isVisible());
}

TEST(PickBox, ARememberedGlobalIsWhatTheBoxShows)
{
    // Declared before the form, which is given its address, so that the string outlives the box
    // that writes to it.
    QString global = "CASH";
    PickForm f(&global);
    // "CASH" is not one of the names; text set this way is shown as it is, without a search.
    f.pick->setText(global);
    EXPECT_EQ(f.box->text(), "CASH");
    f.pick->take("Sundry Debtors");
    EXPECT_EQ(global, "Sundry Debtors");
}

TEST(PickBox, AnEmptyListRefusesEveryCharacter)
{
    PickForm f;
    // With no names each character is a miss, so none of the three stays.
    f.pick->setItems({});
    f.type("abc");
    EXPECT_EQ(f.box->text(), "");
    EXPECT_EQ(f.box->cursorPosition(), 0);
}

TEST(PickBox, DownCanHighlightTheSecondEntryWhetherTheListIsShownOrNot)
{
    PickForm f;
    f.pick->setDownHighlightsSecond(true);
    f.pick->setSearch(PickBox::Search::Contains);
    f.type("deb");
    EXPECT_EQ(f.pick->highlighted(), 3);
    // With the list hidden, Down moves the highlight from row 3 to row 1 and does nothing else;
    // with the list shown, the same key also takes the focus into it.
    f.pick->hideList();
    f.key(Qt::Key_Down);
    EXPECT_EQ(f.pick->highlighted(), 1) << "the second entry, whatever was highlighted";
    EXPECT_FALSE(f.list()->isVisible()) << "a hidden list stays hidden";
    EXPECT_TRUE(f.box->hasFocus());
    f.pick->showList();
    f.pick->highlight(3);
    f.key(Qt::Key_Down);
    EXPECT_EQ(f.pick->highlighted(), 1);
    EXPECT_TRUE(f.list()->hasFocus());

    f.pick->setItems({"Only One"});
    f.pick->highlight(0);
    // The last Down left the focus in the list, and the next one has to be pressed in the box.
    f.box->setFocus();
    f.key(Qt::Key_Down);
    EXPECT_EQ(f.pick->highlighted(), 0) << "one entry: the highlight stays";
}

TEST(PickBox, AListNeverShownHighlightsAndReportsAsAShownOneAndShowsWhatItWasGiven)
{
    PickForm f;
    QList<int> reported;
    // Collects the rows the list reports, so that a list never shown can be compared with a shown
    // one.
    QObject::connect(f.list(), &PickList::currentRowChanged, [&](int row) { reported << row; });
    EXPECT_EQ(f.list()->count(), 4);
    EXPECT_EQ(f.list()->currentRow(), -1) << "nothing highlighted yet";
    f.pick->highlight(2);
    EXPECT_FALSE(f.list()->isVisible());
    EXPECT_EQ(reported, QList<int>({2}));
    EXPECT_EQ(f.pick->highlightedText(), "Sundry Creditors");
    f.pick->addItem("Suspense");

    f.pick->showList();
    // The same model pointer is read again after setItems() below, so the list has to refill its
    // model and not put another in its place.
    const QAbstractItemModel* rows = f.list()->model();
    ASSERT_EQ(rows->rowCount(), 5);
    EXPECT_EQ(rows->index(4, 0).data().toString(), "Suspense");
    EXPECT_EQ(f.list()->currentIndex().row(), 2);
    EXPECT_TRUE(f.list()->selectionModel()->isRowSelected(2, {}));
    f.pick->highlight(0);
    EXPECT_EQ(reported, QList<int>({2, 0}));
    f.pick->setItems({"Only One"});
    EXPECT_EQ(rows->rowCount(), 1);
}

TEST(PickBox, TheSearchCanSkipTheFirstNameAndAMissFallBackToASharedPrefix)
{
    QString shared = "Sun";
    PickForm f;
    // Row 0 is left out of the search, so "b" misses although Bank Accounts begins with it, and
    // the miss puts back the shared prefix "Sun".
    f.pick->setSearchFromSecond(true);
    f.pick->setMiss(PickBox::Miss::BackToPrefix);
    f.pick->setPrefixIn(&shared);
    f.type("b");
    EXPECT_EQ(f.box->text(), "Sun") << "Bank Accounts stands first and is never found";
    EXPECT_EQ(f.pick->highlighted(), 0) << "nothing matched yet";
    f.pick->setText({});
    f.type("sundry d");
    EXPECT_EQ(f.pick->highlightedText(), "Sundry Debtors");
    EXPECT_EQ(shared, "sundry d");
    // Box and prefix now differ. The x typed next makes "Cash in Handsx", which no name begins
    // with, so the box falls back to "sundry d" and not to the name.
    f.pick->setTextKeepingPrefix("Cash in Hands");
    EXPECT_EQ(f.box->text(), "Cash in Hands");
    EXPECT_EQ(shared, "sundry d") << "a filler leaves the prefix as the typing left it";
    f.type("x");
    EXPECT_EQ(f.box->text(), "sundry d");
}

TEST(PickBox, AMissOrBackspaceCanCutTheTextToItsTrimmedLength)
{
    // The rule, the text before Backspace, and what the box and the prefix hold after it.
    struct Case {
        PickBox::Backspace rule;
        const char* text;
        const char* left;
        const char* prefix;
    };
    // ChopTrailing drops the last character. CutTrimmed takes the trimmed length less one and
    // keeps that many characters of the untrimmed text: " AB" trims to 2, so 1 is kept, which is
    // the leading blank. Two blanks trim to nothing and leave an empty box, or the prefix under
    // CutTrimmedOrPrefix.
    const Case cases[] = {
        {PickBox::Backspace::ChopTrailing, " AB", " A", " A"},
        {PickBox::Backspace::CutTrimmed, " AB", " ", " "},
        {PickBox::Backspace::CutTrimmed, "AB ", "A", "A"},
        {PickBox::Backspace::CutTrimmed, "  ", "", ""},
        {PickBox::Backspace::CutTrimmedOrPrefix, "AB ", "A", "A"},
        {PickBox::Backspace::CutTrimmedOrPrefix, "  ", "Cash", "Cash"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QString prefix = "Cash";
        PickForm f;
        f.pick->setPrefixIn(&prefix);
        f.pick->setBackspace(c.rule);
        // Leaves the prefix at "Cash", so that the last case has something to go back to.
        f.pick->setTextKeepingPrefix(c.text);
        f.key(Qt::Key_Backspace);
        EXPECT_EQ(f.box->text(), c.left);
        EXPECT_EQ(prefix, c.prefix);
    }

    PickForm f;
    f.pick->setMiss(PickBox::Miss::CutTrimmed);
    f.pick->setText(" AB");
    // " ABx" is a miss; trimmed it is 3 long, so 2 characters of the untrimmed text stay.
    f.type("x");
    EXPECT_EQ(f.box->text(), " A") << "the cut counts from the trimmed text with the x";
    EXPECT_EQ(f.pick->prefix(), " A");
    f.pick->setItems({});
    // The first call makes "Cash" the prefix and the second puts a blank in the box without
    // touching it. Another blank then trims to nothing.
    f.pick->setText("Cash");
    f.pick->setTextKeepingPrefix(" ");
    f.type(" ");
    EXPECT_EQ(f.box->text(), "Cash") << "blanks only go back to the prefix";
}

TEST(PickBox, DownCanStepIntoTheListAtOnce)
{
    PickForm f;
    // One Down does what took two before: it shows the list, moves the focus in and goes to the
    // row after the match.
    f.pick->setDownStepsIn(true);
    f.key(Qt::Key_Down);
    EXPECT_TRUE(f.list()->isVisible());
    EXPECT_TRUE(f.list()->hasFocus());
    EXPECT_EQ(f.pick->highlighted(), 1) << "the entry after the last match";
    f.key(Qt::Key_Up);
    f.key(Qt::Key_Up);
    EXPECT_TRUE(f.box->hasFocus());
    f.type("sundry d");
    // The last match is row 3, which has no row after it, so the highlight set by hand on row 2
    // must stay there.
    f.pick->highlight(2);
    f.key(Qt::Key_Down);
    EXPECT_EQ(f.pick->highlighted(), 2) << "after a match on the last entry the highlight stays";
    EXPECT_TRUE(f.list()->hasFocus());

    f.pick->hideList();
    // Together with stepping in, this opens a hidden list and goes to row 1; without stepping in,
    // a hidden list stays hidden.
    f.pick->setDownHighlightsSecond(true);
    f.key(Qt::Key_Down);
    EXPECT_TRUE(f.list()->isVisible());
    EXPECT_EQ(f.pick->highlighted(), 1);
    EXPECT_TRUE(f.list()->hasFocus());
}

TEST(PickBox, ControlKeysCanBeTypedAndTheListCanKeepItsOwnKeys)
{
    PickForm f;
    int typed = 0;
    QObject::connect(f.pick, &PickBox::characterTyped, [&] { ++typed; });
    int escapes = 0;
    QObject::connect(f.pick, &PickBox::escapeInBox, [&] { ++escapes; });
    // Escape and Ctrl+A now count as typed characters, making four with c and a. They match no
    // name, so the text stays "ca", and Escape is not reported as an escape.
    f.pick->setControlsTyped(true);
    f.type("ca");
    f.key(Qt::Key_Escape);
    QTest::keyClick(f.box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(typed, 4) << "a miss counts as typed too";
    EXPECT_EQ(escapes, 0);
    EXPECT_EQ(f.box->text(), "ca");
    f.key(Qt::Key_Tab);
    EXPECT_TRUE(f.other->hasFocus()) << "Tab is not typed";

    int reported = 0;
    QObject::connect(f.pick, &PickBox::otherKeyInList, [&] { ++reported; });
    f.list()->setFocus();
    f.pick->setListKeys(PickBox::ListKeys::Own);
    f.type("b");
    EXPECT_EQ(f.pick->highlightedText(), "Bank Accounts") << "the list's own letter search";
    // F5 and Backspace must not be reported in this mode; the letter and Escape are, which gives
    // the two.
    f.pick->setListKeys(PickBox::ListKeys::ReportCharacters);
    f.key(Qt::Key_F5);
    f.key(Qt::Key_Backspace);
    EXPECT_EQ(reported, 0);
    f.type("s");
    f.key(Qt::Key_Escape);
    EXPECT_EQ(reported, 2);
}

TEST(PickBox, APickCanNeedEnterAndUpCanStayInTheList)
{
    PickForm f;
    int picks = 0;
    QObject::connect(f.pick, &PickBox::enterInList, [&] { ++picks; });
    f.pick->setPickNeedsEnter(true);
    f.pick->setUpAtFirst(PickBox::UpAtFirst::StaysInList);
    f.pick->showList();
    f.list()->setFocus();
    // The click goes to the viewport, so the row's rectangle is used in the viewport's
    // coordinates.
    const QRect row = f.list()->rowRect(2);
    QTest::mouseDClick(f.list()->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(picks, 0) << "a double click only moves the highlight";
    EXPECT_EQ(f.pick->highlighted(), 2);
    f.pick->highlight(0);
    // The highlight is on the first row, where Up would otherwise hide the list and return to the
    // box.
    f.key(Qt::Key_Up);
    EXPECT_TRUE(f.list()->isVisible());
    EXPECT_TRUE(f.list()->hasFocus());
    f.key(Qt::Key_Return);
    EXPECT_EQ(picks, 1);

    f.pick->setUpAtFirst(PickBox::UpAtFirst::BackToBox);
    f.key(Qt::Key_Up);
    EXPECT_FALSE(f.list()->isVisible());
}

TEST(PickBox, TheBoxCanKeepItsColourAndWhatElseIsPutInIt)
{
    const QColor own(192, 192, 255);
    QString remembered;
    // Restores on focus and not on change, so text set from elsewhere stays until the box is
    // entered again; Unpainted leaves the box's own colour alone.
    PickForm f(&remembered, TextRestore::OnFocus | TextRestore::Unpainted);
    f.pick->setOtherChangesStay(true);
    FocusPaint::paint(f.box, own);
    f.type("ba");
    EXPECT_EQ(f.box->text(), "ba");
    f.box->setText("pasted");
    EXPECT_EQ(f.box->text(), "pasted") << "stays until the focus or a key";
    // Leaving and coming back gives the box a new focus event, which is what restores "ba".
    f.other->setFocus();
    f.box->setFocus();
    EXPECT_EQ(f.box->text(), "ba");
    EXPECT_EQ(FocusPaint::colour(f.box), own);

    // With SkipsSameText a refused z leaves the text and the colour as they were, while an
    // accepted c is a change and whitens the box.
    PickForm g(nullptr, TextRestore::OnChange | TextRestore::SkipsSameText);
    FocusPaint::paint(g.box, own);
    g.type("z");
    EXPECT_EQ(FocusPaint::colour(g.box), own) << "a refused letter changes nothing";
    g.type("c");
    EXPECT_EQ(FocusPaint::colour(g.box), QColor(Qt::white));
}

TEST(PickBox, TypingCanMoveTheListBeforeShowingIt)
{
    PickForm f;
    // Two distances below the box: setListTop() places the list now, and the first typed character
    // moves it to the other. Hiding and showing does not move it back.
    f.pick->setTypingListTop(300);
    f.pick->setListTop(100);
    f.pick->showList();
    EXPECT_EQ(f.list()->y(), f.box->y() + px(100));
    f.type("b");
    EXPECT_EQ(f.list()->y(), f.box->y() + px(300));
    f.pick->hideList();
    f.pick->showList();
    EXPECT_EQ(f.list()->y(), f.box->y() + px(300)) << "shown again where it stands";
}

TEST(PickBox, NamesReadWhenNeededAreReadOnceAtTheFirstKeyAndListAsTheyStandThen)
{
    PickForm f;
    QStringList master = {"Bank Accounts", "Cash in Hands"};
    int reads = 0;
    // Reads the master by reference at the time of the call, so the name appended below, before
    // the first key, is found.
    f.pick->setNamesWhenNeeded([&] {
        ++reads;
        return lekha::shell::NameList(master);
    });
    EXPECT_EQ(reads, 0) << "nothing is read while the list is not looked at";
    master << "Sundry Debtors";
    f.type("su");
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(f.pick->highlightedText(), "Sundry Debtors") << "what the master holds by then";
    f.type("n");
    f.pick->showList();
    EXPECT_EQ(f.list()->count(), 3);
    EXPECT_EQ(reads, 1) << "read once";
}

// A list whose master held no name reads it again at each opening: a name the master stored
// while the window stood open is listed at the list's next opening, and the list says which
// master fills it only while the master is empty. Once it holds names it keeps them, so that
// a name handed back stays at its end.
TEST(PickBox, AnEmptyListReadsItsMasterAgainAtEachOpening)
{
    lekha::ui::ScriptedMessagesScope messages;
    PickForm f;
    QStringList master;
    int reads = 0;
    f.pick->setEmptyText(QStringLiteral("NO UNIT IS MADE YET"));
    f.pick->setNamesWhenNeeded([&] {
        ++reads;
        return lekha::shell::NameList(master);
    });
    // The master is still empty: the list is read, says its text and stays hidden. The next
    // opening reads again and finds BOX.
    f.pick->showList();
    EXPECT_EQ(messages->texts(), QStringList({"NO UNIT IS MADE YET"}));
    EXPECT_FALSE(f.list()->isVisible());
    master << "BOX";  // the unit master saves a unit meanwhile
    f.pick->showList();
    EXPECT_TRUE(f.list()->isVisible());
    EXPECT_EQ(f.pick->items(), QStringList({"BOX"}));
    EXPECT_EQ(messages->texts().size(), 1) << "said no more";
    master.prepend("BAG");
    // The count so far is noted instead of a fixed number, as what matters is that reopening a
    // filled list adds no read.
    const int listedReads = reads;
    f.pick->hideList();
    f.pick->showList();
    EXPECT_EQ(reads, listedReads) << "a list with names is not read again";
    EXPECT_EQ(f.pick->items(), QStringList({"BOX"}));
}

TEST(PickBox, ANameAddedBeforeTheNamesAreReadStandsOnceAmongThem)
{
    PickForm f;
    QStringList master = {"Bank Accounts", "Cash in Hands"};
    f.pick->setNamesWhenNeeded([&] { return lekha::shell::NameList(master); });
    // The master saves a new account; the window adds it to its list, never read yet.
    master.insert(1, "Capital Account");
    // Added before the read. Capital Account is also in the master and stands once, at the
    // master's place; Walk-in is not, and goes to the end.
    f.pick->addItem("Capital Account");
    f.pick->addItem("Walk-in");
    EXPECT_EQ(f.pick->items(),
              QStringList({"Bank Accounts", "Capital Account", "Cash in Hands", "Walk-in"}));
    f.pick->addItem("Capital Account");
    EXPECT_EQ(f.pick->items().count("Capital Account"), 2)
        << "once read, a name is added as it comes";

    PickForm g;
    // This read is still waiting when setItems() gives the names, and must not replace them later.
    g.pick->setNamesWhenNeeded([] { return lekha::shell::NameList(QStringList{"Never Read"}); });
    g.pick->setItems({"Given"});
    g.pick->showList();
    EXPECT_EQ(g.pick->items(), QStringList({"Given"})) << "names given later replace the read";
}

// A list the window hides on leaving goes when Tab or a click takes the focus to another box,
// and stays while the focus is in the list itself; a list the window keeps stays either way. One
// hidden only as the list itself is left goes then, whatever takes the focus, its own box
// included, and stays when only the box is left.
TEST(PickBox, AListLeftByTabOrAClickGoesWhereTheWindowHidesItOnLeaving)
{
    using When = PickBox::HiddenOnLeave;
    // One way of leaving. The target is a pointer to member because a new form is made for each
    // combination, so no widget exists yet when the table is written.
    struct Way {
        const char* name;
        std::function<void(PickForm&)> leave;
        bool fromList;  // the list, not the box, holds the focus as it is left
        QLineEdit* PickForm::*to;
    };
    const Way ways[] = {
        {"Tab", [](PickForm& f) { f.key(Qt::Key_Tab); }, false, &PickForm::other},
        {"a click on the other box",
         [](PickForm& f) { QTest::mouseClick(f.other, Qt::LeftButton); }, false, &PickForm::other},
        {"a click in the list, then on the other box",
         [](PickForm& f) {
             // Clicks the middle of row 1, which moves the focus into the list before it is left.
             QTest::mouseClick(f.list()->viewport(), Qt::LeftButton, {},
                               f.list()->visualRect(f.list()->model()->index(1, 0)).center());
             EXPECT_TRUE(f.list()->isVisible()) << "the focus in the list keeps it";
             QTest::mouseClick(f.other, Qt::LeftButton);
         },
         true, &PickForm::other},
        {"a click in the list, then on its box",
         [](PickForm& f) {
             QTest::mouseClick(f.list()->viewport(), Qt::LeftButton, {},
                               f.list()->visualRect(f.list()->model()->index(1, 0)).center());
             QTest::mouseClick(f.box, Qt::LeftButton);
         },
         true, &PickForm::box},
    };
    // For each setting, whether the list is hidden when the focus goes from the box to the other
    // box, from the list to the other box, and from the list to its own box.
    const struct {
        When when;
        const char* name;
        bool hiddenFromBox, hiddenFromList, hiddenIntoBox;
    } settings[] = {
        {When::Never, "kept", false, false, false},
        {When::BoxAndList, "hidden on leaving", true, true, false},
        {When::ListOnly, "hidden as the list is left", false, true, true},
    };
    for (const auto& setting : settings) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(way.name) + ", " + setting.name);
            PickForm f;
            f.pick->setHiddenOnLeave(setting.when);
            // "ca" finds a name and so shows the list, which must be open before it can be left.
            f.type("ca");
            ASSERT_TRUE(f.list()->isVisible());
            way.leave(f);
            EXPECT_TRUE((f.*way.to)->hasFocus());
            // Picks the column for this way of leaving. A click in the list and then on its own
            // box reads hiddenIntoBox: the list stays under BoxAndList and goes under ListOnly.
            const bool hidden = !way.fromList              ? setting.hiddenFromBox
                                : way.to == &PickForm::box ? setting.hiddenIntoBox
                                                           : setting.hiddenFromList;
            EXPECT_EQ(f.list()->isVisible(), !hidden);
        }
    }
}

// A list with nothing in it does not open: each time it would, it says which master fills it,
// once, however many keys would show it; hidden again, the next opening says it again.
TEST(PickBox, AnEmptyListSaysWhichMasterFillsItOnceEachTimeItWouldOpen)
{
    ScriptedMessagesScope messages;
    PickForm f;
    f.pick->setItems({});
    f.pick->setEmptyText(QStringLiteral("NO GROUP IS MADE YET"));
    // Two letters and Down would each open the list, yet the message comes once.
    f.type("ab");
    f.key(Qt::Key_Down);
    EXPECT_EQ(messages->texts(), QStringList{"NO GROUP IS MADE YET"});
    EXPECT_FALSE(f.list()->isVisible());
    // Hiding ends that attempt even though the list was never visible, so the next opening speaks
    // again.
    f.pick->hideList();
    f.pick->showList();
    EXPECT_EQ(messages->texts(), QStringList({"NO GROUP IS MADE YET", "NO GROUP IS MADE YET"}));
    f.pick->setItems({"Rice"});
    f.pick->showList();
    EXPECT_TRUE(f.list()->isVisible()) << "a list with names opens as ever";
    EXPECT_EQ(messages->texts().size(), 2);
}
