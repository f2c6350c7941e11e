#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"
#include "engine/entry/bill_edit.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document.h"
#include "engine/entry/order_keys.h"

#include <QString>

#include <array>
#include <optional>

namespace lekha::entry {

// The six columns of the bill edit windows' item grid.
enum class EditColumn { Description = 1, Quantity, Rate, Amount, Tax, Serial };
inline constexpr std::array<const char*, 6> kEditGridHeadings = {"DESCRIPTION", "QTY.", "RATE",
                                                                 "AMOUNT",      "TAX",  "SERIAL"};

// The cell editor's text into the line of grid row `row` (1-based; rows above it that the
// document does not have yet are added empty). A quantity or a rate prices the amount, QTY x
// RATE in whole rupees, at the rate as its cell shows it (a picked 1234.5 written "1,235" prices
// at 1235, a typed 10.125 written "10.12" at 10.12); a typed amount keeps its whole rupees, the
// paise cut; a tax per cent is split by the bill's tax path (setEditLine), its cell showing it
// as typed; the serial text is kept as typed. Numbers are read as their digits and point
// ("1,234.5" is 1234.5). Returns what the cell then shows: a whole quantity typed in QTY.
// without decimals, which Enter in RATE writes again in the mode's form.
QString takeEditCell(Document& doc, int row, EditColumn col, const QString& text,
                     const EditMode& mode = kPurchaseEdit);

// A product typed or picked into row `row`: looked up as a code first, then as a name (a text
// that is one product's name and another's code takes the code's product); its code, name,
// price and tax go into the line with a quantity and an amount of 0, written as the cell
// editor of the kind's edit mode writes them; the row's serial text stays. False when no product
// is found; when the products cannot be read, the failure in the words a window shows ("THE
// PRODUCT COULD NOT BE READ" over why): the row is left as it was. `byName`
// says whether the name found it. A line of a `kind` that takes stock out names the product's
// only batch in stock (dialogs::takeOnlyBatch); a batch stock that cannot be read is the
// failure in words as above ("THE STOCK COULD NOT BE READ"), the row left as it was.
db::Result<bool> takeEditProduct(const db::Books& books, Document& doc, int row,
                                 const QString& entry, bool* byName = nullptr,
                                 const DocKind* kind = nullptr);

// A quantity of 1 into the line of row `row`, its rate the amount, both as the mode's cell
// editor writes them: a product picked by its code from a list that takes one.
void takeOneOfPickedCode(Document& doc, int row, const EditMode& mode);

// The product the master saved after F3, into row `row` once: as takeEditProduct, with a
// quantity of 1, the rate and the amount written as plain numbers. False when it is not found.
db::Result<bool> takeEditProductBack(const db::Books& books, Document& doc, int row,
                                     const QString& name, const DocKind* kind);

struct EditMode;
// The grid keys of the edit windows: the order grid's state machine on the six columns, the
// line finished in SERIAL; a product not found is said with the mode's text; F2 leads to the
// footer and F5 saves nothing (the save is Enter in the payment box).
LineGridProfile editGridProfile(const EditMode& mode);

// Why a figure typed into QTY., RATE, AMOUNT or TAX cannot be taken, as the sale window's grid
// tells it (typedCellRefusal): no number in it, or a minus, which the edit lines never keep.
// None for the other columns and for an empty text.
std::optional<QString> editCellRefusal(EditColumn col, const QString& text);

}  // namespace lekha::entry
