// The purchase return on layouts D and G: the page fill, the headers each print gives the return,
// the footers on the purchase's pricing side, the page-by-page G prints, and stored returns read
// back from their PDFs.
#include "bill_checks.h"
#include "engine/entry/doc_kinds.h"
#include "print/engine/paginator.h"
#include "print/fills/foot_lines.h"
#include "print/fills/layout_d_bill.h"
#include "print/fills/layout_g_bill.h"
#include "print/fills/sale_bill_print.h"
#include "print/pdf_words.h"
#include "print/recording_sink.h"
#include "purchase_return_books.h"
#include "sale_bill_input.h"
#include "support/recording_output.h"
#include "support/stored_source.h"
#include "support/test_settings.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::print;

namespace {

// Printed as REPRINT prints them, the one print that takes format 3 to layout G or 1 (the save
// prints nothing under it); under every other format the save prints alike.
constexpr PrintRoute kRoute = PrintRoute::Reprint;

// Fixture for returns built in memory. A test takes a return from goodsBack, changes the fields it
// is about, prints it through PRT_D or saleBillPrint and reads captions, positions and row counts
// off the filled layout.
class PurchaseReturnDG : public test::BillFillTest {
protected:
    // A return of `lines` lines at 100.00 on print format `format`, layout G unless format 8.
    PrintInput goodsBack(qint16 format, int lines = 2) const
    {
        PrintInput in = kindBill(entry::kPurchaseReturnKind, format, lines);
        // The name, GSTIN and licence number are unlike one another, so a caption check shows
        // which of them landed in which party label.
        in.doc.party.PARTY_FAX = QStringLiteral("STAR AGENCY (P) LTD");
        in.doc.party.PARTY_GSTIN = QStringLiteral("32AAACR1234A1Z1");
        in.doc.party.PARTY_DL_NO = QStringLiteral("DL-20B-123");
        in.settings.D_ST_AD_SALE = 0;
        return in;
    }
    // Turns a return into an IGST one in place. The tax figures and the sale type are changed
    // together, so the tax lines and the layout chosen agree.
    static void igst(PrintInput& in, double tax)
    {
        // With the flag set, the figure is the whole tax: 180.06 on 1,000.50 gives 1,180.56. Tests
        // that call taxBill without it pass one half, CGST or SGST, so 22.75 there prints as
        // 45.50.
        test::taxBill(in, tax, true);
        in.doc.header.saleType = QStringLiteral("IGST-TAXINCL.");
    }
};

// Compares the line count with dbDl. A shorter return is filled with rows up to dbDl and has no
// page footer; one that reaches dbDl is filled on to DTCU + 1 rows and has the footer.
TEST_F(PurchaseReturnDG, LayoutDFillsItsPageAndShowsThePageFooterOnlyForAFullPage)
{
    // Traced: 20 lines against a dbDl of 20 already count as full, so rows run to 30 + 1 = 31. 75
    // lines pass both limits and stay 75. With a dbDl of 0, 3 lines are full and run to 5 + 1 = 6.
    // Filling stops at 1000 rows, whether dbDl (5000) or DTCU (32767) asks for more.
    const struct {
        int lines;
        // May be fractional: filling goes on until the row count is no longer below it, so 20.5
        // gives 21 rows.
        double dbDl;
        qint16 DTCU;
        int rows;
        bool pageFooter;
    } cases[] = {
        {0, 20, 60, 20, false},      {20, 20, 30, 31, true}, {7, 20.5, 60, 21, false},
        {75, 20, 60, 75, true},      {3, 0, 5, 6, true},     {3, 5000, 60, 1000, false},
        {30, 20, 32767, 1000, true},
    };
    for (const auto& c : cases) {
        PrintInput in = goodsBack(8, c.lines);
        in.settings.dbDl = c.dbDl;
        in.settings.DTCU = c.DTCU;
        in.settings.D_PG_BT_AD = 0;
        // The same input is printed twice because a fill that changed the shared settings would
        // give the second print another row count.
        for (int print = 0; print < 2; ++print) {
            const BillPrint p = PRT_D(in);
            ASSERT_TRUE(p.ok()) << p.error.toStdString();
            EXPECT_EQ(p.lines.rowCount(), c.rows) << c.lines << " " << c.dbDl;
            EXPECT_EQ(pageFooterHeight(p) > 0, c.pageFooter) << c.lines << " " << c.dbDl;
        }
        // The caller's setting must come through unchanged, even where the fill ended at a
        // different number of rows.
        EXPECT_EQ(in.settings.dbDl, c.dbDl);
    }
}

// Prints the return on both D layouts, the IGST one and the CGST/SGST one, and checks the heading,
// the party lines and the bill head on each.
TEST_F(PurchaseReturnDG, LayoutDIsHeadedForTheReturnAndPrintsNoBillInformation)
{
    for (const bool isIgst : {true, false}) {
        PrintInput in = goodsBack(8);
        if (isIgst)
            igst(in, 18);
        else
            test::taxBill(in, 9);
        // The payment narration is what LBLBHD10 prints on both layouts.
        in.doc.payment.PAY_NAR = QStringLiteral("CASH");
        // Bill information is switched on and given a heading, so the checks below can tell the
        // two parts apart: the heading "Vehicle No" prints, while the value beside it, LBLBHD1,
        // stays empty.
        in.settings.D_BILL_INFO_SHOW = 1;
        in.settings.D_bl_OTH_FLD[0] = QStringLiteral("Vehicle No");
        const BillPrint p = PRT_D(in);
        ASSERT_TRUE(p.ok()) << p.error.toStdString();
        expectNothingSkipped(p);
        EXPECT_EQ(p.layout.layout().name, isIgst ? "RPTIGST_D" : "RPTZORMW_D");
        EXPECT_EQ(caption(p, "LBLBLHD"), QStringLiteral("PURCHASE RETURN INVOICE")) << isIgst;
        EXPECT_EQ(caption(p, "LBLCHD4"), QStringLiteral("ganesh@example.in")) << isIgst;
        EXPECT_EQ(caption(p, "LBLPHD1"), QStringLiteral("STAR AGENCY (P) LTD")) << isIgst;
        EXPECT_EQ(caption(p, "LBL_BL_HD1_C"), QStringLiteral("Vehicle No")) << isIgst;
        EXPECT_EQ(caption(p, "LBLBHD1"), QString()) << isIgst;
        EXPECT_EQ(caption(p, "LBLBHD10"), QStringLiteral("CASH")) << isIgst;
        // The two layouts use the same labels for different things. LBLPHD3 is the licence number
        // on the IGST layout but the town on the other, and only the other puts "GSTIN : " before
        // the number. The text is compared untrimmed, so the space leading " DL-20B-123" counts.
        const std::vector<std::pair<const char*, const char*>> party =
            isIgst
                ? std::vector<std::pair<const char*, const char*>>{{"LBLPHD3", "DL-20B-123"},
                                                                   {"LBLPHD4", "9447000000"},
                                                                   {"LBLPHD5", "32AAACR1234A1Z1"}}
                : std::vector<std::pair<const char*, const char*>>{
                      {"LBLPHD3", "KOTTAYAM"},
                      {"LBLPHD4", " DL-20B-123"},
                      {"LBLPHD5", "GSTIN : 32AAACR1234A1Z1"}};
        for (const auto& [label, text] : party)
            EXPECT_EQ(caption(p, label), QString::fromLatin1(text)) << isIgst << " " << label;
    }
    // The order number and date stay empty: the return has no order.
    PrintInput order = goodsBack(8);
    // This setting puts "Order No." in the heading that held "Vehicle No" above.
    order.settings.D_OD_NO_P = 1;
    const BillPrint p = PRT_D(order);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(caption(p, "LBL_BL_HD1_C"), QStringLiteral("Order No."));
    EXPECT_EQ(caption(p, "LBLBHD1"), QString());
    EXPECT_EQ(caption(p, "LBLBHD2"), QString());
}

// Checks where the tax, total and summary lines stand, since a line that is left out lets those
// after it move up.
TEST_F(PurchaseReturnDG, LayoutDPlacesItsTaxTotalsAndSummaryOnThePurchaseSide)
{
    // Lines stand 300 apart. With IGST the first summary line is at 1500; a sundry brings in the
    // total after tax at 1500 and pushes the summary to 1800. CGST and SGST take 1200 and 1500, so
    // their summary also starts at 1800, without a total after tax.
    const struct {
        const char* what;
        bool isIgst, sundries;
        double discount;
        std::vector<std::pair<const char*, int>> tops;
        std::vector<std::pair<const char*, const char*>> captions;
        bool subTotalShown;
    } cases[] = {
        {"IGST, nothing else",
         true,
         false,
         0,
         {{"LBL_TX_CGST_C", 900}, {"LBLSUND1", 1500}, {"lblnump", 2400}},
         {{"LBL_TX_CGST_C", "ADD IGST "}, {"LBLSUND1", "Round off (+)"}},
         false},
        {"IGST with a sundry",
         true,
         true,
         0,
         {{"LBL_TX_CGST_C", 900}, {"LBLTOT_ATXC", 1500}, {"LBLSUND1", 1800}},
         {{"LBLTOT_ATXV", "1,180.56"}, {"LBLSUND1", "Add FREIGHT  "}, {"LBLSUND11", "100.00"}},
         false},
        // the lines print their amounts after their discount: the gross is their sum, and
        // neither the discount nor a sub-total follows it
        {"IGST with a discount",
         true,
         false,
         50,
         {{"LBL_TX_CGST_C", 900}, {"LBLSUND1", 1500}},
         {{"LBL_G_TOT", "1,000.50"}, {"LBL_DIS_AMT", ""}, {"LBL_TOT_AD_V", ""}},
         false},
        {"CGST and SGST",
         false,
         false,
         0,
         {{"LBL_TX_CGST_C", 1200}, {"LBL_TX_SGST_C", 1500}, {"LBLSUND1", 1800}},
         {{"LBL_TX_CGST_C", "ADD CGST "}, {"LBL_TX_SGST_C", "ADD SGST"}, {"LBLTOT_ATXC", ""}},
         false},
    };
    for (const auto& c : cases) {
        PrintInput in = goodsBack(8);
        // The gross the cases build on: with the IGST of 180.06 it makes the 1,180.56 expected in
        // LBLTOT_ATXV.
        in.doc.totals.TOT = 1000.5;
        in.doc.totals.DIS_TOT = c.discount;
        if (c.isIgst)
            igst(in, 180.06);
        else
            test::taxBill(in, 90.03);
        if (c.sundries)
            in.doc.sundries.push_back(sundry("FREIGHT", 0, "", 100, true));
        const BillPrint p = PRT_D(in);
        ASSERT_TRUE(p.ok()) << c.what;
        for (const auto& [label, at] : c.tops)
            EXPECT_EQ(top(p, label), at) << c.what << " " << label;
        // Both sides are trimmed, so only the wording is checked here; the exact spacing of sundry
        // captions is checked on footLines in the next test.
        for (const auto& [label, text] : c.captions)
            EXPECT_EQ(caption(p, label).trimmed(), QString::fromLatin1(text).trimmed())
                << c.what << " " << label;
        EXPECT_EQ(shown(p, "LBL_TOT_AD_C"), c.subTotalShown) << c.what;
    }
}

// Checks footLines alone, without a layout: sundries first in the order they were added, then the
// round-off, then the net amount.
TEST_F(PurchaseReturnDG, TheClosingLinesRoundTheNetAndCaptionEachSundry)
{
    // The net goes to the nearest rupee and a half goes up: 1,234.50 becomes 1,235.00 with (+)
    // .50, while 1,234.49 becomes 1,234.00 with (-) .49. The round-off prints without a leading
    // zero.
    const struct {
        double net;
        bool sundries;
        std::vector<FootLine> lines;
    } cases[] = {
        {1234.60, false, {{"Round off (+)", ".40"}, {"NET AMOUNT", "1,235.00"}}},
        {1234.30, false, {{"Round off (-)", ".30"}, {"NET AMOUNT", "1,234.00"}}},
        {1234.49, false, {{"Round off (-)", ".49"}, {"NET AMOUNT", "1,234.00"}}},
        {1234.50,
         true,
         {{"Add Freight  @ 5 % ", "61.73"},
          {"less Discount 100 ", "100.00"},
          {"Add FREIGHT  ", "100.00"},
          {"Round off (+)", ".50"},
          {"NET AMOUNT", "1,235.00"}}},
    };
    for (const auto& c : cases) {
        PrintInput in = goodsBack(8);
        in.doc.totals.NETTOT = c.net;
        // The three sundries cover the caption's forms: a percentage adds "@ 5 %", a plain rate
        // prints as it is, and a rate of 0 prints nothing but keeps its spaces. They don't change
        // the net, which is taken from NETTOT as it stands.
        if (c.sundries) {
            in.doc.sundries.push_back(sundry("Freight", 5, "%", 61.73, true));
            in.doc.sundries.push_back(sundry("Discount", 100, "", 100, false));
            in.doc.sundries.push_back(sundry("FREIGHT", 0, "", 100, true));
        }
        EXPECT_EQ(footLines(in), c.lines) << c.net;
    }
    // These count the expected texts themselves, as a double or trailing space lost from a literal
    // is hard to see.
    EXPECT_EQ(QStringLiteral("Add Freight  @ 5 % ").size(), 19);
    EXPECT_EQ(QStringLiteral("less Discount 100 ").size(), 18);
}

// Covers the choice of layout by tax, format and line count, and the number of rows the body is
// filled to. IGST outranks the format: 4 and 1 both come out on RPTIGST_G.
TEST_F(PurchaseReturnDG, LayoutGChoosesItsLayoutFillsItsBodyAndGoesPageByPage)
{
    const struct {
        const char* what;
        qint16 format;
        bool isIgst;
        int lines;
        // Formats 3 and 4 take DFTM / DHECA rows off dbDl. 30 - 720 / 240 gives 27; 30 - 600 / 250
        // gives 27.6, which fills to 28. At 28 lines format 4 is past 27.6, so it counts as a full
        // page and moves to RPTZORMW_DIS.
        double dbDl, DFTM;
        // The divisor of that deduction. At 0 nothing is taken off, so format 4 keeps its 20 rows
        // although DFTM is 600.
        qint16 DHECA;
        const char* layout;
        int rows;
    } cases[] = {
        {"format 1", 1, false, 3, 20, 0, 0, "RPTZOR", 15},
        {"another format", 2, false, 3, 20, 0, 0, "RPTZORA5", 15},
        {"format 3, 30 less 720 / 240", 3, false, 12, 30, 720, 240, "RPTZORMW", 27},
        {"format 4, 30 less 600 / 250", 4, false, 10, 30, 600, 250, "RPTZORMW", 28},
        {"format 4, a full page", 4, false, 28, 30, 600, 250, "RPTZORMW_DIS", 28},
        {"format 4, no line height", 4, false, 10, 20, 600, 0, "RPTZORMW", 20},
        {"IGST", 4, true, 5, 20, 0, 0, "RPTIGST_G", 20},
        {"IGST, a full page", 1, true, 20, 20, 0, 0, "RPTIGST_G", 20},
    };
    for (const auto& c : cases) {
        PrintInput in = goodsBack(c.format, c.lines);
        in.settings.D_PG_BT_AD = 0;
        in.settings.dbDl = c.dbDl;
        in.settings.DFTM = c.DFTM;
        in.settings.DHECA = c.DHECA;
        if (c.isIgst)
            igst(in, 18);
        for (int print = 0; print < 2; ++print) {
            const std::optional<BillPrint> p = saleBillPrint(in, kRoute);
            ASSERT_TRUE(p && p->ok()) << c.what;
            EXPECT_EQ(p->layout.layout().name, QString::fromLatin1(c.layout)) << c.what;
            EXPECT_EQ(p->lines.rowCount(), c.rows) << c.what;
        }
        // The body may be filled to fewer rows than dbDl, as with 27 for 30, but the setting
        // itself must not be lowered, or a second print would shrink again.
        EXPECT_EQ(in.settings.dbDl, c.dbDl) << c.what;
    }
}

// Formats share label names but not their contents, so each print is checked against its own list;
// 30 lines bring in the page-by-page prints.
TEST_F(PurchaseReturnDG, EachGPrintHeadsTheReturnWithItsOwnPartyLines)
{
    const struct {
        const char* what;
        qint16 format;
        bool isIgst;
        int lines;
        std::vector<std::pair<const char*, const char*>> captions;
    } cases[] = {
        {"format 3",
         3,
         false,
         2,
         {{"LBLPHD3", "KOTTAYAM"},
          {"LBLPHD4", "D.L.No DL-20B-123"},
          {"LBLPHD5", "GSTIN : 32AAACR1234A1Z1"},
          {"LBLBHD4", "SBI CURRENT"}}},
        {"format 4",
         4,
         false,
         2,
         {{"LBLPHD3", "DL-20B-123"},
          {"LBLPHD4", "9447000000"},
          {"LBLPHD5", "32AAACR1234A1Z1"},
          {"LBLBHD4", "CREDIT"}}},
        // the party's name and address lines alone, no bill head
        {"format 4 page by page",
         4,
         false,
         30,
         {{"LBLPHD3", "KOTTAYAM"}, {"LBLPHD4", ""}, {"LBLPHD5", ""}, {"LBLBHD4", ""}}},
        {"IGST", 4, true, 2, {{"LBLPHD3", "DL-20B-123"}, {"LBLPHD5", "32AAACR1234A1Z1"}}},
        {"IGST page by page", 4, true, 30, {{"LBLPHD3", "DL-20B-123"}, {"LBLPHD4", "9447000000"}}},
    };
    for (const auto& c : cases) {
        PrintInput in = goodsBack(c.format, c.lines);
        // Format 3 prints this narration in LBLBHD4, while format 4 prints "CREDIT" there, so the
        // text shows which source the label was filled from.
        in.doc.payment.PAY_NAR = QStringLiteral("SBI CURRENT");
        if (c.isIgst)
            igst(in, 18);
        else
            test::taxBill(in, 9);
        const std::optional<BillPrint> p = saleBillPrint(in, kRoute);
        ASSERT_TRUE(p && p->ok()) << c.what;
        EXPECT_EQ(caption(*p, "LBLBLHD"), QStringLiteral("PURCHASE RETURN INVOICE")) << c.what;
        // The one-page IGST invoice puts the phone line in the fourth company line.
        const bool phoneInFour = c.isIgst && c.lines < 20;
        EXPECT_EQ(caption(*p, "LBLCHD4"), phoneInFour ? QStringLiteral("KERALA 0481 2560000")
                                                      : QStringLiteral("KERALA ganesh@example.in"))
            << c.what;
        EXPECT_EQ(caption(*p, "LBLPHD1"), QStringLiteral("STAR AGENCY (P) LTD")) << c.what;
        for (const auto& [label, text] : c.captions)
            EXPECT_EQ(caption(*p, label), QString::fromLatin1(text)) << c.what << " " << label;
    }
}

// Follows the tops down the half sheet: tax at 300, total after tax at 600, then the summary from
// 900.
TEST_F(PurchaseReturnDG, TheHalfSheetStacksItsTaxTotalAndSummaryUnderEachOther)
{
    PrintInput in = goodsBack(2);
    in.doc.totals.TOT = 500;
    // One half of the tax: the layout prints the two together as 45.50, and 500 + 45.50 gives the
    // total of 545.50.
    test::taxBill(in, 22.75);
    // Seven sundries make the summary long enough to reach LBLSUND9, eight steps of 300 below the
    // first line: 900 + 8 x 300 = 3300.
    for (int n = 0; n < 7; ++n)
        in.doc.sundries.push_back(sundry("FREIGHT", 0, "", 10, true));
    const std::optional<BillPrint> p = saleBillPrint(in, kRoute);
    ASSERT_TRUE(p && p->ok());
    EXPECT_EQ(p->layout.layout().name, QStringLiteral("RPTZORA5"));
    EXPECT_EQ(caption(*p, "LBLTXC"), QStringLiteral("VAT AMOUNT"));
    EXPECT_EQ(caption(*p, "LBLTXV"), QStringLiteral("45.50"));
    EXPECT_EQ(top(*p, "LBLTXC"), 300);
    EXPECT_EQ(caption(*p, "LBLTOT_ATXV"), QStringLiteral("545.50"));
    EXPECT_EQ(top(*p, "LBLTOT_ATXC"), 600);
    EXPECT_EQ(top(*p, "LBLSUND1"), 900);
    EXPECT_EQ(top(*p, "LBLSUND9"), 3300);
}

// Replays the paginated return into a recording sink and looks at what was drawn page by page.
TEST_F(PurchaseReturnDG, ALongIgstReturnRepeatsItsHeaderAndPrintsItsFooterOnceAfterTheLastRow)
{
    PrintInput in = goodsBack(1, 90);
    in.settings.dbDl = 20;
    in.settings.D_PG_BT_AD = 0;
    igst(in, 900);
    const std::optional<BillPrint> p = saleBillPrint(in, kRoute);
    ASSERT_TRUE(p && p->ok());
    // 90 lines are well past a dbDl of 20, so no blank rows are added and the last row is a real
    // line.
    EXPECT_EQ(p->lines.rowCount(), 90);
    const PageDocument doc = paginate(p->layout, p->lines);
    // Three pages at least, so that there is a middle page, neither first nor last, on which the
    // footer must be absent.
    ASSERT_GE(doc.pages.size(), 3u);
    test::RecordingSink sink;
    replay(doc, sink);
    const int last = int(sink.pages.size()) - 1;
    for (int pg = 0; pg <= last; ++pg) {
        EXPECT_TRUE(sink.drew(pg, QStringLiteral("LBLBLHD"))) << pg;
        EXPECT_TRUE(sink.drew(pg, QStringLiteral("LBLPHD1"))) << pg;
        EXPECT_EQ(sink.drew(pg, QStringLiteral("LBLFOR")), pg == last) << pg;
    }
}

// A logo that can't be found must not stop the print: the error stays empty, the picture is hidden
// and the layout notes it as skipped.
TEST_F(PurchaseReturnDG, AMissingLogoLeavesTheInvoiceWithoutIt)
{
    // Only logo.png is written, so the other name in the loop has no file behind it.
    writeLogo(QStringLiteral("logo.png"));
    for (const char* logo : {"logo.png", "missing.png"}) {
        // Formats 3 and 4 go to layout G and 8 to layout D, so both fills are covered.
        for (qint16 format : {3, 4, 8}) {
            PrintInput in = goodsBack(format);
            in.company.COMP_LOGO = QString::fromLatin1(logo);
            test::RecordingOutput out;
            in.settings.D_RPT_PV = 1;
            ASSERT_EQ(printSaleBill(in, out, kRoute).error, QString()) << logo << " " << format;
            ASSERT_EQ(out.previewed.size(), 1u) << logo << " " << format;
            const std::optional<BillPrint> p = saleBillPrint(in, kRoute);
            ASSERT_TRUE(p && p->ok());
            // qstrcmp compares the characters; == on two const char* would compare their
            // addresses.
            EXPECT_EQ(shown(*p, "Image1"), qstrcmp(logo, "logo.png") == 0) << logo << format;
            EXPECT_EQ(skipped(*p, "Image1", "picture"), qstrcmp(logo, "missing.png") == 0)
                << logo << format;
        }
    }
}

// D_RPT_PV alone decides where the one document goes: 0 sends it to the printer, 1 to the preview,
// and the other list stays empty.
TEST_F(PurchaseReturnDG, LayoutDPrintsAtOnceOrPreviewsOnBothLayoutsAlike)
{
    for (const char* type : {"IGST-TAXINCL.", "SGST-TAXINCL."}) {
        for (qint16 preview : {0, 1}) {
            PrintInput in = goodsBack(8);
            in.doc.header.saleType = QString::fromLatin1(type);
            in.settings.D_RPT_PV = preview;
            test::RecordingOutput out;
            ASSERT_EQ(printSaleBill(in, out, kRoute).error, QString()) << type;
            EXPECT_EQ(out.printed.size(), preview ? 0u : 1u) << type << " " << preview;
            EXPECT_EQ(out.previewed.size(), preview ? 1u : 0u) << type << " " << preview;
        }
    }
}

}  // namespace

