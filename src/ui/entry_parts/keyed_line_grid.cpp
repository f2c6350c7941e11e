/*
 * Joins a grid, a floating cell editor and a product list to one key state machine, which holds
 * the current cell, the editor's text and the focus. A key press on any of the three widgets is
 * caught by the event filter, translated and given to the machine; show() then copies the
 * machine's state back onto the widgets. Text typed into the editor and cell moves made by the
 * grid itself travel the other way, through signals. While show() runs, m_showing keeps its own
 * cell change from being taken for a user's move.
 */
#include "ui/entry_parts/keyed_line_grid.h"

#include "engine/base/format.h"
#include "engine/entry/entry_lists.h"
#include "ui/entry_parts/entry_layout.h"
#include "ui/entry_parts/item_key_event.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/grid.h"
#include "ui/kit/messages.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

namespace lekha::ui {

using entry::ItemKey;
using entry::ItemPlace;

KeyedLineGrid::KeyedLineGrid(QWidget* window, const entry::LineGridProfile& profile,
                             const Shape& shape)
    : QObject(window), m_window(window), m_keys(*this, profile)
{
    // Row 0 holds the headings and column 0 stands before the profile's columns: a profile of 6
    // columns makes a grid of 7.
    const int cols = int(profile.columns.size()) + 1;
    m_grid = new Grid(entry::OrderKeys::kLastRow + 1, cols, window);
    m_grid->setObjectName(QStringLiteral("MF2"));
    m_grid->setGeometry(
        pxRect(shape.twips.x(), shape.twips.y(), shape.twips.width(), shape.twips.height()));
    m_listTwips = shape.listTwips;
    m_grid->setCellColours(kFocusColour, shape.leftCell);
    // Otherwise the colour stays invalid, which is how eventFilter knows to leave the cell alone.
    if (shape.focusOutLeavesCell)
        m_focusOutColour = shape.leftCell;
    m_grid->numberRows();
    int c = 1;
    for (const char* h : shape.headings)
        m_grid->setText(0, c++, QString::fromLatin1(h));
    c = 0;
    for (int w : shape.widths) {
        if (w > 0)
            m_grid->setColumnWidthTwips(c, w);
        // Counted for a width of 0 too, so the widths {0, 900} set column 1 and leave column 0 at
        // its default.
        ++c;
    }
    m_editor = make<QLineEdit>(window, "Text2", 0, 0, 1000, 300);
    m_editor->setStyleSheet(QStringLiteral("background: rgb(255,100,100)"));
    m_editor->hide();
    m_list = make<QListWidget>(window, "List1", 0, 0, 2415, 2700);
    m_list->hide();
    for (QObject* o : std::initializer_list<QObject*>{m_grid, m_editor, m_list})
        o->installEventFilter(this);
    // textEdited comes from the user's typing and not from setText, so the text show() writes is
    // not fed back to the keys.
    connect(m_editor, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_keys.setEditorText(text); });
    connect(m_grid, &Grid::cellEntered, this, [this](int row, int col) {
        if (m_showing || row < 1 || col < 1)
            return;
        m_keys.setCell(row, col);
        cursorEntered(row, col);
    });
}

void KeyedLineGrid::setEntries(const QStringList& entries)
{
    m_entries = entries;
    // The widget and m_entries hold the same entries in the same order, since a row found in one
    // is highlighted in the other. The list is filled before the reset, which highlights its first
    // row.
    m_list->clear();
    m_list->addItems(m_entries);
    searchReset();
}

void KeyedLineGrid::addEntry(const QString& entry)
{
    m_entries << entry;
    m_list->addItem(entry);
}

QString KeyedLineGrid::currentEntry() const
{
    const QListWidgetItem* current = m_list->currentItem();
    return current ? current->text() : QString();
}

void KeyedLineGrid::showRows()
{
    for (int r = 1; r <= entry::OrderKeys::kLastRow; ++r)
        showRow(r);
}

void KeyedLineGrid::focusFirstCell()
{
    m_keys.setCell(1, 1);
    m_keys.focusGrid();
    show();
    m_grid->setFocus(Qt::OtherFocusReason);
}

void KeyedLineGrid::focusCurrentCell()
{
    m_keys.focusGrid();
    show();
    m_grid->setFocus(Qt::OtherFocusReason);
}

void KeyedLineGrid::highlight(int entry)
{
    // A row outside the list leaves the highlight as it was, so stepping past the last entry or
    // into an empty list does nothing.
    if (entry >= 0 && entry < m_list->count())
        m_list->setCurrentRow(entry);
}

void KeyedLineGrid::searchType(QChar c)
{
    // A character that continues no entry is dropped; the highlight stays on the last match.
    const QString sought = format::trimTrailingBlanks(m_typed + c).toLower();
    // The first entry in list order wins, whatever its case: "Ri" typed and then "c" seeks "ric"
    // and finds "Rice". A trailing blank is left out of the search but kept in m_typed when an
    // entry matches.
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].toLower().startsWith(sought)) {
            m_typed += c;
            matched() = i;
            highlight(i);
            return;
        }
    highlight(matched());
}

