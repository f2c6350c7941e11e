#pragma once

#include "ui/kit/date_box.h"
#include "ui/kit/period_choice.h"

#include <QString>
#include <QWidget>

namespace lekha::bench {

// A date window standing open on a period, as the date dialog stands behind the ledger or the
// day book it opened: they read their period there. Never shown.
struct YearDates {
    QWidget window;
    ui::DateBox* start = new ui::DateBox(&window);
    ui::DateBox* end = new ui::DateBox(&window);
    explicit YearDates(const QString& from = QStringLiteral("01/04/2024"),
                       const QString& to = QStringLiteral("31/03/2025"))
    {
        ui::PeriodChoice::install(&window, start, end, {from, to});
    }
};

}  // namespace lekha::bench
