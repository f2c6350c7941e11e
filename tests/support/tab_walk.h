#pragma once

// Tab pressed in a window's control, as the user presses it: where the focus lands.

#include "ui/kit/windows.h"

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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

// One stop of a window's Tab order: where Tab and where Shift+Tab lead from the control.
// A way left empty (nullptr) is one the window's order does not tell.
struct TabStep {
    const char* from;
    const char* byTab;
    const char* byShiftTab;
};

// The steps of an order that Tab walks round and round, every control of it shown and enabled:
// each control's Tab leads to the next, the last's to the first, and Shift+Tab back.
inline std::vector<TabStep> tabCycle(const std::vector<const char*>& order)
{
    std::vector<TabStep> steps;
    const size_t n = order.size();
    for (size_t i = 0; i < n; ++i)
        steps.push_back({order[i], order[(i + 1) % n], order[(i + n - 1) % n]});
    return steps;
}

// Every window closed and gone, `alsoAfter` run between (for what a test made beside them):
// the next window is made afresh.
inline void closeWindows(const std::function<void()>& alsoAfter = {})
{
    ui::Windows::closeAll();
    if (alsoAfter)
        alsoAfter();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each step pressed in a window that `open` makes afresh, every window closed after it
// (closeWindows, with `alsoAfter`), so that no step's leaving sets up the next.
inline void expectTabSteps(const std::vector<TabStep>& steps, const std::function<QWidget*()>& open,
                           const std::function<void()>& alsoAfter = {})
{
    for (const TabStep& s : steps) {
        for (const bool back : {false, true}) {
            const char* expected = back ? s.byShiftTab : s.byTab;
            if (!expected)
                continue;
            QWidget* window = open();
            const QString lands = back ? backTabFrom(*window, s.from) : tabFrom(*window, s.from);
            EXPECT_EQ(lands.toStdString(), std::string(expected))
                << (back ? "Shift+Tab" : "Tab") << " from " << s.from;
            closeWindows(alsoAfter);
        }
    }
}

}  // namespace lekha::test
