#include "ui/entry/purchase_return_window.h"

#include "engine/entry/doc_kind.h"
#include "ui/kit/windows.h"

namespace lekha::ui {

PurchaseReturnWindow::PurchaseReturnWindow(QWidget* parent)
    : PurchaseWindow(entry::kPurchaseReturnKind, "PURCHASE RETURN", "PUURCHASE RETURN PAY", parent)
{
}

PurchaseReturnWindow* PurchaseReturnWindow::open()
{
    return Windows::show<PurchaseReturnWindow>();
}

PurchaseReturnWindow* PurchaseReturnWindow::open(qint64 number)
{
    PurchaseReturnWindow* w = open();
    w->takeHandedOver(number);
    return w;
}

}  // namespace lekha::ui
