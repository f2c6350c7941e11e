#pragma once

#include <QPoint>
#include <QSize>

#include <functional>
#include <optional>

class QWidget;

namespace lekha::ui {

// Runs action every time window becomes the active window (before the window's own handling of
// the activation), so a window the user moved or resized takes its own size and place again.
// A window inside the main frame becomes active when its sub-window does: when the clerk picks
// it among the frame's windows, or comes back to the frame while it is the frame's active one.
// It does not run at construction: a window that wants its place from the start sets it there.
void onActivation(QWidget* window, std::function<void()> action);

// Where a window stands each time it becomes active, in twips: its frame's left and top, its
// frame's width and height; what is left open keeps what the window has. `inside`: the width
// and height are those of the area inside the frame, for a window whose design gives that.
struct ActivationPlace {
    std::optional<QPoint> at = std::nullopt;
    std::optional<QSize> size = std::nullopt;
    bool inside = false;
};

// Puts the window at `place` from the start and again at each of its activations.
void placeOnActivation(QWidget* window, ActivationPlace place);

}  // namespace lekha::ui
