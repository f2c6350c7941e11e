// Every total an invoice prints is the sum of the figures printed above it, whether the tax is
// reckoned before or after the line discount: read back from the PDF.
#include "bill_checks.h"
#include "engine/base/money.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/pricing.h"
#include "engine/entry/totals.h"
#include "print/engine/paginator.h"
#include "print/fills/sale_bill_print.h"
#include "print/pdf_words.h"
#include "sale_bill_input.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::print;

namespace {

entry::Line pricedLine(const char* item, double qty, double price, double tax, double discount,
                       qint16 D_TAX_AFD, const entry::DocKind& kind = entry::kSaleKind)
{
    entry::Line l = test::stockLine(QString::fromLatin1(item), qty, price);
    l.SDISP = discount;
    l.TAXP = l.IGST_RATE = tax;
    l.CGST_RATE = l.SGST_RATE = tax / 2;
    entry::priceLine(l, entry::pricingRules(kind, QStringLiteral("SGST"), D_TAX_AFD));
    return l;
}

class InvoiceTotals : public test::BillFillTest {
protected:
    // PARACETAMOL 8 x 11.00 less 10 % at 12 % and SOAP BAR 150.00 at 18 %, with one sundry so
    // that the total after tax prints too.
    PrintInput invoice(qint16 format, qint16 layout1, qint16 D_TAX_AFD) const
    {
        PrintInput in = bill(0);
        in.settings.RPT_NO = format;
        in.settings.D_ST_AD_SALE = layout1;
        in.doc.lines = {pricedLine("PARACETAMOL", 8, 11, 12, 10, D_TAX_AFD),
                        pricedLine("SOAP BAR", 1, 150, 18, 0, D_TAX_AFD)};
        EXPECT_EQ(entry::calculate(in.doc, entry::kSaleKind), std::nullopt);
        test::addSundries(in, 1);
        return in;
    }
    // The same two lines on a document of `kind`, priced and totalled by the kind's own side,
    // with the sundry when `sundry`.
    PrintInput kindInvoice(const entry::DocKind& kind, qint16 format, qint16 layout1,
                           qint16 D_TAX_AFD, bool igst, bool sundry) const
    {
        PrintInput in = kindBill(kind, format, 0);
        in.settings.D_ST_AD_SALE = layout1;
        if (igst)
            in.doc.header.saleType = QStringLiteral("IGST");
        in.doc.lines = {pricedLine("PARACETAMOL", 8, 11, 12, 10, D_TAX_AFD, kind),
                        pricedLine("SOAP BAR", 1, 150, 18, 0, D_TAX_AFD, kind)};
        EXPECT_EQ(entry::calculate(in.doc, kind), std::nullopt);
        if (sundry)
            test::addSundries(in, 1);
        return in;
    }
};

// Where a word stands down the print: pages one after another.
double downThePrint(const test::PdfWord& w)
{
    return w.page * 1e6 + w.top;
}

// The nearest word `text` below `above` (downThePrint).
const test::PdfWord* wordBelow(const std::vector<test::PdfWord>& words, const QString& text,
                               double above)
{
    const test::PdfWord* nearest = nullptr;
    for (const test::PdfWord& w : words)
        if (w.text == text && downThePrint(w) > above &&
            (!nearest || downThePrint(w) < downThePrint(*nearest)))
            nearest = &w;
    return nearest;
}

QString wordsBelow(const std::vector<test::PdfWord>& words, double above)
{
    QString out;
    for (const test::PdfWord& w : words)
        if (downThePrint(w) > above)
            out += w.text + u' ';
    return out;
}

// The amount column of a print from the top down: "+" adds to what stands above it, "-" takes
// off, "=" is the total of everything above it, "r" the round-off to the net ("r-" taken off),
// "~" the net in whole rupees, the stored net's, and "n" the stored net to the paisa. Returns
// whether a figure was taken off.
bool expectColumn(const std::vector<test::PdfWord>& w, const std::vector<const char*>& column,
                  double net)
{
    double above = -1;
    double sum = 0;
    bool roundOff = false, netPrinted = false, takenOff = false;
    for (const char* figure : column) {
        const bool down = figure[0] == 'r' && figure[1] == '-';
        const QString text = QString::fromLatin1(figure + (down ? 2 : 1));
        const test::PdfWord* at = wordBelow(w, text, above);
        if (!at) {
            ADD_FAILURE() << figure << " is not printed below the figure before it: "
                          << wordsBelow(w, above).toStdString();
            return takenOff;
        }
        above = downThePrint(*at);
        const double value = text.toDouble();
        switch (figure[0]) {
            case '+':
                sum += value;
                break;
            case '-':
                sum -= value;
                takenOff = true;
                break;
            case '=':
                EXPECT_NEAR(value, sum, 0.001) << figure;
                break;
            case 'r':
                EXPECT_NEAR(sum, net, 0.001) << "the figures above the round-off";
                EXPECT_NEAR(down ? -value : value, money::rupees(net) - net, 0.001) << figure;
                sum += down ? -value : value;
                roundOff = true;
                break;
            case 'n':
                EXPECT_NEAR(value, sum, 0.001) << figure;
                EXPECT_NEAR(value, net, 0.001) << figure;
                netPrinted = true;
                break;
            case '~':
                if (!roundOff) {
                    EXPECT_NEAR(sum, net, 0.001) << "the figures above the net";
                }
                EXPECT_NEAR(value, money::rupees(sum), 0.001) << figure;
                EXPECT_EQ(value, money::rupees(net)) << figure;
                netPrinted = true;
                break;
        }
    }
    EXPECT_TRUE(netPrinted) << "the column ends in the net";
    return takenOff;
}

}  // namespace

