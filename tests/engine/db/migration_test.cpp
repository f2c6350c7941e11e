/*
 * Winds a new data file back by dropping tables, indexes or columns and writing a lower number
 * into schema_version, then closes it, opens it again and checks what the opening put back and
 * what it left alone. The number written decides which upgrade steps have to run, so each test
 * picks one from before the change it looks at. The file is closed first because the upgrade is
 * reached here through db::open(). The first test differs: it reads a new file as it was made.
 */
#include "engine/db/database.h"
#include "engine/db/schema.h"
#include "engine/db/table_copy.h"
#include "engine/db/year_tables.h"
#include "support/test_data_file.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

using namespace lekha;
using lekha::test::TestDataFile;

namespace {

// The indexes the account rename looks its rows up by, per year.
const char* const kRenameIndexes[] = {"LEDGER_opposite", "DSRR_party",    "DPRR_party",
                                      "ST_DPUR_party",   "ST_DRET_party", "DREC_party",
                                      "CR_NT_party",     "DR_NT_party",   "KOT_WR_party"};

// Counts entries of one type, so an index never passes for a table of that name; NOCASE follows
// SQLite, which ignores case in object names.
bool hasObject(TestDataFile& file, const char* type, const QString& name)
{
    return file.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = ? AND "
                                      "name = ? COLLATE NOCASE"),
                       {QString::fromLatin1(type), name})
               .toInt() == 1;
}

}  // namespace

TEST(Migration, ANewFileHasTheGroupTablesAndTheRenameIndexes)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    QSqlDatabase db = file.db();
    EXPECT_GE(db::schemaVersion(db).value_or(0), 2);
    for (const char* table : {"PGP", "SGP"})
        EXPECT_TRUE(hasObject(file, "table", QString::fromLatin1(table))) << table;
    for (const char* index : kRenameIndexes)
        EXPECT_TRUE(hasObject(file, "index", QStringLiteral("4") + QString::fromLatin1(index)))
            << index;
    // Stored as 'Grocery' and looked up as 'GROCERY': a plain = uses the column's own collation,
    // so a case-sensitive column would find no row.
    file.exec("INSERT INTO PGP (GR_CODE, GR_NAME) VALUES (1, 'Grocery')");
    EXPECT_EQ(file.scalar("SELECT GR_NAME FROM PGP WHERE GR_NAME = 'GROCERY'").toString(),
              "Grocery")
        << "the group name compares without regard to case";
}

TEST(Migration, AVersionOneFileGetsTheTablesAndEveryYearItsIndexes)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // A second year, its tables copied without their indexes, and the tables of version 1 only.
    {
        QSqlDatabase source = file.db();
        for (const db::YearTable& t : db::yearTables())
            ASSERT_EQ(test::told(db::copyTable(source, "4" + QString::fromLatin1(t.base),
                                               "5" + QString::fromLatin1(t.base), false)),
                      QString());
    }
    // Year 5 gets its entry in FFYR beside its copied tables, so the file holds two years for the
    // upgrade to go through.
    file.exec("INSERT INTO FFYR (YCODE, remarks) VALUES (5, 'Year five')");
    // With year 4's indexes gone too, neither year has one, and each index found after the opening
    // was made by it.
    for (const char* index : kRenameIndexes)
        file.exec(QStringLiteral("DROP INDEX \"4%1\"").arg(QString::fromLatin1(index)));
    file.exec("DROP TABLE PGP");
    file.exec("DROP TABLE SGP");
    file.exec("UPDATE schema_version SET version = 1");
    db::close();

    ASSERT_EQ(test::told(db::open(file.path())), QString());
    QSqlDatabase db = file.db();
    EXPECT_GE(db::schemaVersion(db).value_or(0), 2);
    for (const char* table : {"PGP", "SGP"})
        EXPECT_TRUE(hasObject(file, "table", QString::fromLatin1(table))) << table;
    // Nine indexes for each of two years, 18 in all, such as 4LEDGER_opposite and
    // 5LEDGER_opposite.
    for (const char* year : {"4", "5"})
        for (const char* index : kRenameIndexes)
            EXPECT_TRUE(
                hasObject(file, "index", QString::fromLatin1(year) + QString::fromLatin1(index)))
                << year << index;
}

