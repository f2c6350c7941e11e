// A product put into a line where the six entry windows differ: each kind's expected rates and
// cells are what its own window's fill writes.
#include "engine/entry/doc_kind.h"
#include "engine/entry/document_store.h"
#include "engine/entry/item_cell.h"
#include "engine/entry/item_line.h"
#include "engine/entry/line_dialogs.h"
#include "engine/entry/totals.h"
#include "engine/entry/trading_kinds.h"

#include <gtest/gtest.h>

using namespace lekha::entry;
using namespace lekha::entry::kinds_test;

namespace {

// A product at 200 less 10 %, 18 % tax with its halves, HSN code 9608.
ProductForLine pen()
{
    ProductForLine p;
    p.SG_CODE = QStringLiteral("12");
    p.SG_NAME = QStringLiteral("PEN");
    p.DUN = QStringLiteral("PCS");
    p.PRICE = 200;
    p.SDISP = 10;
    p.TAX = 18;
    p.DCGSTP = 9;
    p.DSGSTP = 9;
    p.DHSN = QStringLiteral("9608");
    return p;
}

// The product into row 1 of a document of the entry type, as the window's fill does it.
Line filled(const DocKind& kind, ProductFill from, const QString& entryType)
{
    Document doc;
    doc.header.saleType = entryType;
    doc.lines.resize(1);
    const LineFillRules rules = lineFillRules(kind, from, 0);
    EXPECT_EQ(fillLine(doc, 1, pen(), rules), 0);
    recalculate(doc, kind, 0);
    showFilledFigures(doc.lines[0], pen(), rules.rateShown);
    return doc.lines[0];
}

}  // namespace

// The sale, the purchase and the two returns copy the product's rates and HSN code whatever the
// entry type. Both journals copy them on a type that begins "SGST" or "IGST", exactly so,
// whatever D_BL_TX_SHOW says: the setting shows or hides tax details and never drops a tax.
// Any other type gives rates 0 and a blank HSN code.
TEST(LineFillKinds, TheEntryTypeGivesAJournalLineItsRates)
{
    struct Case {
        const char* type;
        bool journalRates;
    };
    const Case cases[] = {
        {"IGST-TAXINCL.", true},   {"SGST-TAXINCL.", true}, {"SGST", true},
        {"STOCK TRANSFER", false}, {"igst", false},         {"", false},
    };
    for (const Kind& k : kKinds)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(k.name) + " " + c.type);
            const bool journal = k.kind == &kStockInKind || k.kind == &kStockOutKind;
            const bool rates = !journal || c.journalRates;
            const Line l = filled(*k.kind, ProductFill::Box, QString::fromLatin1(c.type));
            EXPECT_EQ(l.IGST_RATE, rates ? 18 : 0);
            EXPECT_EQ(l.TAXP, rates ? 18 : 0);
            EXPECT_EQ(l.CGST_RATE, rates ? 9 : 0);
            EXPECT_EQ(l.SGST_RATE, rates ? 9 : 0);
            EXPECT_EQ(l.HSN_CODE, rates ? "9608" : " ");
        }
}

// The product master's hand-back writes the price less the product's discount into RATE in
// every window, whatever rate the line itself takes, and 0 into AMOUNT.
TEST(LineFillKinds, TheMastersHandBackShowsThePriceLessItsDiscount)
{
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        const ItemRowTexts t =
            itemRowTexts(filled(*k.kind, ProductFill::HandBack, QStringLiteral("SGST")), true);
        EXPECT_EQ(t[1], "PEN");
        EXPECT_EQ(t[6], "180");
        EXPECT_EQ(t[7], "0");
    }
}

// The stock journal in's line takes no price from the product, whichever way the product comes
// in, and keeps the discount it held: the price dialog opens on the line's own price 0 and its
// own discount. RATE shows the price less the product's discount, from the cell editor the
// price itself, and AMOUNT 0 with the quantity the line holds.
TEST(LineFillKinds, AStockJournalInLineTakesNoPriceAndKeepsItsOwnDiscount)
{
    struct Case {
        ProductFill from;
        const char* rate;  // the RATE cell
    };
    const Case cases[] = {{ProductFill::Box, "180"},
                          {ProductFill::List, "180"},
                          {ProductFill::Editor, "200"},
                          {ProductFill::HandBack, "180"}};
    struct Held {
        double BFD_RATE, SDISP;
        const char* TXTDIS;
    };
    // a fresh line, and one another product was priced in at 300 less 5 %
    const Held held[] = {{0, 0, "0"}, {300, 5, "5"}};
    for (const Case& c : cases)
        for (const Held& h : held) {
            SCOPED_TRACE(std::to_string(int(c.from)) + " " + h.TXTDIS);
            Document doc;
            doc.header.saleType = QStringLiteral("SGST");
            doc.lines.resize(1);
            Line& l = doc.lines[0];
            l.QTY = 2;
            l.BFD_RATE = h.BFD_RATE;
            l.SDISP = h.SDISP;
            const LineFillRules rules = lineFillRules(kStockInKind, c.from, 0);
            ASSERT_EQ(fillLine(doc, 1, pen(), rules), 0);
            recalculate(doc, kStockInKind, 0);
            showFilledFigures(l, pen(), rules.rateShown);
            EXPECT_EQ(l.BFD_RATE, 0);
            EXPECT_EQ(l.SDISP, h.SDISP);
            const ItemRowTexts t = itemRowTexts(l, true);
            EXPECT_EQ(t[6], c.rate);
            EXPECT_EQ(t[7], "0");
            const lekha::dialogs::HandOver hand = lekha::dialogs::handOver(kStockInKind, l, 1);
            EXPECT_EQ(hand.TXTPRICE, "0");
            EXPECT_EQ(hand.TXTDIS, h.TXTDIS);
        }
}

