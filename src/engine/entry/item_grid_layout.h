#pragma once

namespace lekha::entry {

enum class TypedMinus { MarksLine, Refused, Dropped };

// How a rate typed into RATE shows while the line's rate is that figure: in the grid's amount
// text ("230.00"), as it was typed ("1234.5"), or as the cell editor writes it (below 1,000 as
// typed, "230", "86.625"; from 1,000 up in whole rupees grouped, "1,235"). Or it stands in
// its cell alone, as typed: the line keeps its price and amount, and stores the rate its
// cell shows (Line::typedRate).
enum class TypedRate { AmountText, AsTyped, EditorForm, InCellOnly };

// The item grid of a kind: its columns by what they hold, and how its keys and cells behave.
// The six entry windows share the columns; each kind states how its grid differs.
struct ItemGridLayout {
    int lastRow = 104;
    int lastCol = 11;
    int product = 1;
    int mrp = 2;
    int serial = 3;
    int quantity = 4;
    int unit = 5;
    int rate = 6;
    int amount = 7;
    // AMOUNT takes the line entry box, and what is typed stands as the line's amount (Line::
    // typedAmount); else it is derived from the line, never typed.
    bool amountTyped = false;
    // A line of a recalled document that has a price goes straight to the price dialog
    // instead of the batch list (the sale window).
    bool recalledPricedLineSkipsBatches = true;
    // Enter in QTY. checks the quantity against the stock (goods going out).
    bool quantityStockTest = true;
    // Enter in QTY. checks the line's quantity against the stock its label shows, that of the
    // product put on a line last, on the document's date; nothing else checks it (goods coming
    // back or in: the cell editor and the save take any quantity).
    bool quantityShownStockTest = false;
    // A unit typed over UNIT puts the line in that unit, its main or its alternate one; else
    // the typed text stands only in the cell and the line keeps its units.
    bool typedUnitSetsLine = true;
    // A free quantity typed is checked as well: quantity and free together within the stock.
    bool freeStockTest = false;
    // The cell editor refuses a quantity (and, with freeStockTest, a free quantity) beyond the
    // stock; else it takes any, and Enter in QTY. and the save check the line.
    bool editorChecksStock = true;
    // The line finished on the last row goes back to its first column (else it stays put).
    bool lastRowBackToFirstColumn = false;
    // Up released on the first row goes back to the header.
    bool upLeavesToHeader = true;
    // The cell editor opens with the typed key alone (else after what it held).
    bool editorStartsEmpty = false;
    // A quantity typed with a minus before it makes a minus line, is refused (the kind's
    // lines keep no sign), or is taken without it, the minus passed over like any other
    // character that is no digit ("-5" is 5).
    TypedMinus typedMinus = TypedMinus::MarksLine;
    // A minus line's quantity shows its "-" after the figure, "2.00-" (else before it, "-2.00").
    // Its amount shows the "-" after the figure, "200.00-", as the price dialog writes it.
    bool minusQuantityAfter = false;
    // A minus line read back from the data file shows its amount with the "-" before it,
    // "-200.00", until the line is priced to another amount.
    bool recalledMinusAmountBefore = false;
    TypedRate typedRate = TypedRate::AmountText;
    // A typed quantity is kept as its cell shows it, two decimals: 2.125 is 2.12 (else as
    // typed).
    bool quantityAsShown = false;
    // An M R P, tax rate or free quantity typed stands as it was typed: 1250.5, 5.50 (else the
    // M R P as the cell editor writes it, 1,251, and the others' plain numbers, 5.5).
    bool typedCellsAsTyped = false;
    // A free quantity typed stands as it was typed ("2.50", "1x"), whatever the other cells do.
    bool freeAsTyped = false;
    // A product the cell editor found leaves the cursor on M R P (else on QTY.).
    bool editorFillToMrp = false;
    // A product taken from the product list leaves the cursor on M R P (else on the column
    // the setting D_flex names, as the product box does).
    bool listFillToMrp = false;
    // A quantity typed in the cell editor that takes the whole stock keeps the cursor on QTY.;
    // and so does every other cell the editor finishes on such a line, the last column's
    // aside: Enter goes back to QTY. until the quantity is below the stock, and a quantity
    // refused stands in its cell until then.
    bool everyCellBackToQuantity = false;
    // The line table whose earlier lines of the item to the party F6 shows: a return shows
    // the sales or purchases it comes back from; nullptr: the kind's own lines.
    const char* historyTable = nullptr;
    // The earlier lines shown on taking a product leave the keys in the grid (else they take
    // them, as F6 does).
    bool takenHistoryKeepsKeys = false;
    // F7 moves the lines below up with their cells' texts as they stood (else written plain).
    bool deleteMovesTexts = false;
    // The reload on the window's own focus writes the cells in its own forms (showAsReloaded),
    // else as the recall does.
    bool focusReloadOwnForms = false;
};

}  // namespace lekha::entry
