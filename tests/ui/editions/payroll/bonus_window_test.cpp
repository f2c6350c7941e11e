/*
 * Checks that leaving the year box works out and stores the bonus and that printing shows it, with
 * the window never shown and its pages caught by a recording output. The test calls yearLeft
 * itself, because setText moves no focus.
 */
#include "ui/editions/payroll/bonus_window.h"

#include "engine/editions/payroll/pay_book.h"
#include "support/page_texts.h"
#include "support/payroll_rows.h"
#include "support/recording_output.h"
#include "ui/kit/messages.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace lekha;
using lekha::test::TestDataFile;

TEST(BonusWindow, LeavingTheYearWorksTheBonusOutAndPrintShowsItForTheOrderChosen)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    test::RecordingOutput output;
    ui::BonusWindow window;
    window.setPrintOutput(&output);
    // The apostrophe would end the string early in a statement that pasted the name between
    // quotes.
    test::masterRow(file, 1, "D'Souza", {{"pfr", 1}, {"esr", 1}});
    test::savedPayRow(file, 1, "2023", "April", {{"current_basic", 12000}});
    auto* year = window.controls().year;

    year->setText("2000");
    window.yearLeft();
    EXPECT_TRUE(messages->texts().isEmpty()) << "a year of 2000 or less does nothing";

    year->setText("2023");
    window.yearLeft();
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts()[0].startsWith("CLICK OK AND WAIT"));
    EXPECT_EQ(window.controls().done->text(), payroll::kBonusReady);
    // 8.33 % of a basic of 12000 is 999.6, which is rounded to 1000; the printed page shows the
    // same figure as 1,000.00.
    EXPECT_EQ(file.scalar("SELECT bonus_amt FROM BONUS").toInt(), 1000);
    EXPECT_EQ(file.scalar("SELECT emp_name FROM BONUS").toString(), "D'Souza");

    window.print();
    ASSERT_EQ(output.previewed.size(), 1u);
    const QStringList texts = test::pageTexts(output.previewed[0]);
    EXPECT_TRUE(texts.contains("Bonus Statement for  2023 - 2024"));
    EXPECT_TRUE(texts.contains("Bonus @ 8.33 %"));
    EXPECT_TRUE(texts.contains("1,000.00"));
}
