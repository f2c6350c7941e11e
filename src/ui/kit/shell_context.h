#pragma once

#include "engine/db/context.h"

namespace lekha::exchange {
class SmsGateway;
}

namespace lekha::print {
struct StoredSource;
}

namespace lekha::ui {

// The one context of the program's run, which every window hands the engine's machines: the
// books of currentBooks(), the program's settings, its signed-in user and its marks. Made once,
// at its first call; the start-up, a login, a year's choice and a restore write the values it
// refers to in place, so it is never made again and no machine given it keeps a stale value.
const Context& shellContext();

// The installation's SMS gateway, sending under the sender id of the shell's settings.
exchange::SmsGateway shellSmsGateway();

// What the prints of stored documents read them by: the books of currentBooks(), the program's
// session (the company) and its settings.
print::StoredSource shellStoredSource();

}  // namespace lekha::ui
