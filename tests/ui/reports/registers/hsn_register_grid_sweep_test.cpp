// The HSN-wise register after its fill from the hub's June: a table over its grid's rows, each
// code's tax rows in code order, the CGST/SGST row before the IGST row, the END row two empty
// rows below the last, and the current cell.
#include "support/report_windows.h"
#include "support/saved_bills.h"
#include "support/test_settings.h"
#include "ui/kit/date_box.h"
#include "ui/kit/grid.h"
#include "ui/kit/messages.h"
#include "ui/kit/report_window.h"
#include "ui/reports/registers/register_hub_window.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

namespace lekha::test {
namespace {

struct HsnRegisterGridSweep : ::testing::Test {
    SavedBills books;
    ui::ScriptedMessagesScope messages;
    ReportWindowsReset reset;

    HsnRegisterGridSweep()
    {
        test::session().FDATE1 = QDate(2024, 4, 1);
        test::session().FDATE2 = QDate(2025, 3, 31);
        test::session().USER_TYPE = QStringLiteral("SADM");
    }
};

}  // namespace

TEST_F(HsnRegisterGridSweep, EachCodeSoldInThePeriodTakesItsTaxRowsAndEndClosesTheList)
{
    using entry::kSaleKind;
    books.save(kSaleKind, 1, QDate(2024, 6, 1), {{"Pen", 2, 100, 12, 0, "9608"}}, "SGST");
    books.save(kSaleKind, 2, QDate(2024, 6, 30), {{"Pen", 1, 50, 12, 0, "9608"}}, "IGST");
    books.save(kSaleKind, 3, QDate(2024, 5, 31), {{"Book", 7, 10, 5, 0, "4820"}}, "SGST");
    books.save(kSaleKind, 4, QDate(2024, 6, 30), {{"Book", 3, 10, 5, 0, "4820"}}, "SGST");
    books.save(kSaleKind, 5, QDate(2024, 7, 1), {{"Ink", 1, 10, 5, 0, "3215"}}, "SGST");

    ui::RegisterHubWindow* hub = ui::RegisterHubWindow::open();
    hub->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(hub));
    hub->controls().start.setDateText("01/06/2024");
    hub->controls().end.setDateText("30/06/2024");
    hub->controls().hsn.click();
    ui::ReportWindow* w = ui::ReportWindow::find(QStringLiteral("FRMSLR15"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join('|').toStdString();

    const struct {
        int row;
        const char* hsn;  // column 1
        const char* qty;  // column 3
        bool integrated;  // column 7 holds the tax, 8 and 9 empty; else the other way
    } rows[] = {
        {1, "4820", "3", false},
        {2, "9608", "2", false},
        {3, "9608", "1", true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(w->grid()->text(r.row, 1), r.hsn);
        EXPECT_EQ(w->grid()->text(r.row, 3), r.qty);
        EXPECT_EQ(w->grid()->text(r.row, 7).isEmpty(), !r.integrated);
        EXPECT_EQ(w->grid()->text(r.row, 8).isEmpty(), r.integrated);
        EXPECT_EQ(w->grid()->text(r.row, 9).isEmpty(), r.integrated);
    }
    for (int row : {4, 5})
        EXPECT_EQ(w->grid()->text(row, 1), "") << row;
    EXPECT_EQ(w->grid()->text(6, 1), "END");
    EXPECT_EQ(w->grid()->text(7, 1), "");
    EXPECT_EQ(w->grid()->row(), 1);
    EXPECT_EQ(w->grid()->col(), 1);
    w->close();
    hub->close();
}

}  // namespace lekha::test
