// The type-ahead boxes inside the code masters: the district's state box and the product
// group's under-group box.
#include "support/code_masters.h"
#include "support/master_windows.h"
#include "support/test_data_file.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/pick_list.h"
#include "ui/masters/code_master_window.h"

#include <gtest/gtest.h>


using namespace lekha;
using namespace lekha::test;
using lekha::masters::CodeMaster;
using lekha::ui::CodeMasterWindow;

namespace {

// A district master open on three states, listed as Karnataka, Kerala, Tamil Nadu, with the focus
// in the state box. The pointers lead to the window's own controls and are good only while it
// lives.
struct DistrictWindow {
    // Declared first and so destroyed last: the destructor closes the window while the data file
    // still exists.
    TestDataFile file;
    CodeMasterWindow* w = nullptr;
    QLineEdit* state = nullptr;
    QLineEdit* stateCode = nullptr;
    ui::PickList* list = nullptr;

    DistrictWindow()
    {
        addCoded(masters::CodeMaster::State,
                 {{29, "Karnataka"}, {32, "Kerala"}, {33, "Tamil Nadu"}});
        w = CodeMasterWindow::open(CodeMaster::District);
        activate(w);
        state = w->controls().fields.state;
        stateCode = w->controls().fields.stateCode;
        list = w->controls().fields.states->list();
        // Keys go to the control with the focus, so a test can type as soon as this is built.
        state->setFocus();
    }
    ~DistrictWindow() { w->close(); }
    QString highlighted() const
    {
        return list->currentText();
    }
};

}  // namespace

