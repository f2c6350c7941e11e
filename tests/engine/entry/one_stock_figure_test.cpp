// One stock figure: what the item grid lets a line take is what the save lets it take, and the
// batch rows hold the opening stock typed in the product master as the stock statement does.
#include "engine/books/item_stock.h"
#include "engine/books/stock_formula.h"
#include "engine/db/database.h"
#include "engine/db/schema.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/doc_stock.h"
#include "engine/entry/document_store.h"
#include "engine/entry/item_line.h"
#include "engine/entry/line_dialogs.h"
#include "engine/entry/totals.h"
#include "engine/masters/master_opening.h"
#include "engine/masters/product.h"
#include "support/test_settings.h"
#include "support/older_rows.h"
#include "support/own_context.h"
#include "support/process_books.h"
#include "support/products.h"
#include "support/settled_books.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::entry;

namespace {

const QString kSoap = QStringLiteral("SOAP BAR");

// SOAP BAR made in the product master with `opening`, `bought` of it purchased without a batch.
struct SoapBooks {
    test::TestDataFile file;
    // The opening goes in through the product master and the purchase through the document save,
    // so the program's own code writes the batch rows under test. The product must be saved before
    // the purchase that names it. EXPECT is used because gtest's ASSERT macros can't stand in a
    // constructor; a failed set-up lets the test run on.
    explicit SoapBooks(double opening, double bought)
    {
        test::addSaleMasters(file);
        test::addPurchaseAccounts(file);
        masters::ProductEntry soap = test::product(QStringLiteral("77"), kSoap);
        soap.opStock = QString::number(opening);
        EXPECT_EQ(masters::saveProduct(test::workingBooks(), soap).outcome, masters::Outcome::Done);
        if (bought > 0) {
            EXPECT_TRUE(save(kPurchaseKind, 1, {line(kPurchaseKind, bought)}).saved);
        }
    }

    // Clearing the batch makes the line work on the product's blank batch, the one that holds the
    // opening typed in the master.
    static Line line(const DocKind& kind, double qty)
    {
        Line l = test::kindLine(kind, qty, 10);
        l.ITEM = kSoap;
        l.BATCH.clear();
        return l;
    }

    // Builds and totals the bill without saving it, so a test can put one and the same document to
    // the grid's check and to the save.
    Document bill(const DocKind& kind, qint64 number, std::vector<Line> lines)
    {
        Document d = test::kindBill(kind, number, std::move(lines));
        calculate(d, kind);
        return d;
    }

    SaveResult save(const DocKind& kind, qint64 number, std::vector<Line> lines)
    {
        return DocumentStore(kind, test::programContext())
            .save(bill(kind, number, std::move(lines)), test::kSaleTime);
    }

    double rows(const char* column = "STOCK")
    {
        return file
            .scalar(QStringLiteral("SELECT SUM(%1) FROM %2 WHERE SG_NAME = ?")
                        .arg(QString::fromLatin1(column), db::yt("SCHEEMS")),
                    {kSoap})
            .toDouble();
    }
};

struct Case {
    double opening, bought, sold;
    bool taken;
};

}  // namespace

