/*
 * Offers a single button that runs years::recomputeAllBatchStock on the current books and tells
 * the outcome. The recount runs inside the click handler, so the window does not respond until it
 * returns.
 */
#include "ui/years/stock_update_window.h"

#include "engine/books/stock_formula.h"
#include "engine/db/database.h"
#include "ui/kit/current_books.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/messages.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/twips.h"

#include <QApplication>
#include <QPushButton>

namespace lekha::ui {

StockUpdateWindow::StockUpdateWindow(QWidget* parent)
    : QWidget(parent), m_update(new QPushButton(QStringLiteral("BATCH WISE STOCK UPDATION"), this))
{
    setObjectName(QStringLiteral("FRMSTUPDT"));
    setWindowTitle(QStringLiteral("STOCK UPDATE"));
    m_update->setObjectName(QStringLiteral("Command2"));
    m_update->setGeometry(pxRect(1320, 720, 3015, 495));
    m_update->setAutoDefault(true);
    connect(m_update, &QPushButton::clicked, this, &StockUpdateWindow::updateStock);
    placeOnActivation(this, {.size = QSize(5000, 2000)});
}

void StockUpdateWindow::updateStock()
{
    // Override cursors form a stack, so this call needs exactly one restore. A return added
    // between the two would leave the wait cursor on for the whole program.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QSqlDatabase db = ui::currentBooks().db();
    const db::Result<void> recounted = years::recomputeAllBatchStock(ui::currentBooks());
    // Restored before tell(), so the message does not come up under the wait cursor.
    QApplication::restoreOverrideCursor();
    tell(recounted ? QString::fromLatin1(years::kStockUpdated) : recounted.error());
}

}  // namespace lekha::ui
