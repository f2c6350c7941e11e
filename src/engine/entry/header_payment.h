#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"
#include "engine/entry/doc_kinds.h"

#include <QString>

#include <optional>

namespace lekha::entry {

// What a header row keeps of its payment, as stored: the mode, the amount paid and the dues
// (none where the column is Null).
struct HeaderPayment {
    QString payMode;
    std::optional<double> payment;
    std::optional<double> dues;
};

// The payment of the kind's header `number`, with or without lines under it (a fee
// collection's header keeps none in the line table); none when no header stands there.
db::Result<std::optional<HeaderPayment>> readHeaderPayment(const db::Books& books,
                                                           const DocKind& kind, qint64 number);

}  // namespace lekha::entry
