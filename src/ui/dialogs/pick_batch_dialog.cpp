/*
 * Shows the batches in stock of a line's product, writes the chosen one into the line, and
 * supplies the grid, its filling and the highlight bar for batch lists. PickBatchDialog::open()
 * reads the stock first and decides whether the dialog is needed. Enter then goes through
 * eventFilter() to pick() with the bar's row, and from there to the owner or the price dialogs.
 * Grid row r stands for m_rows[r - 1], row 0 being the headings. Where work follows close(), the
 * target is copied to a local first, because the dialog's members may not outlast the closing.
 */
#include "ui/dialogs/pick_batch_dialog.h"
#include "engine/base/program_values.h"

#include "engine/base/money.h"
#include "engine/books/item_stock.h"
#include "engine/config/settings.h"
#include "engine/db/database.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/product_line.h"
#include "engine/masters/product.h"
#include "ui/dialogs/batch_dialog.h"
#include "ui/dialogs/price_discount_dialog.h"
#include "ui/kit/current_books.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/grid.h"
#include "ui/kit/messages.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/twips.h"
#include "ui/kit/windows.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace lekha::ui {

namespace {

// Rows the bar has left get a blue of 200 against the plain 192, so they keep a slightly different
// shade from rows it has not visited.
const QColor kPlainColour(255, 255, 192);
const QColor kLeftColour(255, 255, 200);

void paintRow(Grid* grid, int row, int lastCol, const QColor& colour)
{
    for (int c = 1; c <= lastCol; ++c)
        grid->setCellColour(row, c, colour);
}

}  // namespace

// An unfilled grid gets neither colour nor connection, so row() stays 1 there although no batch
// stands on that row; the taker of the row has to check it against the batches.
HighlightBar::HighlightBar(Grid* grid, int lastCol, bool filled)
    : QObject(grid), m_grid(grid), m_lastCol(lastCol)
{
    grid->setCurrentCell(1, 1);
    if (!filled)
        return;
    paintRow(grid, 1, lastCol, kFocusColour);
    connect(grid, &Grid::cellEntered, this, [this](int row, int) { follow(row); });
}

// A jump is cut down to one step: with the bar on row 3, a click on row 9 gives 3 + 1 = 4, and the
// current cell is pulled back to row 4. m_moving makes the method ignore a cell entry caused by
// its own setCurrentCell(), while m_row still holds the old row. Moves along the same row and onto
// the headings change nothing.
void HighlightBar::follow(int row)
{
    if (m_moving || row < 1 || row == m_row)
        return;
    const int next = m_row + (row > m_row ? 1 : -1);
    m_moving = true;
    paintRow(m_grid, m_row, m_lastCol, kLeftColour);
    paintRow(m_grid, next, m_lastCol, kFocusColour);
    m_grid->setCurrentCell(next, 1);
    m_row = next;
    m_moving = false;
}

Grid* newBatchGrid(int rows, int cols, QWidget* parent)
{
    auto* grid = new Grid(rows, cols, parent);
    grid->setObjectName(QStringLiteral("MF2"));
    // The plain colour is set as the palette's base rather than cell by cell, so the colours the
    // bar gives to single cells show over it.
    QPalette cells = grid->palette();
    cells.setColor(QPalette::Base, kPlainColour);
    grid->setPalette(cells);
    return grid;
}

