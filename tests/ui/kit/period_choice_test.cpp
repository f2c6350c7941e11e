/*
 * Checks which date window's period PeriodChoice::open() answers with as windows open, change and
 * close. Each DateWindow installs a choice on two date boxes; typing a date or calling choose()
 * makes its window the one that answers.
 */
#include "ui/kit/period_choice.h"

#include "ui/kit/date_box.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>

using namespace lekha;
using namespace lekha::ui;

namespace {

struct DateWindow {
    // Member order matters: the boxes need the window as parent, and the choice is initialised
    // from all three.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    DateBox* start = new DateBox(window.get());
    DateBox* end = new DateBox(window.get());
    PeriodChoice* choice;
    explicit DateWindow(const dialogs::ReportPeriod& initial)
        : choice(PeriodChoice::install(window.get(), start, end, initial))
    {
    }
};

}  // namespace

// The choice is the open window's own: the boxes start on the dates given, every change is
// read at once, and a closed window answers no more.
TEST(PeriodChoice, TheBoxesStartOnTheGivenDatesAndAnswerWhileTheWindowIsOpen)
{
    EXPECT_EQ(PeriodChoice::open(), std::nullopt) << "no date window open";
    {
        DateWindow w({"01/04/2026", "28/12/2026"});
        EXPECT_EQ(w.start->dateText(), "01/04/2026");
        EXPECT_EQ(w.end->dateText(), "28/12/2026");
        EXPECT_EQ(PeriodChoice::open(), (dialogs::ReportPeriod{"01/04/2026", "28/12/2026"}));

        w.end->setDateText(QStringLiteral("15/05/2026"));
        EXPECT_EQ(PeriodChoice::open()->endText, "15/05/2026");

        // Only closed, not deleted: the window object lives on until the end of the block, so
        // closing alone must end the answer.
        w.window->close();
        EXPECT_EQ(PeriodChoice::open(), std::nullopt) << "a closed window's period is gone";
    }
    EXPECT_EQ(PeriodChoice::open(), std::nullopt);
}

TEST(PeriodChoice, OfTwoOpenWindowsTheOneThatSpokeLastAnswersAndClosingOneLeavesTheOther)
{
    DateWindow first({"01/04/2026", "30/04/2026"});
    DateWindow second({"01/05/2026", "31/05/2026"});
    EXPECT_EQ(PeriodChoice::open()->startText, "01/05/2026") << "the window opened last";

    first.start->setDateText(QStringLiteral("02/04/2026"));
    EXPECT_EQ(PeriodChoice::open()->startText, "02/04/2026") << "the window typed in last";
    // No date changes here, so choose() by itself brings the second window's period back.
    second.choice->choose();
    EXPECT_EQ(PeriodChoice::open()->startText, "01/05/2026") << "the window whose OK was pressed";

    second.window->close();
    EXPECT_EQ(PeriodChoice::open(), (dialogs::ReportPeriod{"02/04/2026", "30/04/2026"}))
        << "the window still open answers";
    // Deleted without being closed first, which must end the answer too.
    first.window.reset();
    EXPECT_EQ(PeriodChoice::open(), std::nullopt);
}