TEST(Migration, AnOlderFileThatKeptItsOwnSgpTableKeepsItsRows)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    file.exec("DROP TABLE SGP");
    // A table of the same name with another column: had the upgrade replaced it, the SELECT of x
    // below would find nothing.
    file.exec("CREATE TABLE SGP (x TEXT)");
    file.exec("INSERT INTO SGP VALUES ('a')");
    file.exec("UPDATE schema_version SET version = 1");
    db::close();
    ASSERT_EQ(test::told(db::open(file.path())), QString());
    EXPECT_EQ(file.scalar("SELECT x FROM SGP").toString(), "a");
}

TEST(Migration, AnOlderFileGetsTheBillEditFooterColumnsOnceInEveryYear)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    const char* const columns[] = {"DISCP",   "DISCOUNT", "TX_PER", "SV_AMT", "FRPM",
                                   "FREIGHT", "NOTES",    "DBANK",  "DBKDT"};
    for (const char* table : {"4DPUR", "4DSRR", "4DPRR"})
        for (const char* column : columns)
            file.exec(QStringLiteral("ALTER TABLE \"%1\" DROP COLUMN %2")
                          .arg(QString::fromLatin1(table), QString::fromLatin1(column)));
    file.exec("UPDATE schema_version SET version = 10");
    db::close();

    ASSERT_EQ(test::told(db::open(file.path())), QString());
    // Nine columns in three tables make 27 checks; a count of 0 means the column was not put back.
    for (const char* table : {"4DPUR", "4DSRR", "4DPRR"})
        for (const char* column : columns)
            EXPECT_EQ(file.scalar(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('%1') "
                                                 "WHERE name = ?")
                                      .arg(QString::fromLatin1(table)),
                                  {QString::fromLatin1(column)})
                          .toInt(),
                      1)
                << table << " " << column;
}

TEST(Migration, AnOlderFileGetsTheBusStopColumnAndKeepsItsStudents)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    file.exec("ALTER TABLE \"4AGEN\" DROP COLUMN dspcat");
    // The row goes in while the column is missing, so the upgrade has to add the column to a table
    // that holds data.
    file.exec("INSERT INTO \"4AGEN\" (ADNO, NAME) VALUES ('7', 'RAVI')");
    file.exec("UPDATE schema_version SET version = 11");
    db::close();

    ASSERT_EQ(test::told(db::open(file.path())), QString());
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM pragma_table_info('4AGEN') WHERE name = 'dspcat'")
                  .toInt(),
              1);
    EXPECT_EQ(file.scalar("SELECT NAME FROM \"4AGEN\" WHERE ADNO = '7'").toString(), "RAVI");
}

TEST(Migration, AStoredFileKeepsItsSettingsWhereANewFileStoresItsFirstDaysValues)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // One text for four settings; a NULL in any of them makes the whole text NULL in SQLite, which
    // fails the comparison.
    const char* kSettings =
        "SELECT SC_V_REC_YN || '|' || D_TAX_AFD || '|' || D_OTH_FLD4 || '|' || RPT_NO FROM RPTSS";
    EXPECT_EQ(file.scalar(kSettings).toString(), "A|1|BATCH NO|4");
    // A file of an older build, whose shop chose its own values.
    file.exec("UPDATE RPTSS SET SC_V_REC_YN = 'N', D_TAX_AFD = 0, D_OTH_FLD4 = 'LOT', RPT_NO = 0");
    // All four values now differ from a new file's, so a single setting put back to its first
    // value would show in the text.
    file.exec("UPDATE schema_version SET version = 1");
    db::close();
    ASSERT_EQ(test::told(db::open(file.path())), QString());
    EXPECT_EQ(file.scalar(kSettings).toString(), "N|0|LOT|0");
}

TEST(Migration, AYearWithoutALineTableStillOpensAndItsOtherTablesGetTheirIndexes)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    file.exec("DROP TABLE \"4PRR\"");
    file.exec("DROP TABLE \"4ST_RET\"");
    file.exec("DROP INDEX \"4SALES_item_date\"");
    file.exec("UPDATE schema_version SET version = 13");
    db::close();

    ASSERT_EQ(test::told(db::open(file.path())), QString());
    QSqlDatabase db = file.db();
    // Reaching the latest version shows that the two missing tables did not stop the upgrade part
    // way.
    EXPECT_EQ(db::schemaVersion(db), db::latestVersion());
    EXPECT_TRUE(hasObject(file, "index", "4SALES_item_date"));
    // The upgrade passes over a missing table and does not make it anew.
    EXPECT_FALSE(db::tableExists(db, "4PRR"));
}
