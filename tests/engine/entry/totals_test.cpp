/*
 * Builds small bills in memory, runs the entry engine over them and compares the figures and label
 * texts with amounts worked out by hand. The helpers below make lines, sundries and payments. Most
 * tests then call calculate, which fills the lines' taxes and doc.totals, before reading the texts
 * that summaryTexts, lineTaxTexts and printTotals derive from them. The payment tests skip that
 * step and set the net or the dues directly, so they depend on the payment rules alone. Calls that
 * can refuse return an optional message, so EXPECT_FALSE on a result means the bill was accepted.
 */
#include "engine/entry/totals.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/pricing.h"
#include "engine/entry/trading_kinds.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace lekha::entry;

namespace {

// A priced line: amount and taxable value `amount`, the product's tax `rate` split in halves.
Line taxedLine(const char* item, double amount, double rate, double discount = 0)
{
    Line l;
    l.ITEM = QString::fromLatin1(item);
    l.QTY = 1;
    // Amount and taxable value start equal; a test that needs them apart overwrites PR_EX_TX_AMT
    // afterwards, because the tax is taken from that field.
    l.AMOUNT = l.PR_EX_TX_AMT = amount;
    l.DIS_AMT = discount;
    // The whole rate and its halves are both filled in, so the same line can go on an IGST bill,
    // which uses the whole, or on a split bill, which uses the halves.
    l.IGST_RATE = l.TAXP = rate;
    l.CGST_RATE = l.SGST_RATE = rate / 2;
    return l;
}

Document bill(const char* saleType, std::vector<Line> lines)
{
    Document doc;
    doc.header.saleType = QString::fromLatin1(saleType);
    doc.lines = std::move(lines);
    return doc;
}

// Goods of 1000 and 2500 make 3500, the tax is 50 + 450 = 500 and the discount is 50, so the net
// is 3500 - 50 + 500 = 3950 whichever way the tax is split.
Document twoRateBill(const char* saleType)
{
    return bill(saleType, {taxedLine("TEA", 1000, 5), taxedLine("SOAP", 2500, 18, 50)});
}

// With a rate, calculate works out the amount from the line total; with rate 0 the given amount
// stands. The amount is passed unsigned, since the type decides whether it adds or deducts.
SundryRow sundry(const char* name, const char* type, double rate, double amount = 0)
{
    SundryRow row;
    row.sun_name = QString::fromLatin1(name);
    row.sun_type = QString::fromLatin1(type);
    row.sun_per = rate;
    row.sun_amt = amount;
    return row;
}

PaymentRow paid(double amount)
{
    return {QStringLiteral("CASH IN HAND"), amount, QStringLiteral("Cash in Hands")};
}

}  // namespace

