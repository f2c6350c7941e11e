// A save moves the batch rows of the lines it changed by what those lines moved, instead of
// recounting the year's lines: after every save, re-save and delete of every kind, each batch
// row is exactly what a recount of all its lines gives.

#include "engine/books/stock_formula.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/document_store.h"
#include "engine/entry/pricing.h"
#include "support/older_rows.h"
#include "support/process_books.h"
#include "support/recalled_documents.h"
#include "support/sale_books.h"
#include "support/store_rows.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QSqlQuery>

#include <map>
#include <ostream>
#include <vector>

using namespace lekha;
using namespace lekha::entry;

namespace {

const DocKind* const kKinds[] = {&kSaleKind,           &kPurchaseKind, &kSalesReturnKind,
                                 &kPurchaseReturnKind, &kStockOutKind, &kStockInKind};

// Batch B1 of each of `items` brought to a million by purchase 99, beside its opening of 100.
void stockB1ToAMillion(const QStringList& items)
{
    Document d = test::saleBill(99, {});
    const auto rules = pricingRules(kPurchaseKind, d.header.saleType, 0);
    for (const QString& item : items) {
        Line l = test::saleLine(item, 1000000 - 100, 10, 5);
        priceLine(l, rules);
        d.lines.push_back(l);
    }
    const SaveResult r =
        DocumentStore(kPurchaseKind, test::programContext()).save(d, test::kSaleTime);
    ASSERT_TRUE(r.saved) << r.message.toStdString();
}

// Each batch row: its names, then its movement columns and STOCK.
std::vector<std::pair<QString, std::vector<double>>> batchRows(test::TestDataFile& file)
{
    QSqlQuery q(file.db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT SG_NAME, BATCH, OP_BAL, PUR, PUR_FREE, SALE, "
                                      "SALE_FREE, SALE_RET, SALE_RET_FREE, PUR_RET, "
                                      "PUR_RET_FREE, D_QTY_OUT, STOCK FROM %1 ORDER BY rowid")
                           .arg(db::yt("SCHEEMS"))));
    std::vector<std::pair<QString, std::vector<double>>> rows;
    while (q.next()) {
        std::vector<double> values;
        for (int c = 2; c <= 12; ++c)
            values.push_back(q.value(c).toDouble());
        rows.push_back({q.value(0).toString() + u'|' + q.value(1).toString(), values});
    }
    return rows;
}

