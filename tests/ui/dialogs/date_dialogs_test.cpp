/*
 * Checks the two date dialogs: how they open, which dates Enter refuses, which window OK opens,
 * and which dates a report then reads. FakeWindows take the place of the reports, counting their
 * openings and keeping what they were handed; some also read the period at the moment they open.
 * The dates are not passed along with the command: a report asks openReportPeriod or
 * openEndOfDayText, which read the boxes of the dialog still open and otherwise fall back to a new
 * dialog's dates. WorkingYear comes first in each test, so it is destroyed last, after the dialogs
 * and fakes that rely on its session.
 */
#include "ui/dialogs/date_range_dialog.h"
#include "ui/dialogs/single_date_dialog.h"

#include "ui/dialogs/open_report_choices.h"
#include "ui/dialogs/report_option_dialog.h"
#include "ui/shell/menu_tree.h"

#include "engine/base/typed_date.h"
#include "engine/dialogs/report_period.h"
#include "support/fake_window.h"
#include "support/open_period.h"
#include "support/qt_print.h"
#include "support/test_settings.h"
#include "ui/dialogs/entry_stand_in.h"
#include "ui/kit/date_box.h"
#include "ui/kit/messages.h"
#include "ui/kit/windows.h"
#include "ui/shell/window_openers.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;
using dialogs::ReportCaller;
using dialogs::ReportPeriod;

namespace {

// Taken once when the program starts and compared with what the dialogs show on opening.
const QString kToday = years::shortDateText(QDate::currentDate());

// Sets the working year to 1 April 2024 to 31 March 2025, the limits that the Enter checks compare
// with. Settings start from their reset state, so a test that needs one switched on sets it after
// this and before opening the dialog.
struct WorkingYear {
    WorkingYear()
    {
        test::resetSettingsAndSession();
        test::session().FDATE1 = QDate(2024, 4, 1);
        test::session().FDATE2 = QDate(2025, 3, 31);
        test::session().USER_TYPE = QStringLiteral("SADM");
    }
    ~WorkingYear()
    {
        // Windows go first, while the session they were opened under is still in place, and their
        // posted deletions are delivered before the reset.
        Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        test::resetSettingsAndSession();
    }
};

// Types a date into an emptied box, digits only: the mask keeps the slashes.
void typeDate(DateBox* box, const char* digits)
{
    // The box is emptied first so that the digits fill the mask from its start: 31032024 reads
    // 31/03/2024. Nothing is confirmed here; a test that wants the date checked presses Enter
    // itself. An empty string leaves the blank mask.
    box->setFocus();
    box->clearDate();
    QTest::keyClicks(box, QString::fromLatin1(digits));
}

// The dialog as another window opens it by name, for the report of `caller` if given.
template <class W>
struct Shown {
    // Turns null when the dialog is deleted, so a test may close it early and the destructor still
    // works.
    QPointer<W> w;
    explicit Shown(std::optional<ReportCaller> caller = std::nullopt)
    {
        Opening opening;
        opening.report = caller;
        // Goes through the openers' names, not the class, so the name and the handing over of the
        // caller are tested too.
        ui::WindowOpeners::open(std::is_same_v<W, DateRangeDialog> ? "FRMDT" : "FRMDTS", opening);
        w = Windows::find<W>();
        // A constructor cannot use a fatal assertion, so a dialog that was not found is reported
        // here and the wait is skipped.
        EXPECT_FALSE(w.isNull());
        if (w)
            waitActive(w);
    }
    ~Shown()
    {
        if (w)
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    W* operator->() { return w; }
};

// Both date dialogs and the report option dialog name their OK button Command1, so the search is
// kept to the children of one window.
QPushButton* okOf(QWidget* w)
{
    return w->findChild<QPushButton*>("Command1");
}

}  // namespace

TEST(DateRangeDialog, OpensOnTodayAndAnEmptiedBoxReadsTheBlankMask)
{
    WorkingYear year;
    Shown<DateRangeDialog> dialog;
    EXPECT_EQ(dialog->objectName(), "FRMDT");
    EXPECT_EQ(dialog->startBox()->objectName(), "txtdt1");
    EXPECT_EQ(dialog->endBox()->objectName(), "TXTDT2");
    EXPECT_EQ(dialog->startBox()->dateText(), kToday);
    EXPECT_EQ(dialog->endBox()->dateText(), kToday);
    EXPECT_EQ(focused(), dialog->startBox());
    dialog->startBox()->clearDate();
    EXPECT_EQ(dialog->startBox()->dateText(), "  /  /    ");
    // The period is read from the open dialog's box, so the blank mask comes through as it is and
    // is not replaced by today.
    EXPECT_EQ(openReportPeriod().startText, "  /  /    ");
}

TEST(DateRangeDialog, WithTheSettingOnTheStartIsTheYearsFirstDay)
{
    WorkingYear year;
    // Must be set before the dialog opens, since the start box is filled on opening. Only the
    // start changes; the end stays today.
    test::settings().D_FNY_DT = 1;
    Shown<DateRangeDialog> dialog;
    EXPECT_EQ(dialog->startBox()->dateText(), "01/04/2024");
    EXPECT_EQ(dialog->endBox()->dateText(), kToday);
}

TEST(DateRangeDialog, ADateOutsideTheWorkingYearIsRefusedAndTheFocusStays)
{
    WorkingYear year;
    ScriptedMessagesScope messages;
    Shown<DateRangeDialog> dialog;
    // One day before the year begins: a real date, but out of range.
    typeDate(dialog->startBox(), "31032024");
    EXPECT_EQ(dialog->startBox()->dateText(), "31/03/2024");
    press(Qt::Key_Return);
    EXPECT_EQ(messages->texts(), QStringList({"DATE MUST BE01/04/2024 AND 31/03/2025"}));
    EXPECT_EQ(focused(), dialog->startBox());
    EXPECT_EQ(dialog->startBox()->dateText(), "31/03/2024") << "the check changes no text";

    messages->clear();
    // 30 February is no date at all, so it gets the other message and not the one about the year.
    typeDate(dialog->startBox(), "3002");
    press(Qt::Key_Return);
    EXPECT_EQ(messages->texts(), QStringList({"DATE IS NOT VALIED"}));
    EXPECT_EQ(focused(), dialog->startBox());
}

TEST(DateRangeDialog, GoodDatesMoveOnToOkWithoutPressingIt)
{
    WorkingYear year;
    ScriptedMessagesScope messages;
    FakeWindow trial("FRMTRIAL");
    Shown<DateRangeDialog> dialog(ReportCaller::TrialBalance);
    typeDate(dialog->startBox(), "01042024");
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), dialog->endBox());
    typeDate(dialog->endBox(), "31032025");
    // This Enter only moves the focus to OK, and the next one presses it. The count of openings, 0
    // and then 1, tells the two apart.
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), okOf(dialog.w));
    EXPECT_EQ(trial.opened, 0) << "Enter in the end box does not press OK";
    EXPECT_TRUE(messages->texts().isEmpty());
    press(Qt::Key_Return);
    EXPECT_EQ(trial.opened, 1) << "Enter on OK presses it";
}