TEST(BillTotals, TwoRatesOnACgstSgstBillGiveTheSummaryAndTheNet)
{
    Document doc = twoRateBill("SGST SALE");
    EXPECT_FALSE(calculate(doc, kSaleKind));
    const Totals& t = doc.totals;
    // TOT is the goods before the discount, which is kept apart in DIS_TOT and comes off only in
    // NETTOT.
    EXPECT_EQ(t.TOT, 3500);
    EXPECT_EQ(t.DIS_TOT, 50);
    EXPECT_EQ(t.TOT1_TX, 250);
    EXPECT_EQ(t.TOT2_TX, 250);
    EXPECT_EQ(t.TOT_TX, 500);
    EXPECT_EQ(t.NETTOT, 3950);
    // The slot reads: first rate, taxable value, first tax, second rate, second tax. Here 1000 at
    // 2.5 gives 25 for each half.
    EXPECT_EQ(t.summary.rates[0], (TaxSlot{2.5, 1000, 25, 2.5, 25}));
    EXPECT_EQ(t.summary.rates[1], (TaxSlot{9, 2500, 225, 9, 225}));
    // Two rates fill two slots, and the unused third must still equal a default one.
    EXPECT_EQ(t.summary.rates[2], TaxSlot{});

    const LineTaxTexts first = lineTaxTexts(doc.lines[0]);
    // The tax that does not apply to the bill shows as a bare "0", while the ones that apply carry
    // two decimals.
    EXPECT_EQ(QStringList({first.IGST_AMOUNT, first.SGST_AMOUNT, first.CGST_AMOUNT, first.TAX_AMT}),
              QStringList({"0", "25.00", "25.00", "50.00"}));
    const LineTaxTexts second = lineTaxTexts(doc.lines[1]);
    EXPECT_EQ(
        QStringList({second.IGST_AMOUNT, second.SGST_AMOUNT, second.CGST_AMOUNT, second.TAX_AMT}),
        QStringList({"0", "225.00", "225.00", "450.00"}));

    const SummaryTexts s = summaryTexts(doc);
    EXPECT_EQ(s.LBLSBTOT, u"3,500.00");
    EXPECT_EQ(s.Label6, u"CGST");
    EXPECT_EQ(s.Label4_1, u"SGST");
    EXPECT_EQ(QStringList(s.LBLTXP.begin(), s.LBLTXP.end()),
              QStringList({"2.5+2.5%", "9+9%", "0+0%"}));
    // These labels drop trailing zeros but keep the point, so 1000 shows as "1000." and an empty
    // slot's 0 as "." alone.
    EXPECT_EQ(QStringList(s.LBLTX_ON.begin(), s.LBLTX_ON.end()),
              QStringList({"1000.", "2500.", "."}));
    EXPECT_EQ(QStringList(s.LBLTX_AMT.begin(), s.LBLTX_AMT.end()),
              QStringList({"25.", "225.", "."}));
    EXPECT_EQ(QStringList(s.LBLTXX_AMT.begin(), s.LBLTXX_AMT.end()),
              QStringList({"25.", "225.", "."}));
    EXPECT_EQ(s.LBL_TOT_TX_CP, u"TOTAL");
    EXPECT_EQ(s.LBL_TOT_ON_CP, u"3500.");
    EXPECT_EQ(s.LBL_TOT_TX_AMT1_CP, u"250.");
    EXPECT_EQ(s.LBL_TOT_TX_AMT2_CP, u"250.");
    // lbltot is goods plus tax, 3500 + 500, with the discount of 50 still in it; LBLSBNETTOT below
    // is the figure after the discount.
    EXPECT_EQ(s.lbltot, u"4000.");
    EXPECT_EQ(s.LBLSBNETTOT, u"3,950.00");
}

TEST(BillTotals, TheSameLinesOnAnIgstBillTakeTheWholeRateAsOneTax)
{
    Document doc = twoRateBill("IGST SALE");
    EXPECT_FALSE(calculate(doc, kSaleKind));
    const Totals& t = doc.totals;
    // The whole tax goes into the first total, 1000 at 5 % plus 2500 at 18 %, and the second stays
    // 0, so code adding the two totals works for both bill types.
    EXPECT_EQ(t.TOT1_TX, 500);
    EXPECT_EQ(t.TOT2_TX, 0);
    EXPECT_EQ(t.TOT_TX, 500);
    EXPECT_EQ(t.NETTOT, 3950);
    EXPECT_EQ(t.summary.rates[0], (TaxSlot{5, 1000, 50, 0, 0}));
    EXPECT_EQ(t.summary.rates[1], (TaxSlot{18, 2500, 450, 0, 0}));

    const LineTaxTexts second = lineTaxTexts(doc.lines[1]);
    EXPECT_EQ(
        QStringList({second.IGST_AMOUNT, second.SGST_AMOUNT, second.CGST_AMOUNT, second.TAX_AMT}),
        QStringList({"450.00", "0", "0", "450.00"}));
    const SummaryTexts s = summaryTexts(doc);
    EXPECT_EQ(s.Label6, u"IGST");
    EXPECT_TRUE(s.Label4_1.isEmpty());
    EXPECT_EQ(QStringList(s.LBLTXP.begin(), s.LBLTXP.end()), QStringList({"5", "18", "0"}));
    // The second tax's labels are empty here, not ".", because without a deducting sundry nothing
    // writes them on an IGST bill.
    EXPECT_EQ(QStringList(s.LBLTXX_AMT.begin(), s.LBLTXX_AMT.end()), QStringList({"", "", ""}));
    EXPECT_EQ(s.LBL_TOT_TX_AMT1_CP, u"500.");
    EXPECT_TRUE(s.LBL_TOT_TX_AMT2_CP.isEmpty());
    EXPECT_EQ(s.lbltot, u"4000.");
}

