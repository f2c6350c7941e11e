#include "engine/entry/item_cell.h"

#include "engine/base/money.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/item_line.h"
#include "engine/entry/number_text.h"
#include "engine/entry/pricing.h"

namespace lekha::entry {

namespace {

bool figureColumn(const ItemGridLayout& layout, int col)
{
    return col == layout.quantity || col == layout.rate ||
           (col == layout.amount && layout.amountCell == AmountCell::Typed) || col == layout.igst ||
           col == layout.free || col == layout.cgst || col == layout.sgst;
}

// A quantity typed: the line as the quantity leaves it, its figure the one its cell then shows
// (two decimals: 2.125 is 2.12), held to the stock where the cell editor holds it; there a
// refused quantity stands in its cell until it is typed again within the stock.
ItemCellTaken takeQuantityCell(Line& l, const ItemGridLayout& layout, int row, const QString& text,
                               const TypedLineStock& stock)
{
    Line typed = l;
    if (!takeQuantity(typed, text, layout.typedMinus == TypedMinus::MarksLine)) {
        if (layout.emptiedQuantity == EmptiedQuantity::KeptShown && text.isEmpty()) {
            const double kept = l.SALE_2ND ? l.QTY_2ND : l.QTY;
            l.shownQty = {kept, cellAmountText(kept).value_or(QString())};
        }
        return {};
    }
    const bool held = layout.quantityStock == QuantityStock::InEditor;
    if (auto refused = held && stock ? stock(typed, row) : std::nullopt) {
        l.shownQty = {l.QTY, text};
        return {refused};
    }
    if (held)
        typed.shownQty = {};
    if (const std::optional<TypedQuantity> number = typedQuantity(text)) {
        const bool minus = typed.QTY_SIN;
        takeQuantity(typed, number->text, false);
        typed.QTY_SIN = minus;
    }
    l = typed;
    // A quantity of 0 typed is shown, as the grid writes every typed quantity.
    if (l.QTY == 0)
        l.shownQty = {0, cellAmountText(0.0).value_or(QString())};
    return {std::nullopt, true};
}

void takeUnitCell(Line& l, const ItemGridLayout& layout, const QString& text)
{
    l.shownUnit = {text};
    if (layout.typedUnit == TypedUnit::InCellOnly)
        return;
    const QString unit = text.trimmed();
    if (unit.compare(l.IST_UNIT.trimmed(), Qt::CaseInsensitive) == 0) {
        l.SALE_2ND = false;
    } else if (unit.compare(l.UNIT_2ND.trimmed(), Qt::CaseInsensitive) == 0) {
        l.SALE_2ND = true;
        l.QTY_2ND = lineUnitQuantity(l, l.QTY);
    }
}

void takeRateCell(Line& l, const DocKind& kind, double rate, const QString& text)
{
    const TypedRate form = kind.grid.typedRate;
    if (form == TypedRate::InCellOnly) {
        keepRateInCell(l, rate, text);
        return;
    }
    takeTypedRate(l, rate);
    if (kind.grid.typedRateDiscount == TypedRateDiscount::GivesWay)
        l.SDISP = 0;
    // The rate stands in its typed form while the line's rate is that figure.
    if (form == TypedRate::AsTyped)
        l.shownRate = {rate, text};
    else if (form == TypedRate::EditorForm)
        l.shownRate = {money::r2(rate), editorCellText(text)};
}

ItemCellTaken takeCell(Line& l, const DocKind& kind, int row, int col, const QString& text,
                       const TypedLineStock& stock)
{
    const ItemGridLayout& layout = kind.grid;
    if (col == layout.mrp) {
        // Kept as the cell shows it: as typed, or from 1,000 up in whole rupees, grouped.
        l.tooth_no = layout.mrpCell == CellForm::AsTyped ? text : editorCellText(text);
        return {};
    }
    if (col == layout.serial) {
        l.shade = text;
        return {};
    }
    if (col == layout.quantity)
        return takeQuantityCell(l, layout, row, text, stock);
    if (col == layout.amount && layout.amountCell == AmountCell::Typed) {
        takeTypedAmount(l, text);
        return {std::nullopt, true};
    }
    if (col == layout.unit) {
        takeUnitCell(l, layout, text);
        return {std::nullopt, true};
    }
    const std::optional<TypedQuantity> number = typedQuantity(text);
    if (!number)
        return {std::nullopt, true};
    if (col == layout.rate) {
        takeRateCell(l, kind, number->QTY, text);
    } else if (col == layout.igst) {
        l.IGST_RATE = l.TAXP = number->QTY;
        l.shownIgst = {l.IGST_RATE, text};
    } else if (col == layout.free) {
        Line typed = l;
        typed.FREE_QTY = mainUnitQuantity(l, number->QTY);
        const bool held = layout.freeCell == FreeCell::HeldWithQuantity &&
                          layout.quantityStock == QuantityStock::InEditor;
        if (auto refused = held && stock ? stock(typed, row) : std::nullopt)
            return {refused};
        l.FREE_QTY = typed.FREE_QTY;
        l.shownFree = {l.FREE_QTY, text};
    } else if (col == layout.cgst) {
        l.CGST_RATE = number->QTY;
        l.shownCgst = {l.CGST_RATE, text};
    } else if (col == layout.sgst) {
        l.SGST_RATE = number->QTY;
        l.shownSgst = {l.SGST_RATE, text};
    }
    return {std::nullopt, true};
}

}  // namespace

std::optional<QString> itemCellRefusal(const DocKind& kind, int col, const QString& text)
{
    const ItemGridLayout& layout = kind.grid;
    if (col < 1 || col > layout.lastCol || !figureColumn(layout, col))
        return std::nullopt;
    const bool quantity = col == layout.quantity;
    const bool minusAllowed = quantity && layout.typedMinus != TypedMinus::Refused;
    return typedCellRefusal(QString::fromLatin1(kItemHeadings[col]), text, minusAllowed, quantity);
}

ItemCellTaken takeItemCell(Document& doc, const DocKind& kind, int row, int col,
                           const QString& text, const TypedLineStock& stock)
{
    if (row < 1 || row > int(doc.lines.size()) || doc.lines[size_t(row - 1)].isEmpty())
        return {};
    if (auto refused = itemCellRefusal(kind, col, text))
        return {refused};
    Line& l = doc.lines[size_t(row - 1)];
    const ItemCellTaken taken = takeCell(l, kind, row, col, text, stock);
    // The line is worked out again from what was typed: its amount shows, no longer the 0 a
    // product's fill wrote over the quantity the line kept.
    if (taken.reprice && !taken.refusal && l.shownAmount.filled && l.AMOUNT != 0)
        l.shownAmount = {};
    return taken;
}

}  // namespace lekha::entry
