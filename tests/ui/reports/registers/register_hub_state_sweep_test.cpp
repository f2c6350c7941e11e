// The sale register hub as its load leaves it: each control's text or caption, whether it is
// chosen, shown or hidden; and where the focus goes when the stock journal out is chosen.
#include "support/control_states.h"
#include "support/register_hub.h"
#include "support/report_windows.h"
#include "support/test_settings.h"
#include "ui/kit/date_box.h"
#include "ui/reports/registers/register_hub_window.h"

#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTest>

namespace lekha::test {
namespace {

class RegisterHubStateSweep : public ::testing::Test {
protected:
    ReportYear year;

    RegisterHubStateSweep() { test::session().USER_TYPE = QStringLiteral("SADM"); }
};

TEST_F(RegisterHubStateSweep, TheLoadLeavesTheYearSaleChosenAndTheAdministrationHidden)
{
    ui::RegisterHubWindow* hub = ui::RegisterHubWindow::open();
    ASSERT_NE(hub, nullptr);
    hub->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(hub));
    for (const Shows& s : hubAtLoad())
        expectShows(hub, "loaded", {s});
    EXPECT_EQ(hub->controls().start.dateText(), "01/04/2024");
    EXPECT_EQ(hub->controls().end.dateText(), "31/03/2025");
    const ui::RegisterHubWindow::Controls c = hub->controls();
    for (const QRadioButton* option :
         {&c.sale, &c.purchase, &c.saleReturn, &c.purchaseReturn, &c.stockIn, &c.stockOut})
        EXPECT_EQ(option->isChecked(), option == &c.sale) << option->text().toStdString();

    // The stock journal out is read by the item-wise summary alone, so it leads there.
    hub->controls().stockOut.click();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
              "Command1");
    year.messages->clear();
}

}  // namespace
}  // namespace lekha::test
