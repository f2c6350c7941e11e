#pragma once

#include "engine/entry/entry_store.h"

namespace lekha::restaurant {

// The kitchen tickets as the ticket window's flow reads and saves them (OrderStore over the
// ticket's kind), each change one transaction. A billed or cancelled ticket comes back with
// its reason to tell, and is shown without being typed into.
class KotEntryStore : public entry::EntryStoreOf<entry::Order> {
public:
    explicit KotEntryStore(Context context) : m_context(std::move(context)) {}

    db::Books books() override { return m_context.books(); }
    db::Result<qint64> nextNumber() override;
    bool exists(qint64 number) override;
    db::Result<entry::Recall<entry::Order>> load(qint64 number) override;
    db::Result<entry::Stored<entry::Order>> save(const entry::Order& ticket, bool post) override;
    // The ticket window deletes nothing: CANCEL zeroes a ticket's lines.
    entry::StoreResult remove(qint64, const QString&) override { return {}; }
    entry::StoreResult cancel(qint64 number) override;

    // The ticket last loaded is billed or cancelled.
    bool loadedClosed() const { return m_loadedClosed; }

private:
    Context m_context;
    bool m_loadedClosed = false;
};

}  // namespace lekha::restaurant
