#pragma once

#include "engine/db/books.h"
#include "engine/entry/entry_store.h"
#include "engine/entry/fee_bill_store.h"

namespace lekha::entry {

// The fee bills of the books the window works on (FeeBillStore), each change one transaction,
// on the books current at each call.
class FeeBillEntryStore : public EntryStoreOf<FeeBill> {
public:
    using Books = db::Books (*)();
    explicit FeeBillEntryStore(Books books) : m_books(books) {}

    db::Books books() override { return m_books(); }
    db::Result<qint64> nextNumber() override;
    bool exists(qint64 number) override;
    // One that cannot be read is none of it: the failure, kFeeBillUnreadable over why.
    db::Result<Recall<FeeBill>> load(qint64 number) override;
    // A fee bill posts whenever it is saved.
    db::Result<Stored<FeeBill>> save(const FeeBill& bill, bool post) override;
    StoreResult remove(qint64 number, const QString& userType) override;

private:
    Books m_books;
};

}  // namespace lekha::entry
