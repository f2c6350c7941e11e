// What the entry windows refuse at the keys, the document store refuses at the save, whatever
// way a document reaches it: an order loaded into a bill, a window that skipped a check, stock
// sold in another window between typing and saving.
#include "engine/base/format.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/doc_values.h"
#include "engine/entry/document_store.h"
#include "engine/entry/item_line.h"
#include "engine/entry/totals.h"
#include "support/found.h"
#include "support/own_context.h"
#include "support/process_books.h"
#include "support/recalled_documents.h"
#include "support/settled_books.h"
#include "support/store_rows.h"
#include "support/test_settings.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::entry;

namespace {

// The customer, the supplier, CASH and Pen, Book and Ink with 100 each in batch B1.
struct GuardBooks {
    test::TestDataFile file;
    GuardBooks()
    {
        test::addSaleMasters(file);
        test::addPurchaseAccounts(file);
    }

    SaveResult save(const DocKind& kind, Document doc, const Context& in)
    {
        calculate(doc, kind);
        return DocumentStore(kind, in).save(doc, test::kSaleTime);
    }
    SaveResult save(const DocKind& kind, Document doc) { return save(kind, doc, own.context()); }

    test::OwnContext own;

    double stock(const QString& batch = QStringLiteral("B1"))
    {
        return test::batchColumn(file, QStringLiteral("Pen"), batch, "STOCK").toDouble();
    }
};

const DocKind* const kEntryKinds[] = {&kSaleKind,           &kPurchaseKind, &kSalesReturnKind,
                                      &kPurchaseReturnKind, &kStockInKind,  &kStockOutKind};

bool takesStockOut(const DocKind& kind)
{
    return entry::kindId(kind) == DocKindId::Sale ||
           entry::kindId(kind) == DocKindId::PurchaseReturn ||
           entry::kindId(kind) == DocKindId::StockOut;
}

const QString kRow1OverStock = QStringLiteral("ROW 1: ") + QString::fromLatin1(kQtyOverStock);
const QString kRow2OverStock = QStringLiteral("ROW 2: ") + QString::fromLatin1(kQtyOverStock);

// A fault put into an otherwise good document of 10 Pen, and what the store says of it.
struct Fault {
    const char* name;
    void (*put)(const DocKind&, Document&);
    QString refusal;  // empty: the store saves it (goods coming in have no stock to run short of)
    bool onlyWhereStockIsChecked = false;
};

const Fault kFaults[] = {
    {"stock short by the document's own two lines",
     [](const DocKind& kind, Document& d) {
         d.lines = {test::kindLine(kind, 60, 10), test::kindLine(kind, 60, 10)};
     },
     kRow2OverStock, true},
    {"a negative sundry", [](const DocKind&, Document& d) { d.sundries = {test::freight(-500)}; },
     QStringLiteral("SUNDRY ROW 1: THE AMOUNT IS NOT CORRECT")},
    {"a tax of 150 %",
     [](const DocKind& kind, Document& d) {
         Line& l = d.lines[0];
         l.IGST_RATE = l.TAXP = 150;
         l.CGST_RATE = l.SGST_RATE = 75;
         priceLine(l, pricingRules(kind, test::saleTypeOf(kind), 0));
     },
     QStringLiteral("ROW 1: THE TAX IS MORE THAN 100 %")},
    {"a payment row to a name that is no account",
     [](const DocKind&, Document& d) {
         d.payments = {{QStringLiteral("NOBODY"), 10, QStringLiteral("Cash in Hands")}};
     },
     QStringLiteral("PAYMENT ROW 1: ACCOUNT NOT FOUND")},
    {"150 Pen from batch \"B1 \", against its 100",
     [](const DocKind& kind, Document& d) {
         d.lines = {test::kindLine(kind, 150, 10)};
         d.lines[0].BATCH = QStringLiteral("B1 ");
     },
     kRow1OverStock, true},
    {"150 \"Pen \" from batch B1, against its 100",
     [](const DocKind& kind, Document& d) {
         d.lines = {test::kindLine(kind, 150, 10)};
         d.lines[0].ITEM = QStringLiteral("Pen ");
     },
     kRow1OverStock, true},
    {"a line from a batch with no row",
     [](const DocKind& kind, Document& d) {
         d.lines.push_back(test::kindLine(kind, 150, 10));
         d.lines[1].BATCH = QStringLiteral("B9");
     },
     QStringLiteral("ROW 2: PICK A BATCH OF PEN"), true},
    {"6 payment rows",
     [](const DocKind&, Document& d) {
         d.payments.assign(6, {QStringLiteral("CASH"), 1, QStringLiteral("Cash in Hands")});
     },
     QString::fromLatin1(kTooManyPayments)},
    {"105 sundries",
     [](const DocKind&, Document& d) {
         d.sundries.assign(size_t(Document::kMaxSundries + 1), test::freight(1));
     },
     QString::fromLatin1(kTooManySundries)},
    {"105 lines",
     [](const DocKind& kind, Document& d) {
         d.lines.assign(size_t(Document::kMaxLines + 1), test::kindLine(kind, 0.5, 10));
     },
     // As written: the bill edit's refusal to open such a bill once had the same name and took
     // this text's place in some builds.
     QStringLiteral("ONLY 104 LINES CAN BE SAVED, MAKE A SEPARATE ENTRY FOR THE OTHERS")},
};

}  // namespace

