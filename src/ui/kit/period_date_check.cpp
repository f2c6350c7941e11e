/*
 * Checks the typed dates of period windows in two ways. An event filter turns Enter in one date
 * box into a check against a first and a last day, while periodRefused checks a start and an end
 * box together. Either way a bad date is told and the focus goes to a box to mend.
 */
#include "ui/kit/period_date_check.h"

#include "engine/base/typed_date.h"
#include "engine/books/period.h"
#include "engine/dialogs/report_period.h"
#include "ui/kit/current_books.h"
#include "ui/kit/keys.h"
#include "ui/kit/messages.h"

#include <QLineEdit>

namespace lekha::ui {

PeriodDateCheck::PeriodDateCheck(QLineEdit* box, QWidget* next, Period period)
    : QObject(box), m_box(box), m_next(next), m_period(std::move(period))
{
    if (!m_period)
        m_period = [] {
            const db::Books books = currentBooks();
            return std::pair(books.from(), books.to());
        };
    box->installEventFilter(this);
}

PeriodDateCheck* PeriodDateCheck::install(QLineEdit* box, QWidget* next, Period period)
{
    return new PeriodDateCheck(box, next, std::move(period));
}

bool PeriodDateCheck::check()
{
    // The box is held by a QPointer; once it is gone, no date passes.
    if (!m_box)
        return false;
    const auto [from, to] = m_period();
    const QString message = dialogs::periodDateCheck(m_box->displayText(), from, to);
    if (!message.isEmpty()) {
        tell(message);
        m_box->setFocus();
        return false;
    }
    if (m_next)
        m_next->setFocus(Qt::TabFocusReason);
    return true;
}

bool PeriodDateCheck::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_box && isEnterPress(event)) {
        check();
        // Consumed whether the date passed or not, so Enter does not reach the box's own handling.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool periodRefused(QLineEdit* start, QLineEdit* end, const QString& endEmpty)
{
    auto blank = [](const QString& text) {
        return text.trimmed().isEmpty() || text == QLatin1String(years::kBlankDateText);
    };
    if (blank(start->displayText())) {
        tell(QStringLiteral("STARTING DATE IS EMPTY"));
        start->setFocus();
        return true;
    }
    if (blank(end->displayText())) {
        tell(endEmpty);
        end->setFocus();
        return true;
    }
    const books::PeriodCheck period = books::checkPeriod(start->displayText(), end->displayText());
    // An unreadable start date takes the focus to the start box. Otherwise the end box gets it,
    // also when both dates can be read but run backwards.
    if (!period.ok()) {
        tell(period.error);
        (years::readDate(start->displayText()) ? end : start)->setFocus();
        return true;
    }
    return false;
}

}  // namespace lekha::ui
