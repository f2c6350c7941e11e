#pragma once

#include "ui/kit/opening.h"

#include <QString>

#include <functional>
#include <map>

namespace lekha::ui {

// How the main menu, the desktop, the start-up and the exit reach the other windows: one opener
// per window, under the window's name ("FRMLIST", "FRMBCP"). A menu command whose window has no
// opener yet is shown disabled.
inline constexpr const char* kNotBuilt = "THIS WINDOW IS NOT AVAILABLE YET";

class WindowOpeners {
public:
    using Opener = std::function<void(const Opening&)>;

    static bool has(const QString& window);
    // Opens the window (or brings it forward); false when it has no opener.
    static bool open(const QString& window, const Opening& opening = {});
    // The same for a command of the user: a window that has no opener is said to be missing
    // (kNotBuilt) rather than nothing happening.
    static bool openOrSay(const QString& window, const Opening& opening = {});
    // A list's or register's row: the entry, order or voucher window named, on the stored
    // document `number`.
    static bool openNumbered(const char* window, qint64 number);
    // Puts in another opener (an empty one removes it) and gives back the one it replaced.
    static Opener set(const QString& window, Opener opener);
    // The shell's table of every window, put in at the first start (the program's, a test
    // run's); later calls change nothing.
    static void install(std::map<QString, Opener> windows);
};

}  // namespace lekha::ui
