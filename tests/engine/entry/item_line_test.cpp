/*
 * Follows a document line from the moment a product fills it to the stock check that may refuse
 * its quantity. lineFillRules turns the document kind, the way the product came in and D_Sale_un
 * into fill rules, and fillLine writes the product into the line of a grid row by them.
 * takeQuantity then reads the typed quantity, priceLine works out the amounts, and itemRowTexts
 * gives the cells, which the checks read by index. availableStock asks the data file how much may
 * go out, and stockRefusal holds the line against that figure. The two tests of recalled documents
 * open data files of their own; the other tests open none.
 */
#include "engine/entry/item_line.h"

#include "engine/books/item_stock.h"
#include "engine/books/stock_formula.h"
#include "engine/entry/pricing.h"
#include "support/sale_books.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::entry;

namespace {

// A product of two units: BOX is the main one, PCS the alternate, and 12 PCS make a BOX. The price
// 120 and the M R P 150 differ, so a cell that showed one for the other would fail. TAX 18 is the
// sum of the 9 and 9 below it.
ProductForLine boxOfPieces()
{
    ProductForLine p;
    p.SG_CODE = QStringLiteral("12");
    p.SG_NAME = QStringLiteral("PENCIL");
    p.DUN = QStringLiteral("BOX");
    p.DAUN = QStringLiteral("PCS");
    p.DCNVF = 12;
    p.DCNV_TY = QStringLiteral("PCS/BOX");
    p.PRICE = 120;
    p.SDISP = 10;
    p.D_MRP = 150;
    p.TAX = 18;
    p.DCGSTP = 9;
    p.DSGSTP = 9;
    p.D_PD_TY = QStringLiteral("Y");
    return p;
}

}  // namespace

TEST(ItemLine, AProductFillsTheLineAndKeepsWhatWasTypedOnIt)
{
    Document doc;
    // Grid rows count from 1 and lines from 0, so row 7 needs seven lines before index 6 can be
    // typed on.
    doc.lines.resize(7);
    Line& typed = doc.lines[6];
    typed.ITEM = QStringLiteral("OLD");
    typed.QTY = 3;
    typed.FREE_QTY = 1;
    typed.BATCH = QStringLiteral("B7");
    ASSERT_EQ(fillLine(doc, 7, boxOfPieces(), {}), 6) << "grid row 7 is line 6";
    const Line& l = doc.lines[6];
    EXPECT_EQ(l.ITEM, u"PENCIL");
    EXPECT_EQ(l.BFD_RATE, 120);
    EXPECT_EQ(l.SDISP, 10);
    EXPECT_EQ(l.tooth_no, u"150") << "the M R P cell";
    EXPECT_EQ(l.d_pd_ty, u"Y");
    // boxOfPieces sets no packing, only the factor DCNVF 12, and the fill makes 1X12 of it.
    EXPECT_EQ(l.PACKING, u"1X12");
    EXPECT_EQ(l.QTY, 3);
    EXPECT_EQ(l.FREE_QTY, 1);
    EXPECT_EQ(l.BATCH, u"B7");
    EXPECT_FALSE(l.SALE_2ND);
    EXPECT_EQ(itemRowTexts(l, true)[5], u"BOX");
    // Filling the same row a second time changes its unit as well: cell 5 goes from BOX to PCS
    // because the rules differ, with the same product.
    fillLine(doc, 7, boxOfPieces(), {.sellsInAlternate = true});
    EXPECT_EQ(itemRowTexts(doc.lines[6], true)[5], u"PCS") << "D_Sale_un 2 sells in DAUN";
}

