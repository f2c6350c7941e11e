// The item grid's keys without a window: each case types keys where the focus is, as a user
// would, and reads where the cursor, the editor and the product box end and what the window
// was asked to do. The lines are a document's, worked by the kind's own rules (ItemLines).
#include "engine/entry/item_keys.h"
#include "engine/entry/item_keys_host.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <iterator>
#include <set>

using namespace lekha::entry;
using namespace lekha::entry::item_keys_test;

namespace {

// The sale's grid, key by key.
const std::vector<Case>& saleCases()
{
    static const std::vector<Case> cases = {
        {"Enter on an empty description opens the product box",
         1,
         1,
         {},
         kBarcode,
         "<Enter>",
         1,
         1,
         "box",
         {}},
        {"Enter on a description goes to M R P", 1, 1, {1}, kBarcode, "<Enter>", 1, 2, "grid", {}},
        {"a key under an empty row goes up to it",
         5,
         1,
         {1, 2, 3},
         kBarcode,
         "x",
         4,
         1,
         "grid",
         {"INVALID SL.NO3"}},
        {"row 1 is never checked", 1, 1, {}, kBarcode, "a", 1, 1, "box", {}},
        {"M R P and SERIAL NO lead on to QTY.",
         1,
         2,
         {1},
         kBarcode,
         "<Enter> <Enter>",
         1,
         4,
         "grid",
         {}},
        {"a key in SERIAL NO opens the serial frame",
         1,
         3,
         {1},
         kBarcode,
         "7",
         1,
         3,
         "grid",
         {"serials 1 7"}},
        {"QTY. within the stock goes to UNIT", 1, 4, {1}, kBarcode, "<Enter>", 1, 5, "grid", {}},
        {"UNIT opens the price dialog without the batch window",
         2,
         5,
         {1, 2},
         kBarcode,
         "<Enter>",
         2,
         5,
         "grid",
         {"FRMDIS 2"}},
        {"UNIT opens the batch list with it",
         2,
         5,
         {1, 2},
         kBatches,
         "<Enter>",
         2,
         5,
         "grid",
         {"FRMITMRP 2"}},
        {"RATE recalculates and goes to the next row",
         3,
         6,
         {1, 2, 3},
         kBarcode,
         "<Enter>",
         4,
         1,
         "grid",
         {"totals"}},
        {"RATE on row 104 recalculates and goes to the row's first column",
         104,
         6,
         {104},
         kBarcode,
         "<Enter>",
         104,
         1,
         "grid",
         {"totals"}},
        {"AMOUNT takes no typing", 1, 7, {1}, kBarcode, "5", 1, 7, "grid", {}},
        {"a key in RATE opens the cell editor", 1, 6, {1}, kBarcode, "9", 1, 6, "editor", {}},
        {"the editor's Enter stores the cell and moves right",
         1,
         8,
         {1},
         kBarcode,
         "18 <Enter>",
         1,
         9,
         "grid",
         {"cell 1,8 18"}},
        {"the editor's Enter in SGST goes to the next row",
         1,
         11,
         {1},
         kBarcode,
         "9 <Enter>",
         2,
         1,
         "grid",
         {"cell 1,11 9"}},
        {"the editor's Enter in SGST of row 104 stays on the row",
         104,
         11,
         {104},
         kBarcode,
         "9 <Enter>",
         104,
         1,
         "grid",
         {"cell 104,11 9"}},
        {"a quantity within the stock goes to UNIT",
         1,
         4,
         {1},
         kBarcode,
         "5 <Enter>",
         1,
         5,
         "grid",
         {"cell 1,4 5"}},
        {"a quantity that takes the whole stock stays on QTY.",
         1,
         4,
         {1},
         kBarcode,
         "10 <Enter>",
         1,
         4,
         "grid",
         {"cell 1,4 10"}},
        {"a quantity beyond the stock stays on QTY.",
         1,
         4,
         {1},
         kBarcode,
         "11 <Enter>",
         1,
         4,
         "grid",
         {"cell 1,4 11", "QTY MUST BE LESS THAN OR EQUAL TO STOCK"}},
        {"F2 leaves the items", 3, 4, {1, 2, 3}, kBarcode, "<F2>", 3, 4, "grid", {"sundries"}},
        {"F3 opens the product master emptied",
         2,
         1,
         {1},
         kBarcode,
         "<F3>",
         2,
         1,
         "grid",
         {"master 2 cleared"}},
        {"F6 shows the history of the product taken last",
         2,
         6,
         {1, 2},
         kBarcode,
         "<F6>",
         2,
         6,
         "grid",
         {"history"}},
        {"F7 deletes the current row and stands where the totals stop",
         2,
         6,
         {1, 2, 3},
         kBarcode,
         "<F7>",
         3,
         7,
         "grid",
         {"delete 2"}},
        {"F12 opens the notes", 2, 6, {1, 2}, kBarcode, "<F12>", 2, 6, "grid", {"notes 2"}},
        {"Up on row 1 goes back to the header",
         1,
         4,
         {1},
         kBarcode,
         "<Up>",
         1,
         4,
         "grid",
         {"Txtad3"}},
        {"Up on row 2 stays", 2, 4, {1}, kBarcode, "<Up>", 2, 4, "grid", {}},
        {"Esc asks to quit", 1, 4, {1}, kBarcode, "<Esc>", 1, 4, "grid", {"quit?"}},
    };
    // The table is static, so the reference stays valid for callers that loop over it or copy from
    // it.
    return cases;
}

// Plays every case against the grid of one document kind. The checks are EXPECTs, so a failing
// case is reported by its name and the later ones still run.
void expectEach(const std::vector<Case>& cases, const DocKind& kind)
{
    for (const Case& c : cases) {
        // A new host and new keys for each case keep the log, the filled lines and the cursor of
        // one case out of the next. The host comes first because the keys are built on it and on
        // its lines.
        FakeHost host(kind);
        ItemKeys keys(host, host.lines);
        run(c, host, keys);
        EXPECT_EQ(keys.row(), c.endRow) << c.name;
        EXPECT_EQ(keys.col(), c.endCol) << c.name;
        // Both sides are C strings, so EXPECT_STREQ is needed to compare their characters;
        // EXPECT_EQ would compare the pointers.
        EXPECT_STREQ(placeName(keys.focus()), c.endFocus) << c.name;
        // The whole log is compared, in order. A case with an empty list therefore also asserts
        // that the window was asked for nothing, and one unexpected request fails it.
        EXPECT_EQ(host.log, c.log) << c.name;
    }
}

}  // namespace

