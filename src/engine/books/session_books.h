#pragma once

#include "engine/db/books.h"

namespace lekha::books {

// The books of the session's working year on `db` (or on the program's connection), for the
// callers above that do not yet hold books of their own. It goes with the last of them.
db::Books sessionBooks(QSqlDatabase db);
db::Books sessionBooks();

}  // namespace lekha::books
