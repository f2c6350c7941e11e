#pragma once

#include "engine/books/ledger.h"
#include "engine/db/books.h"
#include "engine/db/result.h"
#include "engine/db/rows_digest.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtGlobal>

#include <optional>
#include <vector>

// A document's save against the rows its window recalled it from: the store read a stamp of
// them with the document (a digest, db::RowsDigest), and its save stores nothing over rows that
// another window or counter changed, cancelled or deleted since.
namespace lekha::entry {

// The stamp of the rows a stored document stands in; none when nothing is stored.
using RecallStamp = std::optional<QByteArray>;

// One statement of the rows a stamp covers, with its bound values and the part of the document
// a failure to read them names ("The header").
struct StampedRows {
    QString sql;
    QVariantList values;
    const char* part;
};

// The stamp of the rows the statements read: none when the first `found` of them read no row
// (the document's own lines and header), whatever the others read. A failure names the part
// that could not be read.
db::Result<RecallStamp> stampOf(QSqlDatabase& db, const std::vector<StampedRows>& rows, int found);
// The same in parts, for a store that digests some rows as it reads them: the rows the
// statements read added to `digest`, and how many of them the first `counted` read.
db::Result<qint64> addStamped(QSqlDatabase& db, const std::vector<StampedRows>& rows, int counted,
                              db::RowsDigest& digest);
// The stamp of the digest's rows; none where they are not `stored`.
RecallStamp stampOf(const db::RowsDigest& digest, bool stored);

// What became of a recalled document by the time of its save.
enum class SinceRecall { Unchanged, Changed, Cancelled, Deleted };

// The rows stored now (`now`, and whether they are cancelled) against the stamp the document was
// recalled with: a document that carries no stamp was never read from the file and so stands
// over nothing it saw.
SinceRecall sinceRecall(const RecallStamp& recalled, const RecallStamp& now, bool cancelledNow);
// The same told by whether rows are stored now and whether they stand as recalled.
SinceRecall sinceRecall(bool stored, bool asRecalled, bool cancelledNow);

// Why the save stored nothing, naming the document by its number's name and the number ("SALE
// NO" and 5) and what became of it.
QString changedSinceRecall(const QString& numberName, qint64 number, SinceRecall what);

// "SELECT columns FROM table WHERE where ORDER BY rowid": the stored rows in the order written.
QString stampedSelect(const QStringList& columns, const QString& table, const QString& where);
// Every column of the rows of `table` under the number in BILL_NO.
StampedRows stampedNumberRows(const QString& table, qint64 number, const char* part);
// The owner's postings as its save and cancel write them; the groups a trial balance puts
// right are no part of them.
StampedRows stampedPostings(const db::Books& books, const books::PostingOwner& owner);

}  // namespace lekha::entry
