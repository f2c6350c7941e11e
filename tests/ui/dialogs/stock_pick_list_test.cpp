/*
 * Drives the batch pick list over four made batches and checks what it lists, how the bar moves
 * and which batch Enter hands to the batch stock ledger. The fixture writes the batches before a
 * window opens; a test then opens the list, presses keys on its grid and reads the ledger's
 * heading back as proof of what was handed over. The one item's list takes its product from the
 * options window, so that window has to be open with a name in it first.
 */
#include "ui/dialogs/stock_pick_list.h"
#include "support/typed_controls.h"

#include "ui/dialogs/stock_report_options_window.h"
#include "ui/dialogs/stock_status_chooser.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/grid.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/report_window.h"
#include "ui/kit/window_openers.h"
#include "ui/masters/master_window_fixture.h"
#include "ui/shell/menu_tree.h"

#include <QLabel>
#include <QPushButton>

namespace lekha::test {
namespace {

class StockPickLists : public MasterWindowTest {
protected:
    ui::StockPickList::Controls controls() const { return controlsOf<ui::StockPickList>(window); }
    StockPickLists()
    {
        // The quantities stand on both sides of the stock rule: O1 with 3 and S1 with 0.5 are
        // listed, S2 at exactly 0 and O2 at -1 are not. OIL goes in first, so a list left in
        // stored order would fail the check by name.
        file.exec(
            "INSERT INTO \"4SCHEEMS\" (SG_NAME, BATCH, STOCK, MRP, SALE_PRICE, MFGDT, "
            "EXPIRY) VALUES ('OIL', 'O1', 3, 90, 85, '01/26', '12/27'), "
            "('BABY''S SOAP', 'S1', 0.5, 30, 28, '02/26', '01/28'), "
            "('BABY''S SOAP', 'S2', 0, 30, 28, '02/26', '01/28'), "
            "('OIL', 'O2', -1, 90, 85, '01/26', '12/27')");
    }

    // The heading of the open batch stock ledger: the item and batch it shows.
    static QString batchLedgerHeading()
    {
        ui::ReportWindow* ledger = ui::ReportWindow::find(QStringLiteral("FRMSTLED_B"));
        // A fatal assertion does not compile in a function that returns a value. The failure is
        // noted here and the empty heading then fails the caller's comparison, with no null
        // pointer followed.
        EXPECT_NE(ledger, nullptr) << "the batch ledger opened";
        return ledger ? ledger->label(QStringLiteral("LBLHD2"))->text() : QString();
    }
};

TEST_F(StockPickLists, TheAllItemsListShowsEveryBatchInStockAndHandsOneToTheLedger)
{
    ASSERT_EQ(ui::runCommand("UBTS"), ui::CommandResult::Opened) << "UTILITY offers it";
    auto* list = ui::Windows::findNamed<ui::StockPickList>(QStringLiteral("FRMITMRP_S"));
    ASSERT_NE(list, nullptr);
    activate(list);
    auto* grid = &controls().grid;
    EXPECT_EQ(grid->text(1, 2), "BABY'S SOAP") << "by product name";
    EXPECT_EQ(grid->text(1, 5), "0.5");
    EXPECT_EQ(grid->text(2, 2), "OIL");
    EXPECT_EQ(grid->text(2, 7), "01/26") << "manufacturing date before the expiry";
    EXPECT_EQ(grid->text(2, 8), "12/27");
    EXPECT_EQ(grid->text(3, 2), "") << "no batch at or below 0";
    grid->setCurrentCell(2, 1);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_TRUE(batchLedgerHeading().startsWith(" ITEM : OIL   BATCH NO.  O1 "))
        << batchLedgerHeading().toStdString();
}

TEST_F(StockPickLists, TheBarMovesOneRowAtATime)
{
    ui::StockPickList::open(ui::StockPickList::Scope::AllItems);
    activate(ui::Windows::findNamed<ui::StockPickList>(QStringLiteral("FRMITMRP_S")));
    auto* grid = &controls().grid;
    EXPECT_EQ(grid->cellColour(1, 1), ui::kFocusColour) << "the bar starts on row 1";
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->row(), 2);
    // The bar colours the row out to the expiry column, not just the cell the cursor is in.
    EXPECT_EQ(grid->cellColour(2, 8), ui::kFocusColour);
    EXPECT_NE(grid->cellColour(1, 1), ui::kFocusColour);
    // Two batches are listed, so row 3 is the first empty one. A click further down is pulled back
    // to it, and Enter there opens the ledger with a blank item and batch.
    grid->setCurrentCell(10, 4);  // a click on row 10
    EXPECT_EQ(grid->row(), 3);
    EXPECT_EQ(grid->cellColour(3, 1), ui::kFocusColour);
    EXPECT_NE(grid->cellColour(10, 1), ui::kFocusColour);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_TRUE(batchLedgerHeading().startsWith(" ITEM :    BATCH NO.   "))
        << "a row below the listed ones hands over nothing: " << batchLedgerHeading().toStdString();
}

// The one item's list is made for the product the options name when it opens; naming another
// product in the options afterwards does not change the ledger its rows open.
TEST_F(StockPickLists, TheOneItemListOpensTheLedgerOfItsOwnItem)
{
    // The products the options' name box offers.
    file.exec(
        "INSERT INTO \"4SCHEEM\" (SG_CODE, SG_NAME) VALUES ('OL', 'OIL'), "
        "('BS', 'BABY''S SOAP')");
    ui::WindowOpeners::open(QStringLiteral("FRMRPD"));
    auto* chooser = ui::Windows::find<ui::StockStatusChooser>();
    ASSERT_NE(chooser, nullptr);
    QTest::mouseClick(&chooser->controls().product, Qt::LeftButton);  // ONE ITEM
    auto* options = ui::Windows::find<ui::StockReportOptionsWindow>();
    ASSERT_NE(options, nullptr);
    activate(options);  // its return starts it afresh: the name is typed after
    ui::PickBox* name = &options->controls().names;
    name->setText(QStringLiteral("OIL"));

    ui::StockPickList* list = ui::StockPickList::open(ui::StockPickList::Scope::OneItem);
    EXPECT_EQ(list->controls().heading.text(), " ITEM : OIL");
    ui::Grid* grid = &list->controls().grid;
    // Column 5 holds the batch number in this list, where the list of all items has the stock.
    EXPECT_EQ(grid->text(1, 5), "O1");

    name->setText(QStringLiteral("BABY'S SOAP"));  // the options now name another product
    grid->setCurrentCell(1, 1);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_TRUE(batchLedgerHeading().startsWith(" ITEM : OIL   BATCH NO.  O1 "))
        << batchLedgerHeading().toStdString();
}

}  // namespace
}  // namespace lekha::test
