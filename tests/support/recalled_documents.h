#pragma once

// A document as a window holds it once it recalled the stored one of its number and typed it
// afresh: loaded, with the stamp of the rows stored now, so that its save replaces them.

#include "engine/entry/document_store.h"
#include "support/found.h"
#include "support/working_books.h"

namespace lekha::test {

inline entry::Document recalledAs(const entry::DocKind& kind, entry::Document doc,
                                  const db::Books& books = workingBooks())
{
    doc.state = entry::DocState::Loaded;
    doc.recalledStamp = readValue(entry::DocumentStore(kind, books).stamp(doc.header.number));
    return doc;
}

}  // namespace lekha::test