TEST(DateRangeDialog, HandsItsPeriodToTheReportItOpens)
{
    WorkingYear year;
    ReportPeriod seen;
    // The period is read inside the opening, as a report would do it, while the dialog still holds
    // its dates.
    FakeWindow trial("FRMTRIAL", [&] { seen = openReportPeriod(); });
    Shown<DateRangeDialog> dialog(ReportCaller::TrialBalance);
    typeDate(dialog->startBox(), "01062024");
    typeDate(dialog->endBox(), "30062024");
    QTest::mouseClick(okOf(dialog.w), Qt::LeftButton);
    EXPECT_EQ(trial.opened, 1);
    EXPECT_EQ(trial.last.report, ReportCaller::TrialBalance) << "the report is handed its command";
    EXPECT_EQ(seen, (ReportPeriod{"01/06/2024", "30/06/2024"}));
    // The same start date with the month first: 1 June is 01/06/2024 in the box and 06/01/2024
    // here.
    EXPECT_EQ(seen.fromDateText(), "06/01/2024");
    EXPECT_TRUE(dialog->isVisible()) << "OK leaves the dialog open";

    // A report that prints after the dialog has gone gets a new dialog's dates.
    dialog->close();
    // No posted deletion has been delivered yet, so closing alone must be enough to stop the
    // dialog's dates from being read.
    EXPECT_EQ(openReportPeriod(), (ReportPeriod{kToday, kToday}));
}

TEST(DateRangeDialog, OkOpensTheTransactionListForAnyOtherCallerAndNothingForTheRegister)
{
    WorkingYear year;
    FakeWindow list("FRMSLLIST"), sheet("FRMABL");
    Shown<DateRangeDialog> dialog(ReportCaller::SaleList);
    QTest::mouseClick(okOf(dialog.w), Qt::LeftButton);
    EXPECT_EQ(list.opened, 1);
    EXPECT_EQ(list.last.report, ReportCaller::SaleList) << "the list is handed its kind";
    // The dialog is still open, so this gives the same window a new command. The OK button found
    // through the first pointer then opens the balance sheet and not the list again.
    DateRangeDialog::open(ReportCaller::BalanceSheet);
    QTest::mouseClick(okOf(dialog.w), Qt::LeftButton);
    EXPECT_EQ(sheet.opened, 1) << "opened again, the dialog serves the new command";
    DateRangeDialog::open(ReportCaller::SalePurchaseRegister);
    QTest::mouseClick(okOf(dialog.w), Qt::LeftButton);
    // One opening of each from the steps before makes 2; a third would mean that the register had
    // opened one of them.
    EXPECT_EQ(list.opened + sheet.opened, 2) << "the register names no window";
    EXPECT_TRUE(dialog->isVisible());
}

