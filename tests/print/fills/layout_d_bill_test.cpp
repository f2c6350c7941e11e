// The invoices of print format 8 (layout D): rows, layout, footer places and what they print.
#include "print/fills/layout_d_bill.h"

#include "bill_checks.h"
#include "print/engine/layout_json.h"
#include "print/engine/paginator.h"
#include "print/fills/sale_bill_print.h"
#include "print/pdf_words.h"
#include "sale_bill_input.h"
#include "support/qt_print.h"
#include "support/recording_output.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::print;

namespace {

// Checks what PRT_D makes of an invoice in print format 8 by reading captions, tops and visibility
// off the filled layout, and in places by paginating it and searching the printed words. The bill
// tests start from invoice() and change it with addSundry(), discount() or test::taxBill(). Those
// changes must come before PRT_D, because the expectations read the BillPrint it returns. Both
// amount helpers keep NETTOT in step with what they add, so the foot lines stay consistent with
// the gross. The last test loads the two stored layouts directly and needs no bill.
class LayoutDBill : public test::BillFillTest {
protected:
    // Pins the settings that row counts and footer places depend on, so a test states just what it
    // varies. dbDl 20 and DTCU 60 are behind the 20 and 61 rows expected below. Without igst the
    // sale type stays the one bill() gave.
    PrintInput invoice(int lines = 2, bool igst = false) const
    {
        PrintInput in = bill(lines);
        in.settings.RPT_NO = 8;
        in.settings.dbDl = 20;
        in.settings.DTCU = 60;
        in.settings.D_PG_BT_AD = 0;
        if (igst)
            in.doc.header.saleType = QStringLiteral("IGST-TAXINCL.");
        in.company.CMP_DIST_STATE = QStringLiteral("KOTTAYAM, KERALA");
        in.doc.party.PARTY_GSTIN = QStringLiteral("32AAACR1234A1Z1");
        in.doc.party.PARTY_DL_NO = QStringLiteral("DL-20B-123");
        return in;
    }
    // The amount is passed unsigned and adds() decides its direction, so the type has to be set
    // before NETTOT is touched. On a net of 200, an adding row of 10 gives 210 and a deducting one
    // 190.
    static void addSundry(PrintInput& in, const char* name, double amount, const char* type)
    {
        entry::SundryRow s;
        s.sun_name = QString::fromLatin1(name);
        s.sun_amt = amount;
        s.sun_type = QString::fromLatin1(type);
        in.doc.sundries.push_back(s);
        in.doc.totals.NETTOT += s.adds() ? amount : -amount;
    }
    // A bill discount lives in DIS_TOT and not in a sundry row, so it takes no foot line of its
    // own. 20 off a gross of 200 leaves the 180.00 that the footer shows as sub-total.
    static void discount(PrintInput& in, double amount)
    {
        in.doc.totals.DIS_TOT = amount;
        in.doc.totals.NETTOT -= amount;
    }
    // Reads the filled copy of the layout, not the stored one, so 0 means that the fill has
    // collapsed the page footer for this bill.
    static int footerHeight(const BillPrint& p)
    {
        return p.layout.layout().section(SectionRole::PageFooter).height;
    }
};

}  // namespace

TEST_F(LayoutDBill, ABillIsFilledToItsPageAndALongOneShowsThePageFooter)
{
    // A bill with fewer lines than dbDl is padded up to it, and a fraction counts as a whole row:
    // 3 lines at 20.5 give 21. Reaching dbDl already makes the bill long, so 20 lines at 20 are
    // padded to 61, one more than DTCU. 75 lines are past both limits and get no blank rows.
    const struct {
        double dbDl;
        int lines;
        int rows;
        bool pageFooter;
    } cases[] = {
        {20, 19, 20, false}, {20, 0, 20, false}, {20.5, 3, 21, false},
        {20, 20, 61, true},  {20, 75, 75, true},
    };
    for (const auto& c : cases) {
        PrintInput in = invoice(c.lines);
        in.settings.dbDl = c.dbDl;
        const BillPrint p = PRT_D(in);
        ASSERT_TRUE(p.ok()) << p.error.toStdString();
        EXPECT_EQ(p.lines.rowCount(), c.rows) << c.lines;
        EXPECT_EQ(p.KP, c.rows) << c.lines;
        EXPECT_EQ(footerHeight(p), c.pageFooter ? 143 : 0) << c.lines;
        // The fill must leave the caller's settings as they were, whatever row limit it works out
        // for itself.
        EXPECT_EQ(in.settings.dbDl, c.dbDl);
    }
}

