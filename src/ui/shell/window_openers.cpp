#include "ui/shell/window_openers.h"
#include "ui/reminders/reminder_entry_window.h"
#include "ui/reminders/reminder_list_window.h"
#include "ui/reports/registers/payment_windows.h"
#include "ui/sms/party_list_windows.h"
#include "ui/sms/sms_window.h"

#include "engine/shell/globals.h"

#include "engine/entry/bill_edit.h"
#include "ui/config/company_details_window.h"
#include "ui/editions/payroll/salary_month_window.h"
#include "ui/editions/school/course_fee_window.h"
#include "ui/editions/school/fee_bill_window.h"
#include "ui/editions/school/fee_register_window.h"
#include "ui/editions/school/grade_range_window.h"
#include "ui/editions/school/result_window.h"
#include "ui/editions/school/student_list_window.h"
#include "ui/editions/school/student_window.h"
#include "ui/editions/payroll/salary_sheet_window.h"
#include "ui/editions/payroll/bonus_window.h"
#include "ui/editions/payroll/employee_master_window.h"
#include "ui/editions/payroll/employee_update_window.h"
#include "ui/editions/payroll/pf_returns_window.h"
#include "ui/editions/payroll/esi_return_window.h"
#include "ui/editions/payroll/form3a_window.h"
#include "ui/editions/payroll/establishment_window.h"
#include "ui/config/configuration_window.h"
#include "ui/config/extra_settings_window.h"
#include "ui/dialogs/date_range_dialog.h"
#include "ui/dialogs/expiry_report_window.h"
#include "ui/dialogs/modify_search_window.h"
#include "ui/dialogs/report_option_dialog.h"
#include "ui/dialogs/single_date_dialog.h"
#include "ui/dialogs/stock_kind_chooser.h"
#include "ui/dialogs/stock_pick_list.h"
#include "ui/dialogs/stock_report_options_window.h"
#include "ui/dialogs/stock_status_chooser.h"
#include "ui/editions/restaurant/kot_window.h"
#include "ui/editions/restaurant/table_bill_window.h"
#include "ui/entry/cancellation_window.h"
#include "ui/entry/open_document.h"
#include "ui/entry/order_window.h"
#include "ui/entry/purchase_return_window.h"
#include "ui/entry/purchase_window.h"
#include "ui/entry/sale_window.h"
#include "ui/entry/sales_return_window.h"
#include "ui/entry/stock_journal_in_window.h"
#include "ui/entry/stock_out_window.h"
#include "ui/kit/messages.h"
#include "ui/kit/windows.h"
#include "ui/masters/account_list_window.h"
#include "ui/masters/account_master_window.h"
#include "ui/masters/code_master_window.h"
#include "ui/masters/product_list_window.h"
#include "ui/masters/product_master_window.h"
#include "ui/reports/final_account_windows.h"
#include "ui/reports/ledger_options_window.h"
#include "ui/reports/ledger_windows.h"
#include "ui/reports/lists/list_windows.h"
#include "ui/reports/registers/graph_window.h"
#include "ui/reports/registers/item_windows.h"
#include "ui/reports/registers/register_hub_window.h"
#include "ui/reports/registers/register_windows.h"
#include "ui/reports/stock/stock_windows.h"
#include "ui/reports/trial_windows.h"
#include "ui/shell/about_box.h"
#include "ui/shell/administration_window.h"
#include "ui/shell/backup_window.h"
#include "ui/shell/clear_data_window.h"
#include "ui/shell/printer_orientation_window.h"
#include "ui/shell/printer_window.h"
#include "ui/shell/second_login_window.h"
#include "ui/vouchers/voucher_window.h"
#include "ui/years/balance_transfer_window.h"
#include "ui/years/create_year_window.h"
#include "ui/years/select_year_window.h"
#include "ui/years/stock_update_window.h"

#include <map>

