#include "ui/kit/select_on_entry.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace lekha::ui {

void SelectOnEntry::install(std::initializer_list<QLineEdit*> boxes)
{
    for (QLineEdit* box : boxes)
        if (box)
            box->installEventFilter(new SelectOnEntry(box));
}

bool SelectOnEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusIn)
        return false;
    auto* box = qobject_cast<QLineEdit*>(watched);
    // The box's own focus handling keeps a selection made before it for every reason but the
    // mouse, whose press places the caret afterwards.
    if (box && static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
        box->selectAll();
    return false;
}

}  // namespace lekha::ui
