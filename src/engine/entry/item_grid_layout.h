#pragma once

#include "engine/entry/moved_cells.h"

namespace lekha::entry {

// The item grid's headings, column 0 (the row number) first: every kind's grid has them.
inline constexpr const char* kItemHeadings[] = {"",     "DESCRIPTION", "M R P", "SERIAL NO",
                                                "QTY.", "UNIT",        "RATE",  "AMOUNT",
                                                "IGST", "FREE",        "CGST",  "SGST"};

// What a quantity typed with a minus before it does: it makes a minus line, it is refused (the
// kind's lines keep no sign), or it is taken without it, the minus passed over like any other
// character that is no digit ("-5" is 5).
enum class TypedMinus { MarksLine, Refused, Dropped };

// How a text typed into the M R P cell stands there and in its line: as it was typed ("1250.5"),
// or as the cell editor's writer puts it (below 1,000 as typed, from 1,000 up in whole rupees
// grouped: "1,251").
enum class CellForm { AsTyped, EditorForm };

// What a unit typed over UNIT does besides standing in its cell as typed: it puts the line in
// that unit where it names its main or its alternate one, or the line keeps its units.
enum class TypedUnit { SetsLine, InCellOnly };

// How a typed quantity is held to the stock: not at all (goods coming in); by Enter in QTY.
// against what the line may take, the cell editor taking any (OnEnter); by the cell editor as
// well (InEditor), which refuses a quantity beyond it, the refused text standing in its cell,
// and sends the cursor back to QTY. from every cell it finishes but the last column while the
// line takes the whole stock; or by Enter in QTY. against the stock its label shows, of the
// product put on a line last, on the document's date, nothing else checking it (Shown: goods
// coming back or in).
enum class QuantityStock { None, OnEnter, InEditor, Shown };

// What a free quantity typed into FREE is held to: nothing, or, where the cell editor holds the
// quantity (QuantityStock::InEditor), the stock with the line's quantity (the two together
// beyond it are refused).
enum class FreeCell { Unheld, HeldWithQuantity };

// What Enter on UNIT opens on a line of a recalled document that has a price: the price dialog
// whatever D_batch_w_s says (PriceDialog), or what it opens on any other line (the batch list
// with D_batch_w_s above 0).
enum class RecalledPricedLine { PriceDialog, AsAnyLine };

// What the AMOUNT cell is: derived from the line, never typed; or typed, the typed figure then
// standing as the line's amount (Line::typedAmount).
enum class AmountCell { Derived, Typed };

// Where a minus line's "-" stands beside a figure of its cell: before it ("-2.00") or after it
// ("2.00-").
enum class MinusMark { Before, After };

// Where the cursor stands once a product is put on a line: on the column its fill sends it to
// (the cell editor's QTY., the product list's the setting D_flex names, as the product box's),
// or on M R P.
enum class FillCursor { FillColumn, Mrp };

// How a rate typed into RATE shows while the line's rate is that figure: in the grid's amount
// text ("230.00"), as it was typed ("1234.5"), or as the cell editor writes it (below 1,000 as
// typed, "230", "86.625"; from 1,000 up in whole rupees grouped, "1,235"). Or it stands in
// its cell alone, as typed: the line keeps its price and amount, and stores the rate its
// cell shows (Line::typedRate).
enum class TypedRate { AmountText, AsTyped, EditorForm, InCellOnly };

// What Esc in the cell editor on DESCRIPTION leaves once the quit is answered No: the product
// list hidden and the grid focused (ToGrid); or the search going on, the Esc matching nothing:
// the list shows again with its highlight and the editor's text as they stood.
enum class EditorEscape { ToGrid, SearchGoesOn };

// What a rate typed into RATE does to the line's discount: it still comes off, the typed figure
// being the price before it (ComesOff); or it gives way, the typed figure being the rate after
// it, as the cell showed it, so the line is priced at the figure as typed (GivesWay).
enum class TypedRateDiscount { ComesOff, GivesWay };

// What QTY. shows for a line of quantity 0 read back from the data file: nothing, as after a
// pick (Empty); or "0.00", as a 0 typed there shows (Shown).
enum class RecalledZeroQuantity { Empty, Shown };

// What an emptied box over QTY. leaves in its cell, the line keeping its quantity: the cell as
// it stood, empty right after a pick (AsItStood); or the kept quantity as a typed quantity shows,
// "0.00" right after a pick (KeptShown).
enum class EmptiedQuantity { AsItStood, KeptShown };

// The item grid of a kind: its columns by what they hold, and how its keys and cells behave.
// The six entry windows share the columns; each kind states how its grid differs.
struct ItemGridLayout {
    int lastRow;
    int lastCol;
    int product;
    int mrp;
    int serial;
    int quantity;
    int unit;
    int rate;
    int amount;
    int igst;
    int free;
    int cgst;
    int sgst;
    AmountCell amountCell;
    RecalledPricedLine recalledPricedLine;
    // Goods going out are held to the stock by Enter in QTY., the cell editor and the save.
    QuantityStock quantityStock;
    TypedUnit typedUnit;
    FreeCell freeCell;
    // Up released on the first row goes back to the header.
    bool upLeavesToHeader;
    // The cell editor opens with the typed key alone (else after what it held).
    bool editorStartsEmpty;
    TypedMinus typedMinus;
    // Where a minus line's quantity shows its "-". Its amount shows it after the figure,
    // "200.00-", as the price dialog writes it; a minus line read back from the data file shows
    // it where recalledMinusAmount says until the line is priced to another amount.
    MinusMark minusQuantity;
    MinusMark recalledMinusAmount;
    TypedRate typedRate;
    TypedRateDiscount typedRateDiscount;
    RecalledZeroQuantity recalledZeroQuantity;
    CellForm mrpCell;
    // Where a product the cell editor found leaves the cursor, and one taken from the list.
    FillCursor editorFill;
    FillCursor listFill;
    EditorEscape productEscape;
    EmptiedQuantity emptiedQuantity;
    // The line table whose earlier lines of the item to the party F6 shows: a return shows
    // the sales or purchases it comes back from; nullptr: the kind's own lines.
    const char* historyTable;
    // The earlier lines shown on taking a product leave the keys in the grid (else they take
    // them, as F6 does).
    bool takenHistoryKeepsKeys;
    MovedCells movedCells;

    // Whether the cell editor, Enter in QTY. and the save hold the quantity to the stock the
    // line may take (OnEnter, InEditor).
    bool heldToStock() const
    {
        return quantityStock == QuantityStock::OnEnter || quantityStock == QuantityStock::InEditor;
    }
};

}  // namespace lekha::entry
