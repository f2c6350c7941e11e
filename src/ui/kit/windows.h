#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <map>
#include <typeindex>

class QMdiArea;

namespace lekha::ui {

// One instance per window class: showing a window that is already open brings it forward
// instead of loading it again. Windows delete themselves on close. A window shown from another
// gives that one back when it closes: the clerk's next key goes to the window under it.
class Windows {
public:
    // A top-level window beside the main frame.
    template <class W, class... Args>
    static W* show(Args&&... args)
    {
        QWidget* opener = activeNow();
        if (W* open = find<W>()) {
            raise(open);
            handBackTo(open, opener);
            return open;
        }
        auto* w = new W(std::forward<Args>(args)...);
        remember(typeid(W), w);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        raise(w);
        handBackTo(w, opener);
        return w;
    }

    // A child of the main frame (desktop, reminder list, about box ...).
    template <class W, class... Args>
    static W* showChild(Args&&... args)
    {
        if (W* open = find<W>()) {
            raise(open);
            return open;
        }
        auto* w = new W(std::forward<Args>(args)...);
        remember(typeid(W), w);
        w->setAttribute(Qt::WA_DeleteOnClose);
        addToFrame(w);
        return w;
    }

    template <class W>
    static W* find()
    {
        return qobject_cast<W*>(lookup(typeid(W)));
    }

    // The same for a class that serves several windows: one instance per window name.
    template <class W, class... Args>
    static W* showNamed(const QString& name, Args&&... args)
    {
        return showNamedMade<W>(name, [&] { return new W(std::forward<Args>(args)...); });
    }

    // The same where `make` gives the window: a new one, or one kept from an earlier opening.
    template <class W, class Make>
    static W* showNamedMade(const QString& name, Make make)
    {
        QWidget* opener = activeNow();
        if (W* open = findNamed<W>(name)) {
            raise(open);
            handBackTo(open, opener);
            return open;
        }
        W* w = make();
        rememberNamed(name, w);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        raise(w);
        handBackTo(w, opener);
        return w;
    }

    template <class W>
    static W* findNamed(const QString& name)
    {
        return qobject_cast<W*>(lookupNamed(name));
    }

    // The control named `control` of the top-level window named `window`, for a window that
    // reads or focuses a box of another it is opened beside; null when neither is there.
    template <class C>
    static C* controlOf(const char* window, const char* control)
    {
        return qobject_cast<C*>(namedControl(window, control));
    }

    // The frame that holds the child windows; without one they open as top-level windows.
    static void setFrame(QMdiArea* area);
    static QMdiArea* frame();

    static void closeAll();
    // `owned`, a window another opened for its work (a line dialog over its bill), closes when
    // `owner` is closed or hidden by the program; a window made with a parent does so with it.
    static void closeWith(QWidget* owned, QWidget* owner);
    // Closes a window with the frame's sub-window that holds it, so no empty frame stays.
    static void closeWithFrame(QWidget* w);

private:
    static void remember(std::type_index type, QWidget* w);
    static QWidget* lookup(std::type_index type);
    static void rememberNamed(const QString& name, QWidget* w);
    static QWidget* lookupNamed(const QString& name);
    static QObject* namedControl(const char* window, const char* control);
    static void raise(QWidget* w);
    static void addToFrame(QWidget* w);
    static QWidget* activeNow();
    // `w` closing while it is the active window makes `opener` the active one again.
    static void handBackTo(QWidget* w, QWidget* opener);
};

}  // namespace lekha::ui
