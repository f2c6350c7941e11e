/*
 * Ties the names by which report windows are asked for to the calls that open them. reportOpeners
 * only hands out the table; a window opens when a row's function is run with an Opening. Some rows
 * pass on the report, product name or batch of that Opening, and the others ignore it. The rows
 * for FRMOLED and FRMLEDGER depend on an earlier choice in the ledger options and read it when
 * they run, not when the table is made.
 */
#include "ui/kit/opener_rows.h"

#include "ui/dialogs/date_range_dialog.h"
#include "ui/dialogs/expiry_report_window.h"
#include "ui/dialogs/report_option_dialog.h"
#include "ui/dialogs/single_date_dialog.h"
#include "ui/dialogs/stock_kind_chooser.h"
#include "ui/dialogs/stock_pick_list.h"
#include "ui/dialogs/stock_report_options_window.h"
#include "ui/dialogs/stock_status_chooser.h"
#include "ui/reports/final_account_windows.h"
#include "ui/reports/ledger_options_window.h"
#include "ui/reports/ledger_windows.h"
#include "ui/reports/lists/list_windows.h"
#include "ui/reports/registers/graph_window.h"
#include "ui/reports/registers/item_windows.h"
#include "ui/reports/registers/payment_windows.h"
#include "ui/reports/registers/register_hub_window.h"
#include "ui/reports/registers/register_windows.h"
#include "ui/reports/stock/stock_windows.h"
#include "ui/reports/trial_windows.h"

