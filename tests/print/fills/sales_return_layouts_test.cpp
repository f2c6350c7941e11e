// The sales return on the sale's layouts D and G and on the page-by-page invoices: titles, bill
// head, totals and their places, the choice of layout and the pages of a long return.
#include "bill_checks.h"
#include "engine/entry/doc_kinds.h"
#include "invoice_checks.h"
#include "print/engine/paginator.h"
#include "print/fills/layout1_bill.h"
#include "print/fills/layout_d_bill.h"
#include "print/fills/layout_g_bill.h"
#include "print/fills/page_by_page_bill.h"
#include "print/fills/sale_bill_print.h"
#include "print/fills/stored_bill_input.h"
#include "print/pdf_words.h"
#include "sale_bill_input.h"
#include "support/recording_output.h"
#include "support/sale_books.h"
#include "support/stored_source.h"
#include "support/test_settings.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <set>

using namespace lekha;
using namespace lekha::print;

namespace {

using test::footCaptions;
using test::footTops;
using test::pagesOf;
using test::Route;

// Checks what a sales return shows on the layouts it shares with the sale, from the choice of
// layout to the words on the finished pages. The fixture's helpers turn a plain bill into a return
// and then add discount, tax and sundries, in that order, because discounted() resets the totals
// the others build on. Most tests call a layout's fill directly and compare captions and
// positions, and several also paginate the result and read it back. The StoredSalesReturn tests
// instead save documents in books of their own and print what is loaded from there, with the
// settings shared through test::settings().
class SalesReturnLayouts : public test::BillFillTest {
protected:
    // A return of `lines` lines at 100.00 of the sale type `type` on print format `format`.
    PrintInput goodsBack(const char* type, qint16 format, int lines = 2) const
    {
        PrintInput in = test::ofKind(bill(lines), entry::kSalesReturnKind, type, format);
        in.doc.party.PARTY_GSTIN = QStringLiteral("32AAACR1234A1Z1");
        return in;
    }
    // `each` is the amount of one tax part, so the sale type decides the sum: 90 adds 180 to an
    // SGST return, as CGST and SGST, but 90 to an IGST one.
    static void tax(PrintInput& in, double each) { test::taxByType(in, each); }
    static void discount(PrintInput& in, double amount) { test::takeDiscount(in, amount); }
    // Lines worth `before` ahead of a discount of `amount` on the first, summed after it as the
    // return sums them: the first line carries what the others leave of `before`.
    static void discounted(PrintInput& in, double before, double amount)
    {
        // The bill needs at least one line, and the other lines keep their amounts. With two lines
        // of 100, a `before` of 1000 and a discount of 100, the others hold 100, so the first is
        // worth 900 before its discount and 800 after it; together the lines come to 900.
        double others = 0;
        for (size_t i = 1; i < in.doc.lines.size(); ++i)
            others += in.doc.lines[i].AMOUNT;
        entry::Line& first = in.doc.lines[0];
        // A quantity of one makes the rate and the amount the same figure, so the rates before and
        // after the discount follow directly from the two amounts.
        first.QTY = 1;
        first.BFD_RATE = first.PR_EX_TX = before - others;
        first.DIS_AMT = amount;
        first.AMOUNT = first.AFD_RATE = first.PR_A_F_S = before - others - amount;
        // The totals start from the figure before the discount, and discount() then takes the
        // amount off. As the net is overwritten here, tax or sundries added earlier would be lost
        // from it.
        in.doc.totals.TOT = in.doc.totals.NETTOT = before;
        discount(in, amount);
    }
};

TEST_F(SalesReturnLayouts, LayoutDFillsItsPageTakesItsMarginsAndIsTitledByTheSaleType)
{
    // The tax-inclusive types get a return title, and its wording differs by one letter: SALE on
    // the IGST layout, SALES on the SGST one. CST and STOCK TRANSFER are titled by the type
    // itself, so RETURN must not appear on them.
    const struct {
        const char* type;
        const char* layout;
        const char* title;
        const char* taxText;  // nullptr: not checked
        std::vector<const char*> printed;
        const char* notPrinted;
    } cases[] = {
        {"IGST-TAXINCL.",
         "RPTIGST_D",
         "SALE RETURN INVOICE",
         nullptr,
         {"SALE", "RETURN", "INVOICE"},
         "SALES"},
        {"SGST-TAXINCL.",
         "RPTZORMW_D",
         "SALES RETURN INVOICE",
         nullptr,
         {"SALES", "RETURN", "INVOICE"},
         "SALE"},
        {"CST", "RPTZORMW_D", "CST", "Sale Against Form C", {"CST", "Against", "Form"}, "RETURN"},
        {"STOCK TRANSFER",
         "RPTZORMW_D",
         "STOCK TRANSFER",
         "STOCK TRANSFER",
         {"STOCK", "TRANSFER"},
         "RETURN"},
    };
    for (const auto& c : cases) {
        PrintInput in = goodsBack(c.type, 8, 10);
        // All three settings end in .5 and go to the even neighbour: 15.5 gives 16 rows, 12.5 a
        // top margin of 12 and 13.5 a left margin of 14. Rounding halves up would make the top
        // margin 13.
        in.settings.dbDl = 15.5;
        in.settings.DTPM = 12.5;
        in.settings.DLFM = 13.5;
        const BillPrint p = PRT_D(in);
        ASSERT_TRUE(p.ok()) << p.error.toStdString();
        EXPECT_EQ(layoutName(p), QString::fromLatin1(c.layout)) << c.type;
        EXPECT_EQ(caption(p, "LBLBLHD"), QString::fromLatin1(c.title)) << c.type;
        if (c.taxText) {
            EXPECT_EQ(caption(p, "LBLTAX"), QString::fromLatin1(c.taxText)) << c.type;
        }
        EXPECT_EQ(p.lines.rowCount(), 16) << c.type;  // six empty rows
        EXPECT_EQ(p.KP, 16) << c.type;
        // The rounded row count stays within the fill; the input still holds 15.5 afterwards.
        EXPECT_EQ(in.settings.dbDl, 15.5);
        EXPECT_EQ(p.layout.layout().margins.top(), 12) << c.type;
        EXPECT_EQ(p.layout.layout().margins.left(), 14) << c.type;
        expectNothingSkipped(p);

        // The title as it prints.
        const std::vector<test::PdfWord> words = test::printedWords(paginate(p.layout, p.lines));
        EXPECT_EQ(test::missingWords(words, c.printed), QStringList()) << c.type;
        // This check has to compare whole words: on the SGST case SALE must count as absent
        // although SALES is printed.
        EXPECT_FALSE(test::printsWord(words, QString::fromLatin1(c.notPrinted))) << c.type;
    }
}

TEST_F(SalesReturnLayouts, TheBillHeadShowsOnlyThePaymentModeAndTheSecondAddressLinePrints)
{
    // The routes differ in signature and return type: PRT_G gives an optional and PRT_SGST_PG_G
    // also takes a frame. Each is wrapped in a lambda so that one loop can run them all on equal
    // input.
    const struct {
        const char* what;
        Route route;
        const char* type;
        // The one-page IGST G invoice writes no bill-head field; it and RPTIGST_D print the
        // licence number in place of the second address line.
        bool billHead = true;
        bool secondAddress = true;
    } routes[] = {
        {"D IGST", [](const PrintInput& in) { return PRT_D(in); }, "IGST", true, false},
        {"D SGST", [](const PrintInput& in) { return PRT_D(in); }, "SGST"},
        {"G IGST", [](const PrintInput& in) { return *PRT_G(in); }, "IGST", false, false},
        {"page D IGST", [](const PrintInput& in) { return PRT_IGST_PG_D(in); }, "IGST"},
        {"page D SGST", [](const PrintInput& in) { return PRT_SGST_PG_D(in); }, "SGST"},
        {"page G SGST", [](const PrintInput& in) { return PRT_SGST_PG_G(in, invoiceFrame(in)); },
         "SGST"},
    };
    for (const auto& r : routes) {
        PrintInput in = goodsBack(r.type, 8);
        // The bill information is switched on and filled with recognisable values, so that their
        // absence below comes from the document being a return and not from empty data.
        in.settings.D_BILL_INFO_SHOW = 1;
        for (int n = 0; n < 10; ++n)
            in.settings.D_bl_OTH_FLD[n] = QStringLiteral("FIELD %1").arg(n + 1);
        for (int n = 0; n < 9; ++n)
            in.doc.information.values[n] = QStringLiteral("SALE VALUE %1").arg(n + 1);
        const BillPrint p = r.route(in);
        ASSERT_TRUE(p.ok()) << r.what;
        if (!r.billHead) {
            // A newly opened copy of the same layout gives the captions as they stand before a
            // fill. Equal captions in both show that this route left the bill-head fields alone.
            const LayoutInstance stored = LayoutInstance::open(p.layout.layout().name, nullptr);
            for (int n = 1; n <= 10; ++n) {
                for (const QString& name :
                     {QStringLiteral("LBLBHD%1").arg(n), QStringLiteral("LBL_BL_HD%1_C").arg(n)})
                    EXPECT_EQ(p.layout.control(name)->caption, stored.control(name)->caption)
                        << r.what << " " << name.toStdString();
            }
            EXPECT_EQ(caption(p, "LBLPHD3"), in.doc.party.PARTY_DL_NO) << r.what;
            // The remaining checks expect filled bill-head fields and a second address line, and
            // this route has neither.
            continue;
        }
        for (int n = 1; n <= 10; ++n) {
            // The name is held in a variable because constData() points into it and is valid only
            // as long as the array lives.
            const QByteArray value = QStringLiteral("LBLBHD%1").arg(n).toLatin1();
            const QByteArray label = QStringLiteral("LBL_BL_HD%1_C").arg(n).toLatin1();
            // Ten captions are set but nine values, and the tenth field belongs to the payment
            // mode. Fields 1 to 9 must be empty on a return even though the input has a value for
            // each.
            EXPECT_EQ(caption(p, value.constData()), n == 10 ? QStringLiteral("CASH") : QString())
                << r.what << " " << n;
            EXPECT_EQ(caption(p, label.constData()), QStringLiteral("FIELD %1").arg(n)) << r.what;
        }
        const QString third = caption(p, "LBLPHD3");
        EXPECT_EQ(third.contains(u"NEAR BUS STAND"), r.secondAddress)
            << r.what << " " << third.toStdString();

        // As printed: the captions and the payment mode, none of a sale's values.
        const std::vector<test::PdfWord> words = test::printedWords(paginate(p.layout, p.lines));
        // VALUE occurs in each of the sale's values set above and in none of the field captions,
        // so this one word is enough to show that no value was printed.
        EXPECT_EQ(test::missingWords(words, {"FIELD", "CASH"}), QStringList()) << r.what;
        EXPECT_FALSE(test::printsWord(words, QStringLiteral("VALUE"))) << r.what;
    }
}

TEST_F(SalesReturnLayouts, LayoutDPlacesItsSubTotalTaxAndFootLinesAndRoundsTheNet)
{
    // CGST/SGST without sundries: lines of 900 after their 100 of discount, taxes 90 + 90. The
    // discount is the lines' own: the gross before it, "LESS DISCOUNT" and a SUB TOTAL of the
    // lines' 900, the foot lines placed as with a discount.
    PrintInput in = goodsBack("SGST-TAXINCL.", 8);
    discounted(in, 1000, 100);
    tax(in, 90);
    BillPrint p = PRT_D(in);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(caption(p, "LBL_G_TOT2"), QStringLiteral("1,000.00"));
    EXPECT_EQ(caption(p, "LBL_DIS_C"), QStringLiteral("LESS DISCOUNT"));
    EXPECT_EQ(caption(p, "LBL_DIS_AMT"), QStringLiteral("100.00"));
    EXPECT_TRUE(shown(p, "LBL_TOT_AD_C"));
    EXPECT_TRUE(shown(p, "LBL_TOT_AD_V"));
    EXPECT_EQ(caption(p, "LBL_TOT_AD_C"), QStringLiteral("SUB TOTAL"));
    EXPECT_EQ(caption(p, "LBL_TOT_AD_V"), QStringLiteral("900.00"));
    EXPECT_EQ(top(p, "LBL_TOT_AD_V"), 940);
    EXPECT_EQ(caption(p, "LBL_TX_CGST_C"), QStringLiteral("ADD CGST "));
    EXPECT_EQ(top(p, "LBL_TX_CGST_V"), 1200);
    EXPECT_EQ(caption(p, "LBL_TX_SGST_C"), QStringLiteral("ADD SGST"));
    EXPECT_EQ(top(p, "LBL_TX_SGST_V"), 1500);
    EXPECT_EQ(footTops(p, 4), (std::vector<int>{1800, 2100, 2400, 3000}));
    EXPECT_EQ(caption(p, "LBLSUND22"), QStringLiteral("1,080.00"));  // 900 + 180

    // An IGST return with sundries and a discount: the tax line under the sub-total, TOTAL the
    // sub-total plus the tax, the foot lines a row lower for the discount.
    PrintInput igst = goodsBack("IGST-TAXINCL.", 8);
    discounted(igst, 1000, 100);
    tax(igst, 90);
    test::addSundries(igst, 1);
    p = PRT_D(igst);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(caption(p, "LBLTOT_ATXC"), QStringLiteral("TOTAL"));
    // TOTAL is taken before the sundries: 900 after the discount plus 90 of tax is 990, and the
    // freight of 10.00 is not in it.
    EXPECT_EQ(caption(p, "LBLTOT_ATXV"), QStringLiteral("990.00"));
    EXPECT_EQ(top(p, "LBL_TX_CGST_V"), 1200);
    EXPECT_EQ(caption(p, "LBL_TOT_AD_V"), QStringLiteral("900.00"));
    EXPECT_EQ(footTops(p, 4), (std::vector<int>{2100, 2400, 2700, 3300}));

    // The round-off is the distance to the nearest rupee, and its sign tells the direction: 749.50
    // goes up by .50 to 750, 123456.49 down by .49 to 123456 and 1000.91 up by .09 to 1001. The
    // large gross also shows the Indian grouping, 1,23,456.50, with pairs of digits above the last
    // three.
    const struct {
        double TOT, DIS_TOT, NETTOT;
        const char* gross;
        const char* discount;  // nullptr: no discount line
        const char* round;
        const char* paise;
    } cases[] = {
        // the return's TOT is after the discount: the gross before it, and the discount
        {749.5, 250.5, 749.5, "1,000.00", "250.50", "Round off (+)", ".50"},
        {123456.5, 0, 123456.49, "1,23,456.50", nullptr, "Round off (-)", ".49"},
        {1000, 0, 1000.91, "1,000.00", nullptr, "Round off (+)", ".09"},
    };
    for (const auto& c : cases) {
        PrintInput untaxed = goodsBack("SGST", 8);
        if (c.DIS_TOT > 0)
            discounted(untaxed, c.TOT + c.DIS_TOT, c.DIS_TOT);
        else
            untaxed.doc.totals.TOT = c.TOT;
        // Set last, because discounted() writes the net too. In the cases without a discount the
        // lines still add up to 200, so the gross expected below can only come from TOT.
        untaxed.doc.totals.NETTOT = c.NETTOT;
        const BillPrint d = PRT_D(untaxed);
        ASSERT_TRUE(d.ok());
        EXPECT_EQ(caption(d, "LBL_G_TOT2"), QString::fromLatin1(c.gross)) << c.TOT;
        // Without a discount the caption is a single blank while the amount is empty, and the
        // amount's place stays at 625 either way.
        EXPECT_EQ(caption(d, "LBL_DIS_C"),
                  c.discount ? QStringLiteral("LESS DISCOUNT") : QStringLiteral(" "));
        EXPECT_EQ(caption(d, "LBL_DIS_AMT"), c.discount ? QString::fromLatin1(c.discount) : "");
        EXPECT_EQ(top(d, "LBL_DIS_AMT"), 625);
        EXPECT_EQ(caption(d, "LBLSUND1"), QString::fromLatin1(c.round)) << c.NETTOT;
        EXPECT_EQ(caption(d, "LBLSUND11"), QString::fromLatin1(c.paise)) << c.NETTOT;
    }
}

TEST_F(SalesReturnLayouts, LayoutGTakesItsLayoutByFormatAndTaxPathAndFillsItsRows)
{
    // The number of lines matters on format 4: 29 lines of an SGST return take RPTZORMW and 30
    // take RPTZORMW_DIS. IGST returns take RPTIGST_G on formats 1 and 4 alike.
    const struct {
        const char* type;
        qint16 format;
        int lines;
        const char* layout;
        int rows;
    } cases[] = {
        {"SGST", 2, 3, "RPTZORA5", 15},  {"SGST", 5, 3, "RPTZORA5", 15},
        {"SGST", 6, 3, "RPTZORA5", 15},  {"SGST", 7, 3, "RPTZORA5", 15},
        {"SGST", 0, 3, "RPTZORA5", 15},  {"SGST", 1, 3, "RPTZOR", 15},
        {"IGST", 1, 3, "RPTIGST_G", 30}, {"IGST", 4, 30, "RPTIGST_G", 30},
        {"SGST", 4, 29, "RPTZORMW", 30}, {"SGST", 4, 30, "RPTZORMW_DIS", 30},
        {"SGST", 3, 29, "RPTZORMW", 30},
    };
    for (const auto& c : cases) {
        PrintInput in = goodsBack(c.type, c.format, c.lines);
        // Only the wide layouts follow this setting: three lines are filled up to 30 rows there,
        // while RPTZOR and RPTZORA5 stay at 15.
        in.settings.dbDl = 30;
        const std::optional<BillPrint> p = PRT_G(in);
        ASSERT_TRUE(p && p->ok()) << c.format << c.type;
        EXPECT_EQ(layoutName(*p), QString::fromLatin1(c.layout)) << c.format << " " << c.type;
        EXPECT_EQ(p->lines.rowCount(), c.rows) << c.format << " " << c.type;
        if (layoutName(*p) != u"RPTZOR" && layoutName(*p) != u"RPTZORA5") {
            EXPECT_EQ(caption(*p, "LBLBLHD"), QStringLiteral("SALES RETURN INVOICE")) << c.layout;
        }
    }

    // Format 1 taxed with sundries: CGST and SGST rows, TOTAL at 900, lines 1-8 from 1200.
    PrintInput retail = goodsBack("SGST", 1, 3);
    tax(retail, 9);
    test::addSundries(retail, 6);
    const std::optional<BillPrint> p = PRT_G(retail);
    ASSERT_TRUE(p && p->ok());
    EXPECT_EQ(caption(*p, "LBL_TX_CGST_C"), QStringLiteral("CGST TAX AMOUNT"));
    EXPECT_EQ(caption(*p, "LBL_TX_SGST_C"), QStringLiteral("SGST TAX AMOUNT"));
    EXPECT_EQ(top(*p, "LBLTOT_ATXV"), 900);
    EXPECT_EQ(footTops(*p, 8), (std::vector<int>{1200, 1500, 1800, 2100, 2400, 2700, 3000, 3300}));
    EXPECT_EQ(caption(*p, "LBLSUND88"), QStringLiteral("378.00"));  // the net: 318 + 60
}

// Format 3's wide layout on G: a discount shows in the totals row and on the "LESS DISCOUNT"
// line in amount text, with tax or without; with tax and no discount the totals row shows "0".
TEST_F(SalesReturnLayouts, LayoutGFormatThreeShowsItsDiscountAsAnAmountWhereThereIsOne)
{
    // The third case is the odd one: an absent discount reads "0", without the two decimals that
    // amount text has.
    const struct {
        double tax, discount;
        const char* total;  // LBL_DIS_TOT
    } cases[] = {{90, 50, "50.00"}, {0, 50, "50.00"}, {90, 0, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tax << " " << c.discount);
        PrintInput in = goodsBack("SGST", 3, 2);
        if (c.discount > 0)
            discounted(in, 200, c.discount);
        // The tax follows the discount, since discounted() would otherwise overwrite the net with
        // 200.
        if (c.tax > 0)
            tax(in, c.tax);
        const std::optional<BillPrint> p = PRT_G(in);
        ASSERT_TRUE(p && p->ok());
        ASSERT_EQ(layoutName(*p), QStringLiteral("RPTZORMW"));
        EXPECT_EQ(caption(*p, "LBL_DIS_TOT"), QString::fromLatin1(c.total));
        if (c.discount > 0) {
            EXPECT_EQ(caption(*p, "LBL_DIS_AMT"), QStringLiteral("50.00"));
            EXPECT_EQ(caption(*p, "LBL_DIS_C"), QStringLiteral("LESS DISCOUNT"));
        }
    }
}

TEST_F(SalesReturnLayouts, LayoutGFormatFourReadsCashOrCreditForThePaymentMode)
{
    // Only the exact text CASH counts as cash. The comparison minds upper and lower case, so
    // "Cash" reads CREDIT, as do a bank's name and an empty mode.
    const struct {
        const char* mode;
        const char* shown;
    } cases[] = {{"CASH", "CASH"}, {"Cash", "CREDIT"}, {"SBI CURRENT", "CREDIT"}, {"", "CREDIT"}};
    for (const auto& c : cases) {
        PrintInput in = goodsBack("SGST", 4, 3);
        in.settings.dbDl = 30;
        in.doc.payment.PAY_NAR = QString::fromLatin1(c.mode);
        const std::optional<BillPrint> p = PRT_G(in);
        ASSERT_TRUE(p && p->ok()) << c.mode;
        ASSERT_EQ(layoutName(*p), QStringLiteral("RPTZORMW"));
        EXPECT_EQ(caption(*p, "LBLBHD4"), QString::fromLatin1(c.shown)) << c.mode;
        const std::vector<test::PdfWord> words = test::printedWords(paginate(p->layout, p->lines));
        EXPECT_TRUE(test::printsWord(words, QString::fromLatin1(c.shown))) << c.mode;
        // The bank's name must not turn up anywhere else on the page either, so the printed words
        // are searched and not just the caption.
        if (qstrcmp(c.mode, "SBI CURRENT") == 0) {
            EXPECT_FALSE(test::printsWord(words, QStringLiteral("SBI")));
        }
    }
    // Format 3's wide return keeps the payment mode's own name, as layout 1 prints it.
    PrintInput three = goodsBack("SGST", 3, 3);
    three.settings.dbDl = 30;
    three.doc.payment.PAY_NAR = QStringLiteral("SBI CURRENT");
    const std::optional<BillPrint> p = PRT_G(three);
    ASSERT_TRUE(p && p->ok());
    EXPECT_EQ(caption(*p, "LBLBHD4"), QStringLiteral("SBI CURRENT"));
}

TEST_F(SalesReturnLayouts, EveryRouteOfLayoutsGAndDPrintsOrPreviewsByTheSetting)
{
    // The cases with 40 lines pass the 30 rows of the wide layouts, so that long returns go
    // through the same output check as short ones.
    const struct {
        const char* type;
        qint16 format;
        int lines;
    } cases[] = {
        {"IGST", 1, 3}, {"IGST", 4, 3}, {"IGST", 1, 40}, {"SGST", 1, 3}, {"SGST", 2, 3},
        {"SGST", 3, 3}, {"SGST", 4, 3}, {"SGST", 4, 40}, {"SGST", 8, 3}, {"IGST", 8, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format << c.type << c.lines);
        for (qint16 preview : {0, 1}) {
            // Each run gets an input of its own, so nothing set for the print can carry over into
            // the preview.
            PrintInput in = goodsBack(c.type, c.format, c.lines);
            in.settings.D_RPT_PV = preview;
            test::expectPrintedOrPreviewed(in, preview);
        }
    }
}

TEST_F(SalesReturnLayouts, ALongReturnRepeatsItsHeaderOnEveryPageAndEndsWithItsFooterOnce)
{
    // With D_ST_AD_SALE at 1 the long return goes to the layouts with DMP in their names, and with
    // 0 to the wide ones of layout G; the tax type picks between the two in each pair.
    const struct {
        const char* type;
        qint16 D_ST_AD_SALE;
        const char* layout;
    } cases[] = {
        {"IGST", 1, "RPTIGST_DMP"},
        {"SGST", 1, "RPTZORM_DMP_DIS"},
        {"SGST", 0, "RPTZORMW_DIS"},
        {"IGST", 0, "RPTIGST_G"},
    };
    for (const auto& c : cases) {
        PrintInput in = goodsBack(c.type, 4, 60);
        in.settings.D_ST_AD_SALE = c.D_ST_AD_SALE;
        in.doc.totals.TOT = 6000;
        tax(in, 9);
        // Replaces the net that tax() left, which would differ between IGST and SGST. The figure
        // ends in .50 after an even rupee, so 12,345.00 shows that halves of a rupee go up and not
        // to the even one.
        in.doc.totals.NETTOT = 12344.50;
        const std::optional<BillPrint> p = saleBillPrint(in);
        ASSERT_TRUE(p && p->ok()) << c.layout;
        ASSERT_EQ(layoutName(*p), QString::fromLatin1(c.layout));
        const QString net = caption(*p, "LBLSUND22");
        EXPECT_EQ(caption(*p, "LBLSUND1"), QStringLiteral("Round off (+)")) << c.layout;
        EXPECT_EQ(caption(*p, "LBLSUND11"), QStringLiteral(".50")) << c.layout;
        EXPECT_EQ(net, QStringLiteral("12,345.00")) << c.layout;

        SCOPED_TRACE(c.layout);
        // The first list is looked for in the header of each page, the second in the footer that
        // closes the return. The net is in the second list, so it must not appear before the last
        // page.
        test::expectOnEveryPageAndTheLast(*p,
                                          {"RETURN", "SHREE", "RAJAN", "1042", "15/07/2025", "HSN"},
                                          {"12,345.00", "Rupees", "once", "Subject"});
    }
}

TEST_F(SalesReturnLayouts, ThePagePrintsOfLayoutDAndTheUntaxedFooterKeepTheirPlaces)
{
    // On RPTIGST_D page by page: thirty lines of 3,000 before a discount of 50 on the first,
    // the gross 3,000 and the sub-total 2,950 below it.
    PrintInput d = goodsBack("IGST", 4, 30);
    // Twenty-nine lines keep 100 each and make 2,900; the first is worth 100 before its discount
    // and 50 after it, which gives the sub-total of 2,950.
    discounted(d, 3000, 50);
    tax(d, 90);
    BillPrint p = PRT_IGST_PG_D(d);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(caption(p, "LBLBLHD"), QStringLiteral("SALES RETURN INVOICE"));
    EXPECT_EQ(caption(p, "LBL_G_TOT2"), QStringLiteral("3,000.00"));
    EXPECT_TRUE(shown(p, "LBL_TOT_AD_C"));
    EXPECT_EQ(caption(p, "LBL_TOT_AD_V"), QStringLiteral("2,950.00"));
    p = PRT_SGST_PG_D(goodsBack("SGST", 4, 30));
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(caption(p, "LBLBLHD"), QStringLiteral("SALES RETURN INVOICE"));

    // Untaxed on RPTIGST_DMP: the layout's own places; three sundries keep the net.
    PrintInput dmp = goodsBack("IGST", 4, 30);
    p = PRT_IGST_PG(dmp, invoiceFrame(dmp));
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(footTops(p, 4), (std::vector<int>{840, 2234, 2500, 2801}));
    test::addSundries(dmp, 3);
    // The frame is built again from the changed input, so the page is filled from the return with
    // its sundries and not from the earlier state.
    p = PRT_IGST_PG(dmp, invoiceFrame(dmp));
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(footCaptions(p, 5).mid(3),
              QStringList({QStringLiteral("Round off (-)"), QStringLiteral("NET AMOUNT")}));
    EXPECT_EQ(caption(p, "LBLSUND55"), QStringLiteral("3,030.00"));
}

}  // namespace

