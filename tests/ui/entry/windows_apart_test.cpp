// Two windows open together: what one of them marks for itself, the other never sees,
// whether the first is used, closed or only opened; the list mark the name boxes share is the
// one each of them sets and puts down.
#include "engine/entry/bill_edit.h"
#include "support/code_masters.h"
#include "support/saved_bills.h"
#include "ui/dialogs/price_discount_dialog.h"
#include "ui/entry/bill_edit_mode.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/item_grid.h"
#include "ui/entry/open_document.h"
#include "ui/entry/purchase_return_window.h"
#include "ui/entry/purchase_window.h"
#include "ui/entry/sale_window.h"
#include "ui/entry/sales_return_window.h"
#include "ui/kit/date_box.h"
#include "ui/kit/windows.h"
#include "ui/shell/menu_tree.h"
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

// The year box's first Enter sets the list mark the name boxes share; a sale opened and closed
// meanwhile puts it down, as the sale's load and close do: the year box's next Enter shows the
// list again instead of closing the window.
TEST_F(WindowsApart, ASaleOpenedAndClosedPutsTheYearSelectionsListMarkDown)
{
    for (const bool saleBetween : {false, true}) {
        SCOPED_TRACE(saleBetween ? "a sale between" : "no sale between");
        putListMarkDown();
        QPointer<ui::SelectYearWindow> years = ui::Windows::show<ui::SelectYearWindow>();
        activate(years);
        auto* yearBox = years->findChild<QLineEdit*>(QStringLiteral("txtfr"));
        QTest::keyClick(yearBox, Qt::Key_Return);  // the empty box: its list shows
        if (saleBetween) {
            closeNow(openEntry<SaleWindow>());
            activate(years);
        }
        QTest::keyClick(yearBox, Qt::Key_Return);
        QCoreApplication::processEvents();
        if (saleBetween) {
            ASSERT_FALSE(years.isNull());
            EXPECT_TRUE(years->isVisible()) << "the window stays";
            EXPECT_TRUE(years->findChild<QWidget*>(QStringLiteral("FLIST"))->isVisible());
            closeNow(years);
        } else {
            EXPECT_TRUE(years.isNull() || !years->isVisible()) << "the second Enter closes it";
        }
    }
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
            ctl().party.name->setFocus();
            key(Qt::Key_Down);
            enter();
        }
        PurchaseWindow* purchase = openEntry<PurchaseWindow>();
        if (c.purchaseFromList) {
            ctl().party.name->setFocus();
            key(Qt::Key_Down);
            enter();
        }
        closeNow(purchase);
        activate(sale);
        QRadioButton* barcode = sale->controls().items.barcode;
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
        ctl().paid->setFocus();
        retype("1500");
        ctl().paid->setCursorPosition(1);
        keys("9");
        EXPECT_EQ(ctl().paid->text(), c.paid);
        closeNow(purchase);
        closeNow(sale);
    }
}

TEST_F(WindowsApart, ABillShownInTheEditWindowLeavesItsEntryWindowANewBill)
{
    struct Case {
        const entry::EditMode& edit;
        const entry::DocKind& kind;
        QWidget* (*openEntryWindow)();
    };
    const Case cases[] = {
        {entry::kPurchaseEdit, entry::kPurchaseKind,
         []() -> QWidget* { return PurchaseWindow::open(); }},
        {entry::kSalesReturnEdit, entry::kSalesReturnKind,
         []() -> QWidget* { return ui::SalesReturnWindow::open(); }},
        {entry::kPurchaseReturnEdit, entry::kPurchaseReturnKind,
         []() -> QWidget* { return ui::PurchaseReturnWindow::open(); }},
    };
    masterOpeningsInBatchRows();
    addAccount(QString::fromLatin1(kSupplier), QStringLiteral("Sundry Creditors"));
    addAccount(QString::fromLatin1(kCustomer), QStringLiteral("Sundry Debtors"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit.windowName);
        storeTyped(c.kind, {1, kSaleDate, partyOf(c.kind)}, {{"Pen", 2, 10}});
        auto numberBox = [](QWidget* w) {
            return w->findChild<QLineEdit*>(QStringLiteral("txtkot"));
        };

        // The edit window shows bill 1; the entry window then opened by its opener starts a new
        // one.
        QWidget* edit = ui::openEditDocument(c.edit, 1);
        ASSERT_NE(edit, nullptr);
        QWidget* window = c.openEntryWindow();
        activate(window);
        EXPECT_FALSE(numberBox(window)->isEnabled());
        EXPECT_EQ(focusName(), "txtdt");
        closeNow(window);
        closeNow(edit);

        // The entry window shows bill 1; the edit window then opened for a new bill starts one.
        window = ui::openDocument(c.kind, 1);
        ASSERT_NE(window, nullptr);
        edit = ui::BillEditWindow::open(c.edit);
        activate(edit);
        EXPECT_FALSE(numberBox(edit)->isEnabled());
        EXPECT_EQ(focusName(), "txtdt");
        closeNow(edit);
        closeNow(window);
    }
}