TEST(StoreGuards, EveryKindRefusesWhatItsWindowRefusesAndChangesNoRowOfAnyTable)
{
    for (const DocKind* kind : kEntryKinds) {
        for (const Fault& fault : kFaults) {
            SCOPED_TRACE(std::string(entry::kindWindowName(*kind)) + ": " + fault.name);
            GuardBooks b;
            ASSERT_TRUE(b.file.ok());
            // The same document without the fault is saved.
            ASSERT_TRUE(
                b.save(*kind, test::kindBill(*kind, 1, {test::kindLine(*kind, 10, 10)})).saved);
            Document doc = test::kindBill(*kind, 2, {test::kindLine(*kind, 10, 10)});
            fault.put(*kind, doc);
            const QStringList before = test::everyTableRows(b.file);
            const SaveResult r = b.save(*kind, doc);
            const bool refused = !fault.onlyWhereStockIsChecked || takesStockOut(*kind);
            EXPECT_EQ(r.saved, !refused) << r.message.toStdString();
            if (!refused) {
                // A name saved with its blanks trimmed, as the masters keep names.
                for (const Line& l : r.document.lines)
                    EXPECT_EQ(l.ITEM + u'|' + l.BATCH,
                              format::trimBlanks(l.ITEM) + u'|' + format::trimBlanks(l.BATCH));
                continue;
            }
            EXPECT_EQ(r.message, fault.refusal);
            EXPECT_EQ(test::everyTableRows(b.file), before);
            // So is a stored document saved again with the fault.
            doc.header.number = 1;
            const SaveResult again = b.save(*kind, test::recalledAs(*kind, doc));
            EXPECT_FALSE(again.saved);
            EXPECT_EQ(again.message, fault.refusal);
            EXPECT_EQ(test::everyTableRows(b.file), before);
        }
    }
}

TEST(StoreGuards, ADiscountNotAbove0IsStoredAsNoneInEveryKind)
{
    for (const DocKind* kind : kEntryKinds) {
        for (double discount : {-5.0, -0.01, 0.0}) {
            SCOPED_TRACE(std::string(entry::kindWindowName(*kind)) + ": " +
                         std::to_string(discount));
            GuardBooks b;
            ASSERT_TRUE(b.file.ok());
            Line line = test::kindLine(*kind, 10, 10);
            line.SDISP = discount;
            priceLine(line, pricingRules(*kind, test::saleTypeOf(*kind), 0));
            const SaveResult r = b.save(*kind, test::kindBill(*kind, 1, {line}));
            ASSERT_TRUE(r.saved) << r.message.toStdString();
            EXPECT_EQ(
                test::queryRows(b.file.db(),
                                QStringLiteral("SELECT Dsdisp, AMOUNT FROM %1")
                                    .arg(db::yt(QString::fromLatin1(entry::kindLineTable(*kind))))),
                QStringList{QStringLiteral("0|100")});
        }
    }
}

