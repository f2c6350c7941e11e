#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace lekha::config {
struct Settings;
}

namespace lekha::shell {
struct Globals;
struct Session;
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

// What the date dialogs hand their callers. While a dialog is open it keeps its boxes' texts
// here; while it is closed nothing is kept, and a reader gets the dates of a fresh dialog.
struct PeriodChoice {
    std::optional<ReportPeriod> range;  // the date-range dialog
    std::optional<QString> endOfDay;    // the single-date dialog's one date
};

// The dates a newly opened date-range dialog shows: the start is the working year's first day
// when D_FNY_DT is above 0, else today; the end is today.
ReportPeriod defaultReportPeriod(const shell::Session& session, const config::Settings& settings,
                                 const QDate& today);

// The period a report works on: the open dialog's, or a fresh dialog's.
ReportPeriod reportPeriod(const shell::Globals& g, const QDate& today = QDate::currentDate());

// The single-date dialog's date: the open dialog's, or today's.
QString endOfDayText(const shell::Globals& g, const QDate& today = QDate::currentDate());

// The report the date-range dialog's OK opens for a caller tag, compared exactly; empty for
// "FRMSLR", which names no window.
QString dateRangeReport(const QString& callerForm);

// The window the report option dialog's OK opens for a caller tag, compared exactly; the
// transaction list FRMSLLIST for any tag of no other window.
QString reportOptionTarget(const QString& callerForm);

// The working-year check of a date box on Enter: empty when the box holds a calendar date from
// the year's first to its last day, both included; else the message to show. Without a working
// year both bounds are the zero date, 30/12/1899.
QString periodDateCheck(const QString& boxText, const QDate& yearStart, const QDate& yearEnd);

}  // namespace lekha::dialogs