TEST(ItemLine, TheRowShowsTheLinesValues)
{
    Document doc;
    fillLine(doc, 1, boxOfPieces(), {});
    // Taken only after the fill. Nothing resized doc.lines here beforehand, and a list that grows
    // can move its elements, which would leave an earlier reference dangling.
    Line& l = doc.lines[0];
    l.QTY = 1250;
    // The quantity itself stays positive; the minus is kept apart in QTY_SIN, and the row texts
    // put it back.
    l.QTY_SIN = true;
    priceLine(l, {});
    const ItemRowTexts shown = itemRowTexts(l, true);
    EXPECT_EQ(shown[1], u"PENCIL");
    EXPECT_EQ(shown[4], u"-1,250.00") << "a minus line shows its sign before the quantity";
    EXPECT_EQ(shown[6], u"120.00");
    // 1250 x 120 = 150,000, grouped in lakhs. The 10 percent discount the fill put into SDISP is
    // not taken off this cell, nor is tax added to it.
    EXPECT_EQ(shown[7], u"1,50,000.00-") << "and after the amount, as the price dialog writes it";
    EXPECT_EQ(shown[8], u"18");
    EXPECT_EQ(shown[10], u"9");
    // The line is neither filled nor priced again in between, so whatever differs from the first
    // texts comes from the flag alone.
    const ItemRowTexts hidden = itemRowTexts(l, false);
    EXPECT_EQ(hidden[8], u"0") << "D_BL_TX_SHOW 0 blanks the tax cells only";
    EXPECT_EQ(hidden[11], u"0");
    EXPECT_EQ(l.IGST_RATE, 18) << "the line keeps the product's rates";
    EXPECT_EQ(hidden[6], u"120.00");
}

// Grouping commas are dropped, so 1,250 is 1250, while a blank ends the number, so "12 5" is 12
// and not 125. A minus sets QTY_SIN and leaves the quantity positive. Text without a number is
// refused and the line keeps what it had.
TEST(ItemLine, ATypedQuantityIsReadUpToItsFirstBlank)
{
    struct Row {
        const char* typed;
        bool taken;
        double qty;
        bool minus;
        const char* shown;
    };
    const Row rows[] = {
        {"5", true, 5, false, "5.00"},      {"1,250", true, 1250, false, "1,250.00"},
        {"12 5", true, 12, false, "12.00"}, {"-2", true, 2, true, "-2.00"},
        {"abc", false, 7, false, "7.00"},   {"", false, 7, false, "7.00"},
    };
    for (const Row& r : rows) {
        Line l;
        l.ITEM = QStringLiteral("SOAP");
        // A quantity of 7 stands in the line beforehand, so a refused text that wrote 0 would be
        // told from one that left the line alone.
        l.QTY = 7;
        EXPECT_EQ(takeQuantity(l, QString::fromLatin1(r.typed)), r.taken) << r.typed;
        EXPECT_EQ(l.QTY, r.qty) << r.typed;
        EXPECT_EQ(l.QTY_SIN, r.minus) << r.typed;
        EXPECT_EQ(itemRowTexts(l, true)[4], QString::fromLatin1(r.shown)) << r.typed;
    }
}

// Quantity and free quantity are added, turned into the main unit and then compared; reaching the
// stock exactly is allowed. So 8 + 3 = 11 on 10 is refused, 30 PCS / 12 = 2.5 on 2 BOX is refused,
// and 24 PCS / 12 = 2 passes. A d_n_stock_bill of 1 lets 1,000 through on a stock of 3.
TEST(ItemLine, TheStockCheckCountsTheFreeQuantityInTheMainUnit)
{
    struct Row {
        const char* name;
        bool alternate;
        const char* typed;
        double free;
        // Empty means the product has no stock to check, which is not the same as a stock of 0.
        std::optional<double> stock;
        qint16 d_n_stock_bill;
        bool refused;
    };
    const Row rows[] = {
        {"within the stock", false, "5", 0, 10, 0, false},
        {"all of the stock", false, "10", 0, 10, 0, false},
        {"8 and 3 free on 10", false, "8", 3, 10, 0, true},
        {"beyond the stock allowed", false, "1,000", 0, 3, 1, false},
        {"a service is never checked", false, "1,000", 0, std::nullopt, 0, false},
        {"30 PCS on 2 BOX", true, "30", 0, 2, 0, true},
        {"24 PCS on 2 BOX", true, "24", 0, 2, 0, false},
    };
    for (const Row& r : rows) {
        Document doc;
        fillLine(doc, 1, boxOfPieces(), {.sellsInAlternate = r.alternate});
        Line& l = doc.lines[0];
        l.FREE_QTY = r.free;
        // Has to come before stockRefusal, which takes its quantity from the line and not from the
        // typed text.
        ASSERT_TRUE(takeQuantity(l, QString::fromLatin1(r.typed))) << r.name;
        const auto refusal = stockRefusal(l, r.stock, r.d_n_stock_bill);
        EXPECT_EQ(refusal.has_value(), r.refused) << r.name;
        // EXPECT_EQ does not stop the test, so the text is read only where there is one;
        // dereferencing an empty optional is undefined.
        if (refusal) {
            EXPECT_EQ(*refusal, u"QTY MUST BE LESS THAN OR EQUAL TO STOCK");
        }
    }
}

