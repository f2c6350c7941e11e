#pragma once

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

namespace lekha::test {

// `window` closed as the window manager closes it (its close box, alt+F4): the close event comes
// to it from its platform window, as the user's own. True when it closed.
inline bool closeByCloseBox(QWidget* window)
{
    QCloseEvent e;
    QCoreApplication::sendEvent(window->windowHandle(), &e);
    return e.isAccepted();
}

}  // namespace lekha::test
