#pragma once

#include "engine/config/settings_for_tests.h"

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
