// Serial numbers across the document kinds: one movement rule, each document's own serials.
#include "engine/books/stock.h"
#include "engine/db/database.h"
#include "engine/db/schema.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/doc_serials.h"
#include "engine/entry/document_store.h"
#include "engine/entry/pricing.h"
#include "engine/entry/totals.h"
#include "support/found.h"
#include "support/process_books.h"
#include "support/sale_books.h"
#include "support/store_rows.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::entry;

namespace {

const QTime kTime(10, 0, 0);

// The customer, the supplier and Pen with 100 in batch B1, and a store of every kind.
struct KindBooks {
    test::TestDataFile file;
    DocumentStore purchase{kPurchaseKind, test::workingBooks()};
    DocumentStore stockIn{kStockInKind, test::workingBooks()};
    DocumentStore sale{kSaleKind, test::workingBooks()};
    DocumentStore salesReturn{kSalesReturnKind, test::workingBooks()};
    DocumentStore purchaseReturn{kPurchaseReturnKind, test::workingBooks()};
    DocumentStore stockOut{kStockOutKind, test::workingBooks()};

    KindBooks()
    {
        test::addSaleMasters(file);
        test::addPurchaseAccounts(file);
    }

    DocumentStore& store(const DocKind& kind)
    {
        switch (kind.id) {
            case DocKindId::Purchase:
                return purchase;
            case DocKindId::StockIn:
                return stockIn;
            case DocKindId::Sale:
                return sale;
            case DocKindId::SalesReturn:
                return salesReturn;
            case DocKindId::PurchaseReturn:
                return purchaseReturn;
            case DocKindId::StockOut:
                return stockOut;
            case DocKindId::TableBill:
                break;  // the restaurant's table bill is not among these books
        }
        ADD_FAILURE() << "no store for " << kind.texts.windowName;
        return sale;
    }

    double stock(const QString& batch = QStringLiteral("B1"))
    {
        return test::batchColumn(file, QStringLiteral("Pen"), batch, "STOCK").toDouble();
    }
};

// A line of Pen carrying the serials, one unit each, priced for the kind.
Line penLine(const DocKind& kind, const QStringList& serials, const QString& batch = "B1")
{
    Line l = test::saleLine(QStringLiteral("Pen"), double(serials.size()), 10, 5, 0, batch);
    l.serials = serials;
    l.P_SL_NO = true;
    priceLine(l, pricingRules(kind, QStringLiteral("SGST"), 0));
    return l;
}

Document document(const DocKind& kind, qint64 number, std::vector<Line> lines)
{
    Document d = test::saleBill(number, std::move(lines));
    if (kind.id == DocKindId::Purchase || kind.id == DocKindId::PurchaseReturn ||
        kind.id == DocKindId::StockIn)
        d.party.name = QStringLiteral("Gupta Traders");
    return d;
}

QString held(const DocKind& kind, qint64 number)
{
    return QString::fromLatin1(kind.serials.heldMessage) + QString::number(number);
}

bool inStock(QSqlDatabase& db, const QString& serial)
{
    const auto place = serialNow(test::workingBooks(), QStringLiteral("Pen"), serial, nullptr);
    return place && place->inStock;
}

// What a step of the serial table does with its document.
enum class Step { Save, SaveAgain, Delete, Cancel };

}  // namespace