TEST_F(LayoutDBill, TheSaleTypeChoosesTheLayoutAndItsTitle)
{
    // A leading space or lower case keeps a sale type off the IGST layout. The two TAXINCL types
    // are titled TAX INVOICE; the others print as typed, which is why the space in " IGST" is
    // expected back.
    const struct {
        const char* saleType;
        const char* layout;
        const char* title;
    } cases[] = {
        {"IGST-TAXINCL.", "RPTIGST_D", "TAX INVOICE"},
        {" IGST", "RPTZORMW_D", " IGST"},
        {"igst sale", "RPTZORMW_D", "igst sale"},
        {"SGST-TAXINCL.", "RPTZORMW_D", "TAX INVOICE"},
        {"STOCK TRANSFER", "RPTZORMW_D", "STOCK TRANSFER"},
    };
    for (const auto& c : cases) {
        PrintInput in = invoice();
        in.doc.header.saleType = QString::fromLatin1(c.saleType);
        const BillPrint p = PRT_D(in);
        EXPECT_EQ(p.layout.layout().name, QString::fromLatin1(c.layout)) << c.saleType;
        EXPECT_EQ(caption(p, "LBLBLHD"), QString::fromLatin1(c.title)) << c.saleType;
    }
}

TEST_F(LayoutDBill, TheFootLinesAreThoseOfEveryInvoice)
{
    PrintInput in = invoice();
    // Overwrites the net so that it has paise to round: .30 is below half a rupee, so it is taken
    // off and 1,234 remains.
    in.doc.totals.NETTOT = 1234.30;
    const BillPrint p = PRT_D(in);
    EXPECT_EQ(caption(p, "LBLSUND1"), QStringLiteral("Round off (-)"));
    EXPECT_EQ(caption(p, "LBLSUND11"), QStringLiteral(".30"));
    EXPECT_EQ(caption(p, "LBLSUND2"), QStringLiteral("NET AMOUNT"));
    EXPECT_EQ(caption(p, "LBLSUND22"), QStringLiteral("1,234.00"));

    PrintInput sundry = invoice();
    // The sundry takes the first place and moves round-off and net down by one, which leaves the
    // fourth place to the payment.
    addSundry(sundry, "Discount", 10, "Absolute");
    sundry.settings.d_rpt_due_pt = 1;
    sundry.doc.payment.PAY_TOT_VL = 500;
    const BillPrint q = PRT_D(sundry);
    EXPECT_EQ(caption(q, "LBLSUND1"), QStringLiteral("less Discount  "));
    EXPECT_EQ(caption(q, "LBLSUND11"), QStringLiteral("10.00"));
    EXPECT_EQ(caption(q, "LBLSUND4"), QStringLiteral("Payment"));
    EXPECT_EQ(caption(q, "LBLSUND44"), QStringLiteral(" 500"));
}

