#pragma once

#include "engine/db/books.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document.h"
#include "engine/entry/kind_fill.h"
#include "engine/entry/moved_cells.h"
#include "engine/entry/product_line.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace lekha::entry {

struct ItemGridLayout;

// An item line as the item grid works it: the product put into the line, the typed cells
// stored into it, the stock check, and the texts the grid shows for it. The grid never keeps
// a value of its own: every cell is drawn from its line.

inline constexpr const char* kQtyOverStock = "QTY MUST BE LESS THAN OR EQUAL TO STOCK";

// How a product goes into a line.
struct LineFillRules {
    FillRate rate = FillRate::PriceLessDiscount;
    bool sellsInAlternate = false;  // the line is in the alternate unit
    // The M R P cell takes the product's D_MRP; a product without one leaves it as it was.
    bool mrpCell = true;
    bool showsHistory = true;     // the earlier lines of the product are shown after it
    bool taxAlwaysShown = false;  // the tax cells show the rates whatever D_BL_TX_SHOW says
    // The line takes the product's tax rates and HSN code only on an entry type beginning
    // "IGST" or "SGST" (else rates 0 and a blank HSN code); else always.
    bool ratesByEntryType = false;
    // The tax cells show the product's rates where the entry type leaves the line none.
    bool masterRatesShown = false;
    bool packingNamesUnit = false;  // the packing ends with a blank and the main unit
    FilledRateShown rateShown = FilledRateShown::LineRate;  // the RATE cell until priced
    bool mrpIntoLine = false;  // the line's MRP takes the product's D_MRP
};

// Where a product was taken from into a line.
enum class ProductFill { Box, List, Editor, HandBack };

// The fill of a kind for the way a product came in, by its row's KindFill and the setting
// D_Sale_un for the alternate unit.
LineFillRules lineFillRules(const DocKind& kind, ProductFill from, qint16 D_Sale_un);

// An entry type that gives a journal line the product's tax rates: its first four letters
// exactly "IGST" or "SGST".
bool entryTypeCarriesRates(const QString& entryType);

// The product into the line of item-grid row `gridRow` (datasv, and the price, discount,
// stock-item flag and M R P for a sale-side line). The line's quantity, batch, free quantity
// and scheme stay. Returns the line's index, or -1 for a row out of range.
int fillLine(Document& doc, int gridRow, const ProductForLine& product, const LineFillRules& rules);

// A quantity typed in the line's own unit as a quantity of the main unit, by the conversion
// the product master stores: "PCS/BOX" with 12 PCS a BOX takes 24 PCS as 2 BOX.
double mainUnitQuantity(const Line& line, double typed);
// The other way: a main-unit quantity in the unit the line is sold in.
double lineUnitQuantity(const Line& line, double main);

// Whether the line's conversion type reads alternate unit, slash, main unit (the factor is
// the number of alternate units in one main unit); any other type is the other way round.
bool factorCountsAlternates(const Line& line);

// The quantity column's text stored into the line: its number (typedQuantity) in the line's
// unit, the main-unit quantity from it, and the sign: a text that begins with "-" makes a
// minus line; a typed amount gives way. False, and the line unchanged, when the text holds no
// number.
bool takeQuantity(Line& line, const QString& typed, bool minusMarks = true);

// An amount typed over AMOUNT (Line::typedAmount): its number, the empty text 0, shown in its
// cell as typed.
void takeTypedAmount(Line& line, const QString& typed);

// Why a figure typed into the item grid's column captioned `caption` cannot be taken, told
// where it is typed: no number in it (typedQuantity), or a minus where `minusAllowed` is
// false (a quantity's: kMinusLineRefused, its kind's lines keep no sign). None for an empty
// text, which leaves the line as it was.
std::optional<QString> typedCellRefusal(const QString& caption, const QString& typed,
                                        bool minusAllowed, bool quantity);

