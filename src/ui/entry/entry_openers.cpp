#include "ui/kit/opener_rows.h"

#include "engine/entry/bill_edit.h"
#include "ui/entry/bill_edit_mode.h"
#include "ui/entry/open_document.h"
#include "ui/entry/purchase_return_window.h"
#include "ui/entry/purchase_window.h"
#include "ui/entry/sale_window.h"
#include "ui/entry/sales_return_window.h"
#include "ui/entry/stock_journal_in_window.h"
#include "ui/entry/stock_out_window.h"

namespace lekha::ui {

namespace {

// A list hands the window the number of the stored document to bring back.
template <class W>
OpenerRow entryWindow(const char* window)
{
    return {window, [](const Opening& o) {
                if (o.number)
                    W::open(*o.number);
                else
                    W::open();
            }};
}

// By its name an edit window opens for a new bill; a register opens its bill by number.
OpenerRow editWindow(const entry::EditMode& mode)
{
    return {mode.windowName, [&mode](const Opening& o) {
                if (o.number)
                    openEditDocument(mode, *o.number);
                else
                    BillEditWindow::open(mode);
            }};
}

}  // namespace

OpenerRows entryOpeners()
{
    return {
        // Each window names itself to the masters and dialogs it opens; none leaves a tag behind.
        entryWindow<SaleWindow>("FRMNKOTO"),
        entryWindow<PurchaseWindow>("FRMPUR2"),
        editWindow(entry::kPurchaseEdit),
        editWindow(entry::kSalesReturnEdit),
        editWindow(entry::kPurchaseReturnEdit),
        entryWindow<PurchaseReturnWindow>("FRMPRR2"),
        entryWindow<SalesReturnWindow>("FRMSRR2"),
        entryWindow<StockJournalInWindow>("FRMST_J"),
        entryWindow<StockOutWindow>("FRMST_J_OUT"),
    };
}

}  // namespace lekha::ui
