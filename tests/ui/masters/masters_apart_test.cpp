// Masters open side by side: what one master's boxes remember is that master's own, so using
// one leaves the boxes and lists of the other as they were, but for the list mark that the name
// boxes of every window share.
#include "master_window_fixture.h"
#include "support/code_masters.h"
#include "support/master_waits.h"
#include "support/test_settings.h"
#include "support/typed_controls.h"
#include "ui/entry/sale_window.h"
#include "ui/kit/account_taker.h"
#include "ui/kit/grid.h"
#include "ui/kit/product_taker.h"
#include "ui/masters/account_master_window.h"
#include "ui/masters/code_master_window.h"
#include "ui/masters/product_master_window.h"
#include "ui/shell/menu_tree.h"
#include "ui/vouchers/voucher_window.h"

#include <QListWidget>

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;

namespace {

class MastersApart : public MasterWindowTest {
protected:
    AccountMasterWindow::Controls accountControls() const
    {
        return controlsOf<AccountMasterWindow>(window);
    }
    ProductMasterWindow::Controls productControls() const
    {
        return controlsOf<ProductMasterWindow>(window);
    }
    MastersApart() { addCodes(masters::CodeMaster::Unit, {"PCS", "BOX"}); }

    // The empty box whose first Enter shows its list, with the focus in it.
    struct EmptyBox {
        const char* name;
        const char* box;
        const char* list;
    };
    void openAt(const EmptyBox& b)
    {
        if (QLatin1String(b.name) == QLatin1String("account group")) {
            activate(AccountMasterWindow::open());
            type("X");
            enters(2);  // the name, then the code proposed
        } else if (QLatin1String(b.name) == QLatin1String("product unit")) {
            ASSERT_EQ(runCommand("PDA"), CommandResult::Opened);
            activate(ProductMasterWindow::find());
            box(b.box)->setFocus();
        }
        ASSERT_EQ(focusName(), QString::fromLatin1(b.box));
        ASSERT_TRUE(box(b.box)->text().isEmpty());
    }

    // The product master's new product `name`, saved with the boxes a product needs.
    void saveProduct(const QString& name)
    {
        auto* master = ProductMasterWindow::find();
        ASSERT_NE(master, nullptr);
        activate(master);
        productControls().name.setFocus();
        productControls().name.clear();
        type(name);
        productControls().unit.setFocus();
        keys("p\nN\ns\nr\n");
        QTest::mouseClick(&productControls().save, Qt::LeftButton);
    }

    // F3 on row `row` of the item or description grid MF2 of `w`.
    void f3OnGrid(QWidget* w, int row)
    {
        activate(w);
        auto* grid = w->findChild<Grid*>(QStringLiteral("MF2"));
        ASSERT_NE(grid, nullptr);
        grid->setFocus();
        grid->setCurrentCell(row, 1);
        key(Qt::Key_F3);
    }
};

// Entry windows that opened a master with F3 and wait for what it saves.
struct WaitingWindow : QWidget, ProductTaker, AccountTaker {
    QStringList products;
    bool hidFrame = false;
    QStringList accounts;
    void takeProduct(const QString& name, bool hideProductFrame) override
    {
        products << name;
        hidFrame = hideProductFrame;
    }
    void takeAccount(const masters::Account& a) override { accounts << a.NAME; }
};

}  // namespace

