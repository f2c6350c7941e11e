#include "ui/dialogs/stock_pick_list.h"

#include "engine/shell/globals.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/grid.h"
#include "ui/masters/master_window_fixture.h"
#include "ui/shell/menu_tree.h"

namespace lekha::test {
namespace {

class StockPickLists : public MasterWindowTest {
protected:
    StockPickLists()
    {
        file.exec(
            "INSERT INTO \"4SCHEEMS\" (SG_NAME, BATCH, STOCK, MRP, SALE_PRICE, MFGDT, "
            "EXPIRY) VALUES ('OIL', 'O1', 3, 90, 85, '01/26', '12/27'), "
            "('BABY''S SOAP', 'S1', 0.5, 30, 28, '02/26', '01/28'), "
            "('BABY''S SOAP', 'S2', 0, 30, 28, '02/26', '01/28'), "
            "('OIL', 'O2', -1, 90, 85, '01/26', '12/27')");
    }
};

TEST_F(StockPickLists, TheAllItemsListShowsEveryBatchInStockAndHandsOneToTheLedger)
{
    ASSERT_EQ(ui::runCommand("UBTS"), ui::CommandResult::Opened) << "UTILITY offers it";
    auto* list = ui::Windows::findNamed<ui::StockPickList>(QStringLiteral("FRMITMRP_S"));
    ASSERT_NE(list, nullptr);
    activate(list);
    auto* grid = find<ui::Grid>("MF2");
    EXPECT_EQ(grid->text(1, 2), "BABY'S SOAP") << "by product name";
    EXPECT_EQ(grid->text(1, 5), "0.5");
    EXPECT_EQ(grid->text(2, 2), "OIL");
    EXPECT_EQ(grid->text(2, 7), "01/26") << "manufacturing date before the expiry";
    EXPECT_EQ(grid->text(2, 8), "12/27");
    EXPECT_EQ(grid->text(3, 2), "") << "no batch at or below 0";
    grid->setCurrentCell(2, 1);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(G().STOCK_ITEM, "OIL");
    EXPECT_EQ(G().BATCH_PICKED, "O1");
}

TEST_F(StockPickLists, TheBarMovesOneRowAtATime)
{
    ui::StockPickList::open(ui::StockPickList::Scope::AllItems);
    activate(ui::Windows::findNamed<ui::StockPickList>(QStringLiteral("FRMITMRP_S")));
    auto* grid = find<ui::Grid>("MF2");
    EXPECT_EQ(grid->cellColour(1, 1), ui::kFocusColour) << "the bar starts on row 1";
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->row(), 2);
    EXPECT_EQ(grid->cellColour(2, 8), ui::kFocusColour);
    EXPECT_NE(grid->cellColour(1, 1), ui::kFocusColour);
    grid->setCurrentCell(10, 4);  // a click on row 10
    EXPECT_EQ(grid->row(), 3);
    EXPECT_EQ(grid->cellColour(3, 1), ui::kFocusColour);
    EXPECT_NE(grid->cellColour(10, 1), ui::kFocusColour);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(G().STOCK_ITEM, "") << "a row below the listed ones hands over nothing";
    EXPECT_EQ(G().BATCH_PICKED, "");
}

}  // namespace
}  // namespace lekha::test
