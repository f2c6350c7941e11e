// The fee collection register: a period's fee bills, one row each with its heads' amounts and
// its total, then an empty row, TOTAL and END.

#include "engine/editions/school/fee_register.h"
#include "engine/db/database.h"
#include "engine/entry/fee_bill_store.h"
#include "support/code_masters.h"
#include "support/students.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::school;
using lekha::test::TestDataFile;

namespace {

// A fee bill to Ravi as the fee bill window saves it, one line a head.
void bill(qint64 number, const QDate& date,
          const std::vector<std::pair<const char*, double>>& heads)
{
    // The number of the bill and its date are what the tests vary; the register shows them as BILL
    // NO and DATE and picks the bills of the period by the date.
    entry::FeeBill b;
    b.number = number;
    b.date = date;
    b.name = QStringLiteral("Ravi");
    b.adno = QStringLiteral("1");
    for (const auto& [head, amount] : heads)
        b.lines.push_back({QString::fromLatin1(head), date, date, "", 1, amount, amount});
    // A failed save is recorded here with its message but does not stop the test, so the register
    // checks after it may fail as well.
    const entry::FeeSaveResult saved = entry::FeeBillStore(test::workingBooks()).save(b);
    EXPECT_TRUE(saved.saved) << saved.message.toStdString();
}

// The data file is a member, so it is open before the constructor body adds the fee heads and the
// student. A constructor cannot use ASSERT, so each test checks file.ok() itself. The heads are
// added out of alphabetical order on purpose for the column checks.
struct RegisterBooks {
    TestDataFile file;
    RegisterBooks()
    {
        for (const char* head : {"TUITION FEE", "BUS", "ADMISSION"})
            test::addProductGroup(QString::fromLatin1(head));
        test::addStudent("1", "Ravi", "I");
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
    // The heads stand in alphabetical order, each cut to six characters, so TUITION FEE becomes
    // TUITIO. There is no OTHERS column while no bill has an unknown head.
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
    // "bus" and "BUS" are one head whatever their case: 300 + 50 = 350 in its column, and 1000 +
    // 350 + 500 = 1850 for the row.
    bill(1, {2024, 4, 1}, {{"TUITION FEE", 1000}, {"bus", 300}, {"ADMISSION", 500}, {"BUS", 50}});
    bill(2, {2024, 4, 30}, {{"LAB", 70}});
    bill(3, {2024, 5, 1}, {{"BUS", 999}});  // after the period
    const auto read = feeRegisterGrid(test::workingBooks(), QDate(2024, 4, 1), QDate(2024, 4, 30));
    ASSERT_TRUE(read.ok()) << qPrintable(read.error());
    const std::vector<QStringList>& grid = *read;
    // The six rows are the headings, the two April bills, the empty row, TOTAL and END.
    ASSERT_EQ(grid.size(), 6u);
    EXPECT_EQ(grid[0].mid(4), (QStringList{"ADMISS", "BUS", "TUITIO", "OTHERS", "TOTAL"}));
    EXPECT_EQ(grid[1], (QStringList{"1", "01/04/2024", "Ravi", "1", "500", "350", "1000", "",
                                    "1850"}));
    EXPECT_EQ(grid[2].mid(3), (QStringList{"2", "", "", "", "70", "70"}))
        << "a bill on the last day, its unknown head under OTHERS";
    // The row adds up both bills, 1850 + 70 = 1920; the 999 of the May bill is not in it.
    EXPECT_EQ(grid[4].mid(4), (QStringList{"500", "350", "1000", "70", "1920"}));
}