void fillBatchGrid(Grid* grid, const std::vector<dialogs::BatchRow>& rows, BatchGrid form)
{
    const int n = int(rows.size());
    // The n + 4 leaves room for the total on row n + 3. The pick keeps 105 rows up to 101 batches,
    // and 102 batches make it 106.
    grid->setRows(std::max(form == BatchGrid::AllItems ? 5000 : 105, n + 4));
    grid->numberRows();
    double total = 0;
    for (int i = 0; i < n; ++i) {
        const dialogs::BatchRow& b = rows[size_t(i)];
        QStringList cells{QString::number(i + 1)};
        if (form == BatchGrid::Pick)
            cells << b.MRP << b.SALE_PRICE << b.STOCK << b.BATCH << b.EXPIRY << b.MFGDT << b.PACK
                  << b.D_PUR_PRICE << b.scheme;
        else {
            // These lists put MFGDT before EXPIRY, the reverse of the pick. AllItems also puts
            // SG_NAME in column 2, which moves MRP and all after it one column right, so the
            // headings must follow the form.
            if (form == BatchGrid::AllItems)
                cells << b.SG_NAME;
            cells << b.MRP << b.SALE_PRICE << b.STOCK << b.BATCH << b.MFGDT << b.EXPIRY;
        }
        for (int c = 0; c < cells.size(); ++c)
            grid->setText(i + 1, c + 1, cells[c]);
        // The sum uses the numeric stock field, not the STOCK text shown in the cell.
        total += b.stock;
    }
    // With 3 batches on rows 1 to 3, the total stands on row 6, below two blank rows. Column 4 is
    // the pick's STOCK column.
    if (n > 0 && form == BatchGrid::Pick) {
        grid->setText(n + 3, 2, QStringLiteral("Total"));
        grid->setText(n + 3, 4, money::plainText(total));
    }
}

PickBatchDialog::PickBatchDialog(const LineTarget& target, const dialogs::HandOver& hand,
                                 std::vector<dialogs::BatchRow> rows)
    : m_target(target), m_hand(hand), m_rows(std::move(rows))
{
    Windows::closeWith(this, target.window);
    setObjectName(QStringLiteral("FRMITMRP"));
    setWindowTitle(QStringLiteral("PICK ITEM MRP"));
    const config::Settings& g = settings();
    const entry::Line* line = m_target.line();
    m_item = new QLabel(QStringLiteral(" ITEM : ") + (line ? line->ITEM : QString()), this);
    m_item->setObjectName(QStringLiteral("LBLHD2"));
    m_item->setGeometry(pxRect(100, 100, 11000, 300));
    for (const char* name : {"LBLHD1", "LBLHD3"}) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
    }
    m_grid = newBatchGrid(105, 11, this);
    m_grid->setGeometry(pxRect(100, 500, 11000, 6300));
    // The index is the grid column, so this order must match the cells fillBatchGrid() writes for
    // the pick: column 2 heads MRP, column 4 STOCK and column 10 the scheme.
    const QString headings[] = {QString(),
                                QStringLiteral("Sr.No."),
                                g.D_OTH_FLD1,
                                g.D_OTH_FLD2,
                                g.D_OTH_FLD3,
                                g.D_OTH_FLD4,
                                g.D_OTH_FLD5,
                                g.D_OTH_FLD6,
                                g.D_OTH_FLD7,
                                QStringLiteral("Pur Price"),
                                QStringLiteral("Scheme")};
    for (int c = 0; c < 11; ++c)
        m_grid->setText(0, c, headings[c]);
    for (int c : {0, 1})
        m_grid->setColumnWidthTwips(c, 500);
    for (int c : {2, 3, 4})
        m_grid->setColumnWidthTwips(c, 1000);
    fillBatchGrid(m_grid, m_rows, BatchGrid::Pick);
    // The bar spans columns 1 to 10, the last of the 11, and is a child of the grid, which deletes
    // it.
    m_bar = new HighlightBar(m_grid, 10, !m_rows.empty());
    m_grid->installEventFilter(this);
    m_addNew = new QPushButton(QStringLiteral("ADD NEW BATCH"), this);
    m_addNew->setObjectName(QStringLiteral("CMDRP"));
    m_addNew->setGeometry(pxRect(100, 7000, 2500, 400));
    m_addNew->setAutoDefault(false);
    connect(m_addNew, &QPushButton::clicked, this, [this] { addNewBatch(); });
    placeOnActivation(this, {.at = QPoint(9100, 600), .size = QSize(11400, 8000)});
}