// A return saved by the store and printed on layouts G and D from it, twice the same.
TEST(StoredSalesReturn, LayoutsGAndDPrintTheStoredReturnTheSameEachTime)
{
    test::SaleBooks books;
    ASSERT_TRUE(books.file.ok());
    // An earlier sale left unpaid: the party's dues before the return.
    entry::Document sale = test::saleBill(3, {test::saleLine("Book", 2, 50, 0)}, "SGST");
    ASSERT_TRUE(test::storeAs(entry::kSaleKind, sale).saved);
    entry::Document doc = test::saleBill(14, {test::saleLine("Pen", 2, 50, 12)}, "SGST");
    ASSERT_TRUE(test::storeAs(entry::kSalesReturnKind, doc).saved);
    test::session().COMP_N = QStringLiteral("SHREE GANESH TRADERS");
    test::settings().D_RPT_PV = 1;
    test::settings().D_prv_bal_show = 1;
    test::settings().dbDl = 20;
    const StoredBillInput stored =
        storedBillInput(test::storedSource(), entry::kSalesReturnKind, 14);
    ASSERT_TRUE(stored.input);
    // The dues must be those of the sale alone; the return's own amount, 100 plus its 12 percent
    // tax, may not enter them.
    EXPECT_DOUBLE_EQ(stored.input->previousDues, 100);

    const struct {
        qint16 format, D_ST_AD_SALE;
        bool previousDues;  // the small bill has no line for them
    } cases[] = {{8, 0, true}, {1, 0, true}, {4, 0, true}, {3, 0, false}};
    for (const auto& c : cases) {
        // The stored print takes its format from the shared settings, so both are set before each
        // pair of prints.
        test::settings().RPT_NO = c.format;
        test::settings().D_ST_AD_SALE = c.D_ST_AD_SALE;
        const auto first = test::storedPrintedTwice(entry::kSalesReturnKind, 14);
        for (const char* word : {"Pen", "Ravi", "SHREE"})
            EXPECT_FALSE(pagesOf(first, QString::fromLatin1(word)).empty()) << c.format << word;
        if (c.previousDues) {
            EXPECT_EQ(test::missingWords(first, {"Previous", "100.00", "Grand"}), QStringList())
                << c.format;
        }
    }
}

