// The entry windows read their product and customer lists from indexes of names with codes and
// groups: the lists must come exactly as the name order gave them, equal names in the table's
// order, and no other statement may take those indexes.
#include "engine/db/database.h"
#include "engine/db/schema.h"
#include "engine/entry/entry_lists.h"
#include "support/ledger_fixture.h"
#include "support/made_masters.h"
#include "support/process_books.h"
#include "support/test_data_file.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>

namespace lekha::entry {
namespace {

using test::TestDataFile;

const QVariantList kIncome{QStringLiteral("Income(Revenue)")};

// Every non-empty text of the statement's rows, column after column, as the lists take them
// (a leading byte-order mark dropped).
QStringList textsOf(const QString& sql, const QVariantList& values = {})
{
    QStringList texts;
    QSqlQuery q(db::connection());
    EXPECT_TRUE(q.prepare(sql)) << sql.toStdString();
    for (const QVariant& v : values)
        q.addBindValue(v);
    EXPECT_TRUE(q.exec()) << sql.toStdString();
    while (q.next())
        for (int c = 0; c < q.record().count(); ++c) {
            QString text = q.value(c).toString();
            if (text.startsWith(QChar(0xFEFF)))  // as Qt reads UTF-8
                text.remove(0, 1);
            if (!text.isEmpty())
                texts << text;
        }
    return texts;
}

// The lists as the name order gives them, equal names in the table's order.
QStringList productsInNameOrder()
{
    return textsOf(QStringLiteral("SELECT SG_NAME, SG_CODE FROM \"4SCHEEM\" ORDER BY SG_NAME, rowid"));
}
QStringList customersInNameOrder()
{
    return textsOf(QStringLiteral("SELECT NAME FROM \"4ACCOUNT\" WHERE AC_GROUP <> ? ORDER BY "
                                  "NAME, rowid"),
                   kIncome);
}

// Three products and accounts of names no other row shares, between which a case puts its two.
void addNeighbours(TestDataFile& f)
{
    f.exec(QStringLiteral("DELETE FROM \"4SCHEEM\""));
    f.exec(QStringLiteral("DELETE FROM \"4ACCOUNT\""));
    for (const char* name : {"ZOO", "AAA", "MMM"}) {
        test::addProduct(test::madeProduct(QStringLiteral("K") + QLatin1String(name),
                                           QString::fromLatin1(name)));
        test::storeAccount(test::newAccount(QString::fromLatin1(name)));
    }
}

TEST(PickIndexes, EqualNamesOfEveryKindComeInTheTablesOrderNotTheirCodesOrGroups)
{
    TestDataFile f;
    ASSERT_TRUE(f.ok());
    struct Case {
        const char* first;  // SQL for the name of the row put in first
        const char* second;
        bool equal;  // equal as the name column compares
    };
    const Case cases[] = {
        {"'ravi'", "'RAVI'", true},
        {"'PEN'", "'PEN'", true},
        {"NULL", "NULL", true},
        {"''", "''", true},
        {"12", "'12'", true},  // a number stored as the text it spells
        {"X'4142'", "X'4142'", true},
        {"'राम'", "'राम'", true},
        {"char(65279) || 'Tea'", "char(65279) || 'TEA'", true},
        {"CAST(X'610062' AS TEXT)", "CAST(X'410063' AS TEXT)", true},  // compared up to a zero
        {"CAST(X'414243440078797A51' AS TEXT)", "CAST(X'414243440078797A52' AS TEXT)", true},
        {"'Product 00001 Blue'", "'PRODUCT 00001 BLUE'", true},
        {"'PRODUCT 00001'", "'PRODUCT 00002'", false},
        {"'ABCDEFGH'", "'ABCDEFGHI'", false},
        {"'é'", "'É'", false},  // only ASCII letters are folded
        {"'a'", "'a '", false},
        {"NULL", "''", false},
        {"'12'", "'12.0'", false},
        {"X'41'", "'A'", false},
        {"X'4142'", "X'41'", false},
        {"'रा'", "'राम'", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.second);
        addNeighbours(f);
        // Their codes and groups in the other order than the rows'.
        f.exec(QStringLiteral("INSERT INTO \"4SCHEEM\" (SG_NAME, SG_CODE) VALUES (%1, 'C9'), "
                              "(%2, 'C1')")
                   .arg(QLatin1String(c.first), QLatin1String(c.second)));
        f.exec(QStringLiteral("INSERT INTO \"4ACCOUNT\" (NAME, AC_GROUP) VALUES (%1, 'Sundry "
                              "Debtors'), (%2, 'Bank Accounts')")
                   .arg(QLatin1String(c.first), QLatin1String(c.second)));
        if (c.equal) {
            ASSERT_NE(textsOf(QStringLiteral(
                          "SELECT SG_NAME, SG_CODE FROM \"4SCHEEM\" ORDER BY SG_NAME, SG_CODE")),
                      productsInNameOrder())
                << "the codes' order would show";
        }
        EXPECT_EQ(productEntries(test::workingBooks(), true).toStringList(), productsInNameOrder());
        EXPECT_EQ(
            productEntries(test::workingBooks(), false).toStringList(),
            textsOf(QStringLiteral("SELECT SG_NAME FROM \"4SCHEEM\" ORDER BY SG_NAME, rowid")));
        EXPECT_EQ(customerEntries(test::workingBooks()).toStringList(), customersInNameOrder());
    }
}

// How SQLite means to run the statement, %1 the year's products and %2 its accounts.
QString planOf(const QString& sql)
{
    QSqlQuery q(db::connection());
    QString statement = sql;
    statement.replace(QLatin1String("%1"), db::yt("SCHEEM"))
        .replace(QLatin1String("%2"), db::yt("ACCOUNT"));
    EXPECT_TRUE(q.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + statement)) << sql.toStdString();
    for (qsizetype i = 0, n = statement.count(u'?'); i < n; ++i)
        q.addBindValue(QStringLiteral("RAVI"));
    EXPECT_TRUE(q.exec()) << sql.toStdString();
    QString plan;
    while (q.next())
        plan += q.value(3).toString() + u'\n';
    return plan;
}

TEST(PickIndexes, OnlyTheListsReadTakesThemNoOtherStatementsPlan)
{
    TestDataFile f;
    ASSERT_TRUE(f.ok());
    // Statements of the shapes the program reads products and accounts by: in name order, by
    // name or code, counted, grouped, narrowed by group.
    const char* others[] = {
        "SELECT SG_NAME, SG_CODE FROM %1 ORDER BY SG_NAME",
        "SELECT SG_NAME FROM %1 ORDER BY SG_NAME",
        "SELECT * FROM %1 ORDER BY SG_NAME",
        "SELECT SG_CODE FROM %1 WHERE SG_NAME = ? LIMIT 1",
        "SELECT * FROM %1 WHERE SG_NAME = ? LIMIT 1",
        "SELECT SG_NAME FROM %1 WHERE SG_CODE = ? LIMIT 1",
        "SELECT SG_NAME, SG_CODE FROM %1 WHERE SG_NAME >= ? ORDER BY SG_NAME",
        "SELECT SG_NAME FROM %1 WHERE SG_NAME LIKE ? ORDER BY SG_NAME",
        "SELECT SG_NAME, SG_CODE FROM %1 WHERE SG_NAME IS NOT NULL ORDER BY SG_NAME",
        "SELECT SG_NAME FROM %1 WHERE typeof(SG_NAME) = 'text' ORDER BY SG_NAME",
        "SELECT SG_NAME, SG_CODE FROM %1",
        "SELECT COUNT(*) FROM %1",
        "SELECT COUNT(SG_CODE) FROM %1",
        "SELECT MIN(SG_NAME), MAX(SG_NAME) FROM %1",
        "SELECT SG_NAME, MAX(SG_CODE) FROM %1 GROUP BY SG_NAME",
        "SELECT DISTINCT SG_NAME FROM %1",
        "SELECT m.SG_NAME FROM %1 m ORDER BY m.SG_NAME, m.rowid",
        "SELECT NAME FROM %2 WHERE AC_GROUP <> ? ORDER BY NAME",
        "SELECT NAME, AC_GROUP FROM %2 ORDER BY NAME",
        "SELECT * FROM %2 ORDER BY NAME",
        "SELECT * FROM %2 WHERE NAME = ? LIMIT 1",
        "SELECT AC_GROUP FROM %2 WHERE NAME = ?",
        "SELECT NAME, AC_GROUP FROM %2 WHERE NAME = ? AND (AC_GROUP = ? OR AC_GROUP = ?) LIMIT 1",
        "SELECT NAME FROM %2 WHERE NAME = ? AND NAME = ? COLLATE BINARY",
        "SELECT NAME FROM %2 WHERE AC_GROUP IN (?, ?) ORDER BY NAME",
        "SELECT NAME FROM %2 WHERE AC_GROUP = ? OR AC_GROUP = ? ORDER BY rowid",
        "SELECT NAME FROM %2 WHERE NAME IS NOT NULL AND AC_GROUP <> ? ORDER BY NAME",
        "SELECT COUNT(*) FROM %2",
        "SELECT NAME, COUNT(*) FROM %2 GROUP BY NAME",
        "SELECT DISTINCT NAME, AC_GROUP FROM %2",
        "SELECT a.NAME FROM %2 a JOIN %1 s ON s.SG_NAME = a.NAME ORDER BY a.NAME",
    };
    for (const char* sql : others) {
        const QString plan = planOf(QString::fromLatin1(sql));
        EXPECT_FALSE(plan.isEmpty()) << sql;
        EXPECT_FALSE(plan.contains(QLatin1String("_pick"))) << sql << "\n" << plan.toStdString();
    }
    // The lists' own reads find them, and need nothing from the tables.
    EXPECT_TRUE(planOf(QStringLiteral("SELECT SG_NAME, SG_CODE FROM %1 INDEXED BY \"4SCHEEM_pick\" "
                                      "WHERE typeof(SG_NAME) <> 'pick'"))
                    .contains(QLatin1String("COVERING INDEX 4SCHEEM_pick")));
    EXPECT_TRUE(planOf(QStringLiteral("SELECT NAME FROM %2 INDEXED BY \"4ACCOUNT_pick\" WHERE "
                                      "typeof(NAME) <> 'pick' AND AC_GROUP <> ?"))
                    .contains(QLatin1String("COVERING INDEX 4ACCOUNT_pick")));
}

TEST(PickIndexes, AFileFromBeforeThemReadsTheSameListsBeforeAndAfterItsUpgradeGivesThem)
{
    TestDataFile f;
    ASSERT_TRUE(f.ok());
    addNeighbours(f);
    f.exec(QStringLiteral("INSERT INTO \"4SCHEEM\" (SG_NAME, SG_CODE) VALUES ('Soap', 'S2'), "
                          "('soap', 'S1'), ('Ink', NULL)"));
    f.exec(QStringLiteral("INSERT INTO \"4ACCOUNT\" (NAME, AC_GROUP) VALUES ('Ravi', 'Sundry "
                          "Debtors'), ('RAVI', 'Bank Accounts'), ('Tips', 'Income(Revenue)')"));
    const auto pickIndexes = [&f] {
        return f.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' "
                                       "AND name IN ('4SCHEEM_pick', '4ACCOUNT_pick')"))
            .toInt();
    };
    EXPECT_EQ(pickIndexes(), 2) << "a new file has them";
    const QStringList products = productsInNameOrder();
    const QStringList customers = customersInNameOrder();

    f.exec(QStringLiteral("DROP INDEX \"4SCHEEM_pick\""));
    f.exec(QStringLiteral("DROP INDEX \"4ACCOUNT_pick\""));
    f.exec(QStringLiteral("UPDATE schema_version SET version = 15"));
    EXPECT_EQ(productEntries(test::workingBooks(), true).toStringList(), products);
    EXPECT_EQ(customerEntries(test::workingBooks()).toStringList(), customers);

    QSqlDatabase db = f.db();
    ASSERT_EQ(test::told(db::upgrade(db)), "");
    EXPECT_EQ(pickIndexes(), 2);
    EXPECT_EQ(productEntries(test::workingBooks(), true).toStringList(), products);
    EXPECT_EQ(customerEntries(test::workingBooks()).toStringList(), customers);
    // Without ties the index's order is the name order.
    f.exec(QStringLiteral("DELETE FROM \"4SCHEEM\" WHERE SG_CODE = 'S1'"));
    f.exec(QStringLiteral("DELETE FROM \"4ACCOUNT\" WHERE AC_GROUP = 'Bank Accounts'"));
    EXPECT_EQ(productEntries(test::workingBooks(), true).toStringList(), productsInNameOrder());
    EXPECT_EQ(customerEntries(test::workingBooks()).toStringList(), customersInNameOrder());
}

}  // namespace
}  // namespace lekha::entry