namespace lekha::ui {

namespace {

using masters::CodeMaster;
using vouchers::VoucherKindId;

// Every window the menu can show, by name; a window is added here, one line, when it is built.
std::map<QString, WindowOpeners::Opener> builtWindows()
{
    return {
        {QStringLiteral("FRMABD"), [] { AboutBox::open(); }},
        {QStringLiteral("FRMMSL"), [] { SalaryMonthWindow::open(); }},
        {QStringLiteral("FRMFEEBILL"), [] { FeeBillWindow::open(); }},
        {QStringLiteral("FRMNM"), [] { CourseFeeWindow::open(); }},
        {QStringLiteral("FRMAC"), [] { StudentWindow::open(); }},
        {QStringLiteral("RMSLR4"), [] { openFeeRegister(); }},
        {QStringLiteral("FRMACLIST"), [] { openStudentList(); }},
        {QStringLiteral("FRMRESULT"), [] { ResultWindow::open(); }},
        {QStringLiteral("FRMGRADE"), [] { GradeRangeWindow::open(); }},
        {QStringLiteral("ssheet"), [] { SalarySheetWindow::open(); }},
        {QStringLiteral("FRMBONUS"), [] { BonusWindow::open(); }},
        {QStringLiteral("FRMEM"), [] { EmployeeMasterWindow::open(); }},
        {QStringLiteral("frmempmu"), [] { EmployeeUpdateWindow::open(); }},
        {QStringLiteral("FRMHL"), [] { PayrollHelpWindow::open(); }},
        {QStringLiteral("frmpf"), [] { PfReturnsWindow::open(); }},
        {QStringLiteral("frm6"), [] { EsiReturnWindow::open(); }},
        {QStringLiteral("Form3"), [] { Form3aWindow::open(); }},
        {QStringLiteral("FRMESTAB"), [] { EstablishmentWindow::open(); }},
        {QStringLiteral("FRMCC"), [] { CodeMasterWindow::open(CodeMaster::SaleType); }},
        {QStringLiteral("FRMCLA"), [] { CodeMasterWindow::open(CodeMaster::PaymentType); }},
        {QStringLiteral("FRMGM"), [] { CodeMasterWindow::open(CodeMaster::Brand); }},
        {QStringLiteral("FRMFC"), [] { CodeMasterWindow::open(CodeMaster::BrandName); }},
        {QStringLiteral("frmuna"), [] { CodeMasterWindow::open(CodeMaster::Unit); }},
        {QStringLiteral("FRMFNA"), [] { CodeMasterWindow::open(CodeMaster::ProductGroup); }},
        {QStringLiteral("FRMSUBA"), [] { CodeMasterWindow::open(CodeMaster::BillSundry); }},
        {QStringLiteral("FRMWTM"), [] { CodeMasterWindow::open(CodeMaster::District); }},
        {QStringLiteral("FRMWR"), [] { CodeMasterWindow::open(CodeMaster::State); }},
        {QStringLiteral("FRMBCP"), [] { BackupWindow::open(); }},
        {QStringLiteral("FRMRCP"), [] { RestoreWindow::open(); }},
        {QStringLiteral("FRMCLEAR"), [] { ClearDataWindow::open(); }},
        {QStringLiteral("FRMSADM"), [] { ExtraSettingsWindow::open(); }},
        {QStringLiteral("FRMACN"), [] { AccountMasterWindow::open(); }},
        {QStringLiteral("FRMACLISTN"), [] { AccountListWindow::open(); }},
        {QStringLiteral("FRMPDLIST"), [] { ProductListWindow::open(); }},
        {QStringLiteral("FRMSC"), [] { ProductMasterWindow::open(); }},
        {QStringLiteral("FRMADM"), [] { AdministrationWindow::open(); }},
        {QStringLiteral("MSC"), [] { SecondLoginWindow::open(); }},
        {QStringLiteral("FRMPRINTER"), [] { PrinterWindow::open(); }},
        {QStringLiteral("PRINTER2"), [] { PrinterOrientationWindow::open(); }},
        {QStringLiteral("FRM_CONFO"), [] { ConfigurationWindow::open(); }},
        {QStringLiteral("FRMCPDT"), [] { CompanyDetailsWindow::open(); }},
        {QStringLiteral("FRMFNCDT"), [] { Windows::show<CreateYearWindow>(); }},
        {QStringLiteral("FRMFYSL"), [] { Windows::show<SelectYearWindow>(); }},
        {QStringLiteral("FRMBLTR"), [] { Windows::show<BalanceTransferWindow>(); }},
        {QStringLiteral("FRMSTUPDT"), [] { Windows::show<StockUpdateWindow>(); }},
        {QStringLiteral("FRMDT"), [] { DateRangeDialog::open(); }},
        {QStringLiteral("FRMDTS"), [] { SingleDateDialog::open(); }},
        {QStringLiteral("FRME"), [] { ExpiryReportWindow::open(); }},
        {QStringLiteral("FRMRPD"), [] { StockStatusChooser::open(); }},
        {QStringLiteral("FRMCNBT"), [] { StockKindChooser::open(); }},
        {QStringLiteral("FRMST_RP"), [] { StockReportOptionsWindow::open(); }},
        {QStringLiteral("FRMAC_SEARC"), [] { ModifySearchWindow::open(); }},
        {QStringLiteral("FRMNKOTO"), [] { SaleWindow::open(); }},
        {QStringLiteral("FRMNKOT"), [] { OrderWindow::open(); }},
        {QStringLiteral("FRMNKOTCN"), [] { OrderWindow::openCancel(); }},
        {QStringLiteral("FRMNKOT_WR"), [] { OrderWindow::open(entry::kClaimKind); }},
        {QStringLiteral("FRMKOT"), [] { KotWindow::open(); }},
        {QStringLiteral("fmsale"), [] { TableBillWindow::open(); }},
        {QStringLiteral("FRMPUR2"), [] { PurchaseWindow::open(); }},
        {QStringLiteral("FRMPURN"), [] { openEditWindow(entry::kPurchaseEdit); }},
        {QStringLiteral("FRMSRRN"), [] { openEditWindow(entry::kSalesReturnEdit); }},
        {QStringLiteral("FRMPRRN"), [] { openEditWindow(entry::kPurchaseReturnEdit); }},
        {QStringLiteral("FRMPRR2"), [] { PurchaseReturnWindow::open(); }},
        {QStringLiteral("FRMSRR2"), [] { SalesReturnWindow::open(); }},
        {QStringLiteral("FRMNKOTOE"), [] { CancellationWindow::open(); }},
        {QStringLiteral("FRMST_J"), [] { StockJournalInWindow::open(); }},
        {QStringLiteral("FRMST_J_OUT"), [] { StockOutWindow::open(); }},
        {QStringLiteral("FRMITMRP_S"), [] { StockPickList::open(StockPickList::Scope::AllItems); }},
        {QStringLiteral("FRMITMRP_M"), [] { StockPickList::open(StockPickList::Scope::OneItem); }},
        {QStringLiteral("FRMRPL"),
         [] { LedgerOptionsWindow::open(LedgerOptionsWindow::Mode::Report); }},
        {QStringLiteral("FRMBL_RPL"),
         [] { LedgerOptionsWindow::open(LedgerOptionsWindow::Mode::Party); }},
        {QStringLiteral("FRMOLED"), [] { openAccountLedger(); }},
        {QStringLiteral("FRMOLED_BL"), [] { openPartyLedger(); }},
        {QStringLiteral("FRMLEDGER"), [] { openLedgerWithItems(); }},
        {QStringLiteral("FRMBK"), [] { openBankBook(); }},
        {QStringLiteral("FRMTRIAL"), [] { openTrialBalance(); }},
        {QStringLiteral("FRMTRIALDET"), [] { openTrialBalanceByAccounts(); }},
        {QStringLiteral("FRMTRIALEN"),
         [] { openGroupBalance(G().VCH_NARRATION, G().LIST_CALLER); }},
        {QStringLiteral("FRMPL"), [] { openProfitAndLoss(); }},
        {QStringLiteral("FRMABL"), [] { openBalanceSheet(); }},
        {QStringLiteral("FRMDB"), [] { openDayBook(); }},
        {QStringLiteral("FRMDBDET"), [] { openDayBookByAccounts(); }},
        {QStringLiteral("FRMDBEN"), [] { openDayBookGroup(G().VCH_NARRATION); }},
        {QStringLiteral("FRMPAY"), [] { VoucherWindow::open(VoucherKindId::Payment); }},
        {QStringLiteral("FRMNKOTR"), [] { VoucherWindow::open(VoucherKindId::Receipt); }},
        {QStringLiteral("FRMJVNAD"), [] { VoucherWindow::open(VoucherKindId::Journal); }},
        {QStringLiteral("FRMCNAD"), [] { VoucherWindow::open(VoucherKindId::Contra); }},
        {QStringLiteral("FRMNKOT_DR"), [] { VoucherWindow::open(VoucherKindId::DebitNote); }},
        {QStringLiteral("FRMNKOT_CR"), [] { VoucherWindow::open(VoucherKindId::CreditNote); }},
        {QStringLiteral("FRMSTOCK"), [] { openStockStatement(); }},
        {QStringLiteral("FRMSTOCKV"), [] { openStockWithPrice(); }},
        {QStringLiteral("FRMSTLED"), [] { openStockLedger(); }},
        {QStringLiteral("FRMSTLED_B"), [] { openBatchLedger(); }},
        {QStringLiteral("FRM_OD_L"), [] { openReorderList(); }},
        {QStringLiteral("FRM_PD_FI"), [] { openSerialFinder(); }},
        {QStringLiteral("FRMSTOCK_SL"), [] { openSerialStock(); }},
        {QStringLiteral("frmreg"), [] { RegisterHubWindow::open(); }},
        {QStringLiteral("FRMLIST"), [] { ReportOptionDialog::open(); }},
        {QStringLiteral("FRMSLLIST"), [] { openTransactionList(); }},
        {QStringLiteral("FRMSLLIST_PT_IT"), [] { openVoucherList(); }},
        {QStringLiteral("FRMPAYLIST"), [] { openAccountVoucherList(); }},
        {QStringLiteral("FRMRECLIST"), [] { openSettlementList(QStringLiteral("FRMRECLIST")); }},
        {QStringLiteral("FRMRECLIST_DCNT"),
         [] { openSettlementList(QStringLiteral("FRMRECLIST_DCNT")); }},
        {QStringLiteral("FRMODLIST"), [] { openOrderList(QStringLiteral("FRMODLIST")); }},
        {QStringLiteral("FRMWRLIST"), [] { openOrderList(QStringLiteral("FRMWRLIST")); }},
        {QStringLiteral("FRMIT_SALE_SU"), [] { openItemSummary(); }},
        {QStringLiteral("FRMPTIT"), [] { openPartyItemSale(); }},
        {QStringLiteral("FRMIT_PROF"), [] { openItemProfit(); }},
        {QStringLiteral("FRMIT_SALE"),
         [] { openItemProfit(QStringLiteral("ALL ITEM"), {}, QStringLiteral("FRMIT_SALE")); }},
        {QStringLiteral("FRM_GRAPH"), [] { GraphWindow::open(); }},
        {QStringLiteral("FRMSLR4"), [] { openGstRegister(RegisterSource::DateDialog); }},
        {QStringLiteral("FRMSLR15"), [] { openHsnRegister(RegisterSource::DateDialog); }},
        {QStringLiteral("FRMSMS"), [] { SmsWindow::open(); }},
        {QStringLiteral("FRMPAY_SALE"), [] { openPaymentDetails(); }},
        {QStringLiteral("FRMBL_OS"), [] { openBillOutstanding(); }},
        {QStringLiteral("FRMDBT_LIST"), [] { openDebtorList(); }},
        {QStringLiteral("FRMCBT_LIST2"), [] { openCreditorList(); }},
        {QStringLiteral("FRMREMI"),
         [] { ReminderEntryWindow::open(ReminderEntryWindow::Mode::Schedule); }},
        {QStringLiteral("FRMREMI_E"),
         [] { ReminderEntryWindow::open(ReminderEntryWindow::Mode::Reschedule); }},
        {QStringLiteral("FRMREMINL"), [] { ReminderListWindow::open(); }},
    };
}

std::map<QString, WindowOpeners::Opener>& registry()
{
    static std::map<QString, WindowOpeners::Opener> openers = builtWindows();
    return openers;
}

}  // namespace

bool WindowOpeners::has(const QString& window)
{
    const auto it = registry().find(window);
    return it != registry().end() && it->second;
}

bool WindowOpeners::open(const QString& window)
{
    const auto it = registry().find(window);
    if (it == registry().end() || !it->second)
        return false;
    // A copy: the opener may replace itself while it runs.
    const Opener opener = it->second;
    opener();
    return true;
}

bool WindowOpeners::openOrSay(const QString& window)
{
    if (open(window))
        return true;
    tell(QString::fromLatin1(kNotBuilt));
    return false;
}

WindowOpeners::Opener WindowOpeners::set(const QString& window, Opener opener)
{
    Opener old;
    const auto it = registry().find(window);
    if (it != registry().end()) {
        old = std::move(it->second);
        registry().erase(it);
    }
    if (opener)
        registry().emplace(window, std::move(opener));
    return old;
}

}  // namespace lekha::ui
