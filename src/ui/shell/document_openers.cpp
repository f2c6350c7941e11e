/*
 * Maps kinds of document to the function that shows such a document by its number. The table is
 * filled with the built-in openers at its first use; open() and has() read it, and set() swaps
 * single entries. They share the one table in registry(), so a replaced opener counts for every
 * later call.
 */
#include "ui/shell/document_openers.h"

#include "engine/entry/doc_kind.h"
#include "ui/entry/open_document.h"
#include "ui/vouchers/voucher_window.h"

#include <map>

namespace lekha::ui {

namespace {

using books::DocumentKind;
using vouchers::VoucherKindId;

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
    // Each lambda copies the pointer to the kind, because the entries array is gone when this
    // function returns. The caller plays no part for these documents.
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
            // Both conditions must hold. A contra opened from the items-and-bank ledger gives
            // OlderContraLedger; the same contra from another caller, or a payment from that
            // ledger, gives Ledger.
            const bool older =
                v.olderFromBankLedger && caller == DocumentOpeners::Caller::ItemsAndBankLedger;
            openVoucher(v.kind, number,
                        older ? VoucherHandOver::OlderContraLedger : VoucherHandOver::Ledger);
        });
    return openers;
}

std::map<DocumentKind, DocumentOpeners::Opener>& registry()
{
    static std::map<DocumentKind, DocumentOpeners::Opener> openers = builtOpeners();
    return openers;
}

}  // namespace

bool DocumentOpeners::has(books::DocumentKind kind)
{
    const auto it = registry().find(kind);
    return it != registry().end() && it->second;
}

bool DocumentOpeners::open(books::DocumentKind kind, qint64 number, Caller caller)
{
    const auto it = registry().find(kind);
    if (it == registry().end() || !it->second)
        return false;
    const Opener opener = it->second;  // a copy: the opener may replace itself
    opener(number, caller);
    return true;
}

DocumentOpeners::Opener DocumentOpeners::set(books::DocumentKind kind, Opener opener)
{
    // operator[] adds an empty entry for an unknown kind, so old is then empty too. The erase
    // removes that entry or the moved-from one; without it emplace() would keep the existing entry
    // and drop the new opener.
    Opener old = std::move(registry()[kind]);
    registry().erase(kind);
    if (opener)
        registry().emplace(kind, std::move(opener));
    return old;
}

DocumentOpeners::Opener DocumentOpeners::set(books::DocumentKind kind,
                                             std::function<void(qint64 number)> opener)
{
    // An empty function must not be wrapped: the lambda around it would count as a filled opener,
    // has() would say true and the call would throw.
    if (!opener)
        return set(kind, Opener());
    return set(kind,
               Opener([opener = std::move(opener)](qint64 number, Caller) { opener(number); }));
}

}  // namespace lekha::ui
