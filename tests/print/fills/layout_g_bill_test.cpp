// The invoices of layout family G: the choice of layout, its fills and what they print.
#include "print/fills/layout_g_bill.h"

#include "bill_checks.h"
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

// Checks PRT_G, which picks one of several layouts from the print format, the sale type and the
// number of lines, and then fills it. Tests build an input with invoice(), adjust it with
// addSundry() or test::taxBill(), and read captions and tops from the result, with pagination
// where the printed words matter. PRT_G returns an optional, which printed() unwraps; tests that
// need the optional itself, or the routing in saleBillPrint and printSaleBill, call those
// directly. All amounts must be set before the fill, since NETTOT feeds the foot lines.
class LayoutGBill : public test::BillFillTest {
protected:
    // The first argument is the print format, not the line count, so invoice(2) is a format 2 bill
    // with the default two lines. D_ST_AD_SALE 0 selects this family; a test below sets it to 1 to
    // reach family 1.
    PrintInput invoice(qint16 format, int lines = 2, bool igst = false) const
    {
        PrintInput in = bill(lines);
        in.settings.RPT_NO = format;
        in.settings.D_ST_AD_SALE = 0;
        in.settings.dbDl = 30;
        if (igst)
            in.doc.header.saleType = QStringLiteral("IGST SALE");
        in.company.CMP_DIST_STATE = QStringLiteral("KOTTAYAM, KERALA");
        in.doc.party.PARTY_GSTIN = QStringLiteral("32AAACR1234A1Z1");
        in.doc.party.PARTY_DL_NO = QStringLiteral("DL-20B-123");
        return in;
    }
    // Every row added here is additive, so NETTOT simply grows by the amount: three calls at the
    // default take 200 to 230.
    static void addSundry(PrintInput& in, const char* name, double amount = 10)
    {
        entry::SundryRow s;
        s.sun_name = QString::fromLatin1(name);
        s.sun_amt = amount;
        s.sun_type = QString::fromLatin1(entry::kAdditive);
        in.doc.sundries.push_back(s);
        in.doc.totals.NETTOT += amount;
    }
    // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
    // returns one. On an empty result the failure is recorded and an empty BillPrint goes back, so
    // the caller never dereferences an empty optional.
    static BillPrint printed(const PrintInput& in)
    {
        std::optional<BillPrint> p = PRT_G(in);
        EXPECT_TRUE(p.has_value());
        return p ? std::move(*p) : BillPrint{};
    }
    // Returns a std::string so that it can be compared with the table's literals and streamed into
    // failure messages.
    static std::string name(const BillPrint& p) { return p.layout.layout().name.toStdString(); }
};

}  // namespace

TEST_F(LayoutGBill, TheRoundOffAndTheNetComeFromTheNetsValue)
{
    // Below half a rupee the paise are taken off, from .50 on the rest up to the next rupee is
    // added: 1234.49 gives .49 and 1,234, while 1234.91 gives .09 and 1,235. A whole amount still
    // prints the line, with (-) and .00. The negative net checks that the sign survives the
    // formatting.
    const struct {
        double net;
        const char* roundOff;
        const char* paise;
        const char* rupees;
    } cases[] = {
        {1234.00, "Round off (-)", ".00", "1,234.00"},
        {1234.49, "Round off (-)", ".49", "1,234.00"},
        {1234.50, "Round off (+)", ".50", "1,235.00"},
        {1234.90, "Round off (+)", ".10", "1,235.00"},
        {1234.91, "Round off (+)", ".09", "1,235.00"},
        {-250.00, "Round off (-)", ".00", "-250.00"},
    };
    for (const auto& c : cases) {
        PrintInput in = invoice(2);
        in.doc.totals.NETTOT = c.net;
        const BillPrint p = printed(in);
        EXPECT_EQ(caption(p, "LBLSUND1"), QString::fromLatin1(c.roundOff)) << c.net;
        EXPECT_EQ(caption(p, "LBLSUND11"), QString::fromLatin1(c.paise)) << c.net;
        EXPECT_EQ(caption(p, "LBLSUND2"), QStringLiteral("NET AMOUNT")) << c.net;
        EXPECT_EQ(caption(p, "LBLSUND22"), QString::fromLatin1(c.rupees)) << c.net;
    }
}

