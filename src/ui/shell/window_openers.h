#pragma once

#include <QString>

#include <functional>

namespace lekha::ui {

// How the main menu, the start-up and the exit reach the other windows: one opener per window,
// under the window's name ("FRMLIST", "FRMBCP"). A menu command whose window has no opener yet
// is shown disabled.
class WindowOpeners {
public:
    using Opener = std::function<void()>;

    static bool has(const QString& window);
    // Opens the window (or brings it forward); false when it has no opener.
    static bool open(const QString& window);
    // Puts in another opener (an empty one removes it) and gives back the one it replaced.
    static Opener set(const QString& window, Opener opener);
};

}  // namespace lekha::ui
