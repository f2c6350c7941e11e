/*
 * Checks how the stock of a batch is counted from the lines of its documents. A test stores
 * documents or inserts bare lines, usually puts wrong values into the counted columns, runs a
 * recount and reads the batch row back. recomputeAllBatchStock counts the whole file and
 * updateBatchStock one batch, if asked only for some kinds of line; a full count by either must
 * give the same figures. The wrong values have to go in between saving and recounting, since the
 * saves count too and would leave the recount nothing to prove.
 */
#include "engine/books/stock_formula.h"

#include "engine/db/database.h"
#include "engine/years/year_rows.h"
#include "support/process_books.h"
#include "support/saved_bills.h"
#include "support/test_data_file.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace lekha;
using namespace lekha::years;
using lekha::test::addBatchRow;
using lekha::test::addLine;
using lekha::test::TestDataFile;

namespace {

constexpr const char* kItemName = "Paracetamol 500";
constexpr const char* kBatchName = "B12";
const QString kItem = QString::fromLatin1(kItemName);
const QString kBatch = QString::fromLatin1(kBatchName);

// A data file with the parties, and the product with its batch row of `typedOpening`.
struct StockBooks : test::SavedBills {
    // `typedOpening` is kept in D_OP_STOCK, apart from OP_BAL, which a recount writes as the typed
    // opening plus the stock-in lines.
    explicit StockBooks(double typedOpening = 0)
    {
        test::addProduct(test::madeProduct(QStringLiteral("PARA500"), kItem));
        test::addBatch(file, kItem, kBatch, typedOpening);
    }

    // Document `number` of `kind` with lines of the product in its batch: each pair a quantity
    // (below 0 a minus line) and its free quantity.
    void store(const entry::DocKind& kind, qint64 number,
               std::initializer_list<std::pair<double, double>> quantities)
    {
        // `number` counts within a kind, so a test can use 1 for a sale and a purchase alike.
        // Price and tax only complete the line; the checks look at quantities.
        std::vector<test::TypedLine> lines;
        for (const auto& [qty, free] : quantities)
            lines.push_back({.item = kItemName,
                             .qty = qty,
                             .price = 10,
                             .tax = 0,
                             .free = free,
                             .batch = kBatchName});
        test::storeTyped(kind, {number, test::kSaleDate, test::partyOf(kind)}, lines);
    }

    // Every movement of the batch row at `value`, as a file restored from an older copy leaves
    // them: what the saves counted is the recount's to count again.
    void staleMovements(double value)
    {
        // D_OP_STOCK must stay out of this list, as the recount builds OP_BAL from it. There is no
        // WHERE, so the batch rows of the whole file are overwritten.
        file.exec(QStringLiteral("UPDATE %1 SET OP_BAL = ?, PUR = ?, PUR_FREE = ?, PUR_RET = ?, "
                                 "PUR_RET_FREE = ?, SALE = ?, SALE_FREE = ?, SALE_RET = ?, "
                                 "SALE_RET_FREE = ?, D_QTY_OUT = ?, STOCK = ?")
                      .arg(db::yt("SCHEEMS")),
                  {value, value, value, value, value, value, value, value, value, value, value});
    }
};

double column(TestDataFile& file, const char* name, const QString& item = kItem,
              const QString& batch = kBatch)
{
    return test::batchColumn(file, name, item, batch).toDouble();
}

// Recounts the whole file and returns the error text, empty when it went well.
QString recompute()
{
    QSqlDatabase db = db::connection();
    return test::told(recomputeAllBatchStock(test::workingBooks()));
}

}  // namespace

// 10 + 2 bought less 3 + 1 sold leaves 8. The 7 written in between equals none of the expected
// figures, so they have to come from the recount.
TEST(BatchStock, FreeGoodsMoveStockLikePaidOnes)
{
    StockBooks b;
    TestDataFile& file = b.file;
    b.store(entry::kPurchaseKind, 1, {{10, 2}});
    b.store(entry::kSaleKind, 1, {{3, 1}});
    EXPECT_EQ(column(file, "STOCK"), 8) << "the saves' own count";
    b.staleMovements(7);

    EXPECT_EQ(recompute(), QString());
    EXPECT_EQ(column(file, "PUR"), 10);
    EXPECT_EQ(column(file, "PUR_FREE"), 2);
    EXPECT_EQ(column(file, "SALE"), 3);
    EXPECT_EQ(column(file, "SALE_FREE"), 1);
    EXPECT_EQ(column(file, "STOCK"), 8);
    EXPECT_STREQ(kStockUpdated, " Stock Updated Successfully");
}

