#include "engine/entry/order_keys.h"

#include "engine/entry/type_ahead.h"

#include <algorithm>

namespace lekha::entry {

LineGridProfile lineGridProfile(const OrderKind& kind)
{
    LineGridProfile p{kind.gridColumns, kind.finishColumn, kind.walksOnTo};
    p.gridFinishColumn = kind.gridFinishColumn;
    p.gridFinishPiece = kind.gridFinishPiece;
    p.listF3OpensMaster = kind.listF3OpensMaster;
    p.listEscCloses = kind.listEscCloses;
    p.unpriced = kind.unpriced;
    p.recallCursor = kind.recallCursor;
    p.gridEscTyped = kind.gridEscTyped;
    p.editorEscTyped = kind.editorEscTyped;
    return p;
}

OrderColumn OrderKeys::column(int col) const
{
    return m_profile.columns[size_t(std::clamp(col, 1, lastCol()) - 1)];
}

bool OrderKeys::key(ItemPlace place, const ItemKey& key)
{
    m_focus = place;  // the mouse may have moved the focus since the last key
    switch (place) {
        case ItemPlace::Grid:
            return gridKey(key);
        case ItemPlace::Editor:
        case ItemPlace::ProductBox:
            return editorKey(key);
        case ItemPlace::ProductList:
            return listKey(key);
    }
    return false;
}

void OrderKeys::setCell(int row, int col)
{
    m_row = std::clamp(row, 1, kLastRow);
    m_col = std::clamp(col, 1, lastCol());
}

void OrderKeys::clear()
{
    m_row = m_col = 1;
    m_emptyEditorEntered = false;
    closeAll();
}

void OrderKeys::recalled(int lines)
{
    clear();
    if (m_profile.recallCursor && lines > 0)
        setCell(lines, columnOf(*m_profile.recallCursor));
}

void OrderKeys::productHandedBack(int row)
{
    closeAll();
    setCell(row, 1);
}

void OrderKeys::closeAll()
{
    m_editorShown = m_listShown = false;
    m_editorText.clear();
    m_itemRefused = false;
    m_focus = ItemPlace::Grid;
}

void OrderKeys::openEditor(const QString& text)
{
    m_editorText = text;
    m_itemRefused = false;
    m_editorShown = true;
    m_focus = ItemPlace::Editor;
}

bool OrderKeys::functionKey(const ItemKey& key)
{
    switch (key.kind) {
        case ItemKey::F3:
            m_host.openProductMaster(m_row);
            return true;
        case ItemKey::F5:
            if (!m_profile.saveKey)
                return false;
            m_host.save();
            return true;
        case ItemKey::F2:
            if (!m_profile.f2Leaves)
                return false;
            closeAll();
            m_host.leaveLines();
            return true;
        case ItemKey::F7:
            m_host.deleteLine(m_row);
            return true;
        default:
            return false;
    }
}

bool OrderKeys::gridKey(const ItemKey& key)
{
    if (functionKey(key))
        return true;
    if (key.kind == ItemKey::Escape && m_profile.gridEscTyped) {
        // No name begins with the Esc character, so the item search refuses it; in another
        // column the character itself is not kept.
        if (column(m_col) == OrderColumn::Item)
            return itemKey(ItemKey::character(QChar(0x1b)));
        openEditor(QString());
        return true;
    }
    if (column(m_col) == OrderColumn::Item)
        return itemKey(key);
    switch (key.kind) {
        case ItemKey::Enter:
            gridEnter(m_col);
            return true;
        case ItemKey::Character:
            openEditor(QString(key.ch));
            return true;
        case ItemKey::Backspace:
            openEditor(QString());
            return true;
        default:
            return false;  // the grid moves its own cursor
    }
}

bool OrderKeys::itemKey(const ItemKey& key)
{
    if (key.kind != ItemKey::Enter && key.kind != ItemKey::Backspace &&
        key.kind != ItemKey::Character)
        return false;
    // A line is typed only under a filled one: the cursor goes up to the empty row, and the
    // number said is that row's less one.
    if (m_row > 1 && !m_host.described(m_row - 1)) {
        setCell(m_row - 1, m_col);
        m_host.tell(QStringLiteral("INVALID SL.NO") + QString::number(m_row - 1));
        return true;
    }
    switch (key.kind) {
        case ItemKey::Enter:
            if (m_host.described(m_row)) {
                ++m_col;
                return true;
            }
            m_host.searchReset();
            m_listShown = true;
            openEditor(QString());
            return true;
        case ItemKey::Backspace:
            m_host.searchBackspace();
            return true;
        default: {
            const bool afresh = !m_typingOpensList;
            searchItem(key.ch, afresh);
            const bool refused = m_itemRefused;
            m_listShown = m_typingOpensList;
            openEditor(m_host.searchText());
            m_itemRefused = refused;
            return true;
        }
    }
}

int OrderKeys::columnOf(OrderColumn c) const
{
    int col = 1;
    while (col < lastCol() && column(col) != c)
        ++col;
    return col;
}

void OrderKeys::gridEnter(int col)
{
    if (!m_profile.gridFinishColumn) {
        enter(col);
        return;
    }
    const int finish = columnOf(*m_profile.gridFinishColumn);
    if (col < finish) {
        m_col = col + 1;
        return;
    }
    if (col == finish && m_profile.gridFinishPiece == GridFinishPiece::Added)
        m_host.lineEntered(m_row);
    finishLine();
}

void OrderKeys::enter(int col)
{
    const int finish = columnOf(m_profile.finishColumn);
    if (col == finish) {
        m_host.lineEntered(m_row);
        finishLine();
        return;
    }
    if (col < finish) {
        m_col = col + 1;
        return;
    }
    if (m_profile.walksOnTo) {
        if (col < columnOf(*m_profile.walksOnTo)) {
            m_col = col + 1;
            return;
        }
    }
    finishLine();
}

void OrderKeys::finishLine()
{
    m_host.recalculate();
    closeAll();
    if (m_row < kLastRow &&
        !(m_profile.unpriced == UnpricedLine::PassedOver && !m_host.priced(m_row)))
        ++m_row;
    m_col = 1;
}

bool OrderKeys::editorKey(const ItemKey& key)
{
    const bool item = column(m_col) == OrderColumn::Item;
    switch (key.kind) {
        case ItemKey::Enter:
            if (item) {
                if (m_profile.productNotFound)
                    return productEnter(ItemPlace::Editor);
                // Found or not, the cursor goes on to the next cell; no message here.
                const db::Result<bool> taken = takeNamedProduct();
                if (toldUnread(taken))
                    return true;
                if (*taken)
                    m_host.searchReset();
                closeAll();
                m_col = std::min(m_col + 1, lastCol());
                return true;
            }
            if (const auto refused = m_host.takeCell(m_row, m_col, m_editorText)) {
                closeAll();
                m_host.tell(*refused);
                return true;  // the cell stays to be put right
            }
            closeAll();
            enter(m_col);
            return true;
        case ItemKey::Escape:
            if (!m_profile.editorEscTyped) {
                closeAll();
                return true;
            }
            // The character itself is never kept: what was typed before it stays.
            if (item)
                return editorKey(ItemKey::character(QChar(0x1b)));
            return true;
        case ItemKey::Down:
            if (item && m_listShown) {
                m_host.highlightNext();
                m_focus = ItemPlace::ProductList;
            }
            return true;
        case ItemKey::F3:
            m_host.openProductMaster(m_row);
            return true;
        case ItemKey::Character:
            if (!item)
                return false;
            searchItem(key.ch, false);
            m_listShown = true;
            m_editorText = m_host.searchText();
            return true;
        case ItemKey::Backspace:
            if (!item)
                return false;
            m_itemRefused = false;  // the clerk puts the name right: what is shown counts
            m_host.searchBackspace();
            if (m_profile.backspaceLightsFirst) {
                m_host.highlightFirst();
                m_listShown = true;
            }
            m_editorText = m_host.searchText();
            return true;
        default:
            return false;
    }
}

bool OrderKeys::toldUnread(const db::Result<bool>& taken)
{
    if (taken)
        return false;
    // Never as a product not found: the cursor stays on the item for another try.
    closeAll();
    m_host.tell(taken.error());
    return true;
}

void OrderKeys::searchItem(QChar c, bool afresh)
{
    const QString before = m_host.searchText();
    if (afresh)
        m_host.searchStart(c);
    else
        m_host.searchType(c);
    // The search takes a key by adding it to its text; the first key of a fresh search stays
    // shown, taken only where an entry begins with it. An Esc typed as a character is no key
    // of a name and refuses nothing.
    const bool taken = afresh ? namesEntry(QString(c), m_host.highlightedEntry(), false)
                              : m_host.searchText() != before;
    if (!taken && c != QChar(0x1b))
        m_itemRefused = true;
}

db::Result<bool> OrderKeys::takeNamedProduct()
{
    // Only the product that the editor's text names goes on the line, never the list's first
    // entry for an empty cell nor the last match for a key it refused.
    if (m_itemRefused || !namesEntry(m_editorText, m_host.highlightedEntry(), false))
        return false;
    return m_host.takeProduct(m_row);
}

bool OrderKeys::productEnter(ItemPlace from)
{
    const bool fromEditor = from == ItemPlace::Editor;
    const bool firstEmpty = fromEditor && m_editorText.isEmpty() && !m_emptyEditorEntered;
    if (firstEmpty)
        m_emptyEditorEntered = true;
    const db::Result<bool> taken = fromEditor ? takeNamedProduct() : m_host.takeProduct(m_row);
    if (toldUnread(taken))
        return true;
    const bool found = *taken;
    const bool byName = found && m_host.tookByName();
    if (found)
        m_host.searchReset();
    closeAll();
    if (!found) {
        const bool typed = fromEditor && m_profile.typedNotFound;
        const char* text = !typed ? m_profile.productNotFound
                           : firstEmpty && m_profile.firstEntryNotFound
                               ? m_profile.firstEntryNotFound
                               : m_profile.typedNotFound;
        m_host.tell(QString::fromLatin1(text));
    }
    if (fromEditor)
        m_col = 2;
    else if (found)
        m_col = byName && m_profile.nameStaysOnItem ? 1 : 2;
    return true;
}

bool OrderKeys::listKey(const ItemKey& key)
{
    switch (key.kind) {
        case ItemKey::Enter: {
            if (m_profile.productNotFound)
                return productEnter(ItemPlace::ProductList);
            const db::Result<bool> taken = m_host.takeProduct(m_row);
            if (toldUnread(taken))
                return true;
            if (*taken) {
                m_host.searchReset();
                closeAll();
                m_col = 2;
                return true;
            }
            closeAll();
            m_host.tell(QStringLiteral("BARCODE NOT FOUND"));
            return true;
        }
        case ItemKey::Escape:
            if (m_profile.listEscCloses)
                closeAll();
            return true;
        case ItemKey::F3:
            if (m_profile.listF3OpensMaster)
                m_host.openProductMaster(m_row);
            return true;
        default:
            return false;  // the list moves its own highlight
    }
}

}  // namespace lekha::entry
