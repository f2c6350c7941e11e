#include "engine/entry/fee_bill_entry_store.h"

#include "engine/entry/entry_lists.h"
#include "engine/entry/next_number.h"

namespace lekha::entry {

NextNumber FeeBillEntryStore::nextNumber()
{
    return nextNumberOf(FeeBillStore(m_books()).nextNumber());
}

bool FeeBillEntryStore::exists(qint64 number)
{
    return load(number).found;
}

FeeLoadResult FeeBillEntryStore::load(qint64 number)
{
    const db::Result<std::optional<FeeBill>> read = FeeBillStore(m_books()).load(number);
    if (!read)
        return {.found = false, .message = read.error(), .document = {}, .unreadable = true};
    if (!*read)
        return {.found = false,
                .message = QString::fromLatin1(kFeeBillNotFound),
                .document = {},
                .unreadable = false};
    return {.found = true, .message = {}, .document = **read, .unreadable = false};
}

FeeEntrySaveResult FeeBillEntryStore::save(const FeeBill& bill, bool)
{
    const FeeSaveResult r = FeeBillStore(m_books()).save(bill);
    FeeEntrySaveResult result{.saved = r.saved, .message = r.message, .bill = bill};
    if (r.saved) {
        result.bill.number = r.number;
        result.bill.stored = true;
        result.bill.recalledStamp = r.stamp;
    }
    return result;
}

StoreResult FeeBillEntryStore::remove(qint64 number, const QString& userType)
{
    const FeeSaveResult r = FeeBillStore(m_books()).remove(number, userType);
    return {.done = r.saved, .message = r.message};
}

}  // namespace lekha::entry