// While a document is new, its own number earns it nothing; once it is Loaded, what its stored
// rows took out is added to the stock it may use, batch by batch. Otherwise a saved bill could be
// refused for the very goods it already holds.
TEST(ItemLine, ARecalledBillMayTakeBackItsOwnStoredQuantity)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok()) << file.error().toStdString();
    file.exec(
        "INSERT INTO \"4SCHEEM\" (SG_NAME, OP_BAL, D_PD_TY) VALUES ('PENCIL', 10, 'Y'), "
        "('SERVICE', 0, 'N')");
    // bill 5 sold 4 in batch B1 and 1 in batch B2; bill 6 sold 2
    file.exec(
        "INSERT INTO \"4SALES\" (BILL_NO, BILL_DT, ITEM, D_batch, QTY, DIT_SL) VALUES "
        "(5, '2026-11-01', 'PENCIL', 'B1', 3, 1), (5, '2026-11-01', 'PENCIL', 'B2', 1, 0), "
        "(6, '2026-11-02', 'PENCIL', 'B1', 2, 0)");
    // The opening of 10 stands in batch B1, which the sales took 6 of.
    test::addBatch(file, QStringLiteral("PENCIL"), QStringLiteral("B1"), 10);
    QSqlDatabase db = file.db();
    // The sales were written with plain SQL, so they have to be counted into the batch stock
    // before it is asked for: 10 less 3 + 1 and 2 leaves 4 in B1. An empty text means the count
    // succeeded.
    ASSERT_EQ(years::recomputeAllBatchStock(test::workingBooks()), QString());
    Document doc;
    doc.header.number = 5;
    doc.header.date = QDate(2026, 11, 2);
    // A day later than the stored bill 5, yet its rows are still found below, so the date need not
    // agree for the quantity to come back.
    Line l;
    l.ITEM = QStringLiteral("PENCIL");
    l.BATCH = QStringLiteral("B1");
    EXPECT_EQ(availableStock(test::workingBooks(), doc, kSaleKind, l), 4)
        << "a new bill: the batch's stock";
    doc.state = DocState::Loaded;
    EXPECT_EQ(availableStock(test::workingBooks(), doc, kSaleKind, l), 8)
        << "bill 5's own 3 + 1 of B1 back";
    // The sales name B2 but no batch B2 was added, so the line falls back on the batches' total.
    // Only the 1 that bill 5 stored under B2 returns, not its 4 of B1.
    l.BATCH = QStringLiteral("B2");
    EXPECT_EQ(availableStock(test::workingBooks(), doc, kSaleKind, l), 5)
        << "no batch picked: all the batches' 4, and bill 5's own 1 back";
    l.ITEM = QStringLiteral("SERVICE");
    // Tests the optional, not a number: a product with D_PD_TY N yields no figure at all, even
    // though its opening balance is 0.
    EXPECT_FALSE(availableStock(test::workingBooks(), doc, kSaleKind, l));
    EXPECT_EQ(books::stockLabel(10), u"STOCK   10");
}

