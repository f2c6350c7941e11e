#pragma once

#include <QString>

namespace lekha::dialogs {

// The report a command of the menu or the desktop asks for: the date dialog, the report option
// dialog, the ledger options and the lists open or fill the report it names.
enum class ReportCaller {
    SaleList,
    PurchaseList,
    SalesReturnList,
    PurchaseReturnList,
    PaymentList,
    ReceiptList,
    JournalList,
    ContraList,
    StockJournalList,
    BreakageList,
    OrderList,
    WarrantyList,
    DebitNoteList,
    CreditNoteList,
    Stock,
    ItemProfit,
    DayBook,
    SalePurchaseRegister,
    GstRegister,
    HsnRegister,
    AccountLedger,
    LedgerWithItems,
    TrialBalance,
    ProfitAndLoss,
    BalanceSheet,
    BankBook,
    FeeRegister,
};

// The caller's tag as the windows that still read CALLER_FORM compare it.
QString tagOf(ReportCaller caller);

}  // namespace lekha::dialogs
