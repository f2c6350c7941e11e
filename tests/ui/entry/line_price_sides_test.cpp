// One line typed into each entry window and priced in the price and discount dialog: the sale,
// the sales return and the breakage/expiry entry get the price after the scheme and the amount
// before the discount in their RATE and AMOUNT cells, the purchase, the purchase return and the
// stock journal in the rate and the amount after the discount.
#include "support/test_settings.h"
#include "ui/dialogs/price_discount_dialog.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/entry_windows.h"

#include <map>
#include <string>

namespace lekha::test {
namespace {

class LinePriceSides : public EntryWindowTest {
protected:
    LinePriceSides()
    {
        startAsNewShop();
        auto& g = test::settings();
        g.D_batch_w_s = 0;
        g.d_n_stock_bill = 1;
        g.D_TAX_AFD = 1;
    }
};

TEST_F(LinePriceSides, EachWindowGetsItsSideOfTheTradeFromThePriceDialog)
{
    // Price 100, a scheme of 10 + 2, 5 % discount, 12 pieces.
    struct Figures {
        const char* rate;
        const char* amount;
    };
    const Figures saleSide{"83.33", "1,000.00"};
    const Figures purchaseSide{"79.17", "950.04"};
    const std::map<std::string, Figures> expected = {
        {"sale", saleSide},         {"purchase", purchaseSide},
        {"sales return", saleSide}, {"purchase return", purchaseSide},
        {"stock in", purchaseSide}, {"stock out", saleSide},
    };
    for (const EntryWindow& w : kEntryWindows) {
        SCOPED_TRACE(w.window);
        QWidget* window = openWithQuantity(w.open, QStringLiteral("2"), QStringLiteral("12"));
        ASSERT_EQ(cell(1, 1), "SOAP BAR");
        enter();  // UNIT: the price dialog
        auto* price = opened<ui::PriceDiscountDialog>();
        ASSERT_NE(price, nullptr);
        for (const char* typed : {"100", "10", "2", "5"}) {
            retype(QString::fromLatin1(typed));
            enter();
        }
        EXPECT_EQ(ui::Windows::find<ui::PriceDiscountDialog>(), nullptr);
        const Figures& f = expected.at(w.window);
        EXPECT_EQ(cell(1, 6), f.rate);
        EXPECT_EQ(cell(1, 7), f.amount);
        EXPECT_EQ(entryDocument(window).lines.at(0).DIS_AMT, 50);
        ui::Windows::closeAll();
    }
}

// A line dialog goes with the window it serves: the price dialog open over a line, the window
// closed (its quit question answered Yes), no "ITEM PRICE & DISCOUNT" stays on the screen, in
// each entry window.
TEST_F(LinePriceSides, ThePriceDialogClosesWithItsWindow)
{
    messages->setDefaultAnswer(true);
    for (const EntryWindow& w : kEntryWindows) {
        SCOPED_TRACE(w.window);
        QPointer<QWidget> window =
            openWithQuantity(w.open, QStringLiteral("2"), QStringLiteral("12"));
        enter();  // UNIT: the price dialog
        QPointer<ui::PriceDiscountDialog> price = opened<ui::PriceDiscountDialog>();
        ASSERT_NE(price, nullptr);
        ASSERT_TRUE(price->isVisible());
        window->close();
        ASSERT_TRUE(window.isNull() || !window->isVisible()) << "the window closed";
        EXPECT_TRUE(price.isNull() || !price->isVisible()) << "the dialog went with it";
        EXPECT_EQ(ui::Windows::find<ui::PriceDiscountDialog>(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(price.isNull());
        ui::Windows::closeAll();
    }
}

}  // namespace
}  // namespace lekha::test
