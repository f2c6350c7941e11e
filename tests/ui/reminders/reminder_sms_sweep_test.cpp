// Today's reminder list, the SEND SMS window and the debtor and creditor lists swept as the clerk
// meets them: each control after each action (the load, Enter in the grid, SEND SMS in its frame,
// a return), the grid's current cell and the colour of the cell entered and left, and Tab and
// Shift+Tab round the SEND SMS window.

#include "ui/reminders/reminder_entry_window.h"
#include "ui/reminders/reminder_list_window.h"
#include "ui/sms/party_list_windows.h"
#include "ui/sms/sms_window.h"

#include "support/control_states.h"
#include "support/reminders.h"
#include "support/report_sweeps.h"
#include "support/tab_walk.h"
#include "support/test_settings.h"
#include "ui/kit/date_box.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/grid.h"
#include "ui/kit/twips.h"
#include "ui/masters/master_window_fixture.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <functional>

namespace lekha::test {
namespace {

const QColor kRed(255, 100, 100);
const QColor kWhite(255, 255, 255);

QString rgb(const QColor& c)
{
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

class ReminderSmsSweep : public MasterWindowTest {
protected:
    ReminderSmsSweep()
    {
        test::session().USER_TYPE = QStringLiteral("SADM");
        test::session().COMP_N = QStringLiteral("Ganesh Stores");
    }
    ~ReminderSmsSweep() override { test::resetSettingsAndSession(); }
};

// The list always covers today and its period boxes are never seen, so the window may go without
// them: each is hidden where it is built.
void expectNoPeriodOnShow(const QWidget* list)
{
    for (const char* name : {"LBL1", "txtdt1", "LBL2", "TXTDT2"}) {
        const auto* w = list->findChild<const QWidget*>(QString::fromLatin1(name));
        EXPECT_TRUE(!w || !w->isVisibleTo(list)) << name << " on show";
    }
}

// One action of the reminder list and what it leaves.
struct ListStep {
    const char* action;
    std::function<void(ui::ReminderListWindow*, ui::Grid*)> act;
    std::vector<Shows> shows;
    const char* focus = nullptr;
    int row = 0;   // the current cell (row 0: not spoken of), coloured red, column 1
    int left = 0;  // the cell the cursor left (row 0: none), white again
};

}  // namespace

TEST_F(ReminderSmsSweep, TheReminderListAfterItsLoadAMoveAnEnterASendSmsAndAReturn)
{
    remind("Asha", "BIRTH DAY", "9800000001");
    remind("Balu", "DEMO", "9800000002");
    auto* list = ui::ReminderListWindow::open();
    activate(list);
    ui::Grid* grid = &list->controls().grid;

    const char* const headers[] = {"Ref No.",     "Date",      "TIME",          "CONTACT PERSOAN",
                                   "Description", "MOBILE NO", "Representative"};
    const int widths[] = {900, 1500, 1500, 3000, 4000, 2000, 2500};
    for (int c = 1; c <= 7; ++c) {
        EXPECT_EQ(grid->text(0, c), QString::fromLatin1(headers[c - 1])) << "header " << c;
        EXPECT_EQ(grid->columnWidth(c), ui::px(widths[c - 1])) << "width " << c;
    }

    const std::vector<ListStep> steps = {
        {"the load",
         {},
         {{"Frame1", nullptr, kOn, kHidden},
          {"TXT_MSG", "TYPE YOUR MESSAGE"},
          {"Label7", "MOBILE NO"},
          {"txtmob", ""},
          {"SEND", "SEND SMS"},
          {"Command2", "SEND ALL"},
          {"cmd_clear", "CLEAR MESSAGE BOX"}},
         "MF3",
         1},
        {"Down in the grid",
         [](ui::ReminderListWindow*, ui::Grid* g) {
             g->setFocus();
             QTest::keyClick(g, Qt::Key_Down);
         },
         {},
         "MF3",
         2,
         1},
        {"Up back to the first row",
         [](ui::ReminderListWindow*, ui::Grid* g) { QTest::keyClick(g, Qt::Key_Up); },
         {},
         "MF3",
         1,
         2},
        {"Enter in the grid",
         [](ui::ReminderListWindow*, ui::Grid* g) { QTest::keyClick(g, Qt::Key_Return); },
         {{"Frame1", nullptr, kOn, kShown},
          {"Command1", "SEND SMS"},
          {"CMDOK", "RESCHEDULE"},
          {"TXT_MSG", "TYPE YOUR MESSAGE"}},
         "CMDOK"},
        {"SEND SMS in the frame",
         [](ui::ReminderListWindow* w, ui::Grid*) {
             QTest::mouseClick(&w->controls().offer, Qt::LeftButton);
         },
         {{"Frame1", nullptr, kOn, kHidden},
          {"TXT_MSG", "Hi Asha Wish you very Happy BIRTH DAY from Ganesh Stores"},
          {"txtmob", "9800000001"}}},
        {"a return to the list",
         [this](ui::ReminderListWindow* w, ui::Grid*) {
             QWidget elsewhere;
             elsewhere.resize(200, 100);
             elsewhere.show();
             waitActive(&elsewhere);
             activate(w);
         },
         {},
         "MF3"},
    };
    expectNoPeriodOnShow(list);
    for (const ListStep& step : steps) {
        SCOPED_TRACE(step.action);
        if (step.act)
            step.act(list, grid);
        QApplication::processEvents();
        for (const Shows& s : step.shows)
            expectShows(list, step.action, {s});
        if (step.focus) {
            EXPECT_EQ(focusName(), QString::fromLatin1(step.focus)) << "focus";
        }
        if (step.row) {
            EXPECT_EQ(grid->row(), step.row) << "current row";
            EXPECT_EQ(grid->col(), 1) << "current column";
            EXPECT_EQ(rgb(grid->cellColour(step.row, 1)), rgb(kRed)) << "the current cell";
        }
        if (step.left) {
            EXPECT_EQ(rgb(grid->cellColour(step.left, 1)), rgb(kWhite)) << "the cell left";
        }
    }
}

// A day without reminders says so and leaves the grid empty, its current cell at row 1.
TEST_F(ReminderSmsSweep, TheReminderListOfADayWithoutRemindersSaysSo)
{
    auto* list = ui::ReminderListWindow::open();
    activate(list);
    ui::Grid* grid = &list->controls().grid;
    EXPECT_EQ(shown(), QStringList{"NO DATA FOUND"});
    EXPECT_EQ(grid->text(1, 1), "");
    EXPECT_EQ(grid->row(), 1);
    EXPECT_EQ(grid->col(), 1);
    expectShows(list, "no reminders", {{"Frame1", nullptr, kOn, kHidden}});
    expectNoPeriodOnShow(list);
}

// SEND SMS: Tab goes round the window in its stored order, the hidden language list left out,
// and Shift+Tab back.
TEST_F(ReminderSmsSweep, TheSendSmsWindowsTabOrderBothWays)
{
    expectTabSteps(tabCycle({"TXT_MSG", "Command3", "Command1", "TXT_FNT", "List1", "Command4"}),
                   [] { return static_cast<QWidget*>(ui::SmsWindow::open()); });
}

namespace {

struct ListGrid {
    const char* window;
    std::function<void()> open;
    std::vector<const char*> headings;
    std::vector<int> widths;
    std::vector<Shows> shows;
};

}  // namespace

// The debtor and creditor lists: their headings and widths, their buttons and panel; the
// creditor list's export button red while it holds the focus and white after.
TEST_F(ReminderSmsSweep, TheDebtorAndCreditorListsHeadingsWidthsAndControls)
{
    const std::vector<ListGrid> lists = {
        {"FRMDBT_LIST",
         [] { ui::openDebtorList(); },
         {"SL", "NAME", "MOBILE NO", "AMOUNT", "Dr./Cr."},
         {600, 4000, 3500, 2000, 1000},
         {{"TXT_FNT", "ENGLISH"},
          {"FN_LIST", nullptr, kOn, kHidden},
          {"Command1", "SEND"},
          {"Command3", "CLEAR MESSAGE BOX"},
          {"Command4", "SELECT ALL"}}},
        {"FRMCBT_LIST2",
         [] { ui::openCreditorList(); },
         {"SL", "NAME ", "MOBILE NO", "AMOUNT", "Dr./Cr."},
         {600, 4500, 3200, 2000, 1000},
         {{"Command1", "SEND TO EXCELL"}}},
    };
    for (const ListGrid& l : lists) {
        SCOPED_TRACE(l.window);
        l.open();
        ui::ReportWindow* w = report(l.window);
        ASSERT_NE(w, nullptr);
        activate(w);
        for (size_t c = 0; c < l.headings.size(); ++c) {
            EXPECT_EQ(w->grid()->text(0, int(c)), QString::fromLatin1(l.headings[c])) << c;
            EXPECT_EQ(w->grid()->columnWidth(int(c)), ui::px(l.widths[c])) << c;
        }
        for (const Shows& s : l.shows)
            expectShows(w, "the load", {s});
        if (QLatin1String(l.window) == QLatin1String("FRMCBT_LIST2")) {
            QWidget* button = w->button(QStringLiteral("Command1"));
            button->setFocus();
            QApplication::processEvents();
            EXPECT_EQ(rgb(ui::FocusPaint::colour(button)), rgb(kRed)) << "with the focus";
            w->grid()->setFocus();
            QApplication::processEvents();
            EXPECT_EQ(rgb(ui::FocusPaint::colour(button)), rgb(kWhite)) << "after it";
        }
        w->close();
    }
}

}  // namespace lekha::test

namespace lekha::test {

// The message box and the SEND and CLEAR MESSAGE BOX buttons of the SEND SMS window and of the
// debtor list are red while they hold the focus and white after it; the language box is not
// coloured.
TEST_F(ReminderSmsSweep, TheMessagePanelsFocusColoursInBothWindows)
{
    struct Opened {
        const char* window;
        std::function<QWidget*()> open;
    };
    const Opened windows[] = {
        {"FRMSMS", [] { return static_cast<QWidget*>(ui::SmsWindow::open()); }},
        {"FRMDBT_LIST",
         [] {
             ui::openDebtorList();
             return static_cast<QWidget*>(report("FRMDBT_LIST"));
         }},
    };
    for (const Opened& o : windows) {
        SCOPED_TRACE(o.window);
        QWidget* w = o.open();
        ASSERT_NE(w, nullptr);
        activate(w);
        QWidget* language = w->findChild<QWidget*>("TXT_FNT");
        ASSERT_NE(language, nullptr);
        const QString languageBefore = rgb(ui::FocusPaint::colour(language));
        for (const char* name : {"TXT_MSG", "Command1", "Command3"}) {
            QWidget* c = w->findChild<QWidget*>(QString::fromLatin1(name));
            ASSERT_NE(c, nullptr) << name;
            c->setFocus();
            QApplication::processEvents();
            EXPECT_EQ(rgb(ui::FocusPaint::colour(c)), rgb(kRed)) << name << " with the focus";
            language->setFocus();
            QApplication::processEvents();
            EXPECT_EQ(rgb(ui::FocusPaint::colour(c)), rgb(kWhite)) << name << " after it";
        }
        EXPECT_EQ(rgb(ui::FocusPaint::colour(language)), languageBefore) << "TXT_FNT not coloured";
        closeWindows();
    }
}

}  // namespace lekha::test

namespace lekha::test {

namespace {

bool holdsLabel(const QWidget* w, const char* text)
{
    for (const QLabel* l : w->findChildren<QLabel*>())
        if (l->text() == QLatin1String(text) && l->isVisibleTo(w))
            return true;
    return false;
}

}  // namespace

// The schedule entry and the reschedule: their captions and date labels, the number box that
// never takes typing, and Enter from box to box down to SAVE.
TEST_F(ReminderSmsSweep, BothReminderFormsCaptionsNumberBoxAndEnterChain)
{
    struct Form {
        ui::ReminderEntryWindow::Mode mode;
        const char* caption;
        const char* dateLabel;
    };
    const Form forms[] = {
        {ui::ReminderEntryWindow::Mode::Schedule, "SCHEDULE  ENTRY SYSTEM", "DATE"},
        {ui::ReminderEntryWindow::Mode::Reschedule, "RESCHEDULE", "NEXT DATE"},
    };
    for (const Form& f : forms) {
        SCOPED_TRACE(f.caption);
        auto* w = ui::ReminderEntryWindow::open(f.mode);
        ASSERT_NE(w, nullptr);
        activate(w);
        const ui::ReminderEntryWindow::Controls c = w->controls();
        QWidget* const chain[] = {&c.date,   &c.time,           &c.informTime,  &c.contact,
                                  &c.mobile, &c.representative, &c.description, &c.save};
        EXPECT_EQ(w->windowTitle(), QString::fromLatin1(f.caption));
        EXPECT_TRUE(holdsLabel(w, f.dateLabel)) << "the date box's label " << f.dateLabel;
        expectShows(w, "the load",
                    {{"txtkot", nullptr, kOff},
                     {"TXTRDT", QDate::currentDate().toString("dd/MM/yyyy").toLatin1().constData()},
                     {"TXT_MSG", "TYPE YOUR MESSAGE"},
                     {"Command1", "SAVE"},
                     {"Command2", "QUIT"},
                     {"SEND", "SEND SMS"},
                     {"cmd_clear", "CLEAR MESSAGE BOX"}});
        // Where the reschedule's composing Enter in the description leaves the focus is its own
        // to choose; the schedule entry goes on to SAVE.
        const size_t steps =
            std::size(chain) - (f.mode == ui::ReminderEntryWindow::Mode::Schedule ? 1 : 2);
        for (size_t i = 0; i < steps; ++i) {
            QWidget* from = chain[i];
            from->setFocus();
            QTest::keyClick(from, Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(focusName(), chain[i + 1]->objectName())
                << "Enter in " << from->objectName().toStdString();
        }
        if (f.mode == ui::ReminderEntryWindow::Mode::Schedule) {
            // Leaving the date box by a click on another box goes on to the time box.
            c.date.setFocus();
            QApplication::processEvents();
            QTest::mouseClick(&c.contact, Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_EQ(focusName(), QStringLiteral("TXTTM")) << "a click on the contact box";
        }
        closeWindows();
    }
}

}  // namespace lekha::test

namespace lekha::test {

// RESCHEDULE pressed for a second reminder while the reschedule is open: the number and the four
// texts are the second reminder's; the date, the times and the message stay as the clerk left
// them.
TEST_F(ReminderSmsSweep, ASecondRescheduleReplacesTheReminderAndKeepsTheDateTimesAndMessage)
{
    remind("Asha", "BIRTH DAY", "9800000001");
    remind("Balu", "DEMO", "9800000002");
    auto* list = ui::ReminderListWindow::open();
    activate(list);
    ui::Grid* grid = &list->controls().grid;
    const auto reschedule = [&](int row) {
        activate(list);
        grid->setFocus();
        grid->setCurrentCell(row, 1);
        QTest::keyClick(grid, Qt::Key_Return);
        QTest::mouseClick(&list->controls().reschedule, Qt::LeftButton);
        auto* w = ui::ReminderEntryWindow::find(ui::ReminderEntryWindow::Mode::Reschedule);
        EXPECT_NE(w, nullptr);
        if (w)
            activate(w);
        return w;
    };
    ui::ReminderEntryWindow* w = reschedule(1);
    ASSERT_NE(w, nullptr);
    const QString next = QDate::currentDate().addDays(3).toString("dd/MM/yyyy");
    w->controls().date.setDateText(next);
    w->controls().time.setText("11:15");
    w->controls().informTime.setText("11:00");
    w->controls().message.setText("See you soon");
    const QString secondNumber = grid->text(2, 1);
    ASSERT_EQ(reschedule(2), w) << "the same window";
    expectShows(w, "the second reminder",
                {{"txtkot", secondNumber.toLatin1().constData(), kOff},
                 {"TXTNAME", "Balu"},
                 {"TXTDES", "DEMO"},
                 {"txtmob", "9800000002"},
                 {"TXT_REP", "Mohan"},
                 {"TXTRDT", next.toLatin1().constData()},
                 {"TXTTM", "11:15"},
                 {"TXTTM2", "11:00"},
                 {"TXT_MSG", "See you soon"}});
}

}  // namespace lekha::test
