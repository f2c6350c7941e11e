#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace lekha::ui {

// A window's Left, Top, Width and Height are those of its outer frame, as the platform measures
// a form: the title bar and the borders stand inside them, so a window placed at the top of the
// screen shows its caption. Qt puts a top-level window's frame where move() says but sizes only
// the area inside the frame; these put the frame itself where the window's place says.

// The area inside a frame of `frame` with `margins` (never below nothing).
QSize clientSizeInFrame(const QSize& frame, const QMargins& margins);

// What the window's frame adds around its inside, as the platform reports it (nothing before the
// window is made, where the platform draws no frame, or for a window inside the main frame).
QMargins frameMargins(const QWidget* window);

// The top-level `window`'s frame at `frame` (pixels), its left and top and its width and height.
// A window not shown yet is placed again when it first becomes active, once its frame is known.
void placeFrame(QWidget* window, const QRect& frame);
// Only the frame's left and top, or only its width and height (pixels).
void moveFrame(QWidget* window, const QPoint& topLeft);
void sizeFrame(QWidget* window, const QSize& size);
// The top-level `window` whose design gives the area inside its frame (pixels): the inside takes
// that size and the frame stands around it, so no title bar cuts into its controls.
void sizeInside(QWidget* window, const QSize& inside);

// A window just put into the main frame: the place it was given before it showed goes at once
// to the sub-window that holds it, its frame there. Waiting for its first activation, which
// comes only when the main window is activated again (after a message box), would resize it
// under the clerk's mouse.
void placeInFrame(QWidget* window);

}  // namespace lekha::ui
