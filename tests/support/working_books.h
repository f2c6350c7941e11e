#pragma once

#include "engine/base/session.h"
#include "engine/base/program_values.h"
#include "engine/db/books.h"
#include "engine/db/database.h"
#include "support/process_books.h"

namespace lekha::test {

// The books of the test's open data file in the session's working year, as the windows get
// them. For tests not yet written over a books value of their own; a test that holds two files
// or two years makes each Books itself.
inline db::Books workingBooks()
{
    const shell::Session& s = session();
    return db::Books(db::connection(), s.YEAR_CODE, s.FDATE1, s.FDATE2);
}

}  // namespace lekha::test
