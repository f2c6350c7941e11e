#pragma once

#include "engine/db/books.h"
#include "engine/db/context.h"
#include "engine/entry/document.h"
#include "engine/entry/document_store.h"
#include "engine/entry/order_store.h"

#include <QString>
#include <QtGlobal>

namespace lekha::entry {

struct DocKind;
struct EditMode;
struct OrderKind;

// The next number of a new document; `message` says why none could be read (`failure`: told as
// a failed read).
struct NextNumber {
    qint64 number = 0;
    QString message;
    bool failure = false;
};

// A stored order or claim read back for its window's flow.
struct OrderLoadResult {
    bool found = false;
    // Why nothing was read; on a found one, what its recall tells (why the cancel window
    // leaves it as it stands).
    QString message;
    Order document;
    bool unreadable = false;
    // Its recall question is asked: its first line carries a mark, and nothing refused it.
    bool asksOnRecall = false;
};

// What a store's load and save give, by the document type.
template <class Doc>
struct StoreResults;
template <>
struct StoreResults<Document> {
    using Loaded = LoadResult;
    using Saved = SaveResult;
};
template <>
struct StoreResults<Order> {
    using Loaded = OrderLoadResult;
    using Saved = OrderSaveResult;
};

// The stored documents an entry window works with, each change one transaction.
template <class Doc>
class EntryStoreOf {
public:
    using Loaded = typename StoreResults<Doc>::Loaded;
    using Saved = typename StoreResults<Doc>::Saved;

    virtual ~EntryStoreOf() = default;
    // The books worked on now: their year's dates bound the date box.
    virtual db::Books books() = 0;
    virtual NextNumber nextNumber() = 0;
    // A read that fails says no.
    virtual bool exists(qint64 number) = 0;
    virtual Loaded load(qint64 number) = 0;
    // `post`: the document goes into the books (a challan the user chose not to post does not).
    virtual Saved save(const Doc& doc, bool post) = 0;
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
    NextNumber nextNumber() override;
    bool exists(qint64 number) override;
    LoadResult load(qint64 number) override;
    SaveResult save(const Document& doc, bool post) override;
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
    NextNumber nextNumber() override;
    bool exists(qint64 number) override;
    LoadResult load(qint64 number) override;
    SaveResult save(const Document& doc, bool post) override;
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
    NextNumber nextNumber() override;
    bool exists(qint64 number) override;
    OrderLoadResult load(qint64 number) override;
    OrderSaveResult save(const Order& order, bool post) override;
    StoreResult remove(qint64 number, const QString& userType) override;
    StoreResult cancel(qint64 number) override;
    QString notStored(qint64) override;

private:
    const OrderKind& m_kind;
    Context m_context;
    bool m_cancels;
};

}  // namespace lekha::entry