// A return of one untaxed line saved with `paid` at the counter, printed by REPRINT on layout 1,
// G and D: its "Payment" line is the payment as the window's box shows it after Enter.
TEST(StoredSalesReturn, ThePaymentLineReadsAsThePaymentBoxShowsIt)
{
    test::SaleBooks books;
    ASSERT_TRUE(books.file.ok());
    books.batch(QStringLiteral("Pen"), QStringLiteral("B9"), 1000000);
    test::settings().d_rpt_due_pt = 1;
    test::settings().dbDl = 20;
    const struct {
        double paid;
        // The leading blank belongs to the expected text. The largest amount also loses its
        // decimals and reads 4,51,200, while 1500 keeps them as 1,500.00.
        const char* line;
    } payments[] = {{500, " 500.00"}, {1500, " 1,500.00"}, {451200, " 4,51,200"}};
    const struct {
        qint16 format, D_ST_AD_SALE;
        const char* layout;
    } layouts[] = {{1, 1, "RPTZOR"}, {1, 0, "RPTZOR"}, {8, 0, "RPTZORMW_D"}};
    // Counts on across the payments, so that each return is saved under a number of its own and
    // read back by it.
    qint64 number = 0;
    for (const auto& p : payments) {
        // The rate is always 1000 above the payment, so the return is never fully paid: 500 goes
        // with a return of 1,500.
        entry::Document doc =
            test::saleBill(++number, {test::saleLine("Pen", 1, p.paid + 1000, 0, 0, "B9")});
        doc.payments = {{QStringLiteral("CASH"), p.paid, QStringLiteral("Cash in Hands")}};
        const entry::SaveResult saved = test::storeAs(entry::kSalesReturnKind, doc);
        ASSERT_TRUE(saved.saved) << saved.message.toStdString();
        for (const auto& l : layouts) {
            // One saved return is printed on all three layouts. The settings come before
            // storedBillInput(), because its input is what carries the format to the choice of
            // layout.
            test::settings().RPT_NO = l.format;
            test::settings().D_ST_AD_SALE = l.D_ST_AD_SALE;
            const StoredBillInput stored =
                storedBillInput(test::storedSource(), entry::kSalesReturnKind, number);
            ASSERT_TRUE(stored.input);
            const std::optional<BillPrint> print =
                saleBillPrint(*stored.input, PrintRoute::Reprint);
            ASSERT_TRUE(print && print->ok());
            EXPECT_EQ(print->layout.layout().name, QString::fromLatin1(l.layout));
            const Control* caption = print->layout.control(QStringLiteral("LBLSUND3"));
            const Control* value = print->layout.control(QStringLiteral("LBLSUND33"));
            ASSERT_TRUE(caption && value) << l.layout;
            EXPECT_EQ(caption->caption, QStringLiteral("Payment")) << l.layout;
            EXPECT_EQ(value->caption, QString::fromLatin1(p.line))
                << l.layout << " " << l.D_ST_AD_SALE << " " << p.paid;
        }
    }
}

