/*
 * Drives the payroll salary sheet window through its controls and public actions, and checks the
 * messages it gives and the text of the pages it sends to print. The fixture stores two March 2024
 * pay rows, picks that month and routes printing to a recorder, so each test starts with one
 * Teaching and one None Teaching employee. A test then clicks an option, calls the window's
 * action, and reads the scripted messages or the recorded previews and captions. Both records
 * accumulate within a test, so a test clears them or indexes past the earlier entries.
 */
#include "ui/editions/payroll/salary_sheet_window.h"

#include "engine/editions/payroll/pay_book.h"
#include "engine/editions/payroll/salary_month.h"
#include "support/page_texts.h"
#include "support/payroll_rows.h"
#include "support/recording_output.h"
#include "ui/kit/messages.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace lekha;
using namespace lekha::payroll;
using lekha::test::TestDataFile;

namespace {

struct SalarySheetTest : ::testing::Test {
    TestDataFile file;
    ui::ScriptedMessagesScope messages;
    test::RecordingOutput output;
    // Declared last so that it is destroyed first, while the output it was handed by pointer and
    // the message scope still exist.
    ui::SalarySheetWindow window;

    void SetUp() override
    {
        ASSERT_TRUE(file.ok());
        window.setPrintOutput(&output);
        test::savedPayRow(file, 1, "2024", "March",
                          {{"EMP_NAME", "Asha"}, {"EMP_TYPE", "Teaching"}, {"NET_AMOUNT", 900}});
        test::savedPayRow(
            file, 2, "2024", "March",
            {{"EMP_NAME", "Bina"}, {"EMP_TYPE", "None Teaching"}, {"NET_AMOUNT", 700}});
        ctl().year->setText("2024");
        ctl().month->setCurrentText("March");
    }
    const ui::SalarySheetWindow::Controls& ctl() const { return window.controls(); }
};

}  // namespace

TEST_F(SalarySheetTest, TheYearMustBeANumberAbove2000)
{
    struct Case {
        const char* typed;
        bool refused;
    };
    // The bound is exclusive: 2000 is refused and 2001 passes. An empty year is refused too, but
    // letters after a valid number, as in 2024ab, are not.
    for (const Case& c :
         {Case{"2000", true}, Case{"", true}, Case{"2001", false}, Case{"2024ab", false}}) {
        messages->clear();
        ctl().year->setText(c.typed);
        window.yearLeft();
        EXPECT_EQ(messages->texts(), c.refused ? QStringList{kYearRefused} : QStringList{})
            << c.typed;
    }
}

TEST_F(SalarySheetTest, NonTeachingSelectsNoneTeachingOnTheSalarySheet)
{
    ctl().nonTeaching->click();
    window.printSheet();
    ASSERT_EQ(output.previewed.size(), 1u);
    EXPECT_EQ(output.captions[0], "SALARY SHEET");
    const QStringList texts = test::pageTexts(output.previewed[0]);
    EXPECT_TRUE(texts.contains("Employee Type: None Teaching"));
    EXPECT_TRUE(texts.contains("Bina"));
    EXPECT_FALSE(texts.contains("Asha"));
    EXPECT_TRUE(texts.contains("SALARY STATEMENT FOR THE MONTH OF March 2024"));
}

TEST_F(SalarySheetTest, AnIndividualSlipNeedsACodeAndAStatementCoversTheSelection)
{
    ctl().individual->click();
    // A code that is not a number gets the same message as an empty one, and neither attempt
    // reaches the preview.
    for (const char* code : {"", "abc"}) {
        ctl().code->setText(code);
        window.printChosen();
        EXPECT_EQ(messages->texts().last(), "Employee Code is Empty") << code;
    }
    EXPECT_TRUE(output.previewed.empty());
    ctl().code->setText("2");
    window.printChosen();
    ASSERT_EQ(output.previewed.size(), 1u);
    EXPECT_EQ(output.previewed[0].pages.size(), 1u);

    // The code 2 is still typed here, yet the schedule covers both employees: 900 + 700 gives the
    // 1,600.00 checked below.
    ctl().bankSchedule->click();
    window.printChosen();
    ASSERT_EQ(output.captions.size(), 2u);
    EXPECT_EQ(output.captions[1], "BANK SCHEDULE");
    const QStringList texts = test::pageTexts(output.previewed[1]);
    EXPECT_TRUE(texts.contains(" BANK SCHEDULE FOR THE MONTH OF March 2024"));
    EXPECT_TRUE(texts.contains("1,600.00"));
}

TEST_F(SalarySheetTest, LoanUpdateWithoutEmployeesSaysSoAndThenThatItIsDone)
{
    test::leaves(1);
    test::leaves(2);
    window.updateLoans();
    // Finding no employee does not cut the update short; the closing message still follows, in
    // this order.
    EXPECT_EQ(messages->texts(), (QStringList{kNoEmployee, kLoansUpdated}));
    messages->clear();
    window.roundOff();
    EXPECT_EQ(messages->texts(), QStringList{kRoundedOff});
}

TEST_F(SalarySheetTest, EachStatementHeadsItsSchemeAndTypeWithItsOwnBlanks)
{
    // The rows from SetUp name no TECHQUALI, so this one gives the GOLD and Teaching selection
    // something to print.
    test::savedPayRow(file, 3, "2024", "March",
                      {{"EMP_NAME", "Chitra"}, {"EMP_TYPE", "Teaching"}, {"TECHQUALI", "GOLD"}});
    ctl().scheme->setCurrentText("GOLD");
    ctl().teaching->click();
    // The blanks are compared exactly, since contains matches a whole text: bank loan and
    // deductions differ only by one blank before Teaching.
    const struct {
        QRadioButton* option;
        const char* scope;
    } cases[] = {{ctl().bankSchedule, "Scheme :  GOLD        Employee Type :    Teaching"},
                 {ctl().bankLoan, "Scheme :  GOLD          Employee Type :   Teaching"},
                 {ctl().deductions, "Scheme :  GOLD          Employee Type :  Teaching"},
                 {ctl().incomeTax, "Scheme :  GOLD       Employee Type :   Teaching"}};
    for (const auto& c : cases) {
        c.option->click();
        // Emptied each round so that index 0 is this option's own preview.
        output.previewed.clear();
        window.printChosen();
        const std::string option = c.option->text().toStdString();
        ASSERT_EQ(output.previewed.size(), 1u) << option;
        EXPECT_TRUE(test::pageTexts(output.previewed[0]).contains(c.scope))
            << option << ": " << test::pageTexts(output.previewed[0]).join('|').toStdString();
    }
}
