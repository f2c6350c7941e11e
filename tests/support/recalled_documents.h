#pragma once

// A document as a window holds it once it recalled the stored one of its number and typed it
// afresh: loaded, with the stamp of the rows stored now, so that its save replaces them.

#include "engine/entry/document_store.h"
#include "engine/entry/entry_store.h"
#include "support/found.h"
#include "support/test_settings.h"
#include "support/working_books.h"

namespace lekha::test {

inline entry::Document recalledAs(const entry::DocKind& kind, entry::Document doc,
                                  const db::Books& books = workingBooks())
{
    doc.state = entry::DocState::Loaded;
    doc.recalledStamp = readValue(entry::DocumentStore(kind, books).stamp(doc.header.number));
    return doc;
}

// What a window's number box tells as it reads `number` of the kind: the kind's not-found text, or
// what a stored one's recall says first (kBillCancelled); the failure where the read fails.
inline QString recallMessage(const entry::DocKind& kind, qint64 number)
{
    entry::KindEntryStore store(kind, programContext());
    const db::Result<entry::Recall<entry::Document>> read = store.load(number);
    return read ? read->message : read.error();
}

}  // namespace lekha::test
