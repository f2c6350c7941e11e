#pragma once

#include "ui/kit/opening.h"

#include <QString>

#include <vector>

namespace lekha::ui {

// One item of the main menu. Items are listed menu by menu, in the order they are shown; an
// item's parent comes before it.
struct MenuEntry {
    const char* parent;   // the menu the item sits in; nullptr for the menu bar itself
    const char* name;     // the item's name: the QAction's objectName
    const char* caption;  // shown exactly as it stands
    bool isMenu;          // a submenu: its title runs no command
    bool hidden;          // hidden in the design; nothing shows it
    const char* window;   // the window the command shows; nullptr for an item without a command
    Opening opening;      // what the command hands its window
};

const std::vector<MenuEntry>& menuTree();
const MenuEntry* menuEntry(const QString& name);

// Names of the items the start-up shows or hides by the settings.
inline constexpr char kGstReportItem[] = "EMPM";
inline constexpr char kWarrantyMenu[] = "WR";
inline constexpr char kExitItem[] = "EX";

enum class CommandResult {
    NoCommand,  // the item runs nothing (a submenu title, the Exit item, an unknown name)
    Refused,    // the user's type did not pass the gate; its text was shown, nothing changed
    NotBuilt,   // the window has no opener yet
    Opened,     // the window was shown or brought forward
};

// Runs a menu command: the rights gate (refused: its text and nothing else), then the window
// with the command's opening. The window's QAction is disabled while it has no opener, but the
// command runs the same without it.
CommandResult runCommand(const QString& name);

}  // namespace lekha::ui
