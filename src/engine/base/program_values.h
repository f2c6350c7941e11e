#pragma once

#include "engine/base/marks.h"
#include "engine/base/session.h"
#include "engine/base/settings_values.h"

// Names follow the shared variables they stand for.
// NOLINTBEGIN(readability-identifier-naming)

// The program's own settings, session and marks, as the shell hands them out: to the windows,
// the prints and the exports, and to the shell's context, which refers to these very values.
// No engine file includes this header (scripts/check-shared-state): an engine machine reads the
// context it was given, so a test can give it one of its own.

namespace lekha {

// The configuration the program runs on.
inline const config::Settings& settings()
{
    return *config::detail::live;
}

// The working session.
inline const shell::Session& session()
{
    return *shell::detail::live;
}

}  // namespace lekha

namespace lekha::shell {

// The program's marks, for its whole run: a login, a year's choice or a restore leaves them as
// they stand.
Marks& programMarks();

// The program's list mark (Marks::PICK_LIST_OPEN), for the windows that set and clear it.
inline bool& pickListOpen()
{
    return programMarks().PICK_LIST_OPEN;
}

}  // namespace lekha::shell

// NOLINTEND(readability-identifier-naming)
