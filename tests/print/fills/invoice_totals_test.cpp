// Every total an invoice prints is the sum of the figures printed above it, whether the tax is
// reckoned before or after the line discount: read back from the PDF.
#include "bill_checks.h"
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
                       qint16 D_TAX_AFD)
{
    entry::Line l = test::stockLine(QString::fromLatin1(item), qty, price);
    l.SDISP = discount;
    l.TAXP = l.IGST_RATE = tax;
    l.CGST_RATE = l.SGST_RATE = tax / 2;
    entry::priceLine(l, entry::pricingRules(entry::kSaleKind, QStringLiteral("SGST"), D_TAX_AFD));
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
};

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
