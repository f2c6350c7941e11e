/*
 * Checks that a new data file's tables have the columns, in the order, that positional inserts
 * rely on. One parameterized test reads each listed table's column names back through SQL and
 * compares them with a hand-written layout. A second test builds a SALES row from the table's own
 * column list, inserts it without naming columns, and reads it back by bill number and by item and
 * batch. Both create a TestDataFile before they query through db::connection().
 */
#include "engine/db/database.h"
#include "support/process_books.h"
#include "support/test_data_file.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>

#include <ostream>
#include <string>
#include <vector>

using namespace lekha;
using lekha::test::TestDataFile;

namespace {

// Every save inserts all values in stored order without a column list, so the order of the
// columns is the format of the rows.
struct StoredLayout {
    const char* table;
    std::vector<const char*> columns;
};

// Names are compared as exact strings, so the mixed case matters: "DAfd_rate" and "DAFD_RATE"
// would not match. A column added, dropped or moved in a table must be changed here at the same
// position.
const StoredLayout kLayouts[] = {
    {"SALES",
     {"BILL_NO",       "BILL_DT",     "TIME",         "TBL_NO",      "WT_NAME",   "SL",
      "ICODE",         "ITEM",        "QTY",          "RATE",        "AMOUNT",    "TAX",
      "DFNAME",        "DAD1",        "DCLASS",       "DAD2",        "DAD3",      "PH",
      "MOB",           "FAX",         "EMAIL",        "LST",         "CST",       "TIN",
      "BL_REM",        "DIT_SL",      "DBFD_RATE",    "DAfd_rate",   "DIST_unit", "D2nd_unit",
      "Dsdisp",        "DDIS_AMT",    "DTAX_AMT",     "dcnvf",       "dcnv_ty",   "dpr_ex_tx",
      "dpr_ex_tx_amt", "dQTY_2ND_UN", "DRATE_2ND_UN", "RAFD_2ND_UN", "D_SGST_P",  "D_CGST_P",
      "D_SGST_AMT",    "D_CGST_AMT",  "D_HSN_CODE",   "D_batch",     "D_exp_dt",  "D_MFG_DT",
      "D_MRP",         "D_SALE_PR",   "D_PACKING",    "D_mfg",       "D_QTY_SIN", "D_SCH_DEALS",
      "D_SCH_QTY",     "d_pd_ty",     "D_tooth_no",   "D_shade",     "D_OD_NO",   "D_OD_DT",
      "D_SL_NO"}},
    {"LEDGER",
     {"BILL_NO", "PBILL_NO", "PRBILL_NO", "SRBILL_NO", "pv_no",       "RV_NO",    "JV_NO",
      "CRV_NO",  "DRv_no",   "LRDATE",    "NAME",      "DESCRIPTION", "DEBIT",    "CREDIT",
      "LED_NO",  "REF_NO",   "AC_GROUP",  "M_GROUP",   "UN_GROUP",    "LED_TXT1", "ETYPE",
      "VOUCHER", "ac_name1", "VCH_REM",   "FEE_BILL",  "REF_BILL",    "LED_TXT2"}},
    {"SCHEEMS",
     {"SG_NAME",   "OP_BAL",       "SALE_PRICE",    "PTR",       "MRP",         "PUR_PRICE",
      "MANUF",     "BATCH",        "EXPIRY",        "STOCK",     "PACK",        "MFGDT",
      "PUR",       "SALE",         "PUR_RET",       "SALE_RET",  "packing2",    "PUR_FREE",
      "SALE_FREE", "PUR_RET_FREE", "SALE_RET_FREE", "D_QTY_OUT", "D_PUR_PRICE", "D_SCH_DEALS",
      "D_SCH_QTY", "D_OP_STOCK"}},
};

// LIMIT 0 fetches no rows, yet the result still describes its columns, so this works on an empty
// table. SELECT * yields them in stored order. If the query fails, the EXPECT records it and
// execution goes on; an ASSERT cannot be used in a function that returns a value.
std::vector<std::string> storedColumns(const QString& table)
{
    QSqlQuery q(db::connection());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(table)))
        << table.toStdString();
    const QSqlRecord record = q.record();
    std::vector<std::string> names;
    for (int i = 0; i < record.count(); ++i)
        names.push_back(record.fieldName(i).toStdString());
    return names;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StoredLayout. It makes a failing case print its table name.