TEST_F(LayoutDBill, TheIgstFooterPlacesItsLinesByTaxSundriesAndDiscount)
{
    // With tax, the first foot line stands at 1500, plus 300 for a sundry total and 300 for a
    // discount: case A gives 2100, case D 1500. The fourth line is 1200 below the first, and the
    // words are 900 below it, in the gap above the unused fourth line. A total top of 1783 means
    // the unused TOTAL was not moved.
    const struct {
        const char* name;
        bool sundries, discount;
        int taxTop, totalTop;
        bool subTotal;
        int line1, line4, words;
    } cases[] = {
        {"A", true, true, 1200, 1500, true, 2100, 3300, 3000},
        {"B", true, false, 900, 1500, false, 1800, 3000, 2700},
        {"C", false, true, 1200, 1783, true, 1800, 3000, 2700},
        {"D", false, false, 900, 1783, false, 1500, 2700, 2400},
    };
    for (const auto& c : cases) {
        PrintInput in = invoice(2, true);
        // Tax is 36 on a gross of 200, so the total is 236 without a discount and 180 + 36 = 216
        // with one. The sundry of 10 is left out of it, as it prints below.
        test::taxBill(in, 36, true);
        if (c.discount)
            discount(in, 20);
        if (c.sundries)
            addSundry(in, "FREIGHT", 10, entry::kAdditive);
        const BillPrint p = PRT_D(in);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(caption(p, "LBL_TX_CGST_C"), QStringLiteral("ADD IGST "));
        EXPECT_EQ(caption(p, "LBL_TX_CGST_V"), QStringLiteral("36.00"));
        EXPECT_EQ(top(p, "LBL_TX_CGST_V"), c.taxTop);
        EXPECT_EQ(top(p, "LBLTOT_ATXC"), c.totalTop);
        // TOTAL is the sub-total (gross less discount) and the tax.
        EXPECT_EQ(caption(p, "LBLTOT_ATXV"), !c.sundries  ? QString()
                                             : c.discount ? QStringLiteral("216.00")
                                                          : QStringLiteral("236.00"));
        EXPECT_EQ(shown(p, "LBL_TOT_AD_C"), c.subTotal);
        EXPECT_EQ(shown(p, "LBL_TOT_AD_V"), c.subTotal);
        // A sub-total that is not needed is hidden and also moved down to 4000, away from the
        // lines in use.
        EXPECT_EQ(top(p, "LBL_TOT_AD_V"), c.subTotal ? 940 : 4000);
        if (c.subTotal) {
            EXPECT_EQ(caption(p, "LBL_TOT_AD_C"), QStringLiteral("SUB TOTAL"));
            EXPECT_EQ(caption(p, "LBL_TOT_AD_V"), QStringLiteral("180.00"));
            EXPECT_EQ(caption(p, "LBL_DIS_C"), QStringLiteral("LESS DISCOUNT"));
        }
        EXPECT_EQ(top(p, "LBLSUND1"), c.line1);
        EXPECT_EQ(top(p, "LBLSUND44"), c.line4);
        EXPECT_EQ(top(p, "lblnump"), c.words);
        EXPECT_TRUE(caption(p, "lblnump").startsWith(u"Rupees "));
    }
    // Without tax everything keeps its stored place.
    PrintInput none = invoice(2, true);
    // The discount is there to show that it moves nothing by itself: without tax there is no
    // sub-total either, and its caption remains a single space.
    discount(none, 20);
    const BillPrint p = PRT_D(none);
    // The first entry spells out std::pair because the list's type is deduced from it; the bare
    // braces after it could not supply one.
    for (const auto& [name, place] : {std::pair{"LBL_G_TOT2", 330},
                                      {"LBL_DIS_AMT", 625},
                                      {"LBLSUND1", 910},
                                      {"LBLSUND2", 2234},
                                      {"LBLSUND3", 2500},
                                      {"LBLSUND4", 2801},
                                      {"lblnump", 3000}})
        EXPECT_EQ(top(p, name), place) << name;
    EXPECT_EQ(caption(p, "LBL_TX_CGST_C"), QString());
    EXPECT_EQ(caption(p, "LBL_TOT_AD_C"), QStringLiteral(" "));
}

