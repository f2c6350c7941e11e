#pragma once

#include "engine/dialogs/report_caller.h"

#include <QDate>
#include <QString>

#include <optional>

namespace lekha::config {
struct Settings;
}

namespace lekha::db {
class Books;
}

namespace lekha::dialogs {

// A report period as the date-range dialog's two boxes hold it: dd/mm/yyyy, or the blank mask
// "  /  /    " for an empty box. The texts are handed on as they stand: OK checks nothing, and
// what a report does with a blank or odd date is the report's concern.
struct ReportPeriod {
    QString startText;
    QString endText;

    std::optional<QDate> start() const;
    std::optional<QDate> end() const;
    // mm/dd/yyyy, for statements that compare dates that way: characters 4-5, 1-2 and 7-10 of
    // the box's text.
    QString fromDateText() const;
    QString toDateText() const;

    bool operator==(const ReportPeriod&) const = default;
};

// The dates a newly opened date-range dialog shows: the start is the working year's first day
// when D_FNY_DT is above 0, else today; the end is today.
ReportPeriod defaultReportPeriod(const db::Books& books, const config::Settings& settings,
                                 const QDate& today);

// The report the date-range dialog's OK opens for its caller; empty for the sale purchase
// register, which names no window; the transaction list FRMSLLIST for a caller of no other
// report, or none.
QString dateRangeReport(std::optional<ReportCaller> caller);

// The window the report option dialog's OK opens for its caller; the transaction list
// FRMSLLIST for a caller of no other window, or none.
QString reportOptionTarget(std::optional<ReportCaller> caller);

// The working-year check of a date box on Enter: empty when the box holds a calendar date from
// the year's first to its last day, both included; else the message to show. Without a working
// year both bounds are the zero date, 30/12/1899.
QString periodDateCheck(const QString& boxText, const QDate& yearStart, const QDate& yearEnd);

}  // namespace lekha::dialogs
