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
    // The same for a file the user asked to see; what to tell when it does not open: "FILE NOT
    // FOUND " and the path when it is not there, "NO PROGRAM CAN OPEN " and the path when it
    // is there and no program opens it. Empty when it opened.
    static QString openOrWhyNot(const QString& path);

    // Replaces the dialog or the program; an empty function puts the desktop's back.
    static void setChooser(Chooser chooser);
    static void setOpener(Opener opener);
};

}  // namespace lekha::ui