TEST_F(LayoutDBill, FootLinesPastTheFourthPrintAndTheWordsFollowThem)
{
    // Both footers are tried, the one with stored places (no tax) and the one whose lines are
    // placed by the fill.
    for (double tax : {0.0, 18.0}) {
        PrintInput in = invoice(2, true);
        in.settings.dbDl = 10;  // the footer on the first page
        if (tax > 0)
            test::taxBill(in, tax, true);
        // With previous dues shown, the sundry makes five foot lines: freight, round-off, current
        // bill, previous dues and grand total.
        addSundry(in, "FREIGHT", 10, entry::kAdditive);
        in.settings.D_prv_bal_show = 1;
        in.previousDues = 100;
        const BillPrint p = PRT_D(in);
        SCOPED_TRACE(tax);
        EXPECT_EQ(caption(p, "LBLSUND5"), QStringLiteral("Grand Total"));
        EXPECT_EQ(top(p, "LBLSUND55"), top(p, "LBLSUND4") + 300);
        // Lower bounds are enough here: the words and the signature line may go further down, but
        // they must not overlap the line above.
        EXPECT_GE(top(p, "lblnump"), top(p, "LBLSUND5") + 300);
        EXPECT_GE(top(p, "LBLFOR"), top(p, "lblnump") + 300);
        // Right captions and tops do not prove that a line reaches the paper, so the printed words
        // are searched as well.
        const std::vector<test::PdfWord> w = test::printedWords(paginate(p.layout, p.lines));
        EXPECT_EQ(test::missingWords(w, {"Grand", "Previous", "Current", "Rupees"}), QStringList());
    }
}

TEST_F(LayoutDBill, ABillWithoutTaxOrDiscountShowsNothingOfTheOneBefore)
{
    // The order matters: a caption left behind by an earlier fill can show up only if the taxed
    // and discounted bill is filled first.
    PrintInput first = invoice(2, true);
    test::taxBill(first, 123456.50, true);
    discount(first, 20);
    const BillPrint a = PRT_D(first);
    // Digits are grouped the Indian way, in twos above the thousands.
    EXPECT_EQ(caption(a, "LBL_TX_CGST_V"), QStringLiteral("1,23,456.50"));
    EXPECT_EQ(caption(a, "LBL_TOT_AD_C"), QStringLiteral("SUB TOTAL"));

    const BillPrint b = PRT_D(invoice(2, true));
    EXPECT_EQ(caption(b, "LBL_TX_CGST_V"), QString());
    // The discount and sub-total captions are blanked with one space, the tax caption with an
    // empty string, so the expectations differ.
    EXPECT_EQ(caption(b, "LBL_DIS_C"), QStringLiteral(" "));
    EXPECT_EQ(caption(b, "LBL_DIS_AMT"), QString());
    EXPECT_EQ(caption(b, "LBL_TOT_AD_C"), QStringLiteral(" "));
    const std::vector<test::PdfWord> w = test::printedWords(paginate(b.layout, b.lines));
    for (const char* word : {"DISCOUNT", "SUB", "IGST", "1,23,456.50"})
        EXPECT_FALSE(test::findWord(w, QString::fromLatin1(word))) << word;
    EXPECT_EQ(test::missingWords(w, {"TAX", "INVOICE", "GROSS", "200.00", "Rupees", "KOTTAYAM"}),
              QStringList());
}

TEST_F(LayoutDBill, TheCgstSgstFooterPrintsBothTaxLinesAndTheSubTotal)
{
    for (bool sundries : {false, true}) {
        PrintInput in = invoice();
        // The amount is for each half, so 18 puts 18.00 on the CGST line and again on the SGST
        // line.
        test::taxBill(in, 18);
        if (sundries)
            addSundry(in, "FREIGHT", 10, entry::kAdditive);
        const BillPrint p = PRT_D(in);
        SCOPED_TRACE(sundries);
        EXPECT_EQ(caption(p, "LBL_TX_CGST_C"), QStringLiteral("ADD CGST "));
        EXPECT_EQ(top(p, "LBL_TX_CGST_V"), 1200);
        EXPECT_EQ(caption(p, "LBL_TX_SGST_C"), QStringLiteral("ADD SGST"));
        EXPECT_EQ(caption(p, "LBL_TX_SGST_V"), QStringLiteral("18.00"));
        EXPECT_EQ(top(p, "LBL_TX_SGST_V"), 1500);
        // Unlike in the IGST footer, a sundry brings no TOTAL line here, so the first foot line is
        // at 1800 with or without one.
        EXPECT_EQ(top(p, "LBLSUND1"), 1800);
        EXPECT_EQ(caption(p, "LBLTOT_ATXC"), QString());
        EXPECT_FALSE(shown(p, "LBL_TOT_AD_V"));
        EXPECT_EQ(caption(p, "LBL_DIS_C"), QStringLiteral(" "));
    }
    PrintInput whole = invoice();
    test::taxBill(whole, 18);
    // A discount equal to the gross of 200 still prints a sub-total of 0.00; a zero result must
    // not be taken for a missing one.
    discount(whole, 200);
    const BillPrint p = PRT_D(whole);
    EXPECT_EQ(caption(p, "LBL_TOT_AD_V"), QStringLiteral("0.00"));
    EXPECT_EQ(top(p, "LBLSUND1"), 1800);
    // The party block: the second address line, the licence number, the GSTIN when there is one.
    EXPECT_EQ(caption(p, "LBLPHD3"), QStringLiteral("KOTTAYAM"));
    EXPECT_EQ(caption(p, "LBLPHD4"), QStringLiteral(" DL-20B-123"));
    EXPECT_EQ(caption(p, "LBLPHD5"), QStringLiteral("GSTIN : 32AAACR1234A1Z1"));
    PrintInput noGstin = invoice();
    // Without a number the whole line goes, including its "GSTIN : " prefix.
    noGstin.doc.party.PARTY_GSTIN.clear();
    EXPECT_EQ(caption(PRT_D(noGstin), "LBLPHD5"), QString());
}

