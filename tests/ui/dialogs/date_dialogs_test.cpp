#include "ui/dialogs/date_range_dialog.h"
#include "ui/dialogs/single_date_dialog.h"

#include "engine/dialogs/report_period.h"
#include "engine/shell/globals.h"
#include "engine/years/typed_date.h"
#include "support/fake_window.h"
#include "support/qt_print.h"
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

namespace {

const QString kToday = years::shortDateText(QDate::currentDate());

struct WorkingYear {
    WorkingYear()
    {
        G().reset();
        G().FDATE1 = QDate(2024, 4, 1);
        G().FDATE2 = QDate(2025, 3, 31);
    }
    ~WorkingYear() { G().reset(); }
};

// Types a date into an emptied box, digits only: the mask keeps the slashes.
void typeDate(DateBox* box, const char* digits)
{
    box->setFocus();
    box->clearDate();
    QTest::keyClicks(box, QString::fromLatin1(digits));
}

template <class W>
struct Shown {
    QPointer<W> w;
    Shown()
    {
        ui::WindowOpeners::open(std::is_same_v<W, DateRangeDialog> ? "FRMDT" : "FRMDTS");
        w = Windows::find<W>();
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
    EXPECT_EQ(dialogs::reportPeriod(G()).startText, "  /  /    ");
}

TEST(DateRangeDialog, WithTheSettingOnTheStartIsTheYearsFirstDay)
{
    WorkingYear year;
    G().D_FNY_DT = 1;
    Shown<DateRangeDialog> dialog;
    EXPECT_EQ(dialog->startBox()->dateText(), "01/04/2024");
    EXPECT_EQ(dialog->endBox()->dateText(), kToday);
}

TEST(DateRangeDialog, ADateOutsideTheWorkingYearIsRefusedAndTheFocusStays)
{
    WorkingYear year;
    ScriptedMessagesScope messages;
    Shown<DateRangeDialog> dialog;
    typeDate(dialog->startBox(), "31032024");
    EXPECT_EQ(dialog->startBox()->dateText(), "31/03/2024");
    press(Qt::Key_Return);
    EXPECT_EQ(messages->texts(), QStringList({"DATE MUST BE01/04/2024 AND 31/03/2025"}));
    EXPECT_EQ(focused(), dialog->startBox());
    EXPECT_EQ(dialog->startBox()->dateText(), "31/03/2024") << "the check changes no text";

    messages->clear();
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
    G().CALLER_FORM = "FRMTRIAL";
    Shown<DateRangeDialog> dialog;
    typeDate(dialog->startBox(), "01042024");
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), dialog->endBox());
    typeDate(dialog->endBox(), "31032025");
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
    dialogs::ReportPeriod seen;
    FakeWindow trial("FRMTRIAL", [&] { seen = dialogs::reportPeriod(G()); });
    Shown<DateRangeDialog> dialog;
    typeDate(dialog->startBox(), "01062024");
    typeDate(dialog->endBox(), "30062024");
    G().CALLER_FORM = "FRMTRIAL";  // read when OK is clicked, not when the dialog opened
    QTest::mouseClick(okOf(dialog.w), Qt::LeftButton);
    EXPECT_EQ(trial.opened, 1);
    EXPECT_EQ(seen, (dialogs::ReportPeriod{"01/06/2024", "30/06/2024"}));
    EXPECT_EQ(seen.fromDateText(), "06/01/2024");
    EXPECT_TRUE(dialog->isVisible()) << "OK leaves the dialog open";

    // A report that prints after the dialog has gone gets a new dialog's dates.
    dialog->close();
    EXPECT_EQ(dialogs::reportPeriod(G()), (dialogs::ReportPeriod{kToday, kToday}));
}

TEST(DateRangeDialog, OkOpensTheTransactionListForAnyOtherTagAndNothingForTheRegister)
{
    WorkingYear year;
    FakeWindow list("FRMSLLIST"), sheet("FRMABL");
    Shown<DateRangeDialog> dialog;
    for (const char* tag : {"bsheet", "SALES", ""}) {
        G().CALLER_FORM = tag;
        QTest::mouseClick(okOf(dialog.w), Qt::LeftButton);
    }
    EXPECT_EQ(list.opened, 3);
    G().CALLER_FORM = "BSHEET";
    QTest::mouseClick(okOf(dialog.w), Qt::LeftButton);
    EXPECT_EQ(sheet.opened, 1);
    G().CALLER_FORM = "FRMSLR";
    QTest::mouseClick(okOf(dialog.w), Qt::LeftButton);
    EXPECT_EQ(list.opened + sheet.opened, 4) << "the register names no window";
    EXPECT_TRUE(dialog->isVisible());
}

TEST(DateRangeDialog, EscInTheEndBoxClosesAndOpensNothing)
{
    WorkingYear year;
    FakeWindow trial("FRMTRIAL");
    G().CALLER_FORM = "FRMTRIAL";
    G().DB_CONNECTED = true;
    Shown<DateRangeDialog> dialog;
    dialog->endBox()->setFocus();
    press(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.w.isNull());
    EXPECT_EQ(trial.opened, 0);
    EXPECT_FALSE(G().DB_CONNECTED);
    EXPECT_FALSE(G().PERIOD_CHOICE.range.has_value());
}

TEST(SingleDateDialog, OpensOnOkWithTodayAndChecksTheYearOnEnter)
{
    WorkingYear year;
    ScriptedMessagesScope messages;
    Shown<SingleDateDialog> dialog;
    EXPECT_EQ(dialog->objectName(), "FRMDTS");
    EXPECT_EQ(focused(), okOf(dialog.w));
    EXPECT_EQ(dialog->dateBox()->dateText(), kToday);
    EXPECT_EQ(dialogs::endOfDayText(G()), kToday);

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
        typeDate(dialog->dateBox(), c.digits);
        press(Qt::Key_Return);
        EXPECT_EQ(messages->texts(), c.message.isEmpty() ? QStringList() : QStringList(c.message))
            << c.digits;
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
    FakeWindow dayBook("FRMDB", [&] { periodEnd = G().TO_DATE_TEXT; });
    Shown<SingleDateDialog> dialog;
    typeDate(dialog->dateBox(), "15082030");  // outside the year, never confirmed with Enter
    QTest::keyClick(dialog->dateBox(), Qt::Key_Backspace);
    QTest::keyClick(dialog->dateBox(), Qt::Key_Escape);
    EXPECT_TRUE(messages->texts().isEmpty()) << "keys other than Enter check nothing";
    typeDate(dialog->dateBox(), "15082030");
    QTest::mouseClick(okOf(dialog.w), Qt::LeftButton);
    EXPECT_EQ(dayBook.opened, 1);
    EXPECT_EQ(periodEnd, "15/08/2030");
    EXPECT_EQ(dialogs::endOfDayText(G()), "15/08/2030");
    EXPECT_TRUE(dialog->isVisible());
}
