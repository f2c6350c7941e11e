#pragma once

#include "engine/db/books.h"
#include "engine/entry/doc_kinds.h"

#include <QString>

namespace lekha::books {

// A kind's stored lines as its documents count them, for every register, list and item report
// that sums lines. The store writes a line's quantities, amounts and taxes unsigned, a minus
// line (D_QTY_SIN "-") saying so in its mark only, and the line amount before the discount on
// the sale side, after it on the purchase side; the bill and the stock count a minus line
// negative. No report statement repeats either rule: it reads these columns.
//
// signedLines(kind) is a table for a FROM clause: every column of the kind's line table, its
// rowid as "rowid", and
//   LINE_SIGN          0 for a line of a cancelled document (it keeps some figures, and
//                      counts none), -1 for a minus line, else 1
//   SIGNED_QTY         QTY
//   SIGNED_FREE        DIT_SL, the free quantity
//   SIGNED_TAXABLE     DPR_EX_TX_AMT, the taxable value
//   SIGNED_TAX         DTAX_AMT (the IGST on an IGST line, CGST + SGST on the others)
//   SIGNED_CGST        D_CGST_AMT
//   SIGNED_SGST        D_SGST_AMT
//   SIGNED_AMOUNT      AMOUNT as the kind shows it: before the discount on the sale side
//                      (sale, breakage), after it on the purchase side (purchase, both returns,
//                      stock in)
//   SIGNED_DISCOUNT    what the document's net still takes off SIGNED_AMOUNT: the line's
//                      discount on the sale side, 0 where the amount is after it
//   SIGNED_NET         the amount after the discount, on every kind
//   SIGNED_LINE_DISCOUNT  DDIS_AMT, the line's discount whichever side it falls on
//   SIGNED_GROSS       the amount before the discount, on every kind
//   SIGNED_RATE_AMOUNT DBFD_RATE times QTY, the quantity at the rate before discount
// each signed by LINE_SIGN; a null stays null, so SUM and COALESCE read them as they read the
// stored columns. Over the document: sale side, net = sum of SIGNED_AMOUNT - sum of
// SIGNED_DISCOUNT + tax + sundries; the purchase side takes no discount off again. The table is
// flattened into the statement, so the line table's indexes serve its WHERE.
QString signedLines(const db::Books& books, const entry::DocKind& kind);

// The sign of the line as an SQL expression over the kind's line table (of `alias`, when
// given): for a reader that cannot take the table above (it reads an index of its own).
QString lineSign(const entry::DocKind& kind, const QString& alias = {});

}  // namespace lekha::books
