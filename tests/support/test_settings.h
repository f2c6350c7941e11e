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

// Every setting and session value at its start, with year 4 the working year: as a new data
// file is opened.
inline void resetSettingsAndSession()
{
    settings() = config::Settings{};
    session() = shell::Session{};
    session().YEAR_CODE = 4;
}

}  // namespace lekha::test
