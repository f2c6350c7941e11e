/*
 * Checks how a batch's stock is rebuilt from the lines of bills and journals. Most tests put a
 * batch row in with addBatch and lines in with addLine, run the recount of all batches or
 * updateBatchStock for one, and read the batch's columns back. The recount first sums lines into
 * movement columns, then works STOCK out from them: opening, purchases and sale returns add, while
 * sales, purchase returns and D_QTY_OUT take away, free quantities included.
 */
#include "engine/years/stock_formula.h"

#include "engine/db/database.h"
#include "engine/years/year_rows.h"
#include "support/test_data_file.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::years;
using lekha::test::addBatch;
using lekha::test::addLine;
using lekha::test::TestDataFile;

namespace {

const QString kItem = QStringLiteral("Paracetamol 500");
const QString kBatch = QStringLiteral("B12");

double column(TestDataFile& file, const char* name, const QString& item = kItem,
              const QString& batch = kBatch)
{
    return test::batchColumn(file, name, item, batch).toDouble();
}

// Returns the recount's message, which is empty on success and gives the reason on failure, so the
// tests compare it with an empty string.
QString recompute()
{
    QSqlDatabase db = db::connection();
    return recomputeAllBatchStock(db);
}

}  // namespace

TEST(BatchStock, FreeGoodsMoveStockLikePaidOnes)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok()) << file.error().toStdString();
    addBatch(file, kItem, kBatch);
    addLine(file, "PUR", kItem, kBatch, 10, 2);
    addLine(file, "SALES", kItem, kBatch, 3, 1);

    EXPECT_EQ(recompute(), QString());
    EXPECT_EQ(column(file, "PUR"), 10);
    EXPECT_EQ(column(file, "PUR_FREE"), 2);
    EXPECT_EQ(column(file, "SALE"), 3);
    EXPECT_EQ(column(file, "SALE_FREE"), 1);
    EXPECT_EQ(column(file, "STOCK"), 8);
    EXPECT_STREQ(kStockUpdated, " Stock Updated Successfully");
}

TEST(BatchStock, StockJournalsCountIntoTheOpeningAndBreakageIntoTheOutgoing)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addBatch(file, kItem, kBatch);
    addLine(file, "ST_PUR", kItem, kBatch, 5, 1);
    addLine(file, "ST_RET", kItem, kBatch, 2, 1);
    addLine(file, "SRR", kItem, kBatch, 4, 1);
    addLine(file, "PRR", kItem, kBatch, 1, 1);

    EXPECT_EQ(recompute(), QString());
    // ST_PUR's 5 + 1 goes into the opening and ST_RET's 2 + 1 into D_QTY_OUT. Paid and free share
    // one column here, while the returns below keep them apart.
    EXPECT_EQ(column(file, "OP_BAL"), 6);
    EXPECT_EQ(column(file, "D_QTY_OUT"), 3);
    EXPECT_EQ(column(file, "SALE_RET"), 4);
    EXPECT_EQ(column(file, "SALE_RET_FREE"), 1);
    EXPECT_EQ(column(file, "PUR_RET"), 1);
    EXPECT_EQ(column(file, "PUR_RET_FREE"), 1);
    EXPECT_EQ(column(file, "STOCK"), 6 + 5 - 3 - 2);
}

TEST(BatchStock, ARecountKeepsTheOpeningStockTypedForABatch)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addBatch(file, kItem, kBatch, /*typedOpening=*/25);
    addLine(file, "ST_PUR", kItem, kBatch, 5, 1);
    addLine(file, "SALES", kItem, kBatch, 4, 0);

    EXPECT_EQ(recompute(), QString());
    // 25 typed plus 5 + 1 from the journal. The typed figure stays by itself in D_OP_STOCK, so the
    // next recount starts from 25 again and not from 31.
    EXPECT_EQ(column(file, "OP_BAL"), 31);
    EXPECT_EQ(column(file, "STOCK"), 27);
    EXPECT_EQ(column(file, "D_OP_STOCK"), 25);

    // A stock journal's save recounts its own kind the same way.
    addLine(file, "ST_PUR", kItem, kBatch, 2, 0);
    QSqlDatabase db = db::connection();
    ASSERT_TRUE(updateBatchStock(db, kItem, kBatch, {StockLines::StockJournalIn}));
    // 25 + 6 + 2: the journal lines are summed anew on top of the typed 25, and STOCK follows with
    // 33 - 4.
    EXPECT_EQ(column(file, "OP_BAL"), 33);
    EXPECT_EQ(column(file, "STOCK"), 29);
}

TEST(BatchStock, ABatchWithoutLinesEndsAtItsTypedOpeningAndTwoRunsAgree)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // The 7 sits in the movement columns with no line behind it, so the recount has to write zeros
    // over it and may not skip a batch without lines.
    addBatch(file, kItem, kBatch, 0, /*movements=*/7);
    addBatch(file, QStringLiteral("Soap"), QStringLiteral(" "), /*typedOpening=*/4, 9);

    EXPECT_EQ(recompute(), QString());
    for (const char* c : {"OP_BAL", "PUR", "PUR_FREE", "PUR_RET", "PUR_RET_FREE", "SALE",
                          "SALE_FREE", "SALE_RET", "SALE_RET_FREE", "D_QTY_OUT", "STOCK"})
        EXPECT_EQ(column(file, c), 0) << c;
    EXPECT_EQ(column(file, "STOCK", QStringLiteral("Soap"), QStringLiteral(" ")), 4);

    // A formula that built on the previous STOCK would drift from one run to the next.
    EXPECT_EQ(recompute(), QString());
    EXPECT_EQ(column(file, "STOCK", QStringLiteral("Soap"), QStringLiteral(" ")), 4);
}

