/*
 * Checks the purchase kind of the entry core: line pricing, tax summary, sundries, dues and bill
 * numbering. Except in the numbering test the documents live in memory: the helpers build one,
 * recalculate fills in its lines and totals, and the test reads them back. recalculate returns a
 * refusal text when it has one, so EXPECT_FALSE on it means that the document was accepted.
 * Amounts are compared exactly, so they must come out already rounded. Several tests recalculate
 * one document repeatedly to show that nothing is carried over from the pass before.
 */
#include "engine/db/database.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/document_store.h"
#include "engine/entry/totals.h"
#include "support/process_books.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace lekha::entry;

namespace {

// A supplier's line as typed: price, quantity and discount; the tax `rate` split in halves.
Line typedLine(const char* item, double price, double qty, double rate, double discount = 0)
{
    Line l;
    l.ITEM = QString::fromLatin1(item);
    l.BFD_RATE = price;
    l.QTY = qty;
    l.SDISP = discount;
    // The full rate and its halves are set whatever the bill's type; the type decides later which
    // of them count.
    l.TAXP = l.IGST_RATE = rate;
    l.CGST_RATE = l.SGST_RATE = rate / 2;
    l.IST_UNIT = l.UNIT_2ND = QStringLiteral("PCS");
    return l;
}

Document purchase(const char* type, std::vector<Line> lines)
{
    Document doc;
    doc.header.saleType = QString::fromLatin1(type);
    doc.lines = std::move(lines);
    return doc;
}

// A rate above 0 makes the row a percentage, whose amount recalculate works out. With rate 0 the
// row is absolute and `amount` counts as given, a minus sign included.
SundryRow sundry(const char* name, const char* type, double rate, double amount = 0)
{
    SundryRow row;
    row.sun_name = QString::fromLatin1(name);
    row.sun_type = QString::fromLatin1(type);
    row.sun_ef = QString::fromLatin1(rate > 0 ? "Percentage" : "Absolute");
    row.sun_per = rate;
    row.sun_amt = amount;
    return row;
}

}  // namespace

TEST(PurchaseKind, PricesTheLineAfterDiscountAndNeverTakesTheDiscountOffTheNetAgain)
{
    Line l = typedLine("SOAP", 100, 12, 0, 5);
    // 10 pieces are charged out of 10 + 2: 100 x 10 / 12 = 83.333, less 5 % = 79.17 when rounded.
    // Rounding to 83.33 first would give 79.16. The amount is the rounded rate x 12 = 950.04, and
    // the discount is 5 % of 1000 = 50.
    l.DEALS = 10;
    l.DQTY = 2;
    // D_TAX_AFD is a sale-side setting: the purchase's taxable value is after discount anyway
    for (qint16 taxAfterDiscount : {0, 1}) {
        Document doc = purchase("SGST PURCHASE", {l});
        EXPECT_FALSE(recalculate(doc, kPurchaseKind, taxAfterDiscount));
        const Line& p = doc.lines[0];
        EXPECT_EQ(p.PR_A_F_S, 79.17);
        EXPECT_EQ(p.AFD_RATE, 79.17);
        EXPECT_EQ(p.AMOUNT, 950.04);
        EXPECT_EQ(p.DIS_AMT, 50.00);
        EXPECT_EQ(p.PR_EX_TX_AMT, 950.04);
        EXPECT_EQ(doc.totals.TOT, 950.04);
        EXPECT_EQ(doc.totals.DIS_TOT, 50);
        EXPECT_EQ(doc.totals.NETTOT, 950.04);
        // the print's gross is the lines' amounts after their discount, not taken off again
        const PrintTotals print = printTotals(doc.totals, kPurchaseKind.pricing);
        EXPECT_EQ(print.gross, 950.04);
        EXPECT_EQ(print.lessDiscount, 0);
        EXPECT_EQ(print.subTotal, 950.04);
    }
}

TEST(PurchaseKind, TheAmountFollowsEveryChangeOfQuantityOrRate)
{
    struct Case {
        double price, qty, discount, amount, net;
    };
    // The amount is price x quantity less the discount, and the net adds 18 %: 100 x 12 x 0.9 =
    // 1080, and 1080 x 1.18 = 1274.40. A price of 0 brings both back to 0.
    const Case cases[] = {
        {100, 12, 10, 1080, 1274.40},
        {100, 24, 10, 2160, 2548.80},
        {120, 24, 10, 2592, 3058.56},
        {120, 24, 0, 2880, 3398.40},
        {0, 24, 0, 0, 0},
    };
    Document doc = purchase("SGST PURCHASE", {typedLine("OIL", 0, 0, 18)});
    doc.lines[0].AMOUNT = 999;  // an amount left by an earlier price never stays
    // One document goes through all the cases, so each later case starts with the results of the
    // one before in its fields.
    for (const Case& c : cases) {
        doc.lines[0].BFD_RATE = c.price;
        doc.lines[0].QTY = c.qty;
        doc.lines[0].SDISP = c.discount;
        EXPECT_FALSE(recalculate(doc, kPurchaseKind, 0));
        EXPECT_EQ(doc.lines[0].AMOUNT, c.amount) << c.price << " x " << c.qty;
        EXPECT_EQ(doc.totals.NETTOT, c.net) << c.price << " x " << c.qty;
    }
}