TEST_F(LayoutGBill, TheSaleTypeAndFormatChooseTheLayoutAndItsBlankRows)
{
    // The A5 and RPTZOR layouts pad to 15 rows and ignore dbDl. For format 4 the limit is dbDl
    // less the whole rows of DFTM / DHECA: 1000 / 240 counts as 4, so 30 becomes 26, and 480 / 240
    // takes 25.5 to 23.5. A bill below the limit is padded up to it on RPTZORMW; one that reaches
    // it goes to RPTZORMW_DIS with no blank rows. DHECA 0 must skip the division.
    const struct {
        qint16 format;
        bool igst;
        int lines;
        double dbDl, DFTM;
        qint16 DHECA;
        const char* layout;
        int rows;
    } cases[] = {
        {4, true, 3, 30, 0, 0, "RPTIGST_G", 30},  // IGST goes to its own layout whatever the format
        {2, false, 3, 30, 0, 0, "RPTZORA5", 15},
        {2, false, 17, 30, 0, 0, "RPTZORA5", 17},
        {1, false, 4, 30, 0, 0, "RPTZOR", 15},
        {0, true, 5, 0, 0, 0, "RPTIGST_G", 5},  // dbDl 0: every IGST bill page by page
        {0, true, 5, 5, 0, 0, "RPTIGST_G", 5},
        {4, false, 26, 30, 1000, 240, "RPTZORMW_DIS", 26},  // 30 less 4 margin rows
        {4, false, 25, 30, 1000, 240, "RPTZORMW", 26},
        {4, false, 23, 25.5, 480, 240, "RPTZORMW", 24},  // 23.5 rows
        {4, false, 24, 25.5, 480, 240, "RPTZORMW_DIS", 24},
        {4, false, 5, 30, 1000, 0, "RPTZORMW", 30},  // no line height: the whole dbDl
    };
    for (const auto& c : cases) {
        PrintInput in = invoice(c.format, c.lines, c.igst);
        in.settings.dbDl = c.dbDl;
        in.settings.DFTM = c.DFTM;
        in.settings.DHECA = c.DHECA;
        // Calls PRT_G directly so that ASSERT can stop the test before the optional is
        // dereferenced.
        const std::optional<BillPrint> p = PRT_G(in);
        ASSERT_TRUE(p.has_value()) << c.format << " " << c.lines;
        // The margin rows are deducted in the fill's own working, so the caller's setting has to
        // come back unchanged.
        EXPECT_EQ(in.settings.dbDl, c.dbDl);
        EXPECT_EQ(name(*p), c.layout) << c.lines;
        EXPECT_EQ(p->lines.rowCount(), c.rows) << c.layout << " " << c.lines;
        EXPECT_EQ(p->KP, c.rows) << c.layout << " " << c.lines;
    }
}

TEST_F(LayoutGBill, EveryNamedSundryPrintsAndTheTaxLineComesFromTheSaleType)
{
    PrintInput in = invoice(2);
    addSundry(in, "FREIGHT");
    // An unnamed row in the middle must neither print nor use up a place: PACKING is the third row
    // but the second foot line.
    in.doc.sundries.push_back({});  // row 2 left empty
    addSundry(in, "PACKING");
    // The tax line wants the sale type to be exactly "CST"; with a suffix, as here, it is left
    // empty.
    in.doc.header.saleType = QStringLiteral("CST-1");
    const BillPrint p = printed(in);
    EXPECT_EQ(caption(p, "LBLSUND1"), QStringLiteral("Add FREIGHT  "));
    EXPECT_EQ(caption(p, "LBLSUND2"), QStringLiteral("Add PACKING  "));
    EXPECT_EQ(caption(p, "LBLSUND3"), QStringLiteral("Round off (-)"));
    // Two sundries and the round-off come first, so the net is the fourth line: 200 + 10 + 10.
    EXPECT_EQ(caption(p, "LBLSUND44"), QStringLiteral("220.00"));
    EXPECT_EQ(caption(p, "LBLTAX"), QString());

    PrintInput cst = invoice(2);
    cst.doc.header.saleType = QStringLiteral("CST");
    EXPECT_EQ(caption(printed(cst), "LBLTAX"), QStringLiteral("Sale Against Form C"));
}