TEST_F(InvoiceTotals, EachPrintedTotalIsTheSumOfTheFiguresAboveIt)
{
    const struct {
        qint16 format, layout1, afd;
        std::vector<const char*> column;  // the figures under the lines, from the top down
        std::vector<const char*> absent;
    } cases[] = {
        // the half sheet and the retail invoice print the lines' taxable values
        {0, 1, 1, {"229.20", "36.50", "265.70"}, {"238.00", "DISCOUNT"}},
        {0, 1, 0, {"238.00", "8.80", "37.56", "266.76"}, {}},
        {1, 1, 1, {"229.20", "18.25", "265.70"}, {"238.00", "DISCOUNT"}},
        {1, 1, 0, {"238.00", "8.80", "18.78", "266.76"}, {}},
        // the wide invoices print the amounts before discount and take it below them
        {4, 1, 1, {"238.00", "8.80", "18.25", "265.70"}, {}},
        {4, 0, 1, {"238.00", "8.80", "18.25", "265.70"}, {}},
        // layout D shows its sub-total and goes on to the net without a total after tax
        {8, 1, 1, {"238.00", "8.80", "229.20", "18.25", "10.00", "276.00"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format << ", layout 1 " << c.layout1
                                        << ", tax after discount " << c.afd);
        const PrintInput in = invoice(c.format, c.layout1, c.afd);
        const std::optional<BillPrint> p = saleBillPrint(in);
        ASSERT_TRUE(p && p->ok());
        expectNothingSkipped(*p);
        const std::vector<test::PdfWord> w = test::printedWords(paginate(p->layout, p->lines));
        double above = -1;
        for (const char* figure : c.column) {
            const test::PdfWord* at = test::findWord(w, QString::fromLatin1(figure));
            ASSERT_NE(at, nullptr) << figure << " is not printed";
            EXPECT_GT(at->top, above) << figure << " stands below the figure before it";
            above = at->top;
        }
        for (const char* word : c.absent)
            EXPECT_FALSE(test::printsWord(w, QString::fromLatin1(word))) << word;
    }
}

TEST_F(InvoiceTotals, OnThePurchaseSideTooEachTotalIsTheSumOfTheFiguresAboveIt)
{
    // The amount column from the top down: "+" adds to what stands above it, "-" takes off, "="
    // is the total of everything above it, "r" the round-off to the net and "~" the net in whole
    // rupees, the stored net's. A purchase-side line prints its amount after its discount, so
    // the discount is not taken off again below the lines.
    const std::vector<const char*> sgst = {"+79.20",  "+150.00", "=229.20", "+18.25", "+18.25",
                                           "=265.70", "+10.00",  "r.30",    "~276.00"};
    const std::vector<const char*> oneTax = {"+79.20",  "+150.00", "=229.20", "+36.50",
                                             "=265.70", "+10.00",  "r.30",    "~276.00"};
    // layout D goes on to the sundries without a total after tax
    const std::vector<const char*> d = {"+79.20", "+150.00", "=229.20", "+18.25",
                                        "+18.25", "+10.00",  "r.30",    "~276.00"};
    // the compact bills, without a sundry, round off to the net
    const std::vector<const char*> compact = {"+79.20", "+150.00", "=229.20", "+18.25",
                                              "+18.25", "r.30",    "~266.00"};
    const entry::DocKind& P = entry::kPurchaseKind;
    const entry::DocKind& PR = entry::kPurchaseReturnKind;
    const entry::DocKind& SI = entry::kStockInKind;
    const struct {
        const entry::DocKind* kind;
        qint16 format, layout1, afd;
        bool igst, sundry;
        std::vector<const char*> column;
    } cases[] = {
        {&P, 0, 1, 1, false, true, oneTax},
        {&P, 1, 1, 1, false, true, sgst},
        {&P, 3, 1, 1, false, true, sgst},
        {&P, 4, 1, 1, false, true, sgst},
        // the purchase's IGST line stands where the gross would: no gross
        {&P,
         1,
         1,
         1,
         true,
         true,
         {"+79.20", "+150.00", "+36.50", "=265.70", "+10.00", "r.30", "~276.00"}},
        {&PR, 0, 1, 1, false, true, oneTax},
        {&PR, 1, 1, 1, false, true, sgst},
        {&PR, 4, 0, 1, false, true, sgst},
        {&PR, 8, 1, 1, false, true, d},
        // the purchase return's compact bill prints its net to the paisa, with no round-off
        {&PR,
         5,
         1,
         1,
         false,
         false,
         {"+79.20", "+150.00", "=229.20", "+18.25", "+18.25", "n265.70"}},
        {&PR, 1, 1, 1, true, true, oneTax},
        {&PR, 1, 0, 1, true, true, oneTax},
        {&PR, 8, 1, 1, true, true, oneTax},
        {&SI, 1, 1, 1, false, true, sgst},
        {&SI, 4, 1, 1, false, true, sgst},
        {&SI, 4, 0, 1, false, true, sgst},
        {&SI, 8, 1, 1, false, true, d},
        {&SI, 1, 0, 1, true, true, oneTax},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << entry::kindLineTable(*c.kind) << ", format " << c.format << ", layout 1 "
                     << c.layout1 << ", tax after discount " << c.afd << (c.igst ? ", IGST" : ""));
        const PrintInput in = kindInvoice(*c.kind, c.format, c.layout1, c.afd, c.igst, c.sundry);
        const std::optional<BillPrint> p = saleBillPrint(in);
        ASSERT_TRUE(p && p->ok());
        expectNothingSkipped(*p);
        const std::vector<test::PdfWord> w = test::printedWords(paginate(p->layout, p->lines));
        const bool discountBelow = expectColumn(w, c.column, in.doc.totals.NETTOT);
        if (!discountBelow) {
            EXPECT_FALSE(test::printsWord(w, QStringLiteral("8.80"))) << "the discount taken again";
        }
        if (c.kind == &P && c.igst) {
            EXPECT_FALSE(test::printsWord(w, QStringLiteral("GROSS")));
        }
    }
}