// The sundries' sums write the second tax's labels again at every deducting row, on an IGST bill
// too, where its 0 shows in "#.##" as a point alone; an additive sundry leaves them as the item
// sums wrote them (empty on an IGST bill).
TEST(BillTotals, ADeductingSundryWritesTheSecondTaxOfAnIgstBillAsAPoint)
{
    struct Case {
        const char* type;
        std::vector<SundryRow> rows;
        QStringList second;  // LBLTX11_AMT, LBLTX22_AMT, LBLTX33_AMT
        const char* total;   // LBL_TOT_TX_AMT2_CP
    };
    const QStringList none = {"", "", ""};
    const QStringList points = {".", ".", "."};
    // The third sundry list has an empty row in the middle and a type of "Less", which deducts
    // because it is not "Additive". In the last case a 5 % discount lowers the halves 25 and 225
    // to 23.75 and 213.75, together 237.5.
    const Case cases[] = {
        {"IGST SALE", {}, none, ""},
        {"IGST SALE", {sundry("FREIGHT", "Additive", 0, 100)}, none, ""},
        {"IGST SALE", {sundry("FREIGHT", "Additive", 5)}, none, ""},
        {"IGST SALE", {sundry("DISCOUNT", "Substractive", 5)}, points, "."},
        {"IGST SALE", {sundry("REBATE", "Substractive", 0, 10)}, points, "."},
        {"IGST SALE",
         {sundry("FREIGHT", "Additive", 0, 100), {}, sundry("REBATE", "Less", 0, 10)},
         points,
         "."},
        {"SALE", {sundry("DISCOUNT", "Substractive", 5)}, {"23.75", "213.75", "."}, "237.5"},
    };
    // The sale and purchase kinds must write these labels alike, so the same table runs through
    // both.
    for (const DocKind* kind : {&kSaleKind, &kPurchaseKind}) {
        for (const Case& c : cases) {
            Document doc = twoRateBill(c.type);
            doc.sundries = c.rows;
            calculate(doc, *kind);
            const SummaryTexts s = summaryTexts(doc);
            EXPECT_EQ(QStringList(s.LBLTXX_AMT.begin(), s.LBLTXX_AMT.end()), c.second)
                << kind->texts.windowName << ' ' << c.type << ' ' << c.rows.size();
            EXPECT_EQ(s.LBL_TOT_TX_AMT2_CP, QLatin1String(c.total))
                << kind->texts.windowName << ' ' << c.type << ' ' << c.rows.size();
        }
    }
}

TEST(BillTotals, EachHalfOfASmallTaxIsRoundedAndTheLineTaxIsTheirRoundedSum)
{
    Document doc = bill("SALE", {taxedLine("PEN", 5, 5)});
    calculate(doc, kSaleKind);
    // Half the rate on 5 is 0.125, which rounds to 0.13. Adding the two rounded halves would give
    // 0.26, so the line tax has to come from the unrounded ones, 0.125 + 0.125 = 0.25.
    EXPECT_EQ(doc.lines[0].CGST_AMOUNT, 0.13);
    EXPECT_EQ(doc.lines[0].SGST_AMOUNT, 0.13);
    EXPECT_EQ(doc.lines[0].TAX_AMT, 0.25);
}

