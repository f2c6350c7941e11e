// The sale window's lines and the batches they take stock from, typed by keys: the last tenths
// of a batch, a product whose stock stands in named batches only, and a batch opened in the
// batch opening-stock window. What the grid takes the save saves.
#include "ui/entry/sale_store_fixture.h"

#include "engine/entry/document_store.h"
#include "engine/masters/product.h"
#include "support/process_books.h"
#include "support/products.h"
#include "support/sale_books.h"
#include "support/store_rows.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/dialogs/batch_dialog.h"
#include "ui/dialogs/pick_batch_dialog.h"
#include "ui/dialogs/price_discount_dialog.h"
#include "ui/kit/windows.h"

#include <QPushButton>
#include <QRadioButton>

namespace lekha::test {
namespace {

const QString kSoap = QStringLiteral("SOAP BAR");

class SaleBatches : public SaleStore {
protected:
    SaleBatches()
    {
        masters::ProductEntry soap = product(QStringLiteral("7"), kSoap);
        soap.opStock = QStringLiteral("0");
        EXPECT_EQ(masters::saveProduct(test::workingBooks(), soap).outcome, masters::Outcome::Done);
        addPurchaseAccounts(file);
        auto& g = test::settings();
        g.d_n_stock_bill = 0;
        g.D_flex = 4;
        g.D_BL_TX_SHOW = 1;
        g.D_batch_w_s = 0;
    }
    // `item` bought on purchase `number`, into `batch` (none: the blank batch).
    void buy(qint64 number, double qty, const QString& batch, const QString& item = kSoap)
    {
        Document purchase = saleBill(number, {saleLine(item, qty, 8, 5, 0, batch)});
        purchase.party.name = QStringLiteral("Gupta Traders");
        const entry::SaveResult r = entry::DocumentStore(entry::kPurchaseKind, test::programContext())
                                        .save(purchase, kSaleTime);
        ASSERT_TRUE(r.saved) << r.message.toStdString();
    }
    double stock(const QString& batch, const QString& item = kSoap)
    {
        return file
            .scalar(QStringLiteral("SELECT STOCK FROM %1 WHERE SG_NAME = ? AND BATCH = ?")
                        .arg(db::yt("SCHEEMS")),
                    {item, batch})
            .toDouble();
    }
    // With the batch window and batch openings set, 4 of SOAP BAR bought into B1: a line of 3 of
    // it typed and ADD NEW BATCH pressed in the batch list its UNIT opens.
    void openNewBatch()
    {
        auto& g = test::settings();
        g.D_batch_w_s = 1;
        g.D_ST_AD_SALE = 1;
        buy(1, 4, QStringLiteral("B1"));
        openSale();
        onItems(1, 1);
        takeThroughBox(QStringLiteral("so"));
        keys("3");
        enter();
        enter();  // UNIT: the batch list
        QWidget* pick = opened<ui::PickBatchDialog>();
        ASSERT_NE(pick, nullptr);
        QTest::mouseClick(pick->findChild<QPushButton*>(QStringLiteral("CMDRP")), Qt::LeftButton);
    }
    // From UNIT to the next row's description, as the clerk walks past the other cells.
    static void onToNextRow()
    {
        for (int c = 5; c <= 11; ++c)
            key(Qt::Key_Right);
        enter();
    }
    // The price dialog the UNIT cell opened, passed as it stands.
    static void passThePrice()
    {
        auto* price = opened<ui::PriceDiscountDialog>();
        ASSERT_NE(price, nullptr);
        enters(4);  // the price, the scheme and the discount
    }
};

TEST_F(SaleBatches, TheLastTenthsOfABatchAreTypedLineByLineAndSaved)
{
    buy(1, 0.3, QString());
    openSale();
    onItems(1, 1);
    // The second line takes what is left of the stock: the cursor stays on its QTY.
    for (const auto& [qty, col] : {std::pair{"0.1", 5}, std::pair{"0.2", 4}}) {
        takeThroughBox(QStringLiteral("so"));
        keys(QString::fromLatin1(qty));
        enter();
        ASSERT_TRUE(shown().isEmpty()) << qty << ": " << shown().join(u'|').toStdString();
        EXPECT_EQ(items()->col(), col) << qty;
        onToNextRow();
    }
    // The stock is all on the bill: a further tenth is beyond it.
    takeThroughBox(QStringLiteral("so"));
    keys("0.1");
    enter();
    EXPECT_EQ(shown(), QStringList({"QTY MUST BE LESS THAN OR EQUAL TO STOCK"}));
    key(Qt::Key_F7);  // the third line out
    messages->clear();
    saveForRavi();
    EXPECT_EQ(count("SALES"), 2);
    EXPECT_NEAR(stock(QStringLiteral(" ")), 0, 1e-9);
}

TEST_F(SaleBatches, AProductInNamedBatchesOnlyHasItsBatchTakenOrPickedWithoutTheBatchWindow)
{
    buy(1, 10, QStringLiteral("B1"));
    // COMB in two named batches.
    masters::ProductEntry comb = product(QStringLiteral("8"), QStringLiteral("COMB"));
    comb.opStock = QStringLiteral("0");
    ASSERT_EQ(masters::saveProduct(test::workingBooks(), comb).outcome, masters::Outcome::Done);
    buy(2, 4, QStringLiteral("C1"), QStringLiteral("COMB"));
    buy(3, 5, QStringLiteral("C2"), QStringLiteral("COMB"));
    ASSERT_EQ(test::settings().D_batch_w_s, 0) << "no batch window in the sale";
    openSale();
    onItems(1, 1);
    // Enter on UNIT: the only batch taken at once, then the price.
    takeThroughBox(QStringLiteral("so"));
    keys("2");
    enter();
    enter();
    EXPECT_EQ(ui::Windows::find<ui::PickBatchDialog>(), nullptr);
    EXPECT_EQ(sale->document().lines[0].BATCH, "B1");
    passThePrice();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sale));
    // Right from UNIT: taken at once too.
    onItems(2, 1);
    takeThroughBox(QStringLiteral("so"));
    keys("1");
    enter();
    ASSERT_EQ(items()->col(), 5);
    key(Qt::Key_Right);
    EXPECT_EQ(sale->document().lines[1].BATCH, "B1");
    EXPECT_EQ(ui::Windows::find<ui::PickBatchDialog>(), nullptr);
    // Two batches in stock: the clerk picks.
    onItems(3, 1);
    takeThroughBox(QStringLiteral("co"));
    keys("2");
    enter();
    enter();
    ASSERT_NE(opened<ui::PickBatchDialog>(), nullptr);
    key(Qt::Key_Down);
    enter();  // C2, the second of the list
    EXPECT_EQ(sale->document().lines[2].BATCH, "C2");
    passThePrice();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sale));
    saveForRavi();
    EXPECT_EQ(count("SALES"), 3);
    EXPECT_EQ(stock(QStringLiteral("B1")), 7);
    EXPECT_EQ(stock(QStringLiteral("C2"), QStringLiteral("COMB")), 3);
    EXPECT_EQ(stock(QStringLiteral("C1"), QStringLiteral("COMB")), 4);
}

