// The counter bills of print format 6.
#include "print/fills/counter_bill.h"

#include "engine/base/format.h"
#include "print/engine/paginator.h"

#include "bill_checks.h"
#include "print/recording_sink.h"
#include "sale_bill_input.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::print;

namespace {

// Fills the counter bill, which has one layout for bills with tax and another for those without,
// and checks the layout taken, the places of the footer lines, the logo and the heading. The
// fixture's bill() adds logo and heading settings to the shared sample, and each test changes that
// input before it calls counterBill. Most checks read the returned BillPrint by control name.
// Those on item rows and page breaks paginate it and replay the pages into a recording sink, since
// only the replay shows what lands on which page.
class CounterBill : public test::BillFillTest {
protected:
    // With the logo asked for and placed, and the company name placed.
    PrintInput bill(int lines = 2) const
    {
        // The base class is named because this bill() hides the one it builds on; without the name
        // the call would come back here and never end.
        PrintInput in = BillFillTest::bill(lines);
        in.settings.D_LOGO_P = 1;
        in.settings.D_LOGO_TOP = 40;
        in.settings.D_LOGO_LEFT = 60;
        in.settings.D_LOGO_WD = 600;
        in.settings.D_LOGO_HT = 500;
        in.settings.d_BL_HD_TOP = 20;
        in.settings.d_BL_HD_H = 550;
        return in;
    }
};

}  // namespace

TEST_F(CounterBill, ABillWithTaxTakesTheGstLayout)
{
    // The figure is half the bill's tax and is doubled below, so 0.005 stands for one paisa, the
    // least amount that must bring the GST layout. Nil and negative tax both keep the plain one.
    const struct {
        double tax;
        const char* layout;
    } cases[] = {{0, "RPTSALES_CU"}, {-1, "RPTSALES_CU"}, {0.005, "RPTSALES_CU_GST"}};
    for (const auto& c : cases) {
        PrintInput in = bill();
        in.doc.totals.TOT_TX = c.tax * 2;
        const BillPrint p = counterBill(in);
        ASSERT_TRUE(p.ok()) << p.error.toStdString();
        EXPECT_EQ(p.layout.layout().name, QString::fromLatin1(c.layout)) << c.tax;
        expectNothingSkipped(p);
    }
}

