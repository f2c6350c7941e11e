/*
 * Lays two buttons side by side at the end of a given layout and wires their clicks, handing both
 * back for further changes.
 */
#include "ui/kit/save_exit_row.h"

#include "ui/kit/named_button.h"
#include "ui/kit/windows.h"

#include <QBoxLayout>

namespace lekha::ui {

SaveExitRow addSaveExitRow(QWidget* window, QBoxLayout* into, std::function<void()> action,
                           const char* name, const char* caption)
{
    auto* buttons = new QHBoxLayout;
    QPushButton* saveButton = namedButton(nullptr, name, caption);
    QPushButton* exit = namedButton(nullptr, "cmdexit", "EXIT");
    buttons->addWidget(saveButton);
    buttons->addWidget(exit);
    into->addLayout(buttons);
    // The window is the context of both connections, so neither click reaches its handler once the
    // window is destroyed.
    QObject::connect(saveButton, &QPushButton::clicked, window, std::move(action));
    QObject::connect(exit, &QPushButton::clicked, window,
                     [window] { Windows::closeWithFrame(window); });
    return {saveButton, exit};
}

}  // namespace lekha::ui