TEST(ItemLine, ARecalledDocumentWithoutSignMarksTakesBackItsOwnQuantityToo)
{
    // Stock 20 after a stored document of the kind took 4 (3 and 1 free) out, with a batch
    // or without one (stored as a blank).
    struct Row {
        const DocKind* kind;
        const char* table;
        const char* batch;
    };
    for (const Row& r :
         {Row{&kPurchaseReturnKind, "PRR", "B1"}, Row{&kPurchaseReturnKind, "PRR", ""},
          Row{&kStockOutKind, "ST_RET", "B1"}}) {
        SCOPED_TRACE(std::string(r.table) + " batch [" + r.batch + "]");
        // Made anew for each row, so the quantity taken out by one kind does not lower the stock
        // the next one starts from.
        test::TestDataFile file;
        ASSERT_TRUE(file.ok()) << file.error().toStdString();
        file.exec("INSERT INTO \"4SCHEEM\" (SG_NAME, OP_BAL, D_PD_TY) VALUES ('PENCIL', 24, 'Y')");
        const QString batch = QString::fromLatin1(r.batch);
        // The table name goes in through arg, since SQL cannot bind a name, while the batch is
        // bound to the question mark.
        file.exec(QStringLiteral("INSERT INTO \"4%1\" (BILL_NO, BILL_DT, ITEM, D_batch, QTY, "
                                 "DIT_SL) VALUES (7, '2026-11-01', 'PENCIL', ?, 3, 1)")
                      .arg(QString::fromLatin1(r.table)),
                  {batch.isEmpty() ? QStringLiteral(" ") : batch});
        QSqlDatabase db = file.db();
        Document doc;
        doc.header.number = 7;
        doc.header.date = QDate(2026, 11, 2);
        Line l;
        l.ITEM = QStringLiteral("PENCIL");
        // The line carries a null text where the stored row holds a single blank; the two have to
        // match as "no batch" for the 4 to come back.
        l.BATCH = batch.isEmpty() ? QString() : batch;
        const auto fresh = availableStock(test::workingBooks(), doc, *r.kind, l);
        ASSERT_TRUE(fresh);
        doc.state = DocState::Loaded;
        EXPECT_EQ(availableStock(test::workingBooks(), doc, *r.kind, l), *fresh + 4)
            << "its own 3 and 1 free back";
        // Exactly the limit, with selling beyond the stock not allowed. If the document's own 4
        // were missing from the figure, this quantity would be 4 too many and refused.
        l.QTY = *fresh + 4;
        EXPECT_FALSE(stockRefusal(l, availableStock(test::workingBooks(), doc, *r.kind, l), 0));
    }
}

// The box alone follows D_Sale_un here; the list, the editor and the hand-back stay in BOX even at
// 2. The editor is the one way that brings the price 120 into the RATE cell. The box and the list
// replace the M R P of 70 and obey D_BL_TX_SHOW; the other two do neither.
TEST(ItemLine, EachWayAProductComesIntoAPurchaseLineHasItsOwnFill)
{
    struct Row {
        ProductFill from;
        qint16 D_Sale_un;
        const char* rate;  // the RATE cell after the fill
        const char* unit;
        const char* mrp;
        bool history;
        const char* igst;  // the IGST cell with D_BL_TX_SHOW 0
    };
    const Row rows[] = {
        {ProductFill::Box, 0, "0.00", "BOX", "150", true, "0"},
        {ProductFill::Box, 2, "0.00", "PCS", "150", true, "0"},
        {ProductFill::List, 2, "0.00", "BOX", "150", true, "0"},
        {ProductFill::Editor, 2, "120.00", "BOX", "70", false, "18"},
        // the RATE cell shows the price less the discount (showFilledFigures), the line none
        {ProductFill::HandBack, 2, "0.00", "BOX", "70", false, "18"},
    };
    const PricingRules pricing = pricingRules(kPurchaseKind, QStringLiteral("CGST"), 0);
    for (const Row& r : rows) {
        Document doc;
        doc.lines.resize(1);
        doc.lines[0].ITEM = QStringLiteral("OLD");
        doc.lines[0].QTY = 5;
        doc.lines[0].tooth_no = QStringLiteral("70");
        const LineFillRules rules = lineFillRules(kPurchaseKind, r.from, r.D_Sale_un);
        ASSERT_EQ(fillLine(doc, 1, boxOfPieces(), rules), 0);
        Line& l = doc.lines[0];
        // Pricing comes after the fill because it works on the rate and quantity the fill left in
        // the line.
        priceLine(l, pricing);
        const ItemRowTexts t = itemRowTexts(l, true);
        EXPECT_EQ(t[6], QLatin1String(r.rate)) << int(r.from);
        EXPECT_EQ(t[5], QLatin1String(r.unit)) << int(r.from);
        EXPECT_EQ(t[2], QLatin1String(r.mrp)) << int(r.from);
        EXPECT_EQ(rules.showsHistory, r.history) << int(r.from);
        EXPECT_EQ(itemRowTexts(l, false)[8], QLatin1String(r.igst)) << int(r.from);
        EXPECT_EQ(l.IGST_RATE, 18) << "the line keeps its rates";
        EXPECT_EQ(l.QTY, 5) << "an existing quantity stays";
        // Compares the texts, not the pointers, because one side is a QLatin1String. The line has
        // a quantity of 5, so an amount of 0.00 here can only come from the missing rate.
        if (r.rate == QLatin1String("0.00")) {
            EXPECT_EQ(t[7], u"0.00") << "no rate, no amount";
        }
    }
}