TEST(SerialMoves, ASerialIsBoughtSoldReturnedSoldAgainAndSentBackAsTheRuleSays)
{
    KindBooks b;
    ASSERT_TRUE(b.file.ok());
    QSqlDatabase db = b.file.db();
    const QString notInStock = QString::fromLatin1(kSerialNotInStock);
    const QString movedBySale3 = QStringLiteral("SERIAL IS MOVED BY SALE BILL NO 3 : SN1");
    const struct {
        const DocKind& kind;
        qint64 number;
        const char* serial;  // of the saved line; of the step's last line for a delete or cancel
        QString refusal;     // empty: accepted
        bool inStock;
        double stock;
        Step step = Step::Save;
    } steps[] = {
        {kSaleKind, 1, "SN1", notInStock, false, 100},  // never bought
        // A unit the file never saw comes back, and goes with its return.
        {kSalesReturnKind, 1, "SN0", "", true, 101},
        {kSalesReturnKind, 1, "SN0", "", false, 100, Step::Delete},
        {kPurchaseKind, 1, "SN1", "", true, 101},
        {kStockInKind, 1, "SN1", held(kStockInKind, 1), true, 101},       // in stock already
        {kSalesReturnKind, 1, "SN1", held(kPurchaseKind, 1), true, 101},  // in stock, never sold
        {kSaleKind, 1, "SN1", "", false, 100},
        {kPurchaseReturnKind, 1, "SN1", notInStock, false, 100},  // the customer has it
        {kStockOutKind, 1, "SN1", held(kStockOutKind, 1), false, 100},
        {kSaleKind, 2, "SN1", held(kSaleKind, 1), false, 100},
        {kSalesReturnKind, 1, "SN1", "", true, 101},
        {kSalesReturnKind, 2, "SN1", held(kSalesReturnKind, 1), true, 101},
        {kSaleKind, 2, "SN1", "", false, 100},  // sold again
        {kSalesReturnKind, 2, "SN1", "", true, 101},
        {kPurchaseReturnKind, 1, "SN1", "", false, 100},    // back to the supplier
        {kStockOutKind, 1, "SN1", notInStock, false, 100},  // written off twice
        {kSalesReturnKind, 3, "SN1", "", true, 101},        // out of stock: it may come back
        {kSalesReturnKind, 3, "SN1", "", false, 100, Step::Delete},
        {kSaleKind, 3, "SN1", notInStock, false, 100},
        {kPurchaseKind, 2, "SN1", "", true, 101},  // bought back
        {kStockInKind, 1, "SN2", "", true, 102},
        {kPurchaseKind, 3, "SN2", held(kPurchaseKind, 1), true, 102},
        {kStockOutKind, 1, "SN2", "", false, 101},  // broken
        {kSaleKind, 3, "SN2", notInStock, false, 101},
        {kSaleKind, 3, "SN1", "", false, 100},  // sold from the second purchase
        // The purchase keeps the serial the sale took from it, until the sale gives it back:
        // saved again without it, it still has it beside the new one.
        {kPurchaseKind, 2, "SN3", "", true, 100, Step::SaveAgain},
        {kPurchaseKind, 2, "SN1", movedBySale3, false, 100, Step::Delete},
        {kSaleKind, 3, "SN1", "", true, 101, Step::Cancel},
        // So does any document whose serial a later one moved on.
        {kSaleKind, 1, "SN1", "SERIAL IS MOVED BY SALES RETURN NO 1 : SN1", true, 101,
         Step::Delete},
        {kStockInKind, 1, "SN2", "SERIAL IS MOVED BY BREAKAGE/EXPIRY NO 1 : SN2", false, 101,
         Step::Delete},
    };
    int at = 0;
    for (const auto& s : steps) {
        ++at;
        const QString serial = QString::fromLatin1(s.serial);
        DocumentStore& store = b.store(s.kind);
        bool done = false;
        QString message;
        if (s.step == Step::Delete || s.step == Step::Cancel) {
            const StoreResult r = s.step == Step::Delete ? store.remove(s.number, "ADM")
                                                         : store.cancel(s.number, "SUADM");
            done = r.done;
            message = r.message;
        } else if (s.step == Step::SaveAgain) {
            std::optional<Document> loaded = test::found(store.load(s.number));
            ASSERT_TRUE(loaded.has_value()) << "step " << at;
            loaded->lines = {penLine(s.kind, {serial})};
            const SaveResult r = store.save(*loaded, kTime);
            done = r.saved;
            message = r.message;
        } else {
            EXPECT_EQ(serialWarning(test::workingBooks(), s.kind, QStringLiteral("Pen"), serial,
                                    s.number),
                      s.refusal)
                << "step " << at << ": the serial box says what the save says";
            const SaveResult r =
                store.save(document(s.kind, s.number, {penLine(s.kind, {serial})}), kTime);
            done = r.saved;
            message = r.message;
        }
        EXPECT_EQ(done, s.refusal.isEmpty()) << "step " << at << " " << message.toStdString();
        if (!s.refusal.isEmpty()) {
            EXPECT_EQ(message,
                      s.step == Step::Save ? s.refusal + QStringLiteral(" : ") + serial : s.refusal)
                << "step " << at;
        }
        EXPECT_EQ(inStock(db, serial), s.inStock) << "step " << at;
        EXPECT_DOUBLE_EQ(b.stock(), s.stock) << "step " << at;
    }

    // Every document still recalls the serial it moved.
    const struct {
        const DocKind& kind;
        qint64 number;
        QStringList serials;
    } movedSn1[] = {{kPurchaseKind, 1, {"SN1"}},       {kSaleKind, 1, {"SN1"}},
                    {kSalesReturnKind, 1, {"SN1"}},    {kSaleKind, 2, {"SN1"}},
                    {kSalesReturnKind, 2, {"SN1"}},    {kPurchaseReturnKind, 1, {"SN1"}},
                    {kPurchaseKind, 2, {"SN1", "SN3"}}};
    for (const auto& m : movedSn1) {
        const std::optional<Document> loaded = test::found(b.store(m.kind).load(m.number));
        ASSERT_TRUE(loaded.has_value()) << m.kind.texts.windowName << " " << m.number;
        EXPECT_EQ(loaded->lines[0].serials, m.serials)
            << m.kind.texts.windowName << " " << m.number;
    }

    // A re-save of the first sale keeps its place in the history; deleting the second purchase
    // takes back only its own movement.
    std::optional<Document> first = test::found(b.sale.load(1));
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(b.sale.save(*first, kTime).saved);
    EXPECT_TRUE(inStock(db, "SN1"));
    ASSERT_TRUE(b.purchase.remove(2, "ADM").done);
    const auto place = serialNow(test::workingBooks(), QStringLiteral("Pen"), "SN1", nullptr);
    ASSERT_TRUE(place);
    EXPECT_FALSE(place->inStock);
    EXPECT_EQ(place->kindColumn, "PR_BILL_NO");
    EXPECT_EQ(place->number, 1);
    EXPECT_DOUBLE_EQ(b.stock(), 100);
}

