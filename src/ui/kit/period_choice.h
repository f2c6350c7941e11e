#pragma once

#include <QObject>

class QWidget;

namespace lekha::ui {

class DateBox;

// The period of a date window kept in the globals' period choice for the reports it opens: the
// two boxes start on a new dialog's dates, every change of them is handed over at once, and the
// choice is gone when the window closes, so that a reader then gets a new dialog's dates.
class PeriodChoice : public QObject {
public:
    static void install(QWidget* window, DateBox* start, DateBox* end);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PeriodChoice(QWidget* window, DateBox* start, DateBox* end);
    ~PeriodChoice() override;
    void handOver();

    DateBox* m_start;
    DateBox* m_end;
};

}  // namespace lekha::ui
