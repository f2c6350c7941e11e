/*
 * Runs the item entry of an order window: a grid with an edit box and a product list floated over
 * the current cell. Key presses on these widgets pass through eventFilter to m_keys, which holds
 * the current cell, what is open and where the focus belongs, and works the order through the
 * methods here. Those methods write the order's lines, repaint the rows and report through m_side,
 * after which show() brings the widgets in line with m_keys. The product search finds nothing
 * until loadProducts has run.
 */
#include "ui/entry/order_grid.h"

#include "engine/db/database.h"
#include "engine/entry/entry_lists.h"
#include "engine/entry/product_line.h"
#include "engine/entry/row_gap.h"
#include "engine/shell/format.h"
#include "engine/shell/globals.h"
#include "ui/entry/entry_layout.h"
#include "ui/entry/item_key_event.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/grid.h"
#include "ui/kit/messages.h"
#include "ui/masters/product_master_window.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

namespace lekha::ui {

using entry::ItemKey;
using entry::ItemPlace;

// m_keys receives this object before the widgets below exist, so its constructor must not call
// back into the grid. The widgets are children of the window, which deletes them.
OrderGrid::OrderGrid(QWidget* window, const entry::OrderKind& kind, entry::Order& order,
                     WindowSide side)
    : QObject(window),
      m_window(window),
      m_kind(kind),
      m_order(order),
      m_side(std::move(side)),
      m_keys(*this, kind)
{
    // Column 0 carries the row numbers and row 0 the headings, hence one more of each than the
    // kind's columns and the entry rows.
    const int cols = int(kind.gridColumns.size()) + 1;
    m_grid = new Grid(entry::OrderKeys::kLastRow + 1, cols, window);
    m_grid->setObjectName(QStringLiteral("MF2"));
    m_grid->setGeometry(pxRect(0, 2280, 15375, 3135));
    m_grid->setCellColours(kFocusColour, Qt::white);
    m_grid->numberRows();
    int c = 1;
    for (const char* h : kind.gridHeadings)
        m_grid->setText(0, c++, QString::fromLatin1(h));
    // Widths count from column 0, unlike the headings, which start at column 1. A width of 0 or
    // less leaves the column as the grid made it.
    c = 0;
    for (int w : kind.gridWidths) {
        if (w > 0)
            m_grid->setColumnWidthTwips(c, w);
        ++c;
    }
    m_editor = make<QLineEdit>(window, "Text2", 0, 0, 1000, 300);
    m_editor->setStyleSheet(QStringLiteral("background: rgb(255,100,100)"));
    m_editor->hide();
    m_list = make<QListWidget>(window, "List1", 0, 0, 2415, 2700);
    m_list->hide();
    for (QObject* o : std::initializer_list<QObject*>{m_grid, m_editor, m_list})
        o->installEventFilter(this);
    // textEdited fires for the user's typing only, so the setText in show() does not come back to
    // m_keys as input.
    connect(m_editor, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_keys.setEditorText(text); });
    // m_showing keeps the cell that show() selects itself from being taken for a move by the user.
    connect(m_grid, &Grid::cellEntered, this, [this](int row, int col) {
        if (!m_showing && row >= 1 && col >= 1)
            m_keys.setCell(row, col);
    });
}

void OrderGrid::loadProducts()
{
    m_entries = entry::productEntries(true);
    m_list->clear();
    m_list->addItems(m_entries);
    searchReset();
    showRows();
}

// Rows count from 1 and the order grows on demand: row 5 of an order with two lines adds three
// blank ones and returns index 4. The reference holds only until the lines are next resized.
entry::OrderLine& OrderGrid::line(int row)
{
    if (m_order.lines.size() < size_t(row))
        m_order.lines.resize(size_t(row));
    return m_order.lines[size_t(row - 1)];
}

bool OrderGrid::described(int row) const
{
    return row >= 1 && m_order.lines.size() >= size_t(row) &&
           !m_order.lines[size_t(row - 1)].ITEM.isEmpty();
}

void OrderGrid::showRow(int row)
{
    // A row past the order's end is painted from a blank line, so that painting never adds lines
    // to the order.
    const entry::OrderLine blank;
    const entry::OrderLine& l =
        m_order.lines.size() >= size_t(row) ? m_order.lines[size_t(row - 1)] : blank;
    for (int c = 1; c <= int(m_kind.gridColumns.size()); ++c)
        m_grid->setText(row, c, entry::orderCellText(l, m_kind.gridColumns[size_t(c - 1)]));
}

void OrderGrid::showRows()
{
    for (int r = 1; r <= entry::OrderKeys::kLastRow; ++r)
        showRow(r);
}

void OrderGrid::reset()
{
    m_keys.clear();
    searchReset();
    // A product master still open from before the reset must not fill a row of the emptied order.
    m_masterRow = 0;
    showRows();
    show(false);
}

void OrderGrid::focusFirstCell()
{
    m_keys.setCell(1, 1);
    m_keys.focusGrid();
    show();
    m_grid->setFocus(Qt::OtherFocusReason);
}

void OrderGrid::highlight(int entry)
{
    if (entry >= 0 && entry < m_list->count())
        m_list->setCurrentRow(entry);
}

// Trailing blanks are left out of the comparison but kept in m_typed: "tea" and a blank still
// matches on "tea", and a following "b" then seeks "tea b". The first match in list order wins.
void OrderGrid::searchType(QChar c)
{
    // A character that continues no entry is dropped; the highlight stays on the last match.
    const QString sought = format::trimTrailingBlanks(m_typed + c).toLower();
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].toLower().startsWith(sought)) {
            m_typed += c;
            m_matched = i;
            highlight(i);
            return;
        }
    highlight(m_matched);
}

