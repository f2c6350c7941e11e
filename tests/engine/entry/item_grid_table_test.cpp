// Every value of every document kind's item grid, each as the kind's own window shows it by
// its keys and cells: a kind whose grid differs from its neighbour's shows it here.

#include "engine/editions/restaurant/restaurant_kinds.h"
#include "engine/entry/doc_kind.h"
#include "support/row_fields.h"

#include <gtest/gtest.h>

#include <string>

using namespace lekha;
using namespace lekha::entry;

namespace {

// Rows and columns count from 1, so row 1 is the document's lines[0], and column 0 is none of the
// named cells. The column numbers run from product at 1 to sgst at 11 without a gap, with free at
// 9 between igst and cgst, and lastCol has to equal sgst because Enter in that cell ends the line:
// from row 1, column 11 the cursor goes to row 2, column 1. On row 104 there is no next row, so it
// goes to column 1 of the same row. This is the one row that expects MinusMark::Before for
// recalledMinusAmount.
const ItemGridLayout kWantSale{
    .lastRow = 104,
    .lastCol = 11,
    .product = 1,
    .mrp = 2,
    .serial = 3,
    .quantity = 4,
    .unit = 5,
    .rate = 6,
    .amount = 7,
    .igst = 8,
    .free = 9,
    .cgst = 10,
    .sgst = 11,
    .amountCell = AmountCell::Derived,
    .recalledPricedLine = RecalledPricedLine::PriceDialog,
    .quantityStock = QuantityStock::InEditor,
    .typedUnit = TypedUnit::SetsLine,
    .freeCell = FreeCell::Unheld,
    .upLeavesToHeader = true,
    .editorStartsEmpty = false,
    .typedMinus = TypedMinus::MarksLine,
    .minusQuantity = MinusMark::Before,
    .recalledMinusAmount = MinusMark::Before,
    .typedRate = TypedRate::AsTyped,
    .typedRateDiscount = TypedRateDiscount::ComesOff,
    .recalledZeroQuantity = RecalledZeroQuantity::Empty,
    .mrpCell = CellForm::AsTyped,
    .editorFill = FillCursor::FillColumn,
    .listFill = FillCursor::FillColumn,
    .productEscape = EditorEscape::ToGrid,
    .emptiedQuantity = EmptiedQuantity::KeptShown,
    .historyTable = nullptr,
    .takenHistoryKeepsKeys = false,
    .movedCells = MovedCells::Plain,
};

// Three values are found in no other row: QuantityStock::None, MinusMark::After for minusQuantity
// and EmptiedQuantity::AsItStood. With no hold on the quantity, typing 10 against a stock of 10
// moves the cursor from column 4 to 5, where the sale's stays on 4. RecalledPricedLine::AsAnyLine
// means a recalled line with a price still opens the batch list when D_batch_w_s is 1.
const ItemGridLayout kWantPurchase{
    .lastRow = 104,
    .lastCol = 11,
    .product = 1,
    .mrp = 2,
    .serial = 3,
    .quantity = 4,
    .unit = 5,
    .rate = 6,
    .amount = 7,
    .igst = 8,
    .free = 9,
    .cgst = 10,
    .sgst = 11,
    .amountCell = AmountCell::Typed,
    .recalledPricedLine = RecalledPricedLine::AsAnyLine,
    .quantityStock = QuantityStock::None,
    .typedUnit = TypedUnit::SetsLine,
    .freeCell = FreeCell::Unheld,
    .upLeavesToHeader = false,
    .editorStartsEmpty = true,
    .typedMinus = TypedMinus::Dropped,
    .minusQuantity = MinusMark::After,
    .recalledMinusAmount = MinusMark::After,
    .typedRate = TypedRate::AsTyped,
    .typedRateDiscount = TypedRateDiscount::ComesOff,
    .recalledZeroQuantity = RecalledZeroQuantity::Empty,
    .mrpCell = CellForm::AsTyped,
    .editorFill = FillCursor::FillColumn,
    .listFill = FillCursor::FillColumn,
    .productEscape = EditorEscape::SearchGoesOn,
    .emptiedQuantity = EmptiedQuantity::AsItStood,
    .historyTable = nullptr,
    .takenHistoryKeepsKeys = true,
    .movedCells = MovedCells::Plain,
};

// Shares RecalledPricedLine::PriceDialog with the sale alone, so Enter on UNIT of a recalled
// priced line opens FRMDIS even with D_batch_w_s 1. The EditorForm values of typedRate and mrpCell
// are this row's own. QuantityStock::Shown does not hold the cursor: 10 typed against a stock of
// 10 still goes on to column 5.
const ItemGridLayout kWantSalesReturn{
    .lastRow = 104,
    .lastCol = 11,
    .product = 1,
    .mrp = 2,
    .serial = 3,
    .quantity = 4,
    .unit = 5,
    .rate = 6,
    .amount = 7,
    .igst = 8,
    .free = 9,
    .cgst = 10,
    .sgst = 11,
    .amountCell = AmountCell::Typed,
    .recalledPricedLine = RecalledPricedLine::PriceDialog,
    .quantityStock = QuantityStock::Shown,
    .typedUnit = TypedUnit::InCellOnly,
    .freeCell = FreeCell::Unheld,
    .upLeavesToHeader = true,
    .editorStartsEmpty = false,
    .typedMinus = TypedMinus::Dropped,
    .minusQuantity = MinusMark::Before,
    .recalledMinusAmount = MinusMark::After,
    .typedRate = TypedRate::EditorForm,
    .typedRateDiscount = TypedRateDiscount::ComesOff,
    .recalledZeroQuantity = RecalledZeroQuantity::Empty,
    .mrpCell = CellForm::EditorForm,
    .editorFill = FillCursor::Mrp,
    .listFill = FillCursor::FillColumn,
    .productEscape = EditorEscape::SearchGoesOn,
    .emptiedQuantity = EmptiedQuantity::KeptShown,
    .historyTable = "SALES",
    .takenHistoryKeepsKeys = true,
    .movedCells = MovedCells::Plain,
};

// The only row with QuantityStock::OnEnter and with RecalledZeroQuantity::Shown. OnEnter is not
// the editor's hold of InEditor: a quantity equal to the stock leaves QTY. for UNIT as it does in
// the purchase. TypedRateDiscount::GivesWay is shared with the stock journal in and no other row.
const ItemGridLayout kWantPurchaseReturn{
    .lastRow = 104,
    .lastCol = 11,
    .product = 1,
    .mrp = 2,
    .serial = 3,
    .quantity = 4,
    .unit = 5,
    .rate = 6,
    .amount = 7,
    .igst = 8,
    .free = 9,
    .cgst = 10,
    .sgst = 11,
    .amountCell = AmountCell::Typed,
    .recalledPricedLine = RecalledPricedLine::AsAnyLine,
    .quantityStock = QuantityStock::OnEnter,
    .typedUnit = TypedUnit::SetsLine,
    .freeCell = FreeCell::Unheld,
    .upLeavesToHeader = false,
    .editorStartsEmpty = true,
    .typedMinus = TypedMinus::Dropped,
    .minusQuantity = MinusMark::Before,
    .recalledMinusAmount = MinusMark::After,
    .typedRate = TypedRate::AsTyped,
    .typedRateDiscount = TypedRateDiscount::GivesWay,
    .recalledZeroQuantity = RecalledZeroQuantity::Shown,
    .mrpCell = CellForm::AsTyped,
    .editorFill = FillCursor::Mrp,
    .listFill = FillCursor::FillColumn,
    .productEscape = EditorEscape::SearchGoesOn,
    .emptiedQuantity = EmptiedQuantity::KeptShown,
    .historyTable = "PUR",
    .takenHistoryKeepsKeys = true,
    .movedCells = MovedCells::Plain,
};

// Close to the purchase return but apart from it in six values: quantityStock, typedUnit,
// recalledZeroQuantity, historyTable, takenHistoryKeepsKeys and movedCells.
// MovedCells::AsTheyStood occurs only here; row deletion is handed this value, and with it a cell
// reading "1,200.00" keeps that text when its line moves up, where Plain leaves "1200".
const ItemGridLayout kWantStockIn{
    .lastRow = 104,
    .lastCol = 11,
    .product = 1,
    .mrp = 2,
    .serial = 3,
    .quantity = 4,
    .unit = 5,
    .rate = 6,
    .amount = 7,
    .igst = 8,
    .free = 9,
    .cgst = 10,
    .sgst = 11,
    .amountCell = AmountCell::Typed,
    .recalledPricedLine = RecalledPricedLine::AsAnyLine,
    .quantityStock = QuantityStock::Shown,
    .typedUnit = TypedUnit::InCellOnly,
    .freeCell = FreeCell::Unheld,
    .upLeavesToHeader = false,
    .editorStartsEmpty = true,
    .typedMinus = TypedMinus::Dropped,
    .minusQuantity = MinusMark::Before,
    .recalledMinusAmount = MinusMark::After,
    .typedRate = TypedRate::AsTyped,
    .typedRateDiscount = TypedRateDiscount::GivesWay,
    .recalledZeroQuantity = RecalledZeroQuantity::Empty,
    .mrpCell = CellForm::AsTyped,
    .editorFill = FillCursor::Mrp,
    .listFill = FillCursor::FillColumn,
    .productEscape = EditorEscape::SearchGoesOn,
    .emptiedQuantity = EmptiedQuantity::KeptShown,
    .historyTable = nullptr,
    .takenHistoryKeepsKeys = false,
    .movedCells = MovedCells::AsTheyStood,
};

// FreeCell::HeldWithQuantity, TypedMinus::Refused and FillCursor::Mrp for listFill occur only
// here. The free quantity is held together with the line's quantity: with a stock of 10 and 9 in
// QTY., a free 2 makes 11 and the line's FREE_QTY stays 0, while a free 1 makes exactly 10 and is
// taken.
const ItemGridLayout kWantStockOut{
    .lastRow = 104,
    .lastCol = 11,
    .product = 1,
    .mrp = 2,
    .serial = 3,
    .quantity = 4,
    .unit = 5,
    .rate = 6,
    .amount = 7,
    .igst = 8,
    .free = 9,
    .cgst = 10,
    .sgst = 11,
    .amountCell = AmountCell::Derived,
    .recalledPricedLine = RecalledPricedLine::AsAnyLine,
    .quantityStock = QuantityStock::InEditor,
    .typedUnit = TypedUnit::InCellOnly,
    .freeCell = FreeCell::HeldWithQuantity,
    .upLeavesToHeader = true,
    .editorStartsEmpty = false,
    .typedMinus = TypedMinus::Refused,
    .minusQuantity = MinusMark::Before,
    .recalledMinusAmount = MinusMark::After,
    .typedRate = TypedRate::AsTyped,
    .typedRateDiscount = TypedRateDiscount::ComesOff,
    .recalledZeroQuantity = RecalledZeroQuantity::Empty,
    .mrpCell = CellForm::AsTyped,
    .editorFill = FillCursor::FillColumn,
    .listFill = FillCursor::Mrp,
    .productEscape = EditorEscape::SearchGoesOn,
    .emptiedQuantity = EmptiedQuantity::KeptShown,
    .historyTable = nullptr,
    .takenHistoryKeepsKeys = true,
    .movedCells = MovedCells::Plain,
};

// Differs from the sale in three values only: recalledPricedLine, recalledMinusAmount and
// typedRate, whose AmountText no other row has. A change meant for both grids has to be made in
// both rows, since neither is built from the other.
const ItemGridLayout kWantTableBill{
    .lastRow = 104,
    .lastCol = 11,
    .product = 1,
    .mrp = 2,
    .serial = 3,
    .quantity = 4,
    .unit = 5,
    .rate = 6,
    .amount = 7,
    .igst = 8,
    .free = 9,
    .cgst = 10,
    .sgst = 11,
    .amountCell = AmountCell::Derived,
    .recalledPricedLine = RecalledPricedLine::AsAnyLine,
    .quantityStock = QuantityStock::InEditor,
    .typedUnit = TypedUnit::SetsLine,
    .freeCell = FreeCell::Unheld,
    .upLeavesToHeader = true,
    .editorStartsEmpty = false,
    .typedMinus = TypedMinus::MarksLine,
    .minusQuantity = MinusMark::Before,
    .recalledMinusAmount = MinusMark::After,
    .typedRate = TypedRate::AmountText,
    .typedRateDiscount = TypedRateDiscount::ComesOff,
    .recalledZeroQuantity = RecalledZeroQuantity::Empty,
    .mrpCell = CellForm::AsTyped,
    .editorFill = FillCursor::FillColumn,
    .listFill = FillCursor::FillColumn,
    .productEscape = EditorEscape::ToGrid,
    .emptiedQuantity = EmptiedQuantity::KeptShown,
    .historyTable = nullptr,
    .takenHistoryKeepsKeys = false,
    .movedCells = MovedCells::Plain,
};

// Compares one kind's layout field by field. EXPECT_ROW_FIELD is given nothing but a field name,
// so it reaches the two layouts through the parameter names want and got; renaming either one
// breaks the expansion. A field added to ItemGridLayout goes unchecked until it has a line here,
// and it also needs its value in each expected row, because a designated initializer that leaves a
// member out compiles and gives it its default.
void expectRow(const std::string& kindName, const ItemGridLayout& want, const ItemGridLayout& got)
{
    EXPECT_ROW_FIELD(lastRow);
    EXPECT_ROW_FIELD(lastCol);
    EXPECT_ROW_FIELD(product);
    EXPECT_ROW_FIELD(mrp);
    EXPECT_ROW_FIELD(serial);
    EXPECT_ROW_FIELD(quantity);
    EXPECT_ROW_FIELD(unit);
    EXPECT_ROW_FIELD(rate);
    EXPECT_ROW_FIELD(amount);
    EXPECT_ROW_FIELD(igst);
    EXPECT_ROW_FIELD(free);
    EXPECT_ROW_FIELD(cgst);
    EXPECT_ROW_FIELD(sgst);
    EXPECT_ROW_FIELD(amountCell);
    EXPECT_ROW_FIELD(recalledPricedLine);
    EXPECT_ROW_FIELD(quantityStock);
    EXPECT_ROW_FIELD(typedUnit);
    EXPECT_ROW_FIELD(freeCell);
    // In all seven expected rows this flag and editorStartsEmpty are opposites, yet they are
    // separate fields and each is compared on its own.
    EXPECT_ROW_FIELD(upLeavesToHeader);
    EXPECT_ROW_FIELD(editorStartsEmpty);
    EXPECT_ROW_FIELD(typedMinus);
    EXPECT_ROW_FIELD(minusQuantity);
    EXPECT_ROW_FIELD(recalledMinusAmount);
    EXPECT_ROW_FIELD(typedRate);
    EXPECT_ROW_FIELD(typedRateDiscount);
    EXPECT_ROW_FIELD(recalledZeroQuantity);
    EXPECT_ROW_FIELD(mrpCell);
    EXPECT_ROW_FIELD(editorFill);
    EXPECT_ROW_FIELD(listFill);
    EXPECT_ROW_FIELD(productEscape);
    EXPECT_ROW_FIELD(emptiedQuantity);
    // Null in five of the expected rows; only the sales return ("SALES") and the purchase return
    // ("PUR") name a table. takenHistoryKeepsKeys does not follow from it: the purchase and
    // breakage rows expect true there with a null table.
    EXPECT_ROW_FIELD(historyTable);
    EXPECT_ROW_FIELD(takenHistoryKeepsKeys);
    EXPECT_ROW_FIELD(movedCells);
}

}  // namespace

