#pragma once

#include "engine/db/books.h"
#include "engine/db/database.h"

#include <QSqlDatabase>

namespace lekha::entry {

// The session's working year on `db`, for the readers above the entries not yet given their
// books by their callers (prints, registers, the restaurant's tickets). Goes when they are.
db::Books sessionYearBooks(QSqlDatabase db = db::connection());

}  // namespace lekha::entry
