#include "ui/shell/opener_table.h"

#include "engine/entry/doc_kinds.h"
#include "ui/entry/open_document.h"
#include "ui/kit/document_openers.h"
#include "ui/kit/master_openers.h"
#include "ui/kit/opener_rows.h"
#include "ui/kit/window_openers.h"
#include "ui/vouchers/voucher_window.h"

#include <map>

namespace lekha::ui {

namespace {

using books::DocumentKind;
using vouchers::VoucherKindId;

std::map<QString, WindowOpeners::Opener> builtWindows()
{
    std::map<QString, WindowOpeners::Opener> windows;
    for (OpenerRows (*folder)() :
         {entryOpeners, orderOpeners, masterOpeners, reportOpeners, voucherOpeners, schoolOpeners,
          restaurantOpeners, payrollOpeners, shellOpeners})
        for (OpenerRow& row : folder())
            windows.emplace(QString::fromLatin1(row.window), std::move(row.open));
    return windows;
}

// The windows that open a document by its number: every entry and voucher window.
std::map<DocumentKind, DocumentOpeners::Opener> builtOpeners()
{
    std::map<DocumentKind, DocumentOpeners::Opener> openers;
    const std::pair<DocumentKind, const entry::DocKind*> entries[] = {
        {DocumentKind::Sale, &entry::kSaleKind},
        {DocumentKind::Purchase, &entry::kPurchaseKind},
        {DocumentKind::SaleReturn, &entry::kSalesReturnKind},
        {DocumentKind::PurchaseReturn, &entry::kPurchaseReturnKind},
        {DocumentKind::StockIn, &entry::kStockInKind},
        {DocumentKind::StockOut, &entry::kStockOutKind},
    };
    for (const auto& [document, kind] : entries)
        openers.emplace(document, [kind](qint64 number, DocumentOpeners::Caller) {
            openDocument(*kind, number);
        });
    // The contra opened from the items-and-bank ledger is its older form.
    struct VoucherOpener {
        DocumentKind document;
        VoucherKindId kind;
        bool olderFromBankLedger = false;
    };
    const VoucherOpener vouchers[] = {
        {DocumentKind::Payment, VoucherKindId::Payment},
        {DocumentKind::Receipt, VoucherKindId::Receipt},
        {DocumentKind::Journal, VoucherKindId::Journal},
        {DocumentKind::Contra, VoucherKindId::Contra, true},
        {DocumentKind::DebitNote, VoucherKindId::DebitNote},
        {DocumentKind::CreditNote, VoucherKindId::CreditNote},
    };
    for (const VoucherOpener& v : vouchers)
        openers.emplace(v.document, [v](qint64 number, DocumentOpeners::Caller caller) {
            const bool older =
                v.olderFromBankLedger && caller == DocumentOpeners::Caller::ItemsAndBankLedger;
            openVoucher(v.kind, number,
                        older ? VoucherHandOver::OlderContraLedger : VoucherHandOver::Ledger);
        });
    return openers;
}

}  // namespace

void installOpeners()
{
    WindowOpeners::install(builtWindows());
    DocumentOpeners::install(builtOpeners());
    MasterOpeners::install(masterTable());
}

}  // namespace lekha::ui
