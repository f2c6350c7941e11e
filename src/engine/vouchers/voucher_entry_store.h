#pragma once

#include "engine/db/books.h"
#include "engine/db/context.h"
#include "engine/entry/entry_store.h"
#include "engine/vouchers/voucher.h"

#include <QString>

#include <utility>

namespace lekha::vouchers {

// How the voucher asked for reached the window: typed into its number box, or handed over by a
// voucher list or a ledger. A cancelled voucher is shown where it was typed, but for the kinds
// against a payment mode, whose window gives way to its next new voucher; a list's leaves an
// empty voucher under its number, a ledger's the next new voucher.
enum class VoucherRecall { Typed, FromList, FromLedger };

// The vouchers of one kind in the books the window works on (VoucherStore), each change one
// transaction, on the context's books at each call.
class VoucherEntryStore : public entry::EntryStoreOf<Voucher> {
public:
    VoucherEntryStore(VoucherKindId kind, Context context)
        : m_kind(kind), m_context(std::move(context))
    {
    }

    // Until set again, the recalls come the way `recall` says.
    void recallBy(VoucherRecall recall) { m_recall = recall; }

    db::Books books() override { return m_context.books(); }
    db::Result<qint64> nextNumber() override;
    bool exists(qint64 number) override;
    db::Result<entry::Recall<Voucher>> load(qint64 number) override;
    // A voucher posts whenever it is saved.
    db::Result<entry::Stored<Voucher>> save(const Voucher& voucher, bool post) override;
    entry::StoreResult remove(qint64 number, const QString& userType) override;

private:
    VoucherKindId m_kind;
    Context m_context;
    VoucherRecall m_recall = VoucherRecall::Typed;
};

}  // namespace lekha::vouchers
