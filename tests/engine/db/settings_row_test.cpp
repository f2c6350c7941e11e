/*
 * Checks how a one-row settings table is read into config::Settings and written back, both driven
 * by a list of column descriptions that pair a name with the member it fills. Most reading tests
 * fill the settings with distinct values first, so that anything readRow fails to reset shows up.
 * A row that is present decides every setting, with zero or empty for what it lacks, while a table
 * with no row changes nothing. writeRow stores all columns or only those named, and needs the row
 * to be there.
 */
#include "engine/db/settings_row.h"
#include "engine/config/settings.h"
#include "engine/db/database.h"
#include "support/stored_settings.h"
#include "support/test_data_file.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>

using namespace lekha;
using lekha::test::TestDataFile;

namespace {

QStringList columnNames(const std::vector<config::SettingColumn>& columns)
{
    QStringList names;
    for (const auto& c : columns)
        names << QString::fromLatin1(c.name);
    return names;
}

QStringList storedColumns(QSqlDatabase db, const QString& table)
{
    QSqlQuery q(db);
    // The table name goes in without quotes, which suits RPTSS and SC; a name beginning with a
    // digit would need them. SELECT * returns the columns in their stored order.
    q.exec(QStringLiteral("SELECT * FROM %1").arg(table));
    QStringList names;
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i)
        names << r.fieldName(i);
    return names;
}

}  // namespace

TEST(SettingsRow, EveryColumnIsDescribedOnceAndStoredInThatOrder)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    const QStringList names = columnNames(config::rptssColumns());
    // removeDuplicates changes the list it works on and returns how many it took out, so it runs
    // on a copy and 0 means that no name is described twice.
    QStringList unique = names;
    EXPECT_EQ(unique.removeDuplicates(), 0);
    EXPECT_EQ(storedColumns(file.db(), "RPTSS"), names);
    for (const char* c :
         {"DTPM", "dbDl", "RPT_NO", "D_BILL_SUNDRY_SALE", "D_OTH_FLD7_P", "D_bl_OTH_FLD10", "DMSDR",
          "D_BKP_FL", "DSTOOL", "D_wr_en", "D_PRINT_MOD"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(c))) << c;
}

TEST(ScreenRow, ColumnsSitAtTheirFixedPositions)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    EXPECT_EQ(storedColumns(file.db(), "SC"),
              QStringList({"s_height", "s_WIDTH", "s_TOP", "s_LEFT"}));
}

TEST(SettingsRow, AMissingColumnOrNullLeavesItsSettingAtZeroOrEmpty)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // A row from an older file: a few columns only, one of them null.
    file.exec("DROP TABLE RPTSS");
    // dbdl is written in small letters here while the description says dbDl, to show that names
    // match without case.
    file.exec("CREATE TABLE RPTSS (RPT_NO INTEGER, dbdl REAL, DMSDR TEXT, D_REMI INTEGER)");
    file.exec("INSERT INTO RPTSS VALUES (5, 12.7, 'SHOPIN', NULL)");
    // What the data file read before left: none of it may stay.
    config::Settings s = test::distinctSettings(config::rptssColumns(), 500);
    QSqlDatabase db = file.db();
    ASSERT_TRUE(config::readRow(db, "RPTSS", config::rptssColumns(), s).ok());
    EXPECT_EQ(s.RPT_NO, 5);
    EXPECT_DOUBLE_EQ(s.dbDl, 12.7) << "column names are matched without case";
    EXPECT_EQ(s.DMSDR, "SHOPIN");
    EXPECT_EQ(s.D_REMI, 0);
    EXPECT_EQ(s.DSTOOL, 0);
    EXPECT_EQ(s.D_SL_HD, QString());
    EXPECT_DOUBLE_EQ(s.DTPM, 0.0);
    // Only the three values the row really held may differ from zero or empty. They are listed in
    // the order of the descriptions, not in that of the table made above.
    EXPECT_EQ(test::columnsNotZero(s, config::rptssColumns()),
              QStringList({"dbDl", "RPT_NO", "DMSDR"}));
}

// Each column of either row in turn stored as none, over a setting that held a value of its own.
TEST(SettingsRow, EachColumnStoredAsNoneReadsAsZeroOrEmptyWhateverItHeldBefore)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    QSqlDatabase db = file.db();
    for (const auto& [table, columns] :
         {std::pair{QStringLiteral("RPTSS"), &config::rptssColumns()},
          std::pair{QStringLiteral("SC"), &config::scColumns()}}) {
        // The stored row and the settings read over it are made from different starting numbers, 1
        // and 500, so a value left from before cannot pass for one that was read.
        const config::Settings stored = test::distinctSettings(*columns, 1);
        ASSERT_EQ(test::told(config::writeRow(db, table, *columns, stored)), QString());
        for (const config::SettingColumn& c : *columns) {
            const QString name = QString::fromLatin1(c.name);
            file.exec(QStringLiteral("UPDATE %1 SET %2 = NULL").arg(table, name));
            config::Settings s = test::distinctSettings(*columns, 500);
            ASSERT_TRUE(config::readRow(db, table, *columns, s).ok()) << c.name;
            // Passing a list of this one column asks only about the setting just stored as NULL.
            // The loop below then checks that every other setting still came from the row.
            EXPECT_FALSE(test::columnsNotZero(s, {c}).contains(name)) << c.name;
            for (const config::SettingColumn& other : *columns)
                if (&other != &c)
                    std::visit([&](auto m) { EXPECT_EQ(s.*m, stored.*m) << other.name; },
                               other.member);
            // Only the emptied column is written back, so the next column starts from a complete
            // row again.
            ASSERT_EQ(test::told(config::writeRow(db, table, *columns, stored, {name})), QString());
        }
    }
}