TEST(ItemGridKeys, EachKeyGoesWhereTheColumnSends)
{
    expectEach(saleCases(), kSaleKind);
}

// Reuses four of the sale's cases, start cells and expected ends included, and plays them with the
// stock-out kind. A change to one of these entries in the sale's table changes this test as well.
TEST(StockOutGridKeys, TheWholeStockStaysOnQtyAndTheLastRowEndsOnItsFirstColumn)
{
    // The breakage grid walks these as the sale's does.
    const std::set<QString> names = {
        QStringLiteral("a quantity within the stock goes to UNIT"),
        QStringLiteral("a quantity that takes the whole stock stays on QTY."),
        QStringLiteral("RATE recalculates and goes to the next row"),
        QStringLiteral("RATE on row 104 recalculates and goes to the row's first column")};
    std::vector<Case> cases;
    for (const Case& c : saleCases()) {
        // A case is picked by its exact name, so its place in the table does not matter.
        if (names.count(QString::fromLatin1(c.name)))
            cases.push_back(c);
    }
    // Four names must give four cases. A case renamed in the table would leave three, and the test
    // stops here instead of passing on fewer cases than it lists.
    ASSERT_EQ(cases.size(), names.size());
    expectEach(cases, kStockOutKind);
}

// With barcode off, the search text grows in the host while the focus stays on the grid. Traced:
// "a" hits Apple at index 0; "aB" fits no Apple but hits Abacus at index 1; "aBx" fits nothing, so
// the fake keeps the text at "aB" and the highlight on its last match, and the focus moves to the
// box.
TEST(ItemGridKeys, ManualTypingSearchesFromTheGridUntilAMissMovesToTheBox)
{
    FakeHost host;
    ItemKeys keys(host, host.lines);
    keys.key(ItemPlace::Grid, ItemKey::character('a'), kManual);
    EXPECT_EQ(host.highlight, 0) << "a selects Apple";
    EXPECT_EQ(keys.focus(), ItemPlace::Grid);
    keys.key(ItemPlace::Grid, ItemKey::character('B'), kManual);
    EXPECT_EQ(host.highlight, 1) << "b next selects Abacus, case ignored";
    EXPECT_EQ(keys.focus(), ItemPlace::Grid);
    keys.key(ItemPlace::Grid, ItemKey::character('x'), kManual);
    EXPECT_EQ(host.text, "aB") << "x matched nothing";
    EXPECT_EQ(keys.focus(), ItemPlace::ProductBox);
    EXPECT_TRUE(keys.boxShown());
}