TEST(PurchaseKind, TheTaxSummaryFollowsTheBillsOwnType)
{
    struct Case {
        const char* type;
        double TOT1_TX, TOT2_TX;
        std::array<const char*, 3> rates;
        const char *heading, *second, *taxTotal, *secondTotal, *lbltot;
    };
    // Rice gives 1000 at 18 % = 180 and salt 200 at 5 % = 10, so the tax is 190, shown whole under
    // IGST or as 95 + 95. The match on the type minds case: "igst purchase" is taxed in halves
    // like SGST. The third rate has no line and shows as 0.
    const Case cases[] = {
        {"SGST PURCHASE",
         95,
         95,
         {"9+9%", "2.5+2.5%", "0+0%"},
         "CGST",
         "SGST",
         "95.",
         "95.",
         "1390."},
        {"IGST PURCHASE", 190, 0, {"18", "5", "0"}, "IGST", "", "190.", "", "1390."},
        {"igst purchase",
         95,
         95,
         {"9+9%", "2.5+2.5%", "0+0%"},
         "CGST",
         "SGST",
         "95.",
         "95.",
         "1390."},
    };
    for (const Case& c : cases) {
        Document doc =
            purchase(c.type, {typedLine("RICE", 100, 10, 18), typedLine("SALT", 20, 10, 5)});
        EXPECT_FALSE(recalculate(doc, kPurchaseKind, 0));
        EXPECT_EQ(doc.totals.TOT1_TX, c.TOT1_TX) << c.type;
        EXPECT_EQ(doc.totals.TOT2_TX, c.TOT2_TX) << c.type;
        EXPECT_EQ(doc.totals.NETTOT, 1200 + c.TOT1_TX + c.TOT2_TX) << c.type;
        const SummaryTexts s = summaryTexts(doc);
        for (int n = 0; n < 3; ++n)
            EXPECT_EQ(s.LBLTXP[n].toStdString(), c.rates[n]) << c.type;
        EXPECT_EQ(s.Label6.toStdString(), c.heading) << c.type;
        EXPECT_EQ(s.Label4_1.toStdString(), c.second) << c.type;
        EXPECT_EQ(s.LBL_TOT_ON_CP, u"1200.") << c.type;
        EXPECT_EQ(s.LBL_TOT_TX_AMT1_CP.toStdString(), c.taxTotal) << c.type;
        EXPECT_EQ(s.LBL_TOT_TX_AMT2_CP.toStdString(), c.secondTotal) << c.type;
        EXPECT_EQ(s.lbltot.toStdString(), c.lbltot) << c.type;
    }
}

// A deducting percentage lowers the tax as well: 5 % makes 90 into 85.5, and the net is 1000 - 50
// + 171 = 1121. Two such rows add their rates, 10 % in all, so the tax is 81 and not 90 x 0.95 x
// 0.95 = 81.225. Absolute and additive rows leave the tax alone.
TEST(PurchaseSundries, EachPassStartsFromTheLinesTaxAndTheTypeAloneGivesTheDirection)
{
    struct Case {
        const char* what;
        std::vector<SundryRow> rows;
        double SNDNETTOT, TOT1_TX, NETTOT;
    };
    // one line of 1000 at 9+9: TOT 1000, tax 90 + 90, net 1180 without sundries
    const std::vector<Case> cases = {
        {"none", {}, 0, 90, 1180},
        {"additive absolute", {sundry("FREIGHT", "Additive", 0, 100)}, 100, 90, 1280},
        {"rebate", {sundry("REBATE", "Substractive", 0, 10)}, -10, 90, 1170},
        // shown as typed, for the save to refuse (DocumentStoreRefuses)
        {"minus typed on an additive row", {sundry("LOADING", "Additive", 0, -30)}, -30, 90, 1150},
        {"deducting 5 %", {sundry("CASH DISC", "Substractive", 5)}, -50, 85.5, 1121},
        {"two deducting rows add up",
         {sundry("CASH DISC", "Substractive", 5), sundry("SCHEME", "Substractive", 5)},
         -100,
         81,
         1062},
        {"an additive percentage changes no tax", {sundry("FREIGHT", "Additive", 2)}, 20, 90, 1200},
        {"no type deducts", {sundry("OTHER", "", 0, 10)}, -10, 90, 1170},
    };
    for (const Case& c : cases) {
        Document doc = purchase("SGST PURCHASE", {typedLine("RICE", 1000, 1, 18)});
        doc.sundries = c.rows;
        // The second pass would catch a reduction applied to tax already reduced: 85.5 would fall
        // to 81.225.
        for (int pass = 0; pass < 2; ++pass) {
            EXPECT_FALSE(recalculate(doc, kPurchaseKind, 0));
            EXPECT_EQ(doc.totals.SNDNETTOT, c.SNDNETTOT) << c.what << " pass " << pass;
            EXPECT_EQ(doc.totals.TOT1_TX, c.TOT1_TX) << c.what << " pass " << pass;
            // At 9+9 both halves are equal, so one expected figure serves for both.
            EXPECT_EQ(doc.totals.TOT2_TX, c.TOT1_TX) << c.what << " pass " << pass;
            EXPECT_EQ(doc.totals.NETTOT, c.NETTOT) << c.what << " pass " << pass;
        }
    }
}

