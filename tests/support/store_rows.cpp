/*
 * Reads back the rows stored for one document as text, each led by its table's base name, so that
 * two readings can be compared.
 */
#include "support/store_rows.h"

#include "engine/db/database.h"
#include "engine/entry/doc_kind.h"
#include "support/process_books.h"
#include "support/test_data_file.h"

namespace lekha::test {

QStringList documentRows(TestDataFile& file, const entry::DocKind& kind, qint64 number)
{
    QStringList rows;
    // A null name marks a table the kind does without and is skipped.
    for (const char* base :
         {kind.lineTable, kind.headerTable, kind.sundryTable, kind.infoTable, kind.notes.base})
        if (base)
            rows += queryRows(
                file.db(),
                QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY rowid")
                    .arg(db::yt(QString::fromLatin1(base)), QString::fromLatin1(kind.numberColumn)),
                {number}, QString::fromLatin1(base));
    // The ledger is shared between kinds, so the number alone could match another kind's document;
    // ETYPE narrows it.
    rows +=
        queryRows(file.db(),
                  QStringLiteral("SELECT * FROM %1 WHERE %2 = ? AND ETYPE = ? ORDER BY rowid")
                      .arg(db::yt("LEDGER"), QString::fromLatin1(kind.postings.ledgerKeyColumn)),
                  {number, QString::fromLatin1(kind.postings.ETYPE)}, QStringLiteral("LEDGER"));
    return rows;
}

}  // namespace lekha::test
