#pragma once

#include "engine/base/program_values.h"
#include "engine/config/settings_for_tests.h"
#include "engine/db/context.h"
#include "support/working_books.h"

namespace lekha::test {

// The live settings and session, to seed: test::settings().RPT_NO = 2.
inline config::Settings& settings()
{
    return config::settingsForTests();
}

inline shell::Session& session()
{
    return shell::sessionForTests();
}

// The program's marks, which the shell's context holds, to seed and read.
inline shell::Marks& marks()
{
    return shell::programMarks();
}

// The program's context as the shell's holds it, over the working books and the live settings,
// session and marks above: for a test that seeds the program's values before a machine reads
// them. A test that holds two contexts, or none of the program's, builds its own (OwnContext).
inline const Context& programContext()
{
    static const Context context(workingBooks, settings(), session(), marks());
    return context;
}

// The program's context over `books` in place of the working ones: a second counter's, or a
// year's.
inline Context programContextOn(db::Books books)
{
    return Context([books] { return books; }, settings(), session(), marks());
}

// The list mark the name boxes share put down, as the program starts it: for a case that
// stands for a run of the program of its own.
inline void putListMarkDown()
{
    marks().PICK_LIST_OPEN = false;
}

// Every setting and session value at its start, with year 4 the working year, and the marks
// down: as the program starts on a new data file.
void resetSettingsAndSession();

}  // namespace lekha::test
