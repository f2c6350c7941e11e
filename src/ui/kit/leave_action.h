#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace lekha::ui {

// A box whose leaving by the user's own move (Tab, Shift+Tab, a click, a shortcut) does what
// its Enter does: the action runs once the move is over, and the focus goes back to where the
// user put it if the action moved it, unless the action is the box's way on to its next field.
// Leaving for another window, a message or a menu, and the program's own focus moves, run
// nothing.
class LeaveAction : public QObject {
public:
    enum class Focus { WhereMoved, WhereTheActionPutsIt };
    static void install(QWidget* box, std::function<void()> action,
                        Focus focus = Focus::WhereMoved);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LeaveAction(QWidget* box, std::function<void()> action, Focus focus);

    std::function<void()> m_action;
    Focus m_focus;
    bool m_pending = false;
};

}  // namespace lekha::ui