void PrintTo(const StoredLayout& layout, std::ostream* os)
{
    *os << layout.table;
}

class NewDataFileTable : public testing::TestWithParam<StoredLayout> {};

}  // namespace

TEST_P(NewDataFileTable, HoldsEveryColumnInTheOrderTheSavesWriteThem)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok()) << file.error().toStdString();
    const StoredLayout& layout = GetParam();
    // Copied into std::string so that the comparison is of text and not of char pointers.
    const std::vector<std::string> expected(layout.columns.begin(), layout.columns.end());
    EXPECT_EQ(storedColumns(db::yt(QString::fromLatin1(layout.table))), expected);
}

INSTANTIATE_TEST_SUITE_P(SaleAndPurchase, NewDataFileTable, testing::ValuesIn(kLayouts),
                         [](const testing::TestParamInfo<StoredLayout>& info) {
                             // Becomes the last part of the test's name, so each table must be
                             // listed once and its name hold only characters GoogleTest accepts
                             // there.
                             return std::string(info.param.table);
                         });

TEST(SaleLines, ALineWrittenWithAllValuesInStoredOrderReadsBack)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok()) << file.error().toStdString();
    const QString sales = db::yt("SALES");

    // Numbers as 0, texts as one blank, as the save fills what a line leaves empty.
    QSqlQuery info(db::connection());
    ASSERT_TRUE(db::run(info, QStringLiteral("SELECT name, type FROM pragma_table_info(?)"),
                        {sales.mid(1, sales.size() - 2)}, nullptr));
    QVariantList values;
    QStringList names;
    while (info.next()) {
        names << info.value(0).toString();
        const QString type = info.value(1).toString();
        values << (type == u"INTEGER" || type == u"REAL" ? QVariant(0)
                                                         : QVariant(QStringLiteral(" ")));
    }
    ASSERT_EQ(values.size(), 61);
    // Names and values run in parallel, so a column's index in one is its index in the other. The
    // column must exist and be spelled in its stored case, since indexOf gives -1 otherwise.
    auto set = [&](const char* column, const QVariant& v) {
        values[names.indexOf(QString::fromLatin1(column))] = v;
    };
    set("BILL_NO", 7.0);  // a number typed in the box comes as a double
    set("BILL_DT", QDate(2025, 6, 5));
    set("ITEM", QStringLiteral("D'Souza Soap 100g"));
    set("QTY", 2.5);
    set("AMOUNT", 118.0);
    set("D_batch", QStringLiteral("B12"));

    // Starts with one mark and adds the rest with a comma: 61 values give "?" and sixty ",?".
    QString placeholders = QStringLiteral("?");
    for (int i = 1; i < values.size(); ++i)
        placeholders += QStringLiteral(",?");
    file.exec(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(sales, placeholders), values);

    QSqlQuery q(db::connection());
    // The bill was bound as the double 7.0 and is sought with the integer 7, so both forms must
    // compare equal in the column.
    ASSERT_TRUE(db::run(q,
                        QStringLiteral("SELECT ITEM, QTY, AMOUNT, D_batch, BILL_DT, DAD2 FROM %1 "
                                       "WHERE BILL_NO = ?")
                            .arg(sales),
                        {7}, nullptr));
    ASSERT_TRUE(q.next()) << "the bill is found by its number";
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("D'Souza Soap 100g"));
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 118.0);
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("B12"));
    EXPECT_EQ(q.value(4).toDate(), QDate(2025, 6, 5));
    EXPECT_EQ(q.value(5).toString(), QStringLiteral(" "));
    // Were the match case-sensitive, SUM would run over no rows and give NULL, which reads as 0
    // instead of 2.5.
    EXPECT_EQ(
        file.scalar(
                QStringLiteral("SELECT SUM(QTY) FROM %1 WHERE ITEM = ? AND D_batch = ?").arg(sales),
                {QStringLiteral("d'souza soap 100G"), QStringLiteral("b12")})
            .toDouble(),
        2.5)
        << "the batch stock sums find the line whatever the case of the name";
}
