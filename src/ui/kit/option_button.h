#pragma once

#include <QRadioButton>

namespace lekha::ui {

// An option button that stays a Tab stop of its own beside the others of its group: Qt keeps
// only the focused one of a group in the Tab chain, where a window whose design lists each
// option in its Tab order goes from one to the next.
class OptionButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QRadioButton::focusInEvent(event);
        if (QWidget* group = parentWidget())
            for (auto* other : group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
                if (other->autoExclusive() && other->focusPolicy() != Qt::NoFocus)
                    other->setFocusPolicy(Qt::FocusPolicy(other->focusPolicy() | Qt::TabFocus));
    }
};

}  // namespace lekha::ui
