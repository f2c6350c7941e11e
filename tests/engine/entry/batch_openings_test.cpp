// Stock that reaches the batch rows by a way of its own: a batch opened in the batch
// opening-stock window, and lines saved while their product was no product yet or no stock
// item. Each is counted in the batch rows as the stock statement and STOCK UPDATION count it,
// and what the product master would not keep as an opening is refused in its words.
#include "engine/books/item_stock.h"
#include "engine/books/stock_formula.h"
#include "engine/entry/doc_stock.h"
#include "engine/entry/document_store.h"
#include "engine/entry/line_dialogs.h"
#include "engine/entry/totals.h"
#include "engine/masters/master_opening.h"
#include "engine/masters/product.h"
#include "support/test_settings.h"
#include "support/found.h"
#include "support/own_context.h"
#include "support/older_rows.h"
#include "support/process_books.h"
#include "support/products.h"
#include "support/settled_books.h"
#include "support/store_rows.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace lekha;
using namespace lekha::entry;

namespace {

const QString kMarker = QStringLiteral("MARKER");

struct MarkerBooks {
    test::TestDataFile file;
    test::OwnContext own;  // the batch window's box keeps its caption: STOCK QTY
    MarkerBooks()
    {
        test::addSaleMasters(file);
        test::addPurchaseAccounts(file);
    }

    // MARKER in the product master with `opening`, a stock item or not.
    masters::ProductResult makeMarker(const char* opening, const char* stockItem = "Y")
    {
        return masters::saveProduct(test::workingBooks(), marker(opening, stockItem));
    }
    static masters::ProductEntry marker(const char* opening, const char* stockItem = "Y")
    {
        masters::ProductEntry e = test::product(QStringLiteral("12"), kMarker);
        e.opStock = QString::fromLatin1(opening);
        e.stockItem = QString::fromLatin1(stockItem);
        return e;
    }

    SaveResult save(const DocKind& kind, qint64 number, double qty, const QString& batch,
                    const QString& item = kMarker)
    {
        Line l = test::kindLine(kind, qty, 10);
        l.ITEM = item;
        l.BATCH = batch;
        Document d = test::kindBill(kind, number, {l});
        calculate(d, kind);
        return DocumentStore(kind, test::programContext()).save(d, test::kSaleTime);
    }

    double rows(const QString& item = kMarker)
    {
        return file
            .scalar(QStringLiteral("SELECT COALESCE(SUM(STOCK), 0) FROM %1 WHERE SG_NAME = ?")
                        .arg(db::yt("SCHEEMS")),
                    {item})
            .toDouble();
    }
    double batch(const QString& name)
    {
        return file
            .scalar(QStringLiteral("SELECT STOCK FROM %1 WHERE SG_NAME = ? AND BATCH = ?")
                        .arg(db::yt("SCHEEMS")),
                    {kMarker, name})
            .toDouble();
    }
    std::optional<double> statement(const QString& item = kMarker)
    {
        QSqlDatabase db = file.db();
        return test::found(books::stockOnDate(test::workingBooks(), item, test::kSaleDate));
    }
    // The batch rows, the statement and STOCK UPDATION's recount agree on `stock`.
    void agree(double stock, const QString& item = kMarker)
    {
        EXPECT_EQ(rows(item), stock) << "batch rows";
        EXPECT_EQ(statement(item), stock) << "statement";
        QSqlDatabase db = file.db();
        ASSERT_EQ(test::told(years::recomputeAllBatchStock(test::workingBooks())), QString());
        EXPECT_EQ(rows(item), stock) << "after STOCK UPDATION";
    }
};

dialogs::BatchFields batchFields(const char* batch)
{
    dialogs::BatchFields f;
    f.BATCH = QString::fromLatin1(batch);
    f.MRP = f.SALE_PRICE = QStringLiteral("12");
    f.EXP_DT = f.MFG_DT = f.PACKING = QStringLiteral(" ");
    return f;
}

}  // namespace