// A stock journal's paid and free goods share one column: 5 + 1 goes into OP_BAL and 2 + 1 into
// D_QTY_OUT. The returns keep the two apart, so SALE_RET is 4 and SALE_RET_FREE 1.
TEST(BatchStock, StockJournalsCountIntoTheOpeningAndBreakageIntoTheOutgoing)
{
    StockBooks b;
    TestDataFile& file = b.file;
    b.store(entry::kStockInKind, 1, {{5, 1}});
    b.store(entry::kSalesReturnKind, 1, {{4, 1}});
    b.store(entry::kStockOutKind, 1, {{2, 1}});
    b.store(entry::kPurchaseReturnKind, 1, {{1, 1}});
    EXPECT_EQ(column(file, "STOCK"), 6) << "the saves' own count";
    b.staleMovements(7);

    EXPECT_EQ(recompute(), QString());
    EXPECT_EQ(column(file, "OP_BAL"), 6);
    EXPECT_EQ(column(file, "D_QTY_OUT"), 3);
    EXPECT_EQ(column(file, "SALE_RET"), 4);
    EXPECT_EQ(column(file, "SALE_RET_FREE"), 1);
    EXPECT_EQ(column(file, "PUR_RET"), 1);
    EXPECT_EQ(column(file, "PUR_RET_FREE"), 1);
    EXPECT_EQ(column(file, "STOCK"), 6 + 5 - 3 - 2);
}

// OP_BAL is 25 + 5 + 1 = 31 and the stock 31 - 4 = 27. The recount has to start from the typed 25,
// since OP_BAL itself holds 7 by then.
TEST(BatchStock, ARecountKeepsTheOpeningStockTypedForABatch)
{
    StockBooks b(/*typedOpening=*/25);
    TestDataFile& file = b.file;
    b.store(entry::kStockInKind, 1, {{5, 1}});
    b.store(entry::kSaleKind, 1, {{4, 0}});
    b.staleMovements(7);

    EXPECT_EQ(recompute(), QString());
    EXPECT_EQ(column(file, "OP_BAL"), 31);
    EXPECT_EQ(column(file, "STOCK"), 27);
    EXPECT_EQ(column(file, "D_OP_STOCK"), 25);

    // A stock journal's save recounts its own kind the same way.
    b.store(entry::kStockInKind, 2, {{2, 0}});
    // 25 + 6 + 2. Adding the journals to the 31 already in OP_BAL would give 39 and count the
    // first one twice.
    EXPECT_EQ(column(file, "OP_BAL"), 33);
    EXPECT_EQ(column(file, "STOCK"), 29);
}

TEST(BatchStock, ABatchWithoutLinesEndsAtItsTypedOpeningAndTwoRunsAgree)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addBatchRow(file, kItem, kBatch, 0, /*movements=*/7);
    addBatchRow(file, QStringLiteral("Soap"), QStringLiteral(" "), /*typedOpening=*/4, 9);

    EXPECT_EQ(recompute(), QString());
    for (const char* c : {"OP_BAL", "PUR", "PUR_FREE", "PUR_RET", "PUR_RET_FREE", "SALE",
                          "SALE_FREE", "SALE_RET", "SALE_RET_FREE", "D_QTY_OUT", "STOCK"})
        EXPECT_EQ(column(file, c), 0) << c;
    EXPECT_EQ(column(file, "STOCK", QStringLiteral("Soap"), QStringLiteral(" ")), 4);

    // If the second run added the typed 4 to the OP_BAL left by the first, the stock would be 8.
    EXPECT_EQ(recompute(), QString());
    EXPECT_EQ(column(file, "STOCK", QStringLiteral("Soap"), QStringLiteral(" ")), 4);
}

