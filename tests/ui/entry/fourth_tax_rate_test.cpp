// A bill carries three tax rates. A fourth is told once, when the product that brings it is
// taken, not again at each key of its line; the line is typed on through the price dialog as
// any other, and the save tells it once more when it refuses the bill.
#include "engine/entry/totals.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/purchase_window.h"
#include "ui/entry/sale_window.h"

namespace lekha::test {
namespace {

class FourthTaxRate : public EntryWindowTest {
protected:
    FourthTaxRate()
    {
        auto& g = test::settings();
        g.D_flex = 4;
        g.D_BL_TX_SHOW = 1;
        g.D_batch_w_s = 0;
        for (int tax : kRates) {
            MadeProduct p = madeProduct(QString::number(tax), name(tax));
            p.price = 45;
            p.tax = tax;
            p.opening = 100;
            addProduct(p);
        }
    }
    static constexpr int kRates[] = {5, 12, 18, 28};
    static QString name(int tax) { return QStringLiteral("TAX %1 ITEM").arg(tax); }
};

struct Window {
    const char* name;
    std::function<QWidget*()> open;
    bool savesFromPaymentBox;  // Enter in TXTPAYMENT saves
};

TEST_F(FourthTaxRate, IsToldOnceAndTheLineIsTypedOn)
{
    const Window windows[] = {
        {"purchase", [] { return ui::PurchaseWindow::open(); }, true},
        {"sale", [] { return ui::SaleWindow::open(); }, false},
    };
    const QString fourth = QString::fromLatin1(entry::kFourthTaxRate);
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        masterOpeningsInBatchRows();
        QWidget* window = w.open();
        activate(window);
        onItems(1, 1);
        for (int i = 1; i <= 4; ++i) {
            SCOPED_TRACE(i);
            messages->clear();
            takeThroughBox(name(kRates[i - 1]));
            ASSERT_NO_FATAL_FAILURE(typeQtyAtTen(QStringLiteral("1"), i));
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            EXPECT_EQ(focusName(), "MF2");
            EXPECT_EQ(cell(i, 7), "10.00");
            EXPECT_EQ(shown(), i == 4 ? QStringList{fourth} : QStringList{});
        }
        if (w.savesFromPaymentBox) {
            ctl().paid->setFocus();
            messages->clear();
            enter();
            EXPECT_EQ(shown(), (QStringList{"SAVE INVOICE", fourth}));
        }
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace lekha::test
