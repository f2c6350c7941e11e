#include "ui/kit/period_choice.h"

#include "engine/shell/globals.h"
#include "ui/kit/date_box.h"

#include <QEvent>
#include <QLineEdit>

#include <algorithm>
#include <vector>

namespace lekha::ui {

namespace {

// The open date windows' choices, the one that spoke last at the back.
std::vector<PeriodChoice*>& openChoices()
{
    static std::vector<PeriodChoice*> choices;
    return choices;
}

// A bridge for the reports that still read the period from the globals rather than asking the
// open dialog: the globals hold what open() answers.
void publish()
{
    G().PERIOD_CHOICE.range = PeriodChoice::open();
}

}  // namespace

PeriodChoice* PeriodChoice::install(QWidget* window, DateBox* start, DateBox* end,
                                    const dialogs::ReportPeriod& initial)
{
    return new PeriodChoice(window, start, end, initial);
}

std::optional<dialogs::ReportPeriod> PeriodChoice::open()
{
    const auto& choices = openChoices();
    for (auto c = choices.rbegin(); c != choices.rend(); ++c)
        if ((*c)->m_start && (*c)->m_end)
            return dialogs::ReportPeriod{(*c)->m_start->dateText(), (*c)->m_end->dateText()};
    return std::nullopt;
}

PeriodChoice::PeriodChoice(QWidget* window, DateBox* start, DateBox* end,
                           const dialogs::ReportPeriod& initial)
    : QObject(window), m_start(start), m_end(end)
{
    // A new dialog's dates; nothing of an earlier period is remembered.
    start->clearDate();
    end->clearDate();
    start->setDateText(initial.startText);
    end->setDateText(initial.endText);
    choose();
    connect(start, &QLineEdit::textChanged, this, &PeriodChoice::choose);
    connect(end, &QLineEdit::textChanged, this, &PeriodChoice::choose);
    window->installEventFilter(this);
}

PeriodChoice::~PeriodChoice()
{
    withdraw();
}

void PeriodChoice::choose()
{
    withdraw();
    openChoices().push_back(this);
    publish();
}

void PeriodChoice::withdraw()
{
    auto& choices = openChoices();
    choices.erase(std::remove(choices.begin(), choices.end(), this), choices.end());
    publish();
}

bool PeriodChoice::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close)
        withdraw();  // a closed dialog's period is a new dialog's
    return QObject::eventFilter(watched, event);
}

}  // namespace lekha::ui
