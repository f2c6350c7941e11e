#include "ui/kit/select_on_entry.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace lekha::ui {

void SelectOnEntry::install(std::initializer_list<QLineEdit*> boxes, Click click)
{
    for (QLineEdit* box : boxes)
        if (box)
            box->installEventFilter(new SelectOnEntry(box, click));
}

bool SelectOnEntry::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return false;
    if (event->type() == QEvent::FocusIn) {
        // The box's own focus handling keeps a selection made before it for every reason but the
        // mouse, whose press places the caret afterwards: a click selects on its release.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
            box->selectAll();
        else
            m_clickedIn = m_click == Click::Selects;
    } else if (event->type() == QEvent::MouseButtonRelease && m_clickedIn) {
        m_clickedIn = false;
        // A drag over part of the text keeps what it marked.
        if (!box->hasSelectedText())
            box->selectAll();
    } else if (event->type() == QEvent::FocusOut) {
        m_clickedIn = false;
    }
    return false;
}

}  // namespace lekha::ui
