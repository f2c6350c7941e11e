#pragma once

#include "engine/entry/doc_kinds.h"
#include "engine/entry/document.h"

#include <QString>

#include <functional>
#include <optional>

namespace lekha::entry {

// What a typed item cell did to its line.
struct ItemCellTaken {
    // Why the text was not taken: it stands in its cell to be put right, the line as it was.
    std::optional<QString> refusal;
    // A figure the totals are worked from may have changed: the totals are due (else the row is
    // only drawn again).
    bool reprice = false;
};

// The stock check of `typed`, the line of item-grid row `row` as its typed cell would leave it:
// none when it passes.
using TypedLineStock = std::function<std::optional<QString>(const Line& typed, int row)>;

// Why the cell editor's text for column `col` of the kind's item grid is refused before anything
// of its line changes: a figure cell (QTY., RATE, a typed AMOUNT, the tax rates, FREE) holding no
// number, or a minus where the kind keeps none. None for any other text, and for an empty one.
std::optional<QString> itemCellRefusal(const DocKind& kind, int col, const QString& text);

// The cell editor's text for item-grid row `row` (1 up) and column `col` stored into the row's
// line as the kind's grid takes it (ItemGridLayout): the M R P and the serial cell as texts, the
// quantity with its sign form and, where the kind holds it so, within `stock`; the unit, the rate,
// a typed amount, the tax rates and the free quantity in their forms. A row without a product
// takes nothing.
ItemCellTaken takeItemCell(Document& doc, const DocKind& kind, int row, int col,
                           const QString& text, const TypedLineStock& stock = {});

}  // namespace lekha::entry
