/*
 * Keeps the state of editing over an entry grid and turns each key into a change of that state, a
 * command for the window, or both. route() passes a key to the handler of the place it reached,
 * and the handlers for name and value boxes serve the grids derived from this class. The entries
 * may be read late, so code that needs them goes through entries() or highlighted().
 */
#include "engine/entry/grid_editing.h"

#include "engine/entry/type_ahead.h"

#include <algorithm>
#include <utility>

namespace lekha::entry {

void GridEditing::setCell(int row, int col)
{
    // Rows and columns count from 1: row 0 becomes 1, and a row past the end becomes the last.
    m_row = std::clamp(row, 1, m_lastRow);
    m_col = std::clamp(col, 1, m_lastCol);
}

void GridEditing::setEntries(const QStringList& entries)
{
    m_read = nullptr;
    m_entries = entries;
}

void GridEditing::setEntriesWhenNeeded(std::function<QStringList()> read, int highlight)
{
    m_read = std::move(read);
    m_readHighlight = highlight;
}

void GridEditing::readEntries() const
{
    if (!m_read)
        return;
    // The reader is taken out before it runs, so it runs once and a request for the entries from
    // inside it does not start it again.
    m_entries = std::exchange(m_read, nullptr)();
    if (m_readHighlight >= 0 && m_readHighlight < m_entries.size())
        m_highlight = m_readHighlight;
}

void GridEditing::addEntry(const QString& entry)
{
    readEntries();
    m_entries << entry;
}

const QStringList& GridEditing::entries() const
{
    readEntries();
    return m_entries;
}

int GridEditing::highlighted() const
{
    readEntries();
    return m_highlight;
}

void GridEditing::setHighlighted(int index)
{
    // entries() may run the pending read, which sets its own highlight first; the index asked for
    // then replaces it.
    if (index >= 0 && index < entries().size())
        m_highlight = index;
}

void GridEditing::setText(const QString& text)
{
    m_text = text;
}

void GridEditing::listHidden()
{
    m_listShown = false;
    if (m_focus == EditPlace::List)
        m_focus = m_boxShown ? EditPlace::Box : EditPlace::Grid;
}

void GridEditing::clear()
{
    m_text.clear();
    // Through the accessor, so a mark shared between name boxes is reset for all of them. The
    // entries, the highlight and the last match stay.
    opened() = false;
    m_boxShown = m_listShown = false;
    m_focus = EditPlace::Grid;
    m_row = m_col = 1;
}

QString GridEditing::highlightedText() const
{
    const QStringList& list = entries();
    return m_highlight >= 0 && m_highlight < list.size() ? list[m_highlight] : QString();
}

void GridEditing::highlight(int index)
{
    setHighlighted(index);
}

void GridEditing::showBox(EditPlace focus)
{
    m_boxShown = true;
    m_focus = focus;
}

void GridEditing::hideBoxAndList()
{
    m_boxShown = m_listShown = false;
    m_focus = EditPlace::Grid;
}

void GridEditing::cut()
{
    m_text = cutTrimmed(m_text);
}

bool GridEditing::typeAndSearch(QChar c, int from, bool contains)
{
    m_text += c;
    const int found =
        contains ? findContaining(entries(), m_text, from) : findBeginning(entries(), m_text, from);
    m_searched = found >= 0;
    if (found >= 0) {
        matched() = found;
        highlight(found);
        return true;
    }
    // A miss after a match on entry 3 highlights 3 again.
    highlight(matched());
    cut();
    return false;
}

EditCommand GridEditing::route(EditPlace where, const EditKey& key, bool cellEmpty, bool barcode)
{
    switch (where) {
        case EditPlace::Grid:
            m_listTopTwips = 350;
            return gridKey(key, cellEmpty, barcode);
        case EditPlace::Box:
            m_listTopTwips = m_editorListTopTwips;
            return boxKey(key);
        // Leaves the list's offset as the last grid or box key set it.
        case EditPlace::List:
            return listKey(key);
    }
    return {};
}

void GridEditing::openNameEditor()
{
    showList();
    highlight(0);
    showBox();
}

EditCommand GridEditing::nameBoxKey(const EditKey& key)
{
    switch (key.kind) {
        case EditKey::Down:
            // From the first entry Down goes to entry 1, whatever matched before; otherwise a last
            // match of 4 gives 5. Past the end the highlight stays.
            if (highlighted() == 0)
                matched() = 0;
            highlight(matched() + 1);
            if (listShown())
                m_focus = EditPlace::List;
            return {};
        case EditKey::Enter:
            // Typed text, or a list already opened, makes Enter take at once.
            if (text().isEmpty() && !opened()) {
                showList();
                highlight(0);
                opened() = true;
                return {};
            }
            return {EditCommand::Take, row(), col(), highlightedText(), text()};
        case EditKey::Backspace:
            showList();
            cut();
            return {};
        case EditKey::Character:
            showList();
            typeAndSearch(key.ch, 0);
            return {};
        default:
            return {};
    }
}

EditCommand GridEditing::valueBoxKey(const EditKey& key)
{
    switch (key.kind) {
        case EditKey::Enter:
            return enterOnValue();
        case EditKey::Backspace:
            cut();
            return {};
        case EditKey::Character:
            m_text += key.ch;
            return {};
        default:
            return {};
    }
}

}  // namespace lekha::entry
