#include "ui/kit/arrow_nav.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace lekha::ui {

ArrowNav* ArrowNav::installList(QAbstractItemView* list, QWidget* box)
{
    auto* nav = new ArrowNav(list);
    nav->m_list = list;
    nav->m_box = box;
    list->installEventFilter(nav);
    return nav;
}

void ArrowNav::installPartyList(QAbstractItemView* list, std::function<void()> openAccountMaster)
{
    auto* nav = new ArrowNav(list);
    nav->m_list = list;
    nav->m_upToBox = false;
    nav->m_onF3 = std::move(openAccountMaster);
    list->installEventFilter(nav);
}

void ArrowNav::installBox(QWidget* box, QWidget* up, QWidget* down,
                          std::function<void()> beforeDown)
{
    auto* nav = new ArrowNav(box);
    nav->m_up = up;
    nav->m_down = down;
    nav->m_beforeDown = std::move(beforeDown);
    box->installEventFilter(nav);
}

bool ArrowNav::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (m_list && watched == m_list) {
        if (key == Qt::Key_Up && m_upToBox && m_list->currentIndex().isValid() &&
            m_list->currentIndex().row() == 0) {
            // The box first: a list hidden while it has the focus would hand the focus to
            // whatever follows it in the window.
            if (m_box)
                m_box->setFocus(Qt::OtherFocusReason);
            m_list->hide();
            return true;
        }
        if (key == Qt::Key_F3 && m_onF3) {
            m_onF3();
            return true;
        }
        return false;
    }
    if (key == Qt::Key_Up && m_up) {
        m_up->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (key == Qt::Key_Down && m_down) {
        if (m_beforeDown)
            m_beforeDown();
        m_down->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

}  // namespace lekha::ui
