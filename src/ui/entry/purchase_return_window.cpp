/*
 * Binds the one-box entry window to the purchase-return kind and opens it either for a new return
 * or on a stored one.
 */
#include "ui/entry/purchase_return_window.h"

#include "engine/entry/doc_kinds.h"
#include "engine/entry/kinds.h"
#include "ui/kit/windows.h"

namespace lekha::ui {

PurchaseReturnWindow::PurchaseReturnWindow(QWidget* parent)
    : OneBoxWindow(*entry::kindRows(entry::DocKindId::PurchaseReturn)->frame, parent)
{
}

PurchaseReturnWindow* PurchaseReturnWindow::open()
{
    PurchaseReturnWindow* w = Windows::show<PurchaseReturnWindow>();
    // Only this path ends a hand-over; the numbered one starts its own.
    w->endHandOver();
    return w;
}

PurchaseReturnWindow* PurchaseReturnWindow::open(qint64 number)
{
    PurchaseReturnWindow* w = Windows::show<PurchaseReturnWindow>();
    w->takeHandedOver(number);
    return w;
}

}  // namespace lekha::ui
