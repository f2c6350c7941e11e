// The schedule windows (schedule entry, reschedule, today's reminder list) and the creditor list
// as they open: each control at the place and size its window is designed with, read back in
// twips through the program's rule, its colours, shown or hidden, its caption whole inside it,
// and each grid of the shape its window builds. The creditor list's grid and button are reached
// through the report window's accessors; the reminder windows hand out no controls, so theirs
// are reached by their names.

#include "support/ledger_fixture.h"
#include "engine/base/program_values.h"
#include "ui/kit/grid.h"
#include "ui/reminders/reminder_entry_window.h"
#include "ui/reminders/reminder_list_window.h"
#include "ui/reports/report_places_fixture.h"
#include "ui/sms/party_list_windows.h"

namespace lekha::test {
namespace {

// The differences found and left for a mend (window, control, aspect, kind): "a" a user meets
// it; "unseen" it differs where nothing shows; "b" the design says two things and the program
// follows the one that holds; "c" not driven. A mend takes its row off.
constexpr KnownDifference kKnown[] = {
    {"schedule entry", "cmd_clear", "fits",
     "unseen: \"CLEAR MESSAGE BOX\" is drawn whole; the fit rule's margins count it 2 px short"},
    {"reschedule", "cmd_clear", "fits", "unseen: as the schedule entry's"},
    {"reminder list", "cmd_clear", "fits", "unseen: as the schedule entry's"},
};

constexpr int kFocusRed = rgb(255, 100, 100);
constexpr int kWhite = rgb(255, 255, 255);

struct ReminderPlaces : ReportPlaces {
    static void activeWindow(QWidget* w)
    {
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        QApplication::processEvents();
    }
};

// The schedule entry and the reschedule window: one window's design, their own captions.
struct EntryMode {
    ui::ReminderEntryWindow::Mode mode;
    const char* name;
    const char* caption;
    const char* dateLabel;
};

TEST_F(ReminderPlaces, TheScheduleEntryAndTheRescheduleWindowStandAsDesigned)
{
    for (const EntryMode& kind : {EntryMode{ui::ReminderEntryWindow::Mode::Schedule,
                                            "schedule entry", "SCHEDULE  ENTRY SYSTEM", "DATE"},
                                  EntryMode{ui::ReminderEntryWindow::Mode::Reschedule, "reschedule",
                                            "RESCHEDULE", "NEXT DATE"}}) {
        SCOPED_TRACE(kind.name);
        ui::ReminderEntryWindow* w = ui::ReminderEntryWindow::open(kind.mode);
        ASSERT_NE(w, nullptr);
        activeWindow(w);
        PlaceCheck check(w, kind.name, kKnown);
        check.rows({
            {.control = "window",
             .place = {1, 1, 19500, 6000},
             .shown = 1,
             .caption = kind.caption},
            {.control = "txtkot", .shown = 1},
            {.control = "TXTRDT", .shown = 1},
            {.control = "TXTTM", .shown = 1},
            {.control = "TXTTM2", .shown = 1},
            {.control = "TXTNAME", .shown = 1},
            {.control = "txtmob", .shown = 1},
            {.control = "TXT_REP", .shown = 1},
            {.control = "TXTDES", .shown = 1},
            {.control = "TXT_MSG", .shown = 1},
            {.control = "Command1", .shown = 1, .caption = "SAVE"},
            {.control = "Command2", .shown = 1, .caption = "QUIT"},
            {.control = "SEND", .shown = 1, .caption = "SEND SMS"},
            {.control = "cmd_clear", .shown = 1, .caption = "CLEAR MESSAGE BOX"},
        });
        if (QWidget* message = check.control("TXT_MSG")) {
            const QString text = message->property("plainText").isValid()
                                     ? message->property("plainText").toString()
                                     : message->property("text").toString();
            check.compare(
                "TXT_MSG", QStringLiteral("text"), text == QLatin1String("TYPE YOUR MESSAGE"),
                QStringLiteral("\"TYPE YOUR MESSAGE\""), QStringLiteral("\"%1\"").arg(text));
        }
        for (auto [label, box] :
             {std::pair{"BILL NO.", "txtkot"}, std::pair{kind.dateLabel, "TXTRDT"},
              std::pair{"TIME", "TXTTM"}, std::pair{"INFORM TIME", "TXTTM2"},
              std::pair{"CONTACT PERSON", "TXTNAME"}, std::pair{"MOBILE NO", "txtmob"},
              std::pair{"REPRESENTATIVE", "TXT_REP"}, std::pair{"DESCRIPTION", "TXTDES"}}) {
            check.labelled(label, 1);
            check.labelLeftOf(label, box);
        }
        for (const char* name :
             {"TXTRDT", "TXTDES", "TXT_MSG", "Command1", "Command2", "SEND", "cmd_clear"})
            check.insideWindow(name);
        check.noOverlaps();
        w->close();
        QApplication::processEvents();
    }
}

TEST_F(ReminderPlaces, TodaysReminderListStandsAsDesigned)
{
    ui::ReminderListWindow* w = ui::ReminderListWindow::open();
    ASSERT_NE(w, nullptr);
    activeWindow(w);
    PlaceCheck check(w, "reminder list", kKnown);
    check.rows({
        {.control = "window", .place = {100, 100, 19500, 10000}, .shown = 1, .caption = "REMINDER"},
        {.control = "LBL1", .shown = 0},
        {.control = "txtdt1", .shown = 0},
        {.control = "LBL2", .shown = 0},
        {.control = "TXTDT2", .shown = 0},
        {.control = "Frame1", .shown = 0},
        {.control = "TXT_MSG", .shown = 1},
        {.control = "Label7", .shown = 1, .caption = "MOBILE NO"},
        {.control = "txtmob", .shown = 1},
        {.control = "SEND", .shown = 1, .caption = "SEND SMS"},
        {.control = "Command2", .shown = 1, .caption = "SEND ALL"},
        {.control = "cmd_clear", .shown = 1, .caption = "CLEAR MESSAGE BOX"},
    });
    check.labelLeftOf("MOBILE NO", "txtmob");
    check.grids({{"MF3",
                  6000,
                  8,
                  {"", "Ref No.", "Date", "TIME", "CONTACT PERSOAN", "Description", "MOBILE NO",
                   "Representative"},
                  {{1, 900}, {2, 1500}, {3, 1500}, {4, 3000}, {5, 4000}, {6, 2000}, {7, 2500}}}});
    // Each number of the number column is preceded by one blank.
    if (auto* grid = dynamic_cast<ui::GridCursor*>(check.control("MF3")))
        check.compare(
            "MF3", QStringLiteral("numbered"),
            grid->text(1, 0) == QLatin1String(" 1") &&
                grid->text(5999, 0) == QLatin1String(" 5999"),
            QStringLiteral("\" 1\" to \" 5999\""),
            QStringLiteral("\"%1\" to \"%2\"").arg(grid->text(1, 0), grid->text(5999, 0)));
    for (const char* name : {"TXT_MSG", "txtmob", "SEND", "Command2", "cmd_clear"})
        check.insideWindow(name);
    check.noOverlaps();

    // Enter in the grid shows the frame of SEND SMS and RESCHEDULE.
    if (QWidget* grid = check.control("MF3")) {
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Return);
        check.rows({
            {.control = "Frame1", .shown = 1},
            {.control = "Command1", .shown = 1, .caption = "SEND SMS"},
            {.control = "CMDOK", .shown = 1, .caption = "RESCHEDULE"},
        });
        check.within("Frame1", {"Command1", "CMDOK"});
        check.insideWindow("Frame1");
    }
    w->close();
}

TEST_F(ReminderPlaces, TheCreditorListStandsAsDesigned)
{
    session().USER_TYPE = QStringLiteral("SADM");
    ui::openCreditorList();
    ui::ReportWindow* w = active(report("FRMCBT_LIST2"));
    ASSERT_NE(w, nullptr);
    PlaceCheck check(w, "creditor list", kKnown);
    check.rows({
        {.control = "window", .place = {200, 100, 20500, 11000}, .shown = 1},
        {.control = "Command1", .shown = 1, .caption = "SEND TO EXCELL"},
    });
    sameAsTyped(check, "Command1", w->button(QStringLiteral("Command1")));
    check.grids({{"MF3",
                  500,
                  5,
                  {"SL", "NAME ", "MOBILE NO", "AMOUNT", "Dr./Cr."},
                  {{0, 600}, {1, 4500}, {2, 3200}, {3, 2000}, {4, 1000}},
                  {},
                  kAny,
                  499}});
    sameAsTyped(check, "MF3", w->grid());
    check.insideWindow("Command1");
    check.noOverlaps();
    // SEND TO EXCELL red while it holds the focus, white once it leaves.
    check.focusColours({"Command1"}, "MF3", kFocusRed, kWhite);
}

}  // namespace
}  // namespace lekha::test
