#include "engine/vouchers/voucher_entry_store.h"

#include "engine/entry/next_number.h"
#include "engine/vouchers/voucher_store.h"

namespace lekha::vouchers {

entry::NextNumber VoucherEntryStore::nextNumber()
{
    return entry::nextNumberOf(VoucherStore(m_kind, m_context.books()).nextNumber());
}

bool VoucherEntryStore::exists(qint64 number)
{
    const db::Result<LoadResult> read = VoucherStore(m_kind, m_context.books()).load(number);
    return read && read->found;
}

VoucherLoadResult VoucherEntryStore::load(qint64 number)
{
    const db::Result<LoadResult> read = VoucherStore(m_kind, m_context.books()).load(number);
    if (!read)
        return {.found = false,
                .message = read.error(),
                .document = {},
                .unreadable = true,
                .nextInstead = false};
    if (!read->found)
        return {.found = false,
                .message = {},
                .document = {},
                .unreadable = false,
                .nextInstead = false};
    if (read->notice.isEmpty() ||
        (m_recall == VoucherRecall::Typed && !voucherKind(m_kind).againstPayMode))
        return {.found = true,
                .message = read->notice,
                .document = read->voucher,
                .unreadable = false,
                .nextInstead = false};
    // A cancelled voucher not shown.
    const bool next = m_recall == VoucherRecall::FromLedger || voucherKind(m_kind).againstPayMode;
    return {.found = false,
            .message = read->notice,
            .document = {},
            .unreadable = false,
            .nextInstead = next};
}

VoucherEntrySaveResult VoucherEntryStore::save(const Voucher& voucher, bool)
{
    VoucherEntrySaveResult result{.saved = false, .message = {}, .voucher = voucher};
    const StoreResult r = VoucherStore(m_kind, m_context.books()).save(result.voucher);
    result.saved = r.ok;
    result.message = r.message;
    return result;
}

entry::StoreResult VoucherEntryStore::remove(qint64 number, const QString& userType)
{
    const StoreResult r = VoucherStore(m_kind, m_context.books()).remove(number, userType);
    return {.done = r.ok, .message = r.message};
}

}  // namespace lekha::vouchers