TEST(SerialMoves, TwoLinesOfOneProductInTwoBatchesKeepTheirOwnSerials)
{
    KindBooks b;
    ASSERT_TRUE(b.file.ok());
    const std::vector<Line> bought = {penLine(kPurchaseKind, {"A1", "A2"}, "A"),
                                      penLine(kPurchaseKind, {"B1"}, "B")};
    ASSERT_TRUE(b.purchase.save(document(kPurchaseKind, 1, bought), kTime).saved);
    Document bill = document(
        kSaleKind, 1, {penLine(kSaleKind, {"A1", "A2"}, "A"), penLine(kSaleKind, {"B1"}, "B")});
    ASSERT_TRUE(b.sale.save(bill, kTime).saved);

    for (DocumentStore* store : {&b.purchase, &b.sale}) {
        std::optional<Document> loaded = test::found(store->load(1));
        ASSERT_TRUE(loaded.has_value());
        ASSERT_EQ(loaded->lineCount(), 2);
        EXPECT_EQ(loaded->lines[0].serials, QStringList({"A1", "A2"}));
        EXPECT_EQ(loaded->lines[1].serials, QStringList{"B1"});
        // Saved again as recalled, the split stays.
        ASSERT_TRUE(store->save(*loaded, kTime).saved);
        const std::optional<Document> again = test::found(store->load(1));
        EXPECT_EQ(again->lines[0].serials, QStringList({"A1", "A2"}));
        EXPECT_EQ(again->lines[1].serials, QStringList{"B1"});
    }
    EXPECT_DOUBLE_EQ(b.stock("A"), 0);
    EXPECT_DOUBLE_EQ(b.stock("B"), 0);
}

