#include "ui/dialogs/open_report_choices.h"

#include "engine/shell/globals.h"

namespace lekha::ui {

dialogs::ReportPeriod openReportPeriod(const QDate& today)
{
    return dialogs::reportPeriod(G(), today);
}

QString openEndOfDayText(const QDate& today)
{
    return dialogs::endOfDayText(G(), today);
}

}  // namespace lekha::ui
