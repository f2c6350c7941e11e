#pragma once

#include "ui/kit/text_restore.h"

#include <QObject>
#include <QString>

class QLineEdit;

namespace lekha::ui {

class PickBox;

// The payment mode box of the fee windows and its list `tlist`: a blank first entry, then the
// cash and bank accounts. Typing never finds the blank entry, and a letter that no account goes
// on with is refused; Backspace cuts the text to its length without blanks, less one; Down
// takes the list's first entry and steps into it. Enter in the box or the list: the first Enter
// on the empty box shows the list (the mark is the session's, which the windows' clearing puts
// down); a later one takes the highlighted account, or the one the typed text names. An entry
// that names no account takes nothing and says nothing, and the focus stays. The list goes when
// it loses the focus itself, for any place, its box included; leaving the box keeps it shown.
class PayModePick : public QObject {
    Q_OBJECT
public:
    // `remembered`: where the typed text lives when the window shares it with another box;
    // `restoreEvents` as PickBox's.
    explicit PayModePick(QLineEdit* box, QString* remembered = nullptr,
                         int restoreEvents = TextRestore::OnChange);

    PickBox* pick() const { return m_pick; }

signals:
    void taken();  // an account taken as the payment mode

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void entered();

    PickBox* m_pick;
};

}  // namespace lekha::ui