PickBatchDialog* PickBatchDialog::open(const LineTarget& target, const dialogs::HandOver& hand)
{
    // An open dialog is tied to the line and batches it was built with, so it is closed rather
    // than reused.
    if (auto* open = Windows::find<PickBatchDialog>())
        open->close();
    entry::Line* line = target.line();
    if (!line)
        return nullptr;
    db::Result<std::vector<dialogs::BatchRow>> rows =
        dialogs::batchesInStock(ui::currentBooks(), line->ITEM);
    // Stock not read is no "none in stock": no new batch is offered over it.
    if (!rows) {
        tellUnreadable(books::kStockUnreadable, rows.failure());
        target.leave();
        return nullptr;
    }
    // With nothing to pick from, the batch dialog takes over. A null result therefore does not
    // mean failure; it says that no pick dialog was shown.
    if (rows->empty()) {
        BatchDialog::open(BatchDialog::Form::Line, target, hand, dialogs::batchFieldsOf(*line));
        return nullptr;
    }
    auto* d = Windows::show<PickBatchDialog>(target, hand, std::move(*rows));
    d->activateWindow();
    d->m_grid->setFocus();
    return d;
}

bool PickBatchDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_grid || event->type() != QEvent::KeyPress)
        return false;
    // Other keys go on to the grid, where the arrows move the current cell and the bar follows.
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        pick(m_bar->row());
        return true;
    }
    if (key == Qt::Key_Escape) {
        const LineTarget target = m_target;
        close();
        target.leave();
        return true;
    }
    return false;
}

void PickBatchDialog::pick(int row)
{
    // Only a batch row is taken: the total row and the empty rows hold no batch.
    if (row < 1 || row > int(m_rows.size()))
        return;
    // The line is looked up at the moment of picking, since the window may have closed or the row
    // gone while the dialog was open. In that case there is nothing to write or hand back to.
    entry::Line* line = m_target.line();
    if (!line) {
        close();
        return;
    }
    // A reference into m_rows, so everything that needs the batch has to come before close().
    const dialogs::BatchRow& batch = m_rows[size_t(row - 1)];
    dialogs::pickBatch(*line, batch);
    dialogs::HandOver next = m_hand;
    // The batch's own price is proposed when it is above 0. With a SALE_PRICE of 0 the line's
    // BFD_RATE is proposed instead, read after pickBatch() has worked on the line.
    next.TXTPRICE = dialogs::boxNumber(batch.SALE_PRICE) > 0 ? batch.SALE_PRICE
                                                             : money::plainText(line->BFD_RATE);
    // A product that cannot be read is told, and warns of no re-order level.
    const auto product = entry::productForLine(ui::currentBooks(), line->ITEM);
    if (!product)
        tellUnreadable(masters::kProductUnreadable, product.failure());
    // A failed read and a product not found both end as an empty optional here, which gives a
    // re-order level of 0 below.
    const std::optional<entry::ProductForLine> stored = product.value_or(std::nullopt);
    if (dialogs::nearReorder(batch.stock, stored ? stored->DRDL : 0))
        tell(QString::fromLatin1(dialogs::kNearReorder));
    if (dialogs::shortExpiry(batch.EXPIRY, QDate::currentDate(), settings().d_exp_mn))
        tell(QString::fromLatin1(dialogs::kShortExpiry));
    const LineTarget target = m_target;
    close();
    // An owner that prices its own lines gets lineFinished() at once; for others the price dialog
    // reports back when it is done.
    if (!target.owner->pricesPickedBatch())
        target.owner->lineFinished(target.gridRow);
    else
        openPriceDialogs(target, next);
}

void PickBatchDialog::addNewBatch()
{
    const LineTarget target = m_target;
    const dialogs::HandOver hand = m_hand;
    // The new batch starts from what the line holds; the sale's hand-over leaves it empty.
    dialogs::BatchFields fields;
    // Needs both a line still there and a kind that asks for it; otherwise the batch dialog opens
    // with empty fields.
    if (const entry::Line* line = target.line();
        line && target.owner->lineKind().handOver.newBatchFromLine)
        fields = dialogs::batchFieldsOf(*line);
    close();
    // The batch and expiry dialog; the opening-stock form only where the settings keep the
    // batches' opening stock, so that a batch opened here is recorded with its stock.
    const BatchDialog::Form form =
        settings().D_ST_AD_SALE > 0 ? BatchDialog::Form::OpeningStock : BatchDialog::Form::Line;
    BatchDialog::open(form, target, hand, fields);
}

}  // namespace lekha::ui