// The one stock check: a stock item's quantity and free quantity, in the main unit, against
// `available` (stock on the bill date, with a recalled bill's own stored quantity of the item
// and batch added back). None when the line passes, is a minus line (goods taken back), the
// item is no stock item (`available` none) or the settings allow billing beyond the stock.
std::optional<QString> stockRefusal(const Line& line, std::optional<double> available,
                                    qint16 d_n_stock_bill);
// The line passes the check and leaves nothing of the stock (quantity and free quantity
// together at least `available`): the quantity cell keeps the cursor.
// Enter in QTY. where the kind checks against the stock its label shows (the product put on a
// line last, on the document's date): the line's quantity above `shown` is refused, unless
// the settings allow billing beyond the stock. None when no stock is shown.
std::optional<QString> shownStockRefusal(const Line& line, std::optional<double> shown,
                                         qint16 d_n_stock_bill);
bool takesWholeStock(const Line& line, std::optional<double> available, qint16 d_n_stock_bill);

// The stock a line may take: its batch's stock as the save counts it (batchStockOf), and on a
// document read back from the data file its own stored quantity and free quantity of the item
// and batch (a minus line counted the other way), less what the document's other lines of the
// item and batch take (all but the line at `index`; a minus line gives back). None for a
// product that is no stock item, and when a figure of it cannot be read: the save reads them
// again and refuses.
std::optional<double> availableStock(const db::Books& books, const Document& doc,
                                     const DocKind& kind, const Line& line, int index = -1);

// A line `product` was just put into: its rate and amount cells as the fill writes them
// through the cell editor (editorFigure), standing until a figure of the line changes; the
// rate as `shown` says, the amount 0 whatever quantity the line kept, until a figure of the
// line is typed (takeItemCell).
void showFilledFigures(Line& line, const ProductForLine& product,
                       FilledRateShown shown = FilledRateShown::LineRate);

// A line the price and discount dialog worked out: its rate and amount cells in the grid's
// own amount text, an amount of 0 written as 0.
void showDialogFigures(Line& line);

// The lines of a document read back from the data file: their tax rates and free quantity
// shown as stored (a free quantity of 0 as 0), whatever D_BL_TX_SHOW says; a minus line's
// amount and a quantity of 0 as the kind's grid shows them read back (recalledMinusAmount,
// recalledZeroQuantity).
void showAsStored(Document& doc, const ItemGridLayout& grid);

// A stored document reloaded on its window's own focus, into cells of that reload's own forms:
// the quantity grouped with ".00" below one lakh and without decimals from one lakh when whole
// ("1,23,456"), the rate and the amount grouped with ".00"; a figure below 0 or of ten crore and
// more leaves its cell unwritten, and so do the M R P, SERIAL NO, CGST and SGST cells. The
// document keeps its values.
void showAsReloaded(Document& doc);

// The grid row where the totals' walk stops, the first whose line has no amount above 0
// (`lastRow` when all up to it have one): the walk leaves the cursor on that row's AMOUNT.
int totalsStopRow(const Document& doc, int lastRow);

// F7 in an item grid: the line at `index` goes and every line below moves up one row, its cells
// written as `moved` says (Plain: 1,200.00 arrives as 1200, an empty quantity as 0).
void deleteGridLine(Document& doc, int index, MovedCells moved = MovedCells::Plain);

// The texts of an item-grid row, columns 0 to 11 (column 0 is left empty: the row number):
// the product, its M R P cell, the serial cell, the quantity with "-" before it on a minus line
// (after it with `quantityMinusAfter`), the amount with "-" after it, the unit the line is sold
// in, the rate, the tax rates (0 when `showTax` is off, unless the line's fill shows them always)
// and the free quantity. A quantity, rate or amount last written in a form of its own
// (ShownFigure) keeps that form.
using ItemRowTexts = std::array<QString, 12>;
ItemRowTexts itemRowTexts(const Line& line, bool showTax, bool quantityMinusAfter = false);

}  // namespace lekha::entry