TEST_F(SaleBatches, TheBatchOpeningWindowTrimsItsBatchAndRefusesAnOpeningTheMasterWouldNotKeep)
{
    test::settings().D_OTH_FLD3 = QStringLiteral("STOCK QTY");
    openNewBatch();
    auto* batch = opened<ui::BatchDialog>();
    ASSERT_NE(batch, nullptr);
    ASSERT_EQ(batch->objectName(), "FRMBATCH_S");
    keys("NB4 ");
    enters(3);  // the batch, the expiry and the manufacturing date
    keys("15");
    enter();
    keys("12");
    enter();
    const QString huge = QStringLiteral("1") + QString(39, u'0');
    keys(huge);
    enter();  // on to the packing
    enter();  // on to SAVE
    const QStringList before = everyTableRows(file);
    messages->clear();
    enter();  // SAVE
    EXPECT_EQ(shown(), QStringList({QStringLiteral("ERROR: The STOCK QTY box holds \"%1\", which "
                                                   "is too large.")
                                        .arg(huge)}));
    EXPECT_EQ(everyTableRows(file), before) << "nothing stored";
    EXPECT_EQ(focusName(), "TXT_STOCK");
    EXPECT_EQ(ui::Windows::find<ui::BatchDialog>(), batch) << "the window stays open";

    qobject_cast<QLineEdit*>(focus())->clear();
    keys("6");
    enter();
    messages->clear();
    enter();
    enter();  // SAVE
    EXPECT_EQ(shown(), QStringList());
    EXPECT_EQ(stock(QStringLiteral("NB4")), 6) << "the batch as the lines name it, trimmed";
    EXPECT_EQ(sale->document().lines[0].BATCH, "NB4");
    passThePrice();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sale));
    saveForRavi();
    EXPECT_EQ(stock(QStringLiteral("NB4")), 3) << "sold from the opened batch";
    EXPECT_EQ(stock(QStringLiteral("B1")), 4);
}

TEST_F(SaleBatches, ABatchOfBlanksInTheBatchOpeningWindowIsNoBatch)
{
    openNewBatch();
    ASSERT_NE(opened<ui::BatchDialog>(), nullptr);
    keys("   ");
    enters(5);  // on to the stock
    keys("6");
    enters(2);  // the packing, then SAVE
    const QStringList before = everyTableRows(file);
    messages->clear();
    enter();
    EXPECT_EQ(shown(), QStringList({"INVALIED BATCH FOUND"}));
    EXPECT_EQ(everyTableRows(file), before) << "the blank batch, the master's opening, untouched";
    EXPECT_NE(opened<ui::PriceDiscountDialog>(), nullptr) << "on to the price all the same";
}

}  // namespace
}  // namespace lekha::test
