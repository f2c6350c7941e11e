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

// Every setting and session value at its start, with year 4 the working year, and the entry
// windows' print hand-shake down: as the program starts on a new data file.
void resetSettingsAndSession();

}  // namespace lekha::test