TEST(ItemGridKeys, TheEditorsProductSearchFindsTheTextAnywhere)
{
    FakeHost host;
    // Both lists have to change together: the search walks entries, but a take succeeds only for a
    // name that is in products. With the old products the Enter below would find nothing and the
    // column would not reach 4.
    host.entries = host.products = {"BUTTERMILK", "MILK POWDER"};
    ItemKeys keys(host, host.lines);
    // The contains search hits BUTTERMILK at index 0 for "m", "mi" and "mil". A begins-with search
    // would pass over it and stop at MILK POWDER, index 1, so the highlight and the name taken
    // below tell the two searches apart.
    typeInEditorOnProduct(keys, QStringLiteral("mil"));
    EXPECT_EQ(host.highlight, 0) << "BUTTERMILK comes first and holds mil";
    EXPECT_EQ(keys.editorText(), "mil");
    EXPECT_TRUE(keys.listShown());
    keys.key(ItemPlace::Editor, {ItemKey::Enter, {}}, kBarcode);
    EXPECT_EQ(host.log, QStringList({"take 1 BUTTERMILK"}));
    // The column after a successful take comes from D_flex in the settings, which is 4 in
    // kBarcode.
    EXPECT_EQ(keys.col(), 4) << "on to the quantity";
    EXPECT_FALSE(keys.editorShown());
}

// Enter in the product box takes only the product its text names: an empty box, or a name no
// entry begins with, is a product not found (the box closes, the cursor back on DESCRIPTION),
// never the list's first entry.
TEST(ItemGridKeys, TheProductBoxTakesOnlyTheEntryItsTextNames)
{
    // An endCol of 4 means a product was taken, as that is D_flex in kBarcode; 1 means the cursor
    // is still on DESCRIPTION. The log tells a lookup that failed from one that was not made.
    struct Row {
        const char* keys;
        QStringList log;
        int endCol;
        const char* focus;
    };
    // The fake's Backspace shortens the text without moving the highlight. So "ab", then
    // Backspace, leaves "a" with Abacus still highlighted, and Enter takes Abacus, not Apple. In
    // "brx" the x is refused, but the highlight stays on Bread: Enter at that point looks up "brx"
    // as a code and fails, while Backspace first makes the text name an entry again and Bread is
    // taken. Two Backspaces after "ab" empty the box, so there is no lookup at all. Down moves the
    // highlight one past the match, from Apple at 0 to Abacus at 1.
    const Row rows[] = {
        {"<Enter> <Enter>", {}, 1, "grid"},
        {"<Enter> <Enter> <Enter> <Enter>", {}, 1, "grid"},
        {"<Enter> br <Enter>", {"take 1 Bread"}, 4, "grid"},
        // keys that name no entry are looked up as a code alone (the A of SUGAR found Apple)
        {"<Enter> SUGAR <Enter>", {"take 1 SUGAR"}, 1, "grid"},
        // the barcode's first key is searched as the box's own keys are
        {"b <Enter>", {"take 1 Bread"}, 4, "grid"},
        {"SUGAR <Enter>", {"take 1 SUGAR"}, 1, "grid"},
        {"brx <Enter>", {"take 1 brx"}, 1, "grid"},
        {"brx <Bksp> <Enter>", {"take 1 Bread"}, 4, "grid"},
        {"ab <Bksp> <Bksp> <Enter>", {}, 1, "grid"},
        {"ab <Bksp> <Enter>", {"take 1 Abacus"}, 4, "grid"},
        {"<Enter> <Down> <Enter>", {"take 1 Abacus"}, 4, "grid"},
        {"<Enter> <Esc>", {}, 1, "grid"},
        {"<Enter> <F3>", {"master 1 cleared"}, 1, "grid"},
        {"<Enter> <Down> <F3>", {"master 1 cleared"}, 1, "list"},
    };
    for (const Row& r : rows) {
        FakeHost host;
        ItemKeys keys(host, host.lines);
        int row = 1;
        for (const ItemKey& k : keysOf(QString::fromLatin1(r.keys))) {
            // each taken line leaves its row filled: the next Enter starts the next row
            if (keys.focus() == ItemPlace::Grid && keys.col() == 4) {
                keys.setCell(++row, 1);
            }
            // The place is read before the key is sent, because the key itself may move the focus.
            // The Backspace fallback has to depend on where the key was typed, not on where the
            // focus ended.
            const ItemPlace at = keys.focus();
            // what the box does with a key left to it
            if (!keys.key(at, k, kBarcode) && at == ItemPlace::ProductBox &&
                k.kind == ItemKey::Backspace)
                host.searchBackspace();
        }
        EXPECT_EQ(host.log, r.log) << r.keys;
        EXPECT_EQ(keys.col(), r.endCol) << r.keys;
        EXPECT_STREQ(placeName(keys.focus()), r.focus) << r.keys;
    }
}

