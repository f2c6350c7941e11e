#include "ui/kit/enter_chain.h"
#include "ui/kit/keys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>

namespace lekha::ui {

EnterChain::EnterChain(QObject* parent, bool upGoesBack) : QObject(parent), m_upGoesBack(upGoesBack)
{
}

EnterChain& EnterChain::add(QWidget* w, Check onEnter)
{
    m_steps.push_back({w, std::move(onEnter)});
    w->installEventFilter(this);
    return *this;
}

int EnterChain::indexOf(const QWidget* w) const
{
    for (size_t i = 0; i < m_steps.size(); ++i)
        if (m_steps[i].widget == w)
            return int(i);
    return -1;
}

QWidget* EnterChain::at(int i) const
{
    if (i < 0 || i >= int(m_steps.size()))
        return nullptr;
    QWidget* w = m_steps[size_t(i)].widget;
    // A box that cannot take the focus is not passed over: the focus stays where it is.
    return w && w->isEnabled() && w->isVisible() ? w : nullptr;
}

QWidget* EnterChain::next(const QWidget* w) const
{
    const int i = indexOf(w);
    return i < 0 ? nullptr : at(i + 1);
}

QWidget* EnterChain::previous(const QWidget* w) const
{
    const int i = indexOf(w);
    return i < 0 ? nullptr : at(i - 1);
}

void EnterChain::focus(QWidget* w)
{
    if (!w)
        return;
    w->setFocus(Qt::TabFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->selectAll();
}

bool EnterChain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    auto* w = static_cast<QWidget*>(watched);
    const int i = indexOf(w);
    if (i < 0)
        return false;
    if (isEnterKey(key)) {
        // Enter on the button that ends a chain presses it, as on a dialog's button.
        if (auto* button = qobject_cast<QAbstractButton*>(w);
            button && i + 1 == int(m_steps.size())) {
            button->click();
            return true;
        }
        if (m_steps[size_t(i)].onEnter && !m_steps[size_t(i)].onEnter())
            return true;
        focus(next(w));
        return true;
    }
    if (key->key() == Qt::Key_Up && m_upGoesBack) {
        focus(previous(w));
        return true;
    }
    return false;
}

}  // namespace lekha::ui
