#pragma once

#include <functional>

class QBoxLayout;
class QPushButton;
class QWidget;

namespace lekha::ui {

struct SaveExitRow {
    QPushButton* action;
    QPushButton* exit;
};

// A button and EXIT (`name`, cmdexit) in a row at the foot of a master's window: the button
// runs `action` (SAVE, cmdsave, unless told), EXIT closes the window with the frame that holds it.
SaveExitRow addSaveExitRow(QWidget* window, QBoxLayout* into, std::function<void()> action,
                           const char* name = "cmdsave", const char* caption = "SAVE");

}  // namespace lekha::ui