TEST(BatchOpenings, ABatchTypedWithABlankAfterItIsStoredTrimmedAndItsOpeningIsSold)
{
    MarkerBooks b;
    ASSERT_EQ(b.makeMarker("0").outcome, masters::Outcome::Done);
    QSqlDatabase db = b.file.db();
    ASSERT_EQ(
        dialogs::saveBatchStock(b.own.context(), kMarker + u' ', batchFields("NB4 "), 6, 1, false),
        std::nullopt);
    EXPECT_EQ(b.file
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SG_NAME = 'MARKER' AND "
                                         "BATCH = 'NB4'")
                              .arg(db::yt("SCHEEMS")))
                  .toInt(),
              1);
    // The sale names the batch as the store keeps names, trimmed.
    const SaveResult sold = b.save(kSaleKind, 1, 6, QStringLiteral("NB4"));
    ASSERT_TRUE(sold.saved) << sold.message.toStdString();
    EXPECT_EQ(b.batch(QStringLiteral("NB4")), 0);
    b.agree(0);
    // A batch of blanks is no batch: the blank batch holds the master's opening.
    EXPECT_EQ(dialogs::saveBatchStock(b.own.context(), kMarker, batchFields("   "), 6, 1, false),
              QString::fromLatin1(dialogs::kInvalidBatch));
    b.agree(0);
}

TEST(BatchOpenings, AnOpeningTheMasterWouldNotKeepIsRefusedInItsWordsAndChangesNothing)
{
    MarkerBooks b;
    ASSERT_EQ(b.makeMarker("3e38").outcome, masters::Outcome::Done) << "the master keeps 3e38";
    // The master's own words for what it refuses, its box named.
    const auto masterSays = [](const char* typed) {
        return masters::saveProduct(test::workingBooks(), MarkerBooks::marker(typed)).message;
    };
    const QString tooLarge = masterSays("1e39");
    const QString noNumber = masterSays("nan");
    ASSERT_TRUE(tooLarge.startsWith(u"ERROR")) << tooLarge.toStdString();
    ASSERT_TRUE(noNumber.startsWith(u"ERROR")) << noNumber.toStdString();
    const struct {
        double stock;
        const char* shown;  // the figure as the refusal quotes it
        const QString& master;
        const char* masterTyped;
    } cases[] = {
        {std::numeric_limits<double>::quiet_NaN(), "nan", noNumber, "nan"},
        {1e308, nullptr, tooLarge, "1e39"},
        {std::numeric_limits<double>::infinity(), nullptr, tooLarge, "1e39"},
        {1e38, "100000000000000000000000000000000000000", tooLarge, "1e39"},  // 3e38 and 1e38
    };
    QSqlDatabase db = b.file.db();
    const QStringList before = test::everyTableRows(b.file);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stock);
        const std::optional<QString> refused =
            dialogs::saveBatchStock(b.own.context(), kMarker, batchFields("N1"), c.stock, 1, false);
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(*refused, dialogs::batchOpeningProblem(b.own.context(), kMarker, c.stock));
        // The master's sentence, with the batch window's box and figure in it.
        QString expected = c.master;
        expected.replace(QStringLiteral("OP STOCK (MAIN UNIT)"), QStringLiteral("STOCK QTY"));
        if (c.shown)
            expected.replace(QStringLiteral("\"%1\"").arg(QString::fromLatin1(c.masterTyped)),
                             QStringLiteral("\"%1\"").arg(QString::fromLatin1(c.shown)));
        const QString told = QStringLiteral("ERROR") + *refused;
        if (c.shown)
            EXPECT_EQ(told, expected);
        else
            EXPECT_TRUE(told.startsWith(expected.left(expected.indexOf(u'"'))) &&
                        told.endsWith(expected.mid(expected.lastIndexOf(u'"'))))
                << told.toStdString() << " | " << expected.toStdString();
        EXPECT_EQ(test::everyTableRows(b.file), before) << "nothing written";
    }
    EXPECT_EQ(dialogs::batchOpeningProblem(b.own.context(), kMarker, 5), QString());
}

