#include "ui/kit/on_activation.h"

#include <QEvent>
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
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::WindowActivate && m_action)
            m_action();
        return false;
    }

private:
    QWidget* m_window;
    std::function<void()> m_action;
};

}  // namespace

void onActivation(QWidget* window, std::function<void()> action)
{
    new ActivationAction(window, std::move(action));
}

}  // namespace lekha::ui
