#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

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
    // `taken` gets the stored name once the box shows it and the list is hidden, and whether
    // the tax headings follow it: they do for a sale type of the master and for any type taken
    // in the list; a window's own type found by typing leaves them as they stand.
    TypeBox(QLineEdit* box, std::function<void(const QString&, bool)> taken);

    PickBox* pick() const { return m_pick; }
    // The list from the sale-type master, then `fixed`: types of the window's own that the
    // master does not hold, taken as they stand.
    void load(const QStringList& fixed = {});
    // Leaving the box without taking a type shows `inForce()` again, the type the document
    // has; the list closes.
    void restoreOnLeave(std::function<QString()> inForce);
    // A new bill: the next Enter on the empty box opens the list again.
    void clear();
    // The mark that the first Enter opened the list lives in `shared` (another box's too). A
    // type found by its typed text clears it; with `takenInBoxClears`, so does a type the box's
    // Enter takes from the highlight (one picked in the list leaves it).
    void setOpenedByEnterIn(bool* shared, bool takenInBoxClears = false);

signals:
    // A type is about to be taken from the list (not typed).
    void takenFromList();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enter();
    void take(const QString& name, bool headingsFollow = true);

    QLineEdit* m_box;
    PickBox* m_pick;
    std::function<void(const QString&, bool)> m_taken;
    std::function<QString()> m_inForce;
    QStringList m_fixed;
    bool m_takenInBoxClears = false;
};

}  // namespace lekha::ui
