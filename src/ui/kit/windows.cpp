#include "ui/kit/windows.h"

#include "ui/kit/frame_place.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace lekha::ui {

namespace {

std::map<std::type_index, QPointer<QWidget>>& registry()
{
    static std::map<std::type_index, QPointer<QWidget>> open;
    return open;
}

std::map<QString, QPointer<QWidget>>& namedRegistry()
{
    static std::map<QString, QPointer<QWidget>> open;
    return open;
}

QPointer<QMdiArea>& frameArea()
{
    static QPointer<QMdiArea> area;
    return area;
}

// Watches a window for its closing: closed or hidden while it is the active one, it gives the
// keys back to the window it was shown from.
class HandBack : public QObject {
public:
    static constexpr const char* kName = "handBack";
    explicit HandBack(QWidget* w) : QObject(w)
    {
        setObjectName(QString::fromLatin1(kName));
        w->installEventFilter(this);
    }
    QPointer<QWidget> opener;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* w = static_cast<QWidget*>(watched);
        // A window that hides (a dialog done with its work) gives the keys back as one that
        // closes does.
        const bool leaving = event->type() == QEvent::Close || event->type() == QEvent::Hide;
        const bool hadTheKeys = w->isActiveWindow() || !QApplication::activeWindow();
        if (leaving && hadTheKeys && opener && opener != w && opener->isVisible()) {
            opener->raise();
            opener->activateWindow();
        }
        return false;
    }
};

constexpr const char* kClosed = "lekhaClosed";

// Marks a window that has been closed: it stays in memory until the event loop deletes it,
// and a window opened again meanwhile must be a new one, not the one on its way out.
class CloseWatch : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            watched->setProperty(kClosed, true);
        else if (event->type() == QEvent::Show)
            watched->setProperty(kClosed, false);
        return false;
    }
};

void watchClose(QWidget* w)
{
    static CloseWatch* watch = new CloseWatch;
    w->installEventFilter(watch);
}

// Closes a window that another one owns (a line dialog over its bill, a search over its
// master) when the owner is closed or hidden by the program, not when the desktop minimises
// it: what a window opened for its work never stays on the screen after it.
class GoesWithOwner : public QObject {
public:
    GoesWithOwner(QWidget* owned, QWidget* owner) : QObject(owned), m_owned(owned)
    {
        owner->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && !event->spontaneous() && m_owned &&
            !m_owned->isHidden())
            m_owned->close();
        return false;
    }

private:
    QPointer<QWidget> m_owned;
};

void goWithOwner(QWidget* w)
{
    if (QWidget* owner = w->parentWidget(); owner && w->isWindow())
        Windows::closeWith(w, owner->window());
}

// A closed window that is gone from the screen counts as gone; one that only hid itself (or
// refused to close) is still there.
QWidget* unlessClosed(QWidget* w)
{
    return w && w->isHidden() && w->property(kClosed).toBool() ? nullptr : w;
}

}  // namespace

QWidget* Windows::activeNow()
{
    return QApplication::activeWindow();
}

void Windows::handBackTo(QWidget* w, QWidget* opener)
{
    if (!opener || opener == w || w->parentWidget())
        return;
    auto* handBack = static_cast<HandBack*>(
        w->findChild<QObject*>(QString::fromLatin1(HandBack::kName), Qt::FindDirectChildrenOnly));
    if (!handBack)
        handBack = new HandBack(w);
    handBack->opener = opener;
}

QObject* Windows::namedControl(const char* window, const char* control)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(window))
            return w->findChild<QObject*>(QString::fromLatin1(control));
    return nullptr;
}

void Windows::setFrame(QMdiArea* area)
{
    frameArea() = area;
}

QMdiArea* Windows::frame()
{
    return frameArea();
}

void Windows::closeWith(QWidget* owned, QWidget* owner)
{
    if (owned && owner)
        new GoesWithOwner(owned, owner);
}

void Windows::closeAll()
{
    for (auto& [type, w] : registry())
        if (w)
            w->close();
    registry().clear();
    for (auto& [name, w] : namedRegistry())
        if (w)
            w->close();
    namedRegistry().clear();
}

void Windows::closeWithFrame(QWidget* w)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        sub->close();
    else
        w->close();
}

void Windows::remember(std::type_index type, QWidget* w)
{
    registry()[type] = w;
    watchClose(w);
    goWithOwner(w);
}

QWidget* Windows::lookup(std::type_index type)
{
    auto it = registry().find(type);
    return it == registry().end() ? nullptr : unlessClosed(it->second.data());
}

void Windows::rememberNamed(const QString& name, QWidget* w)
{
    namedRegistry()[name] = w;
    watchClose(w);
    goWithOwner(w);
}

QWidget* Windows::lookupNamed(const QString& name)
{
    auto it = namedRegistry().find(name);
    QWidget* w = it == namedRegistry().end() ? nullptr : it->second.data();
    // A named window closes rather than hides: a hidden one is waiting to be deleted.
    return w && !w->isHidden() ? w : nullptr;
}

void Windows::raise(QWidget* w)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
        sub->showNormal();
        if (sub->mdiArea())
            sub->mdiArea()->setActiveSubWindow(sub);
        return;
    }
    if (w->isMinimized())
        w->showNormal();
    w->raise();
    w->activateWindow();
}

void Windows::addToFrame(QWidget* w)
{
    if (QMdiArea* area = frameArea()) {
        QMdiSubWindow* sub = area->addSubWindow(w);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        placeInFrame(w);
        // The frame places a window wider or taller than its view against the far edge, its
        // near edge and the commands there before the view's corner: it starts at the corner,
        // and what stands past the view is reached by scrolling.
        if (sub->x() < 0 || sub->y() < 0)
            sub->move(std::max(0, sub->x()), std::max(0, sub->y()));
        sub->show();
        area->setActiveSubWindow(sub);
    } else {
        w->show();
    }
}

}  // namespace lekha::ui
