// The bill edit windows' grid keys without a window: the order grid's state machine on the
// edit mode's profile, with a stand-in window holding the rows and a small product list.
#include "engine/entry/bill_edit.h"
#include "engine/entry/edit_grid.h"
#include "engine/entry/order_keys.h"
#include "searching_host.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace lekha::entry;

namespace {

// Stands in for the window behind the key handling. It keeps the descriptions of the rows, notes
// the messages in told and the other calls in log, and leaves all cursor movement to the keys
// under test.
class FakeEditWindow : public lekha::test::SearchingHost {
public:
    // Grid rows count from 1 and this list from 0, so row 1 is rows[0].
    QStringList rows = QStringList(104, QString());  // the description of each row
    bool byName = false;
    QStringList told, log;

    // value() gives an empty text for a row outside the list, so asking about row 0 or 105 answers
    // "not described" instead of reading out of bounds.
    bool described(int row) const override { return !rows.value(row - 1).isEmpty(); }
    // Entries come in pairs, a name at an even place and its code right after it: AXLE with A7,
    // BOLT with B1.
    FakeEditWindow() { entries = {"AXLE", "A7", "BOLT", "B1"}; }
    lekha::db::Result<bool> takeProduct(int row) override
    {
        // A highlight outside the list also gives an empty entry, which means that no product is
        // taken and the row keeps its text.
        const QString entry = entries.value(highlight);
        if (entry.isEmpty())
            return false;
        byName = highlight % 2 == 0;
        // Steps back from a code to its name, so the row shows the name either way: highlight 3 is
        // B1, and the row gets entry 2, BOLT.
        rows[row - 1] = entries[highlight - (byName ? 0 : 1)];
        return true;
    }
    bool tookByName() const override { return byName; }
    std::optional<QString> takeCell(int row, int col, const QString& text) override
    {
        log << QStringLiteral("cell %1,%2 %3").arg(row).arg(col).arg(text);
        // A returned text is the reason the cell is refused, which the keys then tell the user. No
        // value means the cell is taken and the cursor may go on.
        return editCellRefusal(EditColumn(col), text);
    }
    void lineEntered(int) override {}
    void recalculate() override { log << QStringLiteral("total"); }
    void openProductMaster(int row) override { log << QStringLiteral("master %1").arg(row); }
    void save() override { log << QStringLiteral("save"); }
    void deleteLine(int row) override { log << QStringLiteral("delete %1").arg(row); }
    void tell(const QString& m) override { told << m; }
    void leaveLines() override { log << QStringLiteral("footer"); }
};

// The host is declared before the keys because members are built in that order and the keys are
// given the host when they are built.
struct Keys {
    FakeEditWindow host;
    OrderKeys keys{host, editGridProfile(kPurchaseEdit)};
    // Sends the key to the place that has the focus at that moment, and returns whether it was
    // taken there.
    bool press(ItemKey::Kind k) { return keys.key(keys.focus(), {k, QChar()}); }
    void type(const QString& text)
    {
        // Each character is offered as a key first. One that is not taken is added to the editor's
        // text, as the text box itself would do.
        for (QChar c : text)
            if (!keys.key(keys.focus(), ItemKey::character(c)))
                keys.setEditorText(keys.editorText() + c);
    }
};

}  // namespace

TEST(EditGridKeys, TheEditorGoesOnToQuantityAndANamePickedInTheListStaysOnTheDescription)
{
    Keys k;
    // "b1" lights the code at place 3, whose product is BOLT. The two rounds after it use a name
    // typed in the editor and a name picked in the list, as those differ in where the cursor ends.
    k.type("b1");
    k.press(ItemKey::Enter);
    EXPECT_EQ(k.host.rows[0], "BOLT");
    EXPECT_EQ(k.keys.col(), 2);

    k.keys.setCell(2, 1);
    k.type("ax");
    k.press(ItemKey::Enter);
    EXPECT_EQ(k.host.rows[1], "AXLE");
    EXPECT_EQ(k.keys.row(), 2);
    EXPECT_EQ(k.keys.col(), 2) << "the editor's Enter goes on, after a name too";

    k.keys.setCell(3, 1);
    k.type("a7");
    k.press(ItemKey::Down);  // into the list, on BOLT
    ASSERT_EQ(k.keys.focus(), ItemPlace::ProductList);
    k.press(ItemKey::Enter);
    EXPECT_EQ(k.host.rows[2], "BOLT");
    EXPECT_EQ(k.keys.row(), 3);
    EXPECT_EQ(k.keys.col(), 1) << "a name taken in the list stays on DESCRIPTION";
    EXPECT_TRUE(k.host.told.isEmpty());
}

