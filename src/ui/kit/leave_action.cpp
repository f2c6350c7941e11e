/*
 * Runs a box's action after the user has moved the focus out of it. The filter lets the focus-out
 * through and queues a zero timer, which acts once control is back in the event loop; m_pending
 * keeps a second run from being queued meanwhile.
 */
#include "ui/kit/leave_action.h"

#include "ui/kit/keys.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace lekha::ui {

void LeaveAction::install(QWidget* box, std::function<void()> action, Focus focus)
{
    new LeaveAction(box, std::move(action), focus);
}

LeaveAction::LeaveAction(QWidget* box, std::function<void()> action, Focus focus)
    : QObject(box), m_action(std::move(action)), m_focus(focus)
{
    box->installEventFilter(this);
}

bool LeaveAction::eventFilter(QObject* watched, QEvent* event)
{
    // The type test comes first, as userMovedFocus casts to QFocusEvent unchecked.
    if (event->type() != QEvent::FocusOut || m_pending || !userMovedFocus(event))
        return false;
    auto* box = static_cast<QWidget*>(watched);
    if (!box->window()->isVisible())
        return false;
    // After the move: a message the action shows must not stand in the middle of it.
    m_pending = true;
    // With this as its context, the call is dropped if the box, its parent, is destroyed first.
    QTimer::singleShot(0, this, [this] {
        m_pending = false;
        // A QPointer, since the action may delete the widget.
        QPointer<QWidget> to = QApplication::focusWidget();
        m_action();
        if (m_focus == Focus::WhereMoved && to && to != QApplication::focusWidget() &&
            to->isVisible() && to->isEnabled())
            to->setFocus(Qt::OtherFocusReason);
    });
    return false;
}

}  // namespace lekha::ui
