/*
 * Makes the books from a connection and the session's year code and dates, read anew at each call.
 */
#include "engine/books/session_books.h"

#include "engine/base/session.h"
#include "engine/db/database.h"

namespace lekha::books {

db::Books sessionBooks(QSqlDatabase db)
{
    return db::Books(std::move(db), session().YEAR_CODE, session().FDATE1, session().FDATE2);
}

db::Books sessionBooks()
{
    return sessionBooks(db::connection());
}

}  // namespace lekha::books
