#pragma once

#include "engine/db/books.h"

namespace lekha::ui {

// The books every window works on: the open data file and the working year the session holds.
// A window asks for them at each action (a save, a read, a list's fill) and never keeps them,
// so that a year picked in the year window moves every open window at once: each one's next
// read and write goes to the tables of the year just picked.
db::Books currentBooks();

// The books of the year the balance transfer carries into: the open data file in the year
// created or chosen last, as it stands at the call. Its dates are not known here.
db::Books transferTargetBooks();

}  // namespace lekha::ui
