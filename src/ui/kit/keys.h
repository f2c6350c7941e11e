#pragma once

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>

namespace lekha::ui {

// Both Enter keys (main keyboard and keypad) do the same everywhere.
inline bool isEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

inline bool isEnterKey(const QKeyEvent* event)
{
    return isEnterKey(event->key());
}

// A key press of Enter, for event filters.
inline bool isEnterPress(const QEvent* event)
{
    return event->type() == QEvent::KeyPress &&
           isEnterKey(static_cast<const QKeyEvent*>(event)->key());
}

// A key press of Esc, for event filters.
inline bool isEscapePress(const QEvent* event)
{
    return event->type() == QEvent::KeyPress &&
           static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape;
}

// A focus-out the user made: Tab, Backtab, a click or a shortcut took the focus away. Another
// window or a popup taking it, or the program moving it, is none.
inline bool userMovedFocus(const QEvent* event)
{
    const Qt::FocusReason r = static_cast<const QFocusEvent*>(event)->reason();
    return r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason ||
           r == Qt::ShortcutFocusReason;
}

}  // namespace lekha::ui
