#pragma once

#include "engine/books/balance.h"
#include "engine/books/document_kind.h"
#include "engine/books/report_rows.h"
#include "engine/books/statements.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace lekha::books {

// A statement laid out for its window and its prints.
struct StatementView {
    StatementRows rows;
    int postingRows = 0;  // the rows the text printout lists, from the first
    Balance opening;
    Balance closing;
    Sides period;
    QString openingText;
    QString closingText;
    QString debitTotalText;  // the period's sums, for the labels under the grid
    QString creditTotalText;
};

// The account ledger: a row per posting with its running balance (an amount, no side), an empty
// row, then (with `totalRow`) "TOTAL" with both sides, openings included, and "END". The
// sale's party ledger has no total row.
StatementView accountLedgerView(Statement s, bool totalRow);

// The bank book: a row per posting with its running balance and side, the posted bank account
// in the last column; no total or end row.
StatementView bankBookView(Statement s);

// The ledger with items: every posting as in the account ledger, but a bill posting as its
// lines, the first on the posting's own row, then its header's sums ("TOTAL", "Disc.", "Vat",
// "Freight", "Net Amount") with the posting's debit or credit and the running balance on the
// "Net Amount" row; then "END", where there is a posting. Bills are the postings of "SALES",
// "PURCHASE", "SALES RET" and "PURC RET"; today's returns are plain rows. The balance counts
// the postings as the books hold them.
StatementView ledgerWithItemsView(const ItemStatement& s);
// The ledger with items' grid: 104 numbered rows below its headings.
inline constexpr int kLedgerWithItemsRows = 104;

// Amount cells of the bank book and the ledger with items: above zero "#,##,###.00", else
// "0.00" (a minus and no grouping).
QString bookAmount(double amount);

}  // namespace lekha::books