// A scanner types the digits and ends with Enter. No entry begins with a digit, so the highlight
// stays on Apple, yet the lookup must go by the typed text: the fake prefers a typed string found
// in codes to the highlighted entry. A take of Apple in the log would mean that the highlight had
// won.
TEST(ItemGridKeys, AScannedCodeAndEnterFindTheProductByItsCode)
{
    FakeHost host;
    host.codes = {"8901"};
    ItemKeys keys(host, host.lines);
    for (const ItemKey& k : keysOf(QStringLiteral("8901 <Enter>")))
        if (!keys.key(keys.focus(), k, kBarcode) && k.kind == ItemKey::Character)
            host.searchType(k.ch, false);  // no name holds the digits: each is refused
    EXPECT_EQ(host.log, QStringList({"take 1 8901"}));
    EXPECT_EQ(keys.col(), 4);
}

// Esc on the open product list hides it with its box, gives the grid the focus and asks to
// quit; answered No, the list stays hidden and the line as it was.
TEST(ItemGridKeys, EscInTheProductListHidesItAndAsksToQuit)
{
    // The fake's quitCloses is false by default, which is the No to the question that Esc raises.
    FakeHost host;
    ItemKeys keys(host, host.lines);
    for (const ItemKey& k : keysOf(QStringLiteral("<Enter> <Down> <Esc>")))
        keys.key(keys.focus(), k, kBarcode);
    EXPECT_EQ(host.log, QStringList({"quit?"}));
    EXPECT_FALSE(keys.listShown());
    EXPECT_FALSE(keys.boxShown());
    EXPECT_STREQ(placeName(keys.focus()), "grid");
    EXPECT_EQ(keys.col(), 1);
    // The highlighted entry must not have been written into the line on the way out.
    EXPECT_FALSE(host.lines.described(1));
}

