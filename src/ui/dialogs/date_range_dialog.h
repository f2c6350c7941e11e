#pragma once

#include "engine/dialogs/report_caller.h"

#include <QWidget>

#include <optional>

class QPushButton;

namespace lekha::ui {

class DateBox;
class PeriodChoice;

// The report period: a start and an end date, each checked against the working year on Enter.
// OK opens the report of the dialog's caller and leaves the dialog open; while it is open its
// dates are the period of the reports it opens (ui::openReportPeriod).
class DateRangeDialog : public QWidget {
    Q_OBJECT
public:
    explicit DateRangeDialog(QWidget* parent = nullptr);

    // Opens the dialog, or brings the open one forward, for the report of `caller`.
    static DateRangeDialog* open(dialogs::ReportCaller caller);
    // The same, keeping the caller the dialog has: none for a new one.
    static DateRangeDialog* open();

    DateBox* startBox() const { return m_start; }
    DateBox* endBox() const { return m_end; }
    QPushButton* okButton() const { return m_ok; }  // Command1 "OK"

    // OK: the report of the caller; no date is checked.
    void openReport();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DateBox* m_start;
    DateBox* m_end;
    QPushButton* m_ok;
    PeriodChoice* m_period = nullptr;
    std::optional<dialogs::ReportCaller> m_caller;
};

}  // namespace lekha::ui