TEST(StoreGuards, ASaveAgainGivesBackItsOwnQuantitiesAndTakesNoMoreThanTheStock)
{
    for (const DocKind* kind : kEntryKinds) {
        if (!takesStockOut(*kind))
            continue;
        SCOPED_TRACE(entry::kindWindowName(*kind));
        GuardBooks b;
        ASSERT_TRUE(b.file.ok());
        ASSERT_TRUE(b.save(*kind, test::kindBill(*kind, 1, {test::kindLine(*kind, 60, 10)})).saved);
        EXPECT_DOUBLE_EQ(b.stock(), 40);
        std::optional<Document> loaded =
            test::found(DocumentStore(*kind, test::programContext()).load(1));
        ASSERT_TRUE(loaded.has_value());
        Document doc = *loaded;
        // Its own 60 come back to it: 100 in two lines fit, 101 do not.
        doc.lines = {test::kindLine(*kind, 50, 10), test::kindLine(*kind, 51, 10)};
        const QStringList before = test::everyTableRows(b.file);
        const SaveResult over = b.save(*kind, doc);
        EXPECT_FALSE(over.saved);
        EXPECT_EQ(over.message, kRow2OverStock);
        EXPECT_EQ(test::everyTableRows(b.file), before);
        doc.lines[1] = test::kindLine(*kind, 50, 10);
        const SaveResult fits = b.save(*kind, doc);
        EXPECT_TRUE(fits.saved) << fits.message.toStdString();
        EXPECT_DOUBLE_EQ(b.stock(), 0);

        // A second document typed while the stock was there finds it gone at its save.
        const SaveResult late =
            b.save(*kind, test::kindBill(*kind, 2, {test::kindLine(*kind, 1, 10)}));
        EXPECT_FALSE(late.saved);
        EXPECT_EQ(late.message, QStringLiteral("ROW 1: ") + QString::fromLatin1(kQtyOverStock));
        EXPECT_DOUBLE_EQ(b.stock(), 0);
    }
}

TEST(StoreGuards, TheBatchIsWhatALineTakesFromAndOneBelowZeroAlreadyMayOnlyRise)
{
    GuardBooks b;
    ASSERT_TRUE(b.file.ok());
    // Pen has 100 in B1 and nothing in B2: the product has stock, the batch has none.
    test::addBatch(b.file, QStringLiteral("Pen"), QStringLiteral("B2"), 0);
    const Line fromB2 = test::saleLine(QStringLiteral("Pen"), 10, 10, 5, 0, QStringLiteral("B2"));
    const QStringList before = test::everyTableRows(b.file);
    const SaveResult refused = b.save(kSaleKind, test::saleBill(1, {fromB2}));
    EXPECT_FALSE(refused.saved);
    EXPECT_EQ(refused.message, QStringLiteral("ROW 1: ") + QString::fromLatin1(kQtyOverStock));
    EXPECT_EQ(test::everyTableRows(b.file), before);

    // Goods taken back (a minus line) never run short, and what they give back counts.
    Line back = fromB2;
    back.QTY_SIN = true;
    const SaveResult returned = b.save(kSaleKind, test::saleBill(1, {back, fromB2}));
    EXPECT_TRUE(returned.saved) << returned.message.toStdString();
    EXPECT_DOUBLE_EQ(b.stock(QStringLiteral("B2")), 0);

    // The setting lets a bill take the batch below 0; a save that takes no more keeps it there.
    b.own.settings.d_n_stock_bill = 1;
    const Line pens = test::saleLine(QStringLiteral("Pen"), 120, 10, 5);
    const SaveResult allowed = b.save(kSaleKind, test::saleBill(2, {pens}));
    EXPECT_TRUE(allowed.saved) << allowed.message.toStdString();
    EXPECT_DOUBLE_EQ(b.stock(), -20);
    b.own.settings.d_n_stock_bill = 0;
    Document again = test::loaded(DocumentStore(kSaleKind, test::workingBooks()).load(2));
    const SaveResult unchanged = b.save(kSaleKind, again);
    EXPECT_TRUE(unchanged.saved) << unchanged.message.toStdString();
    again.lines[0] = test::saleLine(QStringLiteral("Pen"), 121, 10, 5);
    const SaveResult more = b.save(kSaleKind, again);
    EXPECT_FALSE(more.saved);
    EXPECT_EQ(more.message, QStringLiteral("ROW 1: ") + QString::fromLatin1(kQtyOverStock));
    EXPECT_DOUBLE_EQ(b.stock(), -20);
}

