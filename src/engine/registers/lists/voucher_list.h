#pragma once

#include "engine/books/period.h"
#include "engine/db/books.h"
#include "engine/entry/doc_kind.h"
#include "engine/registers/lists/transaction_list.h"

#include <QString>

#include <vector>

namespace lekha::registers {

// The product and party voucher list: the kind's lines of the period (of one party and one
// product where they are given, trimmed), a block of rows per document (date, number and
// party on its first row; the product, the quantity with its unit and the unit price on each),
// an empty separator row between two blocks, no totals. `separators` holds the rows (1 on)
// that separate.
struct VoucherList {
    ListSheet list;
    std::vector<int> separators;
};
VoucherList voucherList(const db::Books& books, const entry::DocKind& kind,
                        const books::Period& period, const QString& party, const QString& item,
                        bool ascending);

// The heading over the list: "PARTY : " and "PRODUCT : " where they are given, then the
// period texts.
QString voucherListHeading(const QString& party, const QString& item, const QString& fromText,
                           const QString& toText);

}  // namespace lekha::registers
