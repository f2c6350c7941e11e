/*
 * Ties each transaction list to its document kind and menu command in one fixed table that can be
 * searched from either side, and builds and tests the remark texts.
 */
#include "engine/registers/lists/list_kinds.h"

#include "engine/entry/doc_kinds.h"

namespace lekha::registers {

namespace {

using dialogs::ReportCaller;

const ListKind kLists[] = {
    {&entry::kSaleKind, ReportCaller::SaleList, "FRMSLLIST", "LIST OF SALE  VOUCHER"},
    {&entry::kPurchaseKind, ReportCaller::PurchaseList, "FRMPULIST", "LIST OF PURCHASE VOUCHER"},
    {&entry::kPurchaseReturnKind, ReportCaller::PurchaseReturnList, "FRMPRLIST",
     "LIST OF PURCHASE RETURN  VOUCHER"},
    {&entry::kSalesReturnKind, ReportCaller::SalesReturnList, "FRMSRLIST",
     "LIST OF SALES RETURN VOUCHER"},
    {&entry::kStockInKind, ReportCaller::StockJournalList, "FRMST_J_LIST",
     "LIST OF STOCK JOURNAL ENTRY"},
    {&entry::kStockOutKind, ReportCaller::BreakageList, "FRMST_J_O_LIST",
     "LIST OF BREAKAGE EXPIRY LIST"},
};

}  // namespace

const ListKind* listKindOf(ReportCaller caller)
{
    for (const ListKind& l : kLists)
        if (l.caller == caller)
            return &l;
    return nullptr;
}

const ListKind& listKindOf(entry::DocKindId id)
{
    for (const ListKind& l : kLists)
        if (entry::kindId(*l.kind) == id)
            return l;
    // A reference cannot be null, so a document kind absent from the table gets the first entry,
    // the sale list.
    return kLists[0];
}

QString numberCell(const QString& remark, qint64 number)
{
    // Only an empty remark is replaced, so a remark of one blank gives the same text; "CASH" and
    // 12 give "CASH   12".
    return (remark.isEmpty() ? QStringLiteral(" ") : remark) + QStringLiteral("   ") +
           QString::number(number);
}

bool isCancelRemark(const QString& remark)
{
    // Case and blanks count: neither "cancel" nor "CANCEL " matches.
    return remark == QLatin1String("CANCEL");
}

}  // namespace lekha::registers
