#pragma once

// What the files of the document store share: its reads and writes of a document's rows that
// the save, the load and the delete or cancel all run.

#include "engine/books/bills.h"
#include "engine/books/ledger.h"
#include "engine/books/stock_formula.h"
#include "engine/db/books.h"
#include "engine/db/result.h"
#include "engine/entry/doc_kind.h"

#include <QString>

#include <optional>
#include <vector>

namespace lekha::entry::store_parts {

// The kind's rows of `base` under the number; a table the kind does not have has none.
bool deleteRows(const db::Books& books, const DocKind& kind, const char* base, qint64 number,
                QString* error);

// The document's postings under its own type and under the others the books may hold them as.
using PostingsChange = db::Result<void> (*)(const db::Books&, const books::PostingOwner&);

// `change` (removed, or kept at nothing) on the document's postings under each of its types.
bool changeOwnPostings(const db::Books& books, const DocKind& kind,
                       const books::PostingOwner& owner, PostingsChange change, QString* error);
bool deleteOwnPostings(const db::Books& books, const DocKind& kind,
                       const books::PostingOwner& owner, QString* error);

// The stock lines the kind's line table is; none for a table no stock reads.
std::optional<years::StockLines> stockLines(const DocKind& kind);
// A kind without batch columns moves no stock (the table bill).
bool movesStock(const DocKind& kind);

db::Result<bool> isAccount(const db::Books& books, const QString& name);

// A failure as the store's messages word it.
QString failed(const QString& error);
// A save's own read that failed: the save stops and says what it could not read.
db::Failure saveFailure(const char* what, const db::Failure& reason);

// What vouchers and notes settled on the bill; none for a kind no voucher settles.
db::Result<std::vector<books::Settlement>> settlementsOf(const db::Books& books,
                                                         const DocKind& kind, qint64 number);

}  // namespace lekha::entry::store_parts
