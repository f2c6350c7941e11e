// The tax line every GST invoice prints.
#include "print/fills/tax_line.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::print;

namespace {

// The arguments come as both rates, the amount, then both taxes, but TaxSlot is filled with each
// rate beside its tax: slot(9, 9, 1000, 90, 90) becomes {9, 1000, 90, 9, 90}. Swapping two of them
// still compiles, as all are doubles.
entry::TaxSlot slot(double first, double second, double on, double tax1, double tax2)
{
    return {first, on, tax1, second, tax2};
}

}  // namespace

TEST(TaxLine, EachTakingRateAddsItsPartAndOtherSaleTypesHaveTheirOwnWords)
{
    const entry::TaxSlot none{};
    // The printed rate and tax are the sums of a slot's two parts: 2.5 and 2.5 on 200 give 5 % and
    // 5 + 5 = 10. A whole number keeps its bare point ("200."), and zero prints as the point
    // alone.
    const struct {
        const char* saleType;
        entry::TaxSlot s1, s2, s3;
        const char* line;
    } cases[] = {
        {"SGST SALE", slot(9, 9, 1000, 90, 90), none, none, "Sale @ 18 % on 1000. GST = 180."},
        {"SGST-TAXINCL.", slot(2.5, 2.5, 200, 5, 5), slot(6, 6, 1234.5, 74.07, 74.07), none,
         "Sale @ 5 % on 200. GST = 10., @ 12 % on 1234.5 GST = 148.14"},
        {"IGST SALE", slot(18, 0, 1000, 180, 0), none, slot(5, 0, 100, 5, 0),
         "Sale @ 18 % on 1000. GST = 180., @ 5 % on 100. GST = 5."},
        // a free first rate leaves the line to begin with the second's comma
        {"SGST SALE", none, slot(9, 9, 100, 9, 9), none, ", @ 18 % on 100. GST = 18."},
        // the first rate takes part without tax, the others only with it
        {"SGST SALE", slot(9, 9, 0, 0, 0), slot(6, 6, 50, 0, 0), none, "Sale @ 18 % on . GST = ."},
        {"STOCK TRANSFER", slot(9, 9, 1000, 90, 90), none, none, "STOCK TRANSFER"},
        {"CST", none, none, none, "Sale Against Form C"},
        {"igst sale", slot(18, 0, 1000, 180, 0), none, none, ""},
        {"VAT", slot(5, 0, 100, 5, 0), none, none, ""},
        {"CST ", none, none, none, ""},
        {"Stock Transfer", none, none, none, ""},
    };
    for (const auto& c : cases) {
        entry::TaxSummary summary;
        summary.rates = {c.s1, c.s2, c.s3};
        // The sale type must match exactly: "igst sale" in small letters and "CST " with a blank
        // after it both give an empty line.
        EXPECT_EQ(TAXPRINT(QString::fromLatin1(c.saleType), summary), QString::fromLatin1(c.line))
            << c.saleType << " " << c.line;
    }
}
