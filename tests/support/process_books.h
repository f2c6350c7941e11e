#pragma once

#include "engine/base/session.h"
#include "engine/base/program_values.h"
#include "engine/db/database.h"
#include "engine/db/process_connection.h"

#include <QString>

namespace lekha::db {

// The quoted name of the session's working year's table of `base`, for a test that reads or
// writes rows beside the stores on the program's connection. The program itself names a table
// through the db::Books it is given (Books::table), never through the session.
inline QString yt(const QString& base)
{
    return yt(base, session().YEAR_CODE);
}

}  // namespace lekha::db
