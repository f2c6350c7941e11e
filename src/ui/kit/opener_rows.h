#pragma once

#include "ui/kit/window_openers.h"

#include <vector>

namespace lekha::ui {

// One window of the registry: its name and how it opens for what it is handed.
struct OpenerRow {
    const char* window;
    WindowOpeners::Opener open;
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