// Reads the layouts straight from the kind objects and presses no keys, so it also tells apart
// values that lead to the same cursor move, such as QuantityStock::None and Shown.
TEST(ItemGridTable, EveryKindsGridStatesEachValueAsItsOwnWindowsKeysShowIt)
{
    // The pairs are written by hand, so a new document kind is checked only once it has an entry
    // here. The table bill's kind comes from the restaurant namespace and its own header, unlike
    // the other six. Both layouts are held by reference, and name is just the label passed on to
    // expectRow, so a want set beside the wrong got would be compared as it stands.
    const struct {
        const char* name;
        const ItemGridLayout& want;
        const ItemGridLayout& got;
    } kinds[] = {
        {"sale", kWantSale, kSaleKind.grid},
        {"purchase", kWantPurchase, kPurchaseKind.grid},
        {"sales return", kWantSalesReturn, kSalesReturnKind.grid},
        {"purchase return", kWantPurchaseReturn, kPurchaseReturnKind.grid},
        {"stock journal in", kWantStockIn, kStockInKind.grid},
        {"breakage and expiry", kWantStockOut, kStockOutKind.grid},
        {"table bill", kWantTableBill, restaurant::kTableBillKind.grid},
    };
    for (const auto& k : kinds)
        expectRow(k.name, k.want, k.got);
}
