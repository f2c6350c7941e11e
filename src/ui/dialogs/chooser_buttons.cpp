#include "ui/dialogs/chooser_buttons.h"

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
    auto* button = new QPushButton(QString::fromLatin1(caption), window);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setAutoDefault(true);
    button->installEventFilter(window);
    return button;
}

}  // namespace lekha::ui