TEST(SerialMoves, AFileOfTheOldLayoutKeepsEverySerialOnItsDocument)
{
    KindBooks b;
    ASSERT_TRUE(b.file.ok());
    // Saved by this build, then turned back into the old layout: no movements, only the
    // document columns of the serial rows.
    const std::vector<Line> bought = {penLine(kPurchaseKind, {"A1", "A2"}, "A"),
                                      penLine(kPurchaseKind, {"B1", "C1"}, "B")};
    ASSERT_TRUE(b.purchase.save(document(kPurchaseKind, 4, bought), kTime).saved);
    ASSERT_TRUE(
        b.sale
            .save(document(kSaleKind, 7,
                           {test::saleLine("Ink", 1, 30, 5), penLine(kSaleKind, {"A1", "B1"})}),
                  kTime)
            .saved);
    ASSERT_TRUE(b.salesReturn
                    .save(document(kSalesReturnKind, 2, {penLine(kSalesReturnKind, {"B1"})}), kTime)
                    .saved);
    ASSERT_TRUE(
        b.purchaseReturn
            .save(document(kPurchaseReturnKind, 3, {penLine(kPurchaseReturnKind, {"C1"})}), kTime)
            .saved);
    b.file.exec(QStringLiteral("DROP TABLE %1").arg(db::yt("SL_MOVE")));
    b.file.exec(QStringLiteral("UPDATE schema_version SET version = 9"));

    QSqlDatabase db = b.file.db();
    ASSERT_EQ(test::told(db::upgrade(db)), "");
    EXPECT_EQ(db::schemaVersion(db), db::latestVersion());

    const struct {
        const DocKind& kind;
        qint64 number;
        int line;
        QStringList serials;
    } documents[] = {
        {kPurchaseKind, 4, 0, {"A1", "A2", "B1", "C1"}},  // the old layout kept no line
        {kSaleKind, 7, 1, {"A1", "B1"}},
        {kSalesReturnKind, 2, 0, {"B1"}},
        {kPurchaseReturnKind, 3, 0, {"C1"}},
    };
    for (const auto& d : documents) {
        const std::optional<Document> loaded = test::found(b.store(d.kind).load(d.number));
        ASSERT_TRUE(loaded.has_value()) << d.kind.texts.windowName;
        EXPECT_EQ(loaded->lines[size_t(d.line)].serials, d.serials) << d.kind.texts.windowName;
    }
    const std::pair<const char*, bool> states[] = {
        {"A1", false}, {"A2", true}, {"B1", true}, {"C1", false}};
    for (const auto& [serial, stocked] : states)
        EXPECT_EQ(inStock(db, serial), stocked) << serial;
    // The upgraded file goes on by the rule: the returned unit sells again.
    EXPECT_TRUE(b.sale.save(document(kSaleKind, 8, {penLine(kSaleKind, {"B1"})}), kTime).saved);
}

TEST(SerialMoves, TheSerialWindowsOfTheStockReportsGiveTheSameAnswer)
{
    KindBooks b;
    ASSERT_TRUE(b.file.ok());
    QSqlDatabase db = b.file.db();
    ASSERT_TRUE(
        b.purchase
            .save(document(kPurchaseKind, 1, {penLine(kPurchaseKind, {"SN1", "SN2", "SN3"})}),
                  kTime)
            .saved);
    ASSERT_TRUE(
        b.sale.save(document(kSaleKind, 1, {penLine(kSaleKind, {"SN1", "SN2"})}), kTime).saved);
    ASSERT_TRUE(
        b.salesReturn
            .save(document(kSalesReturnKind, 1, {penLine(kSalesReturnKind, {"SN1"})}), kTime)
            .saved);
    ASSERT_TRUE(
        b.purchaseReturn
            .save(document(kPurchaseReturnKind, 1, {penLine(kPurchaseReturnKind, {"SN3"})}), kTime)
            .saved);

    const auto inStockList =
        books::serialStockRows(test::workingBooks(), QStringLiteral("Pen"), false, nullptr);
    ASSERT_TRUE(inStockList);
    QStringList listed;
    for (const auto& row : *inStockList)
        listed << row.cells.value(0);
    EXPECT_EQ(listed, QStringList({"SN1", "END"}));

    // The returned SN1 keeps the sale that sold it; SN3, sent back to the supplier, was never sold.
    const std::pair<const char*, QString> sold[] = {{"SN1", "1"}, {"SN2", "1"}, {"SN3", ""}};
    for (const auto& [serial, saleBill] : sold) {
        const auto found =
            books::serialLookup(test::workingBooks(), QString::fromLatin1(serial), nullptr);
        ASSERT_TRUE(found) << serial;
        ASSERT_EQ(found->size(), 3u) << serial;
        EXPECT_EQ((*found)[0].cells.value(2), "1") << serial << ": the purchase that brought it";
        EXPECT_EQ((*found)[1].cells.value(5), saleBill) << serial << ": the sale that sold it";
        EXPECT_EQ(listed.contains(QString::fromLatin1(serial)), inStock(db, serial)) << serial;
    }
}