// Layout D's gross is the lines' quantity times rate, and the discount printed under it is what
// takes it to the sub-total above the tax, so that the printed figures add up: on the return as
// on the sale, whose lines are both summed before their discount.
TEST(StoredSalesReturn, LayoutDGrossIsQuantityTimesRateLessTheDiscountToTheSubTotal)
{
    test::SaleBooks books;
    ASSERT_TRUE(books.file.ok());
    test::settings().RPT_NO = 8;
    test::settings().dbDl = 20;
    struct Case {
        const entry::DocKind* kind;
        const char* type;
        double qty, rate, discountPercent;
        const char *gross, *discount, *subTotal;
    };
    std::vector<Case> cases;
    for (const entry::DocKind* kind : {&entry::kSalesReturnKind, &entry::kSaleKind}) {
        // The discount is rounded to the paisa first and the sub-total is what remains, so the
        // three figures add up as printed. For 10 at 33.33 less 5 percent, 333.30 gives 16.665,
        // printed as 16.67, and 333.30 - 16.67 = 316.63. The third case rounds 22.49775 to 22.50
        // and leaves 277.47.
        const std::vector<Case> lines = {
            {kind, "SGST", 10, 33.33, 5, "333.30", "16.67", "316.63"},
            {kind, "SGST", 10, 100, 2.505, "1,000.00", "25.05", "974.95"},
            {kind, "SGST", 3, 99.99, 7.5, "299.97", "22.50", "277.47"},
            {kind, "IGST", 7, 47.5, 3, "332.50", "9.98", "322.52"},
            {kind, "SGST", 10, 10, 0.05, "100.00", "0.05", "99.95"},
        };
        cases.insert(cases.end(), lines.begin(), lines.end());
    }
    // Runs on over both kinds: the five returns take numbers 1 to 5 and the five sales 6 to 10.
    qint64 number = 0;
    for (const auto& c : cases) {
        const QString type = QString::fromLatin1(c.type);
        entry::Document doc = test::saleBill(
            ++number, {test::saleLine("Pen", c.qty, c.rate, 18, c.discountPercent, "B1", type)},
            type);
        const entry::SaveResult saved = test::storeAs(*c.kind, doc);
        ASSERT_TRUE(saved.saved) << saved.message.toStdString();
        const StoredBillInput stored = storedBillInput(test::storedSource(), *c.kind, number);
        ASSERT_TRUE(stored.input);
        const std::optional<BillPrint> print = saleBillPrint(*stored.input, PrintRoute::Reprint);
        ASSERT_TRUE(print && print->ok());
        const auto caption = [&](const char* name) {
            const Control* control = print->layout.control(QString::fromLatin1(name));
            // A control missing from the layout yields a text that no expectation matches, so the
            // comparison fails with a readable value instead of following a null pointer.
            return control ? control->caption : QStringLiteral("<none>");
        };
        const QString what = QStringLiteral("%1 %2: %3 x %4")
                                 .arg(QString::fromLatin1(entry::kindLineTable(*c.kind)), type)
                                 .arg(c.qty)
                                 .arg(c.rate);
        EXPECT_EQ(caption("LBL_G_TOT_C"), QStringLiteral("GROSS AMOUNT")) << what.toStdString();
        EXPECT_EQ(caption("LBL_G_TOT2"), QString::fromLatin1(c.gross)) << what.toStdString();
        EXPECT_EQ(caption("LBL_DIS_C"), QStringLiteral("LESS DISCOUNT")) << what.toStdString();
        EXPECT_EQ(caption("LBL_DIS_AMT"), QString::fromLatin1(c.discount)) << what.toStdString();
        EXPECT_EQ(caption("LBL_TOT_AD_C"), QStringLiteral("SUB TOTAL")) << what.toStdString();
        // The sub-total stands above the tax, so the 18 percent on each line does not show in it.
        EXPECT_EQ(caption("LBL_TOT_AD_V"), QString::fromLatin1(c.subTotal)) << what.toStdString();
    }
}
