#include "ui/kit/typed_date_overlay.h"

#include "engine/shell/globals.h"
#include "engine/years/typed_date.h"
#include "ui/kit/keys.h"
#include "ui/kit/messages.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace lekha::ui {

TypedDateOverlay::TypedDateOverlay(QLineEdit* overlay, QLineEdit* startBox)
    : QObject(overlay), m_overlay(overlay), m_startBox(startBox)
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
    if (!backspace && !years::isTypedDateCharacter(typed))
        G().TYPED_DATE2 = G().TYPED_DATE;
    G().TYPED_DATE = years::typedDateAfterKey(G().TYPED_DATE, typed, backspace);
    showTyped();
    return true;  // the box shows the collected text, never its own editing
}

void TypedDateOverlay::showTyped()
{
    m_overlay->setText(G().TYPED_DATE);
    m_overlay->setCursorPosition(int(G().TYPED_DATE.size()));
}

void TypedDateOverlay::enter()
{
    if (!m_startBox || m_overlay->geometry().topLeft() != m_startBox->geometry().topLeft())
        return;
    const auto date = years::typedDate(m_overlay->text(), QDate::currentDate());
    if (date) {
        const QString text = years::shortDateText(*date);
        m_startBox->setText(text);
        if (m_startBox->displayText() == text) {
            G().TYPED_DATE2 = text;
            m_overlay->hide();
            m_startBox->show();
            m_startBox->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    tell(QString::fromLatin1(years::kDateNotCorrect));
    m_overlay->setFocus(Qt::OtherFocusReason);
}

}  // namespace lekha::ui
