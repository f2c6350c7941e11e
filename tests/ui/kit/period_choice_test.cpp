#include "ui/kit/period_choice.h"

#include "ui/kit/date_box.h"

#include <gtest/gtest.h>

#include <QWidget>

using namespace lekha;
using namespace lekha::ui;

// The choice lives where the caller keeps it, not in the program's settings: the boxes start
// on the dates given, every change is handed over, and a closed window leaves nothing.
TEST(PeriodChoice, TheBoxesStartOnTheGivenDatesAndHandTheirPeriodToTheCallersPlace)
{
    std::optional<dialogs::ReportPeriod> choice;
    auto* window = new QWidget;
    auto* start = new DateBox(window);
    auto* end = new DateBox(window);
    PeriodChoice::install(window, start, end, {"01/04/2026", "28/12/2026"}, choice);
    EXPECT_EQ(start->dateText(), "01/04/2026");
    EXPECT_EQ(end->dateText(), "28/12/2026");
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(*choice, (dialogs::ReportPeriod{"01/04/2026", "28/12/2026"}));

    end->setDateText(QStringLiteral("15/05/2026"));
    EXPECT_EQ(choice->endText, "15/05/2026");

    window->close();
    EXPECT_FALSE(choice.has_value()) << "a closed window's period is gone";
    delete window;
    EXPECT_FALSE(choice.has_value());
}