// The dialog opened for a report opens that report on OK, handed its caller; one that another
// window opened by name, with no report, opens the transaction list of no kind.
TEST(DateRangeDialog, EachCallersOkOpensItsOwnReport)
{
    WorkingYear year;
    const struct {
        std::optional<ReportCaller> caller;
        const char* report;
    } cases[] = {
        {ReportCaller::TrialBalance, "FRMTRIAL"},   {ReportCaller::ProfitAndLoss, "FRMPL"},
        {ReportCaller::BalanceSheet, "FRMABL"},     {ReportCaller::BankBook, "FRMBK"},
        {ReportCaller::DayBook, "FRMDB"},           {ReportCaller::GstRegister, "FRMSLR4"},
        {ReportCaller::HsnRegister, "FRMSLR15"},    {ReportCaller::Stock, "FRMSTOCK"},
        {ReportCaller::FeeRegister, "RMSLR4"},      {ReportCaller::ReceiptList, "FRMPAYLIST"},
        {ReportCaller::ContraList, "FRMPAYLIST"},   {ReportCaller::PurchaseList, "FRMSLLIST"},
        {ReportCaller::AccountLedger, "FRMSLLIST"}, {std::nullopt, "FRMSLLIST"},
    };
    // Each round has its own fake and dialog. The dialog is destroyed before the fake, and neither
    // is left over to answer for the next caller.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        FakeWindow report(c.report);
        Shown<DateRangeDialog> dialog(c.caller);
        QTest::mouseClick(okOf(dialog.w), Qt::LeftButton);
        EXPECT_EQ(report.opened, 1);
        // Callers that share a window, such as the receipt and contra lists, can only be told
        // apart by this value. With no caller it must stay empty.
        EXPECT_EQ(report.last.report, c.caller);
    }
}

// A report reads the open date window's boxes as they stand, unchecked; with none open, a new
// dialog's dates.
TEST(DateRangeDialog, AReportReadsTheOpenWindowsBoxesElseANewDialogsDates)
{
    WorkingYear year;
    // A fixed day in place of the clock, used for both ends when no date window is open.
    const QDate today(2024, 11, 20);
    EXPECT_EQ(openReportPeriod(today), (ReportPeriod{"20/11/2024", "20/11/2024"}));
    {
        OpenPeriod dates("05/04/2024", "  /  /    ");
        EXPECT_EQ(openReportPeriod(today), (ReportPeriod{"05/04/2024", "  /  /    "}))
            << "handed on unchecked, as the boxes hold them";
    }
    // The window went with its block, so the fixed day is read again.
    EXPECT_EQ(openReportPeriod(today), (ReportPeriod{"20/11/2024", "20/11/2024"}));
}

// The date dialog and the report option dialog open together: each OK opens its own command's
// report over its own dates, and closing one leaves the other's dates to the reports.
TEST(DateRangeDialog, BesideTheReportOptionDialogEachKeepsItsCommandAndItsDates)
{
    WorkingYear year;
    std::vector<ReportPeriod> trialSeen, listSeen;
    // Each fake notes the period at the moment it opens. With two dialogs open, this shows whose
    // dates were read for which OK.
    FakeWindow trial("FRMTRIAL", [&] { trialSeen.push_back(openReportPeriod()); });
    FakeWindow list("FRMSLLIST", [&] { listSeen.push_back(openReportPeriod()); });
    ASSERT_EQ(runCommand("trb"), CommandResult::Opened);
    QPointer<DateRangeDialog> dates = Windows::find<DateRangeDialog>();
    ASSERT_FALSE(dates.isNull());
    typeDate(dates->startBox(), "01062024");
    typeDate(dates->endBox(), "30062024");
    ASSERT_EQ(runCommand("SL3"), CommandResult::Opened);
    QPointer<ReportOptionDialog> options = Windows::find<ReportOptionDialog>();
    ASSERT_FALSE(options.isNull());
    typeDate(options->startBox(), "01072024");
    typeDate(options->endBox(), "31072024");

    // The option dialog was opened last, yet this OK must still run the first command over June.
    // The July dates belong to the other dialog's OK.
    QTest::mouseClick(okOf(dates), Qt::LeftButton);
    EXPECT_EQ(trial.opened, 1) << "the sale list's command changed nothing of the date dialog's";
    EXPECT_EQ(list.opened, 0);
    QTest::mouseClick(okOf(options), Qt::LeftButton);
    EXPECT_EQ(list.opened, 1);
    ASSERT_EQ(trialSeen.size(), 1u);
    ASSERT_EQ(listSeen.size(), 1u);
    EXPECT_EQ(trialSeen[0], (ReportPeriod{"01/06/2024", "30/06/2024"}));
    EXPECT_EQ(listSeen[0], (ReportPeriod{"01/07/2024", "31/07/2024"}));

    options->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The date dialog was opened first and has already been used, but it is the one left, so its
    // June dates are read.
    EXPECT_EQ(openReportPeriod(), (ReportPeriod{"01/06/2024", "30/06/2024"}))
        << "the dialog still open answers; the closed one's dates are not kept";
    dates->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(openReportPeriod(), (ReportPeriod{kToday, kToday}));
}

