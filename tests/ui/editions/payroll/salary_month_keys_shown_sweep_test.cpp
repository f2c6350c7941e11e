// Which grids each key of the monthly salary window's walk leaves on screen: every box left by
// every key, before a month is chosen and after one is picked by its arrow key.
#include "support/payroll_rows.h"
#include "ui/editions/payroll/salary_month_window.h"
#include "ui/entry/shown_sweep.h"
#include "ui/masters/master_window_fixture.h"

#include <QTableWidget>

#include <vector>

namespace lekha::test {
namespace {

class SalaryMonthKeysShownSweep : public ShownSweep<MasterWindowTest> {
protected:
    SalaryMonthKeysShownSweep()
    {
        for (int code : {1, 2})
            masterRow(file, code, QStringLiteral("Employee %1").arg(code),
                      {{"BASIC", 1000}, {"TOTAL", 1500}});
    }
};

// Both grids stand in the window from its load on, empty until a month is chosen; no box, no
// grid and no button has a key or focus handler that shows or hides anything. The year box's
// leaving only puts "0" into an empty box. A month picked in the month box (its arrow keys
// change the month) fills the grids, shows the first one again and gives it the focus. The
// window has no Esc of its own.
constexpr std::array<const char*, 7> kGrids = {
    "DataGrid1 DataGrid2", "DataGrid1 DataGrid2", "DataGrid1 DataGrid2", "DataGrid1 DataGrid2",
    "DataGrid1 DataGrid2", "DataGrid1 DataGrid2", "DataGrid1 DataGrid2"};

const WalkedWindow kSalaryMonth = {
    "salary month",
    {"DataGrid1", "DataGrid2"},
    "TXT_ECODE",
    "TXTWORK",
    rowsOf({
        {"TXTYR", nullptr, kGrids},
        {"TXTYR", "2024", kGrids},
        {"MCOMBO", nullptr, kGrids},
        // Down picks the first month: the grids are filled and the first takes the focus.
        {"MCOMBO", ">", kGrids},
        {"TXTEMP_CODE", nullptr, kGrids},
        {"TXTEMPNAME", nullptr, kGrids},
        {"TXTWORK", nullptr, kGrids},
        {"TXTEL", nullptr, kGrids},
        {"TXTCL", nullptr, kGrids},
        {"TXTSPC", nullptr, kGrids},
        {"TXTMED", nullptr, kGrids},
        {"TXTBASIC", nullptr, kGrids},
        {"TXTFPB", nullptr, kGrids},
        {"TXTTOTAL", nullptr, kGrids},
        {"TXTOTHERS", nullptr, kGrids},
        {"TXTPDUE", nullptr, kGrids},
        {"TXTGPF", nullptr, kGrids},
        {"TXTCPF", nullptr, kGrids},
        {"TXTGLI", nullptr, kGrids},
        {"TXTHR", nullptr, kGrids},
        {"TXTWT", nullptr, kGrids},
        {"TXTADVANCE", nullptr, kGrids},
        {"TXTFE_AD", nullptr, kGrids},
        {"TXTMED_AD", nullptr, kGrids},
        {"TXTITAX", nullptr, kGrids},
        {"TXTOTHER", nullptr, kGrids},
        {"TXTBANK", nullptr, kGrids},
        {"DataGrid1", nullptr, kGrids},
        {"DataGrid2", nullptr, kGrids},
        {"TXT_ECODE", nullptr, kGrids},
    }),
};

const std::vector<KnownShown> kKnown = {};

TEST_F(SalaryMonthKeysShownSweep, EveryBoxAndGrid)
{
    drive(kSalaryMonth, kKnown,
          [] { return static_cast<QWidget*>(ui::SalaryMonthWindow::open()); });
}

// The state the table's picked-month rows start from: Down in the month box picks a month, one
// row per employee fills the grid and the grid takes the focus.
TEST_F(SalaryMonthKeysShownSweep, DownInTheMonthBoxPicksAMonthAndTheGridTakesTheFocus)
{
    activate(ui::SalaryMonthWindow::open());
    find<QWidget>("MCOMBO")->setFocus();
    key(Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(find<QTableWidget>("DataGrid1")->rowCount(), 2);
    EXPECT_EQ(focusName(), "DataGrid1");
    EXPECT_EQ(shown(), QStringList());
}

}  // namespace
}  // namespace lekha::test
