#pragma once

#include "engine/dialogs/report_caller.h"

#include <QWidget>

#include <optional>

class QPushButton;

namespace lekha::ui {

class DateBox;
class PeriodChoice;

// REPORT OPTION (FRMLIST): the period in front of the transaction and voucher lists and two
// reports. While it is open its boxes are the period of the reports it opens, as the date
// dialog's are; OK refuses an empty, unreadable or reversed period, else opens the window of
// its caller and stays open behind it.
class ReportOptionDialog : public QWidget {
    Q_OBJECT
public:
    explicit ReportOptionDialog(QWidget* parent = nullptr);

    // Opens the dialog, or brings the open one forward, for the window of `caller`.
    static ReportOptionDialog* open(dialogs::ReportCaller caller);
    // The same, keeping the caller the dialog has: none for a new one.
    static ReportOptionDialog* open();

    DateBox* startBox() const { return m_start; }
    DateBox* endBox() const { return m_end; }

    void ok();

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
