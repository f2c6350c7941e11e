/*
 * Reads one header row's payment columns by bill number from the table the kind names.
 */
#include "engine/entry/header_payment.h"

#include "engine/base/format.h"
#include "engine/db/database.h"
#include "engine/db/rows.h"
#include "engine/entry/doc_kinds.h"

namespace lekha::entry {

db::Result<std::optional<HeaderPayment>> readHeaderPayment(const db::Books& books,
                                                           const DocKind& kind, qint64 number)
{
    db::Rows q(books.db(),
               QStringLiteral("SELECT PAY_MODE, PAYMENT, DUES FROM %1 WHERE BILL_NO = ?")
                   .arg(kindTable(books, kind, kindHeaderTable(kind))),
               {number});
    // No row and a failed query both end here; q.ok() tells them apart, so an error is never taken
    // for a missing header.
    if (!q.next())
        return q.ok() ? db::Result<std::optional<HeaderPayment>>(std::nullopt) : q.failure();
    return std::optional(HeaderPayment{format::trimBlanks(q.text(0)), q.number(1), q.number(2)});
}

}  // namespace lekha::entry
