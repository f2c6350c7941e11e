#include "engine/registers/lists/list_kinds.h"

namespace lekha::registers {

namespace {

const ListKind kLists[] = {
    {&entry::kSaleKind, "FRMSLLIST", "LIST OF SALE  VOUCHER"},
    {&entry::kPurchaseKind, "FRMPULIST", "LIST OF PURCHASE VOUCHER"},
    {&entry::kPurchaseReturnKind, "FRMPRLIST", "LIST OF PURCHASE RETURN  VOUCHER"},
    {&entry::kSalesReturnKind, "FRMSRLIST", "LIST OF SALES RETURN VOUCHER"},
    {&entry::kStockInKind, "FRMST_J_LIST", "LIST OF STOCK JOURNAL ENTRY"},
    {&entry::kStockOutKind, "FRMST_J_O_LIST", "LIST OF BREAKAGE EXPIRY LIST"},
};

}  // namespace

const ListKind* listKindOf(const QString& callerForm)
{
    for (const ListKind& l : kLists)
        if (callerForm == QLatin1String(l.tag) ||
            callerForm == QLatin1String(l.kind->texts.windowName))
            return &l;
    return nullptr;
}

const ListKind& listKindOf(entry::DocKindId id)
{
    for (const ListKind& l : kLists)
        if (l.kind->id == id)
            return l;
    return kLists[0];
}

QString numberCell(const QString& remark, qint64 number)
{
    return (remark.isEmpty() ? QStringLiteral(" ") : remark) + QStringLiteral("   ") +
           QString::number(number);
}

bool isCancelRemark(const QString& remark)
{
    return remark == QLatin1String("CANCEL");
}

}  // namespace lekha::registers