// Two counters' stores side by side on one data file, one shop billing beyond the stock and
// one not: each save follows the setting of its own context, whatever the other's and the
// program's say.
TEST(StoreGuards, TwoStoresHoldTheStockByTheSettingsOfTheirOwnContexts)
{
    GuardBooks b;
    ASSERT_TRUE(b.file.ok());
    test::OwnContext beyond;
    beyond.settings.d_n_stock_bill = 1;
    test::settings().d_n_stock_bill = 1;  // the program's: neither store reads it
    const Line pens = test::saleLine(QStringLiteral("Pen"), 120, 10, 5);
    const SaveResult held = b.save(kSaleKind, test::saleBill(1, {pens}));
    EXPECT_FALSE(held.saved);
    EXPECT_EQ(held.message, kRow1OverStock);
    const SaveResult taken = b.save(kSaleKind, test::saleBill(1, {pens}), beyond.context());
    EXPECT_TRUE(taken.saved) << taken.message.toStdString();
    EXPECT_DOUBLE_EQ(b.stock(), -20);
    const Line more = test::saleLine(QStringLiteral("Pen"), 1, 10, 5);
    EXPECT_EQ(b.save(kSaleKind, test::saleBill(2, {more})).message, kRow1OverStock);
    EXPECT_TRUE(b.save(kSaleKind, test::saleBill(2, {more}), beyond.context()).saved);
    EXPECT_DOUBLE_EQ(b.stock(), -21);
}

TEST(StoreGuards, ABatchSoldToItsLastTenthIsSavedAndLeftAtNothing)
{
    GuardBooks b;
    ASSERT_TRUE(b.file.ok());
    // 0.3 and then 0.6 kg bought into batches of their own, sold in tenths to the last.
    Line bought = test::kindLine(kPurchaseKind, 0.3, 10);
    bought.BATCH = QStringLiteral("T1");
    Line more = test::kindLine(kPurchaseKind, 0.6, 10);
    more.BATCH = QStringLiteral("T2");
    ASSERT_TRUE(b.save(kPurchaseKind, test::kindBill(kPurchaseKind, 1, {bought, more})).saved);
    auto tenths = [](const char* batch, std::initializer_list<double> quantities) {
        std::vector<Line> lines;
        for (double q : quantities) {
            lines.push_back(test::kindLine(kSaleKind, q, 10));
            lines.back().BATCH = QString::fromLatin1(batch);
        }
        return lines;
    };
    const SaveResult first =
        b.save(kSaleKind, test::kindBill(kSaleKind, 1, tenths("T1", {0.1, 0.2})));
    EXPECT_TRUE(first.saved) << first.message.toStdString();
    const SaveResult second =
        b.save(kSaleKind, test::kindBill(kSaleKind, 2, tenths("T2", {0.1, 0.2, 0.3})));
    EXPECT_TRUE(second.saved) << second.message.toStdString();
    EXPECT_NEAR(b.stock(QStringLiteral("T1")), 0, 1e-12);
    EXPECT_NEAR(b.stock(QStringLiteral("T2")), 0, 1e-12);
    // Not a tenth more.
    const SaveResult over = b.save(kSaleKind, test::kindBill(kSaleKind, 3, tenths("T1", {0.1})));
    EXPECT_FALSE(over.saved);
    EXPECT_EQ(over.message, kRow1OverStock);
}
