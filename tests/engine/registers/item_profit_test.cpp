/*
 * Checks the item profit sheet by saving documents into a test data file and comparing the text of
 * single cells. ProfitBooks makes the file and the party; a test adds products first, then
 * document lines of them, and profit() builds the year's sheet from what is saved by then, so it
 * can be called again after more lines. The expected figures rest on the side a document counts
 * for: openings, purchases and sales returns come in, sales and purchase returns go out.
 */
#include "engine/registers/item_profit.h"

#include "engine/db/database.h"
#include "support/saved_bills.h"
#include "support/signed_bills.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <map>

using namespace lekha;
using namespace lekha::test;
using registers::ProfitChoice;

namespace {

const books::Period kYear{QDate(2024, 4, 1), QDate(2025, 3, 31)};
const QDate kInside(2024, 6, 15);

struct ProfitBooks {
    TestDataFile file;
    // Counts by kind, keyed by the address of the kind's object; a kind not yet met starts at 0,
    // so its first document gets number 1.
    std::map<const entry::DocKind*, qint64> numbers;

    // Bills go beyond the stock, as the shop's setting lets them: no batch stands in for stock.
    ProfitBooks()
    {
        addAccounts(file, {{"Ravi Stores", "Sundry Debtors"}});
        test::settings().d_n_stock_bill = 1;
    }

    void product(const QString& name, double opening = 0, double openingValue = 0, double tax = 0,
                 const QString& convType = QStringLiteral(" "), double factor = 0)
    {
        MadeProduct p = madeProduct(name, name);
        p.unit = QStringLiteral("BOX");
        p.altUnit = QStringLiteral("PCS");
        p.convType = convType;
        p.factor = factor;
        p.opening = opening;
        p.openingValue = openingValue;
        p.tax = tax;
        addProduct(p);
    }

    // The next document of `kind` to Ravi Stores: one line of `item` in its unit BOX, the
    // quantity for `amount` without tax, and its free quantity.
    void line(const entry::DocKind& kind, const char* item, double qty, double amount,
              double free = 0, QDate date = kInside)
    {
        // The price is worked out from the amount, so qty must not be 0. Free goods do not lower
        // it: 200 for 4 with 1 free is saved as 4 at 50.
        storeTyped(kind, {++numbers[&kind], date, QStringLiteral("Ravi Stores")},
                   {{.item = item,
                     .qty = qty,
                     .price = amount / qty,
                     .tax = 0,
                     .free = free,
                     .unit = "BOX"}});
    }

    registers::ItemRows profit(const ProfitChoice& choice = {})
    {
        const db::Books books = test::workingBooks();
        registers::ItemRows r = registers::itemProfit(books, choice, kYear);
        // EXPECT, not ASSERT, because a fatal assertion cannot stand in a function that returns a
        // value; the test goes on with whatever rows came back.
        EXPECT_TRUE(r.sheet.error.isEmpty()) << r.sheet.error.toStdString();
        return r;
    }
};

// Row and column count from 1. A row beyond the sheet throws from at(), while a column beyond the
// row reads as an empty string, so an expected "" also matches a cell that is not there.
QString cell(const registers::ItemRows& r, int row, int col)
{
    return r.sheet.rows.at(size_t(row - 1)).cells.value(col - 1);
}

}  // namespace

TEST(ItemProfit, TwoProductsByNameThenAnEmptyRowTotalAndEnd)
{
    ProfitBooks books;
    // Added in reverse, so RICE on row 1 shows that the sheet sorts by name.
    books.product(QStringLiteral("SOAP"), 10, 500);
    books.product(QStringLiteral("RICE"));
    const registers::ItemRows r = books.profit();
    ASSERT_EQ(r.sheet.rows.size(), 5u);
    EXPECT_EQ(cell(r, 1, 1), "RICE");
    EXPECT_EQ(cell(r, 2, 1), "SOAP");
    EXPECT_EQ(cell(r, 3, 1), "");
    EXPECT_EQ(cell(r, 4, 1), "TOTAL");
    EXPECT_EQ(cell(r, 5, 1), "END");
    // Opening 10 worth 500, nothing moved: bought at 50, nothing sold.
    EXPECT_EQ(cell(r, 2, 3), "50.00");
    // Per unit: a net sale rate of 0 less the purchase rate of 50. As a per cent of that 50 it is
    // the -100.00 of column 2.
    EXPECT_EQ(cell(r, 2, 9), "-50.00");
    EXPECT_EQ(cell(r, 2, 2), "-100.00");
    EXPECT_EQ(cell(r, 2, 11), "10.00");
    EXPECT_EQ(cell(r, 2, 12), "500.00");
    EXPECT_EQ(cell(r, 2, 15), "-500.00");
    EXPECT_EQ(cell(r, 2, 10), "") << "SALE PRICE waits for a per cent";
    EXPECT_EQ(cell(r, 4, 12), "500.00") << "each TOTAL is the sum of the cells above";
}

