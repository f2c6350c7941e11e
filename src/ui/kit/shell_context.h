#pragma once

#include "engine/db/context.h"

namespace lekha::ui {

// The one context of the program's run, which every window hands the engine's machines: the
// books of currentBooks(), the program's settings, its signed-in user and its marks. Made once,
// at its first call; the start-up, a login, a year's choice and a restore write the values it
// refers to in place, so it is never made again and no machine given it keeps a stale value.
const Context& shellContext();

}  // namespace lekha::ui
