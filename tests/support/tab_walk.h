#pragma once

// Tab pressed in a window's control, as the user presses it: where the focus lands.

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

namespace lekha::test {

namespace detail {

// The name of the control that holds the focus, when it is one of `window`'s.
inline QString focusedIn(const QWidget& window)
{
    QWidget* now = QApplication::focusWidget();
    if (!now || now->window() != &window)
        return QStringLiteral("(none)");
    // An editable list takes the keys in its own text box: the list is the control.
    if (now->objectName().isEmpty() && now->parentWidget())
        return now->parentWidget()->objectName();
    return now->objectName();
}

inline bool shownActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

}  // namespace detail

// Where the focus stands when the window first shows.
inline QString focusOnOpening(QWidget& window)
{
    if (!detail::shownActive(window))
        return QStringLiteral("(not active)");
    return detail::focusedIn(window);
}

namespace detail {

inline QString keyFrom(QWidget& window, const char* from, Qt::Key key, Qt::KeyboardModifiers mods)
{
    if (!shownActive(window))
        return QStringLiteral("(not active)");
    auto* start = window.findChild<QWidget*>(QString::fromLatin1(from));
    if (!start)
        return QStringLiteral("(no %1)").arg(QString::fromLatin1(from));
    start->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : start;
    QTest::keyClick(target, key, mods);
    QApplication::processEvents();
    return focusedIn(window);
}

}  // namespace detail

// The window shown and active, the focus put in `from`, Tab pressed: the name of the control
// that holds the focus then ("(none)" when no control of the window does).
inline QString tabFrom(QWidget& window, const char* from)
{
    return detail::keyFrom(window, from, Qt::Key_Tab, Qt::NoModifier);
}

// As tabFrom, with Shift+Tab: the control before `from` in the window's order.
inline QString backTabFrom(QWidget& window, const char* from)
{
    return detail::keyFrom(window, from, Qt::Key_Backtab, Qt::ShiftModifier);
}

}  // namespace lekha::test
