// What a text typed into a cell of the item grid does to its line and to its cell, in every
// entry window: each kind's rows are what its own window's cell editor does with the text.
#include "engine/entry/item_cell.h"
#include "engine/entry/doc_kind.h"

#include "engine/entry/document_store.h"
#include "engine/entry/item_line.h"
#include "engine/entry/totals.h"
#include "engine/entry/trading_kinds.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::entry;
using namespace lekha::entry::kinds_test;

namespace {

// A box of twelve pieces at 100, 18 % tax, put on row 1 through the product box, with 2 typed
// over QTY.; a stock of 10 for every line.
struct Typed {
    Document doc;
    ItemCellTaken taken;
    QString cell;

    const Line& line() const { return doc.lines[0]; }
};

ProductForLine pieces()
{
    ProductForLine p;
    p.SG_CODE = QStringLiteral("7");
    p.SG_NAME = QStringLiteral("PENCIL");
    p.DUN = QStringLiteral("PCS");
    p.DAUN = QStringLiteral("BOX");
    p.DCNVF = 12;
    p.DCNV_TY = QStringLiteral("PCS/BOX");
    p.PRICE = 100;
    p.TAX = 18;
    p.DCGSTP = 9;
    p.DSGSTP = 9;
    p.D_PD_TY = QStringLiteral("Y");
    return p;
}

std::optional<QString> stockOf10(const Line& typed, int)
{
    return stockRefusal(typed, 10, 0);
}

// The cell editor's text typed over column `col` of row 1 and Enter: the line, and what the
// cell shows then, as the window draws it after the totals the cell asks for.
Typed typedInto(const DocKind& kind, int col, const QString& text,
                const ProductForLine& product = pieces())
{
    Typed t;
    t.doc.header.saleType = QStringLiteral("SGST");  // the journals' lines carry their rates
    t.doc.lines.resize(2);
    fillLine(t.doc, 1, product, lineFillRules(kind, ProductFill::Box, 0));
    takeItemCell(t.doc, kind, 1, kind.grid.quantity, QStringLiteral("2"), stockOf10);
    recalculate(t.doc, kind, 0);
    t.taken = takeItemCell(t.doc, kind, 1, col, text, stockOf10);
    if (t.taken.reprice)
        recalculate(t.doc, kind, 0);
    t.cell = t.taken.refusal ? text : itemRowTexts(t.line(), true)[size_t(col)];
    return t;
}

}  // namespace

