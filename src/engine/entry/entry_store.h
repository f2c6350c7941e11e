#pragma once

#include "engine/db/books.h"
#include "engine/db/context.h"
#include "engine/entry/document.h"
#include "engine/entry/document_store.h"
#include "engine/entry/entry_store_results.h"
#include "engine/entry/order_store.h"

#include <QString>
#include <QtGlobal>

namespace lekha::entry {

struct DocKind;
struct EditMode;
struct OrderKind;

// A store's save as its window's flow reads it: stored, with the document and what to tell, or
// refused and why.
inline db::Result<Stored<Document>> storedOf(SaveResult saved)
{
    if (!saved.saved)
        return db::Failure{std::move(saved.message)};
    return Stored<Document>{.document = std::move(saved.document),
                            .message = std::move(saved.message)};
}
inline db::Result<Stored<Order>> storedOf(OrderSaveResult saved)
{
    if (!saved.saved)
        return db::Failure{std::move(saved.message)};
    return Stored<Order>{.document = std::move(saved.order), .message = std::move(saved.message)};
}

// The stored documents an entry window works with, each change one transaction.
template <class Doc>
class EntryStoreOf {
public:
    virtual ~EntryStoreOf() = default;
    // The books worked on now: their year's dates bound the date box.
    virtual db::Books books() = 0;
    // The number a new document takes (0: none, past the last one); the failure, told as a
    // failed read, when none can be read.
    virtual db::Result<qint64> nextNumber() = 0;
    // A read that fails says no.
    virtual bool exists(qint64 number) = 0;
    // The stored document, or none; a document that cannot be read is the failure, never none.
    virtual db::Result<Recall<Doc>> load(qint64 number) = 0;
    // `post`: the document goes into the books (a challan the user chose not to post does not).
    // The failure is the refusal or the failure that stored nothing.
    virtual db::Result<Stored<Doc>> save(const Doc& doc, bool post) = 0;
    virtual StoreResult remove(qint64 number, const QString& userType) = 0;
    // The stored document cancelled, where a window's recall question offers that; a store
    // that cancels nothing changes nothing.
    virtual StoreResult cancel(qint64) { return {}; }
    // What a delete or change of `number` tells where nothing is stored under it and the load
    // says nothing (its number box reads such a number in silence).
    virtual QString notStored(qint64) { return {}; }
};
using EntryStore = EntryStoreOf<Document>;

// A kind's documents in the books the window works on (DocumentStore), on the books current at
// each call.
class KindEntryStore : public EntryStore {
public:
    KindEntryStore(const DocKind& kind, Context context)
        : m_kind(kind), m_context(std::move(context))
    {
    }

    db::Books books() override { return m_context.books(); }
    db::Result<qint64> nextNumber() override;
    bool exists(qint64 number) override;
    db::Result<Recall<Document>> load(qint64 number) override;
    db::Result<Stored<Document>> save(const Document& doc, bool post) override;
    StoreResult remove(qint64 number, const QString& userType) override;

private:
    const DocKind& m_kind;
    Context m_context;
};

// A bill edit window's bills: its kind's documents, recalled and rewritten as the edit mode
// does (bill_edit.h); it deletes none.
class EditEntryStore : public EntryStore {
public:
    EditEntryStore(const EditMode& mode, Context context)
        : m_mode(mode), m_context(std::move(context))
    {
    }

    db::Books books() override { return m_context.books(); }
    db::Result<qint64> nextNumber() override;
    bool exists(qint64 number) override;
    db::Result<Recall<Document>> load(qint64 number) override;
    db::Result<Stored<Document>> save(const Document& doc, bool post) override;
    StoreResult remove(qint64 number, const QString& userType) override;

private:
    const EditMode& m_mode;
    Context m_context;
};

// An order window's orders or claims (OrderStore), saved under the context's user. The
// order cancel's store (`cancels`) tells on a recall why a billed or cancelled order stays as
// it is, and asks its question only of one it may cancel.
class OrderEntryStore : public EntryStoreOf<Order> {
public:
    OrderEntryStore(const OrderKind& kind, Context context, bool cancels = false)
        : m_kind(kind), m_context(std::move(context)), m_cancels(cancels)
    {
    }

    db::Books books() override { return m_context.books(); }
    db::Result<qint64> nextNumber() override;
    bool exists(qint64 number) override;
    db::Result<Recall<Order>> load(qint64 number) override;
    db::Result<Stored<Order>> save(const Order& order, bool post) override;
    StoreResult remove(qint64 number, const QString& userType) override;
    StoreResult cancel(qint64 number) override;
    QString notStored(qint64) override;

private:
    const OrderKind& m_kind;
    Context m_context;
    bool m_cancels;
};

}  // namespace lekha::entry