TEST(PurchaseSundries, ADeletedDeductionGivesItsTaxBackAndARowFarDownKeepsItsType)
{
    Document doc = purchase("SGST PURCHASE", {typedLine("RICE", 1000, 1, 18)});
    doc.sundries = {sundry("CASH DISC", "Substractive", 5), sundry("SCHEME", "Substractive", 5)};
    recalculate(doc, kPurchaseKind, 0);
    EXPECT_EQ(doc.totals.TOT1_TX, 81);
    // Each recalculation counts only the rows still there: 10 % off, then 5 %, then nothing.
    doc.sundries.pop_back();
    recalculate(doc, kPurchaseKind, 0);
    EXPECT_EQ(doc.totals.TOT1_TX, 85.5);
    doc.sundries.clear();
    recalculate(doc, kPurchaseKind, 0);
    EXPECT_EQ(doc.totals.TOT1_TX, 90);
    EXPECT_EQ(doc.totals.NETTOT, 1180);

    // the twelfth row is a row like the first: its type comes with it
    for (int i = 0; i < 11; ++i)
        doc.sundries.push_back(sundry("HAMALI", "Additive", 0, 1));
    doc.sundries.push_back(sundry("REBATE", "Substractive", 0, 20));
    recalculate(doc, kPurchaseKind, 0);
    // Eleven additions of 1 less the rebate of 20 give -9, and 1180 - 9 = 1171.
    EXPECT_EQ(doc.totals.SNDNETTOT, -9);
    EXPECT_EQ(doc.totals.NETTOT, 1171);
}

TEST(PurchasePayment, APaymentAboveTheNetIsTakenAndTheDuesGoNegativeInWholeRupees)
{
    struct Case {
        double price, paid, dues;
    };
    // The net is rounded to rupees before the payment comes off: 1001 - 1100 = -99, whereas
    // rounding -99.5 away from zero would give -100. A net of 1000.40 counts as 1000.
    const Case cases[] = {
        {1000.50, 0, 1001},  // net 1000.50 without tax
        {1000.50, 500, 501},   {1000.50, 1000.50, 0}, {1000.50, 1100, -99},  // the printed 1,001
        {1000.40, 1100, -100},
    };
    for (const Case& c : cases) {
        Document doc = purchase("SGST PURCHASE", {typedLine("RICE", c.price, 1, 0)});
        if (c.paid > 0)
            doc.payments = {{QStringLiteral("CASH"), c.paid, QStringLiteral("Cash in Hands")}};
        EXPECT_FALSE(recalculate(doc, kPurchaseKind, 0)) << c.paid;
        EXPECT_EQ(doc.payment.dues, c.dues) << c.price << " paid " << c.paid;
        EXPECT_FALSE(checkDues(doc, kPurchaseKind)) << c.paid;
        // A party of kind Others may leave no balance of either sign, so only the case with dues
        // of 0 passes here.
        doc.party.kind = PartyKind::Others;
        EXPECT_EQ(checkDues(doc, kPurchaseKind).has_value(), c.dues != 0) << c.paid;
    }
}

TEST(PurchaseKind, TheNextBillIsOneAboveTheHighestPurchaseOfTheYear)
{
    lekha::test::TestDataFile file;
    ASSERT_TRUE(file.ok()) << file.error().toStdString();
    DocumentStore store(kPurchaseKind, lekha::test::workingBooks());
    // With no bill stored the numbering starts at 1.
    EXPECT_EQ(store.nextNumber(), 1);
    const QString lines = lekha::db::yt(QStringLiteral("PUR"));
    // The gap between 2 and 7 stays open: the next number comes from the highest, not from the
    // first free one.
    for (int number : {1, 2, 7})
        file.exec(
            QStringLiteral("INSERT INTO %1 (BILL_NO, ITEM, QTY) VALUES (?, 'Pen', 1)").arg(lines),
            {number});
    // the sale bills have numbers of their own
    file.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, ITEM, QTY) VALUES (50, 'Pen', 1)")
                  .arg(lekha::db::yt(QStringLiteral("SALES"))));
    EXPECT_EQ(store.nextNumber(), 8);
    // Asking reserves nothing, so a second call gives the same number.
    EXPECT_EQ(store.nextNumber(), 8);
}
