#include "engine/entry/grid_editing.h"

#include "engine/entry/type_ahead.h"

#include <algorithm>

namespace lekha::entry {

void GridEditing::setCell(int row, int col)
{
    m_row = std::clamp(row, 1, m_lastRow);
    m_col = std::clamp(col, 1, m_lastCol);
}

void GridEditing::setHighlighted(int index)
{
    if (index >= 0 && index < m_entries.size())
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
    m_openedByEnter = false;
    m_boxShown = m_listShown = false;
    m_focus = EditPlace::Grid;
    m_row = m_col = 1;
}

QString GridEditing::highlightedText() const
{
    return m_highlight >= 0 && m_highlight < m_entries.size() ? m_entries[m_highlight] : QString();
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

bool GridEditing::typeAndSearch(QChar c, int from)
{
    m_text += c;
    const int found = findBeginning(m_entries, m_text, from);
    if (found >= 0) {
        m_matched = found;
        highlight(found);
        return true;
    }
    highlight(m_matched);
    cut();
    return false;
}

}  // namespace lekha::entry
