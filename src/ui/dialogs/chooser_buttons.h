#pragma once

#include <QRect>

class QPushButton;
class QWidget;

namespace lekha::ui {

// The stock choosers: a light blue window of large buttons, each watched by the window so that
// Esc on any of them closes it.
void paintChooser(QWidget* window);
QPushButton* addChooserButton(QWidget* window, const char* name, const char* caption,
                              const QRect& place);

}  // namespace lekha::ui