// The breakage line keeps its product's M R P whichever way the product comes in; only the
// product box and the product list write it into the M R P cell, the cell editor and the
// master's hand-back leave the cell as it was.
TEST(ItemLine, ABreakageLinesMrpCellTakesTheProductsMrpOnlyFromTheBoxAndTheList)
{
    const struct {
        ProductFill from;
        const char* mrpCell;  // "70" was in it before
    } rows[] = {
        {ProductFill::Box, "150"},
        {ProductFill::List, "150"},
        {ProductFill::Editor, "70"},
        {ProductFill::HandBack, "70"},
    };
    for (const auto& r : rows) {
        Document doc;
        doc.lines.resize(1);
        // tooth_no is what the M R P cell shows, while the line's MRP is a field of its own. The
        // 70 tells a cell left alone from one written with 150.
        doc.lines[0].tooth_no = QStringLiteral("70");
        const LineFillRules rules = lineFillRules(kStockOutKind, r.from, 0);
        ASSERT_EQ(fillLine(doc, 1, boxOfPieces(), rules), 0);
        EXPECT_EQ(itemRowTexts(doc.lines[0], true)[2], QLatin1String(r.mrpCell)) << int(r.from);
        EXPECT_EQ(doc.lines[0].MRP, 150) << int(r.from);
    }
}

// Unlike in the purchase, the cell editor follows D_Sale_un here and shows the history, so the two
// kinds cannot share one table of rules.
TEST(ItemLine, TheSaleFillsEveryWayAlikeButTheUnitTheMrpAndTheTaxCells)
{
    struct Row {
        ProductFill from;
        const char* unit;  // the UNIT cell with D_Sale_un 2
        const char* mrp;   // the M R P cell; 70 was in it before
        bool history;
        const char* tax;  // the IGST cell with D_BL_TX_SHOW 0
    };
    const Row rows[] = {
        {ProductFill::Box, "PCS", "150", true, "0"},
        {ProductFill::List, "BOX", "150", true, "0"},
        // the cell editor leaves M R P as it stood, and writes the rates whatever the setting
        {ProductFill::Editor, "PCS", "70", true, "18"},
        {ProductFill::HandBack, "BOX", "70", false, "18"},  // its rates whatever the setting
    };
    for (const Row& r : rows) {
        Document doc;
        doc.lines.resize(1);
        doc.lines[0].ITEM = QStringLiteral("OLD");
        doc.lines[0].tooth_no = QStringLiteral("70");
        const LineFillRules rules = lineFillRules(kSaleKind, r.from, 2);
        ASSERT_EQ(fillLine(doc, 1, boxOfPieces(), rules), 0);
        // Asked with the tax cells hidden, since that is where the ways differ: a fill that obeys
        // the setting shows 0 in cell 8, one that overrides it shows 18.
        const ItemRowTexts t = itemRowTexts(doc.lines[0], false);
        EXPECT_EQ(t[5], QLatin1String(r.unit)) << int(r.from);
        EXPECT_EQ(t[2], QLatin1String(r.mrp)) << int(r.from);
        EXPECT_EQ(rules.showsHistory, r.history) << int(r.from);
        EXPECT_EQ(t[8], QLatin1String(r.tax)) << int(r.from);
    }
}
