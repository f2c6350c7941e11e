/*
 * Fits VoucherStore to the calls of an entry window, translating its results into recalls, stored
 * documents and messages. A store is made for each call from the kind and the current books, so
 * none is kept between calls.
 */
#include "engine/vouchers/voucher_entry_store.h"

#include "engine/entry/next_number.h"
#include "engine/vouchers/voucher_store.h"

namespace lekha::vouchers {

db::Result<qint64> VoucherEntryStore::nextNumber()
{
    return entry::nextNumberOf(VoucherStore(m_kind, m_context.books()).nextNumber());
}

bool VoucherEntryStore::exists(qint64 number)
{
    const db::Result<LoadResult> read = VoucherStore(m_kind, m_context.books()).load(number);
    // A failed read also answers false, so false alone does not prove the number free.
    return read && read->found;
}

db::Result<entry::Recall<Voucher>> VoucherEntryStore::load(qint64 number)
{
    const db::Result<LoadResult> read = VoucherStore(m_kind, m_context.books()).load(number);
    if (!read)
        return read.failure();
    // A number without a voucher is a successful read with neither document nor message.
    if (!read->found)
        return entry::Recall<Voucher>{
            .document = std::nullopt, .message = {}, .asksOnRecall = true, .nextInstead = false};
    // A voucher without a notice is handed over in every case. One with a notice is handed over,
    // notice included, only when its number was typed and its kind is not againstPayMode.
    if (read->notice.isEmpty() ||
        (m_recall == VoucherRecall::Typed && !voucherKind(m_kind).againstPayMode))
        return entry::Recall<Voucher>{.document = read->voucher,
                                      .message = read->notice,
                                      .asksOnRecall = true,
                                      .nextInstead = false};
    // A cancelled voucher not shown.
    const bool next = m_recall == VoucherRecall::FromLedger || voucherKind(m_kind).againstPayMode;
    return entry::Recall<Voucher>{
        .document = std::nullopt, .message = read->notice, .asksOnRecall = true, .nextInstead = next};
}

db::Result<entry::Stored<Voucher>> VoucherEntryStore::save(const Voucher& voucher, bool)
{
    // The store works on this copy, and the copy goes back as the document; when the save fails it
    // is dropped and the caller's voucher is as before.
    Voucher saved = voucher;
    const StoreResult r = VoucherStore(m_kind, m_context.books()).save(saved);
    if (!r.ok)
        return db::Failure{r.message};
    return entry::Stored<Voucher>{.document = saved, .message = r.message};
}

entry::StoreResult VoucherEntryStore::remove(qint64 number, const QString& userType)
{
    const StoreResult r = VoucherStore(m_kind, m_context.books()).remove(number, userType);
    // The message is passed on whether or not the removal was done.
    return {.done = r.ok, .message = r.message};
}

}  // namespace lekha::vouchers
