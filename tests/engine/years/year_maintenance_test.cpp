/*
 * Drops a year's tables with dropYearTables and makes the unprefixed master tables with
 * makeMasterCopy, against a data file that the test sets up first. A year's table carries its year
 * code in front of its name, as in 4SALES, while a master table has the bare name. Tests change
 * the file by plain SQL, call the engine with the working books, then judge the text or messages
 * it returns and ask has() which tables are left.
 */
#include "engine/years/year_maintenance.h"

#include "engine/db/database.h"
#include "engine/db/year_tables.h"
#include "engine/vouchers/voucher_store.h"
#include "support/process_books.h"
#include "support/test_data_file.h"
#include "support/vouchers.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::years;
using lekha::test::TestDataFile;

namespace {

// Asks db::connection() and not a TestDataFile handed in, so the answer is about the data file
// that stands at that moment.
bool has(const QString& table)
{
    QSqlDatabase db = db::connection();
    return db::tableExists(db, table);
}

}  // namespace

TEST(YearTablesDelete, DropsTheLeftoversOfAYearNeverCreatedAndNothingElse)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    for (const char* base : {"ACCOUNT", "SUND", "CR_NOTE", "KULA"})
        file.exec(QStringLiteral("CREATE TABLE %1 (X INTEGER)").arg(db::yt(base, 5)));

    const db::Books books = test::workingBooks();
    EXPECT_EQ(test::told(dropYearTables(books, 5)), QString());
    for (const char* base : {"ACCOUNT", "SUND", "CR_NOTE", "KULA"})
        EXPECT_FALSE(has(QStringLiteral("5") + base)) << base;
    EXPECT_TRUE(has(QStringLiteral("SC"))) << "the screen row is unprefixed";
    EXPECT_TRUE(has(QStringLiteral("ACCOUNT")));
    EXPECT_TRUE(has(QStringLiteral("4ACCOUNT")));
    EXPECT_EQ(test::told(dropYearTables(books, 5)), QString())
        << "nothing left to drop is no failure";
}

TEST(YearTablesDelete, RefusesTheWorkingYearAndAnyListedYear)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    const db::Books books = test::workingBooks();
    // Year 4 is the year of the working books. The refusal has to come before the first drop,
    // which is why 4SALES is looked up afterwards.
    EXPECT_EQ(test::told(dropYearTables(books, 4)), kDropWorkingYear);
    EXPECT_TRUE(has(QStringLiteral("4SALES")));

    // Year 3 is not the working year, so its row in FFYR is what must bring the refusal. Its table
    // is made by hand so that there is something to lose if the check came too late.
    file.exec(QStringLiteral("INSERT INTO FFYR (YCODE, remarks) VALUES (3, 'Old year')"));
    file.exec(QStringLiteral("CREATE TABLE %1 (X INTEGER)").arg(db::yt("SALES", 3)));
    EXPECT_EQ(test::told(dropYearTables(books, 3)), kDropListedYear);
    EXPECT_TRUE(has(QStringLiteral("3SALES")));
}

TEST(MasterCopy, MakesTheMissingUnprefixedTablesEmptyAndReportsThoseThere)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // A receipt of the year: its header is a row of the year's DREC.
    test::addAccount(file, QStringLiteral("Ravi Stores"), 0, 0);
    vouchers::Voucher receipt =
        test::makeVoucher(vouchers::VoucherKindId::Receipt, 1, QDate(2024, 6, 15),
                          {vouchers::receiptLine(QStringLiteral("CASH"), 100, 0)});
    receipt.receipt.party = QStringLiteral("Ravi Stores");
    receipt.receipt.payMode = QStringLiteral("CASH");
    ASSERT_TRUE(vouchers::VoucherStore(receipt.kind, test::workingBooks()).save(receipt).ok);
    // The year's DREC must hold a row before the copy; otherwise the count of 0 in the unprefixed
    // DREC would not show that the structure is taken without the rows.
    ASSERT_EQ(file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::yt("DREC"))).toInt(),
              1);
    // Noted before the run, because a DREC that was there already is left as it is and may hold
    // rows. The count of 0 is asked only when this run made the table.
    const bool drecWasThere = has(QStringLiteral("DREC"));
    const db::Books books = test::workingBooks();

    const MasterCopyResult first = makeMasterCopy(books);
    ASSERT_TRUE(first.ok) << first.messages.join(u'|').toStdString();
    EXPECT_EQ(first.messages.last(), QString()) << "a complete run ends with an empty box";
    EXPECT_TRUE(has(QStringLiteral("DREC")));
    if (!drecWasThere) {
        EXPECT_EQ(file.scalar(QStringLiteral("SELECT COUNT(*) FROM DREC")).toInt(), 0);
    }

    const MasterCopyResult second = makeMasterCopy(books);
    // After the first run all 31 tables stand, so the second reports each as existing and makes
    // none: 31 such messages and one more entry, 32 in all.
    EXPECT_EQ(second.messages.count(QString::fromLatin1(kTableExists)), 31);
    EXPECT_EQ(second.messages.size(), 32);
}

TEST(MasterCopy, AMissingTemplateLeavesNothingMade)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // Both unprefixed tables go first, so that finding either of them afterwards could only be the
    // work of this run. Dropping the year's RECEIVE then takes away the template its copy is made
    // from.
    file.exec(QStringLiteral("DROP TABLE IF EXISTS Receive"));
    file.exec(QStringLiteral("DROP TABLE IF EXISTS DREC"));
    file.exec(QStringLiteral("DROP TABLE %1").arg(db::yt("RECEIVE")));
    const db::Books books = test::workingBooks();

    const MasterCopyResult result = makeMasterCopy(books);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.messages.last().isEmpty()) << "the error is shown";
    EXPECT_FALSE(has(QStringLiteral("DREC"))) << "made before the failure, then undone";
    EXPECT_FALSE(has(QStringLiteral("RECEIVE")));
}
