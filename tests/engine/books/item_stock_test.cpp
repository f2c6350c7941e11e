/*
 * Saves products and documents into a test data file and checks the stock that books::stockOnDate
 * works out from them. A test makes one StockFile, whose constructor adds the accounts the
 * documents are posted to, then calls product() for an opening and line() for each document, and
 * reads the result through stock(). The expected figures are the opening plus or minus quantity
 * and free quantity, up to and including the date asked for.
 */
#include "engine/books/item_stock.h"

#include "engine/db/database.h"
#include "support/found.h"
#include "support/saved_bills.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using lekha::test::TestDataFile;

namespace {

const QDate kBillDate(2024, 6, 15);

// The kinds whose lines move stock, by their line table.
const entry::DocKind& kindOf(const char* table)
{
    for (const entry::DocKind* k :
         {&entry::kSaleKind, &entry::kPurchaseKind, &entry::kSalesReturnKind,
          &entry::kPurchaseReturnKind, &entry::kStockInKind, &entry::kStockOutKind})
        if (QByteArray(k->lineTable) == table)
            return *k;
    // An unknown table fails the test at once, but a reference still has to be returned, so the
    // sale kind stands in.
    ADD_FAILURE() << table << " is no line table";
    return entry::kSaleKind;
}

struct StockFile {
    TestDataFile file;
    // One counter numbers the documents of all kinds, so no two documents in a StockFile share a
    // number, even across tables.
    qint64 documents = 0;
    int products = 0;

    StockFile()
    {
        test::addPurchaseAccounts(file);
        test::addAccount(file, QString::fromLatin1(test::kCustomer), 0, 0);
    }

    // A product saved by the product master, its opening stock in its own blank batch.
    void product(const QString& name, double opening, const char* stockItem = "Y")
    {
        // The counter rises before use, giving the codes P1, P2 and so on, so products in one file
        // never share a code.
        test::MadeProduct p = test::madeProduct(QStringLiteral("P%1").arg(++products), name);
        p.opening = opening;
        p.stockItem = QString::fromLatin1(stockItem);
        test::addProduct(p);
    }

    // A document of the kind of `table`, saved by its store: one line of `item` in the blank
    // batch, a minus line when `minus` is "-".
    void line(const char* table, const QString& item, double qty, double free,
              const QDate& date = kBillDate, const char* minus = " ")
    {
        const entry::DocKind& kind = kindOf(table);
        const QByteArray name = item.toUtf8();
        // Only the quantity changes sign; `free` is passed as given. A minus purchase of 1 with 1
        // free is typed as -1 and 1, and still takes 2 out of stock.
        const double typed = QByteArray(minus) == "-" ? -qty : qty;
        test::storeTyped(kind, {++documents, date, test::partyOf(kind)},
                         {{.item = name.constData(),
                           .qty = typed,
                           .price = 10,
                           .tax = 0,
                           .free = free,
                           .batch = " "}});
    }

    std::optional<double> stock(const QString& item, const QDate& date = kBillDate)
    {
        QSqlDatabase db = file.db();
        return test::found(books::stockOnDate(test::workingBooks(), item, date));
    }
};

}  // namespace

TEST(StockOnDate, IsTheOpeningPlusWhatCameInLessWhatWentOut)
{
    StockFile f;
    ASSERT_TRUE(f.file.ok());
    f.product("Pen", 10);
    EXPECT_EQ(f.stock("Pen"), 10.0);
    EXPECT_EQ(books::stockLabel(10), "STOCK   10");

    // 10 + (20 + 2) - (5 + 1) + 1 - 3 + 4 - 2 = 26. Free quantity moves stock like paid quantity,
    // and the lookup by "pen" finds "Pen".
    f.line("PUR", "Pen", 20, 2);
    f.line("SALES", "Pen", 5, 1);
    f.line("SRR", "Pen", 1, 0);
    f.line("PRR", "Pen", 3, 0);
    f.line("ST_PUR", "Pen", 4, 0);
    f.line("ST_RET", "Pen", 2, 0);
    EXPECT_EQ(f.stock("pen"), 26.0);
}

TEST(StockOnDate, CountsTheBillDateButNotTheDayAfter)
{
    StockFile f;
    ASSERT_TRUE(f.file.ok());
    f.product("Pen", 0);
    f.line("PUR", "Pen", 7, 0, kBillDate);
    f.line("PUR", "Pen", 100, 0, kBillDate.addDays(1));
    // A sale 30 days earlier counts while the purchase one day later does not: 0 + 7 - 9 = -2.
    f.line("SALES", "Pen", 9, 0, kBillDate.addDays(-30));
    EXPECT_EQ(f.stock("Pen"), -2.0) << "no lower bound";
    EXPECT_EQ(books::stockLabel(-2), "STOCK   -2");
}

TEST(StockOnDate, AMinusLineCountsAsAReturn)
{
    StockFile f;
    ASSERT_TRUE(f.file.ok());
    f.product("Ink", 10);
    f.line("SALES", "Ink", 3, 0, kBillDate, "-");
    f.line("PUR", "Ink", 1, 1, kBillDate, "-");
    EXPECT_EQ(f.stock("Ink"), 10.0 + 3 - 2);
}

TEST(StockOnDate, AProductThatIsNotAStockItemHasNone)
{
    StockFile f;
    ASSERT_TRUE(f.file.ok());
    // The opening of 5 must not show through: a non-stock item gives no value at all, as does a
    // name that was never saved.
    f.product("Service", 5, "N");
    f.product("D'Souza Pad", 4);
    f.line("SALES", "D'Souza Pad", 1, 0);
    EXPECT_FALSE(f.stock("Service").has_value());
    EXPECT_FALSE(f.stock("Nothing").has_value());
    EXPECT_EQ(f.stock("D'Souza Pad"), 3.0);
}

TEST(StockOnDate, WithoutAValidDateIsWhatTheYearOpenedWith)
{
    // 50 opening; 100 bought before the year's first day, 7 within the year before the bill
    // date, 5 on it.
    StockFile f;
    ASSERT_TRUE(f.file.ok());
    const QDate firstDay(2024, 4, 1);
    // The year's first day is session state and not an argument of stock(), so it is set before
    // anything is saved or read.
    test::session().FDATE1 = firstDay;
    f.product("Soap", 50);
    f.line("PUR", "Soap", 100, 0, firstDay.addDays(-3));
    f.line("PUR", "Soap", 7, 0, kBillDate.addDays(-1));
    f.line("PUR", "Soap", 5, 0, kBillDate);
    // 50 + 100 + 7 + 5 = 162 on the bill date, and 157 without that day's 5. 30 February makes an
    // invalid QDate, so it gives the same 150 as an empty one.
    const struct {
        const char* what;
        QDate date;
        double stock;
    } cases[] = {
        {"the bill date", kBillDate, 162},
        {"the day before", kBillDate.addDays(-1), 157},
        {"no valid date: the opening and the lines before the year", QDate(), 150},
        {"a date that is no day", QDate(2024, 2, 30), 150},
    };
    for (const auto& c : cases)
        EXPECT_EQ(f.stock("Soap", c.date), c.stock) << c.what;
    EXPECT_EQ(books::stockLabel(150), "STOCK   150");
}
