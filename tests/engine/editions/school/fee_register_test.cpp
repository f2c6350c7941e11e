// The fee collection register: a period's fee bills, one row each with its heads' amounts and
// its total, then an empty row, TOTAL and END.

#include "engine/editions/school/fee_register.h"
#include "engine/db/database.h"
#include "support/code_masters.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::school;
using lekha::test::TestDataFile;

namespace {

void line(TestDataFile& file, int bill, const QDate& date, const char* head, double amount)
{
    file.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BlDATE, NAME, FEENAME, AMOUNT) "
                             "VALUES (?, ?, 'Ravi', ?, ?)")
                  .arg(db::yt("NFEE")),
              {bill, date, QString::fromLatin1(head), amount});
}

struct RegisterBooks {
    TestDataFile file;
    RegisterBooks()
    {
        for (const char* head : {"TUITION FEE", "BUS", "ADMISSION"})
            test::addProductGroup(QString::fromLatin1(head));
    }
};

}  // namespace

TEST(FeeRegister, NoBillGivesAnEmptyRowThenTotalWithNothingAndEnd)
{
    RegisterBooks b;
    ASSERT_TRUE(b.file.ok());
    const auto read = feeRegisterGrid(test::workingBooks(), QDate(2024, 4, 1), QDate(2024, 4, 30));
    ASSERT_TRUE(read.ok()) << qPrintable(read.error());
    const std::vector<QStringList>& grid = *read;
    ASSERT_EQ(grid.size(), 4u);
    EXPECT_EQ(grid[0], (QStringList{"SL", "DATE", "NAME", "BILL NO", "ADMISS", "BUS", "TUITIO",
                                    "TOTAL"}));
    EXPECT_EQ(grid[1], (QStringList{"1", "", "", "", "", "", "", ""}));
    EXPECT_EQ(grid[2], (QStringList{"2", "TOTAL", "", "", "0", "0", "0", "0"}));
    EXPECT_EQ(grid[3][1], "END");
}

TEST(FeeRegister, EachBillIsOneRowWhoseTotalIsItsLines)
{
    RegisterBooks b;
    ASSERT_TRUE(b.file.ok());
    line(b.file, 1, {2024, 4, 1}, "TUITION FEE", 1000);
    line(b.file, 1, {2024, 4, 1}, "bus", 300);
    line(b.file, 1, {2024, 4, 1}, "ADMISSION", 500);
    line(b.file, 1, {2024, 4, 1}, "BUS", 50);
    line(b.file, 2, {2024, 4, 30}, "LAB", 70);
    line(b.file, 3, {2024, 5, 1}, "BUS", 999);  // after the period
    const auto read = feeRegisterGrid(test::workingBooks(), QDate(2024, 4, 1), QDate(2024, 4, 30));
    ASSERT_TRUE(read.ok()) << qPrintable(read.error());
    const std::vector<QStringList>& grid = *read;
    ASSERT_EQ(grid.size(), 6u);
    EXPECT_EQ(grid[0].mid(4), (QStringList{"ADMISS", "BUS", "TUITIO", "OTHERS", "TOTAL"}));
    EXPECT_EQ(grid[1], (QStringList{"1", "01/04/2024", "Ravi", "1", "500", "350", "1000", "",
                                    "1850"}));
    EXPECT_EQ(grid[2].mid(3), (QStringList{"2", "", "", "", "70", "70"}))
        << "a bill on the last day, its unknown head under OTHERS";
    EXPECT_EQ(grid[4].mid(4), (QStringList{"500", "350", "1000", "70", "1920"}));
}