TEST(BillTotals, TaxIsOnTheTaxableValueAndComesFromTheLinesOwnRates)
{
    // taxable after discount below the amount; the tax follows the taxable value
    Line l = taxedLine("SOAP", 1000, 18);
    l.PR_EX_TX_AMT = 949.96;
    Document doc = bill("SALE", {l});
    calculate(doc, kSaleKind);
    // 949.96 at 9 % is 85.4964, rounded to 85.50; tax on the amount of 1000 would have been 90.
    EXPECT_EQ(doc.lines[0].CGST_AMOUNT, 85.50);
    EXPECT_EQ(doc.totals.summary.rates[0].DTX_ON, 949.96);
    EXPECT_EQ(doc.totals.TOT1_TX, 85.50);

    // a line without a product tax is untaxed and takes no slot, whatever its halves say
    Line untaxed = taxedLine("BREAD", 200, 0);
    untaxed.CGST_RATE = 9;
    doc = bill("SALE", {untaxed, taxedLine("TEA", 100, 12)});
    calculate(doc, kSaleKind);
    EXPECT_EQ(doc.lines[0].TAX_AMT, 0);
    // The 12 % line gets the first slot although it is the second line, and the slot holds its
    // half rate of 6.
    EXPECT_EQ(doc.totals.summary.rates[0].DTX_PER, 6);
    EXPECT_EQ(doc.totals.summary.rates[0].DTX_ON, 100);
    // The untaxed 200 is missing from the slots but still counts in the goods total.
    EXPECT_EQ(doc.totals.TOT, 300);
}

TEST(BillTotals, RatesTakeSlotsInOrderOfFirstUseWithSignedTaxableValues)
{
    Line back = taxedLine("TEA", 100, 5);
    back.QTY_SIN = true;
    Document doc = bill("IGST SALE", {taxedLine("A", 2000, 18), taxedLine("B", 100, 5), back,
                                      taxedLine("C", 500, 18), taxedLine("D", 300, 12)});
    calculate(doc, kSaleKind);
    const TaxSummary& s = doc.totals.summary;
    EXPECT_EQ(s.rates[0].DTX_PER, 18);
    // Lines of the same rate share a slot even when other rates stand between them: 2000 + 500.
    EXPECT_EQ(s.rates[0].DTX_ON, 2500);
    EXPECT_EQ(s.rates[1].DTX_PER, 5);
    // The 5 % goods cancel out, 100 - 100, yet the rate keeps its slot, so 12 % lands in the third
    // one.
    EXPECT_EQ(s.rates[1].DTX_ON, 0);
    EXPECT_EQ(s.rates[2].DTX_PER, 12);
    EXPECT_EQ(doc.totals.TOT, 2800);
    EXPECT_EQ(doc.lines[2].TAX_AMT, 5);  // the minus line's own tax carries no sign
}

TEST(BillTotals, AMinusLineCountsAgainstTheBillAndItsTaxCanMakeTheTaxNegative)
{
    for (const char* type : {"SALE", "IGST SALE"}) {
        Line back = taxedLine("TEA", 500, 18, 10);
        back.QTY_SIN = true;
        Document doc = bill(type, {taxedLine("TEA", 200, 18), back});
        calculate(doc, kSaleKind);
        // Goods are 200 - 500 = -300 and tax is 36 - 90 = -54. On the split bill each half is 18 -
        // 45 = -27, which adds up to the same tax.
        EXPECT_EQ(doc.totals.TOT, -300) << type;
        EXPECT_EQ(doc.totals.DIS_TOT, -10) << type;  // the discount goes back with the goods
        EXPECT_EQ(doc.totals.TOT_TX, -54) << type;   // the same on both tax paths
    }
}

TEST(BillTotals, TotalsTakeEveryLineOfTheDocumentAndNothingBelowAGap)
{
    // A line with an item but no value is not a gap: the 50 below it still counts. The default
    // Line() further down is one, so the 1000 after it is left out and the tax is 18 + 9 = 27.
    Line free = taxedLine("SAMPLE", 0, 18);
    Document doc = bill("SALE", {taxedLine("A", 100, 18), free, taxedLine("B", 50, 18), Line(),
                                 taxedLine("C", 1000, 18)});
    calculate(doc, kSaleKind);
    EXPECT_EQ(doc.totals.TOT, 150);
    EXPECT_EQ(doc.totals.TOT_TX, 27);
}

