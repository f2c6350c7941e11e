#include "ui/kit/period_choice.h"

#include "engine/dialogs/report_period.h"
#include "engine/shell/globals.h"
#include "ui/kit/date_box.h"

#include <QEvent>
#include <QLineEdit>

namespace lekha::ui {

void PeriodChoice::install(QWidget* window, DateBox* start, DateBox* end)
{
    new PeriodChoice(window, start, end);
}

PeriodChoice::PeriodChoice(QWidget* window, DateBox* start, DateBox* end)
    : QObject(window), m_start(start), m_end(end)
{
    // A new dialog's dates; nothing of an earlier period is remembered.
    const dialogs::ReportPeriod period = dialogs::defaultReportPeriod(G(), QDate::currentDate());
    start->clearDate();
    end->clearDate();
    start->setDateText(period.startText);
    end->setDateText(period.endText);
    handOver();
    connect(start, &QLineEdit::textChanged, this, &PeriodChoice::handOver);
    connect(end, &QLineEdit::textChanged, this, &PeriodChoice::handOver);
    window->installEventFilter(this);
}

PeriodChoice::~PeriodChoice()
{
    G().PERIOD_CHOICE.range.reset();
}

void PeriodChoice::handOver()
{
    G().PERIOD_CHOICE.range = dialogs::ReportPeriod{m_start->dateText(), m_end->dateText()};
}

bool PeriodChoice::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close)
        G().PERIOD_CHOICE.range.reset();  // a closed dialog's period is a new dialog's
    return QObject::eventFilter(watched, event);
}

}  // namespace lekha::ui