// Stored returns on each layout of D and G, read back from the PDF, and each printed twice alike.
TEST(StoredPurchaseReturnDG, EachLayoutPrintsTheStoredReturnAndTheSameTwice)
{
    // The books come first, as the account and the returns below are stored in them, and the
    // supplier's account is added before the returns that name it.
    test::SaleBooks books;
    ASSERT_TRUE(books.file.ok());
    test::addSupplierOwed(books, 1000);
    test::storePurchaseReturn(21, QStringLiteral("SGST"));
    test::storePurchaseReturn(22, QStringLiteral("IGST"));
    test::storePurchaseReturn(23, QStringLiteral("SGST"), 3);
    test::session().COMP_N = QStringLiteral("SHREE GANESH TRADERS");
    // Session and settings are shared by the whole test. These values hold for all the cases; only
    // the format and dbDl are set anew in the loop. Preview is on so that the pages land in
    // out.previewed, where they are read back.
    test::settings().D_RPT_PV = 1;
    test::settings().D_ST_AD_SALE = 0;
    test::settings().DHECA = 0;
    // Return 23 has three lines against a dbDl of 2, and with DHECA at 0 nothing is taken off, so
    // format 4 sees a full page and uses RPTZORMW_DIS. Formats 1 and 2 are looked up by
    // "TAX/RETAIL" instead of the return's heading.
    const struct {
        qint64 number;
        qint16 format;
        double dbDl;
        const char* layout;
        std::vector<const char*> words;
    } cases[] = {
        {22, 8, 20, "RPTIGST_D", {"PURCHASE", "RETURN", "INVOICE", "Pen", "Star", "IGST"}},
        {21, 8, 20, "RPTZORMW_D", {"PURCHASE", "RETURN", "Pen", "Star", "CGST", "SGST"}},
        {22, 1, 20, "RPTIGST_G", {"PURCHASE", "RETURN", "Pen", "Star", "IGST"}},
        {21, 1, 20, "RPTZOR", {"TAX/RETAIL", "Pen", "Star", "SHREE"}},
        {21, 3, 20, "RPTZORMW", {"PURCHASE", "RETURN", "Pen", "Star", "CGST"}},
        {21, 2, 20, "RPTZORA5", {"TAX/RETAIL", "Pen", "Star", "SHREE"}},
        {23, 4, 2, "RPTZORMW_DIS", {"PURCHASE", "RETURN", "Pen", "Star", "Agency"}},
    };
    for (const auto& c : cases) {
        test::settings().RPT_NO = c.format;
        test::settings().dbDl = c.dbDl;
        // A fresh output for each case, so it holds just the two prints made below.
        test::RecordingOutput out;
        for (int print = 0; print < 2; ++print) {
            const SaleBillPrinted done = printStoredBill(
                test::storedSource(), entry::kPurchaseReturnKind, c.number, out, kRoute);
            EXPECT_TRUE(done.handled) << c.layout;
            EXPECT_EQ(done.error, QString()) << c.layout << " " << done.error.toStdString();
        }
        // Must stop the test on failure, since both entries are indexed next.
        ASSERT_EQ(out.previewed.size(), 2u) << c.layout;
        const auto first = test::printedWords(out.previewed[0]);
        const auto second = test::printedWords(out.previewed[1]);
        for (const char* word : c.words)
            EXPECT_TRUE(test::printsWord(first, QString::fromLatin1(word)))
                << c.layout << " " << word;
        // A fatal check inside a helper ends only that helper; this wrapper ends the test as well.
        ASSERT_NO_FATAL_FAILURE(test::expectSameWords(first, second)) << c.layout;
    }
}
