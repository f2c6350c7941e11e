#pragma once

#include "engine/dialogs/report_period.h"

#include <QDate>
#include <QString>

namespace lekha::ui {

// What a report reads of the window that opened it, asked at each fill: the open window's
// values, or a freshly opened one's when none is open.

// The date-range or report option dialog's period: of the two, the one whose dates changed or
// whose OK was pressed last.
dialogs::ReportPeriod openReportPeriod(const QDate& today = QDate::currentDate());
// The single-date dialog's date.
QString openEndOfDayText(const QDate& today = QDate::currentDate());

}  // namespace lekha::ui
