#include "ui/entry/sales_return_window.h"

#include "engine/entry/doc_kind.h"
#include "ui/kit/windows.h"

namespace lekha::ui {

SalesReturnWindow::SalesReturnWindow(QWidget* parent)
    : PurchaseWindow(entry::kSalesReturnKind, "SALES RETURN", "SALES RETURN PAY", parent)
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