// The sum expected is 10 + 1 + 100 = 111: the line in other letter case and the one given year 4
// count, the two lines of 50 do not. The apostrophe would end an SQL text literal if the name were
// pasted into a statement unescaped.
TEST(BatchStock, OnlyLinesOfTheSameProductAndBatchCount)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    const QString quoted = QStringLiteral("D'Souza Soap 100g");
    addBatchRow(file, quoted, kBatch);
    addBatchRow(file, quoted, kBatch);  // a second row of the same batch gets the same sums
    addLine(file, "PUR", quoted, kBatch, 10, 0);
    addLine(file, "PUR", quoted.toUpper(), QStringLiteral("b12"), 1, 0);  // case is no matter
    addLine(file, "PUR", quoted, QStringLiteral("B-12"), 50, 0);          // another batch
    addLine(file, "PUR", QStringLiteral("Ghost"), kBatch, 50, 0);         // no row: no row made
    addLine(file, "PUR", quoted, kBatch, 100, 0, /*year=*/4);

    EXPECT_EQ(recompute(), QString());
    EXPECT_EQ(
        file.scalar(
                QStringLiteral("SELECT COUNT(*) FROM %1 WHERE STOCK = 111").arg(db::yt("SCHEEMS")))
            .toInt(),
        2);
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::yt("SCHEEMS"))).toInt(),
              2);
}

// The movements start at 1, so a column that was not recounted can be told by its 1. With only the
// sale kind asked for, SALE becomes 3, and the stock is worked out from fresh and old columns
// together: 5 - 7 = -2.
TEST(BatchStock, ASaveRecountsOnlyItsOwnKindOfLineThenTheStock)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addBatchRow(file, kItem, kBatch, 0, /*movements=*/1);
    addLine(file, "SALES", kItem, kBatch, 3, 1);
    addLine(file, "PUR", kItem, kBatch, 40, 0);

    QSqlDatabase db = db::connection();
    QString error;
    ASSERT_TRUE(
        updateBatchStock(test::workingBooks(), kItem, kBatch, {StockLines::Sale}).ok(&error))
        << error.toStdString();
    EXPECT_EQ(column(file, "SALE"), 3);
    EXPECT_EQ(column(file, "SALE_FREE"), 1);
    EXPECT_EQ(column(file, "PUR"), 1) << "purchases wait for their own save";
    // (1 + 1 + 1 + 1 + 1) - (3 + 1 + 1 + 1 + 1)
    EXPECT_EQ(column(file, "STOCK"), -2);

    // Without a list of kinds all of them are recounted: the purchase of 40 comes in and the
    // leftover ones go to zero, so 40 - 3 - 1 = 36.
    ASSERT_TRUE(updateBatchStock(test::workingBooks(), kItem, kBatch));
    EXPECT_EQ(column(file, "STOCK"), 40 - 4);
}

// SUM over no rows is NULL in SQL; the caller must still get a value holding zeros, not an empty
// optional.
TEST(BatchStock, MovementSumsOfNoLinesAreZero)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    QSqlDatabase db = db::connection();
    const auto sums =
        movementSums(test::workingBooks(), StockLines::PurchaseReturn, kItem, kBatch, nullptr);
    ASSERT_TRUE(sums.has_value());
    EXPECT_EQ(sums->qty, 0);
    EXPECT_EQ(sums->free, 0);
}

// The trigger fires only on updates that set STOCK, so the movement columns can be written before
// the failure. It has to be created after staleMovements, which sets STOCK itself and would be
// stopped.
TEST(BatchStock, AFailedRecountChangesNothingAndSaysWhy)
{
    StockBooks b;
    TestDataFile& file = b.file;
    b.store(entry::kPurchaseKind, 1, {{10, 0}});
    b.staleMovements(7);
    // The last statement, the stock formula, fails after the movements were written.
    file.exec(QStringLiteral("CREATE TRIGGER stock_locked BEFORE UPDATE OF STOCK ON %1 "
                             "BEGIN SELECT RAISE(ABORT, 'stock is locked'); END")
                  .arg(db::yt("SCHEEMS")));

    EXPECT_TRUE(recompute().contains(QStringLiteral("stock is locked")));
    // The purchase line would make this 10; the 7 shows that movements already written were taken
    // back with the failed step.
    EXPECT_EQ(column(file, "PUR"), 7);
}

