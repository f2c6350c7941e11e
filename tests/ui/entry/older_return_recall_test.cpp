// An older build's tax-inclusive sales return recalled in the sales-return window: each line
// shows its quantity times its rate, the net is the one its books hold, and walking a line
// through the price dialog without changing its price leaves both as they stood.
#include "ui/entry/sales_return_window.h"

#include "support/older_returns.h"
#include "ui/dialogs/price_discount_dialog.h"
#include "ui/entry/entry_window_fixture.h"

namespace lekha::test {
namespace {

using ui::SalesReturnWindow;

class OlderReturnRecall : public EntryWindowTest {};

TEST_F(OlderReturnRecall, ItsLinesReadAtQuantityTimesRateAndItsNetStaysThroughThePriceDialog)
{
    adminTypesLines();
    addSaleMasters(file);
    for (const bool afterDiscount : {false, true}) {
        SCOPED_TRACE(afterDiscount ? "taxed after the discount" : "taxed before the discount");
        test::settings().D_TAX_AFD = afterDiscount ? 1 : 0;
        const qint64 number = afterDiscount ? 2 : 1;
        storeOlderTaxInclusiveReturn(file, number, afterDiscount);
        const QString net = QLocale(QLocale::English, QLocale::India)
                                .toString(file.scalar("SELECT NET_AMOUNT FROM \"4DSRR\" "
                                                      "WHERE BILL_NO = ?",
                                                      {number})
                                              .toDouble(),
                                          'f', 2);
        reopenAsOlderFile(file);
        SalesReturnWindow* window = nullptr;
        drillDown(entry::kSalesReturnKind, number, window);
        ASSERT_NE(window, nullptr);
        // 10 x 59 with the tax taken out, and 3 x 118 with the tax taken out.
        EXPECT_EQ(QStringList({cell(1, 4), cell(1, 6), cell(1, 7)}),
                  QStringList({"10.00", "50.00", "500.00"}));
        EXPECT_EQ(QStringList({cell(2, 4), cell(2, 6), cell(2, 7)}),
                  QStringList({"3.00", "112.38", "337.14"}));
        EXPECT_EQ(ctl().summary.netTotal->text(), net);
        onItems(1, 4);
        enter();  // QTY.
        enter();  // UNIT: the price dialog
        ASSERT_NE(opened<ui::PriceDiscountDialog>(), nullptr);
        enters(4);
        EXPECT_EQ(ui::Windows::find<ui::PriceDiscountDialog>(), nullptr);
        EXPECT_EQ(cell(1, 7), "500.00");
        EXPECT_EQ(ctl().summary.netTotal->text(), net);
        ui::Windows::closeAll();
    }
}

}  // namespace
}  // namespace lekha::test
