#pragma once

#include "engine/dialogs/report_period.h"

#include <QObject>

#include <optional>

class QWidget;

namespace lekha::ui {

class DateBox;

// The period of a date window kept in `choice` for the reports it opens: the two boxes start
// on `initial`, every change of them is handed over at once, and the choice is gone when the
// window closes, so that a reader then gets a new dialog's dates.
class PeriodChoice : public QObject {
public:
    static void install(QWidget* window, DateBox* start, DateBox* end,
                        const dialogs::ReportPeriod& initial,
                        std::optional<dialogs::ReportPeriod>& choice);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PeriodChoice(QWidget* window, DateBox* start, DateBox* end,
                 const dialogs::ReportPeriod& initial,
                 std::optional<dialogs::ReportPeriod>& choice);
    ~PeriodChoice() override;
    void handOver();

    DateBox* m_start;
    DateBox* m_end;
    std::optional<dialogs::ReportPeriod>& m_choice;
};

}  // namespace lekha::ui