TEST(ItemProfit, SalesOnlySellAtTheNetSaleRateAndReturnsCountAsTheOtherSide)
{
    ProfitBooks books;
    books.product(QStringLiteral("SOAP"), 0, 0, 10);
    books.line(entry::kSaleKind, "SOAP", 4, 200, 1);
    // One day after the year ends. If it counted, the quantity out would be 14 and the amount
    // 1,199.
    books.line(entry::kSaleKind, "SOAP", 9, 999, 0, QDate(2025, 4, 1));
    registers::ItemRows r = books.profit();
    EXPECT_EQ(cell(r, 1, 3), "0.00") << "no purchase: average purchase rate 0";
    EXPECT_EQ(cell(r, 1, 6), "40.00") << "200 over 4 sold and 1 free";
    // 40 and the product's 10 per cent tax; the bill line itself carries no tax.
    EXPECT_EQ(cell(r, 1, 8), "44.00");
    EXPECT_EQ(cell(r, 1, 9), "44.00") << "the per-unit amount is the net sale rate";
    EXPECT_EQ(cell(r, 1, 13), "5.00");
    EXPECT_EQ(cell(r, 1, 14), "200.00");

    books.line(entry::kSalesReturnKind, "SOAP", 2, 80);
    books.line(entry::kPurchaseReturnKind, "SOAP", 3, 150);
    r = books.profit();
    EXPECT_EQ(cell(r, 1, 11), "2.00") << "a sales return is bought in";
    EXPECT_EQ(cell(r, 1, 12), "80.00");
    // The 5 already out and the 3 sent back; the amounts add up the same way, 200 + 150.
    EXPECT_EQ(cell(r, 1, 13), "8.00") << "a purchase return goes out";
    EXPECT_EQ(cell(r, 1, 14), "350.00");
}

TEST(ItemProfit, ALossLowersTheProfitTotal)
{
    ProfitBooks books;
    books.product(QStringLiteral("RICE"));
    books.product(QStringLiteral("SOAP"));
    books.line(entry::kPurchaseKind, "RICE", 10, 1000);
    books.line(entry::kSaleKind, "RICE", 10, 800);
    books.line(entry::kPurchaseKind, "SOAP", 10, 100);
    books.line(entry::kSaleKind, "SOAP", 10, 150);
    const registers::ItemRows r = books.profit();
    // Bought at 100 and sold at 80 a unit: 20 lost, which is also 20 per cent of the purchase rate
    // in column 2.
    EXPECT_EQ(cell(r, 1, 9), "-20.00");
    EXPECT_EQ(cell(r, 1, 2), "-20.00");
    EXPECT_EQ(cell(r, 2, 9), "5.00");
    EXPECT_EQ(cell(r, 4, 9), "-15.00");
    EXPECT_EQ(cell(r, 4, 14), "950.00");
    EXPECT_EQ(cell(r, 1, 15), "-200.00");
}

// GROSS PROFIT is the gain where the sales exceed the purchases, else "-" and the shortfall:
// an even product shows "-0.00".
TEST(ItemProfit, TheGrossProfitIsAGainOrAMinusBeforeTheShortfall)
{
    // Keep the cases in name order: the sheet sorts its products, and the second loop pairs cases
    // and rows by position.
    const struct {
        const char* item;
        double bought, sold;
        const char* gross;
    } cases[] = {
        {"EVEN", 100, 100, "-0.00"},
        {"GAIN", 100, 150, "50.00"},
        {"LOSS", 1000, 800, "-200.00"},
    };
    ProfitBooks books;
    for (const auto& c : cases) {
        books.product(QString::fromLatin1(c.item));
        books.line(entry::kPurchaseKind, c.item, 10, c.bought);
        books.line(entry::kSaleKind, c.item, 10, c.sold);
    }
    const registers::ItemRows r = books.profit();
    int row = 0;  // the cases in name order
    for (const auto& c : cases) {
        ASSERT_EQ(cell(r, ++row, 1), c.item);
        EXPECT_EQ(cell(r, row, 15), QString::fromLatin1(c.gross)) << c.item;
    }
}