// The first Enter in an empty type-ahead box shows its list. The account master's group box and
// the product master's unit box keep that mark in the one the name boxes share: after the other
// master's first Enter, Enter in the empty box looks the list's current entry up instead, finds
// none and shows no list; the unit box goes on to the alternate-unit switch, the group box
// keeps the focus.
TEST_F(MastersApart, AListShownInOneMasterMakesTheOthersFirstEnterLookUpInstead)
{
    const EmptyBox account{"account group", "TXTGROUP", "List1"};
    const EmptyBox product{"product unit", "TXTUN", "ULIST"};
    const struct {
        EmptyBox first, second;
        const char* focusAfter;  // where the second master's Enter leaves the focus
    } pairs[] = {{account, product, "TXTAL_YN"}, {product, account, "TXTGROUP"}};
    for (const auto& [first, second, focusAfter] : pairs) {
        SCOPED_TRACE(std::string(first.name) + " then " + second.name);
        putListMarkDown();  // each pair as the program starts
        openAt(first);
        enter();
        ASSERT_TRUE(list(first.list)->isVisible());

        openAt(second);
        enter();
        EXPECT_FALSE(list(second.list)->isVisible()) << "no list at this first Enter";
        EXPECT_EQ(focusName(), QString::fromLatin1(focusAfter));
        EXPECT_TRUE(box(second.box)->text().isEmpty()) << "and nothing taken";
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// F3 in the product master's unit box opens the unit master for that box. The account master
// opening the district master with its own F3 meanwhile changes nothing of that: the new unit
// still goes back into the product master's unit box.
TEST_F(MastersApart, ACodeMasterHandsBackToTheMasterThatOpenedItWhateverAnotherOpenedSince)
{
    openAt({"product unit", "TXTUN", "ULIST"});
    QWidget* product = window;
    key(Qt::Key_F3);
    CodeMasterWindow* units = CodeMasterWindow::find(masters::CodeMaster::Unit);
    ASSERT_NE(units, nullptr);

    activate(AccountMasterWindow::open());
    type("Udupi Stores");
    accountControls().district.setFocus();
    key(Qt::Key_F3);
    ASSERT_NE(CodeMasterWindow::find(masters::CodeMaster::District), nullptr);

    activate(units);
    units->nameBox()->setFocus();
    type("DOZ");
    units->saveButton()->setFocus();
    enter();
    EXPECT_FALSE(units->isVisible()) << "the unit master closes after handing back";
    window = product;
    EXPECT_EQ(productControls().unit.text(), "DOZ");
    EXPECT_EQ(productControls().altUnit.text(), "DOZ");
}

// A master opened by an entry window's F3 hands back as that window asked, whatever caller
// tags another window stores before the save.
TEST_F(MastersApart, AnF3MasterHandsBackAsItsWindowAskedWhateverTagsAreStoredSince)
{
    addCodes(masters::CodeMaster::BrandName, {"Sunrise"});
    WaitingWindow sale;
    auto* product = ProductMasterWindow::openFor(&sale, &sale, masters::ProductCallerId::Sale);
    product->CLEAR_FIELDS();
    product->BILLGEON();
    activate(product);
    type("Rusk");
    productControls().unit.setFocus();
    keys("p\nN\ns\nr\n");
    QTest::mouseClick(&productControls().save, Qt::LeftButton);
    EXPECT_TRUE(shown().isEmpty()) << shown().join(", ").toStdString();
    EXPECT_EQ(sale.products, QStringList({"Rusk"}));
    EXPECT_TRUE(sale.hidFrame) << "the sale window hides its product frame";

    WaitingWindow receipt;
    activate(AccountMasterWindow::openFor(&receipt, &receipt, masters::AccountCaller::Receipt));
    type("HDFC Bank");
    enters(2);
    type("ban");
    enter();
    QTest::mouseClick(&accountControls().save, Qt::LeftButton);
    EXPECT_EQ(receipt.accounts, QStringList({"HDFC Bank"}));
    EXPECT_FALSE(window->isVisible());
}

// A sale line's F3 and a receipt line's F3 both ask the one product master: each window takes
// back only the product saved after its own F3, into the row it asked from.
TEST_F(MastersApart, TwoWindowsAskingTheProductMasterEachTakeOnlyTheProductSavedForThem)
{
    addCodes(masters::CodeMaster::BrandName, {"Sunrise"});
    SaleWindow* sale = SaleWindow::open();
    ASSERT_NO_FATAL_FAILURE(f3OnGrid(sale, 1));
    EXPECT_EQ(productMasterWaitsFor(), masters::ProductCallerId::Sale);
    VoucherWindow* receipt = VoucherWindow::open(vouchers::VoucherKindId::Receipt);
    ASSERT_NO_FATAL_FAILURE(f3OnGrid(receipt, 1));
    EXPECT_EQ(productMasterWaitsFor(), masters::ProductCallerId::Receipt)
        << "the last window that asked waits";

    ASSERT_NO_FATAL_FAILURE(saveProduct(QStringLiteral("Rusk")));
    EXPECT_TRUE(shown().isEmpty()) << shown().join(", ").toStdString();
    auto* saleLines = sale->findChild<Grid*>(QStringLiteral("MF2"));
    Grid* receiptLines = &receipt->controls().grid;
    EXPECT_EQ(receiptLines->text(1, 1), "Rusk");
    EXPECT_EQ(saleLines->text(1, 1), "") << "the sale asked before the receipt did";
    EXPECT_EQ(sale->document().lines.size(), 0u);

    ASSERT_NO_FATAL_FAILURE(f3OnGrid(sale, 1));
    EXPECT_EQ(productMasterWaitsFor(), masters::ProductCallerId::Sale);
    ASSERT_NO_FATAL_FAILURE(saveProduct(QStringLiteral("Bun")));
    EXPECT_EQ(saleLines->text(1, 1), "Bun");
    EXPECT_EQ(receiptLines->text(1, 1), "Rusk");
    EXPECT_EQ(receiptLines->text(2, 1), "") << "the receipt takes nothing it did not ask for";
    EXPECT_EQ(productMasterWaitsFor(), std::nullopt);
}
