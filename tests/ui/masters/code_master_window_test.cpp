/*
 * Drives the code master windows the way a user does, through keys and button presses, and checks
 * the stored rows, messages, box texts and focus after each step. Most tests loop over a table of
 * masters and build a new data file and message recorder per pass, so codes start from 1 and
 * earlier messages cannot leak in. Within a pass the recorder keeps adding up, which is why
 * expected message lists grow from one step to the next. The data file has to exist before rows
 * are seeded or a window is opened, and windows are closed before the pass ends and the file goes
 * away.
 */
#include "ui/masters/code_master_window.h"

#include "support/code_masters.h"
#include "support/master_windows.h"
#include "support/test_data_file.h"
#include "ui/kit/messages.h"
#include "ui/kit/twips.h"
#include "ui/shell/main_window.h"
#include "ui/shell/menu_tree.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>

#include <functional>

using namespace lekha;
using namespace lekha::test;
using lekha::masters::CodeMaster;
using lekha::ui::CodeMasterWindow;

namespace {

struct MasterCase {
    const char* menuItem;
    CodeMaster kind;
    // May be null, and is tested before the call.
    std::function<void()> seed;      // rows the master needs from elsewhere
    const char* name;                // the entry created
    // Called without a null test, so a master with no further boxes gives nothingMore instead of
    // nullptr.
    std::function<void()> moreKeys;  // after the name's Enter, up to the focus on SAVE
    // The columns joined by a bar, as rowsOf returns them. An empty last column leaves a bar at
    // the end, as in the district's row.
    const char* created;             // its stored row
    // Differs from the created row in the name alone, which shows that UPDATE leaves the other
    // columns as they were.
    const char* renamed;             // after UPDATE to "Renamed"
};

void nothingMore()
{
}

// The code leads the row in these masters except the product group, whose row begins with the
// name.
const MasterCase kMasters[] = {
    {"FCAD", CodeMaster::SaleType, nullptr, "IGST SALE", nothingMore, "1|IGST SALE", "1|Renamed"},
    {"CLAD", CodeMaster::PaymentType, nullptr, "CARD", nothingMore, "1|CARD|0", "1|Renamed|0"},
    {"UBRAND", CodeMaster::Brand, nullptr, "Sunrise", nothingMore, "1|Sunrise", "1|Renamed"},
    {"AFADD", CodeMaster::BrandName, nullptr, "Sunrise", nothingMore, "1|Sunrise", "1|Renamed"},
    {"ACAD", CodeMaster::Unit, nullptr, "BOX", nothingMore, "1|BOX", "1|Renamed"},
    {"CSAD", CodeMaster::ProductGroup, nullptr, "Grocery", nothingMore, "Grocery|Y| |0|1",
     "Renamed|Y| |0|1"},
    {"SDMAD", CodeMaster::BillSundry, nullptr, "Freight",
     [] {
         key(Qt::Key_Return);  // an empty type box opens the type list
         key(Qt::Key_Down);
         key(Qt::Key_Return);  // "Substractive" into the type box
         key(Qt::Key_Return);
         // The 5 ends up as the last column of the stored row. Percentage, the column before it,
         // is typed by no key here, so the window has to supply it.
         type("5");
         key(Qt::Key_Return);
     },
     "1|Freight|Substractive|Percentage|5", "1|Renamed|Substractive|Percentage|5"},
    {"EXAD", CodeMaster::District,
     [] {
         // Both names begin with K, so the district's keys have to type a second letter to tell
         // them apart.
         addCoded(CodeMaster::State, {{29, "Karnataka"}, {32, "Kerala"}});
     },
     "Mysore",
     [] {
         // "ke" passes over Karnataka and matches Kerala. Enter then takes the state with its
         // code, which is how 32 gets into the row without being typed.
         type("ke");
         key(Qt::Key_Return);
     },
     "1|Mysore|32|Kerala|", "1|Renamed|32|Kerala|"},
    {"SUA", CodeMaster::State, nullptr, "Goa", nothingMore, "1|Goa", "1|Renamed"},
};

}  // namespace

