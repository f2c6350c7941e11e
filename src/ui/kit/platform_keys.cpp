#include "ui/kit/platform_keys.h"

#include "ui/kit/keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace lekha::ui {

namespace {

bool plain(const QKeyEvent* key)
{
    return (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

QPushButton* buttonForEnter(QWidget* w, const QKeyEvent* key)
{
    auto* button = qobject_cast<QPushButton*>(w);
    return button && isEnterKey(key) && plain(key) && button->isEnabled() && button->isVisible()
               ? button
               : nullptr;
}

QMenuBar* menuBarForF10(QWidget* w, const QKeyEvent* key)
{
    if (key->key() != Qt::Key_F10 || !plain(key))
        return nullptr;
    // menuBar() would make one for a window that has none.
    const auto* main = qobject_cast<QMainWindow*>(w->window());
    auto* bar = main ? qobject_cast<QMenuBar*>(main->menuWidget()) : nullptr;
    return bar && bar->isVisible() ? bar : nullptr;
}

// The menu bar takes the keyboard, or gives it back, when Alt is pressed and let go with no key
// between; F10 goes that same way in, so both keys leave the bar alike.
void toggleKeyboardOnMenuBar(QMenuBar* bar)
{
    QWidget* window = bar->window();
    // An event of Alt itself gives its modifiers as they stand after it: Alt down, for a press.
    QKeyEvent altDown(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &altDown);
    QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(window, &altUp);
}

class PlatformKeys : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
            std::find(m_delivering.begin(), m_delivering.end(), event) != m_delivering.end())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        auto* w = static_cast<QWidget*>(watched);
        const QPointer<QPushButton> button = buttonForEnter(w, key);
        const QPointer<QMenuBar> bar = button ? nullptr : menuBarForF10(w, key);
        if (!button && !bar)
            return false;
        if (takenOnItsWay(w, key))
            return true;
        if (button)
            button->click();
        else if (bar)
            toggleKeyboardOnMenuBar(bar);
        key->accept();
        return true;
    }

private:
    // The key goes its usual way first, through the control, its filters and the widgets around
    // it up to its window; true when one of them took it. Left accepted, it stops there.
    bool takenOnItsWay(QWidget* w, QKeyEvent* key)
    {
        m_delivering.push_back(key);
        key->accept();
        QCoreApplication::sendEvent(w, key);
        m_delivering.erase(std::find(m_delivering.begin(), m_delivering.end(), key));
        return key->isAccepted();
    }

    std::vector<const QEvent*> m_delivering;  // keys sent on their way, nested ones too
};

}  // namespace

void usePlatformKeys()
{
    static PlatformKeys* keys = nullptr;
    if (keys)
        return;
    keys = new PlatformKeys;
    keys->setParent(QApplication::instance());
    QApplication::instance()->installEventFilter(keys);
}

}  // namespace lekha::ui