// The same failed lookup ends differently by place. From the box there is no message; from the
// list and the editor there is one; and from the editor the cursor also moves on to column 2.
TEST(ItemGridKeys, ALookupThatFindsNothing)
{
    struct Row {
        ItemPlace from;
        const char* typed;  // into the box (by the grid) or the editor
        QStringList log;
        int endCol;
    };
    const Row rows[] = {
        {ItemPlace::ProductBox, "a", {"take 1 Apple"}, 1},  // the box closes silently
        {ItemPlace::ProductList, "", {"take 1 Apple", "OTHER CHARGES NOT FOUND"}, 1},
        {ItemPlace::Editor, "a", {"take 1 Apple", "OTHER CHARGES NOT FOUND"}, 2},
        // an empty cell names no product: nothing is looked up, and its first Enter says so
        {ItemPlace::Editor, "", {"OTHER CHARGES NOT FOUND HEAR"}, 2},
    };
    for (const Row& r : rows) {
        FakeHost host;
        // Only products is emptied. The entries stay, so typing still finds and highlights Apple,
        // and it is the take itself that fails after it has been logged.
        host.products.clear();
        ItemKeys keys(host, host.lines);
        const QString typed = QString::fromLatin1(r.typed);
        // front() needs a text that is not empty. Only the ProductBox row comes this way, and it
        // types "a"; the two rows with an empty text go through the other branches.
        if (r.from == ItemPlace::ProductBox)
            keys.key(ItemPlace::Grid, ItemKey::character(typed.front()), kBarcode);
        else if (r.from == ItemPlace::ProductList)
            keys.key(ItemPlace::Grid, {ItemKey::Enter, {}}, kBarcode);
        else
            typeInEditorOnProduct(keys, typed);
        // The key is sent to the place named in the row, not to the current focus. In the list row
        // the Enter above has only opened the box, and this Enter arrives as if pressed in the
        // list.
        keys.key(r.from, {ItemKey::Enter, {}}, kBarcode);
        // The casts print the place as a number, so a failure shows which row of the table it
        // belongs to.
        EXPECT_EQ(host.log, r.log) << int(r.from) << r.typed;
        EXPECT_EQ(keys.col(), r.endCol) << int(r.from) << r.typed;
        EXPECT_EQ(keys.focus(), ItemPlace::Grid);
        EXPECT_FALSE(keys.boxShown());
    }
}

TEST(ItemGridKeys, ARecalledLineWithAPriceGoesStraightToThePriceDialog)
{
    // Both rounds run with the batch setting on, which normally makes UNIT open FRMITMRP. On a
    // recalled line the rate decides: fill writes a BFD_RATE of 0 in the first round, which opens
    // FRMITMRP, and 10 in the second, which opens FRMDIS.
    for (const bool priced : {false, true}) {
        FakeHost host;
        // This must come before fill, which reads priced at the moment it writes the rate.
        host.priced = priced;
        host.fill(1);
        ItemKeys keys(host, host.lines);
        keys.setRecalled(true);
        keys.setCell(1, 5);
        keys.key(ItemPlace::Grid, {ItemKey::Enter, {}}, kBatches);
        EXPECT_EQ(host.log, QStringList({priced ? "FRMDIS 1" : "FRMITMRP 1"}));
    }
    FakeHost host;
    ItemKeys keys(host, host.lines);
    keys.setRecalled(true);
    keys.key(ItemPlace::Grid, ItemKey::character('a'), kBatches);
    keys.key(ItemPlace::ProductBox, {ItemKey::Enter, {}}, kBatches);
    EXPECT_FALSE(keys.recalled()) << "a product taken into a line ends the recalled state";
}

TEST(ItemGridKeys, AQuantityBeyondTheStockInTheGridGoesBackToMRP)
{
    FakeHost host;
    // fill sets no quantity, so a stock of -1 makes even the untouched quantity of the line too
    // large. Enter on the grid then falls back to column 2, whereas a quantity refused in the cell
    // editor leaves the cursor on column 4.
    host.stock = -1;
    host.fill(1);
    ItemKeys keys(host, host.lines);
    keys.setCell(1, 4);
    keys.key(ItemPlace::Grid, {ItemKey::Enter, {}}, kBarcode);
    EXPECT_EQ(keys.col(), 2);
    EXPECT_EQ(host.log, QStringList({"QTY MUST BE LESS THAN OR EQUAL TO STOCK"}));
}