// Every window's cell editor writes its text unchanged into the M R P cell, and the line keeps
// that text (the sales return's through the cell writer, whole rupees grouped from 1,000).
TEST(ItemCells, AnMrpTypedStandsInItsCellAndItsLine)
{
    struct Case {
        const char* kind;
        const char* typed;
        const char* cell;
    };
    const Case cases[] = {
        {"sale", "1250.5", "1250.5"},
        {"sale", "90.50", "90.50"},
        {"purchase", "1250.5", "1250.5"},
        {"purchase", "90.50", "90.50"},
        {"sales return", "1250.5", "1,251"},
        {"sales return", "90.50", "90.50"},
        {"purchase return", "1250.5", "1250.5"},
        {"purchase return", "90.50", "90.50"},
        {"stock journal in", "1250.5", "1250.5"},
        {"stock journal in", "90.50", "90.50"},
        {"breakage and expiry", "1250.5", "1250.5"},
        {"breakage and expiry", "90.50", "90.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.typed);
        const DocKind& kind = kindNamed(c.kind);
        const Typed t = typedInto(kind, kind.grid.mrp, QString::fromLatin1(c.typed));
        EXPECT_FALSE(t.taken.refusal);
        EXPECT_EQ(t.cell, QString::fromLatin1(c.cell));
        EXPECT_EQ(t.line().tooth_no, QString::fromLatin1(c.cell));
        EXPECT_FALSE(t.taken.reprice) << "the M R P works out nothing";
    }
}

// The IGST, FREE, CGST and SGST cells take the editor's text as typed in every window; the IGST
// rate and the free quantity typed are the line's, as its save reads them from those cells.
TEST(ItemCells, ATaxRateOrAFreeQuantityTypedStandsAsTyped)
{
    const char* const typed[] = {"5.50", "1", "2.5"};
    for (const Kind& k : kKinds) {
        const ItemGridLayout& grid = k.kind->grid;
        for (const char* text : typed) {
            SCOPED_TRACE(std::string(k.name) + " " + text);
            const QString typedText = QString::fromLatin1(text);
            const double figure = typedText.toDouble();
            for (int col : {grid.igst, grid.free, grid.cgst, grid.sgst}) {
                SCOPED_TRACE(kItemHeadings[col]);
                const Typed t = typedInto(*k.kind, col, typedText);
                EXPECT_FALSE(t.taken.refusal);
                EXPECT_EQ(t.cell, typedText);
                if (col == grid.igst) {
                    EXPECT_EQ(t.line().IGST_RATE, figure);
                }
                if (col == grid.free) {
                    EXPECT_EQ(t.line().FREE_QTY, figure);
                }
            }
        }
    }
}

// A unit typed stands in the UNIT cell as typed. The sales return, the stock journal in and the
// breakage window keep the line's units whatever is typed there.
TEST(ItemCells, AUnitTypedStandsInItsCell)
{
    for (const Kind& k : kKinds) {
        for (const char* text : {"DOZEN", "BOX"}) {
            SCOPED_TRACE(std::string(k.name) + " " + text);
            const Typed t = typedInto(*k.kind, k.kind->grid.unit, QString::fromLatin1(text));
            EXPECT_FALSE(t.taken.refusal);
            EXPECT_EQ(t.cell, QString::fromLatin1(text));
            EXPECT_EQ(t.line().QTY, 2) << "the quantity as it was";
        }
    }
    // 2 at the product's 100; the stock journal's line takes no price from the product, its
    // price being typed in the price dialog.
    const struct {
        const char* name;
        double amount;
    } kept[] = {{"sales return", 200}, {"stock journal in", 0}, {"breakage and expiry", 200}};
    for (const auto& k : kept) {
        SCOPED_TRACE(k.name);
        const Typed t = typedInto(kindNamed(k.name), kindNamed(k.name).grid.unit, "BOX");
        EXPECT_FALSE(t.line().SALE_2ND) << "the line's units as the product gave them";
        EXPECT_EQ(t.line().AMOUNT, k.amount);
    }
}

// A quantity typed is read by its digits and points up to the first blank and shown grouped
// with two decimals, the line keeping the figure its cell shows. A leading minus makes a minus
// line on the sale; the purchase, both returns and the stock journal in drop it with the other
// characters that are no digits ("-3" is 3.00); the breakage window's editor would make a minus
// line that its entry cannot keep, so it refuses the minus.
TEST(ItemCells, AQuantityTypedIsReadByItsDigitsAndKeptAsItsCellShowsIt)
{
    struct Case {
        const char* typed;
        const char* cell;
        double QTY;
    };
    const Case every[] = {
        {"5", "5.00", 5},        {"1,250", "1,250.00", 1250}, {"12 kg", "12.00", 12},
        {"12.5", "12.50", 12.5}, {"2.125", "2.12", 2.12},     {"2.126", "2.13", 2.13},
    };
    for (const Kind& k : kKinds)
        for (const Case& c : every) {
            SCOPED_TRACE(std::string(k.name) + " " + c.typed);
            // Within the stock of 10 where the window holds it, free of it where not.
            const bool beyond = c.QTY > 10 && k.kind->grid.quantityStock == QuantityStock::InEditor;
            const Typed t = typedInto(*k.kind, k.kind->grid.quantity, QString::fromLatin1(c.typed));
            if (beyond) {
                EXPECT_EQ(t.taken.refusal, QString::fromLatin1(kQtyOverStock));
                EXPECT_EQ(t.line().QTY, 2) << "the line as it was";
                continue;
            }
            EXPECT_FALSE(t.taken.refusal);
            EXPECT_EQ(t.cell, QString::fromLatin1(c.cell));
            EXPECT_DOUBLE_EQ(t.line().QTY, c.QTY);
            EXPECT_FALSE(t.line().QTY_SIN);
            EXPECT_TRUE(t.taken.reprice);
        }
    struct Minus {
        const char* kind;
        const char* cell;  // nullptr: refused, the typed text standing in the cell
        bool minusLine;
    };
    const Minus minus[] = {
        {"sale", "-3.00", true},
        {"purchase", "3.00", false},
        {"sales return", "3.00", false},
        {"purchase return", "3.00", false},
        {"stock journal in", "3.00", false},
        {"breakage and expiry", nullptr, false},
    };
    for (const Minus& m : minus) {
        SCOPED_TRACE(m.kind);
        const DocKind& kind = kindNamed(m.kind);
        const Typed t = typedInto(kind, kind.grid.quantity, "-3");
        if (!m.cell) {
            EXPECT_EQ(t.taken.refusal, QString::fromLatin1(kMinusLineRefused));
            EXPECT_EQ(t.line().QTY, 2) << "the line as it was";
            continue;
        }
        EXPECT_FALSE(t.taken.refusal);
        EXPECT_TRUE(t.taken.reprice);
        EXPECT_EQ(t.cell, QString::fromLatin1(m.cell));
        EXPECT_EQ(t.line().QTY, 3);
        EXPECT_EQ(t.line().QTY_SIN, m.minusLine);
    }
}

// The sale's and the breakage window's editors hold a quantity typed to the stock: up to it the
// line takes it, beyond it the text stands in its cell with the message and the line keeps its
// quantity. The other windows' editors take any quantity (the purchase return's grid checks it
// on Enter).
TEST(ItemCells, OnlyTheSaleAndBreakageEditorsHoldATypedQuantityToTheStock)
{
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        const int qty = k.kind->grid.quantity;
        EXPECT_FALSE(typedInto(*k.kind, qty, "10").taken.refusal) << "the whole stock";
        const Typed beyond = typedInto(*k.kind, qty, "11");
        const bool held = k.kind == &kSaleKind || k.kind == &kStockOutKind;
        EXPECT_EQ(beyond.taken.refusal.has_value(), held);
        EXPECT_EQ(beyond.line().QTY, held ? 2 : 11);
        if (held) {
            EXPECT_EQ(*beyond.taken.refusal, QString::fromLatin1(kQtyOverStock));
            EXPECT_EQ(itemRowTexts(beyond.line(), true)[size_t(qty)], "11")
                << "the typed quantity stands until it is typed within the stock";
        }
    }
}

