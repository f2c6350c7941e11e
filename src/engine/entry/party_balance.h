#pragma once

#include "engine/books/balance.h"
#include "engine/db/books.h"
#include "engine/db/result.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document.h"

#include <optional>

namespace lekha::entry {

// The party's account as it stood before the document (books::accountTotalsBefore on the
// document's number and date): the one previous balance of a bill, the same on the screen
// while it is typed, when it is recalled and when it is printed again, whatever was posted
// after it. A document without a valid date counts as today's. None when the party has no
// account or the kind posts nothing.
db::Result<std::optional<books::AccountTotals>> partyTotalsBefore(const db::Books& books,
                                                                  const DocKind& kind,
                                                                  const Document& doc);

}  // namespace lekha::entry
