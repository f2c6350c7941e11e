/*
 * Gives a batch false stock figures, stores a purchase, clicks the update button and checks the
 * message and the recounted stock.
 */
#include "ui/years/stock_update_window.h"

#include "engine/db/database.h"
#include "support/saved_bills.h"
#include "support/test_data_file.h"
#include "ui/kit/messages.h"

#include <gtest/gtest.h>

#include <QPushButton>

using namespace lekha;
using namespace lekha::ui;
using lekha::test::TestDataFile;

TEST(StockUpdateWindow, TheButtonRecountsEveryBatchAndSaysSo)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // Both figures start at 99, so the expected 12 proves that STOCK was rewritten; adding 12 to
    // the old figure would give 111.
    file.exec(
        QStringLiteral("INSERT INTO \"4SCHEEMS\" (SG_NAME, BATCH, OP_BAL, STOCK) "
                       "VALUES ('Soap', 'B1', 99, 99)"));
    lekha::test::storeTyped(entry::kPurchaseKind, {1, lekha::test::kSaleDate, "Ravi Traders"},
                            {{"Soap", 10, 10, 0, 2}}, false);
    // Declared before the window, so it is in place for the click and outlives the window.
    ScriptedMessagesScope messages;
    StockUpdateWindow window;
    EXPECT_EQ(window.objectName(), "FRMSTUPDT");
    EXPECT_EQ(window.windowTitle(), "STOCK UPDATE");
    QPushButton& button = window.controls().update;
    EXPECT_EQ(button.text(), "BATCH WISE STOCK UPDATION");
    button.click();
    EXPECT_EQ(messages->texts(), QStringList{" Stock Updated Successfully"});
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT STOCK FROM \"4SCHEEMS\"")).toDouble(), 12);
}