TEST_F(LayoutGBill, PreviousDuesWithoutPaymentLinesFollowTheCurrentBill)
{
    // With IGST both formats end on the same layout; without it they use different ones, and the
    // order of the lines has to agree on all of them.
    for (qint16 format : {2, 4}) {
        for (bool igst : {false, true}) {
            PrintInput in = invoice(format, 2, igst);
            in.settings.D_prv_bal_show = 1;
            // With the payment lines off, the dues follow the bill amount directly. The line that
            // would read NET AMOUNT is then captioned as the current bill, and the grand total is
            // 200 + 150.
            in.settings.d_rpt_due_pt = 0;
            in.previousDues = 150;
            const BillPrint p = printed(in);
            const char* captions[] = {"Round off (-)", "Current Bill Amount", "Previous Dues",
                                      "Grand Total"};
            const char* values[] = {".00", "200.00", "150.00", "350.00"};
            for (int n = 1; n <= 4; ++n) {
                // The byte arrays are named so that the pointers from constData() are still valid
                // when caption() reads them.
                const QByteArray c = QStringLiteral("LBLSUND%1").arg(n).toLatin1();
                const QByteArray v = QStringLiteral("LBLSUND%1%1").arg(n).toLatin1();
                EXPECT_EQ(caption(p, c.constData()), QString::fromLatin1(captions[n - 1]))
                    << name(p);
                EXPECT_EQ(caption(p, v.constData()), QString::fromLatin1(values[n - 1])) << name(p);
            }
        }
    }
}

TEST_F(LayoutGBill, TheBillHeadFieldsFollowTheBillInfoAndOrderSettings)
{
    // Bill information wins over the order number: with both on, the first place shows the challan
    // and the order is not printed. With information off, the order number takes that same place.
    // With both off, all stay empty although the input below fills every source.
    const struct {
        double info;
        qint16 order;
        const char *caption1, *value1, *caption3, *value10;
    } cases[] = {
        {1, 1, "Challan No.", "CH-7", "Transport", "CASH"},
        {0, 1, "Order No.", "OD-42", "", ""},
        {0, 0, "", "", "", ""},
    };
    for (bool igst : {true, false}) {
        for (const auto& c : cases) {
            PrintInput in = invoice(4, 2, igst);
            in.settings.D_BILL_INFO_SHOW = c.info;
            in.settings.D_OD_NO_P = c.order;
            in.settings.D_bl_OTH_FLD[0] = QStringLiteral("Challan No.");
            in.settings.D_bl_OTH_FLD[2] = QStringLiteral("Transport");
            in.doc.information.values[0] = QStringLiteral("CH-7");
            // The payment narration goes to the tenth head field, and just when bill information
            // is on.
            in.doc.payment.PAY_NAR = QStringLiteral("CASH");
            in.doc.header.orderNumber = QStringLiteral("OD-42");
            in.doc.header.orderDate = QStringLiteral("01/07/2025");
            const BillPrint p = printed(in);
            EXPECT_EQ(caption(p, "LBL_BL_HD1_C"), QString::fromLatin1(c.caption1)) << c.info;
            EXPECT_EQ(caption(p, "LBLBHD1"), QString::fromLatin1(c.value1)) << c.info;
            EXPECT_EQ(caption(p, "LBL_BL_HD3_C"), QString::fromLatin1(c.caption3)) << c.info;
            EXPECT_EQ(caption(p, "LBLBHD10"), QString::fromLatin1(c.value10)) << c.info;
            // The second field carries the order date only when the order number is shown. With
            // bill information on it stays empty here, as no second information value is set.
            EXPECT_EQ(caption(p, "LBLBHD2"),
                      c.order && !c.info ? QStringLiteral("01/07/2025") : QString())
                << c.info;
        }
    }
}

