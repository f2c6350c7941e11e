#pragma once

#include <QString>

#include <functional>

namespace lekha::ui {

// The desktop's file dialogs and its default programs, in one place so that tests can answer
// them: a file chooser a test scripts, and files "opened" into a list instead of a program.
class DesktopFiles {
public:
    // The file the user chose to open, starting at `proposed`; empty when cancelled.
    using Chooser = std::function<QString(const QString& title, const QString& proposed,
                                          const QString& filter)>;
    // Opens `path` in the desktop's program for its kind; false when none would.
    using Opener = std::function<bool(const QString& path)>;

    static QString chooseToOpen(const QString& title, const QString& proposed,
                                const QString& filter);
    static bool open(const QString& path);

    // Replaces the dialog or the program; an empty function puts the desktop's back.
    static void setChooser(Chooser chooser);
    static void setOpener(Opener opener);
};

}  // namespace lekha::ui
