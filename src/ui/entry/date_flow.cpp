#include "ui/entry/date_flow.h"

#include "ui/kit/current_books.h"
#include "ui/kit/date_box.h"
#include "ui/kit/messages.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace lekha::ui {

DateFlow::DateFlow(DateBox* date, QLineEdit* billNo, WindowSide side)
    : QObject(date), m_date(date), m_billNo(billNo), m_side(std::move(side))
{
    date->installEventFilter(this);
}

void DateFlow::takeDate()
{
    m_side.dateTaken(QDate::fromString(m_date->dateText(), QStringLiteral("dd/MM/yyyy")));
}

bool DateFlow::dateStands()
{
    takeDate();
    if (!m_side.checksDate)
        return true;
    // Without the working year's bounds only a date that is none is refused.
    const db::Books year = currentBooks();
    const QDate date = QDate::fromString(m_date->dateText(), QStringLiteral("dd/MM/yyyy"));
    const QString refusal = m_side.withinYear ? entry::dateRefusal(date, year.from(), year.to())
                                              : entry::dateRefusal(date, QDate(), QDate());
    if (refusal.isEmpty())
        return true;
    tell(refusal);
    return false;
}

void DateFlow::next()
{
    if (!dateStands())
        return;  // the box keeps the focus
    m_leaving = true;
    m_side.goTo(entry::afterDate(m_side.fixes()));
    m_leaving = false;
}

bool DateFlow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        takeDate();
        // Leaving the window for another, a message or a menu is not leaving the box.
        const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
        QWidget* window = m_date->window();
        if (!m_leaving && !m_refocusing && window->isVisible() &&
            r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason &&
            r != Qt::MenuBarFocusReason && r != Qt::OtherFocusReason) {
            if (dateStands()) {
                next();
            } else {
                // Back once the move that took the focus away is over.
                m_refocusing = true;
                QTimer::singleShot(0, this, [this] {
                    m_date->setFocus(Qt::OtherFocusReason);
                    m_refocusing = false;
                });
            }
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (!m_side.backToNumber && key == Qt::Key_Up) {
        m_billNo->setEnabled(false);
        return true;
    }
    switch (key) {
        case Qt::Key_Up:
        case Qt::Key_F2:
        case Qt::Key_F11:
            if (!m_side.backToNumber)
                return false;
            // The way back to the bill number, to recall a saved bill there.
            m_billNo->setEnabled(true);
            m_leaving = true;
            m_billNo->setFocus(Qt::OtherFocusReason);
            m_leaving = false;
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            next();
            return true;
        default:
            return false;
    }
}

}  // namespace lekha::ui