TEST_F(LayoutGBill, TheWideInvoicesHeadWithTheCompanyAndEveryPartyLine)
{
    for (bool igst : {true, false}) {
        PrintInput in = invoice(4, 2, igst);
        in.settings.D_HD_FNT_SZ = 16;
        // The series ends in a space on purpose: it must be dropped before the bill number is
        // joined on, giving A/1042.
        in.company.D_INV_SER = QStringLiteral("A/ ");
        in.doc.party.PARTY_FAX = QStringLiteral("RAJAN STORES");
        const BillPrint p = printed(in);
        EXPECT_EQ(caption(p, "LBLBLHD"), QStringLiteral("TAX INVOICE"));
        EXPECT_EQ(caption(p, "LBLCHD1"), QStringLiteral("SHREE GANESH TRADERS"));
        // The heading size is a setting, so it is read from the filled layout's font and not from
        // the stored one.
        EXPECT_DOUBLE_EQ(
            p.layout.layout().fontOf(*p.layout.control(QStringLiteral("LBLCHD1"))).size, 16);
        EXPECT_EQ(caption(p, "LBLCHD4"), QStringLiteral("ganesh@example.in"));
        EXPECT_EQ(caption(p, "LBLCHD7"), QStringLiteral("GSTIN NO : 32ABCDE1234F1Z5"));
        EXPECT_EQ(caption(p, "LBLPHD1"), QStringLiteral("RAJAN STORES"));
        EXPECT_EQ(caption(p, "LBLPHD2"), QStringLiteral("MARKET ROAD"));
        // The licence number takes the second address line's place.
        EXPECT_EQ(caption(p, "LBLPHD3"), QStringLiteral("DL-20B-123"));
        EXPECT_EQ(caption(p, "LBLPHD4"), QStringLiteral("Ph. No. : 9447000000"));
        EXPECT_EQ(caption(p, "LBLPHD5"), QStringLiteral("GSTIN : 32AAACR1234A1Z1"));
        EXPECT_EQ(caption(p, "lblkot"), QStringLiteral("A/1042"));
        EXPECT_EQ(caption(p, "lbldt"), QStringLiteral("15/07/2025"));
        // Only the part of "KOTTAYAM, KERALA" before the comma goes into this line.
        EXPECT_EQ(caption(p, "LBLJUR"), QStringLiteral("Subject to KOTTAYAM Jurisdiction"));
    }
    // A stock transfer is headed with its own sale type instead of TAX INVOICE.
    PrintInput transfer = invoice(4);
    transfer.doc.header.saleType = QStringLiteral("STOCK TRANSFER");
    EXPECT_EQ(caption(printed(transfer), "LBLBLHD"), QStringLiteral("STOCK TRANSFER"));
}

TEST_F(LayoutGBill, TheWideInvoicesPlaceTheirTaxTotalAndFootLinesByTaxAndSundries)
{
    // Tax decides whether anything is placed. With tax, the first foot line is at 1500, or at 1800
    // when a sundry brings in the TOTAL line above it. Without tax a sundry brings no TOTAL, and
    // the lines start at 840 or 910 depending on the layout. As in layout D, a total top of 1783
    // goes with an empty caption.
    const struct {
        bool igst;
        double tax;
        int sundries;
        const char* firstTax;
        int taxTop, totalTop, line1Top;
        const char* total;
    } cases[] = {
        {true, 18, 1, "ADD IGST ", 900, 1500, 1800, "TOTAL"},
        {true, 18, 0, "ADD IGST ", 900, 1783, 1500, ""},
        {true, 0, 1, "", 1216, 1783, 840, ""},
        {false, 9, 1, "ADD CGST ", 900, 1500, 1800, "TOTAL"},
        {false, 9, 0, "ADD CGST ", 900, 1783, 1500, ""},
        {false, 0, 0, "", 1216, 1783, 910, ""},
    };
    for (const auto& c : cases) {
        PrintInput in = invoice(4, 2, c.igst);
        // A rate of 0 skips taxBill altogether, so these rows stand for a bill that has no tax
        // entries at all.
        if (c.tax > 0)
            test::taxBill(in, c.tax, c.igst);
        for (int i = 0; i < c.sundries; ++i)
            addSundry(in, "FREIGHT");
        const BillPrint p = printed(in);
        SCOPED_TRACE(testing::Message() << c.igst << " " << c.tax << " " << c.sundries);
        EXPECT_EQ(caption(p, "LBL_TX_CGST_C"), QString::fromLatin1(c.firstTax));
        EXPECT_EQ(top(p, "LBL_TX_CGST_C"), c.taxTop);
        EXPECT_EQ(top(p, "LBLTOT_ATXC"), c.totalTop);
        EXPECT_EQ(caption(p, "LBLTOT_ATXC"), QString::fromLatin1(c.total));
        EXPECT_EQ(top(p, "LBLSUND1"), c.line1Top);
        // The value must move together with its caption, or the amount would print beside another
        // line.
        EXPECT_EQ(top(p, "LBLSUND11"), c.line1Top);
        EXPECT_EQ(caption(p, "LBL_G_TOT_C"), QStringLiteral("GROSS AMOUNT"));
        EXPECT_EQ(caption(p, "LBL_G_TOT2"), QStringLiteral("200.00"));
        if (!c.igst && c.tax > 0) {
            EXPECT_EQ(caption(p, "LBL_TX_SGST_C"), QStringLiteral("ADD SGST"));
        }
    }
}

