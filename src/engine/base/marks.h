#pragma once

// Names follow the shared variables they stand for.
// NOLINTBEGIN(readability-identifier-naming)

namespace lekha::shell {

// The marks the windows share. Each lives as long as the one who keeps them: the program's
// for its whole run (a login, a year's choice or a restore leaves them as they stand), a
// test's for that test; both are down at the start. A window or machine reaches them through the
// context it is given.
struct Marks {
    // The name boxes' one mark: Enter in an empty box has opened its list, so that the next
    // Enter takes an entry. Each window sets and clears it on its own paths, and finds what the
    // last one left.
    bool PICK_LIST_OPEN = false;
    // The hand-shake between the entry windows' saves and their compact prints: a save leaves
    // it by its kind's sundry rows; a print that finds it up clears its window for the next
    // document, and puts it down.
    bool BILL_PRINT_STATE = false;
};

}  // namespace lekha::shell

// NOLINTEND(readability-identifier-naming)
