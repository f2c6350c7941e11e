// The bill-wise sale register after its fill: where each bill, the TOTAL and the END rows
// stand, the current cell, and the control that holds the focus and the one Tab leads to.
#include "engine/entry/doc_kinds.h"
#include "support/register_hub.h"
#include "support/report_windows.h"
#include "support/saved_bills.h"
#include "support/tab_walk.h"
#include "support/test_settings.h"
#include "ui/kit/date_box.h"
#include "ui/reports/registers/register_hub_window.h"
#include "ui/reports/registers/register_windows.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace lekha::test {
namespace {

class SaleRegisterGridSweep : public ::testing::Test {
protected:
    SavedBills books;
    ui::ScriptedMessagesScope messages;
    ReportWindowsReset reset;

    SaleRegisterGridSweep()
    {
        test::session().FDATE1 = QDate(2024, 4, 1);
        test::session().FDATE2 = QDate(2025, 3, 31);
        test::session().USER_TYPE = QStringLiteral("SADM");
    }
    // The hub on sales over June 2024, then the register it opens.
    ui::ReportWindow* june()
    {
        ui::RegisterHubWindow* hub = hubOn(registers::ReportType::Sale);
        hub->controls().start.setDateText("01/06/2024");
        hub->controls().end.setDateText("30/06/2024");
        ui::openGstRegister();
        ui::ReportWindow* w = report("FRMSLR4");
        if (w) {
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        }
        return w;
    }
};

TEST_F(SaleRegisterGridSweep, TheBillsTotalAndEndStandWhereTheirRowsSay)
{
    const struct {
        const char* month;
        int bills;
        int firstBillRow;
        int totalRow;
        int endRow;
    } cases[] = {
        // A month without bills: two empty rows before TOTAL.
        {"no bills", 0, 0, 3, 4},
        // Three bills from row 2, one empty row, then TOTAL and END.
        {"three bills", 3, 2, 6, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        for (int n = 1; n <= c.bills; ++n)
            books.save(entry::kSaleKind, n, QDate(2024, 6, 10 + n), {{"Pen", 1, 100.0 * n}});
        ui::ReportWindow* w = june();
        ASSERT_NE(w, nullptr);
        const ui::ReportGrid* g = w->grid();
        for (int n = 0; n < c.bills; ++n) {
            EXPECT_EQ(g->text(c.firstBillRow + n, 2).trimmed(), QString::number(n + 1));
            EXPECT_EQ(g->text(c.firstBillRow + n, 0), QString::number(c.firstBillRow + n));
        }
        for (int r = 1; r < c.totalRow; ++r) {
            if (r < c.firstBillRow || r >= c.firstBillRow + c.bills) {
                EXPECT_EQ(g->text(r, 1), "") << "row " << r;
            }
        }
        EXPECT_EQ(g->text(c.totalRow, 1), "TOTAL");
        EXPECT_EQ(g->text(c.endRow, 1), "END");
        EXPECT_EQ(g->row(), 1);
        EXPECT_EQ(g->col(), 1);
        // PRINT is first in the window's order and the grid second.
        EXPECT_EQ(
            QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
            "Command1");
        EXPECT_EQ(tabFrom(*w, "Command1").toStdString(), "MF2");
        ui::Windows::closeAll();
        closeHub();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    messages->clear();
}

}  // namespace
}  // namespace lekha::test