// A line of -2 adds 2 to the return column and takes nothing off SALE or PUR. Sales returns are 1
// + 2 and purchase returns 2, which leaves 50 + 10 + 3 - 3 - 1 - 2 = 57.
TEST(BatchStock, AMinusSaleOrPurchaseLineCountsAsItsReturn)
{
    StockBooks b(50);
    TestDataFile& file = b.file;
    b.store(entry::kSaleKind, 1, {{3, 1}, {-2, 0}});
    b.store(entry::kSalesReturnKind, 1, {{1, 0}});
    b.store(entry::kPurchaseKind, 1, {{10, 0}, {-2, 0}});
    b.staleMovements(7);

    QSqlDatabase db = db::connection();
    ASSERT_TRUE(updateBatchStock(test::workingBooks(), kItem, kBatch));
    EXPECT_EQ(column(file, "SALE"), 3);
    EXPECT_EQ(column(file, "SALE_RET"), 1 + 2);
    EXPECT_EQ(column(file, "PUR"), 10);
    EXPECT_EQ(column(file, "PUR_RET"), 2);
    const double stock = column(file, "STOCK");
    EXPECT_EQ(stock, 50 + 10 + 3 - 3 - 1 - 2);

    ASSERT_EQ(recompute(), QString());
    EXPECT_EQ(column(file, "STOCK"), stock) << "the recount follows the same rule";
    EXPECT_EQ(column(file, "SALE_RET"), 3);
}

namespace {

struct RecountLine {
    const char* table;
    QVariant qty;
    QVariant free;
    QVariant sign;  // D_QTY_SIN of a sale or purchase line; none for the other kinds
};

// `name` serves as the batch name too, which keeps the lines of one case out of the others, so the
// names must differ.
struct RecountCase {
    const char* name;
    QVariant typedOpening;
    std::vector<RecountLine> lines;
    // OP_BAL, PUR, PUR_FREE, SALE, SALE_FREE, PUR_RET, PUR_RET_FREE, SALE_RET, SALE_RET_FREE,
    // D_QTY_OUT
    std::array<double, 10> movements;
};

// RecountCase::movements, this list and the indices in stockOf share one order; moving a name here
// means moving the numbers in the cases and the formula too.
constexpr const char* kMovementColumns[] = {"OP_BAL",        "PUR",      "PUR_FREE",     "SALE",
                                            "SALE_FREE",     "PUR_RET",  "PUR_RET_FREE", "SALE_RET",
                                            "SALE_RET_FREE", "D_QTY_OUT"};

// STOCK as the stock formula adds the columns up, in its order.
double stockOf(const std::array<double, 10>& m)
{
    // The test compares doubles exactly, so the order of adding matters as much as the terms.
    return (m[0] + m[1] + m[7] + m[2] + m[8]) - (m[3] + m[5] + m[4] + m[6] + m[9]);
}

}  // namespace

