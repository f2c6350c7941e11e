#include "ui/kit/grid_cursor.h"

#include "ui/kit/app_style.h"

#include <QHeaderView>
#include <QTableView>

namespace lekha::ui {

void GridCursor::setCurrentCell(int row, int col)
{
    if (row < 0 || row >= rows() || col < 0 || col >= cols())
        return;
    if (row >= 1) {
        m_syncing = true;
        showCurrent(row, col);
        m_syncing = false;
    }
    moved(row, col);
}

void GridCursor::setCellColours(const QColor& enter, const QColor& leave)
{
    m_enter = enter;
    m_leave = leave;
}

void GridCursor::paintCurrent()
{
    if (m_enter.isValid() && m_row > 0 && m_col > 0 && m_row < rows() && !keeps(m_row, m_col))
        setCellColour(m_row, m_col, m_enter);
}

void GridCursor::paintCurrentLeft()
{
    if (m_leave.isValid() && m_row > 0 && m_col > 0 && m_row < rows() && !keeps(m_row, m_col))
        setCellColour(m_row, m_col, m_leave);
}

void GridCursor::viewMoved(int viewRow, int col)
{
    if (!m_syncing && viewRow >= 0 && col >= 0)
        moved(viewRow + 1, col);
}

void GridCursor::forgetCurrent()
{
    m_row = -1;
    m_col = -1;
}

void GridCursor::setGridLook(QTableView& view)
{
    view.verticalHeader()->hide();
    view.horizontalHeader()->setHighlightSections(false);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.setSelectionMode(QAbstractItemView::NoSelection);
    view.setWordWrap(false);
    // The program's style draws the frame as one opaque line; the heading, the cells and the
    // scroll bars cover what it holds. The window leaves the grid's place to the grid instead of
    // filling it first with a colour that is painted over at once.
    const auto* style = dynamic_cast<const AppStyle*>(view.style());
    view.setAttribute(Qt::WA_OpaquePaintEvent, style && style->drawsFromPalette());
}

void GridCursor::moved(int row, int col)
{
    if (row == m_row && col == m_col)
        return;
    paintCurrentLeft();
    m_row = row;
    m_col = col;
    if (m_enter.isValid() && m_row > 0 && m_col > 0 && !keeps(m_row, m_col))
        setCellColour(m_row, m_col, m_enter);
    entered(row, col);
}

bool GridCursor::keeps(int row, int col) const
{
    return m_kept.isValid() && cellColour(row, col) == m_kept;
}

}  // namespace lekha::ui
