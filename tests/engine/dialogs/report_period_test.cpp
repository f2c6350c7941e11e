/*
 * Checks the period that the report dialogs share: the test of a date box against the working
 * year, the period a new dialog starts with, the texts and start date a ReportPeriod hands on, and
 * the way from a tag back to its caller. Only the starting period depends on the settings, so that
 * case alone holds the Settings guard.
 */
#include "engine/dialogs/report_period.h"

#include "engine/db/books.h"
#include "support/qt_print.h"
#include "support/test_settings.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::dialogs;

namespace {

// Resets on both sides, so the case neither meets earlier settings nor leaves its own behind; the
// destructor also runs when a failed assertion returns early.
struct Settings {
    Settings() { test::resetSettingsAndSession(); }
    ~Settings() { test::resetSettingsAndSession(); }
};

}  // namespace

TEST(PeriodDateCheck, OnlyDatesOfTheWorkingYearPass)
{
    const QDate first(2024, 4, 1), last(2025, 3, 31);
    const QString range = "DATE MUST BE01/04/2024 AND 31/03/2025";
    // Two tests in order: the text must be a real date, day first, and then lie in the year, both
    // end days included. So 12/13/2024 fails as a date because there is no month 13, while
    // 31/03/2024 fails by one day on the range.
    const struct {
        const char* box;
        QString message;
    } cases[] = {
        {"01/04/2024", ""},
        {"31/03/2025", ""},
        {"15/08/2024", ""},
        {"31/03/2024", range},
        {"01/04/2025", range},
        {"29/02/2025", "DATE IS NOT VALIED"},
        {"29/02/2024", range},  // a date, but before the year
        {"31/04/2024", "DATE IS NOT VALIED"},
        {"12/13/2024", "DATE IS NOT VALIED"},
        {"  /  /    ", "DATE IS NOT VALIED"},
        {"05/06/    ", "DATE IS NOT VALIED"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(periodDateCheck(c.box, first, last), c.message) << c.box;
}

TEST(PeriodDateCheck, WithoutAWorkingYearEveryLaterDateIsRefused)
{
    // A null QDate counts as 30/12/1899 at both ends, leaving a range of one day.
    EXPECT_EQ(periodDateCheck("15/08/2024", QDate(), QDate()),
              "DATE MUST BE30/12/1899 AND 30/12/1899");
}

TEST(ReportPeriod, ANewDialogStartsTodayOrOnTheYearsFirstDayBySetting)
{
    Settings kept;
    // The books of a year, as a window is handed them: their dates alone are read.
    const db::Books year(QSqlDatabase(), 4, QDate(2024, 4, 1), QDate(2025, 3, 31));
    const QDate today(2024, 11, 20);
    // -1 behaves like 0, so a setting that is merely nonzero does not move the start.
    for (int setting : {0, -1}) {
        test::settings().D_FNY_DT = qint16(setting);
        EXPECT_EQ(defaultReportPeriod(year, settings(), today),
                  (ReportPeriod{"20/11/2024", "20/11/2024"}))
            << setting;
    }
    test::settings().D_FNY_DT = 1;
    // Only the start moves to the year's first day; the end stays today.
    EXPECT_EQ(defaultReportPeriod(year, settings(), today),
              (ReportPeriod{"01/04/2024", "20/11/2024"}));
}

TEST(ReportPeriod, ReportsGetTheirMonthFirstTextsFromFixedPlaces)
{
    // Day 5 and month 4 could each be taken for the other, so a wrong swap would show: the text
    // becomes 04/05/2024 while start() is still 5 April.
    const ReportPeriod p{"05/04/2024", "31/03/2025"};
    EXPECT_EQ(p.fromDateText(), "04/05/2024");
    EXPECT_EQ(p.toDateText(), "03/31/2025");
    EXPECT_EQ(p.start(), QDate(2024, 4, 5));
    EXPECT_EQ(ReportPeriod{}.start(), std::nullopt);
}

TEST(ReportCaller, ATagNamesItsCallerExactly)
{
    // Runs over the enum by number, which needs FeeRegister to stay its last value.
    for (int c = 0; c <= int(ReportCaller::FeeRegister); ++c) {
        const QString tag = tagOf(ReportCaller(c));
        EXPECT_EQ(callerOfTag(tag), ReportCaller(c)) << c;
        EXPECT_EQ(callerOfTag(tag.toLower()), std::nullopt) << c;
        EXPECT_EQ(callerOfTag(tag + u' '), std::nullopt) << c;
    }
    for (const char* other : {"SALES", "FRMST_J", ""})
        EXPECT_EQ(callerOfTag(other), std::nullopt) << other << ": an entry window's tag or none";
}
