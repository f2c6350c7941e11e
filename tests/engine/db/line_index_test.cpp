#include "engine/books/stock_formula.h"
#include "engine/db/database.h"
#include "engine/db/schema.h"
#include "support/process_books.h"
#include "support/test_data_file.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

using namespace lekha;
using lekha::test::TestDataFile;
using years::StockLines;

namespace {

const char* const kLineTables[] = {"ST_PUR", "PUR", "SALES", "PRR", "SRR", "ST_RET"};

// How SQLite means to run the stock figures' reads of the six line tables: the bill date, the
// quantities and, of the purchases, the amount, by item.
QString stockSumsPlan()
{
    QSqlDatabase db = db::connection();
    const QString quantities = QStringLiteral(
        "CASE WHEN BILL_DT COLLATE BINARY < '2024-04-01' THEN 0 END, COALESCE(QTY, 0) + "
        "COALESCE(DIT_SL, 0)");
    const auto statements = years::stockItemLinesSql(
        test::workingBooks(),
        [&](StockLines own) {
            return own == StockLines::Purchase ? quantities + QStringLiteral(", AMOUNT")
                                               : quantities;
        },
        {});
    EXPECT_EQ(statements.size(), 6u);
    QString plan;
    for (const years::ItemLines& lines : statements) {
        QSqlQuery q(db);
        q.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + lines.sql);
        while (q.next())
            plan += q.value(3).toString() + u'\n';
    }
    return plan;
}

// Every table read from its own index alone, in the index's order.
bool readsEachLineIndexAloneInOrder(const QString& plan)
{
    for (const char* table : kLineTables)
        if (!plan.contains(QStringLiteral("COVERING INDEX %1_item_date")
                               .arg(db::yt(QString::fromLatin1(table)).remove(u'"'))))
            return false;
    return !plan.contains(QLatin1String("TEMP B-TREE"));
}

}  // namespace

TEST(LineIndex, TheStockSumsReadEachLineTableFromAnIndexAloneInNewAndUpgradedFiles)
{
    TestDataFile file;
    EXPECT_TRUE(readsEachLineIndexAloneInOrder(stockSumsPlan())) << stockSumsPlan().toStdString();

    // a file from before the line tables had the index
    for (const char* table : kLineTables)
        file.exec(QStringLiteral("DROP INDEX \"4%1_item_date\"").arg(QString::fromLatin1(table)));
    file.exec(QStringLiteral("UPDATE schema_version SET version = 13"));
    EXPECT_FALSE(readsEachLineIndexAloneInOrder(stockSumsPlan()));
    QSqlDatabase db = file.db();
    ASSERT_EQ(test::told(db::upgrade(db)), "");
    EXPECT_TRUE(readsEachLineIndexAloneInOrder(stockSumsPlan())) << stockSumsPlan().toStdString();
}
