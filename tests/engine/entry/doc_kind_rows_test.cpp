// Each trading kind's row, by what its store does with it: a document saved through the kind's
// own store lands in that kind's tables of the data file, is posted under its type and key
// column to its trade account, and moves its batch stock column.

#include "engine/db/database.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document_store.h"
#include "engine/entry/pricing.h"
#include "engine/entry/totals.h"
#include "support/found.h"
#include "support/test_settings.h"
#include "support/ledger_fixture.h"
#include "support/process_books.h"
#include "support/sale_books.h"
#include "support/store_rows.h"
#include "support/working_books.h"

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
        test::addAccount(file, QStringLiteral("CASH"), 0, 0, QStringLiteral("Cash in Hands"),
                         QStringLiteral("D"));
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
        const SaveResult saved =
            DocumentStore(*kind, test::programContext()).save(doc, test::kSaleTime);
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

// A deleted document's note lines wait in its notes table for the next document saved under its
// number, which replaces them; meanwhile the number recalls nothing.
TEST(DocKindRows, EveryKindsDeleteLeavesTheNotesForTheNextDocumentOfItsNumber)
{
    Books b;
    ASSERT_TRUE(b.file.ok());
    for (const KindRow& k : kRows) {
        SCOPED_TRACE(k.lineTable);
        DocumentStore store(*k.row, test::workingBooks());
        Document doc = smallDocument(*k.row, 5);
        doc.notes.lines[0] = QStringLiteral("torn bags");
        ASSERT_FALSE(calculate(doc, *k.row));
        ASSERT_TRUE(store.save(doc, test::kSaleTime).saved);
        ASSERT_TRUE(store.remove(5, QStringLiteral("ADM")).done);
        EXPECT_EQ(b.count(k.notesTable, 5), 1);
        EXPECT_TRUE(store.load(5) == std::nullopt);

        doc.notes.lines[0] = QStringLiteral("dented tins");
        ASSERT_TRUE(store.save(doc, test::kSaleTime).saved);
        EXPECT_EQ(b.count(k.notesTable, 5), 1);
        EXPECT_EQ(test::loaded(store.load(5)).notes.lines[0], QStringLiteral("dented tins"));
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
    ASSERT_TRUE(
        DocumentStore(kPurchaseReturnKind, test::programContext()).save(doc, test::kSaleTime).saved);
    QSqlQuery q(b.file.db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT * FROM %1 WHERE BILL_NO = 1").arg(db::yt("PRR"))));
    ASSERT_TRUE(q.next());
    const QSqlRecord row = q.record();
    ASSERT_EQ(row.count(), 57);
    EXPECT_EQ(row.fieldName(24), QStringLiteral("BL_REM"));
    EXPECT_EQ(row.fieldName(56), QStringLiteral("D_SL_NO"));
    EXPECT_EQ(row.value(QStringLiteral("ITEM")).toString(), QStringLiteral("Pen"));
}

namespace {

// Column `name` of the first row of `base` for document 1, nullptr when the table has no such
// column.
QVariant firstRowValue(test::TestDataFile& file, const char* base, const char* name)
{
    QSqlQuery q(file.db());
    if (!q.exec(QStringLiteral("SELECT * FROM %1 WHERE BILL_NO = 1").arg(db::yt(base))) ||
        !q.next()) {
        ADD_FAILURE() << base;
        return {};
    }
    const int at = q.record().indexOf(QLatin1String(name));
    return at < 0 ? QVariant() : q.value(at);
}

}  // namespace

// What each kind stores where its own tables take their own form: the entry's remark on every
// line, an entry without an order or a type, a sundry's third cell, and the amount of a sundry
// given as a rate whose third decimal is 5 (2.5 per cent of 45,67,891 is 1,14,197.275).
TEST(DocKindRows, EachKindStoresTheFormsItsOwnTablesTake)
{
    struct Case {
        const DocKind* kind;
        const char* lineTable;
        const char* sundryTable;
        const char* remark;   // BL_REM of an entry whose remark is "77"
        const char* noOrder;  // D_OD_NO without an order; nullptr: the table has no such column
        const char* noType;   // DCLASS of an entry without a type
        const char* mark;     // DES3 of an additive sundry marked "%"
        double rateAmount;
    };
    const Case cases[] = {
        // the remark a blank, no order a blank, the third cell as the grid shows it
        {&kSaleKind, "SALES", "SUND", " ", " ", " ", "%", 114197.28},
        // the third cell "+" for an additive sundry
        {&kPurchaseKind, "PUR", "PSUND", " ", nullptr, " ", "+", 114197.28},
        // an empty type box gives the empty text
        {&kSalesReturnKind, "SRR", "SRSUND", " ", nullptr, "", "%", 114197.28},
        {&kPurchaseReturnKind, "PRR", "PRSUND", " ", nullptr, " ", "%", 114197.28},
        {&kStockInKind, "ST_PUR", "ST_PSUND", " ", nullptr, " ", "%", 114197.28},
        // the remark box on every line, the empty text without an order
        {&kStockOutKind, "ST_RET", "ST_retsund", "77", "", " ", "%", 114197.28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lineTable);
        Books b;
        ASSERT_TRUE(b.file.ok());
        Line rice = test::saleLine(QStringLiteral("Pen"), 1, 4567891, 0);
        priceLine(rice, pricingRules(*c.kind, QString(), 0));
        Document doc = test::saleBill(1, {rice}, QString());
        doc.header.partyBill = QStringLiteral("77");
        SundryRow cess = test::freight(0);
        cess.sun_per = 2.5;
        cess.mark = QStringLiteral("%");
        cess.sun_ef = QStringLiteral("Percentage");
        doc.sundries = {cess};
        ASSERT_FALSE(calculate(doc, *c.kind));
        EXPECT_EQ(doc.sundries[0].sun_amt, c.rateAmount);
        const SaveResult saved =
            DocumentStore(*c.kind, test::programContext()).save(doc, test::kSaleTime);
        ASSERT_TRUE(saved.saved) << saved.message.toStdString();

        EXPECT_EQ(firstRowValue(b.file, c.lineTable, "BL_REM").toString(), QLatin1String(c.remark));
        const QVariant order = firstRowValue(b.file, c.lineTable, "D_OD_NO");
        EXPECT_EQ(order.isValid(), c.noOrder != nullptr);
        if (c.noOrder) {
            EXPECT_EQ(order.toString(), QLatin1String(c.noOrder));
        }
        EXPECT_EQ(firstRowValue(b.file, c.lineTable, "DCLASS").toString(), QLatin1String(c.noType));
        EXPECT_EQ(firstRowValue(b.file, c.sundryTable, "DES3").toString(), QLatin1String(c.mark));
    }
}
