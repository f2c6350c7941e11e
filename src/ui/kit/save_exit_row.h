#pragma once

#include <functional>

class QBoxLayout;
class QWidget;

namespace lekha::ui {

// The SAVE and EXIT buttons (cmdsave, cmdexit) in a row at the foot of a master's window:
// SAVE runs `save`, EXIT closes the window with the frame that holds it.
void addSaveExitRow(QWidget* window, QBoxLayout* into, std::function<void()> save);

}  // namespace lekha::ui
