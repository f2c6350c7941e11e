#include "ui/kit/period_choice.h"

#include "ui/kit/date_box.h"

#include <QEvent>
#include <QLineEdit>

namespace lekha::ui {

void PeriodChoice::install(QWidget* window, DateBox* start, DateBox* end,
                           const dialogs::ReportPeriod& initial,
                           std::optional<dialogs::ReportPeriod>& choice)
{
    new PeriodChoice(window, start, end, initial, choice);
}

PeriodChoice::PeriodChoice(QWidget* window, DateBox* start, DateBox* end,
                           const dialogs::ReportPeriod& initial,
                           std::optional<dialogs::ReportPeriod>& choice)
    : QObject(window), m_start(start), m_end(end), m_choice(choice)
{
    // A new dialog's dates; nothing of an earlier period is remembered.
    start->clearDate();
    end->clearDate();
    start->setDateText(initial.startText);
    end->setDateText(initial.endText);
    handOver();
    connect(start, &QLineEdit::textChanged, this, &PeriodChoice::handOver);
    connect(end, &QLineEdit::textChanged, this, &PeriodChoice::handOver);
    window->installEventFilter(this);
}

PeriodChoice::~PeriodChoice()
{
    m_choice.reset();
}

void PeriodChoice::handOver()
{
    m_choice = dialogs::ReportPeriod{m_start->dateText(), m_end->dateText()};
}

bool PeriodChoice::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close)
        m_choice.reset();  // a closed dialog's period is a new dialog's
    return QObject::eventFilter(watched, event);
}

}  // namespace lekha::ui
