#include "ui/entry/open_document.h"

#include "engine/entry/bill_edit.h"
#include "ui/entry/bill_edit_mode.h"
#include "ui/entry/purchase_return_window.h"
#include "ui/entry/purchase_window.h"
#include "ui/entry/sale_window.h"
#include "ui/entry/sales_return_window.h"
#include "ui/entry/stock_journal_in_window.h"
#include "ui/entry/stock_out_window.h"

namespace lekha::ui {

QWidget* openDocument(const entry::DocKind& kind, qint64 number)
{
    switch (kind.id) {
        case entry::DocKindId::Sale:
            return SaleWindow::open(number);
        case entry::DocKindId::Purchase:
            return PurchaseWindow::open(number);
        case entry::DocKindId::SalesReturn:
            return SalesReturnWindow::open(number);
        case entry::DocKindId::PurchaseReturn:
            return PurchaseReturnWindow::open(number);
        case entry::DocKindId::StockIn:
            return StockJournalInWindow::open(number);
        case entry::DocKindId::StockOut:
            return StockOutWindow::open(number);
        default:
            return nullptr;
    }
}

QWidget* openEditDocument(const entry::EditMode& mode, qint64 number)
{
    BillEditWindow* w = BillEditWindow::open(mode);
    w->takeHandedOver(number);
    return w;
}

}  // namespace lekha::ui
