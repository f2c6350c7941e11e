// Each trading kind's row, by what its store does with it: a document saved through the kind's
// own store lands in that kind's tables of the data file, is posted under its type and key
// column to its trade account, and moves its batch stock column.

#include "engine/db/database.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/document_store.h"
#include "engine/entry/pricing.h"
#include "engine/entry/totals.h"
#include "support/sale_books.h"
#include "support/store_rows.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>

#include <string>

using namespace lekha;
using namespace lekha::entry;

namespace {

// The names are the data file's own: its tables, LEDGER's key columns and types, the accounts
// and the SCHEEMS columns.
struct KindRow {
    DocKindId id;
    const DocKind* row;
    const char* lineTable;
    const char* headerTable;
    const char* sundryTable;
    const char* notesTable;
    const char* ledgerKey;
    const char* ETYPE;
    const char* tradeAccount;
    bool tradeDebited;
    const char* batchColumn;
    double stockMove;  // what the batch's STOCK moves by for the 3 the line holds
};

const KindRow kRows[] = {
    {DocKindId::Sale, &kSaleKind, "SALES", "DSALE", "SUND", "DNOTE_SALE", "BILL_NO", "SALES",
     "Sales Account", false, "SALE", -3},
    {DocKindId::Purchase, &kPurchaseKind, "PUR", "DPUR", "PSUND", "DNOTE_PUR", "PBILL_NO",
     "PURCHASE", "Purchase Account", true, "PUR", 3},
    {DocKindId::SalesReturn, &kSalesReturnKind, "SRR", "DSRR", "SRSUND", "DNOTE_SRR", "SRBILL_NO",
     "SALE RET", "Sales Return", true, "SALE_RET", 3},
    {DocKindId::PurchaseReturn, &kPurchaseReturnKind, "PRR", "DPRR", "PRSUND", "DNOTE_PRR",
     "PRBILL_NO", "PUR. RET.", "Purchase Return", false, "PUR_RET", -3},
    {DocKindId::StockIn, &kStockInKind, "ST_PUR", "ST_DPUR", "ST_PSUND", "DNOTE_ST_PUR", "PBILL_NO",
     "CHALLAN", "Purchase Account", true, "OP_BAL", 3},
    {DocKindId::StockOut, &kStockOutKind, "ST_RET", "ST_DRET", "ST_retsund", "DNOTE_ST_RET",
     "BILL_NO", "CHALLAN", "Sales Account", false, "D_QTY_OUT", -3},
};

// The sale's masters (Ravi Stores; Pen with 100 in B1) and the cash account.
struct Books : test::SaleBooks {
    Books()
    {
        file.exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP, ADC, OP_BAL, OP_BAL_CR) "
                                 "VALUES ('CASH', 'Cash in Hands', 'D', 0, 0)")
                      .arg(db::yt("ACCOUNT")));
    }

    int count(const char* table, qint64 number, const char* column = "BILL_NO")
    {
        return test::rowCount(file, table,
                              QStringLiteral("%1 = %2").arg(QLatin1String(column)).arg(number));
    }
};

// Three Pens at 100 and a freight of 50, priced as the kind's window prices them, half paid.
Document smallDocument(const DocKind& kind, qint64 number)
{
    Line pen = test::saleLine(QStringLiteral("Pen"), 3, 100, 18);
    priceLine(pen, pricingRules(kind, QStringLiteral("SGST"), 0));
    Document d = test::saleBill(number, {pen});
    d.header.partyBill = QStringLiteral("77");
    d.sundries = {test::freight(50)};
    d.payments = {{QStringLiteral("CASH"), 100, QStringLiteral("Cash in Hands")}};
    return d;
}

}  // namespace

TEST(DocKindRows, EachKindsStoreWritesItsTablesPostsUnderItsKeysAndMovesItsBatchColumn)
{
    Books b;
    ASSERT_TRUE(b.file.ok());
    qint64 number = 1;
    for (const KindRow& k : kRows) {
        const std::string what = k.ETYPE + std::string(" into ") + k.lineTable;
        const DocKind* kind = docKind(k.id);
        ASSERT_EQ(kind, k.row) << what;

        const double batchBefore = test::batchColumn(b.file, "Pen", "B1", k.batchColumn).toDouble();
        const double stockBefore = b.stock(QStringLiteral("Pen"));
        Document doc = smallDocument(*kind, number);
        ASSERT_FALSE(calculate(doc, *kind)) << what;
        const SaveResult saved = DocumentStore(*kind).save(doc, test::kSaleTime);
        ASSERT_TRUE(saved.saved) << what << ": " << saved.message.toStdString();

        EXPECT_EQ(b.count(k.lineTable, number), 1) << what;
        EXPECT_EQ(b.file
                      .scalar(QStringLiteral("SELECT ITEM FROM %1 WHERE BILL_NO = ?")
                                  .arg(db::yt(k.lineTable)),
                              {number})
                      .toString(),
                  QStringLiteral("Pen"))
            << what;
        EXPECT_EQ(b.count(k.headerTable, number), 1) << what;
        EXPECT_EQ(b.count(k.sundryTable, number), 1) << what;
        EXPECT_EQ(b.count(k.notesTable, number), 1) << what;

        const QString posted = QStringLiteral("%1 = %2 AND ETYPE = '%3'")
                                   .arg(QLatin1String(k.ledgerKey))
                                   .arg(number)
                                   .arg(QLatin1String(k.ETYPE));
        EXPECT_GT(test::rowCount(b.file, "LEDGER", posted), 0) << what << ": posted";
        const QString tradeSide = k.tradeDebited ? QStringLiteral("DEBIT > 0 AND CREDIT = 0")
                                                 : QStringLiteral("CREDIT > 0 AND DEBIT = 0");
        EXPECT_GT(test::rowCount(b.file, "LEDGER",
                                 posted + QStringLiteral(" AND NAME = '%1' AND %2")
                                              .arg(QLatin1String(k.tradeAccount), tradeSide)),
                  0)
            << what << ": the goods posted to " << k.tradeAccount;

        EXPECT_EQ(test::batchColumn(b.file, "Pen", "B1", k.batchColumn).toDouble(), batchBefore + 3)
            << what << ": " << k.batchColumn;
        EXPECT_EQ(b.stock(QStringLiteral("Pen")), stockBefore + k.stockMove) << what;
        ++number;
    }
}

// The purchase return's line row is its 57 columns, the entry's remark at 24 and the serials
// at 56, as the older files keep it.
TEST(DocKindRows, APurchaseReturnsLineIsStoredInItsTablesColumnsInTheirOrder)
{
    Books b;
    ASSERT_TRUE(b.file.ok());
    Document doc = smallDocument(kPurchaseReturnKind, 1);
    ASSERT_FALSE(calculate(doc, kPurchaseReturnKind));
    ASSERT_TRUE(DocumentStore(kPurchaseReturnKind).save(doc, test::kSaleTime).saved);
    QSqlQuery q(b.file.db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT * FROM %1 WHERE BILL_NO = 1").arg(db::yt("PRR"))));
    ASSERT_TRUE(q.next());
    const QSqlRecord row = q.record();
    ASSERT_EQ(row.count(), 57);
    EXPECT_EQ(row.fieldName(24), QStringLiteral("BL_REM"));
    EXPECT_EQ(row.fieldName(56), QStringLiteral("D_SL_NO"));
    EXPECT_EQ(row.value(QStringLiteral("ITEM")).toString(), QStringLiteral("Pen"));
}
