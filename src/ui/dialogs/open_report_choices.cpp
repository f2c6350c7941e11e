/*
 * Gives a report its period or its end-of-day date from the dialog that is open, or a default when
 * there is none.
 */
#include "ui/dialogs/open_report_choices.h"
#include "engine/base/program_values.h"

#include "engine/base/typed_date.h"
#include "engine/config/settings.h"
#include "ui/dialogs/single_date_dialog.h"
#include "ui/kit/current_books.h"
#include "ui/kit/period_choice.h"

namespace lekha::ui {

dialogs::ReportPeriod openReportPeriod(const QDate& today)
{
    if (const std::optional<dialogs::ReportPeriod> open = PeriodChoice::open())
        return *open;
    // `today` matters just for this default; an open dialog's period wins whatever the day.
    return dialogs::defaultReportPeriod(currentBooks(), settings(), today);
}

QString openEndOfDayText(const QDate& today)
{
    return SingleDateDialog::openEndOfDay().value_or(years::shortDateText(today));
}

}  // namespace lekha::ui
