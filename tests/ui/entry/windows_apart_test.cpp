// Two windows open together: what one of them marks for itself, the other never sees,
// whether the first is used, closed or only opened.
#include "ui/dialogs/price_discount_dialog.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/item_grid.h"
#include "ui/entry/purchase_window.h"
#include "ui/entry/sale_window.h"
#include "ui/kit/windows.h"
#include "ui/years/select_year_window.h"

#include <QPointer>
#include <QRadioButton>

namespace lekha::test {
namespace {

using ui::PurchaseWindow;
using ui::SaleWindow;

class WindowsApart : public EntryWindowTest {
protected:
    static void closeNow(QWidget* w)
    {
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(WindowsApart, ClosingASaleLeavesTheYearSelectionsOpenListInPlace)
{
    QPointer<ui::SelectYearWindow> years = ui::Windows::show<ui::SelectYearWindow>();
    activate(years);
    auto* yearBox = years->findChild<QLineEdit*>(QStringLiteral("txtfr"));
    QTest::keyClick(yearBox, Qt::Key_Return);  // the empty box: its list shows
    closeNow(openEntry<SaleWindow>());
    activate(years);
    QTest::keyClick(yearBox, Qt::Key_Return);  // the second Enter takes the highlighted year
    QCoreApplication::processEvents();
    EXPECT_TRUE(years.isNull() || !years->isVisible());
}

TEST_F(WindowsApart, APartyTakenFromItsListIsTheTakingWindowsAlone)
{
    struct Case {
        bool saleFromList, purchaseFromList;
        const char* saleBarcodeFocus;  // where the sale window's Barcode click leaves the focus
    };
    for (const Case& c : {Case{true, false, "MF2"}, Case{false, true, "Option1"}}) {
        SCOPED_TRACE(c.saleFromList);
        SaleWindow* sale = openEntry<SaleWindow>();
        if (c.saleFromList) {
            box("TXTNAME")->setFocus();
            key(Qt::Key_Down);
            enter();
        }
        PurchaseWindow* purchase = openEntry<PurchaseWindow>();
        if (c.purchaseFromList) {
            box("TXTNAME")->setFocus();
            key(Qt::Key_Down);
            enter();
        }
        closeNow(purchase);
        activate(sale);
        auto* barcode = sale->findChild<QRadioButton*>(QStringLiteral("Option1"));
        barcode->setFocus();
        QTest::mouseClick(barcode, Qt::LeftButton);
        EXPECT_EQ(focusName(), c.saleBarcodeFocus);
        closeNow(sale);
    }
}

TEST_F(WindowsApart, ThePriceDialogOfASaleLeavesAPurchasesPaidBoxTyping)
{
    struct Case {
        bool purchaseDialog;  // the purchase window opened the dialog for itself too
        const char* paid;
    };
    for (const Case& c : {Case{false, "19500"}, Case{true, "1900"}}) {
        SCOPED_TRACE(c.purchaseDialog);
        SaleWindow* sale = openEntry<SaleWindow>();
        auto* saleLines = sale->findChild<ui::ItemGrid*>();
        closeNow(ui::PriceDiscountDialog::open({saleLines, sale, 1}, {}));
        PurchaseWindow* purchase = openEntry<PurchaseWindow>();
        if (c.purchaseDialog)
            closeNow(ui::PriceDiscountDialog::open(
                {purchase->findChild<ui::ItemGrid*>(), purchase, 1}, {}));
        activate(purchase);
        box("TXTPAYMENT")->setFocus();
        retype("1500");
        box("TXTPAYMENT")->setCursorPosition(1);
        keys("9");
        EXPECT_EQ(box("TXTPAYMENT")->text(), c.paid);
        closeNow(purchase);
        closeNow(sale);
    }
}

}  // namespace
}  // namespace lekha::test
