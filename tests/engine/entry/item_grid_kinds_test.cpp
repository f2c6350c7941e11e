// Where the six entry windows' item grids differ, each window's keys as its own grid and cell
// editor take them: every kind's expected cursor, dialog and line come from its own window.
#include "engine/entry/doc_kind.h"
#include "engine/entry/item_keys.h"
#include "engine/entry/item_keys_host.h"
#include "engine/entry/item_line.h"
#include "engine/entry/trading_kinds.h"

#include <gtest/gtest.h>

using namespace lekha::entry;
using namespace lekha::entry::kinds_test;
using namespace lekha::entry::item_keys_test;

namespace {

// Keys pressed from row `row`, column `col` of a grid whose line of that row has a product,
// each where the focus then is, with a stock of 10 for every line.
void press(FakeHost& host, ItemKeys& keys, int row, int col, const char* pressed,
           const ItemSettings& settings = kBarcode)
{
    keys.setCell(row, col);
    for (const ItemKey& k : keysOf(QString::fromLatin1(pressed))) {
        const bool handled = keys.key(keys.focus(), k, settings);
        if (!handled && k.kind == ItemKey::Character && keys.focus() == ItemPlace::Editor)
            keys.setEditorText(keys.editorText() + k.ch);
    }
}

}  // namespace

// The sale's and the breakage window's editors hold the quantity to the stock: a quantity that
// takes the whole stock keeps the cursor on QTY., and so does every cell the editor finishes on
// that line before the last column. The other windows' editors move on.
TEST(ItemGridKinds, TheWholeStockKeepsTheCursorOnQtyWhereTheEditorHoldsTheStock)
{
    struct Case {
        const char* kind;
        int afterWholeStock;  // the column Enter in QTY. leaves with 10 typed
        int afterIgst;        // and Enter in IGST on that line
    };
    const Case cases[] = {
        {"sale", 4, 4},
        {"purchase", 5, 9},
        {"sales return", 5, 9},
        {"purchase return", 5, 9},
        {"stock journal in", 5, 9},
        {"breakage and expiry", 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        FakeHost host(kindNamed(c.kind));
        host.fill(1);
        ItemKeys keys(host, host.lines);
        press(host, keys, 1, 4, "5 <Enter>");
        EXPECT_EQ(keys.col(), 5) << "below the stock every window moves on to UNIT";
        press(host, keys, 1, 4, "10 <Enter>");
        EXPECT_EQ(keys.row(), 1);
        EXPECT_EQ(keys.col(), c.afterWholeStock);
        press(host, keys, 1, 8, "18 <Enter>");
        EXPECT_EQ(keys.col(), c.afterIgst);
        press(host, keys, 1, 11, "9 <Enter>");
        EXPECT_EQ(keys.row(), 2) << "the last column ends the line in every window";
        EXPECT_EQ(keys.col(), 1);
    }
}

// A free quantity typed into FREE stands as typed in every window but the breakage window,
// whose editor holds it to the stock with the line's quantity: the goods given free leave the
// stock as the others do, and its save counts the two together.
TEST(ItemGridKinds, OnlyTheBreakageEditorHoldsAFreeQuantityToTheStock)
{
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        const bool held = k.kind == &kStockOutKind;
        FakeHost host(*k.kind);
        host.fill(1);
        ItemKeys keys(host, host.lines);
        press(host, keys, 1, 4, "9 <Enter>");
        host.log.clear();
        press(host, keys, 1, 9, "2 <Enter>");
        EXPECT_EQ(host.log.contains(QString::fromLatin1(kQtyOverStock)), held);
        EXPECT_EQ(host.doc.lines[0].FREE_QTY, held ? 0 : 2);
        press(host, keys, 1, 9, "1 <Enter>");
        EXPECT_EQ(host.doc.lines[0].FREE_QTY, 1) << "within the stock every window takes it";
    }
}

// The line finished on row 104, the last, leaves the cursor on its DESCRIPTION cell in every
// window: from the grid's RATE and from the editor's SGST.
TEST(ItemGridKinds, TheLastRowEndsOnItsOwnDescription)
{
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        FakeHost host(*k.kind);
        host.fill(104);
        ItemKeys keys(host, host.lines);
        press(host, keys, 104, 6, "<Enter>");
        EXPECT_EQ(keys.row(), 104);
        EXPECT_EQ(keys.col(), 1);
        press(host, keys, 104, 11, "9 <Enter>");
        EXPECT_EQ(keys.row(), 104);
        EXPECT_EQ(keys.col(), 1);
    }
}

// Enter on UNIT with D_batch_w_s 1 opens the batch list; on a line of a recalled bill that has
// a price the sale and the sales return open the price dialog instead. The other windows open
// the batch list on every line, and with D_batch_w_s 0 every window opens the price dialog.
TEST(ItemGridKinds, ARecalledPricedLineSkipsTheBatchListOnlyInTheSaleAndItsReturn)
{
    struct Case {
        const char* kind;
        const char* withBatches;  // the dialog a recalled priced line opens with D_batch_w_s 1
    };
    const Case cases[] = {
        {"sale", "FRMDIS 1"},
        {"purchase", "FRMITMRP 1"},
        {"sales return", "FRMDIS 1"},
        {"purchase return", "FRMITMRP 1"},
        {"stock journal in", "FRMITMRP 1"},
        {"breakage and expiry", "FRMITMRP 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        for (const ItemSettings& settings : {kBarcode, kBatches}) {
            FakeHost host(kindNamed(c.kind));
            host.priced = true;
            host.fill(1);
            ItemKeys keys(host, host.lines);
            keys.setRecalled(true);
            press(host, keys, 1, 5, "<Enter>", settings);
            const char* opened = settings.D_batch_w_s >= 1 ? c.withBatches : "FRMDIS 1";
            EXPECT_EQ(host.log, QStringList{QString::fromLatin1(opened)});
        }
    }
}

// F7 moves the lines below up. A moved line's QTY., RATE and AMOUNT cells arrive as the plain
// number text of their figures ("1,200.00" as "1200"), its value unchanged; the stock journal
// in moves every cell's text exactly as it stood, grouping and decimals included.
TEST(ItemGridKinds, RowDeleteWritesTheMovedFiguresInEachWindowsForm)
{
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        Document doc;
        doc.lines.resize(3);
        for (Line& l : doc.lines) {
            l.ITEM = QStringLiteral("PENCIL");
            l.QTY = 1200;
            l.BFD_RATE = l.PR_A_F_S = 1500.5;
            l.AMOUNT = 1800600;
        }
        const ItemRowTexts before = itemRowTexts(doc.lines[2], true);
        ASSERT_EQ(before[4], "1,200.00");
        deleteGridLine(doc, 0, k.kind->grid.movedCells);
        const ItemRowTexts moved = itemRowTexts(doc.lines[1], true);
        EXPECT_EQ(moved[1], "PENCIL");
        if (k.kind == &kStockInKind) {
            EXPECT_EQ(moved, before);
        } else {
            EXPECT_EQ(moved[4], "1200");
            EXPECT_EQ(moved[6], "1500.5");
            EXPECT_EQ(moved[7], "1800600");
        }
        EXPECT_EQ(doc.lines[1].AMOUNT, 1800600) << "the figure the totals count stays";
        EXPECT_TRUE(doc.lines.size() < 3 || doc.lines[2].isEmpty());
    }
}
