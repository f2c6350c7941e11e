/*
 * Translates between the ReportCaller values and the text tags that windows compare, in both
 * directions. tagOf holds the one table of tags, and callerOfTag searches it by calling tagOf for
 * each value, so a tag changed there changes both ways at once. The tags must stay distinct, or
 * the later of two equal ones could no longer be found from its text.
 */
#include "engine/dialogs/report_caller.h"

namespace lekha::dialogs {

QString tagOf(ReportCaller caller)
{
    // No default: a caller added without its tag does not build.
    switch (caller) {
        case ReportCaller::SaleList:
            return QStringLiteral("FRMSLLIST");
        case ReportCaller::PurchaseList:
            return QStringLiteral("FRMPULIST");
        case ReportCaller::SalesReturnList:
            return QStringLiteral("FRMSRLIST");
        case ReportCaller::PurchaseReturnList:
            return QStringLiteral("FRMPRLIST");
        case ReportCaller::PaymentList:
            return QStringLiteral("FRMPAYLIST");
        case ReportCaller::ReceiptList:
            return QStringLiteral("FRMRECLIST");
        case ReportCaller::JournalList:
            return QStringLiteral("FRMJVMLIST");
        case ReportCaller::ContraList:
            return QStringLiteral("FRMCNLIST");
        case ReportCaller::StockJournalList:
            return QStringLiteral("FRMST_J_LIST");
        case ReportCaller::BreakageList:
            return QStringLiteral("FRMST_J_O_LIST");
        case ReportCaller::OrderList:
            return QStringLiteral("FRMODLIST");
        case ReportCaller::WarrantyList:
            return QStringLiteral("FRMWRLIST");
        case ReportCaller::DebitNoteList:
            // This tag and the next are plain words with spaces, so a tag cannot be taken for a
            // window name.
            return QStringLiteral("DEBIT NOTE LIST");
        case ReportCaller::CreditNoteList:
            return QStringLiteral("CREDIT NOTE LIST");
        case ReportCaller::Stock:
            return QStringLiteral("FRMSTOCK");
        case ReportCaller::ItemProfit:
            return QStringLiteral("FRMIT_PROF");
        case ReportCaller::DayBook:
            return QStringLiteral("FRMDB");
        case ReportCaller::SalePurchaseRegister:
            // This tag begins both FRMSLR4 and FRMSLR15 below, so a comparison by beginning would
            // mix up three registers.
            return QStringLiteral("FRMSLR");
        case ReportCaller::GstRegister:
            return QStringLiteral("FRMSLR4");
        case ReportCaller::HsnRegister:
            return QStringLiteral("FRMSLR15");
        case ReportCaller::AccountLedger:
            return QStringLiteral("FRMOLED");
        case ReportCaller::LedgerWithItems:
            return QStringLiteral("FRMLEDGER");
        case ReportCaller::TrialBalance:
            return QStringLiteral("FRMTRIAL");
        case ReportCaller::ProfitAndLoss:
            // The date-range dialog opens FRMPL for this caller; the tag and the window's name are
            // separate texts.
            return QStringLiteral("PL");
        case ReportCaller::BalanceSheet:
            return QStringLiteral("BSHEET");
        case ReportCaller::BankBook:
            return QStringLiteral("FRMBK");
        case ReportCaller::FeeRegister:
            // Differs from the GST register's FRMSLR4 by the missing first letter alone.
            return QStringLiteral("RMSLR4");
    }
    // Reached only by a number cast to ReportCaller that names none of its values.
    return {};
}

std::optional<ReportCaller> callerOfTag(const QString& tag)
{
    // Counts on the values running from 0 without gaps and on FeeRegister being the last. A value
    // added after it would have a tag that is not found here; one with a number of its own would
    // leave a gap to walk through.
    for (int c = 0; c <= int(ReportCaller::FeeRegister); ++c)
        if (tagOf(ReportCaller(c)) == tag)
            return ReportCaller(c);
    return std::nullopt;
}

}  // namespace lekha::dialogs
