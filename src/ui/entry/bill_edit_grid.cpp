/*
 * Runs the item grid of a bill being edited, keeping the document's lines and the grid's cells in
 * step. A picked product or typed cell goes first into the document through the entry functions,
 * then showRow rewrites that row from the line, and the window's changed callback lets the footer
 * follow. Grid rows count from 1 and document lines from 0, so row 3 is lines[2]. A product that
 * needs a batch opens a pick dialog, which later ends in lineFinished or lineLeft. The document
 * and edit mode are held by reference and must outlive the grid.
 */
#include "ui/entry/bill_edit_grid.h"

#include "engine/base/money.h"
#include "engine/books/item_stock.h"
#include "engine/db/database.h"
#include "engine/entry/edit_grid.h"
#include "engine/entry/entry_lists.h"
#include "engine/entry/item_line.h"
#include "engine/entry/line_dialogs.h"
#include "engine/masters/product_figures.h"
#include "ui/dialogs/pick_batch_dialog.h"
#include "ui/kit/current_books.h"
#include "ui/kit/grid.h"
#include "ui/kit/master_openers.h"
#include "ui/kit/messages.h"

#include <QLineEdit>
#include <QListWidget>

namespace lekha::ui {

namespace {

// Column 0 comes before the six item columns, so TAX is column 5; its width is 0, though showRow
// still writes its text.
constexpr int kWidths[] = {500, 6000, 2000, 2000, 2000, 0, 2000};
const QColor kCellColour(255, 255, 200);  // a cell the cursor left

}  // namespace

BillEditGrid::BillEditGrid(QWidget* window, const entry::EditMode& mode, entry::Document& doc,
                           WindowSide side)
    : KeyedLineGrid(window, entry::editGridProfile(mode),
                    {entry::kEditGridHeadings, kWidths, mode.places.grid, kCellColour, false, 350}),
      m_mode(mode),
      m_doc(doc),
      m_side(std::move(side))
{
}

void BillEditGrid::loadProducts()
{
    setEntries(entry::productEntries(ui::currentBooks(), true).toStringList());
    showRows();
}

// Forgetting m_masterRow means a product handed back after the reset joins the list but fills no
// row of the new bill.
void BillEditGrid::reset(int row)
{
    m_keys.clear();
    m_keys.setCell(row, 1);
    searchReset();
    m_masterRow = 0;
    showRows();
    show(false);
}

std::optional<int> BillEditGrid::firstEmptyRow() const
{
    for (int r = 1; r <= entry::OrderKeys::kLastRow; ++r)
        if (m_grid->text(r, 1).isEmpty())
            return r;
    return std::nullopt;
}

// A given row is coloured whatever the mode says; the mode matters only when no row is empty.
void BillEditGrid::paintCleared(std::optional<int> emptyRow)
{
    if (!emptyRow && m_mode.clearingColoursAFullGridsLastRow)
        emptyRow = entry::OrderKeys::kLastRow;
    if (emptyRow)
        m_grid->setCellColour(*emptyRow, 1, kCellColour);
}

void BillEditGrid::returnTo(int row)
{
    m_keys.setCell(row, 1);
    m_keys.focusGrid();
    show();
}

void BillEditGrid::moveTo(int row, bool focus, int col)
{
    m_keys.setCell(std::max(row, 1), col);
    if (focus)
        m_keys.focusGrid();
    show(focus);
}

bool BillEditGrid::described(int row) const
{
    return row >= 1 && m_doc.lines.size() >= size_t(row) &&
           !m_doc.lines[size_t(row - 1)].ITEM.isEmpty();
}

// A row beyond the document's lines gets empty texts, which wipes what a removed line left in the
// cells.
void BillEditGrid::showRow(int row)
{
    const entry::EditRowTexts t = m_doc.lines.size() >= size_t(row)
                                      ? entry::editRowTexts(m_doc.lines[size_t(row - 1)])
                                      : entry::EditRowTexts();
    int c = 1;
    for (const QString* text : {&t.DESCRIPTION, &t.QTY, &t.RATE, &t.AMOUNT, &t.TAX, &t.SERIAL})
        m_grid->setText(row, c++, *text);
}

// False or a failure returns before the row, the footer or the batch pick is touched. The single
// quantity is taken before showRow so that the cells include it.
db::Result<bool> BillEditGrid::takeProduct(int row)
{
    m_byName = false;
    const db::Result<bool> taken = entry::takeEditProduct(ui::currentBooks(), m_doc, row,
                                                          currentEntry(), &m_byName, &m_mode.kind);
    if (!taken || !*taken)
        return taken;
    if (m_mode.listedCodeTakesOne && !m_byName && m_keys.focus() == entry::ItemPlace::ProductList)
        entry::takeOneOfPickedCode(m_doc, row, m_mode);
    showRow(row);
    m_side.changed();
    pickBatch(row);
    return true;
}

// The row must already have a line, since it is indexed unchecked. When the stock can't be read,
// the clerk is told and the product stays in its row without a pick.
void BillEditGrid::pickBatch(int row)
{
    entry::Line& line = m_doc.lines[size_t(row - 1)];
    const db::Result<bool> toPick = dialogs::batchToPick(ui::currentBooks(), m_mode.kind, line);
    if (!toPick)
        tellUnreadable(books::kStockUnreadable, toPick.failure());
    if (!toPick || !*toPick)
        return;
    m_rateBeforePick = money::plainText(line.PR_A_F_S);  // the rate itself, not its cell
    PickBatchDialog::open({this, m_window, row}, dialogs::handOver(m_mode.kind, line, row));
}

// Taking the rate again may rewrite the shown texts, so they are copied first and put back after.
// If the rate was 100 before the pick and the pick left 120 in shownRate, 100 is taken into the
// line while the cell still reads 120.
void BillEditGrid::lineFinished(int gridRow)
{
    // The batch's rate gives way to the line's own; its cells stay as they were written.
    const entry::Line written = m_doc.lines[size_t(gridRow - 1)];
    entry::takeEditCell(m_doc, gridRow, entry::EditColumn::Rate, m_rateBeforePick, m_mode);
    entry::Line& line = m_doc.lines[size_t(gridRow - 1)];
    line.shownQty = written.shownQty;
    line.shownRate = written.shownRate;
    line.shownAmount = written.shownAmount;
    showRow(gridRow);
    m_side.changed();
    m_window->activateWindow();
    show();
}

// The pick left without a batch: the row keeps its product, and the save names it.
void BillEditGrid::lineLeft()
{
    m_window->activateWindow();
    show();
}

// A refused text reaches only the cell, so the document keeps its former value and the footer
// isn't told.
std::optional<QString> BillEditGrid::takeCell(int row, int col, const QString& text)
{
    if (auto refused = entry::editCellRefusal(entry::EditColumn(col), text)) {
        m_grid->setText(row, col, text);  // the typed text stays to be put right
        return refused;
    }
    entry::takeEditCell(m_doc, row, entry::EditColumn(col), text, m_mode);
    showRow(row);
    m_side.changed();
    return std::nullopt;
}

void BillEditGrid::recalculate()
{
    m_side.changed();
}

// A row without a line deletes nothing, yet the grid is still redrawn and the cursor still moves.
void BillEditGrid::deleteLine(int row)
{
    if (row >= 1 && size_t(row) <= m_doc.lines.size())
        entry::deleteGridLine(m_doc, row - 1, m_mode.movedCells);
    showRows();
    m_side.changed();
    // The totals read the lines down to the first without an amount and leave the cursor there.
    m_keys.setCell(entry::totalsStopRow(m_doc, entry::OrderKeys::kLastRow),
                   int(entry::EditColumn::Amount));
    show(true);
}

void BillEditGrid::leaveLines()
{
    m_side.leave();
}

void BillEditGrid::openProductMaster(int row)
{
    m_masterRow = row;
    const auto caller = masters::productCallerOfTag(QString::fromLatin1(m_mode.F3caller));
    MasterOpeners::product(this, m_window, caller, true);
}

// The name joins the product list even when no row is waiting. The waiting row is cleared before
// the product is taken, so a failed take uses it up too. On success the cursor goes to QTY. before
// any batch pick opens.
void BillEditGrid::takeProduct(const QString& name, bool)
{
    addEntry(name);
    m_list->hide();
    // Once, to the row that asked: a later focus on the grid fills nothing.
    const int row = m_masterRow;
    m_masterRow = 0;
    if (row < 1)
        return;
    const db::Result<bool> taken =
        entry::takeEditProductBack(ui::currentBooks(), m_doc, row, name, &m_mode.kind);
    if (!taken)
        ui::tell(taken.error(), {}, Messages::Icon::Critical);
    if (!taken || !*taken)
        return;
    showRow(row);
    m_side.changed();
    m_keys.productHandedBack(row);
    m_keys.setCell(row, 2);
    show();
    pickBatch(row);
}

}  // namespace lekha::ui