// A rate typed over RATE stands in the form its window writes it: the sale's, the purchase's, its
// return's and the breakage window's as typed, the sales return's through its cell writer (whole
// rupees grouped from 1,000). The stock journal in keeps it in the cell alone:
// the line's price and amount stay as the product gave them.
TEST(ItemCells, ARateTypedStandsInItsKindsFormAndRepricesTheLine)
{
    struct Case {
        const char* kind;
        const char* typed;
        const char* cell;
    };
    const Case cases[] = {
        {"sale", "1234.5", "1234.5"},
        {"sale", "90", "90"},
        {"purchase", "1234.5", "1234.5"},
        {"purchase", "90", "90"},
        {"sales return", "1234.5", "1,235"},
        {"sales return", "90", "90"},
        {"purchase return", "1234.5", "1234.5"},
        {"purchase return", "90", "90"},
        {"stock journal in", "1234.5", "1234.5"},
        {"stock journal in", "90", "90"},
        {"breakage and expiry", "1234.5", "1234.5"},
        {"breakage and expiry", "90", "90"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.typed);
        const DocKind& kind = kindNamed(c.kind);
        const Typed before = typedInto(kind, kind.grid.mrp, QString());
        const Typed t = typedInto(kind, kind.grid.rate, QString::fromLatin1(c.typed));
        EXPECT_FALSE(t.taken.refusal);
        EXPECT_TRUE(t.taken.reprice);
        EXPECT_EQ(t.cell, QString::fromLatin1(c.cell));
        // the line's price and amount are worked from the typed rate
        EXPECT_NE(t.line().AMOUNT, before.line().AMOUNT);
        EXPECT_NE(t.line().BFD_RATE, before.line().BFD_RATE);
    }
}

