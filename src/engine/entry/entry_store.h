#pragma once

#include "engine/db/books.h"
#include "engine/entry/document.h"
#include "engine/entry/document_store.h"

#include <QString>
#include <QtGlobal>

namespace lekha::entry {

struct DocKind;
struct EditMode;

// The next number of a new document; `message` says why none could be read (`failure`: told as
// a failed read).
struct NextNumber {
    qint64 number = 0;
    QString message;
    bool failure = false;
};

// The stored documents an entry window works with, each change one transaction.
class EntryStore {
public:
    virtual ~EntryStore() = default;
    // The books worked on now: their year's dates bound the date box.
    virtual db::Books books() = 0;
    virtual NextNumber nextNumber() = 0;
    // A read that fails says no.
    virtual bool exists(qint64 number) = 0;
    virtual LoadResult load(qint64 number) = 0;
    // `post`: the document goes into the books (a challan the user chose not to post does not).
    virtual SaveResult save(const Document& doc, bool post) = 0;
    virtual StoreResult remove(qint64 number, const QString& userType) = 0;
};

// A kind's documents in the books the window works on (DocumentStore), on the books current at
// each call.
class KindEntryStore : public EntryStore {
public:
    using Books = db::Books (*)();
    KindEntryStore(const DocKind& kind, Books books) : m_kind(kind), m_books(books) {}

    db::Books books() override { return m_books(); }
    NextNumber nextNumber() override;
    bool exists(qint64 number) override;
    LoadResult load(qint64 number) override;
    SaveResult save(const Document& doc, bool post) override;
    StoreResult remove(qint64 number, const QString& userType) override;

private:
    const DocKind& m_kind;
    Books m_books;
};

// A bill edit window's bills: its kind's documents, recalled and rewritten as the edit mode
// does (bill_edit.h); it deletes none.
class EditEntryStore : public EntryStore {
public:
    using Books = db::Books (*)();
    EditEntryStore(const EditMode& mode, Books books) : m_mode(mode), m_books(books) {}

    db::Books books() override { return m_books(); }
    NextNumber nextNumber() override;
    bool exists(qint64 number) override;
    LoadResult load(qint64 number) override;
    SaveResult save(const Document& doc, bool post) override;
    StoreResult remove(qint64 number, const QString& userType) override;

private:
    const EditMode& m_mode;
    Books m_books;
};

}  // namespace lekha::entry
