#pragma once

#include "engine/books/ledger.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document.h"

#include <optional>
#include <vector>

namespace lekha::entry {

// The LEDGER key of a kind: its key column and ETYPE with the document's number. None for a
// kind whose key column the books do not know.
std::optional<books::PostingOwner> postingOwner(const DocKind& kind, qint64 number);

// A document's postings, from its totals as calculate() leaves them, in the order they are
// written. On the sale side (the purchase's are the same on the other sides, DocKind::
// tradeDebited):
//   the trade account credited with the taxable value after line discounts, sundries included
//   (NETTOT less the taxes); the tax rows, "IGST", or "CGST" then "SGST", also when 0;
//   one debit per payment row when something was paid (the kind's payment remark);
//   the party debited with the dues (whole rupees) under the kind's party group, or credited
//   with the excess of an over-payment the kind accepts;
//   and the rupee rounding of the dues to the round-off account, so that the rows balance to
//   the paisa.
// An amount below 0 (a bill that takes back more than it sells) goes to the other side.
std::vector<books::Posting> documentPostings(const DocKind& kind, const Document& doc);

// The round-off row of a document's postings is the rupee rounding of its dues, under ₹1:
// anything more is money the rows put nowhere else.
bool roundOffBelowRupee(const std::vector<books::Posting>& rows);

}  // namespace lekha::entry
