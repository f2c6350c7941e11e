/*
 * Builds the one-box entry window from the stock-out kind's frame row; the numbered open goes
 * through the plain one before handing the number over.
 */
#include "ui/entry/stock_out_window.h"

#include "engine/entry/doc_kinds.h"
#include "engine/entry/kinds.h"
#include "ui/kit/windows.h"

namespace lekha::ui {

StockOutWindow::StockOutWindow(QWidget* parent)
    : OneBoxWindow(*entry::kindRows(entry::DocKindId::StockOut)->frame, parent)
{
}

StockOutWindow* StockOutWindow::open()
{
    return Windows::show<StockOutWindow>();
}

StockOutWindow* StockOutWindow::open(qint64 number)
{
    StockOutWindow* w = open();
    w->takeHandedOver(number);
    return w;
}

}  // namespace lekha::ui
