#pragma once

#include <QString>

#include <optional>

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
    FeeRegister,  // the last: callerOfTag walks up to it
};

// The caller's tag as the windows that still read CALLER_FORM compare it.
QString tagOf(ReportCaller caller);

// The caller whose tag is exactly `tag`; none for any other text. For the report dialogs opened
// without a caller by a window that still hands one in CALLER_FORM.
std::optional<ReportCaller> callerOfTag(const QString& tag);

}  // namespace lekha::dialogs
