/*
 * Checks the arithmetic of the transaction list without books or a database. Lines are added into
 * DocumentSums, closeDocument() turns those and the sundries into a ClosedDocument with its net,
 * and ListSums gathers closed documents into the grand total and the summary's net. The same
 * sundries go both to closeDocument() and to ListSums::add().
 */
#include "engine/registers/lists/transaction_sums.h"

#include <gtest/gtest.h>

using namespace lekha::registers;

namespace {

// One figure fills both discount fields, so these tests do not tell the two apart. A tax of
// nullopt means that the line carries none, which differs from a tax of 0.
ListLine line(double amount, std::optional<double> tax, double discount = 0,
              std::optional<double> storedNet = std::nullopt)
{
    ListLine l;
    l.amount = amount;
    l.tax = tax;
    l.discount = discount;
    l.lineDiscount = discount;
    l.storedNet = storedNet;
    return l;
}

DocumentSums sumsOf(const std::vector<ListLine>& lines)
{
    DocumentSums sums;
    for (const ListLine& l : lines)
        sums.add(l);
    return sums;
}

// The number is what counts in the sums, next to the text as stored; the flag says whether it is
// added (true) or taken off (false).
const std::vector<ListSundry> kFreightAndRebate = {
    {QStringLiteral("FREIGHT"), QStringLiteral("100"), 100, true},
    {QStringLiteral("REBATE"), QStringLiteral("20"), 20, false},
};

}  // namespace

TEST(TransactionSums, ADocumentComesToTheNetItsHeaderStoredElseItsLinesAndSundries)
{
    struct Case {
        const char* what;
        std::optional<double> storedNet;
        std::vector<ListSundry> sundries;
        double net;
    };
    // Lines of 1000 and 500 with 90 and 45 tax and 50 discount: 1585 before the sundries.
    const Case cases[] = {
        {"stored net, sundries read", 1670, kFreightAndRebate, 1670},
        {"stored net, no sundries read", 1670, {}, 1670},
        {"no header, sundries read", std::nullopt, kFreightAndRebate, 1665},
        {"no header, no sundries read", std::nullopt, {}, 1585},
    };
    for (const Case& c : cases) {
        // Both lines repeat the document's stored net. It must be taken once: adding it per line
        // would give 3340.
        const DocumentSums sums =
            sumsOf({line(1000, 90, 50, c.storedNet), line(500, 45, 0, c.storedNet)});
        const ClosedDocument d = closeDocument(sums, c.sundries);
        EXPECT_EQ(d.sums.lines, 2) << c.what;
        EXPECT_DOUBLE_EQ(d.sums.amount, 1500) << c.what;
        EXPECT_DOUBLE_EQ(d.linesNet, 1585) << c.what;
        EXPECT_DOUBLE_EQ(d.net, c.net) << c.what;
    }
}

TEST(TransactionSums, ADocumentShowsATaxOrDiscountRowOnlyForAnAmountAboveZero)
{
    struct Case {
        const char* what;
        std::vector<ListLine> lines;
        std::optional<double> tax;
        bool taxRow;
        bool discountRow;
    };
    // An untaxed document keeps nullopt, while 180 - 180 leaves a real 0; neither shows a TAX row.
    // One taxed line among untaxed ones is enough to give the document a tax.
    const Case cases[] = {
        {"no line carries tax",
         {line(1000, std::nullopt), line(200, std::nullopt)},
         std::nullopt,
         false,
         false},
        {"a tax of 0", {line(1000, 0)}, 0, false, false},
        {"one line of two taxed", {line(1000, std::nullopt, 10), line(200, 36)}, 36, true, true},
        {"a minus line takes its tax back", {line(1000, 180), line(-1000, -180)}, 0, false, false},
    };
    for (const Case& c : cases) {
        const ClosedDocument d = closeDocument(sumsOf(c.lines), {});
        EXPECT_EQ(d.sums.tax, c.tax) << c.what;
        EXPECT_EQ(d.showsTax(), c.taxRow) << c.what;
        EXPECT_EQ(d.showsDiscount(), c.discountRow) << c.what;
    }
}

TEST(TransactionSums, TheGrandTotalAddsTheNetsAndTheSummaryTakesOffEveryDiscount)
{
    ListSums sums;
    // A bill with a stored net and its sundries, then one of the lines alone.
    const ClosedDocument first = closeDocument(
        sumsOf({line(1000, 90, 50, 1670), line(500, 45, 0, 1670)}), kFreightAndRebate);
    sums.add(first, kFreightAndRebate);
    // This bill has no stored net, so it is reckoned from its line: 300 + 54 - 30 = 324.
    const ClosedDocument second = closeDocument(sumsOf({line(300, 54, 30)}), {});
    sums.add(second, {});
    EXPECT_DOUBLE_EQ(sums.grandTotal, 1670 + 324);
    EXPECT_DOUBLE_EQ(sums.tax, 135 + 54);
    EXPECT_DOUBLE_EQ(sums.discount, 50 + 20 + 30);  // the lines' own and the rebate
    EXPECT_DOUBLE_EQ(sums.added, 100);

    // The summary's amounts are before every discount: 1800 of goods.
    sums.addProduct(1000, 90);
    sums.addProduct(800, 99);
    EXPECT_EQ(sums.products, 2);
    EXPECT_DOUBLE_EQ(sums.productAmount, 1800);
    EXPECT_DOUBLE_EQ(sums.productTax, 189);
    // Comes to 1989, which is 5 below the grand total of 1994: the summary works from the
    // products, discounts and additions and does not know the first bill's stored net.
    EXPECT_DOUBLE_EQ(sums.summaryNet(), 1800 + 189 - 100 + 100);
}