// Lines at no rate take no rate slot, so no rate met later taxes them, but their value counts
// in the summary: the first slot the rates leave free shows it at 0 %, and the totals row is
// every line's taxable value, the goods plus the tax. The same in every kind's summary.
TEST(BillTotals, UntaxedLinesCountInTheSummarysTotalsInEveryKind)
{
    auto untaxed = [](double amount, bool minus = false) {
        Line l = taxedLine("BREAD", amount, 0);
        l.QTY_SIN = minus;
        return l;
    };
    // The two rate arrays and the two tax texts hold what differs by bill type; the taxable values
    // and lbltot are shared, since splitting the tax does not change them.
    struct Case {
        const char* what;
        std::vector<Line> lines;
        const char* LBLSBTOT;
        std::array<const char*, 3> igstRates, cgstRates, LBLTX_ON;
        const char *LBL_TOT_ON_CP, *igstTax, *cgstTax, *lbltot;
    };
    // In the second case the untaxed 100 takes the third slot, and the tax is 180 + 84 = 264, or
    // 132 for a half. In the last case three rates fill the slots, so the untaxed 100 has no row
    // of its own and shows only in the totals: 400 of goods + 35 of tax = 435. LBLSBTOT groups
    // digits the Indian way, "1,50,000.68"; the slot labels do not group.
    const Case cases[] = {
        {"goods at 0 % alone",
         {untaxed(100000.10), untaxed(50000.25), untaxed(0.33)},
         "1,50,000.68",
         {"0", "0", "0"},
         {"0+0%", "0+0%", "0+0%"},
         {"150000.68", ".", "."},
         "150000.68",
         ".",
         ".",
         "150000.68"},
        {"a 0 % line before taxed ones",
         {untaxed(100), taxedLine("TEA", 1000, 18), taxedLine("SOAP", 700, 12)},
         "1,800.00",
         {"18", "12", "0"},
         {"9+9%", "6+6%", "0+0%"},
         {"1000.", "700.", "100."},
         "1800.",
         "264.",
         "132.",
         "2064."},
        {"a minus line at 0 %",
         {taxedLine("TEA", 1000, 18), untaxed(300), untaxed(100, true)},
         "1,200.00",
         {"18", "0", "0"},
         {"9+9%", "0+0%", "0+0%"},
         {"1000.", "200.", "."},
         "1200.",
         "180.",
         "90.",
         "1380."},
        {"three rates beside a 0 % line",
         {taxedLine("A", 100, 5), untaxed(100), taxedLine("B", 100, 12), taxedLine("C", 100, 18)},
         "400.00",
         {"5", "12", "18"},
         {"2.5+2.5%", "6+6%", "9+9%"},
         {"100.", "100.", "100."},
         "400.",
         "35.",
         "17.5",
         "435."},
    };
    for (const kinds_test::Kind& k : kinds_test::kKinds)
        for (const Case& c : cases)
            for (const char* type : {"IGST SALE", "SGST SALE"}) {
                // Three nested loops share these checks, so the trace names the kind, case and
                // bill type of a failure.
                SCOPED_TRACE(std::string(k.name) + ", " + c.what + ", " + type);
                // The first letter tells the two types in the loop apart, "IGST SALE" from "SGST
                // SALE".
                const bool igst = type[0] == 'I';
                Document doc = bill(type, c.lines);
                EXPECT_FALSE(calculate(doc, *k.kind));
                const SummaryTexts s = summaryTexts(doc);
                EXPECT_EQ(s.LBLSBTOT, c.LBLSBTOT);
                for (int n = 0; n < 3; ++n) {
                    EXPECT_EQ(s.LBLTXP[n], igst ? c.igstRates[n] : c.cgstRates[n]) << n;
                    EXPECT_EQ(s.LBLTX_ON[n], c.LBLTX_ON[n]) << n;
                }
                EXPECT_EQ(s.LBL_TOT_ON_CP, c.LBL_TOT_ON_CP);
                EXPECT_EQ(s.LBL_TOT_TX_AMT1_CP, igst ? c.igstTax : c.cgstTax);
                EXPECT_EQ(s.lbltot, c.lbltot);
            }
}