TEST(BatchStock, ARecountSumsEveryKindOfLineAsItAlwaysHas)
{
    const QVariant none;
    const QString minus = QStringLiteral("-");
    // Tenths come to the decimal's own double whatever order they are added in: 0.1 + 0.7 +
    // 0.3 and 0.1 + 0.3 + 0.7 part in doubles, and both are 1.1.
    const double tenths = 1.1;
    // Makes sure that the two orders do part in doubles; otherwise the tenths case could pass with
    // plain adding.
    ASSERT_NE(0.1 + 0.7 + 0.3, 0.1 + 0.3 + 0.7);
    // In the second case the quantities are positive and the sign column alone makes a line a
    // return, so SALE_RET is 3 + 1. In the third a null or "abc" counts 0 while its partner still
    // counts, so ST_PUR gives 0 + 3 to OP_BAL, and the text "4" counts as 4.
    const std::vector<RecountCase> cases = {
        {"every kind",
         25,
         {{"ST_PUR", 5, 1, none},
          {"PUR", 10, 2, none},
          {"SALES", 3, 1, none},
          {"PRR", 1, 1, none},
          {"SRR", 4, 1, none},
          {"ST_RET", 2, 1, none}},
         {31, 10, 2, 3, 1, 1, 1, 4, 1, 3}},
        {"a minus line is its return, any other sign its own kind",
         0,
         {{"SALES", 3, 1, minus},
          {"SALES", 2, 0, QStringLiteral("+")},
          {"SALES", 1, 0, QString()},
          {"PUR", 4, 1, minus},
          {"PUR", 6, 0, none},
          {"SRR", 1, 0, none},
          {"PRR", 2, 0, none}},
         {0, 6, 0, 3, 0, 4 + 2, 1, 3 + 1, 1, 0}},
        {"an empty or unreadable quantity counts nothing",
         none,
         {{"ST_PUR", none, 3, none},
          {"ST_RET", 2, none, none},
          {"PUR", QStringLiteral("abc"), 2, none},
          {"SALES", QStringLiteral("4"), none, none}},
         {3, 0, 2, 4, 0, 0, 0, 0, 0, 2}},
        {"tenths in any order",
         0,
         {{"SALES", 0.1, 0, none},
          {"SALES", 0.7, 0, none},
          {"SALES", 0.3, 0, none},
          {"PRR", 0.7, 0, none},
          {"PRR", 0.3, 0, none},
          {"PUR", 0.1, 0, minus}},
         {0, 0, 0, tenths, 0, tenths, 0, 0, 0, 0}},
        // A piece of a pack of three, sold in the second unit, is no thousandth: it is not
        // rounded to 0.333, and three of them make the pack.
        {"a third as it stands",
         0,
         {{"SALES", 1.0 / 3, 0, none}},
         {0, 0, 0, 1.0 / 3, 0, 0, 0, 0, 0, 0}},
        {"three thirds and a tenth",
         0,
         {{"SALES", 1.0 / 3, 0, none},
          {"SALES", 1.0 / 3, 0, none},
          {"SALES", 1.0 / 3, 0, none},
          {"SALES", 0.1, 0, none}},
         {0, 0, 0, 1.1, 0, 0, 0, 0, 0, 0}},
    };

    TestDataFile file;
    ASSERT_TRUE(file.ok());
    for (const RecountCase& c : cases) {
        const QString batch = QString::fromLatin1(c.name);
        // The row starts with counts of 9, which no case expects in these columns, so a row the
        // recount passed over would fail.
        file.exec(QStringLiteral("INSERT INTO %1 (SG_NAME, BATCH, D_OP_STOCK, OP_BAL, PUR, SALE, "
                                 "STOCK) VALUES (?, ?, ?, 9, 9, 9, 9)")
                      .arg(db::yt("SCHEEMS")),
                  {kItem, batch, c.typedOpening});
        for (const RecountLine& l : c.lines) {
            const QString table = db::yt(QString::fromLatin1(l.table));
            // isValid() and not isNull(): a QVariant holding a null QString is valid, so that line
            // is stored with an empty sign, whereas `none` leaves the column out of the statement.
            if (l.sign.isValid())
                file.exec(QStringLiteral("INSERT INTO %1 (ITEM, D_batch, QTY, DIT_SL, D_QTY_SIN) "
                                         "VALUES (?, ?, ?, ?, ?)")
                              .arg(table),
                          {kItem, batch, l.qty, l.free, l.sign});
            else
                file.exec(QStringLiteral("INSERT INTO %1 (ITEM, D_batch, QTY, DIT_SL) "
                                         "VALUES (?, ?, ?, ?)")
                              .arg(table),
                          {kItem, batch, l.qty, l.free});
        }
    }

    ASSERT_EQ(recompute(), QString());
    for (const RecountCase& c : cases) {
        const QString batch = QString::fromLatin1(c.name);
        for (std::size_t i = 0; i < c.movements.size(); ++i)
            EXPECT_EQ(column(file, kMovementColumns[i], kItem, batch), c.movements[i])
                << c.name << ": " << kMovementColumns[i];
        EXPECT_EQ(column(file, "STOCK", kItem, batch), stockOf(c.movements)) << c.name;
    }
}

// The minus line lies in the sales table itself, so it must survive the loss of the return tables:
// SALE_RET is 2 and the stock 10 + 2 - 3 - 1 = 8.
TEST(BatchStock, AYearWithoutTheReturnTablesStillCountsMinusLinesAsReturns)
{
    StockBooks b(10);
    TestDataFile& file = b.file;
    b.store(entry::kSaleKind, 1, {{3, 1}, {-2, 0}});
    b.staleMovements(7);
    // Dropped only after the save, just before the recount. A kind whose table is gone counts as
    // zero, so OP_BAL is the typed 10 alone.
    for (const char* table : {"SRR", "PRR", "ST_PUR", "ST_RET"})
        file.exec(QStringLiteral("DROP TABLE %1").arg(db::yt(QString::fromLatin1(table))));

    ASSERT_EQ(recompute(), QString());
    EXPECT_EQ(column(file, "SALE"), 3);
    EXPECT_EQ(column(file, "SALE_RET"), 2);
    EXPECT_EQ(column(file, "PUR_RET"), 0);
    EXPECT_EQ(column(file, "OP_BAL"), 10);
    EXPECT_EQ(column(file, "D_QTY_OUT"), 0);
    EXPECT_EQ(column(file, "STOCK"), 10 + 2 - 3 - 1);
}