TEST(BatchStock, OnlyLinesOfTheSameProductAndBatchCount)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    const QString quoted = QStringLiteral("D'Souza Soap 100g");
    addBatch(file, quoted, kBatch);
    addBatch(file, quoted, kBatch);  // a second row of the same batch gets the same sums
    addLine(file, "PUR", quoted, kBatch, 10, 0);
    addLine(file, "PUR", quoted.toUpper(), QStringLiteral("b12"), 1, 0);  // case is no matter
    addLine(file, "PUR", quoted, QStringLiteral("B-12"), 50, 0);          // another batch
    addLine(file, "PUR", QStringLiteral("Ghost"), kBatch, 50, 0);         // no row: no row made
    addLine(file, "PUR", quoted, kBatch, 100, 0, /*year=*/4);

    EXPECT_EQ(recompute(), QString());
    // 10 + 1 + 100 = 111 on both rows; the 50 of B-12 and the 50 of Ghost stay out.
    EXPECT_EQ(
        file.scalar(
                QStringLiteral("SELECT COUNT(*) FROM %1 WHERE STOCK = 111").arg(db::yt("SCHEEMS")))
            .toInt(),
        2);
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::yt("SCHEEMS"))).toInt(),
              2);
}

TEST(BatchStock, ASaveRecountsOnlyItsOwnKindOfLineThenTheStock)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addBatch(file, kItem, kBatch, 0, /*movements=*/1);
    addLine(file, "SALES", kItem, kBatch, 3, 1);
    addLine(file, "PUR", kItem, kBatch, 40, 0);

    QSqlDatabase db = db::connection();
    QString error;
    // Naming a kind limits the recount to that kind's columns. The other movement columns keep the
    // 1 they were given, STOCK is worked out from this mix, and it may fall below zero.
    ASSERT_TRUE(updateBatchStock(db, kItem, kBatch, {StockLines::Sale}, &error))
        << error.toStdString();
    EXPECT_EQ(column(file, "SALE"), 3);
    EXPECT_EQ(column(file, "SALE_FREE"), 1);
    EXPECT_EQ(column(file, "PUR"), 1) << "purchases wait for their own save";
    // (1 + 1 + 1 + 1 + 1) - (3 + 1 + 1 + 1 + 1)
    EXPECT_EQ(column(file, "STOCK"), -2);

    ASSERT_TRUE(updateBatchStock(db, kItem, kBatch));
    EXPECT_EQ(column(file, "STOCK"), 40 - 4);
}

TEST(BatchStock, MovementSumsOfNoLinesAreZero)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    QSqlDatabase db = db::connection();
    // No lines is still an answer: the optional holds two zeros. SUM over no rows is NULL in SQL,
    // and that must not come out as a missing result.
    const auto sums = movementSums(db, StockLines::PurchaseReturn, kItem, kBatch);
    ASSERT_TRUE(sums.has_value());
    EXPECT_EQ(sums->qty, 0);
    EXPECT_EQ(sums->free, 0);
}

TEST(BatchStock, AFailedRecountChangesNothingAndSaysWhy)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addBatch(file, kItem, kBatch, 0, 7);
    addLine(file, "PUR", kItem, kBatch, 10, 0);
    // The last statement, the stock formula, fails after the movements were written.
    file.exec(QStringLiteral("CREATE TRIGGER stock_locked BEFORE UPDATE OF STOCK ON %1 "
                             "BEGIN SELECT RAISE(ABORT, 'stock is locked'); END")
                  .arg(db::yt("SCHEEMS")));

    EXPECT_TRUE(recompute().contains(QStringLiteral("stock is locked")));
    // ABORT undoes just the statement that raised it, so PUR is back at 7 only because the
    // movements written earlier are rolled back too; otherwise it would read 10.
    EXPECT_EQ(column(file, "PUR"), 7);
}

TEST(BatchStock, AMinusSaleOrPurchaseLineCountsAsItsReturn)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addBatch(file, kItem, kBatch, 50);
    addLine(file, "SALES", kItem, kBatch, 3, 1);
    addLine(file, "SRR", kItem, kBatch, 1, 0);
    addLine(file, "PUR", kItem, kBatch, 10, 0);
    // A minus line holds a plain 2 in QTY and its sign in D_QTY_SIN, so the quantity alone doesn't
    // tell a sale from a return.
    for (const char* table : {"SALES", "PUR"})
        file.exec(QStringLiteral("INSERT INTO %1 (ITEM, D_batch, QTY, DIT_SL, D_QTY_SIN) "
                                 "VALUES (?, ?, 2, 0, '-')")
                      .arg(db::yt(QString::fromLatin1(table))),
                  {kItem, kBatch});

    QSqlDatabase db = db::connection();
    ASSERT_TRUE(updateBatchStock(db, kItem, kBatch));
    EXPECT_EQ(column(file, "SALE"), 3);
    EXPECT_EQ(column(file, "SALE_RET"), 1 + 2);
    EXPECT_EQ(column(file, "PUR"), 10);
    EXPECT_EQ(column(file, "PUR_RET"), 2);
    const double stock = column(file, "STOCK");
    // Opening 50, bought 10 and sale returns 3, less 3 + 1 sold and 2 returned on purchases, gives
    // 57.
    EXPECT_EQ(stock, 50 + 10 + 3 - 3 - 1 - 2);

    ASSERT_EQ(recompute(), QString());
    EXPECT_EQ(column(file, "STOCK"), stock) << "the recount follows the same rule";
    EXPECT_EQ(column(file, "SALE_RET"), 3);
}
