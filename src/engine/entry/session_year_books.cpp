/*
 * Builds the books from the session's year code and dates as they stand at each call.
 */
#include "engine/entry/session_year_books.h"

#include "engine/base/session.h"

namespace lekha::entry {

db::Books sessionYearBooks(QSqlDatabase db)
{
    return db::Books(std::move(db), session().YEAR_CODE, session().FDATE1, session().FDATE2);
}

}  // namespace lekha::entry
