#include "ui/entry_parts/entry_key_route.h"

#include "ui/entry_parts/item_key_event.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/keys.h"
#include "ui/kit/leave_action.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

namespace lekha::ui {

using entry::EntryField;

EntryKeyRoute::EntryKeyRoute(QWidget* window, Flow flow, std::vector<Box> boxes,
                             NumberLeft numberLeft, Side side)
    : QObject(window),
      m_window(window),
      m_flow(std::move(flow)),
      m_boxes(std::move(boxes)),
      m_numberLeft(numberLeft),
      m_side(std::move(side))
{
    m_window->installEventFilter(this);
    for (const Box& b : m_boxes) {
        b.widget->installEventFilter(this);
        if (b.field == EntryField::Number && m_numberLeft == NumberLeft::OnceTheMoveIsOver) {
            LeaveAction::install(b.widget, [this] {
                if (m_side.before)
                    m_side.before(EntryField::Number, nullptr);
                m_flow.left(EntryField::Number);
            });
        }
    }
}

EntryKeyRoute::EntryKeyRoute(QWidget* window, Flow flow, std::vector<Box> boxes,
                             NumberLeft numberLeft)
    : EntryKeyRoute(window, std::move(flow), std::move(boxes), numberLeft, Side{})
{
}

const EntryKeyRoute::Box* EntryKeyRoute::boxOf(const QObject* watched) const
{
    for (const Box& b : m_boxes) {
        if (b.widget == watched)
            return &b;
    }
    return nullptr;
}

bool EntryKeyRoute::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_window->isVisible())
        return false;
    if (watched == m_window) {
        // Only the window manager's close (its close box, alt+F4) is asked about: the
        // program's own closes come after the window's own question, or close at once.
        if (event->type() != QEvent::Close || !event->spontaneous() || m_flow.mayClose())
            return false;
        event->ignore();  // the window stays open, its work with it
        return true;
    }
    const Box* box = boxOf(watched);
    if (!box)
        return false;
    if (event->type() == QEvent::FocusOut)
        return focusOut(*box, event);
    if (event->type() != QEvent::KeyPress)
        return false;
    const std::optional<entry::EntryKey> key = entryKeyOf(static_cast<QKeyEvent*>(event));
    if (!key)
        return false;
    if (m_side.before)
        m_side.before(box->field, &*key);
    if (!m_flow.key(box->field, *key, box->line))
        return false;
    if (box->whitenedOnKeys)
        FocusPaint::paint(box->widget, Qt::white);
    if (m_side.after)
        m_side.after();
    return true;
}

bool EntryKeyRoute::focusOut(const Box& box, QEvent* event)
{
    const bool date = box.field == EntryField::Date;
    if (date && m_flow.takeDate)
        m_flow.takeDate();
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (m_flowMoving || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
        reason == Qt::MenuBarFocusReason)
        return false;
    if (date && m_side.dateLeft)
        m_side.dateLeft();
    const bool byUser = userMovedFocus(event);
    // The user's own move out of a number box read once the move is over is the leave action's.
    const bool read =
        box.field == EntryField::Number && m_numberLeft == NumberLeft::OnceTheMoveIsOver ? !byUser
                                                                                         : byUser;
    if (read && (date || box.field == EntryField::Number)) {
        if (m_side.before)
            m_side.before(box.field, nullptr);
        m_flow.left(box.field);
    }
    if (m_side.after)
        m_side.after();
    return false;
}

}  // namespace lekha::ui