TEST(EditGridKeys, AProductNotFoundIsSaidByWhereEnterWasPressed)
{
    const struct {
        const EditMode* mode;
        const char* firstEmpty;  // the editor's first Enter while empty
        const char* list;        // Enter in the product list
    } cases[] = {{&kPurchaseEdit, "PRODUCT NOT FOUND", "PRODUCT NOT FOUND"},
                 {&kSalesReturnEdit, "OTHER CHARGES NOT FOUND HEAR", "OTHER CHARGES NOT FOUND"},
                 {&kPurchaseReturnEdit, "OTHER CHARGES NOT FOUND HEAR", "OTHER CHARGES NOT FOUND"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode->caption);
        FakeEditWindow host;
        host.entries.clear();  // nothing the list offers is a product any more
        OrderKeys keys(host, editGridProfile(*c.mode));
        keys.key(ItemPlace::Grid, {ItemKey::Enter, QChar()});
        EXPECT_TRUE(keys.listShown());
        keys.key(keys.focus(), {ItemKey::Enter, QChar()});
        EXPECT_EQ(keys.col(), 2) << "the editor goes on to QTY. all the same";
        EXPECT_TRUE(host.rows[0].isEmpty());

        // The same empty Enter a second time gets the plain message in every mode, so the first
        // message is for the first time only. The third Enter comes from the list itself, and told
        // must hold the three in this order.
        keys.setCell(1, 1);
        keys.key(ItemPlace::Grid, {ItemKey::Enter, QChar()});
        keys.key(keys.focus(), {ItemKey::Enter, QChar()});
        keys.setCell(1, 1);
        keys.key(ItemPlace::ProductList, {ItemKey::Enter, QChar()});
        EXPECT_EQ(host.told, QStringList({c.firstEmpty, "OTHER CHARGES NOT FOUND", c.list}));
        EXPECT_EQ(keys.col(), 1) << "the list leaves the row as it was";
        EXPECT_FALSE(keys.editorShown());
    }
}

TEST(EditGridKeys, EnterWalksTheSixColumnsAndTheLastRowStays)
{
    Keys k;
    k.host.rows[0] = QStringLiteral("BOLT");
    // On a row that already has a product, Enter on DESCRIPTION goes straight on to column 2.
    // After column 6 it passes to the first column of the next row.
    k.press(ItemKey::Enter);
    for (int col = 2; col <= 5; ++col) {
        EXPECT_EQ(k.keys.col(), col);
        k.press(ItemKey::Enter);
    }
    EXPECT_EQ(k.keys.col(), 6);
    k.press(ItemKey::Enter);
    EXPECT_EQ(k.keys.row(), 2);
    EXPECT_EQ(k.keys.col(), 1);
    EXPECT_TRUE(k.host.log.contains("total"));

    // There is no row 105, so the last cell is still taken but the cursor stays on row 104.
    k.keys.setCell(104, 6);
    k.type("S9");
    k.press(ItemKey::Enter);
    EXPECT_TRUE(k.host.log.contains("cell 104,6 S9"));
    EXPECT_EQ(k.keys.row(), 104);
}

// Rows 1 to 4 are filled and typing starts in row 6. The empty row above is 5, so the message
// names 4, the cursor goes to row 5 and no editor opens.
TEST(EditGridKeys, ARowUnderAnEmptyOneIsRefusedWithThatRowLessOne)
{
    Keys k;
    for (int r = 0; r < 4; ++r)
        k.host.rows[r] = QStringLiteral("BOLT");
    k.keys.setCell(6, 1);
    k.type("a");
    EXPECT_EQ(k.host.told, QStringList{"INVALID SL.NO4"});
    EXPECT_EQ(k.keys.row(), 5);
    EXPECT_FALSE(k.keys.editorShown());

    Keys first;
    first.type("a");
    EXPECT_TRUE(first.host.told.isEmpty()) << "row 1 always passes";
    EXPECT_TRUE(first.keys.editorShown());
}