TEST(OneStockFigure, TheGridAndTheSaveTakeAndRefuseTheSameLinesWithTheSameWords)
{
    // The limit is opening plus bought: of 20 + 50 a line of 70 passes and 71 fails. 55 is more
    // than the purchase alone covers, so it passes only if the opening counts. Two more rows have
    // the opening or the purchase alone.
    const Case cases[] = {
        {20, 50, 55, true}, {20, 50, 70, true}, {20, 50, 71, false},
        {20, 0, 20, true},  {0, 50, 50, true},  {0, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "opening " << c.opening << ", bought " << c.bought
                                        << ", sold " << c.sold);
        SoapBooks b(c.opening, c.bought);
        QSqlDatabase db = b.file.db();
        // The batch rows hold what the statement counts.
        EXPECT_EQ(b.rows(), c.opening + c.bought);
        EXPECT_EQ(books::stockOnDate(test::workingBooks(), kSoap, test::kSaleDate),
                  c.opening + c.bought);
        // These kinds take stock out. A saved bill is removed at the end of its round, so the next
        // kind starts from the same stock.
        for (const DocKind* kind : {&kSaleKind, &kPurchaseReturnKind, &kStockOutKind}) {
            SCOPED_TRACE(kind->texts.windowName);
            const Document doc = b.bill(*kind, 1, {SoapBooks::line(*kind, c.sold)});
            const auto grid = stockRefusal(
                doc.lines[0], availableStock(test::workingBooks(), doc, *kind, doc.lines[0], 0), 0);
            // Taken before the save, to show that a refused bill leaves the rows as they were.
            const QStringList before = test::everyTableRows(b.file);
            const SaveResult saved =
                DocumentStore(*kind, test::programContext()).save(doc, test::kSaleTime);
            EXPECT_EQ(!grid.has_value(), c.taken);
            EXPECT_EQ(saved.saved, c.taken) << saved.message.toStdString();
            if (c.taken) {
                EXPECT_EQ(b.rows(), c.opening + c.bought - c.sold);
                EXPECT_EQ(books::stockOnDate(test::workingBooks(), kSoap, test::kSaleDate),
                          b.rows());
                // The loop needs this removal: without it the next kind would find opening +
                // bought - sold.
                ASSERT_TRUE(DocumentStore(*kind, test::programContext()).remove(1, QStringLiteral("ADM")).done);
            } else {
                EXPECT_EQ(*grid, QString::fromLatin1(kQtyOverStock));
                // The save puts the row, counted from 1, before the grid's own words.
                EXPECT_EQ(saved.message, QStringLiteral("ROW 1: ") + *grid);
                EXPECT_EQ(test::everyTableRows(b.file), before);
            }
        }
    }
}

TEST(OneStockFigure, FiftyLinesOfOneProductOnAHundredLineBillAreSavedFromItsOpeningStock)
{
    SoapBooks b(20, 50);
    std::vector<Line> lines;
    // Fifty lines of SOAP BAR alternate with fifty of another product, so the lines that draw on
    // one stock aren't neighbours. 70 - 50 leaves the 20 checked below.
    for (int i = 0; i < 100; ++i) {
        Line l = i % 2 == 0 ? SoapBooks::line(kSaleKind, 1) : test::kindLine(kSaleKind, 1, 10);
        lines.push_back(l);
    }
    const SaveResult r = b.save(kSaleKind, 1, lines);
    EXPECT_TRUE(r.saved) << r.message.toStdString();
    EXPECT_EQ(b.rows(), 20);
}

TEST(OneStockFigure, TheMastersChangedOpeningMovesTheBlankBatchAndARecountKeepsIt)
{
    SoapBooks b(20, 50);
    ASSERT_TRUE(b.save(kSaleKind, 1, {SoapBooks::line(kSaleKind, 5)}).saved);
    masters::ProductEntry soap = test::product(QStringLiteral("77"), kSoap);
    // The opening falls from 20 to 12 after 5 were sold, so the stock must move by the difference
    // of 8, from 65 to 57, and keep the purchase and the sale.
    soap.opStock = QStringLiteral("12");
    ASSERT_EQ(masters::updateProduct(test::workingBooks(), kSoap, soap).outcome,
              masters::Outcome::Done);
    EXPECT_EQ(b.rows(), 12 + 50 - 5);
    EXPECT_EQ(b.rows("D_OP_STOCK"), 12);
    QSqlDatabase db = b.file.db();
    // The recount must arrive at the same 57 as the stepwise changes did; adding up the documents
    // alone would lose the opening.
    ASSERT_EQ(test::told(years::recomputeAllBatchStock(test::workingBooks())), QString());
    EXPECT_EQ(b.rows(), 12 + 50 - 5);
    EXPECT_EQ(books::stockOnDate(test::workingBooks(), kSoap, test::kSaleDate), 12 + 50 - 5);
}

