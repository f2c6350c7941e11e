// Two report windows open together, each with a name box: what the clerk types in one box is
// that box's own, so the other box goes on as if the first had never been used; the mark that
// the first Enter opened a list is the one the name boxes of every window share.

#include "engine/db/database.h"
#include "support/ledger_fixture.h"
#include "support/made_masters.h"
#include "support/register_hub.h"
#include "support/report_windows.h"
#include "support/test_settings.h"
#include "ui/dialogs/entry_stand_in.h"
#include "ui/kit/pick_list.h"
#include "ui/reports/registers/item_windows.h"
#include "ui/reports/registers/payment_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace lekha::test {
namespace {

struct TwoBoxes : ReportYear {
    TwoBoxes()
    {
        session().USER_TYPE = QStringLiteral("SADM");
        for (const char* name : {"Asha Stores", "Zeta Traders"})
            addAccount(file, QString::fromLatin1(name), 0, 0, QStringLiteral("Sundry Debtors"));
        for (const char* item : {"Pencil", "Book"})
            addProduct(madeProduct(QString::fromLatin1(item).left(3), QString::fromLatin1(item)));
    }
    ~TwoBoxes() { closeHub(); }

    // The window `name` opened by `open` and brought forward.
    static ui::ReportWindow* shown(void (*open)(), const char* name)
    {
        open();
        ui::ReportWindow* w = report(name);
        if (w)
            waitActive(w);
        return w;
    }
};

QLineEdit* nameBox(QWidget* w, const char* name = "TXTNAME")
{
    return w->findChild<QLineEdit*>(QString::fromLatin1(name));
}

ui::PickList* nameList(QWidget* w)
{
    return w->findChild<ui::PickList*>(QStringLiteral("wlist"));
}

void enterIn(QWidget* window, QLineEdit* box)
{
    waitActive(window);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
}

}  // namespace

// The payment details' party box and the party-wise sale's product box: the first Enter in
// each empty box opens that box's list (each window's load puts the shared mark down), and text
// typed in one never shows in the other. The typing in one puts the shared mark down, so the
// other's Enter in its empty box opens its list again rather than taking a name.
TEST(NameBoxesApart, EachBoxKeepsItsOwnTextAndTheTypingInOnePutsTheSharedMarkDown)
{
    TwoBoxes t;
    ui::ReportWindow* payments = TwoBoxes::shown([] { ui::openPaymentDetails(); }, "FRMPAY_SALE");
    ASSERT_NE(payments, nullptr);
    enterIn(payments, nameBox(payments));
    ASSERT_TRUE(nameList(payments)->isVisible()) << "the first Enter opens the list";
    EXPECT_EQ(nameList(payments)->currentRow(), 0);

    ui::ReportWindow* products = TwoBoxes::shown([] { ui::openPartyItemSale(); }, "FRMPTIT");
    ASSERT_NE(products, nullptr);
    enterIn(products, nameBox(products));
    EXPECT_TRUE(nameList(products)->isVisible()) << "the window's load put the mark down";
    EXPECT_EQ(nameList(products)->currentRow(), 0);
    EXPECT_EQ(nameBox(products)->text(), "") << "and takes nothing yet";
    QTest::keyClicks(nameBox(products), QStringLiteral("pen"));
    EXPECT_EQ(nameBox(products)->text(), "pen");

    waitActive(payments);
    nameList(payments)->hide();
    nameBox(payments)->setFocus();
    EXPECT_EQ(nameBox(payments)->text(), "") << "the other box's typing stays there";
    QTest::keyClick(nameBox(payments), Qt::Key_Return);
    EXPECT_EQ(nameBox(payments)->text(), "") << "nothing taken";
    EXPECT_TRUE(nameList(payments)->isVisible()) << "the list offered again";
    EXPECT_EQ(nameList(payments)->currentRow(), 0);
}

// The item-wise profit report's product box opens no list of its own. Enter in it while empty
// goes back to the first row while the shared list mark is down; after another window's first
// Enter has set it, the same Enter puts the cursor on the first column of the grid's current
// row and gives the grid the focus.
TEST(NameBoxesApart, TheProfitSearchsEmptyEnterFollowsTheSharedListMark)
{
    for (const bool markSet : {false, true}) {
        SCOPED_TRACE(markSet ? "another window's list opened by Enter" : "no list opened");
        TwoBoxes t;
        if (markSet) {
            ui::ReportWindow* payments =
                TwoBoxes::shown([] { ui::openPaymentDetails(); }, "FRMPAY_SALE");
            ASSERT_NE(payments, nullptr);
            enterIn(payments, nameBox(payments));
            ASSERT_TRUE(nameList(payments)->isVisible());
        }
        ui::ReportWindow* profit = TwoBoxes::shown([] { ui::openItemProfit(); }, "FRMIT_PROF");
        ASSERT_NE(profit, nullptr);
        profit->grid()->setCurrentCell(2, 3);
        enterIn(profit, nameBox(profit, "ITNAME"));
        EXPECT_EQ(profit->grid()->row(), markSet ? 2 : 1);
        EXPECT_EQ(profit->grid()->col(), 1);
        EXPECT_EQ(QApplication::focusWidget(),
                  markSet ? static_cast<QWidget*>(profit->grid()) : nameBox(profit, "ITNAME"));
    }
}

}  // namespace lekha::test