// An ASSERT that fails ends the whole test, so the masters after it in the table are not tried in
// that run.
TEST(CodeMasterWindows, EachMasterCreatesFindsUpdatesAndDeletesByKeys)
{
    for (const MasterCase& c : kMasters) {
        // The passes share the same assertion lines; the trace tells which master a failure
        // belongs to.
        SCOPED_TRACE(masters::config(c.kind).window);
        TestDataFile file;
        ASSERT_TRUE(file.ok());
        if (c.seed)
            c.seed();
        ui::ScriptedMessagesScope messages;
        ASSERT_EQ(ui::runCommand(QString::fromLatin1(c.menuItem)), ui::CommandResult::Opened);
        // The window is looked up by kind and not taken from the command, so a menu item that
        // opened another master would give null here.
        CodeMasterWindow* w = CodeMasterWindow::find(c.kind);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(activate(w));
        EXPECT_EQ(w->windowTitle(), QString::fromLatin1(masters::config(c.kind).caption));
        EXPECT_EQ(w->codeBox()->text(), "1") << "an empty table proposes code 1";

        // Create: the code box, where it is shown, then the name.
        if (!w->codeBox()->isHidden()) {
            EXPECT_EQ(focused(), w->codeBox());
            key(Qt::Key_Return);
        }
        EXPECT_EQ(focused(), w->nameBox());
        type(QString::fromLatin1(c.name));
        key(Qt::Key_Return);
        c.moreKeys();
        EXPECT_EQ(focused(), w->saveButton());
        key(Qt::Key_Return);
        // A successful SAVE is silent, unlike UPDATE and DELETE below, which each report.
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(", ").toStdString();
        EXPECT_EQ(rowsOf(c.kind), QStringList{QString::fromLatin1(c.created)});
        EXPECT_TRUE(w->nameBox()->text().isEmpty());
        // Empty name box and focus in it: the next entry can be typed straight away.
        EXPECT_EQ(focused(), w->nameBox());
        // With code 1 stored the next proposal is 2. The product group master is left out of this
        // check; its code is compared only on opening and after the find.
        if (c.kind != CodeMaster::ProductGroup) {
            EXPECT_EQ(w->codeBox()->text(), "2");
        }

        // Find it, rename it.
        findAndPick(w, QString::fromLatin1(c.name));
        EXPECT_EQ(w->nameBox()->text(), QString::fromLatin1(c.name));
        EXPECT_EQ(w->codeBox()->text(), "1");
        w->nameBox()->setFocus();
        // Selects the name that FIND loaded, so that typing replaces it. Without this the new text
        // would be added to the old name.
        key(Qt::Key_A, Qt::ControlModifier);
        type("Renamed");
        press(w->controls().update);
        EXPECT_EQ(messages->texts(), QStringList({"DATA UPDATED"}));
        EXPECT_EQ(rowsOf(c.kind), QStringList{QString::fromLatin1(c.renamed)});
        EXPECT_TRUE(w->nameBox()->text().isEmpty());

        // Find it again, delete it.
        findAndPick(w, "Renamed");
        press(w->controls().remove);
        EXPECT_EQ(messages->texts(), QStringList({"DATA UPDATED", "DATA DELETED"}));
        EXPECT_TRUE(rowsOf(c.kind).isEmpty());
        w->close();
    }
}

