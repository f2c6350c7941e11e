/*
 * Follows the report of batches near expiry through its stages: the limit month counted from a
 * date, the test of one expiry text against that limit, the list loaded from the batch table, and
 * the rows and total as printed. Cases that need stored batches make a TestDataFile first, fill
 * SCHEEMS through it and load the list through test::workingBooks(). The other cases work on plain
 * values and need no file.
 */
#include "engine/dialogs/expiry_report.h"

#include "engine/db/database.h"
#include "support/process_books.h"
#include "support/qt_print.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::dialogs;
using lekha::test::TestDataFile;

namespace {

// Expiry and stock are variants so that a default QVariant() can store NULL. Every batch gets the
// making date 01/24, which the list case reads back as madeOn.
void addBatch(TestDataFile& file, const char* item, const char* batch, const QVariant& expiry,
              const QVariant& stock, const char* manufacturer = "")
{
    file.exec(QStringLiteral("INSERT INTO %1 (SG_NAME, BATCH, EXPIRY, STOCK, MANUF, MFGDT) "
                             "VALUES (?, ?, ?, ?, ?, '01/24')")
                  .arg(db::yt("SCHEEMS")),
              {item, batch, expiry, stock, manufacturer});
}

}  // namespace

TEST(ExpiryLimit, TheLimitMonthCarriesIntoTheNextYear)
{
    // 12 + 3 = 15 runs three months past December, so the limit is month 3 of year 27; the year is
    // held in two digits.
    const LimitMonth march27 = limitMonth(QDate(2026, 12, 15), 3);
    EXPECT_EQ(march27.month, 3);
    EXPECT_EQ(march27.year, 27);
    // An offset of 0 must leave December as month 12 of its own year; a bare remainder by 12 would
    // give month 0.
    const LimitMonth same = limitMonth(QDate(2026, 12, 31), 0);
    EXPECT_EQ(same.month, 12);
    EXPECT_EQ(same.year, 26);
    // 1 + 13 = 14 gives February, and the 31st does not push it into March.
    EXPECT_EQ(limitMonth(QDate(2024, 1, 31), 13).month, 2);
}

TEST(ExpiryLimit, BatchesExpiringByTheLimitMonthAreShort)
{
    const LimitMonth limit = limitMonth(QDate(2026, 12, 1), 3);  // March 2027
    // The year decides before the month: 11/26 is short although 11 is above 3. Two-digit and
    // four-digit years compare alike, and 99 lies after 27. With an unreadable month the year
    // alone decides, and a text without any date counts as short.
    const struct {
        const char* expiry;
        bool shortOfExpiry;
    } cases[] = {
        {"03/27", true},  {"11/26", true},     {"01/20", true},    {"04/27", false},
        {"02/28", false}, {"03/2027", true},   {"04/2027", false}, {"3/27", true},
        {"", true},       {"  03/27  ", true}, {"ab/27", true},    {"ab/28", false},
        {"none", true},   {"12/99", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isShortOfExpiry(c.expiry, limit), c.shortOfExpiry) << c.expiry;

    const LimitMonth now = limitMonth(QDate(2026, 12, 1), 0);
    EXPECT_TRUE(isShortOfExpiry("12/26", now));
    EXPECT_FALSE(isShortOfExpiry("01/27", now));
}

TEST(ExpiryList, ListsShortBatchesByProductNameAndTotalsTheirStock)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addBatch(file, "Paracetamol 500", "P1", "01/27", 10, "Cipla");
    addBatch(file, "Amoxicillin", "A9", "05/27", 4);  // after the limit month
    addBatch(file, "Amoxicillin", "A7", "02/27", 12.5);
    addBatch(file, "Paracetamol 500", "P2", "11/26", 3);
    addBatch(file, "Cough Syrup", "C1", QVariant(), QVariant());  // no expiry, no stock
    const ExpiryList list = loadExpiryList(test::workingBooks(), QDate(2026, 12, 10), 3);
    // The limit is March 2027, so only batch A9 of 05/27 drops out.
    ASSERT_EQ(list.rows.size(), 4u);
    EXPECT_EQ(list.rows[0].item, "Amoxicillin");
    EXPECT_EQ(list.rows[0].batch, "A7");
    EXPECT_EQ(list.rows[0].stock, "12.5");
    EXPECT_EQ(list.rows[1].item, "Cough Syrup");
    EXPECT_EQ(list.rows[1].stock, "");
    EXPECT_EQ(list.rows[2].item, "Paracetamol 500");
    EXPECT_EQ(list.rows[3].item, "Paracetamol 500") << "one row per batch";
    EXPECT_EQ(list.rows[2].madeOn, "01/24");
    // 12.5 + 10 + 3 = 25.5; the NULL stock adds nothing and the 4 of the batch left out is not
    // counted.
    EXPECT_DOUBLE_EQ(list.stockTotal, 25.5);
    EXPECT_EQ(expiryTotalText(list.stockTotal), "Rs. 25.50");
    EXPECT_EQ(expiryTotalText(123456.5), "Rs. 1,23,456.50");
}

TEST(ExpiryList, AnUnreadableBatchTableGivesAnEmptyList)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    file.exec(QStringLiteral("DROP TABLE %1").arg(db::yt("SCHEEMS")));
    const ExpiryList list = loadExpiryList(test::workingBooks(), QDate(2026, 12, 10), 3);
    EXPECT_TRUE(list.rows.empty());
    EXPECT_EQ(list.stockTotal, 0);
}

TEST(ExpiryPrint, StockPrintsWholeWithHalvesToEvenAndNothingBelowZero)
{
    // The cells run product, batch, expiry, manufacturer, making date, stock.
    const std::vector<QStringList> grid = {
        {"Amoxicillin", "A7", "02/27", "", "01/24", "12.5"},
        {"", "", "", "", "", ""},
        {"Cough Syrup", "C1", "", "", "", "13.5"},
        {"Paracetamol 500", "P1", "01/27", "Cipla", "01/24", "-4"},
        {"Eye Drops", "E1", "12/26", "", "", ""},
    };
    const std::vector<ExpiryPrintRow> rows = expiryPrintRows(grid);
    ASSERT_EQ(rows.size(), 4u) << "a row without a product is left out";
    // Both halves are needed: 12.5 goes down to 12 and 13.5 up to 14, where rounding halves up
    // would give 13 and 14.
    EXPECT_EQ(rows[0].stock, 12);
    EXPECT_EQ(rows[1].stock, 14);
    EXPECT_EQ(rows[2].stock, 0);
    EXPECT_EQ(rows[3].stock, 0);
    EXPECT_EQ(rows[2].manufacturer, "Cipla");
}
