#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;

namespace lekha::ui {

class PickBox;

// The sale or purchase type box of an entry window (txtclp with its list List2): types from
// the year's sale-type master, begins-with typing, a refused character back to the last
// match. Enter on the empty box opens the list on its first entry; a later Enter takes the
// highlighted type, else a typed text that is a stored name (which joins the list again).
class TypeBox : public QObject {
    Q_OBJECT
public:
    // `taken` gets the stored name once the box shows it and the list is hidden.
    TypeBox(QLineEdit* box, std::function<void(const QString&)> taken);

    PickBox* pick() const { return m_pick; }
    void load();  // the list from the sale-type master
    // A new bill: the next Enter on the empty box opens the list again.
    void clear() { m_openedByEnter = false; }

private:
    void enter();
    void take(const QString& name);

    QLineEdit* m_box;
    PickBox* m_pick;
    std::function<void(const QString&)> m_taken;
    bool m_openedByEnter = false;
};

}  // namespace lekha::ui
