/*
 * Tells whether a stored document still stands as it did when it was recalled. The statements that
 * cover its rows are run into one digest, which counts as a stamp only when the document's own
 * rows were found. Two stamps are then compared, and the result chooses the words of the refusal.
 * The stamps can be compared only if both come from the same statements in the same order.
 */
#include "engine/entry/recall_stamp.h"

#include "engine/db/rows_digest.h"

namespace lekha::entry {

db::Result<qint64> addStamped(QSqlDatabase& db, const std::vector<StampedRows>& rows, int counted,
                              db::RowsDigest& digest)
{
    qint64 found = 0;
    for (int i = 0; i < int(rows.size()); ++i) {
        const StampedRows& r = rows[size_t(i)];
        const db::Result<qint64> read = digest.add(db, r.sql, r.values);
        if (!read)
            return db::failureOf(QString::fromLatin1(r.part), read.failure());
        // Each statement's rows go into the digest, but only the first `counted` add to the sum:
        // with `counted` 2 and reads of 1, 4 and 6 rows, the result is 5.
        if (i < counted)
            found += *read;
    }
    return found;
}

RecallStamp stampOf(const db::RowsDigest& digest, bool stored)
{
    return stored ? RecallStamp(digest.result()) : RecallStamp();
}

db::Result<RecallStamp> stampOf(QSqlDatabase& db, const std::vector<StampedRows>& rows, int found)
{
    db::RowsDigest digest;
    const db::Result<qint64> stored = addStamped(db, rows, found, digest);
    if (!stored)
        return stored.failure();
    return stampOf(digest, *stored > 0);
}

SinceRecall sinceRecall(const RecallStamp& recalled, const RecallStamp& now, bool cancelledNow)
{
    // Both stamps must be present before they are dereferenced. A document recalled without a
    // stamp therefore never passes as unchanged while rows are stored under its number.
    return sinceRecall(now.has_value(), recalled && now && *recalled == *now, cancelledNow);
}

SinceRecall sinceRecall(bool stored, bool asRecalled, bool cancelledNow)
{
    if (!stored)
        return SinceRecall::Deleted;
    // This test comes before the cancelled one, so a document that was already cancelled when
    // recalled, and is untouched since, counts as unchanged.
    if (asRecalled)
        return SinceRecall::Unchanged;
    return cancelledNow ? SinceRecall::Cancelled : SinceRecall::Changed;
}

QString changedSinceRecall(const QString& numberName, qint64 number, SinceRecall what)
{
    const char* happened = what == SinceRecall::Cancelled ? "WAS CANCELLED"
                           : what == SinceRecall::Deleted
                               ? "WAS DELETED"
                               : "WAS CHANGED BY ANOTHER WINDOW OR COUNTER";
    return QStringLiteral("%1 %2 %3 SINCE IT WAS RECALLED, NOTHING IS SAVED")
        .arg(numberName)
        .arg(number)
        .arg(QLatin1String(happened));
}

// The three parts go into the SQL text as they are; a value belongs in a placeholder within
// `where`, bound by the caller.
QString stampedSelect(const QStringList& columns, const QString& table, const QString& where)
{
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY rowid")
        .arg(columns.join(QStringLiteral(", ")), table, where);
}

StampedRows stampedNumberRows(const QString& table, qint64 number, const char* part)
{
    return {
        stampedSelect({QStringLiteral("*")}, table, QStringLiteral("BILL_NO = ?")), {number}, part};
}

StampedRows stampedPostings(const db::Books& books, const books::PostingOwner& owner)
{
    // Only these columns enter the stamp, so a change to another LEDGER column does not make the
    // document read as changed.
    static const QStringList kPosted{QStringLiteral("LRDATE"),     QStringLiteral("NAME"),
                                     QStringLiteral("DEBIT"),      QStringLiteral("CREDIT"),
                                     QStringLiteral("VCH_REM"),    QStringLiteral("ac_name1"),
                                     QStringLiteral("DESCRIPTION")};
    return {
        stampedSelect(
            kPosted, books.table(QStringLiteral("LEDGER")),
            QStringLiteral("%1 = ? AND ETYPE = ?").arg(QLatin1String(books::keyColumn(owner.key)))),
        {owner.number, owner.etype},
        "The postings"};
}

}  // namespace lekha::entry