TEST(BillTotals, AFourthTaxRateIsRefused)
{
    Document doc = bill("SALE", {taxedLine("A", 100, 5), taxedLine("B", 100, 12),
                                 taxedLine("C", 100, 18), taxedLine("D", 100, 28)});
    const auto refused = calculate(doc, kSaleKind);
    // ASSERT stops the test here, because the next line dereferences the optional.
    ASSERT_TRUE(refused);
    EXPECT_EQ(*refused, QString::fromLatin1(kFourthTaxRate));
    // Without the 28 % line three rates remain and the same document is accepted, so an earlier
    // refusal leaves nothing behind that blocks it.
    doc.lines.pop_back();
    EXPECT_FALSE(calculate(doc, kSaleKind));
}

TEST(BillSundries, PercentagesTakeTheLineTotalAndDeductionsLowerTheTax)
{
    struct Case {
        std::vector<SundryRow> rows;
        double SNDNETTOT, TOT1_TX, NETTOT;
    };
    // The bill is 1000 at 18 %, so each half is 90. A 10 % discount takes 100 off and cuts each
    // half to 81: 1000 - 100 + 162 = 1062. Additive sundries leave the tax as it is. Two
    // deductions add their rates instead of compounding: 10 % and 5 % leave 85 % of 90, which is
    // 76.5, where compounding would give 76.95.
    const std::vector<Case> cases = {
        {{}, 0, 90, 1180},
        {{sundry("FREIGHT", "Additive", 5)}, 50, 90, 1230},
        {{sundry("FREIGHT", "Additive", 0, 50)}, 50, 90, 1230},
        {{sundry("DISCOUNT", "Substractive", 10)}, -100, 81, 1062},
        {{sundry("PACKING", "Additive", 5), sundry("DISCOUNT", "Substractive", 10)}, -50, 81, 1112},
        {{sundry("DISCOUNT", "Substractive", 0, 100)}, -100, 90, 1080},  // no rate, no tax cut
        {{sundry("DISCOUNT", "additive", 0, 50)}, -50, 90, 1130},        // only "Additive" adds
        {{sundry("DISCOUNT", "Substractive", 10), sundry("CASH DISC", "Substractive", 5)},
         -150,
         76.5,
         1003},
        // a sundry below an empty row counts, as the save stores it and the bill prints it
        {{sundry("FREIGHT", "Additive", 0, 50), SundryRow(), sundry("X", "Additive", 0, 70)},
         120,
         90,
         1300},
    };
    for (const Case& c : cases) {
        Document doc = bill("SALE", {taxedLine("SOAP", 1000, 18)});
        doc.sundries = c.rows;
        calculate(doc, kSaleKind);
        EXPECT_EQ(doc.totals.SNDNETTOT, c.SNDNETTOT) << c.rows.size();
        EXPECT_EQ(doc.totals.TOT1_TX, c.TOT1_TX) << c.rows.size();
        EXPECT_EQ(doc.totals.TOT2_TX, c.TOT1_TX) << c.rows.size();
        EXPECT_EQ(doc.totals.NETTOT, c.NETTOT) << c.rows.size();
    }
}

TEST(BillSundries, AFivePerCentSundryOnAThousandIsFifty)
{
    Document doc = bill("SALE", {taxedLine("SOAP", 1000, 0)});
    doc.sundries = {sundry("FREIGHT", "Additive", 5)};
    calculate(doc, kSaleKind);
    // calculate writes the worked-out amount back into the sundry row itself, so the document
    // changes along with its totals.
    EXPECT_EQ(doc.sundries[0].sun_amt, 50);
}

