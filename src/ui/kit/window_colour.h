#pragma once

#include <QColor>

class QWidget;

namespace lekha::ui {

// A window's own background, with black text over it, filled before its children draw.
void paintWindowColour(QWidget* window, const QColor& colour);

}  // namespace lekha::ui
