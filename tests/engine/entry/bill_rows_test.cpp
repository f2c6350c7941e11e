// What the bill-sundry and payment grids write into a bill.
#include "engine/entry/bill_rows.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/totals.h"

#include <gtest/gtest.h>

namespace lekha::entry {
namespace {

// The last number is the default: takeSundry puts it in sun_amt for an Absolute sundry and in
// sun_per for a Percentage one.
const SundryDefinition kFreight{"FREIGHT", "Additive", "Absolute", 50};
const SundryDefinition kPacking{"PACKING", "Additive", "Percentage", 5};
const SundryDefinition kDiscount{"DISCOUNT", "Substractive", "Percentage", 10};

// Rows without a sundry give an empty string, so the list also shows gaps and how many rows are
// kept.
QStringList names(const Document& doc)
{
    QStringList n;
    for (const SundryRow& r : doc.sundries)
        n << r.sun_name;
    return n;
}

TEST(BillRows, ASundryTakesItsTypeEffectAndDefaultFromTheMaster)
{
    Document doc;
    // Rows count from 1. Taking row 2 of an empty document also creates a blank row 1, hence size
    // 2 and the sundry at index 1.
    takeSundry(doc, 2, kPacking);
    ASSERT_EQ(doc.sundries.size(), 2u);
    EXPECT_EQ(doc.sundries[1].sun_per, 5);
    EXPECT_EQ(doc.sundries[1].mark, "%");
    EXPECT_EQ(doc.sundries[1].sun_type, "Additive");
    EXPECT_EQ(doc.sundries[1].sun_ef, "Percentage");
    // An absolute sundry over a percentage one clears the rate, so no percentage is worked out.
    takeSundry(doc, 2, kFreight);
    EXPECT_EQ(doc.sundries[1].sun_per, 0);
    EXPECT_EQ(doc.sundries[1].sun_amt, 50);
    EXPECT_EQ(doc.sundries[1].sun_ef, "Absolute");
}

TEST(BillRows, TypedRatesAndAmountsAreReadAsTheGridReadsThem)
{
    struct Case {
        int col;
        const char* typed;
        double rate, amount;
    };
    // Column 2 is the rate and column 4 the amount. They treat a minus differently: a rate of -5
    // becomes 0, while an amount of -50 becomes 50. An unreadable amount replaces the default of
    // 50 with 0.
    const Case cases[] = {
        {2, "10", 10, 0},         {2, "abc", 0, 0},  {2, "0", 0, 0},     {2, "-5", 0, 0},
        {4, "1,250.00", 0, 1250}, {4, "-50", 0, 50}, {4, "Rs 50", 0, 0},
    };
    for (const Case& c : cases) {
        Document doc;
        takeSundry(doc, 1, kFreight);
        if (c.col == 2)
            typeSundryRate(doc, 1, QLatin1String(c.typed));
        else
            typeSundryCell(doc, 1, c.col, QLatin1String(c.typed));
        EXPECT_EQ(doc.sundries[0].sun_per, c.rate) << c.typed;
        if (c.col == 4) {
            EXPECT_EQ(doc.sundries[0].sun_amt, c.amount) << c.typed;
        }
    }
}

TEST(BillRows, ARateIsWorkedOutOnTheItemTotal)
{
    Document doc;
    doc.header.saleType = QStringLiteral("GST SALE");
    takeSundry(doc, 1, kFreight);
    takeSundry(doc, 2, kDiscount);
    // The discount is 10% of the item total, 0 here. Worked out on the freight it would be 5 and
    // NETTOT would be 45.
    calculate(doc, kSaleKind);
    EXPECT_EQ(doc.sundries[1].sun_amt, 0) << "no items: 10% of nothing";
    EXPECT_EQ(doc.totals.NETTOT, 50);
}

TEST(BillRows, DeletingARowClosesTheGapUpToTheFirstEmptyRow)
{
    struct Case {
        std::vector<int> rows;
        int deleted;
        QStringList after;
    };
    // With rows 1, 2 and 4 holding A, B and D, deleting row 1 moves B up and leaves row 2 empty; D
    // stays at row 4 because the shift stops at the empty row 3. Empty rows at the end are cut, so
    // deleting row 104 leaves a single row.
    const Case cases[] = {
        {{1, 2, 3}, 1, {"B", "C"}},
        {{1, 2, 4}, 1, {"B", "", "", "D"}},
        {{1, 2, 3}, 3, {"A", "B"}},
        {{1, 2, 3}, 5, {"A", "B", "C"}},  // an empty row changes nothing
        {{1, 104}, 104, {"A"}},
    };
    for (const Case& c : cases)
        for (bool movesTexts : {false, true}) {
            Document doc;
            for (int r : c.rows)
                takeSundry(doc, r,
                           {r == 104 ? QStringLiteral("Z") : QString(QChar(u'A' + r - 1)),
                            "Additive", "Absolute", double(r)});
            deleteSundry(doc, c.deleted, movesTexts);
            EXPECT_EQ(names(doc), c.after) << c.deleted;
        }
}

TEST(BillRows, APaymentAmountIsADecimalNumberKeptToPaise)
{
    struct Case {
        const char* typed;
        bool taken;
        double amount;
    };
    // Outer spaces and the thousands comma are dropped, and 1500.505 rounds to 1500.51. A space
    // inside the number, as in "5 00", makes it refused and leaves the amount at 0.
    for (const Case& c : {Case{" 1,500.505 ", true, 1500.51}, Case{"600", true, 600},
                          Case{"abc", false, 0}, Case{"", false, 0}, Case{"5 00", false, 0}}) {
        Document doc;
        takePaymentAccount(doc, 1, {"CASH", "Cash in Hands"});
        EXPECT_EQ(typePaymentAmount(doc, 1, QLatin1String(c.typed)), c.taken) << c.typed;
        EXPECT_DOUBLE_EQ(doc.payments[0].amount, c.amount) << c.typed;
        EXPECT_EQ(doc.payments[0].AC_GROUP, "Cash in Hands");
    }
}

}  // namespace
}  // namespace lekha::entry
