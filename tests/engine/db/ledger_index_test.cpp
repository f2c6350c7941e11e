/*
 * Checks that the year's LEDGER has the indexes its reports rely on, both in a new file and in one
 * brought up from an earlier schema version. An older file is imitated on the open connection: the
 * test drops an index, sets schema_version back and calls db::upgrade, which must put the index
 * back. Two tests read SQLite's own query plan, and the other two only look the index up by name
 * in sqlite_master.
 */
#include "engine/db/database.h"
#include "engine/db/schema.h"
#include "support/process_books.h"
#include "support/test_data_file.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

using namespace lekha;
using lekha::test::TestDataFile;

namespace {

// How SQLite means to run the statement over the year's LEDGER (named %1).
QString planOf(const char* sql)
{
    QSqlQuery q(db::connection());
    // EXPLAIN QUERY PLAN describes the statement without running it, so the LEDGER can be empty.
    q.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + QString::fromLatin1(sql).arg(db::yt("LEDGER")));
    QString plan;
    // Column 3 holds the wording of a plan step, such as the index it searches; each step becomes
    // one line.
    while (q.next())
        plan += q.value(3).toString() + u'\n';
    return plan;
}

// A party's balance.
QString balancePlan()
{
    // An index covers this query only if it holds DEBIT and CREDIT beside NAME; otherwise each
    // posting has to be fetched from the table.
    return planOf("SELECT SUM(DEBIT), SUM(CREDIT) FROM %1 WHERE NAME = 'RAVI'");
}

// An account's postings for its ledger.
QString statementPlan()
{
    // To avoid a sort, an index must give one NAME's rows by LRDATE and then VOUCHER; to avoid the
    // table, it must hold all eight columns read.
    return planOf(
        "SELECT LRDATE, ETYPE, VOUCHER, NAME, ac_name1, DEBIT, CREDIT, DESCRIPTION FROM %1 "
        "WHERE NAME = 'RAVI' AND LRDATE >= '2024-04-01' AND LRDATE <= '2025-03-31' "
        "ORDER BY LRDATE, VOUCHER");
}

}  // namespace

TEST(LedgerIndex, APartysBalanceReadsTheNameIndexAloneInNewAndUpgradedFiles)
{
    TestDataFile file;
    EXPECT_TRUE(balancePlan().contains("COVERING INDEX")) << balancePlan().toStdString();

    // a file from before the amounts were in the index (and before the group indexes)
    file.exec(QStringLiteral("DROP INDEX \"4LEDGER_name_group\""));
    file.exec(QStringLiteral("DROP INDEX \"4LEDGER_name_primary\""));
    file.exec(QStringLiteral("DROP INDEX \"4LEDGER_statement\""));
    file.exec(QStringLiteral("DROP INDEX \"4LEDGER_name_date\""));
    // The older, narrower index finds a party's rows but has no amounts in it.
    file.exec(QStringLiteral("CREATE INDEX \"4LEDGER_name_date\" ON \"4LEDGER\" (NAME, LRDATE)"));
    file.exec(QStringLiteral("UPDATE schema_version SET version = 4"));
    // Without this check the one after the upgrade could pass on an index that had never gone.
    EXPECT_FALSE(balancePlan().contains("COVERING INDEX"));
    QSqlDatabase db = file.db();
    ASSERT_EQ(test::told(db::upgrade(db)), "");
    EXPECT_TRUE(balancePlan().contains("COVERING INDEX")) << balancePlan().toStdString();
    EXPECT_EQ(
        file.scalar("SELECT COUNT(*) FROM sqlite_master WHERE name = '4LEDGER_name_group'").toInt(),
        1);
}

TEST(LedgerIndex, AnUpgradedFileGetsThePrimaryGroupIndexOfTheBalanceSheet)
{
    TestDataFile file;
    file.exec(QStringLiteral("DROP INDEX \"4LEDGER_name_primary\""));
    // Version 7 makes the upgrade run the steps that come after it.
    file.exec(QStringLiteral("UPDATE schema_version SET version = 7"));
    QSqlDatabase db = file.db();
    ASSERT_EQ(test::told(db::upgrade(db)), "");
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM sqlite_master WHERE name = '4LEDGER_name_primary'")
                  .toInt(),
              1);
}

TEST(LedgerIndex, AnUpgradedFileGetsTheExactGroupIndexOfTheTrialBalance)
{
    TestDataFile file;
    const auto indexes = [&file] {
        return file
            .scalar("SELECT COUNT(*) FROM sqlite_master WHERE name = '4LEDGER_name_exact_group'")
            .toInt();
    };
    // The new file must have the index too, under the very name that the upgrade gives it.
    EXPECT_EQ(indexes(), 1);
    file.exec(QStringLiteral("DROP INDEX \"4LEDGER_name_exact_group\""));
    file.exec(QStringLiteral("UPDATE schema_version SET version = 12"));
    QSqlDatabase db = file.db();
    ASSERT_EQ(test::told(db::upgrade(db)), "");
    EXPECT_EQ(indexes(), 1);
}

TEST(LedgerIndex, AnAccountsPostingsReadInOrderFromAnIndexAloneInNewAndUpgradedFiles)
{
    TestDataFile file;
    // TEMP B-TREE in a plan means that SQLite sorts the rows itself, so a covering index in the
    // wrong order does not pass.
    const auto readsIndexInOrder = [] {
        const QString plan = statementPlan();
        return plan.contains("COVERING INDEX") && !plan.contains("TEMP B-TREE");
    };
    EXPECT_TRUE(readsIndexInOrder()) << statementPlan().toStdString();

    file.exec(QStringLiteral("DROP INDEX \"4LEDGER_statement\""));
    file.exec(QStringLiteral("UPDATE schema_version SET version = 8"));
    // The indexes that remain cannot give both the columns and the order, so the pass below is
    // owed to the upgrade.
    EXPECT_FALSE(readsIndexInOrder());
    QSqlDatabase db = file.db();
    ASSERT_EQ(test::told(db::upgrade(db)), "");
    EXPECT_TRUE(readsIndexInOrder()) << statementPlan().toStdString();
}
