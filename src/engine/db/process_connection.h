#pragma once

#include <QSqlDatabase>

namespace lekha::db {

// The one process-wide connection that open() makes. Only the hand-out of the books a window
// works on (ui/kit/current_books.cpp) reaches it here: everything else is given the db::Books
// it reads and writes, so its signature says which file and year (scripts/check-books refuses
// any other include of this header). Nothing keeps a query open on it while a window waits
// for the user.
QSqlDatabase connection();

}  // namespace lekha::db