TEST(ItemProfit, TheAlternateUnitConvertsTheQuantities)
{
    ProfitBooks books;
    // "PCS/BOX" multiplies by the factor, 2 x 12 = 24, and "BOX/PCS" divides by it, (24 + 12) / 12
    // = 3.
    books.product(QStringLiteral("PEN"), 2, 0, 0, QStringLiteral("PCS/BOX"), 12);
    books.product(QStringLiteral("INK"), 0, 0, 0, QStringLiteral("BOX/PCS"), 12);
    books.line(entry::kPurchaseKind, "INK", 24, 240, 12);
    ProfitChoice choice;
    choice.unit = QStringLiteral("ALT. UNIT");
    choice.stockLayout = QStringLiteral("y");
    const registers::ItemRows r = books.profit(choice);
    EXPECT_EQ(cell(r, 2, 1), "PEN");
    EXPECT_EQ(cell(r, 2, 3), "24.00") << "an opening of 2 boxes is 24 pieces";
    // This layout moves the columns: column 2 is the unit here and the profit per cent in the
    // plain one.
    EXPECT_EQ(cell(r, 1, 2), "PCS") << "the stock layout names the unit";
    EXPECT_EQ(cell(r, 1, 6), "3.00") << "24 with 12 free are 3 boxes, the free ones among them";
    // products has the same order as the product rows but counts from 0, so this is INK on row 1.
    EXPECT_EQ(r.products[0].unit, "PCS");
}

TEST(ItemProfit, TheOpenerChoosesTheProducts)
{
    ProfitBooks books;
    books.product(QStringLiteral("RICE"));
    books.product(QStringLiteral("SOAP"));
    ProfitChoice one;
    one.scope = QStringLiteral("PRODUCT");
    one.name = QStringLiteral("SOAP");
    const registers::ItemRows r = books.profit(one);
    EXPECT_EQ(r.sheet.rows.size(), 4u);
    EXPECT_EQ(cell(r, 1, 1), "SOAP");
    ProfitChoice group;
    // The name is left empty, so the group looked for is the empty one.
    group.scope = QStringLiteral("GROUP");
    EXPECT_EQ(books.profit(group).sheet.rows.size(), 3u) << "no product has an empty group";
}

TEST(ItemProfit, TheSalePriceAddsTheProfitThenTheTax)
{
    struct Case {
        const char* tax;
        const char* net;
        const char* percent;
        std::optional<QString> price;
    };
    // Tax and net rate come as cell text, thousands commas included. The profit goes on first and
    // the tax on the result: 1,000 x 1.10 = 1,100, then x 1.05 = 1,155. A per cent of 0 or below
    // still gives a price; text that is no number, or an empty cell, gives none.
    const Case cases[] = {
        {"5.00", "1,000.00", "10", QStringLiteral("1,155.00")},
        {"5.00", "1,000.00", "0", QStringLiteral("1,050.00")},
        {"0.00", "1,000.00", "-10", QStringLiteral("900.00")},
        {"5.00", "1,000.00", "ten", std::nullopt},
        {"5.00", "1,000.00", "", std::nullopt},
        {"", "", "10", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(registers::salePrice(c.tax, c.net, c.percent), c.price) << c.percent;
}

TEST(ItemProfit, EveryQuantityOfARowIsInTheUnitItShows)
{
    ProfitBooks books;
    // The opening is divided as well: 24 / 12 = 2 boxes, to which the purchase adds (24 + 12) / 12
    // = 3.
    books.product(QStringLiteral("INK"), 24, 240, 0, QStringLiteral("BOX/PCS"), 12);
    books.line(entry::kPurchaseKind, "INK", 24, 240, 12);
    books.line(entry::kSaleKind, "INK", 12, 240, 12);
    ProfitChoice choice;
    choice.unit = QStringLiteral("ALT. UNIT");
    const registers::ItemRows r = books.profit(choice);
    EXPECT_EQ(cell(r, 1, 11), "5.00") << "an opening of 2 boxes and 3 bought in";
    EXPECT_EQ(cell(r, 1, 13), "2.00") << "12 sold with 12 free are 2 boxes";
}

TEST(ItemProfit, ASalesMinusLineIsAReturn)
{
    // Pen 10 x 100 with a minus line of 2: 10 sold for 1,000, 2 taken back for 200.
    SignedBills b;
    ASSERT_TRUE(b.penWithMinusLine(entry::kSaleKind, 1).saved);
    const db::Books books = test::workingBooks();
    ProfitChoice choice;
    choice.scope = QStringLiteral("PRODUCT");
    choice.name = QStringLiteral("Pen");
    const registers::ItemRows r = registers::itemProfit(books, choice, kYear);
    ASSERT_TRUE(r.sheet.error.isEmpty()) << r.sheet.error.toStdString();
    EXPECT_EQ(cell(r, 1, 1), "Pen");
    EXPECT_EQ(cell(r, 1, 11), "10,00,002.00") << "the opening 10,00,000 and the 2 taken back";
    // Only the 2 taken back at 100 have a value here; the opening adds quantity but no amount.
    EXPECT_EQ(cell(r, 1, 12), "200.00");
    // Not netted to 8: the sold side keeps the full 10, and the minus line stands on the other
    // side.
    EXPECT_EQ(cell(r, 1, 13), "10.00");
    EXPECT_EQ(cell(r, 1, 14), "1,000.00");
}
