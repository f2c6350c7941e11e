#pragma once

#include <QRect>
#include <QTest>
#include <QWidget>

namespace lekha::test {

// Where a window's frame stands after the user moved and shrank it, went to another window and
// came back to it; an empty rectangle when a window could not be made active.
inline QRect placeAfterReturn(QWidget& w)
{
    QWidget other;
    w.show();
    w.setGeometry(10, 10, 300, 200);
    for (QWidget* win : {&other, &w}) {
        win->show();
        win->activateWindow();
        if (!QTest::qWaitForWindowActive(win))
            return {};
    }
    return w.frameGeometry();
}

}  // namespace lekha::test
