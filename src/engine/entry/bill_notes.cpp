/*
 * Stores two records by BILL_NO: note lines in the table a NotesTable names, and numbered values
 * in BILL_INFO. A save deletes what the bill had and inserts one new row; a load reads the columns
 * back by position. Both directions take their column list from the same helper, which keeps the
 * positions in step. The delete and the insert are separate statements and no transaction is begun
 * here, so undoing them together rests with the caller.
 */
#include "engine/entry/bill_notes.h"

#include "engine/db/database.h"
#include "engine/db/rows.h"

#include <QStringList>

#include <algorithm>

namespace lekha::entry {

namespace {

// Counts from 1, as the columns do: "DNT" with 3 gives "DNT1, DNT2, DNT3".
QString numbered(const char* prefix, int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i);
    return names.join(QStringLiteral(", "));
}

// The count must equal the number of values bound, or the insert fails.
QString placeholders(int count)
{
    QStringList marks;
    for (int i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

QString noteColumns()
{
    return numbered("DNT", BillNotes::kLines);
}

QString infoColumns()
{
    return numbered("dbl_hd", BillInformation::kValues);
}

// Qt binds a null QString as SQL NULL; the empty literal is not null, so it is stored as text.
QString textOf(const QString& line)
{
    return line.isNull() ? QStringLiteral("") : line;
}

QString table(const db::Books& books, const NotesTable& t)
{
    return books.table(QString::fromLatin1(t.base));
}

}  // namespace

// A line of blanks counts as text here, since nothing is trimmed.
bool BillNotes::isEmpty() const
{
    return std::all_of(lines.begin(), lines.end(), [](const QString& l) { return l.isEmpty(); });
}

db::Result<void> deleteNotes(const db::Books& books, const NotesTable& t, qint64 billNo)
{
    QString error;
    // Only the bill number is bound: SQL takes no placeholder for a table name, so that goes into
    // the text.
    return db::outcome(
        db::write(books.db(),
                  QStringLiteral("DELETE FROM %1 WHERE BILL_NO = ?").arg(table(books, t)), {billNo},
                  &error),
        error);
}

db::Result<void> saveNotes(const db::Books& books, const NotesTable& t, qint64 billNo,
                           const QDate& billDate, const BillNotes& notes)
{
    // Deleting first keeps a second save from adding a second row; if it fails, nothing is
    // inserted.
    if (db::Result<void> deleted = deleteNotes(books, t, billNo); !deleted)
        return deleted;
    // An empty line is the empty text, never Null.
    QVariantList values;
    for (const QString& line : notes.lines)
        values << textOf(line);
    // The values follow the column list: note lines, date, BILL_NO, hence kLines + 2 placeholders.
    // An invalid date is stored as Null.
    values << (billDate.isValid() ? QVariant(billDate) : QVariant()) << billNo;
    const QString sql = QStringLiteral("INSERT INTO %1 (%2, %3, BILL_NO) VALUES (%4)")
                            .arg(table(books, t), noteColumns(), QLatin1String(t.dateColumn),
                                 placeholders(BillNotes::kLines + 2));
    QString error;
    return db::outcome(db::write(books.db(), sql, values, &error), error);
}

db::Result<BillNotes> loadNotes(const db::Books& books, const NotesTable& t, qint64 billNo)
{
    BillNotes notes;
    db::Rows q(
        books.db(),
        QStringLiteral("SELECT %1 FROM %2 WHERE BILL_NO = ?").arg(noteColumns(), table(books, t)),
        {billNo});
    if (q.next()) {
        for (int i = 0; i < BillNotes::kLines; ++i)
            notes.lines[size_t(i)] = q.queryText(i);
    }
    // next() gives no row both for a bill without notes and for a failed read; this check tells
    // them apart, and the first returns empty notes as a success.
    if (!q.ok())
        return q.failure();
    return notes;
}

db::Result<void> deleteBillInformation(const db::Books& books, qint64 billNo)
{
    QString error;
    return db::outcome(db::write(books.db(),
                                 QStringLiteral("DELETE FROM %1 WHERE BILL_NO = ?")
                                     .arg(books.table(QStringLiteral("BILL_INFO"))),
                                 {billNo}, &error),
                       error);
}

db::Result<void> saveBillInformation(const db::Books& books, qint64 billNo,
                                     const BillInformation& info)
{
    if (db::Result<void> deleted = deleteBillInformation(books, billNo); !deleted)
        return deleted;
    // BILL_NO leads here, where saveNotes has it last; the list and the columns below must change
    // together.
    QVariantList values{billNo};
    for (const QString& v : info.values)
        values << textOf(v);
    const QString sql = QStringLiteral("INSERT INTO %1 (BILL_NO, %2) VALUES (%3)")
                            .arg(books.table(QStringLiteral("BILL_INFO")), infoColumns(),
                                 placeholders(BillInformation::kValues + 1));
    QString error;
    return db::outcome(db::write(books.db(), sql, values, &error), error);
}

db::Result<BillInformation> loadBillInformation(const db::Books& books, qint64 billNo)
{
    BillInformation info;
    db::Rows q(books.db(),
               QStringLiteral("SELECT %1 FROM %2 WHERE BILL_NO = ?")
                   .arg(infoColumns(), books.table(QStringLiteral("BILL_INFO"))),
               {billNo});
    if (q.next()) {
        for (int i = 0; i < BillInformation::kValues; ++i)
            info.values[size_t(i)] = q.queryText(i);
    }
    // A bill without a row is no failure: its values come back as they were constructed.
    if (!q.ok())
        return q.failure();
    return info;
}

}  // namespace lekha::entry
