#include "engine/entry/pricing.h"
#include "engine/entry/doc_kind.h"

#include <gtest/gtest.h>

using namespace lekha::entry;

namespace {

Line schemeLine()
{
    Line l;
    l.ITEM = QStringLiteral("SOAP");
    l.BFD_RATE = 100;
    l.DEALS = 10;
    l.DQTY = 2;
    l.SDISP = 5;
    l.QTY = 12;
    l.TAXP = 18;
    l.IST_UNIT = l.UNIT_2ND = QStringLiteral("PCS");
    return l;
}

PricingRules rules(PricingSide side, const char* saleType, qint16 taxAfterDiscount)
{
    DocKind kind = kSaleKind;
    kind.pricing = side;
    return pricingRules(kind, QString::fromLatin1(saleType), taxAfterDiscount);
}

}  // namespace

TEST(LinePricing, SchemeAndDiscountPriceBothSidesOfTheTrade)
{
    struct Case {
        PricingSide side;
        qint16 taxAfterDiscount;
        double rate, amount, exTax, exTaxAmount;
    };
    const Case cases[] = {
        {PricingSide::Sale, 1, 83.33, 1000.00, 83.33, 949.96},
        {PricingSide::Sale, 0, 83.33, 1000.00, 83.33, 999.96},
        {PricingSide::Purchase, 1, 79.17, 950.04, 79.17, 950.04},
        {PricingSide::Purchase, 0, 79.17, 950.04, 79.17, 950.04},
    };
    for (const Case& c : cases) {
        Line l = schemeLine();
        ASSERT_FALSE(priceLine(l, rules(c.side, "SGST SALE", c.taxAfterDiscount)));
        EXPECT_EQ(l.PR_A_F_S, c.rate);
        EXPECT_EQ(l.AMOUNT, c.amount);
        EXPECT_EQ(l.PR_EX_TX, c.exTax);
        EXPECT_EQ(l.PR_EX_TX_AMT, c.exTaxAmount);
        EXPECT_EQ(l.DIS_AMT, 50.00);
        EXPECT_EQ(l.AFD_RATE, 79.17);
        EXPECT_EQ(l.RAFD_2ND_UN, 95.00);
    }
}

// Each entry kind on its side of the trade: the sale, the sales return and the breakage/expiry
// entry at the price after the scheme and the amount before the discount, the purchase, the
// purchase return and the stock journal in at the rate and the amount after it.
TEST(LinePricing, EachEntryKindPricesOnItsSideOfTheTrade)
{
    struct Case {
        const DocKind* kind;
        double rate, amount;
    };
    const Case cases[] = {
        {&kSaleKind, 83.33, 1000.00},          {&kSalesReturnKind, 83.33, 1000.00},
        {&kStockOutKind, 83.33, 1000.00},      {&kPurchaseKind, 79.17, 950.04},
        {&kPurchaseReturnKind, 79.17, 950.04}, {&kStockInKind, 79.17, 950.04},
    };
    for (const Case& c : cases) {
        Line l = schemeLine();
        ASSERT_FALSE(priceLine(l, pricingRules(*c.kind, QStringLiteral("SGST SALE"), 1)));
        EXPECT_EQ(l.PR_A_F_S, c.rate) << c.kind->texts.windowName;
        EXPECT_EQ(l.AMOUNT, c.amount) << c.kind->texts.windowName;
        EXPECT_EQ(l.DIS_AMT, 50.00) << c.kind->texts.windowName;
    }
}

TEST(LinePricing, TaxInclusivePricesAreTakenOutOfTheTax)
{
    for (PricingSide side : {PricingSide::Sale, PricingSide::Purchase}) {
        Line l;
        l.BFD_RATE = 118;
        l.QTY = 2;
        l.TAXP = 18;
        ASSERT_FALSE(priceLine(l, rules(side, "IGST-TAXINCL.", 0)));
        EXPECT_EQ(l.AFD_RATE, 118.00);
        EXPECT_EQ(l.PR_A_F_S, 100.00);
        EXPECT_EQ(l.AMOUNT, 200.00);
        EXPECT_EQ(l.PR_EX_TX_AMT, 200.00);
        EXPECT_EQ(l.DIS_AMT, 0);
    }
}

