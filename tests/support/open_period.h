#pragma once

#include "engine/dialogs/report_period.h"
#include "ui/kit/date_box.h"
#include "ui/kit/period_choice.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace lekha::test {

// A date window left open on a period, as a date dialog stands behind the reports it opened:
// while it lives, and no date dialog has spoken since, the reports read its dates
// (ui::openReportPeriod). It is never shown. set() types other dates into its boxes and makes
// them the ones to read.
class OpenPeriod {
public:
    OpenPeriod(const QString& start, const QString& end)
        : m_window(std::make_unique<QWidget>()),
          m_start(new ui::DateBox(m_window.get())),
          m_end(new ui::DateBox(m_window.get()))
    {
        m_choice = ui::PeriodChoice::install(m_window.get(), m_start, m_end, {start, end});
    }

    void set(const QString& start, const QString& end)
    {
        m_start->setDateText(start);
        m_end->setDateText(end);
        m_choice->choose();
    }

    // The window closed: the reports read a new dialog's dates.
    void close() { m_window.reset(); }

private:
    std::unique_ptr<QWidget> m_window;
    ui::PeriodChoice* m_choice;
    ui::DateBox* m_start;
    ui::DateBox* m_end;
};

}  // namespace lekha::test
