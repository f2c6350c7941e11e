// A quantity typed again in the item grid of each entry window, with the batch window on: the
// clerk goes back from UNIT to QTY. and types over it, and the line takes every key typed.
#include "engine/entry/number_text.h"
#include "engine/masters/product.h"
#include "support/products.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/dialogs/batch_dialog.h"
#include "ui/dialogs/pick_batch_dialog.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/entry_windows.h"

#include <set>
#include <string>

namespace lekha::test {
namespace {

class RetypedQuantity : public EntryWindowTest {
protected:
    RetypedQuantity()
    {
        startAsNewShop();
        // Bought for the first time: no batch of it in stock.
        masters::ProductEntry oil = product(QStringLiteral("7"), QStringLiteral("NEW OIL"));
        oil.opStock = QStringLiteral("0");
        EXPECT_EQ(masters::saveProduct(test::workingBooks(), oil).outcome, masters::Outcome::Done);
        auto& g = test::settings();
        g.D_batch_w_s = 1;
        g.d_n_stock_bill = 1;  // the goods going out are billed beyond the stock
    }
    // `w` opened and NEW OIL put on row 1 by its code, 3 typed into QTY. and Enter, then Left
    // from UNIT back to QTY.
    QWidget* threeThenBackFromUnit(const EntryWindow& w)
    {
        QWidget* window = openWithQuantity(w.open, QStringLiteral("7"), QStringLiteral("3"));
        EXPECT_EQ(cell(1, 1), "NEW OIL");
        EXPECT_EQ(items()->col(), 5) << "on to UNIT";
        key(Qt::Key_Left);
        return window;
    }
};

TEST_F(RetypedQuantity, AQuantityTypedAgainFromTheUnitCellKeepsEveryKey)
{
    struct Case {
        const char* typed;
        double qty;
    };
    const Case cases[] = {{"75", 75}, {"1,234.5", 1234.5}, {"12 kg", 12}};
    for (const EntryWindow& w : kEntryWindows) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(w.window) + " " + c.typed);
            QWidget* window = threeThenBackFromUnit(w);
            ASSERT_EQ(items()->col(), 4);
            keys(QString::fromLatin1(c.typed));
            enter();
            ASSERT_FALSE(entryDocument(window).lines.empty());
            EXPECT_EQ(entryDocument(window).lines[0].QTY, c.qty);
            EXPECT_EQ(entry::typedQuantity(cell(1, 4)).value_or(entry::TypedQuantity{}).QTY, c.qty)
                << cell(1, 4).toStdString();
            EXPECT_EQ(ui::Windows::find<ui::PickBatchDialog>(), nullptr);
            EXPECT_EQ(ui::Windows::find<ui::BatchDialog>(), nullptr);
            ui::Windows::closeAll();
        }
    }
}

// Two batches of the product in stock: a line that takes its stock from them has the pick of
// them opened by the key that leaves UNIT, and the quantity typed again in the grid meanwhile
// keeps every key; a line that brings its goods in opens nothing there.
TEST_F(RetypedQuantity, ALineTakingStockFromBatchesHasThemPickedAndItsQuantityTypedAgainWhole)
{
    for (const char* batch : {"B1", "B2"}) {
        entry::Line bought = typedLine(QStringLiteral("NEW OIL"), 20, 30);
        bought.BATCH = QString::fromLatin1(batch);
        storeDocument(entry::kPurchaseKind,
                      todays(batch[1] - '0', QStringLiteral("AAA SUPPLIERS"), {bought}));
    }
    const std::set<std::string> takingStock = {"sale", "purchase return", "stock out"};
    for (const EntryWindow& w : kEntryWindows) {
        SCOPED_TRACE(w.window);
        QWidget* window = threeThenBackFromUnit(w);
        const bool picks = takingStock.count(w.window) > 0;
        EXPECT_EQ(ui::Windows::find<ui::PickBatchDialog>() != nullptr, picks);
        EXPECT_EQ(ui::Windows::find<ui::BatchDialog>(), nullptr);
        // Back in the grid with the pick left open: the quantity typed over takes every key.
        onItems(1, 4);
        keys(QStringLiteral("75"));
        enter();
        EXPECT_EQ(entryDocument(window).lines.at(0).QTY, 75);
        ui::Windows::closeAll();
    }
}

}  // namespace
}  // namespace lekha::test
