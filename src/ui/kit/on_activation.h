#pragma once

#include <functional>

class QWidget;

namespace lekha::ui {

// Runs action every time window becomes the active window (before the window's own handling of
// the activation), so a window the user moved or resized takes its own size and place again.
// It does not run at construction: a window that wants its place from the start sets it there.
void onActivation(QWidget* window, std::function<void()> action);

}  // namespace lekha::ui
