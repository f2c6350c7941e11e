#pragma once

#include "engine/db/books.h"
#include "engine/entry/entry_store.h"
#include "engine/entry/fee_bill_store.h"

namespace lekha::entry {

// A stored fee bill read back for its window's flow; one that cannot be read is none of it.
struct FeeLoadResult {
    bool found = false;
    QString message;  // why nothing was read
    FeeBill document;
    bool unreadable = false;
};

// A fee bill's save: the bill as stored, under the number it took.
struct FeeEntrySaveResult {
    bool saved = false;
    QString message;
    FeeBill bill;
};

template <>
struct StoreResults<FeeBill> {
    using Loaded = FeeLoadResult;
    using Saved = FeeEntrySaveResult;
};

// The fee bills of the books the window works on (FeeBillStore), each change one transaction,
// on the books current at each call.
class FeeBillEntryStore : public EntryStoreOf<FeeBill> {
public:
    using Books = db::Books (*)();
    explicit FeeBillEntryStore(Books books) : m_books(books) {}

    db::Books books() override { return m_books(); }
    NextNumber nextNumber() override;
    bool exists(qint64 number) override;
    FeeLoadResult load(qint64 number) override;
    // A fee bill posts whenever it is saved.
    FeeEntrySaveResult save(const FeeBill& bill, bool post) override;
    StoreResult remove(qint64 number, const QString& userType) override;

private:
    Books m_books;
};

}  // namespace lekha::entry
