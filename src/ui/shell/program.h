#pragma once

namespace lekha::ui {

// The program from the opening of the data file to its end: the login, then the main window,
// until the last window has closed (Exit, the main window's close command, or the last of the
// windows left open after the main window). The data file is closed then, whole and with no
// log file beside it. A start on a data file that another run of the program has open says so,
// brings that run's window to the front and ends. Returns the program's exit code.
int runProgram();

}  // namespace lekha::ui
