#pragma once

#include <QPushButton>

namespace lekha::ui {

// A push button whose caption breaks between words onto a further line where its place is too
// narrow for it on one, as the designed windows' buttons do: a caption drawn on one line was cut
// at both ends.
class WrappedButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace lekha::ui