TEST(ItemGridKeys, TheCursorComesBackWhereTheOtherWindowsLeaveIt)
{
    FakeHost host;
    ItemKeys keys(host, host.lines);
    keys.key(ItemPlace::Grid, {ItemKey::Enter, {}}, kBarcode);
    keys.productHandedBack(3);
    EXPECT_EQ(keys.row(), 3);
    EXPECT_EQ(keys.col(), 2) << "the master's product: on to M R P";
    EXPECT_FALSE(keys.boxShown());
    keys.lineDialogFinished(5);
    EXPECT_EQ(keys.row(), 5);
    EXPECT_EQ(keys.col(), 7) << "the price dialog leaves the AMOUNT cell current";
    // The column after a take is read from D_flex. Here it is 0, which is no column of the grid,
    // so the take below has to end on column 2 instead.
    const ItemSettings outside{.D_flex = 0, .D_batch_w_s = 0, .barcode = true};
    // The cursor was left on 5,7 by the dialog, and a product is searched only from column 1.
    keys.setCell(1, 1);
    keys.key(ItemPlace::Grid, ItemKey::character('a'), outside);
    keys.key(ItemPlace::ProductBox, {ItemKey::Enter, {}}, outside);
    EXPECT_EQ(keys.col(), 2) << "a D_flex outside the grid goes on at M R P";
}

// The cell editor opened by a typed 5 on QTY. of line 1 and left open by a click back into the
// grid: the grid's Enter and Backspace hide it and drop the 5, in every kind's grid.
TEST(ItemGridKeys, EnterAndBackspaceOnTheGridHideAnEditorLeftOpen)
{
    const struct {
        const char* name;
        const DocKind& kind;
    } kinds[] = {
        {"sale", kSaleKind},
        {"purchase", kPurchaseKind},
        {"sales return", kSalesReturnKind},
        {"purchase return", kPurchaseReturnKind},
        {"stock in", kStockInKind},
        {"breakage/expiry", kStockOutKind},
    };
    const struct {
        int row, col;  // the cell clicked
        ItemKey::Kind key;
        int toRow, toCol;
    } cases[] = {
        {1, 1, ItemKey::Enter, 1, 2},      // a described line goes on to M R P
        {1, 2, ItemKey::Enter, 1, 3},      //
        {1, 3, ItemKey::Enter, 1, 4},      //
        {1, 6, ItemKey::Enter, 2, 1},      // the line ends
        {1, 11, ItemKey::Enter, 2, 1},     //
        {1, 1, ItemKey::Backspace, 1, 1},  //
        {1, 2, ItemKey::Backspace, 1, 2},  //
    };
    // Six kinds with seven cells each give 42 runs, each with its own host, document and keys.
    for (const auto& k : kinds) {
        for (const auto& c : cases) {
            // The expectations below carry no text of their own; this trace adds the kind and the
            // clicked cell to any failure.
            SCOPED_TRACE(testing::Message() << k.name << " " << c.row << "," << c.col);
            FakeHost host(k.kind);
            ItemKeys keys(host, host.lines);
            host.fill({1});
            keys.setCell(1, 4);
            keys.key(ItemPlace::Grid, ItemKey::character('5'), kBarcode);
            // Checks the setup: if the editor had not opened, the later checks that it is hidden
            // and empty would prove nothing.
            ASSERT_TRUE(keys.editorShown());
            // Plays the mouse click. The editor is still open at this point, and the next key is
            // sent to the grid.
            keys.setCell(c.row, c.col);
            keys.key(ItemPlace::Grid, {c.key, {}}, kBarcode);
            EXPECT_EQ(keys.row(), c.toRow);
            EXPECT_EQ(keys.col(), c.toCol);
            EXPECT_FALSE(keys.editorShown());
            EXPECT_EQ(keys.editorText(), "");
            EXPECT_EQ(keys.focus(), ItemPlace::Grid);
        }
    }
}

