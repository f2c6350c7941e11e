/*
 * Forms a year's table name by passing the base and year code to yt.
 */
#include "engine/db/books.h"

#include "engine/db/database.h"

namespace lekha::db {

QString Books::table(const QString& base) const
{
    return yt(base, m_yearCode);
}

}  // namespace lekha::db
