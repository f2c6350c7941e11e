/*
 * Answers the item grid's questions about a document's lines and holds typed quantities to the
 * stock. Questions about a row find its line through lineAt, so a row without a product gets a
 * harmless answer instead of a read past the lines. Stock figures come through ItemStock, which
 * DataFileStock answers from the books its function gives at that call.
 */
#include "engine/entry/item_lines.h"

#include "engine/config/settings.h"
#include "engine/db/database.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/doc_stock.h"
#include "engine/entry/item_line.h"

namespace lekha::entry {

namespace {

// The line with the quantity its cell shows: a quantity refused stands in its cell to be put
// right, and the stock tests take what it shows, not the line's earlier quantity.
Line asShown(const Line& line)
{
    // The shown text counts only while cell.value still equals QTY. takeQuantity works on a copy,
    // so a text it refuses leaves the stored line as the answer.
    const ShownFigure& cell = line.shownQty;
    Line shown = line;
    if (cell.text.isEmpty() || cell.value != line.QTY || !takeQuantity(shown, cell.text))
        return line;
    return shown;
}

}  // namespace

std::optional<double> DataFileStock::available(const Document& doc, const DocKind& kind,
                                               const Line& line, int index)
{
    return availableStock(m_books(), doc, kind, line, index);
}

bool DataFileStock::batchToName(const DocKind& kind, const Line& line)
{
    return entry::batchToName(m_books(), kind, line);
}

const Line* ItemLines::lineAt(int row) const
{
    // Rows count from 1: with three lines, rows 0 and 4 give nullptr before the vector is indexed.
    if (row < 1 || row > int(m_doc.lines.size()) || m_doc.lines[size_t(row - 1)].isEmpty())
        return nullptr;
    return &m_doc.lines[size_t(row - 1)];
}

bool ItemLines::described(int row) const
{
    return lineAt(row) != nullptr;
}

bool ItemLines::recalledWithPrice(int row) const
{
    const Line* l = lineAt(row);
    return l && l->BFD_RATE > 0;
}

ItemCellTaken ItemLines::takeCell(int row, int col, const QString& text)
{
    return takeItemCell(m_doc, m_kind, row, col, text,
                        [this](const Line& typed, int at) { return refusal(typed, at); });
}

std::optional<QString> ItemLines::refusal(const Line& typed, int row)
{
    return entry::stockRefusal(typed, m_stock.available(m_doc, m_kind, typed, row - 1),
                               m_context.settings().d_n_stock_bill);
}

std::optional<QString> ItemLines::stockRefusal(int row)
{
    const Line* l = lineAt(row);
    if (!l)
        return std::nullopt;
    // Shown compares with the label's figure from setShownStock and asks m_stock nothing; OnEnter
    // and InEditor go on to the check below.
    switch (m_kind.grid.quantityStock) {
        case QuantityStock::None:
            return std::nullopt;
        case QuantityStock::Shown:
            return shownStockRefusal(*l, m_shownStock, m_context.settings().d_n_stock_bill);
        case QuantityStock::OnEnter:
        case QuantityStock::InEditor:
            break;
    }
    return refusal(asShown(*l), row);
}

bool ItemLines::takesWholeStock(int row)
{
    const Line* l = lineAt(row);
    if (!l)
        return false;
    const Line shown = asShown(*l);
    return entry::takesWholeStock(shown, m_stock.available(m_doc, m_kind, shown, row - 1),
                                  m_context.settings().d_n_stock_bill);
}

bool ItemLines::batchToName(int row)
{
    const Line* l = lineAt(row);
    return l && m_stock.batchToName(m_kind, *l);
}

}  // namespace lekha::entry