TEST_F(InvoiceTotals, TheSalesReturnPrintsItsLinesAsTheSaleAndItsDiscountOnceBelowThem)
{
    // The return's lines are priced as the sale's: an amount column before the discount takes
    // the discount off below the lines; one of taxable values after it prints none.
    const std::vector<const char*> gross = {"+88.00", "+150.00", "=238.00", "-8.80", "+18.25",
                                            "+18.25", "=265.70", "+10.00",  "r.30",  "~276.00"};
    const std::vector<const char*> compact = {"+88.00", "+150.00", "=238.00", "-8.80",  "=229.20",
                                              "+18.25", "+18.25",  "r.30",    "~266.00"};
    const entry::DocKind& SR = entry::kSalesReturnKind;
    const struct {
        qint16 format, layout1, afd;
        bool igst, sundry;
        std::vector<const char*> column;
    } cases[] = {
        // the half sheet and layout 1 print the taxable values
        {0,
         1,
         1,
         false,
         true,
         {"+79.20", "+150.00", "=229.20", "+36.50", "=265.70", "+10.00", "r.30", "~276.00"}},
        {1,
         1,
         1,
         false,
         true,
         {"+79.20", "+150.00", "=229.20", "+18.25", "+18.25", "=265.70", "+10.00", "r.30",
          "~276.00"}},
        {4, 0, 1, false, true, gross},
        {8,
         1,
         1,
         false,
         true,
         {"+238.00", "-8.80", "=229.20", "+18.25", "+18.25", "+10.00", "r.30", "~276.00"}},
        {5, 1, 1, false, false, compact},
        {6, 1, 1, false, false, compact},
        // format 3 prints no sub-total, and its discount as the plain number
        {3,
         1,
         1,
         false,
         false,
         {"+88.00", "+150.00", "=238.00", "-8.8", "+18.25", "+18.25", "r.30", "~266.00"}},
        {1,
         1,
         1,
         true,
         true,
         {"+88.00", "+150.00", "=238.00", "-8.80", "+36.50", "=265.70", "+10.00", "r.30",
          "~276.00"}},
        {8,
         1,
         1,
         true,
         true,
         {"+238.00", "-8.80", "=229.20", "+36.50", "=265.70", "+10.00", "r.30", "~276.00"}},
        // tax before discount
        {1,
         1,
         0,
         false,
         true,
         {"+88.00", "+150.00", "=238.00", "-8.80", "+18.78", "+18.78", "=266.76", "+10.00", "r.24",
          "~277.00"}},
        {4,
         0,
         0,
         false,
         true,
         {"+88.00", "+150.00", "=238.00", "-8.80", "+18.78", "+18.78", "=266.76", "+10.00", "r.24",
          "~277.00"}},
        {8,
         0,
         0,
         false,
         true,
         {"+238.00", "-8.80", "=229.20", "+18.78", "+18.78", "+10.00", "r.24", "~277.00"}},
        {5,
         0,
         0,
         false,
         false,
         {"+88.00", "+150.00", "=238.00", "-8.80", "=229.20", "+18.78", "+18.78", "r.24",
          "~267.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "format " << c.format << ", layout 1 " << c.layout1
                     << ", tax after discount " << c.afd << (c.igst ? ", IGST" : ""));
        const PrintInput in = kindInvoice(SR, c.format, c.layout1, c.afd, c.igst, c.sundry);
        const std::optional<BillPrint> p = saleBillPrint(in);
        ASSERT_TRUE(p && p->ok());
        expectNothingSkipped(*p);
        const std::vector<test::PdfWord> w = test::printedWords(paginate(p->layout, p->lines));
        if (!expectColumn(w, c.column, in.doc.totals.NETTOT)) {
            EXPECT_FALSE(test::printsWord(w, QStringLiteral("8.80"))) << "no discount line";
        }
    }
}

TEST_F(InvoiceTotals, TheCompactAndCounterBillsShowADeductingSundryAndTheRoundOffAboveTheNet)
{
    // The two lines less "SPECIAL OFF" of 2 %, which takes 4.76 off the bill and 2 % off its tax
    // (18.252 less 2 % is 17.89 a half, 36.504 less 2 % 35.77 as IGST).
    const entry::DocKind& S = entry::kSaleKind;
    const entry::DocKind& SR = entry::kSalesReturnKind;
    // The sale's and the return's lines print before their discount.
    const std::vector<const char*> sale = {"+88.00", "+150.00", "=238.00", "-8.80", "=229.20",
                                           "+17.89", "+17.89",  "-4.76",   "r-.22", "~260.00"};
    // format 3 prints no sub-total, and its discount as the plain number
    const std::vector<const char*> saleFormat3 = {
        "+88.00", "+150.00", "=238.00", "-8.8", "+17.89", "+17.89", "-4.76", "r-.22", "~260.00"};
    const struct {
        const entry::DocKind* kind;
        qint16 format;
        bool igst;
        std::vector<const char*> column;
        bool taxed = true;
    } cases[] = {
        {&S, 5, false, sale},
        {&S, 6, false, sale},
        {&S, 3, false, saleFormat3},
        {&S,
         5,
         true,
         {"+88.00", "+150.00", "=238.00", "-8.80", "=229.20", "+35.77", "-4.76", "r-.21",
          "~260.00"}},
        {&S,
         6,
         true,
         {"+88.00", "+150.00", "=238.00", "-8.80", "=229.20", "+35.77", "-4.76", "r-.21",
          "~260.00"}},
        {&S,
         3,
         true,
         {"+88.00", "+150.00", "=238.00", "-8.8", "+35.77", "-4.76", "r-.21", "~260.00"}},
        // the return's sundry works on its total before discount, as its sale's does
        {&SR, 5, false, sale},
        {&SR, 6, false, sale},
        {&SR, 3, false, saleFormat3},
        // without tax: the counter bill without its tax lines
        {&S,
         6,
         false,
         {"+88.00", "+150.00", "=238.00", "-8.80", "-4.76", "r-.44", "~224.00"},
         false},
        {&S,
         5,
         false,
         {"+88.00", "+150.00", "=238.00", "-8.80", "=229.20", "-4.76", "r-.44", "~224.00"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << entry::kindLineTable(*c.kind) << ", format " << c.format
                                        << (c.igst ? ", IGST" : ""));
        PrintInput in = kindInvoice(*c.kind, c.format, 1, 1, c.igst, false);
        if (!c.taxed) {
            in.doc.lines = {pricedLine("PARACETAMOL", 8, 11, 0, 10, 1, *c.kind),
                            pricedLine("SOAP BAR", 1, 150, 0, 0, 1, *c.kind)};
        }
        in.doc.sundries = {sundry("SPECIAL OFF", 2, "%", 0, false)};
        EXPECT_EQ(entry::calculate(in.doc, *c.kind), std::nullopt);
        const std::optional<BillPrint> p = saleBillPrint(in);
        ASSERT_TRUE(p && p->ok());
        expectNothingSkipped(*p);
        const std::vector<test::PdfWord> w = test::printedWords(paginate(p->layout, p->lines));
        expectColumn(w, c.column, in.doc.totals.NETTOT);
        EXPECT_TRUE(test::printsWord(w, QStringLiteral("SPECIAL"))) << "the sundry's name";
        // Nothing prints over the lines moved down under the sundry: the words stay apart.
        const test::PdfWord* rupees = test::findWord(w, QStringLiteral("Rupees"));
        const test::PdfWord* net = test::findWord(w, QString::fromLatin1(c.column.back() + 1));
        ASSERT_TRUE(rupees && net);
        EXPECT_GT(rupees->top, net->bottom) << "the words stand under the net";
    }
}

TEST_F(InvoiceTotals, ASalesReturnsLinesLessTheirDiscountsPrintTheirTaxableValuesOrTheDiscountOnce)
{
    // 8 x 11.00 less 10 % at 12 % and 3 x 60.33 less 5 % at 18 %: 88.00 and 180.99 before the
    // discount, whose lines' own discounts are 8.80 and 9.05. With the sundry of 10.00 the total
    // after tax prints too.
    const struct {
        qint16 format, afd;
        std::vector<const char*> column;
    } cases[] = {
        // the taxable values after discount, 79.20 and 171.94; CGST and SGST each 6 % of 79.20
        // and 9 % of 171.94 = 20.23
        {1,
         1,
         {"+79.20", "+171.94", "=251.14", "+20.23", "+20.23", "=291.60", "+10.00", "r.40",
          "~302.00"}},
        // before discount: the discount once below the lines; 6 % of 88.00 and 9 % of 180.99
        {1,
         0,
         {"+88.00", "+180.99", "=268.99", "-17.85", "+21.57", "+21.57", "=294.28", "+10.00",
          "r-.28", "~304.00"}},
        // the half sheet's one tax line
        {0, 1, {"+79.20", "+171.94", "=251.14", "+40.46", "=291.60", "+10.00", "r.40", "~302.00"}},
        {0,
         0,
         {"+88.00", "+180.99", "=268.99", "-17.85", "+43.14", "=294.28", "+10.00", "r-.28",
          "~304.00"}},
    };
    for (const auto& c : cases) {
        for (const qint16 layout1 : {1, 0}) {
            SCOPED_TRACE(testing::Message() << "format " << c.format << ", layout 1 " << layout1
                                            << ", tax after discount " << c.afd);
            const entry::DocKind& SR = entry::kSalesReturnKind;
            PrintInput in = kindBill(SR, c.format, 0);
            in.settings.D_ST_AD_SALE = layout1;
            in.doc.lines = {pricedLine("PARACETAMOL", 8, 11, 12, 10, c.afd, SR),
                            pricedLine("COUGH SYRUP", 3, 60.33, 18, 5, c.afd, SR)};
            EXPECT_EQ(entry::calculate(in.doc, SR), std::nullopt);
            test::addSundries(in, 1);
            const std::optional<BillPrint> p = saleBillPrint(in);
            ASSERT_TRUE(p && p->ok());
            expectNothingSkipped(*p);
            const std::vector<test::PdfWord> w = test::printedWords(paginate(p->layout, p->lines));
            EXPECT_EQ(expectColumn(w, c.column, in.doc.totals.NETTOT), c.afd == 0);
            if (c.afd > 0) {
                EXPECT_FALSE(test::printsWord(w, QStringLiteral("DISCOUNT")));
                EXPECT_FALSE(test::printsWord(w, QStringLiteral("17.85")));
            }
        }
    }
}