struct Case {
    const char* name;
    std::vector<double> quantities;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class BatchMoves : public testing::TestWithParam<Case> {};

TEST_P(BatchMoves, EveryBatchRowAfterEachStepIsWhatARecountOfItsLinesGives)
{
    test::SaleBooks b;
    // A batch a purchase made with a little may be sold beyond it: billing below 0 allowed.
    test::settings().d_n_stock_bill = 1;
    stockB1ToAMillion({"Pen", "Book", "Ink"});
    for (const char* item : {"Pen", "Book", "Ink"})
        b.batch(QString::fromLatin1(item), QStringLiteral("B2"), 1000000);
    const quint32 seed = 20261228;
    QRandomGenerator random(seed);
    std::map<const DocKind*, std::map<qint64, Document>> saved;
    const QStringList items{"Pen", "Book", "Ink"};
    for (int step = 0; step < 150; ++step) {
        const DocKind& kind = *kKinds[random.bounded(int(std::size(kKinds)))];
        const qint64 number = 1 + random.bounded(4);
        auto& stored = saved[&kind];
        const auto it = stored.find(number);
        if (it != stored.end() && random.bounded(5) == 0) {
            ASSERT_TRUE(DocumentStore(kind, test::programContext())
                            .remove(number, QStringLiteral("ADM"))
                            .done);
            stored.erase(it);
        } else {
            Document d = test::saleBill(number, {});
            // Typed afresh over the stored one, as the window that saved it holds it.
            if (it != stored.end()) {
                d.state = DocState::Loaded;
                d.recalledStamp = it->second.recalledStamp;
            }
            const auto rules = pricingRules(kind, d.header.saleType, 0);
            const int lines = 1 + random.bounded(3);
            for (int i = 0; i < lines; ++i) {
                Line l = test::saleLine(items[random.bounded(3)], 0, 10, 5);
                l.QTY = GetParam().quantities[random.bounded(int(GetParam().quantities.size()))];
                l.FREE_QTY = random.bounded(3) == 0 ? GetParam().quantities.front() : 0;
                // A purchase may bring a batch the year has no row of yet; the kinds that take
                // stock out take it from a row there is.
                l.BATCH = kind.stock.createsBatchRows && random.bounded(6) == 0
                              ? QStringLiteral("N%1").arg(step)
                              : QStringLiteral("B%1").arg(1 + random.bounded(2));
                // Only the sale and the purchase take a minus line (as their return).
                l.QTY_SIN =
                    (&kind == &kSaleKind || &kind == &kPurchaseKind) && random.bounded(4) == 0;
                priceLine(l, rules);
                d.lines.push_back(l);
            }
            const SaveResult r =
                DocumentStore(kind, test::programContext()).save(d, test::kSaleTime);
            ASSERT_TRUE(r.saved) << kind.lineTable << " " << r.message.toStdString() << " seed "
                                 << seed << " step " << step;
            stored[number] = r.document;
        }
        const auto moved = batchRows(b.file);
        QSqlDatabase db = b.file.db();
        ASSERT_EQ(test::told(years::recomputeAllBatchStock(test::workingBooks())), QString());
        const auto recounted = batchRows(b.file);
        ASSERT_EQ(moved.size(), recounted.size());
        for (size_t r = 0; r < moved.size(); ++r) {
            ASSERT_EQ(moved[r].first, recounted[r].first);
            for (size_t c = 0; c < moved[r].second.size(); ++c)
                ASSERT_EQ(moved[r].second[c], recounted[r].second[c])
                    << moved[r].first.toStdString() << " column " << c << " seed " << seed
                    << " step " << step << " " << kind.lineTable;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Quantities, BatchMoves,
                         testing::Values(Case{"Whole", {1, 2, 5, 12}},
                                         Case{"Halves", {0.5, 1.25, 2.75}},
                                         Case{"Tenths", {0.1, 0.2, 0.7, 1.3}},
                                         Case{"Thousandths", {0.001, 0.125, 2.333, 0.3}}),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

TEST(BatchMoves, ARowWhoseColumnsAreNoExactQuantityIsRecountedFromItsLines)
{
    test::SaleBooks b;
    ASSERT_TRUE(b.save(test::saleBill(1, {test::saleLine("Pen", 4, 10, 5)})).saved);
    // A row left off the thousandths by an older program: the next save counts it afresh.
    b.file.exec(
        QStringLiteral("UPDATE %1 SET SALE = 4.0001 WHERE SG_NAME = 'Pen'").arg(db::yt("SCHEEMS")));
    const Document again =
        test::recalledAs(kSaleKind, test::saleBill(1, {test::saleLine("Pen", 6, 10, 5)}));
    ASSERT_TRUE(b.save(again).saved);
    EXPECT_EQ(b.stock("Pen", "SALE"), 6);
    EXPECT_EQ(b.stock("Pen"), 94);
}

TEST(BatchMoves, ASecondRowOfAMovedBatchTakesItsThousandthsAndStockAlone)
{
    test::SaleBooks b;
    ASSERT_TRUE(b.save(test::saleBill(1, {test::saleLine("Pen", 4, 10, 5)})).saved);
    // A second row of the batch left by an older program, its sale off the thousandths: the
    // re-save moves the first row; the second keeps its sale and, as every row of a moved batch,
    // takes the thousandths of its columns and STOCK.
    test::olderBatchRow(b.file, QStringLiteral("Pen"), QStringLiteral("B1"), 50);
    const QString second = QStringLiteral("(SELECT MAX(rowid) FROM %1)").arg(db::yt("SCHEEMS"));
    b.file.exec(QStringLiteral("UPDATE %1 SET SALE = 4.0001, SALE_RET = 0.0000000001, STOCK = 0 "
                               "WHERE rowid = %2")
                    .arg(db::yt("SCHEEMS"), second));
    const Document again =
        test::recalledAs(kSaleKind, test::saleBill(1, {test::saleLine("Pen", 6, 10, 5)}));
    ASSERT_TRUE(b.save(again).saved);
    EXPECT_EQ(b.stock("Pen", "SALE"), 6);
    EXPECT_EQ(b.stock("Pen"), 94);
    auto secondRow = [&](const char* column) {
        return b.file
            .scalar(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = %3")
                        .arg(QString::fromLatin1(column), db::yt("SCHEEMS"), second))
            .toDouble();
    };
    EXPECT_EQ(secondRow("SALE"), 4.0001);
    EXPECT_EQ(secondRow("SALE_RET"), 0);
    EXPECT_EQ(secondRow("STOCK"), 50 - 4.0001);
}

TEST(BatchMoves, ManyTenthsADeleteAndARecountLeaveTheRowExactAndTheNextSaveMovesIt)
{
    test::SaleBooks b;
    stockB1ToAMillion({"Pen"});
    // Sacks of 99.9 kg on twenty bills of 99 lines each.
    constexpr int kBills = 20, kLines = 99;
    constexpr double kSack = 99.9;
    for (int bill = 1; bill <= kBills; ++bill)
        ASSERT_TRUE(
            b.save(test::saleBill(bill, std::vector(kLines, test::saleLine("Pen", kSack, 10, 5))))
                .saved)
            << "bill " << bill;
    // Added up one by one as doubles, the lines left after the delete come off the thousandths:
    // a row holding that sum would take no save as a move again.
    double oneByOne = 0;
    for (int i = 0; i < (kBills - 1) * kLines; ++i)
        oneByOne += kSack;
    ASSERT_FALSE(years::exactQuantity(oneByOne));

    ASSERT_TRUE(b.store.remove(kBills, QStringLiteral("ADM")).done);
    const double left = 187911.9;  // 1,881 sacks
    EXPECT_EQ(b.stock("Pen", "SALE"), left) << "the delete's recount";
    EXPECT_EQ(b.stock("Pen"), 1000000 - left);

    // A line changed behind the store's back shows how the next save counts: a move leaves it
    // out, a recount of the lines would take it in.
    const QString firstLine =
        QStringLiteral("UPDATE %1 SET QTY = ? WHERE BILL_NO = 1 AND SL = 1").arg(db::yt("SALES"));
    b.file.exec(firstLine, {kSack + 1000});
    ASSERT_TRUE(b.save(test::saleBill(kBills + 1, {test::saleLine("Pen", 0.3, 10, 5)})).saved);
    const double moved = 187912.2;
    EXPECT_EQ(b.stock("Pen", "SALE"), moved) << "moved in place";
    EXPECT_EQ(b.stock("Pen"), 1000000 - moved);

    // STOCK UPDATION over the same lines comes to the same figure.
    b.file.exec(firstLine, {kSack});
    QSqlDatabase db = b.file.db();
    ASSERT_EQ(test::told(years::recomputeAllBatchStock(test::workingBooks())), QString());
    EXPECT_EQ(b.stock("Pen", "SALE"), moved);
    EXPECT_EQ(b.stock("Pen"), 1000000 - moved);
}

}  // namespace