void KeyedLineGrid::searchBackspace()
{
    // Trailing blanks go before the last character does, so "ri " becomes "r". The highlight is
    // not searched again.
    m_typed = format::trimBlanks(m_typed);
    m_typed.chop(1);
}

void KeyedLineGrid::searchReset()
{
    m_typed.clear();
    // Clears the grid's own row and not a shared one, so with a shared row the list shows its
    // first entry while matched() still gives the earlier match.
    m_matched = 0;
    highlight(0);
}

void KeyedLineGrid::searchStart(QChar c)
{
    searchReset();
    searchType(c);
    // Keeps the character even when no entry begins with it, where searchType alone would have
    // dropped it.
    m_typed = c;
}

void KeyedLineGrid::highlightNext()
{
    // Counts from the last match, not from the highlighted row: after a match at row 2 it
    // highlights row 3, and matched() stays 2.
    highlight(matched() + 1);
}

void KeyedLineGrid::tell(const QString& message)
{
    // The qualifier reaches the kit's function; a plain tell would call this method again.
    ui::tell(message);
}

void KeyedLineGrid::show(bool takeFocus)
{
    m_showing = true;
    const int row = m_keys.row(), col = m_keys.col();
    m_grid->setCurrentCell(row, col);
    // The model counts its rows without the heading, so grid row 1 is model row 0; columns are the
    // same in both.
    const QRect cell = m_grid->visualRect(m_grid->model()->index(row - 1, col));
    // The editor and the list are children of the window, so the cell's place is mapped from the
    // viewport to the window.
    const QPoint at = m_grid->viewport()->mapTo(m_window, cell.topLeft());
    m_editor->setGeometry(QRect(at, cell.size()));
    // Equal text is not set again, because setText would move the caret to the end and drop the
    // selection.
    if (m_editor->text() != m_keys.editorText())
        m_editor->setText(m_keys.editorText());
    m_list->move(at.x(), at.y() + px(m_listTwips));
    m_list->resize(std::max(cell.width(), px(2415)), m_list->height());
    if (m_keys.editorShown()) {
        m_editor->show();
        m_editor->raise();
    }
    // A product list with nothing in it is not shown: it says once which master fills it. Down
    // still steps into it, so that Enter there finds nothing as in a filled list.
    if (!m_keys.listShown())
        m_toldNoProducts = false;
    const bool empty =
        m_keys.listShown() &&
        ui::toldEmpty(m_list->count(), QString::fromLatin1(entry::kNoProducts), m_toldNoProducts);
    // An empty list still shows while the focus belongs in it, as a hidden widget could not take
    // the focus.
    const bool hidden = empty && m_keys.focus() != ItemPlace::ProductList;
    if (m_keys.listShown() && !hidden) {
        m_list->show();
        m_list->raise();
    }
    if (takeFocus) {
        switch (m_keys.focus()) {
            case ItemPlace::Grid:
                m_grid->setFocus(Qt::OtherFocusReason);
                break;
            case ItemPlace::Editor:
            case ItemPlace::ProductBox:
                m_editor->setFocus(Qt::OtherFocusReason);
                break;
            case ItemPlace::ProductList:
                m_list->setFocus(Qt::OtherFocusReason);
                break;
        }
    }
    // Hidden once the focus has moved: a focused editor hidden first hands the focus along the
    // tab order, through the window's footer boxes, whose leaving works the footer out.
    if (!m_keys.editorShown())
        m_editor->hide();
    if (!m_keys.listShown() || hidden)
        m_list->hide();
    m_showing = false;
    // Called after the flag is cleared, so a move made by the deriving grid is followed as usual.
    // It runs at every show, even on an unchanged cell; an override that shows again comes back
    // here and has to settle.
    cursorEntered(row, col);
}

bool KeyedLineGrid::eventFilter(QObject* watched, QEvent* event)
{
    // Another window or a popup taking the focus is no leaving of the grid.
    if (watched == m_grid && event->type() == QEvent::FocusOut && m_focusOutColour.isValid()) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            m_grid->row() >= 1 && m_grid->col() >= 1)
            m_grid->setCellColour(m_grid->row(), m_grid->col(), m_focusOutColour);
    }
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // The filter is installed on three widgets, so what is neither grid nor editor is the list.
    const ItemPlace place = watched == m_grid     ? ItemPlace::Grid
                            : watched == m_editor ? ItemPlace::Editor
                                                  : ItemPlace::ProductList;
    const std::optional<ItemKey> k = itemKeyOf(key);
    // The grid's own moves stay its own: Down walks down the rows.
    if (!k || (place == ItemPlace::Grid && k->kind == ItemKey::Down))
        return false;
    // Read-only lines swallow every translated key but Escape, which passes on; the grid's Down
    // and keys without a translation, such as Up, have already gone through above.
    if (m_readOnly)
        return k->kind != ItemKey::Escape;
    if (!m_keys.key(place, *k))
        return false;
    // The key may have left the window hidden; it still counts as used, but nothing is shown or
    // focused.
    if (!m_window->isVisible())
        return true;
    // A save, the product master or the lines left for the footer put the focus where it
    // belongs.
    show(k->kind != ItemKey::F5 && k->kind != ItemKey::F3 && k->kind != ItemKey::F2);
    return true;
}

}  // namespace lekha::ui