// The purchase return's RATE shows the rate after the product's discount: a rate typed there is
// the line's rate as typed, the discount no longer taken off it, and the amount follows it.
TEST(ItemCells, ARateTypedOverADiscountedReturnLineIsItsRateAsTyped)
{
    ProductForLine discounted = pieces();
    discounted.SDISP = 10;
    const struct {
        const char* typed;
        const char* cell;
        double amount;  // 2 at the typed rate
        const char* amountCell;
    } cases[] = {{"95.5", "95.5", 191, "191.00"},
                 {"100", "100", 200, "200.00"},
                 {"1,500", "1,500", 3000, "3,000.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const DocKind& kind = kPurchaseReturnKind;
        const Typed t = typedInto(kind, kind.grid.rate, QString::fromLatin1(c.typed), discounted);
        EXPECT_FALSE(t.taken.refusal);
        EXPECT_EQ(t.cell, QString::fromLatin1(c.cell));
        EXPECT_EQ(t.line().PR_A_F_S, c.amount / 2) << "the rate it stores";
        EXPECT_EQ(t.line().AMOUNT, c.amount);
        EXPECT_EQ(itemRowTexts(t.line(), true)[size_t(kind.grid.amount)], c.amountCell);
    }
}

// Only the windows whose AMOUNT takes the line entry box keep an amount typed there as the
// line's: the purchase, the sales return, the purchase return and the stock journal in. Elsewhere
// the amount is the line's own, worked out from it.
TEST(ItemCells, AnAmountTypedIsTheLinesWhereItsWindowTakesIt)
{
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        const bool typedAmount = k.kind == &kPurchaseKind || k.kind == &kSalesReturnKind ||
                                 k.kind == &kPurchaseReturnKind || k.kind == &kStockInKind;
        const Typed t = typedInto(*k.kind, k.kind->grid.amount, "150");
        EXPECT_FALSE(t.taken.refusal);
        if (typedAmount) {
            EXPECT_EQ(t.line().AMOUNT, 150);
            EXPECT_EQ(t.cell, "150");
        } else {
            EXPECT_EQ(t.line().AMOUNT, 200) << "the line's own amount: 2 at 100";
            EXPECT_EQ(t.cell, "200.00");
        }
    }
}

// What the cell editor refuses before the line changes, in each window: a figure cell holding
// no number, and a minus in QTY. where the window would make a minus line its entry cannot keep
// (the breakage window), or in any other figure cell. The text cells (M R P,
// SERIAL NO, UNIT) take any text, and an empty figure cell leaves the line as it was.
TEST(ItemCells, TheEditorRefusesWhatNoFigureCellTakes)
{
    const QString notANumber = QStringLiteral("The %1 box holds \"%2\", which is not a number.");
    const QString belowZero = QStringLiteral("The %1 box holds \"%2\": it cannot be below 0.");
    for (const Kind& k : kKinds) {
        const ItemGridLayout& g = k.kind->grid;
        const bool minusKept = k.kind != &kStockOutKind;
        std::vector<int> figures = {g.quantity, g.rate, g.igst, g.free, g.cgst, g.sgst};
        if (g.amountCell == AmountCell::Typed)
            figures.push_back(g.amount);
        for (int col : figures) {
            const QString caption = QString::fromLatin1(kItemHeadings[col]);
            SCOPED_TRACE(std::string(k.name) + " " + kItemHeadings[col]);
            EXPECT_EQ(itemCellRefusal(*k.kind, col, "abc"), notANumber.arg(caption, "abc"));
            EXPECT_FALSE(itemCellRefusal(*k.kind, col, ""));
            EXPECT_FALSE(itemCellRefusal(*k.kind, col, "12 kg"));
            const std::optional<QString> minus = itemCellRefusal(*k.kind, col, "-2");
            if (col == g.quantity && minusKept)
                EXPECT_FALSE(minus);
            else if (col == g.quantity)
                EXPECT_EQ(minus, QString::fromLatin1(kMinusLineRefused));
            else
                EXPECT_EQ(minus, belowZero.arg(caption, "-2"));
        }
        for (int col : {g.mrp, g.serial, g.unit}) {
            SCOPED_TRACE(std::string(k.name) + " " + kItemHeadings[col]);
            EXPECT_FALSE(itemCellRefusal(*k.kind, col, "abc"));
            EXPECT_FALSE(itemCellRefusal(*k.kind, col, "-2"));
        }
        // A refused text leaves the line as it was.
        const Typed t = typedInto(*k.kind, g.quantity, "abc");
        EXPECT_TRUE(t.taken.refusal);
        EXPECT_EQ(t.line().QTY, 2);
        EXPECT_EQ(t.cell, "abc") << "it stands in its cell to be put right";
    }
}

// The SERIAL NO cell keeps what is typed as the line's serial text in every window; a row with
// no product on it takes nothing.
TEST(ItemCells, TheSerialCellKeepsItsTextAndAnEmptyRowTakesNothing)
{
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        const Typed t = typedInto(*k.kind, k.kind->grid.serial, "SN-0042");
        EXPECT_FALSE(t.taken.refusal);
        EXPECT_FALSE(t.taken.reprice);
        EXPECT_EQ(t.line().shade, "SN-0042");
        Document doc;
        doc.lines.resize(2);
        const ItemCellTaken empty = takeItemCell(doc, *k.kind, 2, k.kind->grid.quantity, "5");
        EXPECT_FALSE(empty.refusal);
        EXPECT_FALSE(empty.reprice);
        EXPECT_TRUE(doc.lines[1].isEmpty());
    }
}