TEST_F(LayoutGBill, ThreeSundriesOnTheIgstInvoiceStillPrintTheNet)
{
    PrintInput in = invoice(0, 2, true);
    in.settings.dbDl = 15;  // the rows that leave the footer room on the page
    test::taxBill(in, 36, true);
    // Three sundries and the round-off fill the first four places, which pushes the net to the
    // fifth: 200 + 36 + 30 = 266.
    for (const char* s : {"FREIGHT", "PACKING", "INSURANCE"})
        addSundry(in, s);
    const BillPrint p = printed(in);
    EXPECT_EQ(caption(p, "LBLSUND5"), QStringLiteral("NET AMOUNT"));
    EXPECT_EQ(caption(p, "LBLSUND55"), QStringLiteral("266.00"));
    // The fifth place has to be moved below the fourth, or the net would print over or above an
    // earlier line.
    EXPECT_GT(top(p, "LBLSUND5"), top(p, "LBLSUND4"));
    const PageDocument doc = paginate(p.layout, p.lines);
    EXPECT_EQ(doc.pages.size(), 1u);
    const std::vector<test::PdfWord> w = test::printedWords(doc);
    EXPECT_EQ(
        test::missingWords(w, {"INSURANCE", "NET", "266.00", "IGST", "36.00", "Rupees", "GROSS"}),
        QStringList());
}

TEST_F(LayoutGBill, TheRetailInvoicePrintsItsCgstAndSgstLinesAboveTheTotal)
{
    for (bool sundries : {true, false}) {
        PrintInput in = invoice(1, 1);
        // 9.25 is each half of the tax, so the total after tax on a gross of 100 is 118.50.
        // FREIGHT is not in it, since it prints further down.
        test::taxBill(in, 9.25);
        if (sundries)
            addSundry(in, "FREIGHT");
        const BillPrint p = printed(in);
        SCOPED_TRACE(sundries);
        EXPECT_EQ(caption(p, "LBL_TX_CGST_C"), QStringLiteral("CGST TAX AMOUNT"));
        EXPECT_EQ(caption(p, "LBL_TX_CGST_V"), QStringLiteral("9.25"));
        EXPECT_EQ(top(p, "LBL_TX_CGST_V"), 300);
        EXPECT_EQ(caption(p, "LBL_TX_SGST_C"), QStringLiteral("SGST TAX AMOUNT"));
        EXPECT_EQ(top(p, "LBL_TX_SGST_V"), 600);
        EXPECT_EQ(caption(p, "LBLTOT_ATXV"), sundries ? QStringLiteral("118.50") : QString());
        EXPECT_EQ(top(p, "LBLSUND1"), sundries ? 1200 : 900);
        // The first eight places move together in steps of 300, whether used or not: 1200 + 7 x
        // 300 = 3300 with a total line, 3000 without.
        EXPECT_EQ(top(p, "LBLSUND8"), sundries ? 3300 : 3000);
        EXPECT_EQ(top(p, "LBLSUND9"), 2350) << "an unused ninth place stays where it is";
        const std::vector<test::PdfWord> w = test::printedWords(paginate(p.layout, p.lines));
        EXPECT_EQ(test::missingWords(w, {"CGST", "SGST", "9.25", "TAX/RETAIL"}), QStringList());
    }
    // Family 1 prints them too, so that its total after tax is the sum of what stands above.
    PrintInput one = invoice(1, 1);
    one.settings.D_ST_AD_SALE = 1;
    test::taxBill(one, 9.25);
    addSundry(one, "FREIGHT");
    // Uses saleBillPrint because the setting just changed is what routes the bill to another
    // family.
    const std::optional<BillPrint> p1 = saleBillPrint(one);
    ASSERT_TRUE(p1);
    EXPECT_EQ(caption(*p1, "LBL_TX_CGST_C"), QStringLiteral("CGST TAX AMOUNT"));
    EXPECT_EQ(caption(*p1, "LBL_TX_SGST_V"), QStringLiteral("9.25"));
    EXPECT_EQ(caption(*p1, "LBLTOT_ATXV"), QStringLiteral("118.50"));

    // A ninth line takes its place after the eighth.
    PrintInput nine = invoice(1, 1);
    test::taxBill(nine, 9.25);
    // Seven sundries, the round-off and the net make nine lines, so the ninth place is now needed
    // and moves to 3300 + 300.
    for (int i = 0; i < 7; ++i)
        addSundry(nine, "FREIGHT");
    const BillPrint p9 = printed(nine);
    EXPECT_EQ(caption(p9, "LBLSUND9"), QStringLiteral("NET AMOUNT"));
    EXPECT_EQ(top(p9, "LBLSUND9"), 3600);
}

