#include "ui/shell/opener_rows.h"

#include "engine/entry/bill_edit.h"
#include "engine/shell/globals.h"
#include "ui/entry/open_document.h"
#include "ui/entry/purchase_return_window.h"
#include "ui/entry/purchase_window.h"
#include "ui/entry/sale_window.h"
#include "ui/entry/sales_return_window.h"
#include "ui/entry/stock_journal_in_window.h"
#include "ui/entry/stock_out_window.h"

namespace lekha::ui {

namespace {

using shell::Globals;

// An ADD command: the next number, no stored bill on the screen, the window's own tag.
void newBill(bool Globals::*stored, const char* tag)
{
    Globals& g = G();
    g.OPEN_BILL_NO = 0;
    g.*stored = false;
    g.CALLER_FORM = QString::fromLatin1(tag);
}

}  // namespace

OpenerRows entryOpeners()
{
    return {
        {"FRMNKOTO", [](const Opening&) { SaleWindow::open(); },
         [](const Opening& o) {
             // The menu's ADD draws the next number; the desktop's button marks no bill shown.
             if (o.by == OpenedBy::Desktop) {
                 G().ACTIVE_SALE = false;
                 G().CALLER_FORM = QStringLiteral("FMSALE");
             } else {
                 G().OPEN_BILL_NO = 0;
             }
         }},
        {"FRMPUR2", [](const Opening&) { PurchaseWindow::open(); },
         [](const Opening&) { newBill(&Globals::ACTIVE_PURCHASE, "FRMPUR2"); }},
        {"FRMPURN", [](const Opening&) { openEditWindow(entry::kPurchaseEdit); }},
        {"FRMSRRN", [](const Opening&) { openEditWindow(entry::kSalesReturnEdit); }},
        {"FRMPRRN", [](const Opening&) { openEditWindow(entry::kPurchaseReturnEdit); }},
        {"FRMPRR2", [](const Opening&) { PurchaseReturnWindow::open(); },
         [](const Opening&) { newBill(&Globals::ACTIVE_PURCHASE_RETURN, "FRMPRR2"); }},
        {"FRMSRR2", [](const Opening&) { SalesReturnWindow::open(); },
         [](const Opening& o) {
             // Only the menu's ADD draws the next number; the desktop's button hands nothing.
             if (o.by == OpenedBy::Menu)
                 G().OPEN_BILL_NO = 0;
         }},
        {"FRMST_J", [](const Opening&) { StockJournalInWindow::open(); },
         [](const Opening&) { newBill(&Globals::ACTIVE_STOCK_JOURNAL, "FRMST_J"); }},
        // The breakage window serves its line dialogs under the stock journal's tag.
        {"FRMST_J_OUT", [](const Opening&) { StockOutWindow::open(); },
         [](const Opening&) { newBill(&Globals::ACTIVE_STOCK_JOURNAL_OUT, "FRMST_J"); }},
    };
}

}  // namespace lekha::ui
