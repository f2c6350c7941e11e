#include "ui/kit/window_colour.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <map>
#include <string>

namespace lekha::ui {

namespace {

QPalette coloured(QPalette p, const QColor& colour)
{
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::WindowText, Qt::black);
    return p;
}

// The style keeps what it drew (header sections, frames, radio buttons) keyed by the palette
// it drew with, and a palette set on a window is a new one at every open, with new ones for
// each of its children: every open drew them all again. Windows of one kind instead take one
// palette that Qt holds for their class, and their children share it. A kind is one of our
// classes painting its colour (a class palette for a class of Qt's would colour every widget
// of that class); a second colour for the same class (the windows made on the purchase window,
// each its own colour) is set on the window as before.
class KindPalettes : public QObject {
public:
    static KindPalettes& instance()
    {
        static QPointer<KindPalettes> kinds;
        if (!kinds)
            kinds = new KindPalettes(qApp);
        return *kinds;
    }

    // Whether `kind` wears `colour` through its class palette.
    bool share(const char* kind, const QColor& colour)
    {
        const auto [it, added] = m_colours.try_emplace(kind, colour);
        if (added)
            give(it->first, colour);
        return it->second == colour;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Setting the application's palette drops every class palette: give them again, from
        // the new one, once Qt is done with the change.
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange && !m_giving)
            QTimer::singleShot(0, this, [this] { giveAgain(); });
        return false;
    }

private:
    explicit KindPalettes(QObject* parent) : QObject(parent) { parent->installEventFilter(this); }

    void give(const std::string& kind, const QColor& colour)
    {
        QPalette p = coloured(QApplication::palette(), colour);
        // With nothing of its own to resolve, a window takes the class palette itself and its
        // children share it.
        p.setResolveMask(0);
        m_giving = true;
        QApplication::setPalette(p, kind.c_str());
        m_giving = false;
    }

    void giveAgain()
    {
        for (const auto& [kind, colour] : m_colours) {
            QPalette p = coloured(QApplication::palette(), colour);
            if (!(QApplication::palette(kind.c_str()) == p))
                give(kind, colour);
        }
    }

    std::map<std::string, QColor> m_colours;
    bool m_giving = false;
};

}  // namespace

void paintWindowColour(QWidget* window, const QColor& colour)
{
    const char* kind = window->metaObject()->className();
    if (window->isWindow() && qstrncmp(kind, "lekha::", 7) == 0 &&
        KindPalettes::instance().share(kind, colour)) {
        window->setPalette(QPalette());
    } else {
        QPalette p = coloured(window->palette(), colour);
        window->setPalette(p);
    }
    window->setAutoFillBackground(true);
}

}  // namespace lekha::ui