TEST_F(LayoutGBill, TheHalfSheetStacksItsTaxTotalAndSundriesUnderEachOther)
{
    PrintInput in = invoice(2, 1);
    // This layout has one tax line for both halves, so it shows 9.25 + 9.25 = 18.50.
    test::taxBill(in, 9.25);
    for (int i = 0; i < 2; ++i)
        addSundry(in, "FREIGHT");
    const BillPrint p = printed(in);
    EXPECT_EQ(caption(p, "LBLTXV"), QStringLiteral("18.50"));
    EXPECT_EQ(top(p, "LBLTXV"), 300);
    EXPECT_EQ(caption(p, "LBLTOT_ATXC"), QStringLiteral("TOTAL"));
    EXPECT_EQ(caption(p, "LBLTOT_ATXV"), QStringLiteral("118.50"));
    EXPECT_EQ(top(p, "LBLTOT_ATXV"), 600);
    // All nine places are stacked here, though the bill uses just four: two sundries, the
    // round-off and the net. The first is at 900 and the ninth at 3300.
    for (int n = 1; n <= 9; ++n) {
        const QByteArray label = QStringLiteral("LBLSUND%1").arg(n).toLatin1();
        EXPECT_EQ(top(p, label.constData()), 600 + 300 * n) << n;
    }
}

TEST_F(LayoutGBill, EveryRouteObeysThePreviewSettingOnAFreshLayout)
{
    for (qint16 format : {0, 1, 4}) {
        for (bool igst : {false, true}) {
            for (qint16 preview : {0, 1}) {
                PrintInput in = invoice(format, 3, igst);
                in.settings.D_RPT_PV = preview;
                test::RecordingOutput out;
                // The error is asserted to be empty first, so that a failed fill is not reported
                // as a wrong preview route.
                ASSERT_EQ(printSaleBill(in, out).error, QString());
                EXPECT_EQ(out.printed.size(), preview < 1 ? 1u : 0u) << format << igst;
                EXPECT_EQ(out.previewed.size(), preview < 1 ? 0u : 1u) << format << igst;
            }
        }
    }
    // A discount and a logo of one bill leave nothing on the next.
    PrintInput first = invoice(4, 2, true);
    // Set without lowering NETTOT, which does no harm here because only the discount caption and
    // the logo are checked.
    first.doc.totals.DIS_TOT = 20;
    first.company.COMP_LOGO = QStringLiteral("logo.png");
    // The file has to exist before the fill, as the picture is shown only for a logo that can be
    // read.
    writeLogo(QStringLiteral("logo.png"));
    const BillPrint a = printed(first);
    EXPECT_EQ(caption(a, "LBL_DIS_C"), QStringLiteral("LESS DISCOUNT"));
    EXPECT_TRUE(shown(a, "Image1"));
    PrintInput second = invoice(4, 2, true);
    // Names a file that was not written, so the picture has to be hidden by this fill and cannot
    // just repeat the first bill's state.
    second.company.COMP_LOGO = QStringLiteral("missing.png");
    const BillPrint b = printed(second);
    EXPECT_EQ(caption(b, "LBL_DIS_C"), QStringLiteral(" "));
    EXPECT_FALSE(shown(b, "Image1")) << "an unreadable logo hides the picture";
}