TEST(BillSundries, ADeductingSundryGivesTheSameFiguresEveryRunAndOnEveryBill)
{
    Document doc = bill("SALE", {taxedLine("SOAP", 1000, 18)});
    doc.sundries = {sundry("DISCOUNT", "Substractive", 10)};
    // The second run starts from a document that already holds results. If it cut the lowered tax
    // again, 81 would become 72.9; the cut must start from the items' own tax each time.
    for (int run = 0; run < 2; ++run) {
        calculate(doc, kSaleKind);
        EXPECT_EQ(doc.sundries[0].sun_amt, 100);
        EXPECT_EQ(doc.totals.summary.rates[0].DTX_AMT, 81);
        EXPECT_EQ(doc.totals.summary.rates[0].TXP_AMT, 81);
        // itemSummary keeps the tax before the sundries, 90, beside the lowered 81 in summary. The
        // taxable value stays 1000 in summary.
        EXPECT_EQ(doc.totals.itemSummary.rates[0].DTX_AMT, 90);
        EXPECT_EQ(doc.totals.summary.rates[0].DTX_ON, 1000);
        EXPECT_EQ(doc.totals.NETTOT, 1062);
        // lbltot is 1000 + 162; the deduction of 100 lowers its tax part but is itself taken off
        // only in the net, 1062.
        EXPECT_EQ(summaryTexts(doc).lbltot, u"1162.");
    }
    // a later bill carries nothing of this one's deduction
    Document next = bill("SALE", {taxedLine("SOAP", 1000, 18)});
    next.sundries = {sundry("DISCOUNT", "Substractive", 0, 100)};
    calculate(next, kSaleKind);
    EXPECT_EQ(next.totals.TOT1_TX, 90);
    EXPECT_EQ(next.totals.NETTOT, 1080);
}

TEST(BillTotals, ThePurchaseSideNeverTakesTheDiscountOffTwice)
{
    // A copy of the sale kind with just the pricing side changed, so a difference in the results
    // can come from that setting alone.
    DocKind purchase = kSaleKind;
    purchase.pricing = PricingSide::Purchase;
    Document doc = bill("SALE", {taxedLine("SOAP", 950, 0, 50)});
    calculate(doc, purchase);
    // On the purchase side the line's 950 already has the discount of 50 out of it, so the net
    // stays 950. The sale side below takes the 50 off the same line and gets 900.
    EXPECT_EQ(doc.totals.NETTOT, 950);
    // the lines print 950 after their discount: the gross is their sum, nothing taken off it
    const PrintTotals p = printTotals(doc.totals, PricingSide::Purchase);
    EXPECT_EQ(p.gross, 950);
    EXPECT_EQ(p.lessDiscount, 0);
    EXPECT_EQ(p.subTotal, 950);

    calculate(doc, kSaleKind);
    EXPECT_EQ(doc.totals.NETTOT, 900);
    const PrintTotals s = printTotals(doc.totals, PricingSide::Sale);
    EXPECT_EQ(s.gross, 950);
    EXPECT_EQ(s.subTotal, 900);
}

TEST(Payments, TotalsNamesAndWholeRupeeDues)
{
    struct Case {
        double net;
        std::vector<double> amounts;
        double total, dues;
        const char* names;
    };
    // Dues are rounded to whole rupees with halves going up: 500.5 gives 501 and 501.5 gives 502.
    // Rounding halves to the even number would turn the first into 500, which is why both are
    // here. In the last case the 200 below the zero row is not counted, so 700 stays due.
    const std::vector<Case> cases = {
        {1000.50, {500}, 500, 501, "CASH IN HAND"},
        {1001.50, {500}, 500, 502, "CASH IN HAND"},
        {1000, {600, 400}, 1000, 0, "CASH IN HAND + CASH IN HAND"},
        {1180.4, {}, 0, 1180, ""},
        {1000, {300, 0, 200}, 300, 700, "CASH IN HAND"},  // a row of nothing ends the rows
    };
    for (const Case& c : cases) {
        Document doc;
        doc.totals.NETTOT = c.net;
        for (double a : c.amounts)
            doc.payments.push_back(paid(a));
        EXPECT_FALSE(calculatePayments(doc, kSaleKind)) << c.net;
        EXPECT_EQ(doc.payment.PAY_TOT_VL, c.total) << c.net;
        EXPECT_EQ(doc.payment.dues, c.dues) << c.net;
        EXPECT_EQ(doc.payment.PAY_NAR, QString::fromLatin1(c.names)) << c.net;
    }
}