// Names are compared without regard to case: "RETAIL" counts as a repeat of "Retail".
TEST(CodeMasterWindows, ARepeatedNameIsRefusedWithTheMastersMessage)
{
    struct Case {
        CodeMaster kind;
        const char* message;
    };
    const Case cases[] = {
        {CodeMaster::SaleType, "SALE TYPE ALREADY EXSIST"},
        {CodeMaster::BrandName, "BRAND NAME ALREADY EXSIST"},
        {CodeMaster::Unit, "UNIT NAME ALREADY EXSIST"},
        {CodeMaster::ProductGroup, "GROUP ALREADY EXSIST"},
        {CodeMaster::State, "STATE NAME ALREADY EXSIST"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(masters::config(c.kind).window);
        TestDataFile file;
        ui::ScriptedMessagesScope messages;
        CodeMasterWindow* w = CodeMasterWindow::open(c.kind);
        ASSERT_TRUE(activate(w));
        // The first round stores its name silently and the second is refused, so one message and
        // one row must remain.
        for (const char* name : {"Retail", "RETAIL"}) {
            w->nameBox()->setFocus();
            type(QString::fromLatin1(name));
            press(w->controls().save);
        }
        EXPECT_EQ(messages->texts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(w->nameBox()->text(), "RETAIL") << "the boxes keep their text";
        EXPECT_EQ(rowsOf(c.kind).size(), 1);
        w->close();
    }
}

TEST(CodeMasterWindows, EmptyBoxesGiveTheMastersMessagesAndTheFocusWhereItSays)
{
    TestDataFile file;
    // The state box keeps only text that some state begins with, so the "k" typed below needs
    // Karnataka in the table.
    addCoded(masters::CodeMaster::State, {{29, "Karnataka"}});
    ui::ScriptedMessagesScope messages;
    CodeMasterWindow* w = CodeMasterWindow::open(CodeMaster::District);
    ASSERT_TRUE(activate(w));
    press(w->controls().save);
    EXPECT_EQ(messages->texts(), QStringList({"DISTRIC/AREA  Name is Empty"}));
    // Here the missing name sends the focus to the code box, while the payment type master further
    // down sends it to the name box.
    EXPECT_EQ(focused(), w->codeBox());
    w->nameBox()->setFocus();
    type("Mysore");
    press(w->controls().save);
    EXPECT_EQ(messages->texts().last(), "STATE Name is Empty");
    EXPECT_EQ(focused(), w->controls().fields.state);
    // Typed without Enter, so no state is taken: the state box has text but the state code stays
    // empty. DELETE therefore gets past the name and state checks and stops at the fourth box.
    type("k");
    press(w->controls().remove);
    EXPECT_EQ(messages->texts().last(), "STATE CODE  is Empty") << "DELETE needs all four boxes";
    EXPECT_EQ(focused(), w->controls().fields.stateCode);
    EXPECT_TRUE(rowsOf(CodeMaster::District).isEmpty());
    w->close();

    // No master stores a name of nothing: the payment type's SAVE on an empty name box is
    // refused and the focus goes to the name box.
    messages->clear();
    // The messages were cleared just before, so the whole list can be compared again and not only
    // its last entry.
    CodeMasterWindow* payment = CodeMasterWindow::open(CodeMaster::PaymentType);
    ASSERT_TRUE(activate(payment));
    press(payment->controls().save);
    EXPECT_EQ(messages->texts(), QStringList({"PAYMENT TYPE IS EMPTY"}));
    EXPECT_TRUE(rowsOf(CodeMaster::PaymentType).isEmpty());
    EXPECT_EQ(focused(), payment->nameBox());
    payment->close();
}

// A brand name saved, the same name refused as repeated (the focus stays on SAVE, as the brand
// name master's refusal leaves it), then the next name's first key, a blank, presses SAVE: the
// blank is refused as an empty name, nothing is stored and the focus is in the name box. The
// focus after a save is the name box in every master.
TEST(CodeMasterWindows, ABlankPressedOntoSaveStoresNoEntry)
{
    TestDataFile file;
    ui::ScriptedMessagesScope messages;
    CodeMasterWindow* w = CodeMasterWindow::open(CodeMaster::BrandName);
    ASSERT_TRUE(activate(w));
    // The first round stores the name and the second is refused. The focus is set anew each time
    // because a save and a refusal leave it in different places.
    for (int i = 0; i < 2; ++i) {
        w->nameBox()->setFocus();
        type("Sunrise");
        key(Qt::Key_Return);
        // The next Enter goes to whatever holds the focus, so the test stops here if that is not
        // SAVE.
        ASSERT_EQ(focused(), w->saveButton());
        key(Qt::Key_Return);
    }
    // One message after two rounds proves that the first was stored without any.
    ASSERT_EQ(messages->texts(), QStringList({"BRAND NAME ALREADY EXSIST"}));
    ASSERT_EQ(focused(), w->saveButton());
    w->nameBox()->clear();
    w->saveButton()->setFocus();
    // Space on a focused button clicks it, so this key reaches SAVE and not the name box.
    key(Qt::Key_Space);
    EXPECT_EQ(messages->texts().last(), "BRAND NAME IS EMPTY");
    EXPECT_EQ(rowsOf(CodeMaster::BrandName), QStringList({"1|Sunrise"}));
    EXPECT_EQ(focused(), w->nameBox());
    w->nameBox()->setFocus();
    type("   ");
    press(w->controls().save);
    EXPECT_EQ(messages->texts().last(), "BRAND NAME IS EMPTY") << "blanks only";
    EXPECT_EQ(rowsOf(CodeMaster::BrandName), QStringList({"1|Sunrise"}));
    w->close();
}

TEST(CodeMasterWindows, LeavingTheCodeBoxLoadsTheNameStoredUnderIt)
{
    TestDataFile file;
    // The last argument is the code the entry is stored under. The window then proposes 5, one
    // above the highest code, not 2 as a count of rows would give.
    addSundry("Freight", "Additive", "Absolute", 20, 4);
    ui::ScriptedMessagesScope messages;
    CodeMasterWindow* w = CodeMasterWindow::open(CodeMaster::BillSundry);
    ASSERT_TRUE(activate(w));
    EXPECT_EQ(w->codeBox()->text(), "5");
    // Set from code so that the focus stays in the code box, where the following keys must land.
    // The value differs from the stored "Additive", so a load that filled the type as well would
    // show.
    w->controls().fields.type->setText("Substractive");
    key(Qt::Key_A, Qt::ControlModifier);
    type("4");
    key(Qt::Key_Return);
    EXPECT_EQ(w->nameBox()->text(), "Freight");
    EXPECT_EQ(w->controls().fields.type->text(), "Substractive") << "only the name is filled";

    w->codeBox()->setFocus();
    // Replaces the 4 in the box; otherwise the 9 would be joined to it and another code looked up.
    key(Qt::Key_A, Qt::ControlModifier);
    type("9");
    key(Qt::Key_Return);
    EXPECT_TRUE(w->nameBox()->text().isEmpty()) << "a code no row has: a new entry under it";
    EXPECT_TRUE(w->controls().fields.type->text().isEmpty());
    EXPECT_EQ(w->codeBox()->text(), "9");
    EXPECT_TRUE(messages->texts().isEmpty());
    w->close();
}

// Whether Esc asks depends on the control as well as on the master: the payment type asks from its
// name box but not from its third button.
TEST(CodeMasterWindows, EscAsksToQuitWhereTheMasterAsks)
{
    struct Case {
        CodeMaster kind;
        int button;  // 0: the name box
        bool asks;
    };
    const Case cases[] = {
        {CodeMaster::PaymentType, 0, true},  {CodeMaster::PaymentType, 3, false},
        {CodeMaster::BrandName, 3, true},    {CodeMaster::Unit, 4, true},
        {CodeMaster::ProductGroup, 5, true}, {CodeMaster::BillSundry, 3, true},
        {CodeMaster::SaleType, 0, false},    {CodeMaster::Brand, 1, false},
        {CodeMaster::State, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(masters::config(c.kind).window) + " " + std::to_string(c.button));
        TestDataFile file;
        ui::ScriptedMessagesScope messages;
        // Answers are used in order: No for the first Esc, Yes for the second. Where the master
        // does not ask, both stay unused.
        messages->answer(false);
        messages->answer(true);
        CodeMasterWindow* w = CodeMasterWindow::open(c.kind);
        ASSERT_TRUE(activate(w));
        QPointer<CodeMasterWindow> alive(w);
        (c.button ? static_cast<QWidget*>(button(w, c.button)) : w->nameBox())->setFocus();
        key(Qt::Key_Escape);
        // The text is compared whole, with its closing blank.
        EXPECT_EQ(messages->texts(), c.asks ? QStringList({"DO WANT TO QUIT "}) : QStringList());
        EXPECT_TRUE(w->isVisible()) << "No leaves the window open";
        if (!c.asks) {
            w->close();
            continue;
        }
        // The focus is not set again, so this also relies on the refused quit leaving it on a
        // control that asks.
        key(Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible()) << "Yes closes it";
    }
}

TEST(CodeMasterWindows, TheBrandNameMasterNeverShowsItsCode)
{
    TestDataFile file;
    CodeMasterWindow* w = CodeMasterWindow::open(CodeMaster::BrandName);
    ASSERT_TRUE(activate(w));
    EXPECT_TRUE(w->codeBox()->isHidden());
    EXPECT_TRUE(w->controls().codeCaption.isHidden());
    EXPECT_EQ(focused(), w->nameBox());
    EXPECT_EQ(w->textA()->text(), "4FCAT");
    const QStringList row = {"SAVE", "UPDATE", "FIND", "EXIT", "DELETE"};
    QStringList shown;
    // The members refer to the window's own buttons, so the addresses taken below are those of the
    // real widgets and their positions can be read.
    const CodeMasterWindow::Controls c = w->controls();
    QList<QPushButton*> buttons = {&c.save, &c.update, &c.remove, &c.exit, &c.find};
    // Sorted by position from left to right, so the captions are compared in the order the user
    // sees and not in the order listed above.
    std::sort(buttons.begin(), buttons.end(),
              [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
    for (QPushButton* b : buttons)
        shown << b->text();
    EXPECT_EQ(shown, row);
    w->close();
}

TEST(CodeMasterWindows, EveryMasterIsOfferedByTheMenu)
{
    TestDataFile file;
    ui::MainWindow window;
    for (const char* item : {"FCAD", "CLAD", "AFADD", "ACAD", "CSAD", "SDMAD", "EXAD", "SUA"})
        EXPECT_TRUE(window.menuAction(item)->isEnabled()) << item;
    // The brand master has no menu item of its own: UTILITY offers it.
    EXPECT_TRUE(window.menuAction("UBRAND")->isEnabled());
    // Wrapped in std::string so that the text is compared and not two addresses.
    EXPECT_EQ(ui::menuEntry("UBRAND")->parent, std::string("UTL"));
}

// The size and place are taken on activation, not just on opening, so a window the user has moved
// and resized goes back when it is entered again.
TEST(CodeMasterWindows, TheSaleTypePaymentTypeAndBrandWindowsTakeTheirSizeAtTheTopLeft)
{
    const struct {
        CodeMaster kind;
        int widthTwips;
    } cases[] = {
        {CodeMaster::SaleType, 7000}, {CodeMaster::PaymentType, 7000}, {CodeMaster::Brand, 6000}};
    for (const auto& c : cases) {
        TestDataFile file;
        ui::ScriptedMessagesScope messages;
        CodeMasterWindow* w = CodeMasterWindow::open(c.kind);
        ASSERT_TRUE(activate(w));
        // Place and size both differ from the expected ones, so the checks below cannot pass
        // merely because nothing happened.
        w->move(ui::px(3000), ui::px(2000));
        w->resize(ui::pxSize(9000, 6000));
        // Takes the activation away; without another window in between, the master would stay
        // active and would not be entered again.
        QWidget other;
        other.show();
        ASSERT_TRUE(activate(&other));
        ASSERT_TRUE(activate(w));
        // The frame geometry counts the title bar and borders, so the size in twips is that of the
        // whole window and not of its inner area.
        EXPECT_EQ(w->frameGeometry().size(), ui::pxSize(c.widthTwips, 4000))
            << w->objectName().toStdString();
        EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(ui::px(1), ui::px(1)))
            << w->objectName().toStdString();
        w->close();
    }
}
