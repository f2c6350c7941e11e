#pragma once

#include <QApplication>
#include <QEvent>

namespace lekha::ui {

// Tells a window's real activations (the user coming back to it) from the ones that only end
// a message box or question shown over it, for windows that start afresh on every activation.
class ActivationWatch {
public:
    // Call from the window's event(); true for an activation that is a real return.
    bool isReturn(const QEvent* event)
    {
        if (event->type() == QEvent::WindowDeactivate) {
            m_lostToModal = QApplication::activeModalWidget() != nullptr;
            return false;
        }
        if (event->type() != QEvent::WindowActivate)
            return false;
        const bool real = !m_lostToModal;
        m_lostToModal = false;
        return real;
    }

private:
    bool m_lostToModal = false;
};

}  // namespace lekha::ui
