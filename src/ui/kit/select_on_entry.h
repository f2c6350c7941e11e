#pragma once

#include <QObject>

#include <initializer_list>

class QLineEdit;

namespace lekha::ui {

// A box the program fills (a number, a payment) is selected whole when the cursor enters it by
// a key or by the program, so what is typed replaces what it shows instead of being added after
// it ("0.00" and 1000 typed is 1000, never "0.001000"). A mouse click places the caret as usual,
// unless the box keeps a value from one record to the next: then the click selects it too.
class SelectOnEntry : public QObject {
public:
    enum class Click { PlacesCaret, Selects };
    static void install(std::initializer_list<QLineEdit*> boxes, Click click = Click::PlacesCaret);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SelectOnEntry(QObject* parent, Click click) : QObject(parent), m_click(click) {}
    Click m_click;
    bool m_clickedIn = false;  // entered by a mouse press whose release is still to come
};

}  // namespace lekha::ui
