#include "ui/dialogs/open_report_choices.h"

#include "engine/config/settings.h"
#include "engine/shell/session.h"
#include "engine/years/typed_date.h"
#include "ui/dialogs/single_date_dialog.h"
#include "ui/kit/period_choice.h"

namespace lekha::ui {

dialogs::ReportPeriod openReportPeriod(const QDate& today)
{
    if (const std::optional<dialogs::ReportPeriod> open = PeriodChoice::open())
        return *open;
    return dialogs::defaultReportPeriod(session(), settings(), today);
}

QString openEndOfDayText(const QDate& today)
{
    return SingleDateDialog::openEndOfDay().value_or(years::shortDateText(today));
}

}  // namespace lekha::ui
