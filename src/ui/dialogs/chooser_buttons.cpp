/*
 * Gives a chooser window its background and its buttons, leaving the key handling and the click
 * connections to the window.
 */
#include "ui/dialogs/chooser_buttons.h"
#include "ui/kit/named_button.h"

#include <QPushButton>

namespace lekha::ui {

void paintChooser(QWidget* window)
{
    window->setAutoFillBackground(true);
    QPalette p = window->palette();
    p.setColor(QPalette::Window, QColor(200, 200, 255));
    window->setPalette(p);
}

QPushButton* addChooserButton(QWidget* window, const char* name, const char* caption,
                              const QRect& place)
{
    QPushButton* button = namedButton(window, name, caption);
    button->setGeometry(place);
    button->setAutoDefault(true);
    // The window's own eventFilter decides what the keys do.
    button->installEventFilter(window);
    return button;
}

}  // namespace lekha::ui
