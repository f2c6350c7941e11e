// The earlier lines of a product shown as it is put on a line: beside the line being typed,
// which keeps the cursor, in each entry window that lists them so.
#include "engine/entry/doc_kinds.h"
#include "support/test_settings.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/purchase_return_window.h"
#include "ui/entry/purchase_window.h"
#include "ui/entry/sales_return_window.h"
#include "ui/entry/stock_out_window.h"
#include "ui/kit/grid.h"

#include <functional>

namespace lekha::test {
namespace {

class EarlierLines : public EntryWindowTest {
protected:
    EarlierLines()
    {
        adminTypesLines();
        test::settings().D_batch_w_p = 0;
        addAccount(QStringLiteral("GUPTA TRADERS"), QStringLiteral("Sundry Creditors"));
        addAccount(QStringLiteral("RAVI STORES"), QStringLiteral("Sundry Debtors"));
        MadeProduct rice = madeProduct(QStringLiteral("RI"), QStringLiteral("Rice"));
        rice.price = 40;
        rice.tax = 5;
        rice.unit = QStringLiteral("KG");
        rice.opening = 100;
        addProduct(rice);
    }
};

// The party's earlier line of the product shows beside the grid, and the cursor stays on the
// line, on the column the settings name.
TEST_F(EarlierLines, APickedProductsEarlierLinesShowBesideTheLineThatKeepsTheCursor)
{
    struct Case {
        const char* name;
        const entry::DocKind* earlier;  // the kind whose lines the window lists
        const char* party;
        std::function<QWidget*()> open;
    };
    const Case cases[] = {
        {"purchase", &entry::kPurchaseKind, "GUPTA TRADERS",
         [this] { return openEntry<ui::PurchaseWindow>(); }},
        {"sales return", &entry::kSaleKind, "RAVI STORES",
         [this] { return openEntry<ui::SalesReturnWindow>(); }},
        {"purchase return", &entry::kPurchaseKind, "GUPTA TRADERS",
         [this] { return openEntry<ui::PurchaseReturnWindow>(); }},
        {"breakage and expiry", &entry::kStockOutKind, "RAVI STORES",
         [this] { return openEntry<ui::StockOutWindow>(); }},
    };
    qint64 number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storeEarlier(*c.earlier, ++number, QString::fromLatin1(c.party), {"Rice"});
        QWidget* w = c.open();
        ctl().party.name->setFocus();
        keys(QString::fromLatin1(c.party).left(4));
        enter();
        ASSERT_EQ(ctl().party.name->text(), c.party);
        onItems(1, 1);
        enter();
        ASSERT_EQ(focusName(), "TXT_PRODUCT");
        keys("ri");
        enter();
        auto* earlier = ctl().earlier;
        ASSERT_NE(earlier, nullptr);
        EXPECT_TRUE(earlier->isVisible());
        EXPECT_EQ(earlier->text(1, 1), QString::number(number));
        EXPECT_EQ(focusName(), "MF2");
        EXPECT_EQ(ctl().items.grid->row(), 1);
        EXPECT_EQ(ctl().items.grid->col(), 4);
        EXPECT_TRUE(w->isVisible());
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace lekha::test
