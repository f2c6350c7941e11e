#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace lekha::ui {

// A window's own background, with black text over it, filled before its children draw.
inline void paintWindowColour(QWidget* window, const QColor& colour)
{
    QPalette p = window->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::WindowText, Qt::black);
    window->setPalette(p);
    window->setAutoFillBackground(true);
}

}  // namespace lekha::ui
