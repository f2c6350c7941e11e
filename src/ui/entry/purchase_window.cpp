/*
 * Runs the one-box entry window on the purchase kind, opened plain or on a stored bill.
 */
#include "ui/entry/purchase_window.h"

#include "engine/entry/doc_kinds.h"
#include "engine/entry/kinds.h"
#include "ui/kit/windows.h"

namespace lekha::ui {

PurchaseWindow::PurchaseWindow(QWidget* parent)
    : OneBoxWindow(*entry::kindRows(entry::DocKindId::Purchase)->frame, parent)
{
}

PurchaseWindow* PurchaseWindow::open()
{
    return Windows::show<PurchaseWindow>();
}

PurchaseWindow* PurchaseWindow::open(qint64 number)
{
    // The window is shown first, then takes the number.
    PurchaseWindow* w = open();
    w->takeHandedOver(number);
    return w;
}

}  // namespace lekha::ui
