// What the reschedule window shows after each thing the list and the user do to it: a reminder
// handed over, a second one handed over while it is open, and the save. Each box's text,
// whether it takes keys, and where the focus stands.
#include "engine/db/data_folder.h"
#include "engine/reminders/reminder_store.h"
#include "support/control_states.h"
#include "support/fake_gateway.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/kit/date_box.h"
#include "ui/masters/master_window_fixture.h"
#include "ui/reminders/reminder_entry_window.h"

#include <QSettings>

namespace lekha::test {
namespace {

using ui::ReminderEntryWindow;

class RescheduleStateSweep : public MasterWindowTest {
protected:
    FakeGateway gateway{"OK"};
    RescheduleStateSweep()
    {
        db::installSettings().setValue("sms/address", gateway.address());
        test::session().USER_TYPE = QStringLiteral("SADM");
        test::session().COMP_N = QStringLiteral("Ganesh Stores");
        // Reminders 1 to 41 stand in the table: the next new one is 42.
        for (int n = 1; n <= 41; ++n) {
            reminders::Reminder r;
            r.date = QDate::currentDate();
            r.contact = QStringLiteral("Asha %1").arg(n);
            r.description = QStringLiteral("DEMO");
            r.time = QStringLiteral("10:00");
            r.mobile = QStringLiteral("9800000001");
            r.representative = QStringLiteral("Mohan");
            EXPECT_TRUE(reminders::appendNewReminder(test::workingBooks(), r).ok);
        }
    }
    ~RescheduleStateSweep() override
    {
        db::installSettings().remove("sms");
        test::resetSettingsAndSession();
    }
    static QString dateShown()
    {
        return ReminderEntryWindow::find(ReminderEntryWindow::Mode::Reschedule)
            ->controls()
            .date.dateText();
    }
};

TEST_F(RescheduleStateSweep, EachBoxShowsWhatTheLastHandOverOrSaveLeft)
{
    const QString today = QDate::currentDate().toString("dd/MM/yyyy");
    auto* w = ReminderEntryWindow::open(ReminderEntryWindow::Mode::Reschedule);
    w->takeReminder("7", "Balu", "DEMO", "9800000002", "Mohan");
    activate(w);
    expectShows(window, "handed over",
                {{"txtkot", "7", kOff},
                 {"TXTNAME", "Balu"},
                 {"TXTDES", "DEMO"},
                 {"txtmob", "9800000002"},
                 {"TXT_REP", "Mohan"},
                 {"TXT_MSG", "TYPE YOUR MESSAGE"},
                 {"Command1", "SAVE"},
                 {"Command2", "QUIT"},
                 {"SEND", "SEND SMS"},
                 {"cmd_clear", "CLEAR MESSAGE BOX"}});
    EXPECT_EQ(dateShown(), today);
    EXPECT_EQ(focusName(), "TXT_REP");

    // A second reminder handed over replaces the number and the four texts only.
    w->controls().date.setDateText(QDate::currentDate().addDays(7).toString("dd/MM/yyyy"));
    w->controls().time.setText("11:30");
    w->controls().informTime.setText("11:00");
    w->controls().message.setText("Call on Monday");
    w->takeReminder("9", "Chitra", "VISIT", "9800000003", "Ravi");
    expectShows(window, "a second hand-over",
                {{"txtkot", "9", kOff},
                 {"TXTNAME", "Chitra"},
                 {"TXTDES", "VISIT"},
                 {"txtmob", "9800000003"},
                 {"TXT_REP", "Ravi"},
                 {"TXTTM", "11:30"},
                 {"TXTTM2", "11:00"},
                 {"TXT_MSG", "Call on Monday"}});
    EXPECT_EQ(dateShown(), QDate::currentDate().addDays(7).toString("dd/MM/yyyy"));

    // The save empties the four texts, puts today back in the date box and draws the next
    // new number; the inform time and the message stay.
    messages->answer(false);
    QTest::mouseClick(&w->controls().save, Qt::LeftButton);
    expectShows(window, "saved",
                {{"txtkot", "42", kOff},
                 {"TXTNAME", ""},
                 {"TXTDES", ""},
                 {"txtmob", ""},
                 {"TXT_REP", ""},
                 {"TXTTM2", "11:00"},
                 {"TXT_MSG", "Call on Monday"}});
    EXPECT_EQ(dateShown(), today);
    EXPECT_EQ(focusName(), "TXTRDT");
    messages->clear();
}

}  // namespace
}  // namespace lekha::test
