#include "ui/kit/frame_place.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QObject>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace lekha::ui {

namespace {

// Placed, a maximized or minimized window would lose its state: it keeps it, and its place.
bool keepsItsState(const QWidget* frame)
{
    return frame->isMaximized() || frame->isMinimized();
}

void applyPlace(QWidget* window, const std::optional<QPoint>& topLeft,
                const std::optional<QSize>& size)
{
    // A child of the main frame has the sub-window that holds it for its outer frame: sized
    // alone, the child would outgrow it, its buttons moved out of sight.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
        if (keepsItsState(sub))
            return;
        if (size)
            sub->resize(*size);
        if (topLeft)
            sub->move(*topLeft);
        return;
    }
    if (keepsItsState(window))
        return;
    if (size)
        window->resize(clientSizeInFrame(*size, frameMargins(window)));
    if (topLeft)
        window->move(*topLeft);  // a top-level window's position is its frame's
}

// Places a window again when it first becomes active: before it is shown its frame is unknown,
// so the size given then is the frame's without its margins. One per window, holding its latest
// place; owned by the window, it goes after its work.
class PlaceOnFirstActivation : public QObject {
public:
    explicit PlaceOnFirstActivation(QWidget* window) : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
    }

    static PlaceOnFirstActivation* pendingOf(QWidget* window)
    {
        for (QObject* child : window->children())
            if (auto* pending = dynamic_cast<PlaceOnFirstActivation*>(child))
                return pending;
        return nullptr;
    }
    static PlaceOnFirstActivation* of(QWidget* window)
    {
        PlaceOnFirstActivation* pending = pendingOf(window);
        return pending ? pending : new PlaceOnFirstActivation(window);
    }

    void take(const std::optional<QPoint>& topLeft, const std::optional<QSize>& size)
    {
        if (topLeft)
            m_topLeft = topLeft;
        if (size)
            m_size = size;
    }

    // Takes the place now and goes.
    void applyNow()
    {
        m_window->removeEventFilter(this);
        setParent(nullptr);  // a later place before the next showing starts afresh
        applyPlace(m_window, m_topLeft, m_size);
        deleteLater();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::WindowActivate)
            applyNow();
        return false;
    }

private:
    QWidget* m_window;
    std::optional<QPoint> m_topLeft;
    std::optional<QSize> m_size;
};

void place(QWidget* window, const std::optional<QPoint>& topLeft, const std::optional<QSize>& size)
{
    applyPlace(window, topLeft, size);
    if (!window->isVisible())
        PlaceOnFirstActivation::of(window)->take(topLeft, size);
}

}  // namespace

QSize clientSizeInFrame(const QSize& frame, const QMargins& margins)
{
    return {std::max(0, frame.width() - margins.left() - margins.right()),
            std::max(0, frame.height() - margins.top() - margins.bottom())};
}

QMargins frameMargins(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

void placeFrame(QWidget* window, const QRect& frame)
{
    place(window, frame.topLeft(), frame.size());
}

void moveFrame(QWidget* window, const QPoint& topLeft)
{
    place(window, topLeft, std::nullopt);
}

void sizeFrame(QWidget* window, const QSize& size)
{
    place(window, std::nullopt, size);
}

void sizeInside(QWidget* window, const QSize& inside)
{
    window->resize(inside);  // Qt sizes a top-level window's inside
}

void placeInFrame(QWidget* window)
{
    if (PlaceOnFirstActivation* pending = PlaceOnFirstActivation::pendingOf(window))
        pending->applyNow();
}

}  // namespace lekha::ui
