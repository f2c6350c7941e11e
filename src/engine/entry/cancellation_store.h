#pragma once

#include "engine/db/books.h"
#include "engine/entry/entry_store.h"

namespace lekha::entry {

// What the sale bill cancellation window says of the bills it recalls and changes.
inline constexpr const char* kCancellationNotFound =
    "OTHER CHARGES BILL_NO NOT FOUND IT MAY BE IN FEE COLLECTION";
inline constexpr const char* kCancellationCancelled = "OTHER CHARGES IS CANCELLED SUCCESSFULY";
inline constexpr const char* kCancellationDeleted = "OTHER CHARGES IS DELETED SUCCESSFULY";

// The stored sale bills as the sale bill cancellation window works with them: recalled, the
// save cancelling the bill (its postings removed, its orders open again), the delete removing
// it; each change one transaction of the sale's store, for the user types that window lets
// through. Its clearing leaves 0 in the number box: it starts no bill of its own.
class CancellationStore : public EntryStore {
public:
    explicit CancellationStore(Context context) : m_context(std::move(context)) {}

    db::Books books() override { return m_context.books(); }
    db::Result<qint64> nextNumber() override;
    bool exists(qint64 number) override;
    // A cancelled bill comes back at nought, unannounced.
    db::Result<Recall<Document>> load(qint64 number) override;
    // `doc`: the stored bill, by its number; the session's user type decides who may.
    db::Result<Stored<Document>> save(const Document& doc, bool post) override;
    StoreResult remove(qint64 number, const QString& userType) override;

private:
    Context m_context;
};

}  // namespace lekha::entry
