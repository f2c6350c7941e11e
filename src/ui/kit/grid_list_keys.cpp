/*
 * Turns key presses on a grid into cursor moves and calls of the window's two callbacks. The
 * constructor hooks the filter onto the widget, which also owns it; eventFilter then takes Enter,
 * Esc and printable characters for itself, and rowFor picks the row for a typed one.
 */
#include "ui/kit/grid_list_keys.h"

#include "ui/kit/grid_cursor.h"

#include <QKeyEvent>

namespace lekha::ui {

GridListKeys::GridListKeys(QObject* widget, GridCursor* grid, std::function<void()> onEnter,
                           std::function<void()> onEsc, bool letterSearch)
    : QObject(widget),
      m_grid(grid),
      m_onEnter(std::move(onEnter)),
      m_onEsc(std::move(onEsc)),
      m_letterSearch(letterSearch)
{
    widget->installEventFilter(this);
}

int GridListKeys::rowFor(const GridCursor& grid, QChar c)
{
    const QString typed(c);
    // Row 0 is not tested: with rows() at 5, rows 1 to 4 are, and no match gives 4.
    for (int r = 1; r < grid.rows(); ++r) {
        const QString name = grid.text(r, 1);
        if (name.startsWith(typed, Qt::CaseSensitive) ||
            name.toUpper().startsWith(typed, Qt::CaseSensitive))
            return r;
    }
    return grid.rows() - 1;
}

bool GridListKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Both moves come before the callback, so it finds the cursor already on its final
            // column.
            if (m_enterPasses > 0)
                m_grid->setCurrentCell(m_grid->row(), m_enterPasses);
            if (m_enterColumn > 0)
                m_grid->setCurrentCell(m_grid->row(), m_enterColumn);
            if (m_onEnter)
                m_onEnter();
            return true;
        case Qt::Key_Escape:
            if (m_onEsc)
                m_onEsc();
            return true;
        default:
            break;
    }
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint() ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    if (m_letterSearch)
        m_grid->setCurrentCell(rowFor(*m_grid, text.at(0)), 1);
    // Eaten even with the search off, so plain typing does not reach the grid.
    return true;
}

}  // namespace lekha::ui
