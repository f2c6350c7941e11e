#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <initializer_list>

class QLineEdit;

namespace lekha::ui {

// The box an overlay serves: the first of `boxes` whose left and top are exactly the overlay's;
// none when it lies over none of them.
QLineEdit* overlaidBox(const QLineEdit* overlay, std::initializer_list<QLineEdit*> boxes);

// The typed-date overlay of a date window: a plain box laid exactly over the window's start-date
// box, which collects digits, "/" and "-" as the typed text and turns them into a date on Enter;
// the last date keeps the text of the last date taken, or the typed text when a key that is no
// date character came. Both are the overlay's own, or the window's `typed` and `lastDate`. On
// success the date goes into the start-date box, the overlay hides and the start-date box takes the
// focus; otherwise "DATE IS NOT CORRECT" and the focus stays in the overlay. Enter does nothing
// while the overlay lies anywhere but over the start-date box. Given an end-date box as well, the
// overlay laid over that one fills it by the end date's reading.
class TypedDateOverlay : public QObject {
public:
    TypedDateOverlay(QLineEdit* overlay, QLineEdit* startBox, QLineEdit* endBox = nullptr);
    TypedDateOverlay(QLineEdit* overlay, QString& typed, QString& lastDate, QLineEdit* startBox,
                     QLineEdit* endBox = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enter();
    void showTyped();

    QPointer<QLineEdit> m_overlay;
    QPointer<QLineEdit> m_startBox;
    QPointer<QLineEdit> m_endBox;
    QString m_ownTyped;
    QString m_ownLastDate;
    QString& m_typed;
    QString& m_lastDate;
};

}  // namespace lekha::ui
