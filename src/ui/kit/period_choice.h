#pragma once

#include "engine/dialogs/report_period.h"

#include <QObject>
#include <QPointer>

#include <optional>

class QWidget;

namespace lekha::ui {

class DateBox;

// The period of an open date window, for the reports it opens: the two boxes start on
// `initial`, and while the window is open its boxes' texts are its choice. Of several open date
// windows the one whose dates changed or whose OK was pressed last answers; a closed window
// answers no more, so a reader then gets a new dialog's dates.
class PeriodChoice : public QObject {
public:
    static PeriodChoice* install(QWidget* window, DateBox* start, DateBox* end,
                                 const dialogs::ReportPeriod& initial);

    // The choice of the open date window that spoke last; none while none is open.
    static std::optional<dialogs::ReportPeriod> open();

    // The window's dates are the ones to read from now (its OK was pressed).
    void choose();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PeriodChoice(QWidget* window, DateBox* start, DateBox* end,
                 const dialogs::ReportPeriod& initial);
    ~PeriodChoice() override;
    void withdraw();

    QPointer<DateBox> m_start;
    QPointer<DateBox> m_end;
};

}  // namespace lekha::ui
