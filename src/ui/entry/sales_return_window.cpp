/*
 * Binds the shared one-box entry window to the sales-return kind's frame row; opening by number
 * first shows the window, then hands it the stored return.
 */
#include "ui/entry/sales_return_window.h"

#include "engine/entry/doc_kinds.h"
#include "engine/entry/kinds.h"
#include "ui/kit/windows.h"

namespace lekha::ui {

SalesReturnWindow::SalesReturnWindow(QWidget* parent)
    : OneBoxWindow(*entry::kindRows(entry::DocKindId::SalesReturn)->frame, parent)
{
}

SalesReturnWindow* SalesReturnWindow::open()
{
    return Windows::show<SalesReturnWindow>();
}

SalesReturnWindow* SalesReturnWindow::open(qint64 number)
{
    SalesReturnWindow* w = open();
    w->takeHandedOver(number);
    return w;
}

}  // namespace lekha::ui