TEST(EditGridKeys, F2LeadsToTheFooterF5SavesNothingF7Deletes)
{
    Keys k;
    k.keys.setCell(3, 2);
    EXPECT_TRUE(k.press(ItemKey::F2));
    // F5 is not taken and "save" must not appear in the log, although the host offers save(). F7
    // deletes the row under the cursor from any column, here row 3 from column 2.
    EXPECT_FALSE(k.press(ItemKey::F5));
    EXPECT_TRUE(k.press(ItemKey::F7));
    EXPECT_EQ(k.host.log, QStringList({"footer", "delete 3"}));
}

// A minus quantity has its own message, apart from the one for rates and amounts. Commas between
// digits are accepted in a figure, and column 6 takes any text, even one that begins with a minus.
TEST(EditGridKeys, AFigureTheCellCannotTakeIsToldAndTheCursorStaysOnIt)
{
    struct Case {
        int col;
        const char* typed;
        const char* told;  // nothing: taken, the cursor goes on
    };
    const Case cases[] = {
        {2, "abc", "The QTY. box holds \"abc\", which is not a number."},
        {2, "-5", "A MINUS LINE CANNOT BE SAVED ON THIS ENTRY"},
        {3, "-5", "The RATE box holds \"-5\": it cannot be below 0."},
        {3, "x", "The RATE box holds \"x\", which is not a number."},
        {4, "-100", "The AMOUNT box holds \"-100\": it cannot be below 0."},
        {5, "nil", "The TAX box holds \"nil\", which is not a number."},
        {3, "1,234.50", nullptr},
        {5, "12", nullptr},
        {6, "-S1 x", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Keys k;
        k.host.rows[0] = QStringLiteral("BOLT");
        k.keys.setCell(1, c.col);
        k.type(QString::fromLatin1(c.typed));
        k.press(ItemKey::Enter);
        EXPECT_FALSE(k.keys.editorShown());
        if (c.told) {
            EXPECT_EQ(k.host.told, QStringList{QString::fromLatin1(c.told)});
            EXPECT_EQ(k.keys.col(), c.col) << "the cell stays to be put right";
            EXPECT_EQ(k.keys.focus(), ItemPlace::Grid);
        } else {
            EXPECT_TRUE(k.host.told.isEmpty()) << k.host.told.join(u'|').toStdString();
            // Going on means either another column or, from the last column, the next row.
            EXPECT_TRUE(k.keys.col() != c.col || k.keys.row() == 2);
        }
    }
}

// Backspace puts the highlight back on the first entry, AXLE, which does not begin with the
// remaining "b". Enter must therefore not trust the highlight alone, or it would bill AXLE.
TEST(EditGridKeys, BackspaceInTheItemEditorLightsTheListsFirstEntry)
{
    Keys k;
    k.type("bo");
    ASSERT_EQ(k.host.highlight, 2);  // BOLT
    k.press(ItemKey::Backspace);
    EXPECT_EQ(k.keys.editorText(), "b");
    EXPECT_EQ(k.host.highlight, 0) << "the list's first entry";
    EXPECT_TRUE(k.keys.listShown());
    // b names no product the list lights: Enter takes none, as a typed name not found
    k.press(ItemKey::Enter);
    EXPECT_EQ(k.host.rows[0], "");
    EXPECT_EQ(k.host.told, QStringList({"OTHER CHARGES NOT FOUND"}));
    EXPECT_EQ(k.keys.col(), 2);
}

// Enter in the item editor takes only the product the keys typed name: nothing typed, or keys
// that no entry begins with, never bill the list's first product or the last match.
TEST(EditGridKeys, TheItemEditorTakesOnlyTheProductItsKeysName)
{
    // "box" is the telling case: "bo" lights BOLT and the x then matches nothing, so the earlier
    // match must not be taken. An empty editor gives a different message from keys that name
    // nothing.
    const struct {
        const char* typed;
        const char* described;
        QStringList told;
    } cases[] = {
        {"", "", {"PRODUCT NOT FOUND"}},
        {"sugar", "", {"OTHER CHARGES NOT FOUND"}},
        {"box", "", {"OTHER CHARGES NOT FOUND"}},
        {"bo", "BOLT", {}},
        {"a7", "AXLE", {}},
    };
    for (const auto& c : cases) {
        Keys k;
        k.press(ItemKey::Enter);  // the editor over the empty cell, the list on AXLE
        k.type(QString::fromLatin1(c.typed));
        k.press(ItemKey::Enter);
        EXPECT_EQ(k.host.rows[0], c.described) << c.typed;
        EXPECT_EQ(k.host.told, c.told) << c.typed;
    }
}