// A product taken again over a line that holds 3 of another, under no entry type and with the
// tax details hidden (D_BL_TX_SHOW 0). Each window's pick list and cell editor write RATE as
// their own routine has it, AMOUNT 0 (the fill's quantity is 0) and keep the quantity. The cell
// editor and the master's hand-back write the product's rates into the tax cells in every
// window, whatever the entry type and the setting; the pick list by its window's rule. The line
// keeps its rates by its kind's rule either way. A quantity typed then shows the line's own
// amount, beside the rate it is worked from where the fill's rate was another.
TEST(LineFillKinds, AProductTakenAgainOverAQuantityShowsItsOwnRateAndAmountZero)
{
    struct Case {
        const char* kind;
        ProductFill from;
        const char* rate;        // RATE after the fill
        bool taxCells;           // IGST, CGST and SGST show 18, 9 and 9 (else 0)
        bool lineRates;          // the line carries 18, 9 and 9 (else 0)
        const char* retyped[2];  // RATE and AMOUNT once 3 is typed again over QTY.
    };
    const ProductFill list = ProductFill::List, editor = ProductFill::Editor,
                      back = ProductFill::HandBack;
    const Case cases[] = {
        {"sale", list, "180", false, true, {"180", "600.00"}},
        {"sale", editor, "180", true, true, {"180", "600.00"}},
        {"sale", back, "180", true, true, {"180", "600.00"}},
        {"purchase", list, "0", false, true, {"0", "0"}},
        {"purchase", editor, "200", true, true, {"200", "600.00"}},
        {"sales return", list, "180", false, true, {"180", "600.00"}},
        {"sales return", editor, "200", true, true, {"200", "600.00"}},
        {"purchase return", list, "180", false, true, {"180", "540.00"}},
        {"purchase return", editor, "200", true, true, {"180.00", "540.00"}},
        {"purchase return", back, "180", true, true, {"180", "540.00"}},
        {"stock journal in", list, "180", false, false, {"180", "0"}},
        {"stock journal in", editor, "200", true, false, {"200", "0"}},
        {"breakage and expiry", list, "180", false, false, {"200.00", "600.00"}},
        {"breakage and expiry", editor, "180", true, false, {"200.00", "600.00"}},
        {"breakage and expiry", back, "180", true, false, {"200.00", "600.00"}},
    };
    ProductForLine held = pen();
    held.SG_NAME = QStringLiteral("INK");
    held.PRICE = 300;
    held.SDISP = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(int(c.from)));
        const DocKind& kind = kindNamed(c.kind);
        Document doc;
        doc.lines.resize(1);
        ASSERT_EQ(fillLine(doc, 1, held, lineFillRules(kind, ProductFill::Box, 0)), 0);
        ASSERT_FALSE(takeItemCell(doc, kind, 1, kind.grid.quantity, QStringLiteral("3")).refusal);
        recalculate(doc, kind, 0);

        const LineFillRules rules = lineFillRules(kind, c.from, 0);
        ASSERT_EQ(fillLine(doc, 1, pen(), rules), 0);
        recalculate(doc, kind, 0);
        showFilledFigures(doc.lines[0], pen(), rules.rateShown);
        const Line& l = doc.lines[0];
        ItemRowTexts t = itemRowTexts(l, false);
        EXPECT_EQ(t[1], "PEN");
        EXPECT_EQ(t[4], "3.00") << "the quantity the line held";
        EXPECT_EQ(l.QTY, 3);
        EXPECT_EQ(t[6], c.rate);
        EXPECT_EQ(t[7], "0");
        const QStringList cells{t[8], t[10], t[11]};
        EXPECT_EQ(cells, c.taxCells ? QStringList({"18", "9", "9"}) : QStringList({"0", "0", "0"}));
        EXPECT_EQ(QList<double>({l.IGST_RATE, l.CGST_RATE, l.SGST_RATE}),
                  c.lineRates ? QList<double>({18, 9, 9}) : QList<double>({0, 0, 0}));

        ASSERT_FALSE(takeItemCell(doc, kind, 1, kind.grid.quantity, QStringLiteral("3")).refusal);
        recalculate(doc, kind, 0);
        t = itemRowTexts(doc.lines[0], false);
        EXPECT_EQ(t[6], c.retyped[0]);
        EXPECT_EQ(t[7], c.retyped[1]);
    }
}
