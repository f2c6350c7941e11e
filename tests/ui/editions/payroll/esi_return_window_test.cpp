#include "ui/editions/payroll/esi_return_window.h"

#include "support/page_texts.h"
#include "support/payroll_rows.h"
#include "support/recording_output.h"
#include "support/tab_walk.h"
#include "ui/kit/messages.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace lekha;
using namespace lekha::payroll;
using lekha::test::TestDataFile;

TEST(EsiReturnWindow, TheYearBuildsTheRegisterAndBothPrintsShowIt)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    test::RecordingOutput output;
    ui::EsiReturnWindow w;
    w.setPrintOutput(&output);
    test::masterRow(file, 1, "Asha", {{"esr", 1}, {"INSURANCE_NUMBER", "77"}});
    test::savedPayRow(file, 1, "2017", "January",
                      {{"esr", 1},
                       {"WORK_DAY", 26},
                       {"grand_total", 5200},
                       {"esi_employer", 4.75},
                       {"esi_employee_share", 91}});
    w.printDetails();
    EXPECT_EQ(messages->texts().last(), kEsiNoRegister) << "nothing worked out in this window yet";

    auto* year = w.controls().year;
    year->setText("2000");
    w.yearLeft();
    EXPECT_EQ(messages->texts().last(), kEsiYearRefused);

    year->setText("2016");
    w.controls().challanDates[3]->setText("21/02/2017");
    w.yearLeft();  // neither half chosen: October to March
    EXPECT_EQ(w.controls().from->text(), "October");
    EXPECT_EQ(w.controls().to->text(), "March");
    EXPECT_EQ(messages->texts().last(), kEsiWait);
    EXPECT_EQ(w.controls().done->text(), kEsiDone);
    EXPECT_EQ(file.scalar("SELECT avg_work FROM ESI").toDouble(), 200);

    w.printFront();
    w.printDetails();
    ASSERT_EQ(output.previewed.size(), 2u);
    const QStringList front = test::pageTexts(output.previewed[0]);
    EXPECT_TRUE(front.contains("21/02/2017"));
    EXPECT_TRUE(front.contains("338.00")) << "January's challan: 91 and 247 for the employer";
    const QStringList details = test::pageTexts(output.previewed[1]);
    EXPECT_TRUE(details.contains("Asha"));
    EXPECT_TRUE(details.contains("200.00"));
    EXPECT_TRUE(details.contains("5,200.00"));
}

// The window opens in the employer's name; Tab walks the boxes down to the challan dates (the
// odd ones, then the even ones), the half-years, the front page's print and EXIT, then the
// year, whose leaving builds the front page from the dates, and the details print.
TEST(EsiReturnWindow, TabReachesTheYearAfterTheChallanDates)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    {
        ui::EsiReturnWindow w;
        EXPECT_EQ(test::focusOnOpening(w), "TXT_EN");
    }
    const char* const order[] = {"TXT_EN",  "TXTEN_DESIG", "TXTEN_ADD", "TXTFR", "TXTTO", "CHDT1",
                                 "CHDT3",   "CHDT5",       "CHDT2",     "CHDT4", "CHDT6", "Option1",
                                 "Option2", "CMdpf",       "CMDEXIT",   "TXTYR", "cmdpd"};
    const int n = int(std::size(order));
    for (int i = 0; i < n; ++i) {
        // Leaving an empty year is refused and keeps the focus there: Tab from it is not walked.
        if (QLatin1String(order[i]) == QLatin1String("TXTYR"))
            continue;
        ui::EsiReturnWindow w;
        EXPECT_EQ(test::tabFrom(w, order[i]), order[(i + 1) % n]) << "Tab from " << order[i];
    }
}