TEST(OneStockFigure, AnOlderFilesMasterOpeningComesIntoItsBatchRowsOnce)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    // SOAP with 20 typed in the master, no batch row, 5 sold already from its blank batch;
    // Pen whose batch row holds its opening already, as a year carried over leaves it.
    file.exec(QStringLiteral("INSERT INTO %1 (SG_NAME, OP_BAL, D_PD_TY) VALUES ('SOAP', 20, 'Y'), "
                             "('Pen', 100, 'Y')")
                  .arg(db::yt("SCHEEM")));
    test::olderBatchRow(file, QStringLiteral("Pen"), QStringLiteral("B1"), 100);
    // QTY 4 and DIT_SL 1 together are the 5 that left the stock; they come back below as SALE and
    // SALE_FREE.
    file.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, ITEM, D_batch, QTY, DIT_SL) "
                             "VALUES (1, '2024-06-14', 'SOAP', ' ', 4, 1)")
                  .arg(db::yt("SALES")));
    // The version is set back and the file closed because the batch rows are brought up to date
    // when a file of an older version is opened.
    file.exec("UPDATE schema_version SET version = 19");
    db::close();
    ASSERT_EQ(test::told(db::open(file.path())), QString());
    // Reads SOAP's blank-batch row, in which the blank is stored as one space. The reopening makes
    // this row, and its STOCK must be 20 - 4 - 1 = 15.
    auto soap = [&](const char* column) {
        return file
            .scalar(QStringLiteral("SELECT %1 FROM %2 WHERE SG_NAME = 'SOAP' AND BATCH = ' '")
                        .arg(QString::fromLatin1(column), db::yt("SCHEEMS")))
            .toDouble();
    };
    EXPECT_EQ(soap("D_OP_STOCK"), 20);
    EXPECT_EQ(soap("SALE"), 4);
    EXPECT_EQ(soap("SALE_FREE"), 1);
    EXPECT_EQ(soap("STOCK"), 15);
    // Pen already had its batch row of 100, so its master opening mustn't add a second one.
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SG_NAME = 'Pen'")
                              .arg(db::yt("SCHEEMS")))
                  .toInt(),
              1);
    QSqlDatabase db = file.db();
    EXPECT_EQ(books::stockOnDate(test::workingBooks(), QStringLiteral("SOAP"), test::kSaleDate),
              15);
}

TEST(OneStockFigure, ABatchOpenedInTheBatchWindowCountsInTheStatementAndTheRecount)
{
    SoapBooks b(20, 50);
    QSqlDatabase db = b.file.db();
    dialogs::BatchFields n1;
    n1.BATCH = QStringLiteral("N1");
    n1.MRP = n1.SALE_PRICE = QStringLiteral("12");
    ASSERT_EQ(dialogs::saveBatchStock(test::OwnContext().context(), kSoap, n1, 7, 1, false),
              std::nullopt);
    // Holds four things together: the batch rows, the statement, the batch rows again after a
    // recount, and the openings in the batch rows against the master's. The recount works on the
    // books themselves, so later steps start from recounted rows. A failed ASSERT leaves just the
    // lambda and the test goes on.
    const auto agree = [&](double stock) {
        EXPECT_EQ(b.rows(), stock);
        EXPECT_EQ(books::stockOnDate(test::workingBooks(), kSoap, test::kSaleDate), stock);
        ASSERT_EQ(test::told(years::recomputeAllBatchStock(test::workingBooks())), QString());
        EXPECT_EQ(b.rows(), stock) << "STOCK UPDATION";
        EXPECT_EQ(b.rows("D_OP_STOCK"), years::masterOpening(test::workingBooks(), kSoap));
    };
    agree(20 + 7 + 50);
    // The master shows 27 now; the clerk types 30 over it.
    masters::ProductEntry soap = test::product(QStringLiteral("77"), kSoap);
    soap.opStock = QStringLiteral("30");
    ASSERT_EQ(masters::updateProduct(test::workingBooks(), kSoap, soap).outcome,
              masters::Outcome::Done);
    // The 30 replaces the whole opening of 27, N1's 7 included, so the stock is 80 and not 87.
    agree(30 + 50);
    // The same batch typed again is no new opening.
    ASSERT_EQ(dialogs::saveBatchStock(test::OwnContext().context(), kSoap, n1, 7, 1, false),
              std::nullopt);
    agree(30 + 50);
}

