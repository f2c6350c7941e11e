#include "engine/entry/item_keys.h"

#include "engine/base/format.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/type_ahead.h"

#include <algorithm>

namespace lekha::entry {

ItemKeys::ItemKeys(ItemGridHost& host, ItemLines& lines)
    : m_host(host), m_lines(lines), m_layout(lines.kind().grid)
{
}

bool ItemKeys::key(ItemPlace place, const ItemKey& key, const ItemSettings& settings)
{
    m_focus = place;  // the mouse may have moved the focus since the last key
    switch (place) {
        case ItemPlace::Grid:
            return gridKey(key, settings);
        case ItemPlace::Editor:
            return editorKey(key, settings);
        case ItemPlace::ProductBox:
            return boxKey(key, settings);
        case ItemPlace::ProductList:
            return listKey(key, settings);
    }
    return false;
}

void ItemKeys::setCell(int row, int col)
{
    m_row = std::clamp(row, 1, m_layout.lastRow);
    m_col = std::clamp(col, 1, m_layout.lastCol);
}

void ItemKeys::clear()
{
    m_row = 1;
    m_col = m_layout.product;
    m_focus = ItemPlace::Grid;
    m_editorShown = m_boxShown = m_listShown = false;
    m_editorText.clear();
    m_typed.clear();
    m_refused = m_editorRefused = false;
    m_firstEnterTaken = false;
    m_recalled = false;
}

void ItemKeys::productHandedBack(int row)
{
    closeBox();
    closeEditor();
    setCell(row, m_layout.mrp);
    m_focus = ItemPlace::Grid;
}

void ItemKeys::lineDialogFinished(int row)
{
    setCell(row, m_layout.amount);
    m_focus = ItemPlace::Grid;
}

bool ItemKeys::functionKey(const ItemKey& key)
{
    switch (key.kind) {
        case ItemKey::F2:
            m_rowEntryOk = true;
            m_host.leaveItems();
            return true;
        case ItemKey::F3:
            m_host.openProductMaster(m_row, true);
            return true;
        case ItemKey::F6:
            m_host.showHistory();
            return true;
        case ItemKey::F7:
            // The cursor stands where the totals stopped, on the first row without an amount.
            setCell(m_host.deleteLine(m_row), m_layout.amount);
            return true;
        case ItemKey::F12:
            m_host.openNotes(m_row);
            return true;
        case ItemKey::UpReleased:
            if (m_row == 1 && m_layout.upLeavesToHeader) {
                m_listShown = false;
                m_host.leaveUp();
            }
            return true;
        case ItemKey::F9:
            return true;
        default:
            return false;
    }
}

bool ItemKeys::gridKey(const ItemKey& key, const ItemSettings& settings)
{
    if (functionKey(key))
        return true;
    if (key.kind == ItemKey::Escape) {
        escape();
        return true;
    }
    // An editor the mouse left open is hidden by the grid's Enter and Backspace: its text is
    // never laid over, nor taken into, the cell the key moves to.
    if (key.kind == ItemKey::Enter || key.kind == ItemKey::Backspace)
        closeEditor();
    if (m_col == m_layout.product)
        return productColumnKey(key, settings);
    const bool typed = key.kind == ItemKey::Character;
    if (key.kind == ItemKey::Enter) {
        enterInGrid(settings);
        return true;
    }
    if (!typed)
        return key.kind == ItemKey::Backspace;  // never typed outside the product column
    if (m_col == m_layout.serial)
        m_host.openSerials(m_row, key.ch);
    else if (m_col != m_layout.amount || m_layout.amountCell == AmountCell::Typed)
        openEditor(key.ch);
    return true;
}

void ItemKeys::enterInGrid(const ItemSettings& settings)
{
    if (m_col == m_layout.quantity) {
        const bool tested = m_layout.quantityStock != QuantityStock::None;
        if (const auto refused = tested ? m_lines.stockRefusal(m_row) : std::nullopt) {
            m_host.tell(*refused);
            m_col = m_layout.mrp;
        } else {
            m_col = m_layout.unit;
        }
        return;
    }
    if (m_col == m_layout.unit) {
        const bool priced = m_layout.recalledPricedLine == RecalledPricedLine::PriceDialog &&
                            m_recalled && m_lines.recalledWithPrice(m_row);
        LineDialog first = LineDialog::PriceAndDiscount;
        if (!priced && settings.D_batch_w_s >= 1)
            first = LineDialog::PickBatch;
        else if (!priced && m_lines.batchToName(m_row))
            first = LineDialog::NamedBatch;
        m_host.openLineDialog(first, m_row);
        return;
    }
    if (m_col < m_layout.rate) {
        ++m_col;
        return;
    }
    nextRow();
}

void ItemKeys::nextRow()
{
    m_host.recalculate();
    if (m_row < m_layout.lastRow)
        setCell(m_row + 1, m_layout.product);
    else
        m_col = m_layout.product;
    m_focus = ItemPlace::Grid;
}

bool ItemKeys::productColumnKey(const ItemKey& key, const ItemSettings& settings)
{
    m_rowEntryOk = !belowEmptyRow();
    if (!m_rowEntryOk)
        return true;
    switch (key.kind) {
        case ItemKey::Enter:
            if (m_lines.described(m_row))
                m_col = m_layout.mrp;
            else
                openBox(QString());
            return true;
        case ItemKey::Backspace:
            m_host.searchBackspace();
            return true;
        case ItemKey::Character:
            if (settings.barcode) {
                openBox(QString(key.ch));  // a scanner's further characters go to the box
                return true;
            }
            m_boxShown = true;
            if (!m_host.searchType(key.ch, false)) {
                m_listShown = true;
                m_focus = ItemPlace::ProductBox;
                // every key so far, the refused one too: it may be the start of a code
                m_typed = m_host.searchText() + key.ch;
                m_refused = true;
            }
            return true;
        default:
            return true;
    }
}

bool ItemKeys::belowEmptyRow()
{
    // A line is typed only under a filled one: the cursor goes up to the empty row.
    if (m_row <= 1 || m_lines.described(m_row - 1))
        return false;
    setCell(m_row - 1, m_layout.product);
    m_host.tell(QStringLiteral("INVALID SL.NO") + QString::number(m_row - 1));
    return true;
}

bool ItemKeys::refusedBelowEmptyRow()
{
    // The editor and its list reach a row the grid's keys refuse: a product is never taken there.
    if (!belowEmptyRow())
        return false;
    closeBox();
    closeEditor();
    m_host.searchReset(QString());
    m_focus = ItemPlace::Grid;
    return true;
}

bool ItemKeys::escape()
{
    // The quit question hides the open product list first and gives the grid the focus.
    if (m_listShown) {
        m_listShown = false;
        m_focus = ItemPlace::Grid;
    }
    return m_host.quit();
}

void ItemKeys::openBox(const QString& text)
{
    // A first key typed on the grid is searched as the box's own keys are, so that the list
    // never stays on an entry the box does not name.
    if (text.isEmpty())
        m_host.searchReset(QString());
    m_refused = !text.isEmpty() && !m_host.searchStart(text.front());
    m_boxShown = m_listShown = true;
    m_focus = ItemPlace::ProductBox;
    m_typed = text;
}

void ItemKeys::closeBox()
{
    m_boxShown = m_listShown = false;
    m_typed.clear();
}

void ItemKeys::openEditor(QChar c)
{
    if (m_layout.editorStartsEmpty)
        m_editorText.clear();
    m_editorText += c;
    m_editorRefused = false;
    m_editorShown = true;
    m_focus = ItemPlace::Editor;
}

void ItemKeys::closeEditor()
{
    m_editorShown = false;
    m_editorText.clear();
    m_editorRefused = false;
}

void ItemKeys::afterFill(const ItemSettings& settings)
{
    closeBox();
    m_host.searchReset(QString());
    m_recalled = false;
    const bool inGrid = settings.D_flex >= 1 && settings.D_flex <= m_layout.lastCol;
    m_col = inGrid ? settings.D_flex : m_layout.mrp;
    m_focus = ItemPlace::Grid;
}

bool ItemKeys::boxKey(const ItemKey& key, const ItemSettings& settings)
{
    // A key typed on another cell since the box opened leaves the box to that cell: Enter
    // writes the box's text there and the box stays open; no product is looked up.
    const bool onProduct = m_col == m_layout.product;
    switch (key.kind) {
        case ItemKey::Enter:
            if (!onProduct) {
                if (const auto refused = m_host.takeCell(m_row, m_col, m_host.searchText()))
                    m_host.tell(*refused);
                return true;
            }
            takeFromBox(settings);
            return true;
        case ItemKey::Escape:
            closeBox();
            closeEditor();
            m_focus = ItemPlace::Grid;
            return true;
        case ItemKey::F3:
            closeBox();
            m_focus = ItemPlace::Grid;
            m_host.openProductMaster(m_row, true);
            return true;
        case ItemKey::Down:
            if (!onProduct)
                return true;
            m_host.highlightNext();
            m_listShown = true;
            m_focus = ItemPlace::ProductList;
            return true;
        case ItemKey::Character:
            // the box's own search, begins-with or (after F9) contains
            typedIntoBox(key.ch, m_host.searchType(key.ch, m_host.searchContains()));
            return true;
        case ItemKey::Backspace:
            m_typed.chop(1);
            m_refused = false;  // the clerk puts the name right: what the box shows counts
            return false;
        case ItemKey::UpReleased:
            return true;
        default:
            return false;
    }
}

bool ItemKeys::toldUnread(const db::Result<bool>& taken)
{
    if (taken)
        return false;
    // Never as a product not found: the cursor stays on the product for another try.
    closeBox();
    closeEditor();
    m_listShown = false;
    m_focus = ItemPlace::Grid;
    m_col = m_layout.product;
    m_host.tell(taken.error());
    return true;
}

bool ItemKeys::namesHighlighted(const QString& shown, bool refused, bool contains) const
{
    return !refused && namesEntry(shown, m_host.highlightedEntry(), contains);
}

void ItemKeys::typedIntoBox(QChar c, bool matched)
{
    m_typed += c;
    if (!matched)
        m_refused = true;
}

void ItemKeys::takeFromBox(const ItemSettings& settings)
{
    // Only the product that the box's text names goes on the line, and only where no key was
    // refused since: keys that name no entry are tried as a scanned code alone, and else are a
    // product not found, never the list's first entry or its last match.
    const bool named = namesHighlighted(m_host.searchText(), m_refused, m_host.searchContains());
    const ProductLookup how =
        named ? ProductLookup::HighlightedCodeThenName : ProductLookup::TypedCodeOnly;
    const bool lookedUp = named || !format::trimBlanks(m_typed).isEmpty();
    const db::Result<bool> taken =
        lookedUp ? m_host.takeProduct(m_row, ItemPlace::ProductBox, how, m_typed) : false;
    if (toldUnread(taken))
        return;
    if (*taken) {
        afterFill(settings);
        return;
    }
    closeBox();
    m_host.searchReset(QString());
    m_col = m_layout.product;
    m_focus = ItemPlace::Grid;
}

bool ItemKeys::listKey(const ItemKey& key, const ItemSettings& settings)
{
    switch (key.kind) {
        case ItemKey::Enter: {
            if (refusedBelowEmptyRow())
                return true;
            const db::Result<bool> taken = m_host.takeProduct(
                m_row, ItemPlace::ProductList, ProductLookup::HighlightedCodeThenName, QString());
            if (toldUnread(taken))
                return true;
            if (*taken) {
                afterFill(settings);
                if (m_layout.listFill == FillCursor::Mrp)
                    m_col = m_layout.mrp;
                return true;
            }
            m_host.tell(QStringLiteral("OTHER CHARGES NOT FOUND"));
            closeBox();
            m_focus = ItemPlace::Grid;
            return true;
        }
        case ItemKey::Escape:
            // As on the window's other lists: hidden with its box, the grid focused, and the
            // quit asked.
            closeBox();
            m_focus = ItemPlace::Grid;
            m_host.quit();
            return true;
        case ItemKey::F3:
            m_host.openProductMaster(m_row, true);
            return true;
        default:
            return false;  // the list moves its own highlight
    }
}

bool ItemKeys::editorKey(const ItemKey& key, const ItemSettings& settings)
{
    const bool productColumn = m_col == m_layout.product;
    switch (key.kind) {
        case ItemKey::Enter:
            return editorEnter();
        case ItemKey::Escape:
            // Answered No, the editor's search goes on where the kind says so: Esc is in no
            // name, so the list shows again as it stood and the text stays.
            if (!escape() && productColumn &&
                m_layout.productEscape == EditorEscape::SearchGoesOn) {
                m_listShown = true;
                m_focus = ItemPlace::Editor;
            }
            return true;
        case ItemKey::Down:
            if (productColumn) {
                m_host.highlightNext();
                m_listShown = true;
                m_focus = ItemPlace::ProductList;
            }
            return true;
        case ItemKey::F3:
            m_host.openProductMaster(m_row, false);
            return true;
        case ItemKey::Character:
            if (!productColumn)
                return false;
            // the editor's search finds the text anywhere in a name
            if (!m_host.searchType(key.ch, true))
                m_editorRefused = true;
            m_listShown = true;
            m_editorText = m_host.searchText();
            return true;
        case ItemKey::Backspace:
            if (!productColumn)
                return false;
            m_editorRefused = false;
            m_host.searchBackspace();
            m_listShown = true;
            m_editorText = m_host.searchText();
            return true;
        default:
            return false;
    }
}

bool ItemKeys::editorEnter()
{
    const int col = m_col;
    if (col == m_layout.product) {
        if (refusedBelowEmptyRow())
            return true;
        const bool firstEmpty = m_editorText.isEmpty() && !m_firstEnterTaken;
        if (firstEmpty)
            m_firstEnterTaken = true;
        // Only the entry the editor's text names, as the box's (its search finds the text
        // anywhere in a name): an empty cell names none.
        const db::Result<bool> taken =
            namesHighlighted(m_editorText, m_editorRefused, true)
                ? m_host.takeProduct(m_row, ItemPlace::Editor,
                                     ProductLookup::HighlightedCodeThenName, QString())
                : false;
        if (toldUnread(taken))
            return true;
        const bool found = *taken;
        m_listShown = false;
        closeEditor();
        m_focus = ItemPlace::Grid;
        if (!found) {
            m_host.tell(firstEmpty ? QStringLiteral("OTHER CHARGES NOT FOUND HEAR")
                                   : QStringLiteral("OTHER CHARGES NOT FOUND"));
            m_col = col + 1;
            return true;
        }
        m_host.searchReset(QString());
        m_recalled = false;
        m_col = m_layout.editorFill == FillCursor::Mrp ? m_layout.mrp : m_layout.quantity;
        return true;
    }
    const auto refused = m_host.takeCell(m_row, col, m_editorText);
    closeEditor();
    m_focus = ItemPlace::Grid;
    if (refused) {
        m_host.tell(*refused);
        return true;  // the quantity stays to be typed again
    }
    if (m_layout.quantityStock == QuantityStock::InEditor && col < m_layout.lastCol &&
        m_lines.takesWholeStock(m_row))
        m_col = m_layout.quantity;
    else if (col < m_layout.lastCol)
        m_col = col + 1;
    else if (m_row < m_layout.lastRow)
        setCell(m_row + 1, m_layout.product);
    else
        m_col = m_layout.product;
    return true;
}

}  // namespace lekha::entry
