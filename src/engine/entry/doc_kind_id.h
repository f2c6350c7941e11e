#pragma once

namespace lekha::entry {

// The kinds of document the one entry design serves. The id only names a kind: everything a
// kind does differently is a value of its row (DocKind).
enum class DocKindId { Sale, Purchase, SalesReturn, PurchaseReturn, StockIn, StockOut, TableBill };

}  // namespace lekha::entry