TEST_F(LayoutDBill, EveryRouteObeysThePreviewSetting)
{
    for (bool igst : {false, true}) {
        for (qint16 preview : {0, 1}) {
            PrintInput in = invoice(3, igst);
            in.settings.D_RPT_PV = preview;
            test::RecordingOutput out;
            // Goes through printSaleBill instead of PRT_D, so the choice of format and the output
            // route are covered too.
            ASSERT_EQ(printSaleBill(in, out).error, QString());
            EXPECT_EQ(out.printed.size(), preview < 1 ? 1u : 0u) << igst;
            EXPECT_EQ(out.previewed.size(), preview < 1 ? 0u : 1u) << igst;
        }
    }
}

TEST(LayoutDLayouts, TheCgstSgstLayoutIsTheIgstOneWithItsOwnFooter)
{
    const LoadedLayout igst = loadLayout(QStringLiteral("RPTIGST_D"));
    const LoadedLayout sgst = loadLayout(QStringLiteral("RPTZORMW_D"));
    // Stops here on a failed load, as the sizes and controls below would mean nothing.
    ASSERT_TRUE(igst.ok()) << igst.error.toStdString();
    ASSERT_TRUE(sgst.ok()) << sgst.error.toStdString();
    EXPECT_EQ(igst.layout.width, 11280);
    EXPECT_EQ(sgst.layout.width, 11220);
    EXPECT_EQ(igst.layout.section(SectionRole::PageHeader).height, 6050);
    EXPECT_EQ(sgst.layout.section(SectionRole::PageHeader).height, 6050);
    EXPECT_EQ(igst.layout.section(SectionRole::ReportFooter).height, 6071);
    EXPECT_EQ(sgst.layout.section(SectionRole::ReportFooter).height, 6173);
    // The same 143 that a long bill is expected to show in the first test.
    EXPECT_EQ(sgst.layout.section(SectionRole::PageFooter).height, 143);
    const LayoutInstance a(igst.layout), b(sgst.layout);
    EXPECT_EQ(a.control(QStringLiteral("LBLSUND11"))->left, 9067);
    EXPECT_EQ(b.control(QStringLiteral("LBLSUND11"))->left, 9700);
    EXPECT_EQ(b.control(QStringLiteral("Text1"))->field, QStringLiteral("TAXP"));
    EXPECT_TRUE(a.control(QStringLiteral("Label7")));
    // The name is qualified with its section, so the lookup is for a Label7 in Section5 and
    // nowhere else.
    EXPECT_FALSE(b.control(QStringLiteral("Section5.Label7")));
    EXPECT_FALSE(b.control(QStringLiteral("Label27"))->visible);
    // The hidden totals row keeps each layout's own places.
    EXPECT_EQ(a.control(QStringLiteral("Label28"))->left, 9498);
    EXPECT_EQ(b.control(QStringLiteral("Label28"))->left, 10065);
}
