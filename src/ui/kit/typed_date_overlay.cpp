/*
 * Collects a date key by key in one line edit and hands it, once it reads as a date, to the box
 * lying at the same place. eventFilter() consumes the keys it handles and keeps the result in
 * m_typed, showTyped() copies that to the overlay, and enter() parses what the overlay shows.
 * m_typed and m_lastDate may refer to the caller's strings, which must then outlive this object.
 */
#include "ui/kit/typed_date_overlay.h"

#include "engine/base/typed_date.h"
#include "ui/kit/keys.h"
#include "ui/kit/messages.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace lekha::ui {

QLineEdit* overlaidBox(const QLineEdit* overlay, std::initializer_list<QLineEdit*> boxes)
{
    const QPoint at = overlay->geometry().topLeft();
    for (QLineEdit* box : boxes)
        if (box && box->geometry().topLeft() == at)
            return box;
    return nullptr;
}

// The two strings are not constructed yet when they are passed on, so the other constructor may
// only bind references to them in its initialisers.
TypedDateOverlay::TypedDateOverlay(QLineEdit* overlay, QLineEdit* startBox, QLineEdit* endBox)
    : TypedDateOverlay(overlay, m_ownTyped, m_ownLastDate, startBox, endBox)
{
}

TypedDateOverlay::TypedDateOverlay(QLineEdit* overlay, QString& typed, QString& lastDate,
                                   QLineEdit* startBox, QLineEdit* endBox)
    : QObject(overlay),
      m_overlay(overlay),
      m_startBox(startBox),
      m_endBox(endBox),
      m_typed(typed),
      m_lastDate(lastDate)
{
    overlay->installEventFilter(this);
}

bool TypedDateOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_overlay || event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false;
    if (isEnterKey(key)) {
        enter();
        return true;
    }
    const bool backspace = key->key() == Qt::Key_Backspace;
    const QChar typed = key->text().isEmpty() ? QChar() : key->text().at(0);
    // Must run before m_typed is replaced below: with "12/0" collected, a key that is no date
    // character stores "12/0" as the last date.
    if (!backspace && !years::isTypedDateCharacter(typed))
        m_lastDate = m_typed;
    m_typed = years::typedDateAfterKey(m_typed, typed, backspace);
    showTyped();
    return true;  // the box shows the collected text, never its own editing
}

void TypedDateOverlay::showTyped()
{
    m_overlay->setText(m_typed);
    m_overlay->setCursorPosition(int(m_typed.size()));
}

void TypedDateOverlay::enter()
{
    QLineEdit* target = overlaidBox(m_overlay, {m_startBox, m_endBox});
    if (!target)
        return;
    const QDate today = QDate::currentDate();
    const auto date = target == m_startBox ? years::typedDate(m_overlay->text(), today)
                                           : years::typedEndDate(m_overlay->text(), today);
    if (date) {
        const QString text = years::shortDateText(*date);
        target->setText(text);
        // A box with an input mask or length limit can show something other than what was set; the
        // date then counts as not taken, and the message below follows.
        if (target->displayText() == text) {
            m_lastDate = text;
            m_overlay->hide();
            target->show();
            target->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    tell(QString::fromLatin1(years::kDateNotCorrect));
    m_overlay->setFocus(Qt::OtherFocusReason);
}

}  // namespace lekha::ui