TEST(Payments, TheSaleRefusesAPaymentAboveTheNetAndKeepsThePreviousTotals)
{
    Document doc;
    doc.totals.NETTOT = 1000;
    doc.payments = {paid(600)};
    ASSERT_FALSE(calculatePayments(doc, kSaleKind));
    // Taken before the refused call: 600 + 401 is one above the net of 1000, and the refusal must
    // leave the whole payment result as it was, not half updated.
    const PaymentTotals before = doc.payment;
    doc.payments.push_back(paid(401));
    const auto refused = calculatePayments(doc, kSaleKind);
    ASSERT_TRUE(refused);
    EXPECT_EQ(*refused, u"PAYMENT SHOULD NOT MORE THAN BILL AMOUNT");
    EXPECT_EQ(doc.payment, before);

    // a kind that accepts it leaves the excess as negative dues for the party
    DocKind accepting = kSaleKind;
    // A null message is how a kind says that it accepts over-payment; the same 1001 then leaves
    // dues of -1.
    accepting.payment.overPaymentMessage = nullptr;
    EXPECT_FALSE(calculatePayments(doc, accepting));
    EXPECT_EQ(doc.payment.dues, -1);

    // nothing paid is no over-payment, even on a bill whose net is below zero
    Document back;
    // A plain check of paid against net would refuse this bill, since 0 is more than -200, so the
    // rule must also ask whether something was paid.
    back.totals.NETTOT = -200;
    EXPECT_FALSE(calculatePayments(back, kSaleKind));
    EXPECT_EQ(back.payment.dues, -200);
}

TEST(Payments, APartyWithoutAnAccountMustPayTheBillExactly)
{
    DocKind accepting = kSaleKind;
    accepting.payment.overPaymentMessage = nullptr;
    struct Case {
        PartyKind kind;
        double dues;
        const DocKind* docKind;
        bool refused;
    };
    // Walk-in and other parties are refused for dues on either side of zero, 100 and 1 as well as
    // -5, while an account party may carry both. The -5 rows use the accepting kind, the one under
    // which over-payment can leave negative dues.
    const std::vector<Case> cases = {
        {PartyKind::WalkIn, 100, &kSaleKind, true}, {PartyKind::Others, 1, &kSaleKind, true},
        {PartyKind::WalkIn, 0, &kSaleKind, false},  {PartyKind::Account, 100, &kSaleKind, false},
        {PartyKind::Others, -5, &accepting, true},  {PartyKind::Account, -5, &accepting, false},
    };
    for (const Case& c : cases) {
        Document doc;
        doc.party.kind = c.kind;
        // The dues are set by hand because checkDues judges the stored figure; calculatePayments
        // is not run here.
        doc.payment.dues = c.dues;
        EXPECT_EQ(checkDues(doc, *c.docKind).has_value(), c.refused) << c.dues;
    }
}

TEST(BillTotals, RecalculatingPricesEveryLineAfreshForTheBillsSaleType)
{
    Line l;
    l.ITEM = QStringLiteral("SOAP");
    l.BFD_RATE = 118;
    l.QTY = 2;
    l.TAXP = l.IGST_RATE = 18;
    l.CGST_RATE = l.SGST_RATE = 9;
    l.AMOUNT = 999;  // whatever a line held, its amount follows its price
    Document doc = bill("SALE", {l});
    EXPECT_FALSE(recalculate(doc, kSaleKind, 0));
    EXPECT_EQ(doc.lines[0].AMOUNT, 236);
    // The price 118 times 2 gives 236, replacing the stale 999, and 18 % on top is 42.48.
    EXPECT_EQ(doc.totals.NETTOT, 278.48);

    doc.header.saleType = QStringLiteral("SGST-TAXINCL.");
    EXPECT_FALSE(recalculate(doc, kSaleKind, 0));
    // With tax included in the price, 118 holds 100 of goods and 18 of tax, so two pieces make 200
    // + 36 and the net equals the plain price of 236.
    EXPECT_EQ(doc.lines[0].AMOUNT, 200);
    EXPECT_EQ(doc.totals.TOT_TX, 36);
    EXPECT_EQ(doc.totals.NETTOT, 236);

    doc.lines[0].SDISP = 120;
    EXPECT_EQ(recalculate(doc, kSaleKind, 0), QString::fromLatin1(kDiscountTooHigh));
    // The refused recalculation leaves the line's amount from the last accepted run.
    EXPECT_EQ(doc.lines[0].AMOUNT, 200);
}