TEST(SerialMoves, ARecalledBillSavedWithANewSerialBeforeItsOwnKeepsBoth)
{
    KindBooks b;
    ASSERT_TRUE(b.file.ok());
    ASSERT_TRUE(
        b.purchase.save(document(kPurchaseKind, 1, {penLine(kPurchaseKind, {"SN1", "SN2"})}), kTime)
            .saved);
    ASSERT_TRUE(b.sale.save(document(kSaleKind, 1, {penLine(kSaleKind, {"SN1"})}), kTime).saved);
    std::optional<Document> loaded = test::found(b.sale.load(1));
    ASSERT_TRUE(loaded.has_value());
    // The sale's own SN1 is the latest movement of all; the new SN2 comes before it.
    loaded->lines[0] = penLine(kSaleKind, {"SN2", "SN1"});
    const SaveResult r = b.sale.save(*loaded, kTime);
    ASSERT_TRUE(r.saved) << r.message.toStdString();
    EXPECT_EQ(test::loaded(b.sale.load(1)).lines[0].serials, QStringList({"SN1", "SN2"}));
    QSqlDatabase db = b.file.db();
    EXPECT_FALSE(inStock(db, "SN1"));
    EXPECT_FALSE(inStock(db, "SN2"));
    EXPECT_DOUBLE_EQ(b.stock(), 100);
}

TEST(SerialMoves, AnUnchangedSaveOfASaleWhoseSerialCameBackKeepsTheSaleOnTheSerialsRow)
{
    KindBooks b;
    ASSERT_TRUE(b.file.ok());
    ASSERT_TRUE(
        b.purchase.save(document(kPurchaseKind, 1, {penLine(kPurchaseKind, {"SN1"})}), kTime)
            .saved);
    ASSERT_TRUE(b.sale.save(document(kSaleKind, 7, {penLine(kSaleKind, {"SN1"})}), kTime).saved);
    ASSERT_TRUE(
        b.salesReturn
            .save(document(kSalesReturnKind, 1, {penLine(kSalesReturnKind, {"SN1"})}), kTime)
            .saved);
    const QStringList before = test::tableRows(b.file, {"SCHEEM_SL", "SL_MOVE"});
    const SaveResult again = b.sale.save(test::loaded(b.sale.load(7)), kTime);
    ASSERT_TRUE(again.saved) << again.message.toStdString();
    EXPECT_EQ(test::tableRows(b.file, {"SCHEEM_SL", "SL_MOVE"}), before);
    EXPECT_EQ(b.file
                  .scalar(QStringLiteral("SELECT S_BILL_NO || '|' || D_SALE_DES1 FROM %1 WHERE "
                                         "SL_NO = 'SN1'")
                              .arg(db::yt("SCHEEM_SL")))
                  .toString(),
              "7|Ravi Stores");
}