// The purchase's grid: the same keys, goods coming in.
TEST(PurchaseGridKeys, EachKeyGoesWhereThePurchaseColumnSends)
{
    const Case cases[] = {
        {"row 1 passes the row check", 1, 1, {}, kBarcode, "a", 1, 1, "box", {}},
        {"a key under an empty row goes up to it",
         5,
         1,
         {1, 2, 3},
         kManual,
         "x",
         4,
         1,
         "grid",
         {"INVALID SL.NO3"}},
        {"Enter on an empty description opens the list",
         1,
         1,
         {},
         kManual,
         "<Enter>",
         1,
         1,
         "box",
         {}},
        {"Enter walks 1 to 5 and the price dialog opens without batches",
         1,
         1,
         {1},
         kBarcode,
         "<Enter> <Enter> <Enter> <Enter> <Enter>",
         1,
         5,
         "grid",
         {"FRMDIS 1"}},
        {"with batches UNIT opens the batch window",
         2,
         5,
         {1, 2},
         kBatches,
         "<Enter>",
         2,
         5,
         "grid",
         {"FRMITMRP 2"}},
        {"QTY. has no stock test", 1, 4, {1}, kBarcode, "<Enter>", 1, 5, "grid", {}},
        {"RATE finishes the line", 3, 6, {1, 2, 3}, kBarcode, "<Enter>", 4, 1, "grid", {"totals"}},
        {"AMOUNT finishes the line",
         3,
         7,
         {1, 2, 3},
         kBarcode,
         "<Enter>",
         4,
         1,
         "grid",
         {"totals"}},
        {"IGST finishes the line", 3, 8, {1, 2, 3}, kBarcode, "<Enter>", 4, 1, "grid", {"totals"}},
        {"FREE finishes the line", 3, 9, {1, 2, 3}, kBarcode, "<Enter>", 4, 1, "grid", {"totals"}},
        {"CGST finishes the line", 3, 10, {1, 2, 3}, kBarcode, "<Enter>", 4, 1, "grid", {"totals"}},
        {"SGST finishes the line", 3, 11, {1, 2, 3}, kBarcode, "<Enter>", 4, 1, "grid", {"totals"}},
        {"on row 104 the line finishes on its first column",
         104,
         9,
         {104},
         kBarcode,
         "<Enter>",
         104,
         1,
         "grid",
         {"totals"}},
        {"the editor on SGST of line 7 goes on to line 8",
         7,
         11,
         {7},
         kBarcode,
         "5 <Enter>",
         8,
         1,
         "grid",
         {"cell 7,11 5"}},
        {"a key in AMOUNT opens the cell editor", 1, 7, {1}, kBarcode, "5", 1, 7, "editor", {}},
        {"a key in SERIAL NO starts the serial box",
         1,
         3,
         {1},
         kBarcode,
         "S",
         1,
         3,
         "grid",
         {"serials 1 S"}},
        {"F6 shows the product taken last",
         2,
         4,
         {1, 2},
         kBarcode,
         "<F6>",
         2,
         4,
         "grid",
         {"history"}},
        {"F7 deletes the current row and stands where the totals stop",
         2,
         4,
         {1, 2},
         kBarcode,
         "<F7>",
         2,
         7,
         "grid",
         {"delete 2"}},
        {"Up on row 1 stays in the grid", 1, 4, {1}, kBarcode, "<Up>", 1, 4, "grid", {}},
    };
    // The loop is written out, not left to expectEach, because the stock has to be changed on each
    // host before the keys run.
    for (const Case& c : cases) {
        FakeHost host(*docKind(DocKindId::Purchase));
        host.stock = -1;  // a stock test would refuse everything
        ItemKeys keys(host, host.lines);
        run(c, host, keys);
        EXPECT_EQ(keys.row(), c.endRow) << c.name;
        EXPECT_EQ(keys.col(), c.endCol) << c.name;
        EXPECT_STREQ(placeName(keys.focus()), c.endFocus) << c.name;
        EXPECT_EQ(host.log, c.log) << c.name;
    }
}

