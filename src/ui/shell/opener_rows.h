#pragma once

#include "ui/shell/window_openers.h"

#include <vector>

namespace lekha::ui {

// One window of the registry. Its bridge writes into the globals what the menu and the desktop
// handed a window that still reads its hand-over there; it runs for a command only (never when
// another window opens it by name with a hand-over of its own), before the window opens.
struct OpenerRow {
    using Bridge = std::function<void(const Opening&)>;

    const char* window;
    WindowOpeners::Opener open;
    Bridge bridge = {};
};
using OpenerRows = std::vector<OpenerRow>;

// Each folder's windows, listed in the file beside them; a window is added there, one row, when
// it is built.
OpenerRows entryOpeners();
OpenerRows orderOpeners();
OpenerRows masterOpeners();
OpenerRows reportOpeners();
OpenerRows voucherOpeners();
OpenerRows schoolOpeners();
OpenerRows restaurantOpeners();
OpenerRows payrollOpeners();
OpenerRows shellOpeners();

}  // namespace lekha::ui