TEST_F(CounterBill, TheTaxAndNetLinesMoveUpIntoTheDiscountRowsWithoutADiscount)
{
    // Without a discount the first tax line rises from 925 to 350 and the rest follow. With IGST
    // the net takes the place SGST would have had, 650 or 1200. The gaps are uneven (300 and 275,
    // or 275 and 267), so each top is written out and not reckoned from a row height.
    const struct {
        const char* what;
        double discount;
        bool igst;
        int cgst, sgst, net;  // -1: not shown
    } cases[] = {
        {"no discount", 0, false, 350, 650, 925},
        {"discount", 30, false, 925, 1200, 1467},
        {"IGST, no discount", 0, true, 350, -1, 650},
        {"IGST, discount", 30, true, 925, -1, 1200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PrintInput in = bill();
        in.doc.totals.DIS_TOT = c.discount;
        // 18 is the amount for each tax line, so a CGST and SGST bill carries 36 in all and an
        // IGST bill 18.
        test::taxBill(in, 18, c.igst);
        const BillPrint p = counterBill(in);
        expectNothingSkipped(p);
        EXPECT_EQ(top(p, "LBL_CGST_P"), c.cgst);
        EXPECT_EQ(top(p, "LBL_CGST_AMT"), c.cgst);
        EXPECT_EQ(caption(p, "LBL_CGST_P"),
                  c.igst ? QStringLiteral("ADD IGST ") : QStringLiteral("ADD CGST "));
        EXPECT_EQ(caption(p, "LBL_CGST_AMT"), QStringLiteral("18.00"));
        EXPECT_EQ(shown(p, "LBL_SGST_P") && shown(p, "LBL_SGST_AMT"), c.sgst >= 0);
        if (c.sgst >= 0) {
            EXPECT_EQ(top(p, "LBL_SGST_P"), c.sgst);
            EXPECT_EQ(caption(p, "LBL_SGST_P"), QStringLiteral("ADD SGST "));
            EXPECT_EQ(caption(p, "LBL_SGST_AMT"), QStringLiteral("18.00"));
        }
        EXPECT_EQ(top(p, "LBL_NET_C"), c.net);
        EXPECT_EQ(top(p, "lblnet"), c.net);
        EXPECT_EQ(caption(p, "lblnet"), format::amountText(in.doc.totals.NETTOT));
        EXPECT_EQ(caption(p, "lbldisp"), c.discount > 0 ? QStringLiteral("DISCOUNT") : QString());
        EXPECT_EQ(caption(p, "lbl_tot2_c"), c.discount > 0 ? QStringLiteral("TOTAL") : QString());
        // The second total is what remains after the discount and before tax: 200 less 30 is
        // 170.00.
        EXPECT_EQ(caption(p, "lbl_tot2_v"), c.discount > 0 ? QStringLiteral("170.00") : QString());
    }
}

TEST_F(CounterBill, ABillWithoutDiscountAfterOneWithShowsNoDiscountText)
{
    // Taxed and untaxed bills use different layouts, so the sequence is run once for each.
    for (bool taxed : {false, true}) {
        PrintInput discounted = bill();
        discounted.doc.totals.DIS_TOT = 25;
        if (taxed)
            test::taxBill(discounted, 9);
        // The discounted bill is filled first, and its text is checked to prove that there was
        // something to carry over. The plain bill that follows must start from a clean layout and
        // show none of it.
        const BillPrint first = counterBill(discounted);
        EXPECT_EQ(caption(first, "lbldisp"), QStringLiteral("DISCOUNT"));
        EXPECT_EQ(caption(first, "lbldisam"), QStringLiteral("25.00"));

        PrintInput plain = bill();
        if (taxed)
            test::taxBill(plain, 9);
        const BillPrint second = counterBill(plain);
        EXPECT_EQ(caption(second, "lbldisp"), QString()) << taxed;
        EXPECT_EQ(caption(second, "lbldisam"), QString()) << taxed;
    }
}

TEST_F(CounterBill, TheLogoPrintsOnlyWhenAskedForAndThere)
{
    writeLogo(QStringLiteral("logo.png"));
    // The logo needs both the switch above zero and a picture that exists. Each failing case
    // breaks just one of the two: no name or a missing file with the switch on, or a good file
    // with the switch at 0 or -1.
    const struct {
        const char* file;
        qint16 D_LOGO_P;
        bool shown;
    } cases[] = {{"logo.png", 1, true},
                 {"", 1, false},
                 {"logo.png", 0, false},
                 {"logo.png", -1, false},
                 {"gone.png", 1, false}};
    for (const auto& c : cases) {
        PrintInput in = bill();
        in.company.COMP_LOGO = QString::fromLatin1(c.file);
        in.settings.D_LOGO_P = c.D_LOGO_P;
        const BillPrint p = counterBill(in);
        ASSERT_TRUE(p.ok());
        EXPECT_EQ(shown(p, "Image1"), c.shown) << c.file << " " << c.D_LOGO_P;
        // The headings keep their places whether or not the logo prints.
        EXPECT_EQ(top(p, "LBLHD1"), 20);
        EXPECT_EQ(top(p, "LBLHD2"), 650);
        if (c.shown) {
            // The place and size are those that the fixture's bill() sets: left 60, top 40, width
            // 600 and height 500.
            const Control* logo = p.layout.control(QStringLiteral("Image1"));
            EXPECT_EQ(QRect(logo->left, logo->top, logo->width, logo->height),
                      QRect(60, 40, 600, 500));
        }
    }
}

TEST_F(CounterBill, TheHeadingComesFromTheCompanyAndTheSettings)
{
    PrintInput in = bill();
    // The number in a setting's name need not be that of the label it sizes: D_HD2_FNT_SZ sets
    // LBLHD2, but D_HD5_FNT_SZ sets LBLHD6.
    in.settings.D_HD2_FNT_SZ = 11;
    in.settings.D_HD5_FNT_SZ = 8;
    const BillPrint p = counterBill(in);
    expectNothingSkipped(p);
    const Control* name = p.layout.control(QStringLiteral("LBLHD1"));
    EXPECT_EQ(name->font->size, 14);
    EXPECT_EQ(name->height, 550);
    EXPECT_EQ(name->align, Align::Centre);
    EXPECT_EQ(p.layout.control(QStringLiteral("LBLHD2"))->font->size, 11);
    EXPECT_EQ(p.layout.control(QStringLiteral("LBLHD6"))->font->size, 8);
    EXPECT_EQ(p.layout.control(QStringLiteral("LBLHD3"))->font->size, 9.75) << "0: as stored";
    EXPECT_EQ(caption(p, "LBLHD7"), QStringLiteral("KERALA"));
    EXPECT_EQ(caption(p, "LBLHD4"), QStringLiteral("PHONE : 0481 2560000"));
    EXPECT_EQ(caption(p, "LBLHD6"), QStringLiteral("GSTIN : 32ABCDE1234F1Z5"));
    EXPECT_EQ(caption(p, "LBL_WTN"), QStringLiteral("RAJAN P"));
    // The counter bill leaves the time empty, though format 5 prints it in a label of the same
    // name.
    EXPECT_EQ(caption(p, "lbltm"), QString());
    EXPECT_EQ(caption(p, "LBL_TM1"), QStringLiteral("Goods once sold will not be taken back"));
    EXPECT_EQ(caption(p, "lblnump"), QStringLiteral("Rupees Two Hundred only."));
}

TEST_F(CounterBill, TheRateColumnOfTheBillWithoutTaxPrints)
{
    PrintInput in = bill(1);
    // The one line is replaced by a known item, so that the row's figures can be foretold: 2 at
    // 62.50 makes 125.00.
    in.doc.lines[0] = test::stockLine(QStringLiteral("RICE"), 2, 62.5);
    const BillPrint p = counterBill(in);
    // The rate is to be checked on the layout without tax, so the test stops if the fill took the
    // other one.
    ASSERT_EQ(p.layout.layout().name, QStringLiteral("RPTSALES_CU"));
    test::RecordingSink sink;
    replay(paginate(p.layout, p.lines), sink);
    const auto rate = sink.of(0, QStringLiteral("Text5"), 0);
    const auto amount = sink.of(0, QStringLiteral("Text6"), 0);
    // These stop the test when a text was not drawn once, because the checks below index the first
    // entry.
    ASSERT_EQ(rate.size(), 1u);
    ASSERT_EQ(amount.size(), 1u);
    EXPECT_EQ(rate[0].text, QStringLiteral("62.50"));
    EXPECT_EQ(amount[0].text, QStringLiteral("125.00"));
}

TEST_F(CounterBill, ALongBillRepeatsTheHeadingAndColumnHeadsAndPrintsTheTotalsOnce)
{
    PrintInput in = bill(104);
    // The tax puts this long bill on the GST layout.
    test::taxBill(in, 900);
    const BillPrint p = counterBill(in);
    test::RecordingSink sink;
    replay(paginate(p.layout, p.lines), sink);
    ASSERT_GT(sink.pages.size(), 1u);
    // The heading and the column heads must be on each page, but the net on one only, so its pages
    // are counted.
    int totals = 0;
    for (int page = 0; page < int(sink.pages.size()); ++page) {
        for (const char* head : {"LBLHD1", "lblkot", "LBL_WTN", "Label14"})
            EXPECT_TRUE(sink.drew(page, QString::fromLatin1(head))) << head << " " << page;
        totals += sink.drew(page, QStringLiteral("lblnet")) ? 1 : 0;
    }
    EXPECT_EQ(totals, 1);
}
