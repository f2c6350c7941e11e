#pragma once

#include <QEvent>
#include <QFocusEvent>

namespace lekha::ui {

// A focus-out that leaves the box for another place in the window: not the window losing the
// focus to another window or a menu, after which the box still holds the focus within it.
inline bool leftWithinWindow(const QEvent* event)
{
    if (event->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason why = static_cast<const QFocusEvent*>(event)->reason();
    return why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason;
}

}  // namespace lekha::ui
