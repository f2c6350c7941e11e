// The restaurant's, the school's and the payroll's windows walked by Tab and Shift+Tab, each round
// its own order of the controls on screen, and the control that holds the focus when each first
// shows.
#include "support/tab_walk.h"
#include "ui/editions/payroll/esi_return_window.h"
#include "ui/editions/restaurant/kot_window.h"
#include "ui/editions/restaurant/table_bill_window.h"
#include "ui/editions/school/course_fee_window.h"
#include "ui/editions/school/result_window.h"
#include "ui/editions/school/student_list_window.h"
#include "ui/kit/report_window.h"
#include "ui/masters/master_window_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace lekha::test {
namespace {

class EditionsTabSweep : public MasterWindowTest {};

struct TabWindow {
    const char* window;
    std::function<QWidget*()> open;
    const char* opensIn;
    std::vector<TabStep> steps;
};

TEST_F(EditionsTabSweep, TabAndShiftTabGoRoundEachWindowsOwnOrder)
{
    // The result window with an admission number the master does not know, a date and a name
    // typed, so that no box's check on leaving holds the cursor back.
    const auto result = [] {
        ui::ResultWindow* w = ui::ResultWindow::open();
        w->box("TXTCODE")->setText(QStringLiteral("Z9"));
        w->box("TXTDTA")->setText(QStringLiteral("12-04-2019"));
        w->box("txtname")->setText(QStringLiteral("Ravi"));
        return static_cast<QWidget*>(w);
    };

    // The ESI return: the employer's boxes, the challan dates by columns, the two options, the
    // buttons, then the year. The year box, empty, refuses to be left by either key.
    std::vector<TabStep> esi = tabCycle(
        {"TXT_EN", "TXTEN_DESIG", "TXTEN_ADD", "TXTFR", "TXTTO", "CHDT1", "CHDT3", "CHDT5", "CHDT2",
         "CHDT4", "CHDT6", "Option1", "Option2", "CMdpf", "CMDEXIT", "TXTYR", "cmdpd"});
    for (TabStep& step : esi)
        if (std::string(step.from) == "TXTYR")
            step = {"TXTYR", "TXTYR", "TXTYR"};

    const TabWindow windows[] = {
        // The table bill: its hidden table box and list, TOTAL button and total box are passed
        // over, and the grid lets Tab go on to the buttons.
        {"fmsale", [] { return static_cast<QWidget*>(ui::TableBillWindow::open()); }, "txtkot",
         tabCycle({"txtkot", "txtdt", "TXTNAME", "MF2", "Command2", "Command4", "Command5",
                   "TXTDISP", "txtnet", "TXTTXP"})},
        // The ticket window: the hidden item picker is passed over; UPDATE comes last.
        {"FRMKOT", [] { return static_cast<QWidget*>(ui::KotWindow::open()); }, "txtkot",
         tabCycle({"txtkot", "txtdt", "tcombo", "wcombo", "DataGrid1", "Command1", "Command2",
                   "Command3", "Command4", "Command5", "Command6"})},
        // The course fee window: the course list and the grid's pick lists and editor are hidden.
        {"FRMNM", [] { return static_cast<QWidget*>(ui::CourseFeeWindow::open()); }, "TXTNAME",
         tabCycle({"TXTNAME", "MF2", "Command1", "Command2"})},
        // The student list: the grid first, then the subject box.
        {"FRMACLIST", [] { return static_cast<QWidget*>(ui::openStudentList()); }, "MF2",
         tabCycle({"MF2", "TXTSUB"})},
        {"frm6", [] { return static_cast<QWidget*>(ui::EsiReturnWindow::open()); }, "TXT_EN", esi},
        // The two display options are one stop, the chosen one taking the cursor.
        {"FRMRESULT", result, "TXTCODE",
         tabCycle({"TXTCODE",  "TXTDTA",   "TXTCLA",     "TXTALTADM", "txtadty",  "TXTBDT",
                   "txtsex",   "txtclp",   "TXTSECTION", "TXTROLL",   "txtname",  "txtfname",
                   "txtmname", "Command1", "Command3",   "CMDCN",     "Command2", "Command4",
                   "MF2",      "txthwk",   "txthatn",    "txthg1",    "txthr1",   "txtawk",
                   "txtaatn",  "txtag1",   "txtar1",     "Command5",  "Command6", "Option2"})},
    };
    for (const TabWindow& w : windows) {
        SCOPED_TRACE(w.window);
        EXPECT_EQ(focusOnOpening(*w.open()).toStdString(), w.opensIn);
        closeWindows();
        expectTabSteps(w.steps, w.open);
    }
    messages->clear();
}

}  // namespace
}  // namespace lekha::test
