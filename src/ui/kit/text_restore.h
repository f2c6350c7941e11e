#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;

namespace lekha::ui {

// A type-ahead box always shows the text its search remembers: what is typed, pasted or set
// reaches that text only through the box's own key handling. On focus the box turns
// kFocusColour and on a change white; either way its text becomes the remembered text with
// the caret at the end. Replacing a text by an equal one raises no further change.
class TextRestore : public QObject {
public:
    enum Event {
        OnFocus = 1,
        OnChange = 2,
        OnFocusAndChange = OnFocus | OnChange,
        // Flags to add: the box keeps its own colour; restore() leaves a box that already
        // shows the remembered text alone (no white, the caret where it is).
        Unpainted = 4,
        SkipsSameText = 8,
    };
    using Remembered = std::function<QString()>;

    static TextRestore* install(QLineEdit* box, Remembered remembered,
                                int events = OnFocusAndChange);

    // Shows the remembered text, white, as after a change: for key handlers that have just
    // changed the remembered text.
    void restore();

    // The events and flags from now on.
    void setEvents(int events) { m_events = events; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TextRestore(QLineEdit* box, Remembered remembered, int events);
    void show();

    QLineEdit* m_box;
    Remembered m_remembered;
    int m_events;
    bool m_showing = false;
};

}  // namespace lekha::ui
