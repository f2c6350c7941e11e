#include "ui/dialogs/open_report_choices.h"

#include "engine/shell/globals.h"
#include "engine/years/typed_date.h"
#include "ui/dialogs/single_date_dialog.h"
#include "ui/kit/period_choice.h"

namespace lekha::ui {

dialogs::ReportPeriod openReportPeriod(const QDate& today)
{
    if (const std::optional<dialogs::ReportPeriod> open = PeriodChoice::open())
        return *open;
    // No dialog open: a new dialog's dates, unless a test of a report not yet asking here has
    // put a period in the globals.
    return dialogs::reportPeriod(G(), today);
}

QString openEndOfDayText(const QDate& today)
{
    return SingleDateDialog::openEndOfDay().value_or(years::shortDateText(today));
}

std::optional<dialogs::ReportCaller> handedReport()
{
    return dialogs::callerOfTag(G().CALLER_FORM);
}

}  // namespace lekha::ui
