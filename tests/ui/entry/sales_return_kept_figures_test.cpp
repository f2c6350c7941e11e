// The sales-return window where a figure or a name comes to it rather than being typed: the
// payment a reload of a listed return shows, a name the product master hands back that no
// product has, and a quantity box emptied before Enter.
#include "ui/entry/sales_return_window.h"

#include "engine/entry/doc_kinds.h"
#include "support/ledger_fixture.h"
#include "support/master_waits.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/item_grid.h"
#include "ui/kit/product_taker.h"

#include <functional>

namespace lekha::test {
namespace {

using ui::SalesReturnWindow;

class SalesReturnKeptFigures : public EntryWindowTest {
protected:
    SalesReturnWindow* window = nullptr;

    SalesReturnKeptFigures()
    {
        adminTypesLines();
        {
            masters::Account a =
                newAccount(QStringLiteral("RAVI STORES"), QStringLiteral("Sundry Debtors"));
            a.add1 = QStringLiteral("RAVI HOUSE");
            a.mobile = QStringLiteral("9876543210");
            a.OP_BAL = 0;
            a.OP_BAL_CR = 0;
            storeAccount(a);
        }
        addBoxedProduct("1", "Rice", 250, 4, 12, 10, 0, "PCS/BOX");
    }
    // Return `number` of RAVI STORES paid `paid` in cash, listed and then reloaded on the
    // window's focus.
    QString reloadedPayment(qint64 number, double paid)
    {
        entry::Document d = todays(number, QStringLiteral("RAVI STORES"),
                                   {typedLine(QStringLiteral("Rice"), 1, 100)});
        d.payments = {{"CASH", paid, "Cash in Hands"}};
        storeDocument(entry::kSalesReturnKind, d);
        drillDown(entry::kSalesReturnKind, number, window);
        window->reloadOnFocus();
        return ctl().paid->text();
    }
    // A new return with Rice on row 1, the product master opened with F3 from row 2 handing
    // back `name`; what row 2 then shows.
    QString handedBack(const char* name)
    {
        window = openEntry<SalesReturnWindow>();
        onItems(1, 1);
        takeThroughBox(QStringLiteral("1"));
        onItems(2, 1);
        key(Qt::Key_F3);
        EXPECT_EQ(productMasterWaitsFor(), masters::ProductCallerId::SaleReturn);
        messages->clear();
        static_cast<ui::ProductTaker*>(window->findChild<ui::ItemGrid*>())
            ->takeProduct(QString::fromLatin1(name), true);
        return cell(2, 1);
    }
    // Rice just put on row 1 (quantity 0), its QTY. box typed "1" then emptied, and Enter.
    QString emptiedQuantity()
    {
        window = openEntry<SalesReturnWindow>();
        onItems(1, 1);
        takeThroughBox(QStringLiteral("1"));
        EXPECT_EQ(items()->col(), 4);
        messages->clear();
        keys("1");
        key(Qt::Key_Backspace);
        enter();
        EXPECT_EQ(window->document().lines[0].QTY, 0) << "the line keeps its quantity";
        return cell(1, 4);
    }
};

TEST_F(SalesReturnKeptFigures, AReloadedPaymentAHandedBackNameAndAnEmptiedQuantityShowAsTheyShould)
{
    struct Case {
        const char* what;
        std::function<QString()> shows;
        const char* shown;
        QStringList told;
    };
    qint64 number = 0;
    const auto paid = [this, &number](double amount) {
        return [this, amount, n = ++number] { return reloadedPayment(n, amount); };
    };
    const Case cases[] = {
        {"paid 5", paid(5), "5.00", {}},
        {"paid 999", paid(999), "999.00", {}},
        {"paid 1500", paid(1500), "1,500.00", {}},
        {"paid 1,23,456", paid(123456), "1,23,456.00", {}},
        {"paid 12,34,567", paid(1234567), "12,34,567.00", {}},
        {"paid 1,23,45,678", paid(12345678), "1,23,45,678.00", {}},
        {"paid nine digits", paid(123456789), "", {}},
        {"a name no product has",
         [this] { return handedBack("Nothing"); },
         "",
         {"OTHER CHARGES NOT FOUND"}},
        {"an emptied quantity box", [this] { return emptiedQuantity(); }, "0.00", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages->clear();
        EXPECT_EQ(c.shows(), QString::fromLatin1(c.shown));
        EXPECT_EQ(shown(), c.told);
        ui::Windows::closeAll();
    }
}

}  // namespace
}  // namespace lekha::test
