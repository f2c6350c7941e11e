/*
 * Gives the fee bill window its bills through a FeeBillStore built anew on the books that m_books
 * returns at each call. Results are recast into the forms the window's flow reads, with a failed
 * read kept apart from a missing bill in load.
 */
#include "engine/entry/fee_bill_entry_store.h"

#include "engine/entry/entry_lists.h"
#include "engine/entry/next_number.h"

namespace lekha::entry {

db::Result<qint64> FeeBillEntryStore::nextNumber()
{
    return nextNumberOf(FeeBillStore(m_books()).nextNumber());
}

bool FeeBillEntryStore::exists(qint64 number)
{
    const db::Result<std::optional<FeeBill>> read = FeeBillStore(m_books()).load(number);
    // A failed read and a missing bill both answer false here; only load tells them apart.
    return read && *read;
}

db::Result<Recall<FeeBill>> FeeBillEntryStore::load(qint64 number)
{
    db::Result<std::optional<FeeBill>> read = FeeBillStore(m_books()).load(number);
    if (!read)
        return read.failure();
    if (!*read)
        return Recall<FeeBill>{.document = std::nullopt,
                               .message = QString::fromLatin1(kFeeBillNotFound)};
    return Recall<FeeBill>{.document = std::move(*read), .message = {}};
}

db::Result<Stored<FeeBill>> FeeBillEntryStore::save(const FeeBill& bill, bool)
{
    const FeeSaveResult r = FeeBillStore(m_books()).save(bill);
    if (!r.saved)
        return db::Failure{r.message};
    // The result supplies the number and stamp, the caller's bill the rest, so the returned copy
    // stands as a stored bill under its final number.
    Stored<FeeBill> stored{.document = bill, .message = r.message};
    stored.document.number = r.number;
    stored.document.stored = true;
    stored.document.recalledStamp = r.stamp;
    return stored;
}

StoreResult FeeBillEntryStore::remove(qint64 number, const QString& userType)
{
    const FeeSaveResult r = FeeBillStore(m_books()).remove(number, userType);
    return {.done = r.saved, .message = r.message};
}

}  // namespace lekha::entry