// A value that is no number where a number is held, or a whole number beyond 16 bits, is not
// read: the setting is 0, not what it held before.
TEST(SettingsRow, AValueThatCannotBeReadIsZeroNotTheValueHeldBefore)
{
    // A 16-bit whole number runs from -32768 to 32767, so 40000 and -40000 each fall outside one
    // end. SQLite keeps text that is not a number as text even in a numeric column, so the row can
    // really hold such words.
    const struct {
        const char* column;
        QVariant stored;
    } cases[] = {{"RPT_NO", "five"},
                 {"RPT_NO", 40000},
                 {"D_RPT_PV", -40000},
                 {"dbDl", "many"},
                 {"D_BILL_INFO_SHOW", "yes"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        // Each case gets a data file of its own, so the bad value of one cannot affect the next.
        TestDataFile file;
        ASSERT_TRUE(file.ok());
        file.exec(QStringLiteral("UPDATE RPTSS SET %1 = ?").arg(QLatin1String(c.column)),
                  {c.stored});
        config::Settings s = test::distinctSettings(config::rptssColumns(), 500);
        QSqlDatabase db = file.db();
        ASSERT_TRUE(config::readRow(db, "RPTSS", config::rptssColumns(), s).ok());
        EXPECT_FALSE(test::columnsNotZero(s, config::rptssColumns())
                         .contains(QString::fromLatin1(c.column)));
    }
}

TEST(SettingsRow, AMissingRowLeavesEverySettingAsItWas)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    file.exec("DELETE FROM RPTSS");
    config::Settings s;
    s.RPT_NO = 3;
    QSqlDatabase db = file.db();
    // Having no row is not an error for readRow, and RPT_NO keeps its 3. This differs from a row
    // with a missing column, which sets zero.
    ASSERT_TRUE(config::readRow(db, "RPTSS", config::rptssColumns(), s).ok());
    EXPECT_EQ(s.RPT_NO, 3);
}

TEST(SettingsRow, WritingPutsEveryColumnBackAsItReadsAgain)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // Give every setting a distinct value, write the row, and read it back into a fresh value.
    const config::Settings written = test::distinctSettings(config::rptssColumns(), 1);
    QSqlDatabase db = file.db();
    ASSERT_EQ(test::told(config::writeRow(db, "RPTSS", config::rptssColumns(), written)),
              QString());
    config::Settings read;
    ASSERT_TRUE(config::readRow(db, "RPTSS", config::rptssColumns(), read).ok());
    for (const auto& c : config::rptssColumns()) {
        // The same member pointer is applied to both values, so each setting is compared with its
        // own counterpart, in its own type.
        std::visit([&](auto member) { EXPECT_EQ(read.*member, written.*member) << c.name; },
                   c.member);
    }
}

TEST(SettingsRow, WritingNamedColumnsLeavesTheOthers)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // The file holds 8 and s holds 3, so finding 8 afterwards proves that RPT_NO was not written.
    // The column to write is named in small letters and must still be found.
    test::storeConfiguration({{"RPT_NO", "8"}});
    ASSERT_EQ(test::told(config::storeBackupFile(test::workingBooks(), "keep")), QString());
    config::Settings s;
    s.RPT_NO = 3;
    s.D_BKP_FL = QStringLiteral("changed");
    QSqlDatabase db = file.db();
    ASSERT_EQ(test::told(config::writeRow(db, "RPTSS", config::rptssColumns(), s, {"d_bkp_fl"})),
              QString());
    EXPECT_EQ(file.scalar("SELECT RPT_NO FROM RPTSS").toInt(), 8);
    EXPECT_EQ(file.scalar("SELECT D_BKP_FL FROM RPTSS").toString(), "changed");
}

TEST(SettingsRow, WritingWithoutARowIsReportedNotTakenForSuccess)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // In SQL, an UPDATE that finds no row is not an error, so the empty table has to be noticed
    // and reported as a failure; otherwise the settings would be lost without a word.
    file.exec("DELETE FROM RPTSS");
    QSqlDatabase db = file.db();
    EXPECT_FALSE(
        test::told(config::writeRow(db, "RPTSS", config::rptssColumns(), config::Settings{}))
            .isEmpty());
}
