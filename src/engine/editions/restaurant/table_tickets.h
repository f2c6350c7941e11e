#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"
#include "engine/entry/document.h"

#include <QString>

namespace lekha::restaurant {

// Said when a table bill's save finds its merged tickets other than they were merged.
inline constexpr const char* kTicketsChanged =
    "THE TABLE'S TICKETS CHANGED AFTER THEY WERE MERGED: PRESS ENTER IN THE TABLE BOX TO MERGE "
    "THEM AGAIN";
inline constexpr const char* kTableNotMerged =
    "THE TABLE NO IS NOT THE ONE WHOSE TICKETS WERE MERGED: PRESS ENTER IN THE TABLE BOX TO "
    "MERGE ITS TICKETS";
inline constexpr const char* kTableHasOpenTickets =
    "THE TABLE HAS OPEN TICKETS: PRESS ENTER IN THE TABLE BOX TO MERGE THEM";
// Followed by the bill's number.
inline constexpr const char* kTicketsBilled = "THESE TICKETS ARE BILLED ALREADY BY BILL NO ";

// The table bill's save of its tickets, inside the save's transaction. A new bill marks
// exactly the rows it merged, billed by its number, when every row of the merged tickets is
// still open and as merged and the table box holds the table they were merged from; a re-saved
// bill marks nothing and needs the rows it took still billed by it and the same table. A bill
// that merged nothing is billed as typed, but not under a table with open tickets, which would
// stay open to be billed again. Refused: false with *refusal said and nothing marked.
[[nodiscard]] bool takeTableTickets(const db::Books& books, const entry::Document& doc,
                                    QString* refusal, QString* error);
// The rows a stored bill took (billed by its number), and the tickets of those it charges.
db::Result<void> readTableTickets(const db::Books& books, entry::Document& doc);

}  // namespace lekha::restaurant
