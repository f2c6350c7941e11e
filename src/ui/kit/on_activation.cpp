/*
 * Runs a stored action whenever a window becomes the active one, and builds on that to put a
 * window back at a fixed place. A helper object filters the window's events for WindowActivate
 * and, while the window sits in a QMdiSubWindow, also listens for that sub-window's
 * aboutToActivate. Placing a window applies the place once immediately and then hands the same
 * call over as the action. Places come in twips and become pixels just before use.
 */
#include "ui/kit/on_activation.h"

#include "ui/kit/frame_place.h"
#include "ui/kit/twips.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QObject>
#include <QWidget>

namespace lekha::ui {

namespace {

// Owned by the window it watches, so it goes with it.
class ActivationAction : public QObject {
public:
    ActivationAction(QWidget* window, std::function<void()> action)
        : QObject(window), m_window(window), m_action(std::move(action))
    {
        window->installEventFilter(this);
        followSubWindow();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window)
            return false;
        // The parent is the sub-window, so a new parent means the old connection no longer fits.
        if (event->type() == QEvent::ParentChange)
            followSubWindow();
        // Every window inside the frame is told of the frame's activation: only the frame's
        // active one is the window come back to.
        else if (event->type() == QEvent::WindowActivate && isTheActiveOne() && m_action)
            m_action();
        // Not consumed, so the window still gets the event after the action.
        return false;
    }

private:
    QMdiSubWindow* subWindow() const
    {
        return qobject_cast<QMdiSubWindow*>(m_window->parentWidget());
    }

    bool isTheActiveOne() const
    {
        QMdiSubWindow* sub = subWindow();
        return !sub || (sub->mdiArea() && sub->mdiArea()->currentSubWindow() == sub);
    }

    // Picked among the frame's windows, the window's sub-window becomes the active one.
    void followSubWindow()
    {
        // Dropped first, so a former sub-window no longer runs the action; on the first call there
        // is nothing to drop.
        QObject::disconnect(m_followed);
        if (QMdiSubWindow* sub = subWindow())
            m_followed = connect(sub, &QMdiSubWindow::aboutToActivate, this, [this] {
                if (m_action)
                    m_action();
            });
    }

    QWidget* m_window;
    std::function<void()> m_action;
    QMetaObject::Connection m_followed;
};

void applyPlace(QWidget* window, const ActivationPlace& place)
{
    // The sub-window's border is its size less the window's. For an inside of 500x350, a
    // sub-window of 420x330 around a window of 400x300 becomes 520x380.
    if (place.size && place.inside) {
        const QSize inside = pxSize(place.size->width(), place.size->height());
        auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        if (!sub)
            sizeInside(window, inside);
        else if (!sub->isMaximized() && !sub->isMinimized())
            sub->resize(inside + sub->size() - window->size());
        if (place.at)
            moveFrame(window, {px(place.at->x()), px(place.at->y())});
        return;
    }
    if (place.at && place.size)
        placeFrame(window,
                   pxRect(place.at->x(), place.at->y(), place.size->width(), place.size->height()));
    else if (place.at)
        moveFrame(window, {px(place.at->x()), px(place.at->y())});
    else if (place.size)
        sizeFrame(window, pxSize(place.size->width(), place.size->height()));
}

}  // namespace

void onActivation(QWidget* window, std::function<void()> action)
{
    new ActivationAction(window, std::move(action));
}

void placeOnActivation(QWidget* window, ActivationPlace place)
{
    applyPlace(window, place);
    onActivation(window, [window, place] { applyPlace(window, place); });
}

}  // namespace lekha::ui