void OrderGrid::searchBackspace()
{
    m_typed = format::trimBlanks(m_typed);
    m_typed.chop(1);
}

void OrderGrid::searchReset()
{
    m_typed.clear();
    m_matched = 0;
    highlight(0);
}

void OrderGrid::highlightNext()
{
    highlight(m_matched + 1);
}

bool OrderGrid::takeProduct(int row)
{
    const QListWidgetItem* current = m_list->currentItem();
    if (!current)
        return false;
    const QString entry = current->text();
    QSqlDatabase db = db::connection();
    // The entry is tried as a product code first, then as a list line. A miss returns before
    // line(row) is called, so the order does not grow.
    auto product = entry::productForCode(db, entry);
    if (!product)
        product = entry::productForLine(db, entry);
    if (!product)
        return false;
    entry::OrderLine& l = line(row);
    entry::takeOrderProduct(l, *product, m_kind.pickTakesMrp);
    if (m_kind.amountsAtRate) {
        l.ICODE = product->SG_CODE;
        // When no whole-rupee amount can be worked out, the line keeps the amount it had.
        l.AMOUNT = entry::wholeRupeeAmount(l.QTY, l.RATE).value_or(l.AMOUNT);
    }
    showRow(row);
    m_side.changed();
    return true;
}

void OrderGrid::takeCell(int row, int col, const QString& text)
{
    const entry::OrderColumn column = m_kind.gridColumns[size_t(col - 1)];
    entry::typeOrderCell(line(row), m_kind, column, text);
    // Runs after the text is stored and before the row is painted, so that what the callback
    // changes in the line shows at once. It may be unset, unlike changed.
    if (column == entry::OrderColumn::Code && m_side.codeTyped)
        m_side.codeTyped(row);
    showRow(row);
    m_side.changed();
}

void OrderGrid::lineEntered(int row)
{
    m_side.lineEntered(row);
}

void OrderGrid::recalculate()
{
    m_side.changed();
}

void OrderGrid::openProductMaster(int row)
{
    auto& g = G();
    g.GRID_KEY_DOWN = true;
    g.CALLER_FORM = g.PRODUCT_CALLER = QString::fromLatin1(m_kind.productCaller);
    m_masterRow = row;
    ProductMasterWindow* master = ProductMasterWindow::openFor(this, m_window);
    master->CLEAR_FIELDS();
    master->BILLGEON();
}

void OrderGrid::takeProduct(const QString& name, bool)
{
    // Both lists grow together, because searchType uses an index into m_entries as the row to
    // highlight in m_list.
    m_entries << name;
    m_list->addItem(name);
    m_list->hide();
    // Once, to the row that asked: a second save of the master fills nothing here.
    const int row = m_masterRow;
    m_masterRow = 0;
    if (row < 1)
        return;
    QSqlDatabase db = db::connection();
    const auto product = entry::productForLine(db, name);
    if (!product)
        return;
    entry::takeOrderProduct(line(row), *product, false);
    showRow(row);
    m_side.changed();
    m_keys.productHandedBack(row);
    show();
    m_grid->setFocus(Qt::OtherFocusReason);
}

void OrderGrid::save()
{
    m_side.save();
}

void OrderGrid::deleteLine(int row)
{
    // closeGap takes an index from 0, the grid's rows count from 1.
    entry::closeGap(m_order.lines, row - 1);
    showRows();
    m_side.changed();
}

void OrderGrid::tell(const QString& message)
{
    ui::tell(message);
}

void OrderGrid::show(bool takeFocus)
{
    m_showing = true;
    const int row = m_keys.row(), col = m_keys.col();
    m_grid->setCurrentCell(row, col);
    // The model leaves out the heading row, so grid row 3 is model row 2; columns are not shifted.
    const QRect cell = m_grid->visualRect(m_grid->model()->index(row - 1, col));
    const QPoint at = m_grid->viewport()->mapTo(m_window, cell.topLeft());
    m_editor->setGeometry(QRect(at, cell.size()));
    // Setting an equal text again would still move the cursor to the end of the box.
    if (m_editor->text() != m_keys.editorText())
        m_editor->setText(m_keys.editorText());
    m_editor->setVisible(m_keys.editorShown());
    m_list->move(at.x(), at.y() + px(300));
    m_list->resize(std::max(cell.width(), px(2415)), m_list->height());
    m_list->setVisible(m_keys.listShown());
    // The list is raised last, so it lies over the editor where both are shown.
    if (m_keys.editorShown())
        m_editor->raise();
    if (m_keys.listShown())
        m_list->raise();
    m_showing = false;
    if (!takeFocus)
        return;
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

bool OrderGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const ItemPlace place = watched == m_grid     ? ItemPlace::Grid
                            : watched == m_editor ? ItemPlace::Editor
                                                  : ItemPlace::ProductList;
    const std::optional<ItemKey> k = itemKeyOf(key);
    // The grid's own moves stay its own: Down walks down the rows.
    if (!k || (place == ItemPlace::Grid && k->kind == ItemKey::Down))
        return false;
    // Read-only swallows the translated keys except Escape, which is passed on; Down in the grid
    // has already gone through above.
    if (m_readOnly)
        return k->kind != ItemKey::Escape;
    if (!m_keys.key(place, *k))
        return false;
    // The key may have closed or hidden the window, and then there is nothing to place or focus.
    if (!m_window->isVisible())
        return true;
    // A save or the product master has put the focus where it belongs.
    show(k->kind != ItemKey::F5 && k->kind != ItemKey::F3);
    return true;
}

}  // namespace lekha::ui
