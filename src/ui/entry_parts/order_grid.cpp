/*
 * Ties the key-driven grid to the window's order; rows and columns count from 1 here, while the
 * order's lines and the kind's columns are indexed from 0. An edit goes into the order's line
 * first, the grid is then drawn again from the order, and the window hears of it last through the
 * WindowSide callbacks. A product reaches a line either from the list or, later, from the product
 * master, whose answer finds its row in m_masterRow.
 */
#include "ui/entry_parts/order_grid.h"

#include "engine/base/format.h"
#include "engine/db/database.h"
#include "engine/entry/entry_lists.h"
#include "engine/entry/product_line.h"
#include "engine/entry/row_gap.h"
#include "engine/masters/product.h"
#include "engine/masters/product_figures.h"
#include "ui/entry_parts/entry_layout.h"
#include "ui/entry_parts/item_key_event.h"
#include "ui/kit/current_books.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/grid.h"
#include "ui/kit/master_openers.h"
#include "ui/kit/messages.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

namespace lekha::ui {

using entry::ItemKey;
using entry::ItemPlace;

namespace {

KeyedLineGrid::Shape shapeOf(const entry::OrderKind& kind)
{
    return {kind.gridHeadings, kind.gridWidths, QRect(0, 2280, 15375, 3135), Qt::white,
            kind.focusOutLeavesCell};
}

}  // namespace

// The kind and the order are held by reference, so both must outlive the grid. The base is built
// from the parameter, as m_kind is not yet bound at that point.
OrderGrid::OrderGrid(QWidget* window, const entry::OrderKind& kind, entry::Order& order,
                     WindowSide side)
    : KeyedLineGrid(window, entry::lineGridProfile(kind), shapeOf(kind)),
      m_kind(kind),
      m_order(order),
      m_side(std::move(side))
{
}

void OrderGrid::loadProducts()
{
    setEntries(entry::productEntries(ui::currentBooks(), m_kind.listHoldsCodes).toStringList());
    showRows();
}

void OrderGrid::showRecalled()
{
    m_keys.recalled(int(m_order.lines.size()));
    showRows();
    show(false);
}

void OrderGrid::moveTo(int row, int col)
{
    m_keys.setCell(row, col);
    m_keys.focusGrid();
    show();
}

void OrderGrid::cursorEntered(int row, int col)
{
    if (m_side.cursorEntered)
        m_side.cursorEntered(row, col);
}

// Grows the order on demand: asking for row 3 of a one-line order adds two blank lines. The row
// must be 1 or more, and since growth can move the lines, a returned reference must not be kept
// across a call for a later row.
entry::OrderLine& OrderGrid::line(int row)
{
    if (m_order.lines.size() < size_t(row))
        m_order.lines.resize(size_t(row));
    return m_order.lines[size_t(row - 1)];
}

// Asks without growing the order, unlike line(). Rows below 1 are refused first, since row - 1
// would otherwise wrap to a huge index.
bool OrderGrid::described(int row) const
{
    return row >= 1 && m_order.lines.size() >= size_t(row) &&
           !m_order.lines[size_t(row - 1)].ITEM.isEmpty();
}

bool OrderGrid::priced(int row) const
{
    return row >= 1 && m_order.lines.size() >= size_t(row) &&
           m_order.lines[size_t(row - 1)].AMOUNT > 0;
}

void OrderGrid::showRow(int row)
{
    // A row past the order's end is drawn from this blank line, so drawing adds nothing to the
    // order.
    const entry::OrderLine blank;
    const entry::OrderLine& l =
        m_order.lines.size() >= size_t(row) ? m_order.lines[size_t(row - 1)] : blank;
    for (int c = 1; c <= int(m_kind.gridColumns.size()); ++c)
        m_grid->setText(row, c, entry::orderCellText(l, m_kind.gridColumns[size_t(c - 1)]));
}

void OrderGrid::reset()
{
    const int row = m_keys.row(), col = m_keys.col();
    // Read off the grid before its rows go: the lines the clearing empties.
    const int stop = firstEmptyItemRow();
    m_keys.clear();
    if (m_kind.clearingCursor == entry::ClearingCursor::Kept)
        m_keys.setCell(row, col);
    else if (m_kind.clearingCursor == entry::ClearingCursor::FirstEmptyItem)
        m_keys.setCell(stop, itemColumn());
    searchReset();
    m_masterRow = 0;
    showRows();
    show(false);
    if (m_kind.clearingCursor == entry::ClearingCursor::FirstEmptyItem)
        m_grid->paintCurrentLeft();
}

// With Item second among the kind's columns the search stops at index 1 and the result is 2. A
// kind without that column gets 1.
int OrderGrid::itemColumn() const
{
    const auto& columns = m_kind.gridColumns;
    const auto at = std::find(columns.begin(), columns.end(), entry::OrderColumn::Item);
    return at == columns.end() ? 1 : int(at - columns.begin()) + 1;
}

int OrderGrid::firstEmptyItemRow() const
{
    const int col = itemColumn();
    // The last row is not tested, as it is the answer either way.
    for (int r = 1; r < entry::OrderKeys::kLastRow; ++r)
        if (m_grid->text(r, col).isEmpty())
            return r;
    return entry::OrderKeys::kLastRow;
}

db::Result<bool> OrderGrid::takeProduct(int row)
{
    const QString entry = currentEntry();
    if (entry.isEmpty())
        return false;
    auto read = m_kind.listHoldsCodes ? entry::productForCode(ui::currentBooks(), entry)
                                      : entry::productForLine(ui::currentBooks(), entry);
    // Only a code lookup that succeeded and found nothing is tried again this way; a failed read
    // goes straight to the failure below.
    if (m_kind.listHoldsCodes && read && !*read)
        read = entry::productForLine(ui::currentBooks(), entry);
    if (!read)
        return db::Failure{db::unreadableMessage(QString::fromLatin1(masters::kProductUnreadable),
                                                 read.failure())};
    const std::optional<entry::ProductForLine>& product = *read;
    if (!product) {
        if (m_kind.productNotFoundMessage)
            ui::tell(QString::fromLatin1(m_kind.productNotFoundMessage));
        return false;
    }
    entry::OrderLine& l = line(row);
    entry::takeOrderProduct(l, *product, m_kind);
    showRow(row);
    // productTaken replaces changed here, so a window that sets it gets that one call alone.
    if (m_side.productTaken)
        m_side.productTaken();
    else
        m_side.changed();
    return true;
}

std::optional<QString> OrderGrid::takeCell(int row, int col, const QString& text)
{
    const entry::OrderColumn column = m_kind.gridColumns[size_t(col - 1)];
    entry::typeOrderCell(line(row), m_kind, column, text);
    // Runs before the row is drawn, so whatever the window puts into the line shows with it.
    if (column == entry::OrderColumn::Code && m_side.codeTyped)
        m_side.codeTyped(row);
    showRow(row);
    m_side.changed();
    return std::nullopt;
}

void OrderGrid::lineEntered(int row)
{
    // Called without a test, as are changed and save: the window must set all three, since calling
    // an empty std::function throws.
    m_side.lineEntered(row);
}

void OrderGrid::recalculate()
{
    m_side.changed();
}

void OrderGrid::openProductMaster(int row)
{
    // Kept until the master hands a product back; opening it again from another row replaces the
    // row that waits.
    m_masterRow = row;
    // The kitchen ticket's and the table bill's tags name no window: nothing comes back.
    const auto caller = masters::productCallerOfTag(QString::fromLatin1(m_kind.productCaller));
    MasterOpeners::product(this, m_window, caller, true);
}

void OrderGrid::takeProduct(const QString& name, bool)
{
    addEntry(name);
    m_list->hide();
    // Once, to the row that asked: a second save of the master fills nothing here.
    const int row = m_masterRow;
    m_masterRow = 0;
    if (row < 1)
        return;
    const auto read = entry::productForLine(ui::currentBooks(), name);
    if (!read)
        tellUnreadable(masters::kProductUnreadable, read.failure());
    if (!read || !*read)
        return;
    entry::takeOrderProduct(line(row), **read, false);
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
    // closeGap is given an index from 0, so deleting row 3 passes 2. Typed texts are then cleared
    // from that index on, while the lines above keep theirs.
    entry::closeGap(m_order.lines, row - 1);
    // The lines moved up are written again from their figures.
    for (size_t i = size_t(std::max(row - 1, 0)); i < m_order.lines.size(); ++i)
        m_order.lines[i].typed.clear();
    showRows();
    m_side.changed();
}

}  // namespace lekha::ui