// The box is named by the caption of the context the window works in, blanks naming it as
// the window does when no caption is set.
TEST(BatchOpenings, ARefusalNamesTheBoxByTheCaptionOfItsOwnContext)
{
    MarkerBooks b;
    ASSERT_EQ(b.makeMarker("0").outcome, masters::Outcome::Done);
    test::OwnContext captioned;
    captioned.settings.D_OTH_FLD3 = QStringLiteral("QTY IN HAND");
    test::OwnContext blank;
    blank.settings.D_OTH_FLD3 = QStringLiteral("   ");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QString own = dialogs::batchOpeningProblem(b.own.context(), kMarker, nan);
    const QString other = dialogs::batchOpeningProblem(captioned.context(), kMarker, nan);
    EXPECT_TRUE(own.contains(u"STOCK QTY")) << own.toStdString();
    EXPECT_TRUE(other.contains(u"QTY IN HAND") && !other.contains(u"STOCK QTY"))
        << other.toStdString();
    EXPECT_EQ(dialogs::batchOpeningProblem(blank.context(), kMarker, nan), own);
    EXPECT_EQ(
        dialogs::saveBatchStock(captioned.context(), kMarker, batchFields("N1"), nan, 1, false),
        other);
}

TEST(BatchOpenings, LinesSavedBeforeTheirProductWasAStockItemCountInItsBatchRowsOnceItIs)
{
    enum class Then { MadeInTheMaster, FlaggedAStockItem, RenamedToIt };
    for (const Then then : {Then::MadeInTheMaster, Then::FlaggedAStockItem, Then::RenamedToIt}) {
        SCOPED_TRACE(int(then));
        MarkerBooks b;
        // MARKER with 10 in its blank batch, as the master keeps an opening.
        if (then == Then::FlaggedAStockItem) {
            ASSERT_EQ(b.makeMarker("10", "N").outcome, masters::Outcome::Done);
        }
        if (then == Then::RenamedToIt) {
            masters::ProductEntry old = MarkerBooks::marker("10");
            old.name = QStringLiteral("MARKER OLD");
            ASSERT_EQ(masters::saveProduct(test::workingBooks(), old).outcome,
                      masters::Outcome::Done);
        }
        // Two markers sold from B1 and one from B2, batches it has no row of, while MARKER is no
        // stock item (or no product at all: saved while it was one that is no stock item, gone
        // from the master afterwards, as an older program left it).
        if (then != Then::FlaggedAStockItem) {
            masters::ProductEntry gone = MarkerBooks::marker("0", "N");
            gone.code = QStringLiteral("13");
            ASSERT_EQ(masters::saveProduct(test::workingBooks(), gone).outcome,
                      masters::Outcome::Done);
        }
        ASSERT_TRUE(b.save(kSaleKind, 1, 2, QStringLiteral("B1")).saved);
        const SaveResult out = b.save(kStockOutKind, 1, 1, QStringLiteral("B2"));
        ASSERT_TRUE(out.saved) << out.message.toStdString();
        if (then != Then::FlaggedAStockItem)
            test::olderProductGone(b.file, kMarker);
        switch (then) {
            case Then::MadeInTheMaster:
                ASSERT_EQ(b.makeMarker("10").outcome, masters::Outcome::Done);
                break;
            case Then::FlaggedAStockItem:
                ASSERT_EQ(
                    masters::updateProduct(test::workingBooks(), kMarker, MarkerBooks::marker("10"))
                        .outcome,
                    masters::Outcome::Done);
                break;
            case Then::RenamedToIt:
                ASSERT_EQ(masters::updateProduct(test::workingBooks(), QStringLiteral("MARKER OLD"),
                                                 MarkerBooks::marker("10"))
                              .outcome,
                          masters::Outcome::Done);
                break;
        }
        EXPECT_EQ(b.batch(QStringLiteral("B1")), -2);
        EXPECT_EQ(b.batch(QStringLiteral("B2")), -1);
        b.agree(10 - 2 - 1);
        // And the rows go on from there: a purchase into B1, a sale from it.
        ASSERT_TRUE(b.save(kPurchaseKind, 1, 5, QStringLiteral("B1")).saved);
        ASSERT_TRUE(b.save(kSaleKind, 2, 3, QStringLiteral("B1")).saved);
        EXPECT_EQ(b.batch(QStringLiteral("B1")), 0);
        b.agree(10 - 2 - 1 + 5 - 3);
    }
}