TEST(DateRangeDialog, EscInTheEndBoxClosesAndOpensNothing)
{
    WorkingYear year;
    FakeWindow trial("FRMTRIAL");
    Shown<DateRangeDialog> dialog(ReportCaller::TrialBalance);
    dialog->endBox()->setFocus();
    press(Qt::Key_Escape);
    // Esc leaves the deletion posted; the pointer is null only once it has been delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.w.isNull());
    EXPECT_EQ(trial.opened, 0);
    EXPECT_EQ(openReportPeriod(), (ReportPeriod{kToday, kToday})) << "its dates are gone";
}

TEST(SingleDateDialog, OpensOnOkWithTodayAndChecksTheYearOnEnter)
{
    WorkingYear year;
    ScriptedMessagesScope messages;
    Shown<SingleDateDialog> dialog;
    EXPECT_EQ(dialog->objectName(), "FRMDTS");
    // Unlike the range dialog, which opens in its start box, this one opens with the focus on OK.
    EXPECT_EQ(focused(), okOf(dialog.w));
    EXPECT_EQ(dialog->dateBox()->dateText(), kToday);
    EXPECT_EQ(openEndOfDayText(), kToday);

    // Both ends of the year are accepted and the day beyond each is refused. 29 February 2025
    // fails because 2025 is no leap year, and an empty box fails the same way.
    const struct {
        const char* digits;
        QString message;
    } cases[] = {{"01042024", ""},
                 {"31032025", ""},
                 {"31032024", "DATE MUST BE01/04/2024 AND 31/03/2025"},
                 {"01042025", "DATE MUST BE01/04/2024 AND 31/03/2025"},
                 {"29022025", "DATE IS NOT VALIED"},
                 {"", "DATE IS NOT VALIED"}};
    for (const auto& c : cases) {
        messages->clear();
        // An accepted date leaves the focus on OK, so the focus has to be brought back to the box
        // in each round.
        typeDate(dialog->dateBox(), c.digits);
        press(Qt::Key_Return);
        EXPECT_EQ(messages->texts(), c.message.isEmpty() ? QStringList() : QStringList(c.message))
            << c.digits;
        // An accepted date moves on to OK and a refused one stays in the box. The casts give both
        // branches the one pointer type that the conditional needs.
        EXPECT_EQ(focused(), c.message.isEmpty() ? static_cast<QWidget*>(okOf(dialog.w))
                                                 : static_cast<QWidget*>(dialog->dateBox()))
            << c.digits;
    }
}

TEST(SingleDateDialog, OkHandsTheDateOnUncheckedAndOpensTheDayBook)
{
    WorkingYear year;
    ScriptedMessagesScope messages;
    QString periodEnd;
    FakeWindow dayBook("FRMDB", [&] { periodEnd = openEndOfDayText(); });
    Shown<SingleDateDialog> dialog;
    typeDate(dialog->dateBox(), "15082030");  // outside the year, never confirmed with Enter
    QTest::keyClick(dialog->dateBox(), Qt::Key_Backspace);
    // Esc in this box does not close the dialog, which goes on to be used below.
    QTest::keyClick(dialog->dateBox(), Qt::Key_Escape);
    EXPECT_TRUE(messages->texts().isEmpty()) << "keys other than Enter check nothing";
    // Typed again because the Backspace changed the text. OK is then clicked without Enter, so the
    // 2030 date is never checked against the year and reaches the day book.
    typeDate(dialog->dateBox(), "15082030");
    QTest::mouseClick(okOf(dialog.w), Qt::LeftButton);
    EXPECT_EQ(dayBook.opened, 1);
    EXPECT_EQ(periodEnd, "15/08/2030");
    EXPECT_EQ(openEndOfDayText(), "15/08/2030");
    EXPECT_TRUE(dialog->isVisible());

    // Closed, the dialog's date is gone: a reader gets today's.
    dialog->close();
    EXPECT_EQ(openEndOfDayText(), kToday);
}
