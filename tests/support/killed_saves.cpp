/*
 * Gathers what the year's tables hold of one sale bill into a single list of texts, so that two
 * stored states can be compared as lists.
 */
#include "support/killed_saves.h"

#include "engine/db/database.h"
#include "engine/entry/doc_kind.h"
#include "support/process_books.h"
#include "support/store_rows.h"

#include <algorithm>

namespace lekha::test::killed {

QStringList storedBill(QSqlDatabase db, qint64 number)
{
    QStringList rows;
    for (const char* table : {entry::kSaleKind.lineTable, entry::kSaleKind.headerTable})
        rows += queryRows(db,
                          QStringLiteral("SELECT * FROM %1 WHERE BILL_NO = ?")
                              .arg(db::yt(QString::fromLatin1(table))),
                          {number}, QString::fromLatin1(table));
    // The ledger also holds other vouchers' postings, which may bear the same number, so the type
    // must match too.
    rows += queryRows(
        db,
        QStringLiteral("SELECT * FROM %1 WHERE BILL_NO = ? AND ETYPE = ?").arg(db::yt("LEDGER")),
        {number, QString::fromLatin1(entry::kSaleKind.postings.ETYPE)}, QStringLiteral("LEDGER"));
    // Sorting keeps duplicates, so a row stored twice still shows.
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace lekha::test::killed