// A serial taken off a stored document's line goes back to the stock with its number column
// 0; the kinds that take serials out keep the document's date on it (the sale its customer's
// name and address lines blank).
// A serial a sale took stays on the purchase or stock in that brought it, as their serial
// frame keeps a serial removed after it was saved: the save goes through with the others.
TEST(SerialMoves, ADocumentThatBroughtASerialInKeepsItWhenSavedAgainWithoutItAfterASale)
{
    for (const DocKind* kind : {&kPurchaseKind, &kStockInKind}) {
        KindBooks b;
        ASSERT_TRUE(b.file.ok());
        DocumentStore& store = b.store(*kind);
        ASSERT_TRUE(store.save(document(*kind, 1, {penLine(*kind, {"SN1", "SN2"})}), kTime).saved);
        ASSERT_TRUE(
            b.sale.save(document(kSaleKind, 1, {penLine(kSaleKind, {"SN1"})}), kTime).saved);
        std::optional<Document> loaded = test::found(store.load(1));
        ASSERT_TRUE(loaded.has_value());
        loaded->lines[0].serials = {"SN2", "SN3"};
        const SaveResult r = store.save(*loaded, kTime);
        EXPECT_TRUE(r.saved) << kind->texts.windowName << " " << r.message.toStdString();
        EXPECT_EQ(test::loaded(store.load(1)).lines[0].serials, QStringList({"SN1", "SN2", "SN3"}))
            << kind->texts.windowName;
        QSqlDatabase db = b.file.db();
        EXPECT_FALSE(inStock(db, "SN1")) << "the sale still has it";
        EXPECT_TRUE(inStock(db, "SN3"));
    }
}