// Matching ignores case, but the box keeps the letters as typed: k finds Karnataka and stays k. A
// letter that fits no state is dropped and the highlight stays: kax leaves ka on Karnataka, and q
// leaves an empty box on the first entry.
TEST(DistrictStateBox, TypedLettersFindTheFirstStateAndARefusedLetterIsDropped)
{
    struct Case {
        const char* typed;
        const char* shown;
        const char* highlighted;
    };
    const Case cases[] = {
        {"k", "k", "Karnataka"},  {"ke", "ke", "Kerala"}, {"kax", "ka", "Karnataka"},
        {"T", "T", "Tamil Nadu"}, {"q", "", "Karnataka"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A new window for each case, so that no prefix carries over from the one before.
        DistrictWindow d;
        type(QString::fromLatin1(c.typed));
        EXPECT_EQ(d.state->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(d.highlighted(), QString::fromLatin1(c.highlighted));
        EXPECT_TRUE(d.list->isVisible());
        EXPECT_EQ(focused(), d.state);
    }
}

// Enter takes the highlighted entry and not the typed text: after kax the box holds ka, yet it
// receives the full name, the code box receives 29 and the focus moves on to the save button.
TEST(DistrictStateBox, EnterTakesTheHighlightedStateWithItsCode)
{
    DistrictWindow d;
    type("kax");
    key(Qt::Key_Return);
    EXPECT_EQ(d.state->text(), "Karnataka");
    EXPECT_EQ(d.stateCode->text(), "29");
    EXPECT_FALSE(d.list->isVisible());
    EXPECT_EQ(focused(), d.w->saveButton());

    // Backspace shortens the prefix; the box never takes a character by itself.
    d.state->setFocus();
    key(Qt::Key_Backspace);
    EXPECT_EQ(d.state->text(), "Karnatak");
    key(Qt::Key_Delete);
    EXPECT_EQ(d.state->text(), "Karnatak");
}

// What Enter does in the empty box depends on the list: hidden, it opens on the first state;
// visible, its highlighted state is taken. The focus must stay in the box after the first Enter
// for the second to land there.
TEST(DistrictStateBox, EnterTwiceInTheEmptyBoxOffersTheListThenTakesIt)
{
    DistrictWindow d;
    key(Qt::Key_Return);
    EXPECT_TRUE(d.list->isVisible());
    EXPECT_EQ(d.highlighted(), "Karnataka");
    EXPECT_EQ(focused(), d.state);
    key(Qt::Key_Return);
    EXPECT_EQ(d.state->text(), "Karnataka");
    EXPECT_EQ(d.stateCode->text(), "29");

    // In the list: Up on the first entry goes back to the box; Enter takes the entry.
    d.state->setFocus();
    type("T");
    d.list->setFocus();
    // The row is set by hand, so the step does not depend on what the typed T highlighted.
    d.list->setCurrentRow(0);
    key(Qt::Key_Up);
    EXPECT_EQ(focused(), d.state);
    EXPECT_FALSE(d.list->isVisible());
}

namespace {

// Bakery stands first in the group list, and Dairy under it.
void addThreeGroups()
{
    addProductGroup("Bakery", {}, 1);
    addProductGroup("Beverages", {}, 2);
    // The highest code, which makes Dairy the last row when the stored groups are read back.
    addProductGroup("Dairy", "Bakery", 3);
}

}  // namespace

// Typing cannot reach Bakery, because the search starts at the entry after it; B therefore finds
// Beverages and Ba finds nothing. Unlike the state box, this one goes on showing a refused letter.
TEST(GroupUnderBox, TheFirstGroupIsNeverFoundByTyping)
{
    TestDataFile file;
    addThreeGroups();
    ui::ScriptedMessagesScope messages;
    CodeMasterWindow* w = CodeMasterWindow::open(CodeMaster::ProductGroup);
    ASSERT_TRUE(activate(w));
    EXPECT_EQ(focused(), w->nameBox());
    QLineEdit* under = w->controls().fields.under;
    EXPECT_TRUE(under->isHidden()) << "shown only once FIND has brought a group back";

    findAndPick(w, "Dairy");
    EXPECT_EQ(w->codeBox()->text(), "3");
    EXPECT_FALSE(under->isHidden());
    EXPECT_EQ(under->text(), "Bakery");
    under->setFocus();
    key(Qt::Key_A, Qt::ControlModifier);
    // Six presses, one for each letter of Bakery, empty the box even if a press removes a single
    // letter and not the whole selection.
    for (int i = 0; i < 6; ++i)
        key(Qt::Key_Backspace);
    EXPECT_TRUE(under->text().isEmpty());
    type("Bak");
    EXPECT_EQ(under->text(), "Bk")
        << "Bakery stands first: the search begins at the second entry; the box goes back to "
           "the matched text and still shows the refused letter";
    EXPECT_EQ(w->controls().fields.groups->list()->currentText(), "Beverages");
    // One press empties a box that shows two letters, because it shortens the matched text, B, and
    // not the shown Bk.
    key(Qt::Key_Backspace);
    EXPECT_EQ(under->text(), "");
    type("Be");
    EXPECT_EQ(under->text(), "Be");
    key(Qt::Key_Return);
    EXPECT_EQ(under->text(), "Beverages");
    EXPECT_EQ(focused(), w->saveButton());

    // Stores the group taken above: the third field of Dairy's row now reads Beverages where the
    // box first showed Bakery.
    press(w->controls().update);
    EXPECT_EQ(messages->texts(), QStringList({"GROUP UPDATED SUCCESSFULLY"}));
    EXPECT_EQ(rowsOf(CodeMaster::ProductGroup).last(), "Dairy|N|Beverages|0|3")
        << "the stored flag stays";
    w->close();
}

// Enter adds the name without looking for it in the list, so Snacks entered twice makes two
// entries. No group is stored beforehand, so the count starts at 0.
TEST(GroupUnderBox, EnterInTheNameBoxAddsTheNameToTheGroupList)
{
    TestDataFile file;
    CodeMasterWindow* w = CodeMasterWindow::open(CodeMaster::ProductGroup);
    ASSERT_TRUE(activate(w));
    auto* list = w->controls().fields.groups->list();
    for (int i = 0; i < 2; ++i) {
        // Set before each Enter, so that the second also reaches the name box wherever the first
        // sent the focus.
        w->nameBox()->setFocus();
        key(Qt::Key_Return);
    }
    EXPECT_EQ(list->count(), 0) << "an empty name adds nothing";
    w->nameBox()->setText("Snacks");
    for (int i = 0; i < 2; ++i) {
        w->nameBox()->setFocus();
        key(Qt::Key_Return);
    }
    EXPECT_EQ(list->count(), 2) << "each Enter, saved or not";
    w->close();
}

// Down opens the list on row 1, Beverages. The first Up reaches row 0 and the second stays there
// with the focus still in the list, where the state list would hide and hand the focus back to its
// box.
TEST(GroupUnderBox, DownOpensTheListOnTheSecondGroupAndUpStaysInIt)
{
    TestDataFile file;
    addThreeGroups();
    CodeMasterWindow* w = CodeMasterWindow::open(CodeMaster::ProductGroup);
    ASSERT_TRUE(activate(w));
    findAndPick(w, "Dairy");
    QLineEdit* under = w->controls().fields.under;
    auto* list = w->controls().fields.groups->list();
    // Read before the test gives the box the focus, to compare once the focus has come and gone.
    const QColor colour = ui::FocusPaint::colour(under);
    under->setFocus();
    key(Qt::Key_Down);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(focused(), list);
    EXPECT_EQ(list->currentText(), "Beverages");
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    EXPECT_EQ(focused(), list) << "the group list is a list like any other";
    EXPECT_EQ(list->currentRow(), 0);
    // Bakery, which typing never finds, can be taken from the list.
    key(Qt::Key_Return);
    EXPECT_EQ(under->text(), "Bakery");
    EXPECT_EQ(focused(), w->saveButton());
    EXPECT_EQ(ui::FocusPaint::colour(under), colour) << "the box keeps its colour";
    w->close();
}

// Escape counts as a character here because Qt gives its key event the text of code 27, while F5
// has none and leaves the list open.
TEST(DistrictStateBox, ACharacterInTheListLeavesItForSave)
{
    for (Qt::Key k : {Qt::Key_X, Qt::Key_Escape}) {
        DistrictWindow d;
        type("k");
        d.list->setFocus();
        key(Qt::Key_F5);
        EXPECT_TRUE(d.list->isVisible()) << "a key without a character is the list's own";
        key(k);
        EXPECT_FALSE(d.list->isVisible());
        EXPECT_EQ(focused(), d.w->saveButton());
        // Leaving this way takes nothing: Karnataka was highlighted, but the box keeps the typed
        // k.
        EXPECT_EQ(d.state->text(), "k");
    }
}