namespace lekha::ui {

// The functions capture nothing, so the returned rows stay usable on their own, whatever becomes
// of the caller. Each call builds the table anew.
OpenerRows reportOpeners()
{
    return {
        {"FRMDT",
         [](const Opening& o) {
             // The report is optional: it is dereferenced only when the opening names one, and
             // otherwise the dialog opens by its form without arguments.
             o.report ? DateRangeDialog::open(*o.report) : DateRangeDialog::open();
         }},
        {"FRMDTS", [](const Opening&) { SingleDateDialog::open(); }},
        {"FRME", [](const Opening&) { ExpiryReportWindow::open(); }},
        {"FRMRPD", [](const Opening&) { StockStatusChooser::open(); }},
        {"FRMCNBT", [](const Opening&) { StockKindChooser::open(); }},
        {"FRMST_RP", [](const Opening&) { StockReportOptionsWindow::open(); }},
        {"FRMITMRP_S", [](const Opening&) { StockPickList::open(StockPickList::Scope::AllItems); }},
        {"FRMITMRP_M", [](const Opening&) { StockPickList::open(StockPickList::Scope::OneItem); }},
        {"FRMRPL",
         [](const Opening& o) {
             // Here the optional report is passed on as it is, present or not, and the options
             // window has to deal with its absence. FRMBL_RPL opens the same window in its Party
             // mode.
             LedgerOptionsWindow::open(LedgerOptionsWindow::Mode::Report, o.report);
         }},
        {"FRMBL_RPL",
         [](const Opening&) { LedgerOptionsWindow::open(LedgerOptionsWindow::Mode::Party); }},
        {"FRMOLED",
         [](const Opening&) {
             // The account is the one chosen in Report mode. LedgerPeriod::Options goes along in
             // place of dates, whereas FRMLEDGER below passes the chosen dates as texts.
             openAccountLedger(
                 LedgerOptionsWindow::choice(LedgerOptionsWindow::Mode::Report).account,
                 LedgerPeriod::Options);
         }},
        {"FRMOLED_BL", [](const Opening&) { openPartyLedger(); }},
        {"FRMLEDGER",
         [](const Opening&) {
             // The choice is fetched once into `c`, so that the account and both dates come from
             // the same reading of it.
             const auto c = LedgerOptionsWindow::choice(LedgerOptionsWindow::Mode::Report);
             openLedgerWithItems(c.account, c.fromText, c.toText);
         }},
        {"FRMBK", [](const Opening&) { openBankBook(); }},
        {"FRMTRIAL", [](const Opening&) { openTrialBalance(); }},
        {"FRMTRIALDET", [](const Opening&) { openTrialBalanceByAccounts(); }},
        {"FRMTRIALEN", [](const Opening&) { openGroupBalance(); }},
        {"FRMPL", [](const Opening&) { openProfitAndLoss(); }},
        {"FRMABL", [](const Opening&) { openBalanceSheet(); }},
        {"FRMDB", [](const Opening&) { openDayBook(); }},
        {"FRMDBDET", [](const Opening&) { openDayBookByAccounts(); }},
        {"FRMDBEN", [](const Opening&) { openDayBookGroup(); }},
        {"FRMSTOCK", [](const Opening&) { openStockStatement(); }},
        {"FRMSTOCKV", [](const Opening&) { openStockWithPrice(); }},
        // The product named by the opening, in its own unit.
        {"FRMSTLED",
         [](const Opening& o) {
             // Without a name the ledger is opened with no subject, and one already open keeps its
             // product. With a name the empty unit makes the ledger's headings use the product's
             // own unit. FRMSTLED_B is decided by the batch instead, since an empty batch text is
             // still a batch.
             o.name.isEmpty() ? openStockLedger() : openStockLedgerOf(o.name, {});
         }},
        {"FRMSTLED_B",
         [](const Opening& o) { o.batch ? openBatchLedger(o.name, *o.batch) : openBatchLedger(); }},
        {"FRM_OD_L", [](const Opening&) { openReorderList(); }},
        {"FRM_PD_FI", [](const Opening&) { openSerialFinder(); }},
        {"FRMSTOCK_SL", [](const Opening&) { openSerialStock(); }},
        {"frmreg", [](const Opening&) { RegisterHubWindow::open(); }},
        {"FRMLIST",
         [](const Opening& o) {
             // As for FRMDT, the report is dereferenced only when there is one. The list rows that
             // follow hand over `o.report` unopened, so their openers must accept an empty one.
             o.report ? ReportOptionDialog::open(*o.report) : ReportOptionDialog::open();
         }},
        {"FRMSLLIST", [](const Opening& o) { openTransactionList(o.report); }},
        {"FRMSLLIST_PT_IT", [](const Opening& o) { openVoucherList(o.report); }},
        {"FRMPAYLIST", [](const Opening& o) { openAccountVoucherList(o.report); }},
        {"FRMRECLIST",
         [](const Opening& o) { openSettlementList(QStringLiteral("FRMRECLIST"), o.report); }},
        {"FRMRECLIST_DCNT",
         [](const Opening& o) { openSettlementList(QStringLiteral("FRMRECLIST_DCNT"), o.report); }},
        {"FRMODLIST", [](const Opening&) { openOrderList(QStringLiteral("FRMODLIST")); }},
        {"FRMWRLIST", [](const Opening&) { openOrderList(QStringLiteral("FRMWRLIST")); }},
        {"FRMIT_SALE_SU", [](const Opening&) { openItemSummary(); }},
        {"FRMPTIT", [](const Opening&) { openPartyItemSale(); }},
        {"FRMIT_PROF", [](const Opening&) { openItemProfit(); }},
        {"FRMIT_SALE", [](const Opening&) { openItemProfit(QStringLiteral("FRMIT_SALE")); }},
        {"FRM_GRAPH", [](const Opening&) { GraphWindow::open(); }},
        {"FRMSLR4", [](const Opening&) { openGstRegister(); }},
        {"FRMSLR15", [](const Opening&) { openHsnRegister(); }},
        {"FRMPAY_SALE", [](const Opening&) { openPaymentDetails(); }},
        {"FRMBL_OS", [](const Opening&) { openBillOutstanding(); }},
    };
}

}  // namespace lekha::ui