TEST(SerialMoves, ASerialTakenOffAResavedDocumentKeepsItsDate)
{
    KindBooks b;
    ASSERT_TRUE(b.file.ok());
    ASSERT_TRUE(
        b.purchase
            .save(document(kPurchaseKind, 1,
                           {penLine(kPurchaseKind, {"SN1", "SN2", "SN3", "SN4", "SN5", "SN6"})}),
                  kTime)
            .saved);
    const struct {
        const DocKind& kind;
        const char* kept;
        const char* released;
        const char* releasedRow;  // the released serial's number|date|customer
    } cases[] = {
        {kSaleKind, "SN1", "SN2", "0|2024-06-15| | | | "},
        {kPurchaseReturnKind, "SN3", "SN4", "0|2024-06-15"},
        {kStockOutKind, "SN5", "SN6", "0|2024-06-15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.texts.windowName);
        const QString kept = QString::fromLatin1(c.kept);
        const QString released = QString::fromLatin1(c.released);
        DocumentStore& store = b.store(c.kind);
        ASSERT_TRUE(
            store.save(document(c.kind, 4, {penLine(c.kind, {kept, released})}), kTime).saved);
        std::optional<Document> loaded = test::found(store.load(4));
        ASSERT_TRUE(loaded.has_value());
        loaded->lines[0].serials = {kept};
        const SaveResult r = store.save(*loaded, kTime);
        ASSERT_TRUE(r.saved) << r.message.toStdString();
        const QString number = QString::fromLatin1(c.kind.serials.column);
        const QString date = QString::fromLatin1(c.kind.serials.dateColumn);
        const QString customer = c.kind.serials.party == TakenSerialParty::Kept
                                     ? QStringLiteral(
                                           " || '|' || D_SALE_DES1 || '|' || D_SALE_DES2 || '|' || "
                                           "D_SALE_DES3 || '|' || D_SALE_DES4")
                                     : QString();
        const auto row = [&](const QString& serial) {
            return b.file
                .scalar(QStringLiteral("SELECT %1 || '|' || %2%3 FROM %4 WHERE SL_NO = ?")
                            .arg(number, date, customer, db::yt("SCHEEM_SL")),
                        {serial})
                .toString();
        };
        EXPECT_EQ(row(released), QString::fromLatin1(c.releasedRow));
        EXPECT_TRUE(row(kept).startsWith(QStringLiteral("4|2024-06-15")));
        QSqlDatabase db = b.file.db();
        EXPECT_TRUE(inStock(db, released));
        EXPECT_FALSE(inStock(db, kept));
    }
}

// A serial row keeps the party of a document that takes the serial out only for the sale (its
// serial save writes the buyer's name and address lines); the other kinds that take serials out
// leave those columns as the purchase wrote them.
TEST(SerialMoves, OnlyASaleKeepsItsPartyOnTheRowOfASerialItTakes)
{
    const struct {
        const DocKind& kind;
        const char* taken;
        const char* partyColumns;  // D_SALE_DES1..4 of the serial's row once the kind took it
    } cases[] = {
        {kSaleKind, "SN1", "Ravi Stores|12 Market Road| |Mysuru"},
        {kPurchaseReturnKind, "SN2", " | | | "},
        {kStockOutKind, "SN3", " | | | "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.texts.windowName);
        KindBooks b;
        ASSERT_TRUE(b.file.ok());
        ASSERT_TRUE(b.purchase
                        .save(document(kPurchaseKind, 1,
                                       {penLine(kPurchaseKind, {QString::fromLatin1(c.taken)})}),
                              kTime)
                        .saved);
        const SaveResult r = b.store(c.kind).save(
            document(c.kind, 3, {penLine(c.kind, {QString::fromLatin1(c.taken)})}), kTime);
        ASSERT_TRUE(r.saved) << r.message.toStdString();
        EXPECT_EQ(b.file
                      .scalar(QStringLiteral("SELECT COALESCE(D_SALE_DES1, '') || '|' || "
                                             "COALESCE(D_SALE_DES2, '') || '|' || "
                                             "COALESCE(D_SALE_DES3, '') || '|' || "
                                             "COALESCE(D_SALE_DES4, '') FROM %1 WHERE SL_NO = ?")
                                  .arg(db::yt("SCHEEM_SL")),
                              {QString::fromLatin1(c.taken)})
                      .toString(),
                  QString::fromLatin1(c.partyColumns));
    }
}

// A serial in stock that no document brought in (a row of an older file with every number 0):
// a kind bringing it in or back would count it twice and says so without naming a bill 0; a
// kind taking it out takes it.
TEST(SerialMoves, ASerialInStockWithNoDocumentIsRefusedWithoutABillNumber)
{
    KindBooks b;
    ASSERT_TRUE(b.file.ok());
    b.file.exec(QStringLiteral("INSERT INTO %1 (P_BILL_NO, P_DT, SL_SPARE, SG_NAME, SL_NO, "
                               "S_BILL_NO, S_DT) VALUES (0, ' ', ' ', 'Pen', 'Z-0', 0, ' ')")
                    .arg(db::yt("SCHEEM_SL")));
    QSqlDatabase db = b.file.db();
    const QString inStock = QString::fromLatin1(kSerialInStock);
    const struct {
        const DocKind& kind;
        QString refusal;
    } cases[] = {{kPurchaseKind, inStock},
                 {kStockInKind, inStock},
                 {kSalesReturnKind, inStock},
                 {kSaleKind, ""},
                 {kStockOutKind, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(serialWarning(test::workingBooks(), c.kind, QStringLiteral("Pen"),
                                QStringLiteral("Z-0"), 5),
                  c.refusal)
            << c.kind.texts.windowName;
}

// F7 in the serial list leaves the line's quantity until the next serial recounts it: the
// window's save counts the serials first, so the line is stored with as many units as serials,
// priced for them.
TEST(SerialMoves, ASaveStoresAsManyUnitsAsTheLineHasSerials)
{
    for (const DocKind* kind : {&kPurchaseKind, &kStockInKind, &kSaleKind}) {
        SCOPED_TRACE(kind->texts.windowName);
        KindBooks b;
        ASSERT_TRUE(b.file.ok());
        if (kind->id == DocKindId::Sale) {
            ASSERT_TRUE(
                b.purchase
                    .save(document(kPurchaseKind, 9, {penLine(kPurchaseKind, {"S1", "S2"})}), kTime)
                    .saved);
        }
        Line line = penLine(*kind, {"S1", "S2", "S3"});
        line.serials.removeLast();  // taken off with F7: the quantity still 3
        Document bill = document(*kind, 1, {line});
        countSerialLines(bill, *kind, 0);
        const SaveResult saved = b.store(*kind).save(bill, kTime);
        ASSERT_TRUE(saved.saved) << saved.message.toStdString();
        const Line stored = test::loaded(b.store(*kind).load(1)).lines[0];
        EXPECT_DOUBLE_EQ(stored.QTY, 2);
        EXPECT_EQ(stored.serials, QStringList({"S1", "S2"}));
        EXPECT_DOUBLE_EQ(stored.AMOUNT, penLine(*kind, {"S1", "S2"}).AMOUNT);
    }
}
