#pragma once

#include "engine/entry/entry_store.h"

namespace lekha::restaurant {

// The table bills as the table bill window's flow reads and saves them (DocumentStore over the
// table bill's kind), each change one transaction: nothing posted, a number without a bill
// read in silence, a bill saved again at the time it was billed, deleted by any user.
class TableBillEntryStore : public entry::EntryStore {
public:
    explicit TableBillEntryStore(Context context) : m_context(std::move(context)) {}

    db::Books books() override { return m_context.books(); }
    db::Result<qint64> nextNumber() override;
    bool exists(qint64 number) override;
    db::Result<entry::Recall<entry::Document>> load(qint64 number) override;
    db::Result<entry::Stored<entry::Document>> save(const entry::Document& bill,
                                                    bool post) override;
    entry::StoreResult remove(qint64 number, const QString& userType) override;
    QString notStored(qint64 number) override;

private:
    Context m_context;
};

}  // namespace lekha::restaurant
