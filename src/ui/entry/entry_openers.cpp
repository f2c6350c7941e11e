#include "ui/kit/opener_rows.h"

#include "engine/entry/bill_edit.h"
#include "ui/entry/bill_edit_mode.h"
#include "ui/entry/purchase_return_window.h"
#include "ui/entry/purchase_window.h"
#include "ui/entry/sale_window.h"
#include "ui/entry/sales_return_window.h"
#include "ui/entry/stock_journal_in_window.h"
#include "ui/entry/stock_out_window.h"

namespace lekha::ui {

OpenerRows entryOpeners()
{
    return {
        // Each window names itself to the masters and dialogs it opens; none leaves a tag behind.
        {"FRMNKOTO", [](const Opening&) { SaleWindow::open(); }},
        {"FRMPUR2", [](const Opening&) { PurchaseWindow::open(); }},
        // By its name an edit window opens for a new bill; a register opens its bill by number.
        {"FRMPURN", [](const Opening&) { BillEditWindow::open(entry::kPurchaseEdit); }},
        {"FRMSRRN", [](const Opening&) { BillEditWindow::open(entry::kSalesReturnEdit); }},
        {"FRMPRRN", [](const Opening&) { BillEditWindow::open(entry::kPurchaseReturnEdit); }},
        {"FRMPRR2", [](const Opening&) { PurchaseReturnWindow::open(); }},
        {"FRMSRR2", [](const Opening&) { SalesReturnWindow::open(); }},
        {"FRMST_J", [](const Opening&) { StockJournalInWindow::open(); }},
        {"FRMST_J_OUT", [](const Opening&) { StockOutWindow::open(); }},
    };
}

}  // namespace lekha::ui