// Two edit windows open together each collect the digits typed into their own hidden date box:
// a date half typed in one is never the start of the other's.
TEST_F(WindowsApart, EachEditWindowCollectsItsOwnTypedDate)
{
    auto typedDate = [this](ui::BillEditWindow* w) {
        activate(w);
        QLineEdit* typed = w->controls().typedDate;
        typed->setGeometry(w->controls().date->geometry());
        typed->show();
        typed->setFocus();
    };
    auto dateOf = [](ui::BillEditWindow* w) { return w->controls().date->dateText(); };
    QPointer<ui::BillEditWindow> returns = ui::BillEditWindow::open(entry::kSalesReturnEdit);
    typedDate(returns);
    keys("15/03");
    ui::BillEditWindow* purchase = ui::BillEditWindow::open(entry::kPurchaseEdit);
    typedDate(purchase);
    messages->clear();
    keys("20/04/2024");
    enter();
    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
    EXPECT_EQ(dateOf(purchase), "20/04/2024");
    closeNow(purchase);

    ASSERT_FALSE(returns.isNull());
    typedDate(returns);
    keys("/2024");
    enter();
    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
    EXPECT_EQ(dateOf(returns), "15/03/2024") << "what it collected before the other opened";
    closeNow(returns);
}

// The course box of each edit window shows its own course again as it takes the focus, whatever
// the other window's course box took.
TEST_F(WindowsApart, EachEditWindowKeepsItsOwnCourse)
{
    addCodes(masters::CodeMaster::PaymentType, {"BCOM", "MBA"});
    auto takeCourse = [this](QWidget* w, int downs) {
        activate(w);
        editCtl().course->setFocus();
        editCtl().course->clear();
        enter();
        for (int i = 0; i < downs; ++i)
            key(Qt::Key_Down);
        enter();
        EXPECT_EQ(focusName(), "TXTAD1");
    };
    struct Case {
        bool closeOther;  // the other window shut before the first takes the focus again
    };
    for (const Case& c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.closeOther);
        QWidget* returns = ui::BillEditWindow::open(entry::kSalesReturnEdit);
        takeCourse(returns, 0);
        ASSERT_EQ(editCtl().course->text(), "BCOM");
        QWidget* purchaseReturns = ui::BillEditWindow::open(entry::kPurchaseReturnEdit);
        takeCourse(purchaseReturns, 1);
        ASSERT_EQ(editCtl().course->text(), "MBA");
        if (c.closeOther)
            closeNow(purchaseReturns);
        activate(returns);
        editCtl().course->setFocus();
        EXPECT_EQ(editCtl().course->text(), "BCOM");
        EXPECT_EQ(static_cast<ui::BillEditWindow*>(returns)->document().header.saleType, "BCOM");
        if (!c.closeOther) {
            activate(purchaseReturns);
            editCtl().course->setFocus();
            EXPECT_EQ(editCtl().course->text(), "MBA");
            closeNow(purchaseReturns);
        }
        closeNow(returns);
    }
}

// F3 in one entry or edit window's party box, another entry window opened from the menu before
// the account is saved: the account still comes back to the window that asked for it.
TEST_F(WindowsApart, AnEntryWindowOpenedMeanwhileLeavesTheNewAccountToTheOneThatAsked)
{
    struct Case {
        QWidget* (*openAsking)();
        const char* command;  // the other window's ADD
    };
    const Case cases[] = {
        {[]() -> QWidget* { return ui::SalesReturnWindow::open(); }, "PUADD"},
        {[]() -> QWidget* { return PurchaseWindow::open(); }, "PRADD"},
        {[]() -> QWidget* { return ui::BillEditWindow::open(entry::kPurchaseEdit); }, "PUADD"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        masterOpeningsInBatchRows();
        QWidget* asking = c.openAsking();
        activate(asking);
        nameBox()->setFocus();
        key(Qt::Key_F3);
        ASSERT_EQ(ui::runCommand(c.command), ui::CommandResult::Opened);
        const QString name = QStringLiteral("Orbit Traders %1").arg(++n);
        ASSERT_NO_FATAL_FAILURE(saveNewAccount(name, "sun"));
        activate(asking);
        EXPECT_EQ(nameBox()->text(), name);
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace lekha::test
