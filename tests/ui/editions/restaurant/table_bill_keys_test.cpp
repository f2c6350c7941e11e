// The table bill's party box and item grid driven by keys: what their lists hold and what
// Enter, Backspace and Esc do there.
#include "engine/db/database.h"
#include "support/cheap_passwords.h"
#include "support/deleted_masters.h"
#include "support/ledger_fixture.h"
#include "support/process_books.h"
#include "support/recording_output.h"
#include "support/stored_masters.h"
#include "support/test_settings.h"
#include "ui/editions/restaurant/table_bill_window.h"
#include "ui/kit/grid.h"
#include "ui/kit/windows.h"
#include "ui/masters/master_window_fixture.h"

namespace lekha::test {
namespace {

using ui::Grid;
using ui::TableBillWindow;

class TableBillKeysTest : public MasterWindowTest {
protected:
    CheapPasswords cheap;
    TableBillWindow* bill = nullptr;
    RecordingOutput output;

    TableBillKeysTest()
    {
        addPricedProduct("1", "apple", 10, 5);
        addPricedProduct("2", "Cake", 25, 0);
        addPricedProduct("3", "cola", 12.5, 12);
        addPricedProduct("9", "1", 7, 0);
        addAccount(file, QStringLiteral("BALRAM"), 0, 0, QStringLiteral("Sundry Debtors"));
        addAccount(file, QStringLiteral("ELM"), 0, 0, QStringLiteral("Sundry Debtors"));
    }
    void open()
    {
        bill = TableBillWindow::open();
        bill->setPrintOutput(&output);
        activate(bill);
    }
    const TableBillWindow::Controls& ctl() const { return bill->controls(); }
    Grid* grid() const { return &ctl().grid; }
    QStringList row(int r) const
    {
        QStringList cells;
        for (int c = 1; c <= 5; ++c)
            cells << grid()->text(r, c);
        return cells;
    }
    // The party taken by the first Enter's list and the second Enter: the cursor on line 1.
    void toTheLines()
    {
        ctl().party.setFocus();
        enter();
        enter();
        ASSERT_EQ(focusName(), "MF2");
    }
    // A table's case on a window of its own, as the program starts it (the window never puts
    // the name boxes' shared list mark down), its party taken and the cursor on line 1.
    void freshOnTheLines()
    {
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        messages->clear();
        putListMarkDown();
        open();
        toTheLines();
    }
};

// The item list holds the products' names in name order and nothing else; Enter on any of its
// entries takes the product of that name into the line: its name, 1, its price, the price as
// the amount, its tax. A name that is another product's code still names its own product, typed
// (the first entry is lit, but an empty cell names no product).
TEST_F(TableBillKeysTest, TheItemListHoldsTheProductNamesAloneAndEachEntryTakesItsProduct)
{
    open();
    toTheLines();
    const struct {
        int downs;  // from the list's first entry
        QStringList cells;
    } cases[] = {
        {0, {"1", "1", "7", "7", "0"}},
        {1, {"apple", "1", "10", "10", "5"}},
        {2, {"Cake", "1", "25", "25", "0"}},
        {3, {"cola", "1", "12.5", "12.5", "12"}},
    };
    int line = 0;
    for (const auto& c : cases) {
        ++line;
        SCOPED_TRACE(c.cells.front().toStdString());
        ASSERT_EQ(grid()->row(), line);
        ASSERT_EQ(grid()->col(), 1);
        enter();  // the empty item cell opens the list on its first entry
        ASSERT_TRUE(ctl().items.isVisible());
        EXPECT_EQ(entries(&ctl().items), (QStringList{"1", "apple", "Cake", "cola"}));
        EXPECT_EQ(highlighted(&ctl().items), "1");
        if (c.downs == 0)
            keys(QStringLiteral("1"));
        for (int i = 0; i < c.downs; ++i)
            key(Qt::Key_Down);
        enter();
        EXPECT_EQ(row(line), c.cells);
        EXPECT_FALSE(ctl().items.isVisible());
        enters(4);  // on through the line to the next line's item cell
    }
    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
}

// The party box's first Enter while it is empty shows the party list on its first name and
// keeps the focus, even where a type-ahead emptied again left another name lit; every later
// Enter takes the name the list has lit.
TEST_F(TableBillKeysTest, TheFirstEnterInAnEmptyPartyBoxShowsTheListOnItsFirstName)
{
    open();
    ctl().party.setFocus();
    const struct {
        const char* step;
        Qt::Key key;
        const char* box;
        bool listShown;
        const char* lit;  // the party list's lit name; nullptr: not looked at
        const char* focus;
    } steps[] = {
        {"e lights ELM", Qt::Key_E, "e", true, "ELM", "TXTNAME"},
        {"Backspace empties the box", Qt::Key_Backspace, "", true, nullptr, "TXTNAME"},
        {"the first Enter", Qt::Key_Return, "", true, "BALRAM", "TXTNAME"},
        {"the second Enter", Qt::Key_Return, "BALRAM", false, nullptr, "MF2"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        key(s.key);
        EXPECT_EQ(ctl().party.text(), s.box);
        EXPECT_EQ(ctl().parties.isVisible(), s.listShown);
        if (s.lit) {
            EXPECT_EQ(highlighted(&ctl().parties), s.lit);
        }
        EXPECT_EQ(focusName(), s.focus);
    }
    // The box emptied again, its list hidden: Enter takes the lit name at once.
    ctl().party.setFocus();
    for (int i = 0; i < 6; ++i)
        key(Qt::Key_Backspace);
    ASSERT_EQ(ctl().party.text(), "");
    ctl().parties.hide();
    const QString lit = highlighted(&ctl().parties);
    ASSERT_FALSE(lit.isEmpty());
    enter();
    EXPECT_EQ(ctl().party.text(), lit);
    EXPECT_EQ(focusName(), "MF2");
    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();

    // In the next bill the first Enter in the empty box takes the lit name at once too.
    keys(QStringLiteral("a"));  // apple
    enter();
    key(Qt::Key_F2);
    ASSERT_EQ(focusName(), "TXTDISP");
    messages->answer(false);  // PRINT INVOICE
    enters(2);
    ASSERT_EQ(ctl().number.text(), "2") << shown().join('|').toStdString();
    ASSERT_EQ(focusName(), "txtdt");
    enter();
    ASSERT_EQ(focusName(), "TXTNAME");
    ASSERT_EQ(ctl().party.text(), "");
    const QString litNow = highlighted(&ctl().parties);
    ASSERT_FALSE(litNow.isEmpty());
    enter();
    EXPECT_EQ(ctl().party.text(), litNow);
    EXPECT_FALSE(ctl().parties.isVisible());
    EXPECT_EQ(focusName(), "MF2");
}

// Enter in the party box takes the lit name only while an account of that name is stored; when
// the account is gone nothing happens. Enter in the party list itself takes the lit name
// without looking for the account.
TEST_F(TableBillKeysTest, EnterInThePartyBoxTakesTheLitNameOnlyWhileItsAccountIsStored)
{
    const struct {
        const char* what;
        bool accountStored;
        bool inTheList;  // Enter pressed in the party list instead of the box
        const char* box;
        bool listShown;
        const char* focus;
    } cases[] = {
        {"the box, account stored", true, false, "BALRAM", false, "MF2"},
        {"the box, account gone", false, false, "b", true, "TXTNAME"},
        {"the list, account gone", false, true, "BALRAM", false, "MF2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        test::deleteAccounts();
        addAccount(file, QStringLiteral("BALRAM"), 0, 0, QStringLiteral("Sundry Debtors"));
        addAccount(file, QStringLiteral("ELM"), 0, 0, QStringLiteral("Sundry Debtors"));
        messages->clear();
        open();
        // The list was filled as the window loaded; the account may go after that.
        if (!c.accountStored)
            test::deleteAccounts();
        ctl().party.setFocus();
        key(Qt::Key_B);
        ASSERT_EQ(highlighted(&ctl().parties), "BALRAM");
        if (c.inTheList) {
            ctl().parties.setFocus();
            ASSERT_EQ(highlighted(&ctl().parties), "BALRAM");
        }
        enter();
        EXPECT_EQ(ctl().party.text(), c.box);
        EXPECT_EQ(ctl().parties.isVisible(), c.listShown);
        EXPECT_EQ(focusName(), c.focus);
        EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
    }
}

// Esc on the lines is a key like any other: on an item cell it passes the row check, then
// opens the item list on its last match and the editor, which shows the typing without it; on
// another cell it opens the editor, nothing typed into it.
TEST_F(TableBillKeysTest, EscOnTheLinesOpensTheEditorAndIsTypedIntoNothing)
{
    const struct {
        const char* what;
        int row, col;  // where Esc is pressed
        int atRow;     // where the cursor stands after it
        bool opened;   // the editor, and on an item cell the item list, shown
        QStringList said;
    } cases[] = {
        {"an item cell", 1, 1, 1, true, {}},
        {"a quantity cell", 1, 2, 1, true, {}},
        {"a tax cell", 1, 5, 1, true, {}},
        {"an item cell under an empty line", 2, 1, 1, false, {"INVALID SL.NO0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        freshOnTheLines();
        grid()->setCurrentCell(c.row, c.col);
        key(Qt::Key_Escape);
        EXPECT_EQ(shown(), c.said);
        EXPECT_EQ(grid()->row(), c.atRow);
        EXPECT_EQ(grid()->col(), c.col);
        EXPECT_EQ(ctl().cellEditor.isVisible(), c.opened);
        EXPECT_EQ(ctl().cellEditor.text(), "");
        EXPECT_EQ(ctl().items.isVisible(), c.opened && c.col == 1);
        if (c.opened && c.col == 1) {
            EXPECT_EQ(highlighted(&ctl().items), "1") << "the first entry, nothing matched";
        }
        EXPECT_EQ(focusName(), c.opened ? "Text2" : "MF2");
        EXPECT_TRUE(bill->isVisible()) << "the window stays open";
    }
}

// Esc in the open editor is typed like any key: it never closes the editor nor loses what was
// typed. On the item cell the search refuses it, and Enter takes the product the typing lit; on
// a quantity cell the character itself is dropped, and Enter takes the typed quantity.
TEST_F(TableBillKeysTest, EscInTheOpenEditorKeepsWhatWasTypedForEnter)
{
    const struct {
        const char* what;
        bool itemFirst;  // a product taken first: the cursor on its quantity cell
        Qt::Key typed;
        const char* editor;  // the editor's text after Esc
        bool listShown;
        QStringList line;  // line 1 after Enter
    } cases[] = {
        {"an item cell", false, Qt::Key_C, "c", true, {"Cake", "1", "25", "25", "0"}},
        {"a quantity cell", true, Qt::Key_5, "5", false, {"apple", "5", "10", "50", "5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        freshOnTheLines();
        if (c.itemFirst) {
            enter();  // the item list on its first entry
            key(Qt::Key_Down);
            enter();  // apple
            ASSERT_EQ(grid()->col(), 2);
        }
        key(c.typed);
        key(Qt::Key_Escape);
        EXPECT_TRUE(ctl().cellEditor.isVisible());
        EXPECT_EQ(ctl().cellEditor.text(), c.editor);
        EXPECT_EQ(ctl().items.isVisible(), c.listShown);
        EXPECT_EQ(focusName(), "Text2");
        enter();
        EXPECT_EQ(row(1), c.line);
        EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
        EXPECT_TRUE(bill->isVisible());
    }
}

}  // namespace
}  // namespace lekha::test