// Esc in the cell editor's search on DESCRIPTION asks to quit; answered No, the search goes on
// for the Esc, which matches nothing: the list shows again with the entry found last and the
// text as typed. The sale's list stays hidden and its grid takes the keys.
TEST(PurchaseGridKeys, EscInTheEditorsSearchAnsweredNoShowsTheListAgain)
{
    const struct {
        DocKindId kind;
        bool listShown;
        const char* focus;
    } cases[] = {
        {DocKindId::Purchase, true, "editor"},    {DocKindId::Sale, false, "grid"},
        {DocKindId::SalesReturn, true, "editor"}, {DocKindId::PurchaseReturn, true, "editor"},
        {DocKindId::StockIn, true, "editor"},     {DocKindId::StockOut, true, "editor"}};
    for (const auto& c : cases) {
        FakeHost host(*docKind(c.kind));
        ItemKeys keys(host, host.lines);
        // The contains search hits Apple at index 0 for "a" and moves to Abacus at index 1 for
        // "ab". Index 1 is not the starting value, so finding it again after the Esc shows that
        // the match was kept.
        typeInEditorOnProduct(keys, QStringLiteral("ab"));
        ASSERT_EQ(host.highlight, 1) << "Abacus holds ab";
        keys.key(ItemPlace::Editor, {ItemKey::Escape, {}}, kBarcode);
        EXPECT_EQ(host.log, QStringList({"quit?"}));
        EXPECT_EQ(keys.listShown(), c.listShown);
        EXPECT_STREQ(placeName(keys.focus()), c.focus);
        // The editor and its text survive in every kind; only the list and the focus differ
        // between the sale and the rest.
        EXPECT_TRUE(keys.editorShown());
        EXPECT_EQ(keys.editorText(), "ab");
        EXPECT_EQ(host.highlight, 1);
        EXPECT_EQ(keys.col(), 1);
    }
}

TEST(PurchaseGridKeys, TheBarcodesFirstKeyIsTheWholeBufferAndTheEditorStartsWithTheKeyAlone)
{
    FakeHost host(kPurchaseKind);
    ItemKeys keys(host, host.lines);
    // Text left from an earlier search. The first key must replace it, giving "8" and not "old8",
    // even though no entry begins with 8.
    host.text = QStringLiteral("old");
    keys.key(ItemPlace::Grid, ItemKey::character('8'), kBarcode);
    EXPECT_EQ(host.text, "8");
    EXPECT_EQ(keys.typedInBox(), "8");
    EXPECT_EQ(keys.focus(), ItemPlace::ProductBox);

    keys.setCell(2, 4);
    keys.setEditorText(QStringLiteral("12"));  // left over from an editor the mouse left open
    keys.key(ItemPlace::Grid, ItemKey::character('5'), kBarcode);
    EXPECT_EQ(keys.editorText(), "5");
    // A second set of line rules over the same document and host, now with the sale's kind. From
    // the same cell, the same leftover "12" and the same key 5, the purchase ends with "5" and the
    // sale with "125".
    ItemLines saleLines(host.doc, kSaleKind, host, host.own.context());
    ItemKeys sale(host, saleLines);
    sale.setCell(2, 4);
    sale.setEditorText(QStringLiteral("12"));
    sale.key(ItemPlace::Grid, ItemKey::character('5'), kBarcode);
    EXPECT_EQ(sale.editorText(), "125") << "the sale's editor goes on after what it held";
}

TEST(PurchaseGridKeys, EachPlaceTakesTheProductWithItsOwnFill)
{
    FakeHost host(kPurchaseKind);
    ItemKeys keys(host, host.lines);
    int row = 0;
    for (const char* k : {"a <Enter>", "<Enter> <Down> <Enter>"}) {
        keys.setCell(++row, 1);
        for (const ItemKey& key : keysOf(QString::fromLatin1(k)))
            keys.key(keys.focus(), key, kBarcode);
    }
    keys.setCell(3, 2);
    keys.key(ItemPlace::Grid, ItemKey::character('x'), kBarcode);
    keys.setCell(3, 1);
    // Drops the x that opened the editor; otherwise the search would look for "xa", which no entry
    // holds.
    keys.setEditorText(QString());
    keys.key(ItemPlace::Editor, ItemKey::character('a'), kBarcode);
    keys.key(ItemPlace::Editor, {ItemKey::Enter, {}}, kBarcode);
    // The fake records the place of each take in order, so this checks both the three places and
    // their sequence. The parentheses around the vector are needed, since the macro would
    // otherwise split its argument at the commas inside the braces.
    EXPECT_EQ(host.fills, (std::vector<ItemPlace>{ItemPlace::ProductBox, ItemPlace::ProductList,
                                                  ItemPlace::Editor}));
}
