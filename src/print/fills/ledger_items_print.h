#pragma once

#include "engine/books/statement_rows.h"
#include "print/engine/layout_instance.h"
#include "print/engine/record_set.h"

#include <QString>

namespace lekha::print {

// The ledger with items' printout (RPTLEDD): the statement's rows above its "END" row, bill
// lines and sums included, with the narration of each posting; heading and totals from the
// statement and its period.
struct LedgerItemsPrint {
    LayoutInstance layout;
    RecordSet records;
};

LedgerItemsPrint fillLedgerWithItems(const books::StatementView& view, const QString& company,
                                     const QString& account, const QString& fromText,
                                     const QString& toText);

}  // namespace lekha::print
