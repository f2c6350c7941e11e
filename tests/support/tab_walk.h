#pragma once

// Tab pressed in a window's control, as the user presses it: where the focus lands.

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

namespace lekha::test {

// The window shown and active, the focus put in `from`, Tab pressed: the name of the control
// that holds the focus then ("(none)" when no control of the window does).
inline QString tabFrom(QWidget& window, const char* from)
{
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return QStringLiteral("(not active)");
    auto* start = window.findChild<QWidget*>(QString::fromLatin1(from));
    if (!start)
        return QStringLiteral("(no %1)").arg(QString::fromLatin1(from));
    start->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : start;
    QTest::keyClick(target, Qt::Key_Tab);
    QApplication::processEvents();
    QWidget* now = QApplication::focusWidget();
    if (!now || now->window() != &window)
        return QStringLiteral("(none)");
    // An editable list takes the keys in its own text box: the list is the control.
    if (now->objectName().isEmpty() && now->parentWidget())
        return now->parentWidget()->objectName();
    return now->objectName();
}

}  // namespace lekha::test