TEST(LinePricing, EdgeCasesOfPriceSchemeAndDiscount)
{
    // no discount: the scheme price to paise after discount
    Line l = schemeLine();
    l.SDISP = 0;
    priceLine(l, rules(PricingSide::Sale, "SALE", 0));
    EXPECT_EQ(l.DIS_AMT, 0);
    EXPECT_EQ(l.AFD_RATE, 83.33);

    // free quantity without a deal quantity is ignored
    l = schemeLine();
    l.DEALS = 0;
    l.SDISP = 0;
    priceLine(l, rules(PricingSide::Sale, "SALE", 0));
    EXPECT_EQ(l.PR_A_F_S, 100);
    EXPECT_EQ(l.AMOUNT, 1200);

    // a price not above 0 gives a line of zeros
    l = schemeLine();
    l.AMOUNT = 55;
    l.BFD_RATE = 0;
    priceLine(l, rules(PricingSide::Sale, "SALE", 0));
    EXPECT_EQ(l.AMOUNT, 0);
    EXPECT_EQ(l.PR_A_F_S, 0);
    EXPECT_EQ(l.PR_EX_TX_AMT, 0);
    EXPECT_EQ(l.AFD_RATE, 0);

    // a second unit takes its own rate less the discount
    l = schemeLine();
    l.UNIT_2ND = QStringLiteral("BOX");
    l.RATE_2ND_UN = 1200;
    priceLine(l, rules(PricingSide::Sale, "SALE", 0));
    EXPECT_EQ(l.RAFD_2ND_UN, 1140);

    // a minus line keeps an unsigned amount; its sign is QTY_SIN
    l = schemeLine();
    l.QTY_SIN = true;
    priceLine(l, rules(PricingSide::Sale, "SALE", 0));
    EXPECT_EQ(l.AMOUNT, 1000);
    EXPECT_EQ(l.signedAmount(), -1000);
}

TEST(LinePricing, ADiscountAboveAHundredPerCentIsRefusedAndTheLineKept)
{
    Line l = schemeLine();
    priceLine(l, rules(PricingSide::Sale, "SALE", 0));
    const Line before = l;
    l.SDISP = 101;
    const auto refused = priceLine(l, rules(PricingSide::Sale, "SALE", 0));
    ASSERT_TRUE(refused);
    EXPECT_EQ(*refused, QString::fromLatin1(kDiscountTooHigh));
    l.SDISP = before.SDISP;
    EXPECT_EQ(l, before);
}

TEST(LinePricing, ATypedRateIsThePriceAndTheLinesDiscountStillComesOff)
{
    struct Case {
        PricingSide side;
        double SDISP, PR_A_F_S, AFD_RATE, AMOUNT, DIS_AMT;
    };
    // 240 typed over a line of 250 less 4 %, 2 pieces
    const Case cases[] = {
        {PricingSide::Sale, 4, 240, 230.40, 480, 19.20},
        {PricingSide::Purchase, 4, 230.40, 230.40, 460.80, 19.20},
    };
    for (const Case& c : cases) {
        Line l;
        l.BFD_RATE = 250;
        l.SDISP = 4;
        l.QTY = 2;
        takeTypedRate(l, 240);
        ASSERT_FALSE(priceLine(l, rules(c.side, "SGST", 0)));
        EXPECT_EQ(l.BFD_RATE, 240);
        EXPECT_EQ(l.SDISP, c.SDISP);
        EXPECT_EQ(l.PR_A_F_S, c.PR_A_F_S);
        EXPECT_EQ(l.AFD_RATE, c.AFD_RATE);
        EXPECT_EQ(l.AMOUNT, c.AMOUNT);
        EXPECT_EQ(l.DIS_AMT, c.DIS_AMT);
    }
}