TEST(OneStockFigure, TheGridTakesTheLastTenthsOfABatchAsTheSaveTakesThem)
{
    // 0.3 bought: 0.3 - 0.1 leaves 0.19999999999999998 for a line of 0.2.
    SoapBooks b(0, 0.3);
    QSqlDatabase db = b.file.db();
    for (const DocKind* kind : {&kSaleKind, &kPurchaseReturnKind, &kStockOutKind}) {
        SCOPED_TRACE(kind->texts.windowName);
        // The last line is the one asked about, with those before it counted as taken. After 0.1
        // and 0.2 nothing is left of 0.3, so a third line of 0.1 is refused.
        const struct {
            std::vector<double> lines;
            bool taken;
        } cases[] = {{{0.1, 0.2}, true}, {{0.1, 0.2, 0.1}, false}};
        for (const auto& c : cases) {
            std::vector<Line> lines;
            for (double qty : c.lines)
                lines.push_back(SoapBooks::line(*kind, qty));
            const Document doc = b.bill(*kind, 1, lines);
            const int last = doc.lineCount() - 1;
            const auto grid = stockRefusal(
                doc.lines[size_t(last)],
                availableStock(test::workingBooks(), doc, *kind, doc.lines[size_t(last)], last), 0);
            const SaveResult saved =
                DocumentStore(*kind, test::programContext()).save(doc, test::kSaleTime);
            EXPECT_EQ(!grid.has_value(), c.taken) << c.lines.size() << " lines";
            EXPECT_EQ(saved.saved, c.taken) << saved.message.toStdString();
            if (c.taken) {
                // In binary 0.3 - 0.1 - 0.2 isn't exactly 0, so the remainder is compared within
                // the allowance.
                EXPECT_NEAR(b.rows(), 0, kStockAllowance);
                ASSERT_TRUE(DocumentStore(*kind, test::programContext())
                                .remove(1, QStringLiteral("ADM"))
                                .done);
            } else {
                EXPECT_EQ(saved.message, QStringLiteral("ROW 3: ") + *grid);
            }
        }
    }
}

TEST(OneStockFigure, ALineWhoseProductHasItsStockInNamedBatchesOnlyIsToNameOneFirst)
{
    SoapBooks b(0, 0);
    // B1 bought: SOAP BAR's stock stands in a named batch, no blank one.
    Line bought = SoapBooks::line(kPurchaseKind, 10);
    bought.BATCH = QStringLiteral("B1");
    ASSERT_TRUE(b.save(kPurchaseKind, 1, {bought}).saved);
    QSqlDatabase db = b.file.db();
    const auto line = [](const DocKind& kind, const char* batch) {
        Line l = SoapBooks::line(kind, 2);
        l.BATCH = QString::fromLatin1(batch);
        return l;
    };
    const struct {
        const DocKind* kind;
        const char* batch;
        // True when the line's batch, blank or B9, isn't among the product's batch rows and the
        // kind doesn't make its own.
        bool toName;
    } cases[] = {
        {&kSaleKind, "", true},     {&kSaleKind, "B1", false},
        {&kSaleKind, "b1 ", false},  // trimmed, letter case not counting, as the save reads it
        {&kSaleKind, "B9", true},   {&kPurchaseReturnKind, "", true},
        {&kStockOutKind, "", true}, {&kPurchaseKind, "", false},  // a purchase makes its batch rows
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind->texts.windowName << " '" << c.batch << "'");
        const Line l = line(*c.kind, c.batch);
        EXPECT_EQ(batchToName(test::workingBooks(), *c.kind, l), c.toName);
        // What the grid asks a batch for is what the save refuses by name.
        if (c.kind->stock.createsBatchRows)
            continue;
        const SaveResult saved = DocumentStore(*c.kind, test::programContext())
                                     .save(b.bill(*c.kind, 1, {l}), test::kSaleTime);
        // B1 holds 10 and the line takes 2, so with a known batch the quantity can't cause a
        // refusal; the batch alone decides.
        EXPECT_EQ(saved.saved, !c.toName) << saved.message.toStdString();
        if (saved.saved) {
            // Brings B1 back to 10 and frees bill number 1 for the next row of the table.
            ASSERT_TRUE(
                DocumentStore(*c.kind, test::programContext()).remove(1, QStringLiteral("ADM")).done);
        }
    }
    // A blank batch beside the named one (an opening typed in the master): no batch to name.
    masters::ProductEntry soap = test::product(QStringLiteral("77"), kSoap);
    // Typing 5 in the master makes a blank batch, so a line without a batch now has a row to draw
    // on.
    soap.opStock = QStringLiteral("5");
    ASSERT_EQ(masters::updateProduct(test::workingBooks(), kSoap, soap).outcome,
              masters::Outcome::Done);
    EXPECT_FALSE(batchToName(test::workingBooks(), kSaleKind, line(kSaleKind, "")));
}
