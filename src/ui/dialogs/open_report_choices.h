#pragma once

#include "engine/dialogs/report_caller.h"
#include "engine/dialogs/report_period.h"

#include <QDate>
#include <QString>

#include <optional>

namespace lekha::ui {

// What a report reads of the window that opened it, asked at each fill: the open window's
// values, or a freshly opened one's when none is open.

// The date-range or report option dialog's period: of the two, the one whose dates changed or
// whose OK was pressed last.
dialogs::ReportPeriod openReportPeriod(const QDate& today = QDate::currentDate());
// The single-date dialog's date.
QString openEndOfDayText(const QDate& today = QDate::currentDate());

// The report a window still hands in CALLER_FORM, for a report dialog or list opened without
// one of its own.
std::optional<dialogs::ReportCaller> handedReport();

}  // namespace lekha::ui
