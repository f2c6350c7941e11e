// The stock journal in on layouts D and G and the G page-by-page prints: the same fills as the
// sale's, given the journal's row of values.
#include "bill_checks.h"
#include "engine/entry/doc_kinds.h"
#include "print/engine/paginator.h"
#include "print/fills/amount_words.h"
#include "print/fills/layout_d_bill.h"
#include "print/fills/layout_g_bill.h"
#include "print/fills/sale_bill_print.h"
#include "print/pdf_words.h"
#include "print/recording_sink.h"
#include "sale_bill_input.h"
#include "stock_in_input.h"
#include "support/recording_output.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::print;

namespace {

// Each test follows one path: journal() builds an input, the test changes single fields of it,
// printed() fills a layout, and the checks read captions, tops and row counts from the result.
// Tests that also check what reaches the paper go on through paginate() or printSaleBill().
class StockInLayouts : public test::BillFillTest {
protected:
    // A journal of `lines` lines at 100.00 on print format `format`, the family by D_ST_AD_SALE
    // 0 (G) unless the format is 8 (D).
    PrintInput journal(qint16 format, int lines = 2) const
    {
        // journalOf takes its input by value and returns a changed copy. It sets the sale type to
        // SGST and overwrites the party's licence number and GSTIN, so a test that needs other
        // values has to set them after this call.
        return test::journalOf(bill(lines), format, 0);
    }
    static BillPrint printed(const PrintInput& in)
    {
        // The result can be empty as well as carry an error. EXPECT_TRUE records a failure without
        // leaving the function, so the return falls back to an empty BillPrint instead of reading
        // an empty optional, and the failure text makes the same check.
        std::optional<BillPrint> p = saleBillPrint(in);
        EXPECT_TRUE(p && p->ok()) << (p ? p->error.toStdString() : "none");
        return p ? std::move(*p) : BillPrint{};
    }
};

TEST_F(StockInLayouts, LayoutDFillsItsPageAndShowsThePageFooterOnlyForALongJournal)
{
    // With dbDl 20, 12 lines are padded to 20 rows. Exactly 20 lines already count as a long
    // journal: they get the page footer and 61 rows. 70 lines stay at 70, so nothing is cut off. A
    // fractional dbDl of 20.5 gives 21 rows, and a huge one stops at 1000.
    const struct {
        int lines;
        double dbDl;
        int rows;
        bool footer;
    } cases[] = {
        {12, 20, 20, false},   {20, 20, 61, true},    {70, 20, 70, true},
        {12, 20.5, 21, false}, {3, 1e9, 1000, false},  // padding stays bounded
    };
    for (const auto& c : cases) {
        PrintInput in = journal(8, c.lines);
        in.settings.dbDl = c.dbDl;
        const BillPrint p = printed(in);
        EXPECT_EQ(layoutName(p), QStringLiteral("RPTZORMW_D"));
        EXPECT_EQ(p.lines.rowCount(), c.rows) << c.lines << " " << c.dbDl;
        // Whether the footer shows is read from the filled layout: a short journal leaves this
        // section without controls.
        const Section& pageFooter = p.layout.layout().section(SectionRole::PageFooter);
        EXPECT_EQ(!pageFooter.controls.empty(), c.footer) << c.lines;
    }
}

TEST_F(StockInLayouts, LayoutDRoundsTheNetAndPrintsEveryFootLine)
{
    // The net goes to the nearest rupee and the caption's sign tells the direction: 1234.56 goes
    // up by .44 to 1,235.00, while 1234.49 goes down by .49 to 1,234.00. The half in 1235.50 goes
    // up. The difference prints without a leading zero.
    const struct {
        double net;
        const char* caption;
        const char* roundOff;
        const char* netText;
    } cases[] = {
        {1234.56, "Round off (+)", ".44", "1,235.00"},
        {1234.90, "Round off (+)", ".10", "1,235.00"},
        {1234.49, "Round off (-)", ".49", "1,234.00"},
        {1235.50, "Round off (+)", ".50", "1,236.00"},
    };
    for (const auto& c : cases) {
        PrintInput in = journal(8);
        in.doc.totals.NETTOT = c.net;
        const BillPrint p = printed(in);
        EXPECT_EQ(caption(p, "LBLSUND1"), QString::fromLatin1(c.caption)) << c.net;
        EXPECT_EQ(caption(p, "LBLSUND11"), QString::fromLatin1(c.roundOff)) << c.net;
        EXPECT_EQ(caption(p, "LBLSUND22"), QString::fromLatin1(c.netText)) << c.net;
    }
    // Two sundries with payment and dues: six lines, the sundries "ADD" and "LESS".
    PrintInput in = journal(8);
    // The figures agree with each other but are set by hand: 2000 + 50 - 100 = 1950 net, and 1950
    // - 500 paid leaves 1450 due. A change to one of them needs the others changed too.
    in.doc.totals.TOT = 2000;
    // The last argument decides between ADD and LESS. A rate of 0 leaves the "@" part out of the
    // caption, as for FREIGHT, while 5 with "%" prints "@ 5 %".
    in.doc.sundries = {sundry("FREIGHT", 0, "", 50, true), sundry("DISCOUNT", 5, "%", 100, false)};
    in.doc.totals.NETTOT = 1950;
    in.doc.payment.PAY_TOT_VL = 500;
    in.doc.payment.dues = 1450;
    in.settings.d_rpt_due_pt = 1;
    const BillPrint p = printed(in);
    EXPECT_EQ(caption(p, "LBLSUND1"), QStringLiteral("ADD FREIGHT  "));
    EXPECT_EQ(caption(p, "LBLSUND2"), QStringLiteral("LESS DISCOUNT  @ 5 % "));
    EXPECT_EQ(caption(p, "LBLSUND4"), QStringLiteral("NET AMOUNT"));
    EXPECT_EQ(caption(p, "LBLSUND5"), QStringLiteral("Payment"));
    EXPECT_EQ(caption(p, "LBLSUND55"), QStringLiteral(" 500.00"));  // as the box shows it
    EXPECT_EQ(caption(p, "LBLSUND6"), QStringLiteral("Dues"));
    EXPECT_EQ(caption(p, "LBLSUND66"), QStringLiteral("1,450.00"));
    EXPECT_GT(top(p, "LBLSUND6"), top(p, "LBLSUND5"));
    // The captions above prove only that the labels were filled. Paginating and reading the words
    // back proves that they are also drawn on a page.
    const auto words = test::printedWords(paginate(p.layout, p.lines));
    for (const char* word : {"LESS", "Payment", "Dues", "1,450.00"})
        EXPECT_TRUE(test::printsWord(words, QString::fromLatin1(word))) << word;
}

TEST_F(StockInLayouts, LayoutDHeadsByTheTypeAndNamesThePartyByItsPrintName)
{
    // The match on SGST and IGST heeds case and accepts a longer type: "SGST-TAXINCL." becomes TAX
    // INVOICE, but "sgst local" prints as it stands. CST and CHALLAN are likewise their own
    // titles.
    const struct {
        const char* type;
        const char* title;
    } cases[] = {
        {"SGST-TAXINCL.", "TAX INVOICE"}, {"IGST", "TAX INVOICE"},
        {"sgst local", "sgst local"},     {"CST", "CST"},
        {"CHALLAN", "CHALLAN"},
    };
    for (const auto& c : cases) {
        PrintInput in = journal(8);
        in.doc.header.saleType = QString::fromLatin1(c.type);
        // PARTY_FAX holds the name to print for the party. Blanks alone count as no name, so the
        // first party line falls back to RAJAN P; the layout G test below gives a real value and
        // sees it printed instead.
        in.doc.party.PARTY_FAX = QStringLiteral("   ");
        in.settings.D_BILL_INFO_SHOW = 1;
        in.settings.D_bl_OTH_FLD[0] = QStringLiteral("Transport");
        in.doc.payment.PAY_NAR = QStringLiteral("CASH");
        const BillPrint p = printed(in);
        EXPECT_EQ(caption(p, "LBLBLHD"), QString::fromLatin1(c.title)) << c.type;
        EXPECT_EQ(caption(p, "LBLPHD1"), QStringLiteral("RAJAN P")) << c.type;
        // No bill information: the caption prints, its value stays empty; the mode is tenth.
        EXPECT_EQ(caption(p, "LBL_BL_HD1_C"), QStringLiteral("Transport")) << c.type;
        EXPECT_EQ(caption(p, "LBLBHD1"), QString()) << c.type;
        EXPECT_EQ(caption(p, "LBLBHD10"), QStringLiteral("CASH")) << c.type;
        // RPTIGST_D prints the licence number in place of the second address line.
        const bool igst = QString::fromLatin1(c.type).startsWith(u"IGST");
        // The third party line tells the two layouts apart: only the IGST row expects the licence
        // number here, the other four keep the address line KOTTAYAM.
        EXPECT_EQ(caption(p, "LBLPHD3"), QString::fromLatin1(igst ? "DL-20B-114" : "KOTTAYAM"))
            << c.type;
    }
    // The order filling keeps its captions; a journal has no order, so the values are empty.
    PrintInput order = journal(8);
    order.settings.D_OD_NO_P = 1;
    const BillPrint p = printed(order);
    EXPECT_EQ(caption(p, "LBL_BL_HD1_C"), QStringLiteral("Order No."));
    EXPECT_EQ(caption(p, "LBLBHD1"), QString());
    EXPECT_EQ(caption(p, "LBLBHD2"), QString());
    // The empty amount leaves both blanks around it in place, which is why two spaces stand before
    // "only.".
    EXPECT_EQ(rupeesOnly(QString()), QStringLiteral("Rupees  only."));
}

TEST_F(StockInLayouts, LayoutDPlacesItsTaxLinesAndTheLinesSumAsItsGross)
{
    // IGST, no discount or sundries.
    PrintInput igst = journal(8, 10);
    // Set before the tax is added; the third argument of taxBill asks for IGST as one line instead
    // of the CGST and SGST pair.
    igst.doc.totals.TOT = 1000;
    test::taxBill(igst, 180, true);
    BillPrint p = printed(igst);
    ASSERT_EQ(layoutName(p), QStringLiteral("RPTIGST_D"));
    expectNothingSkipped(p);
    EXPECT_EQ(caption(p, "LBL_TX_CGST_C"), QStringLiteral("ADD IGST "));
    // The tax line and the first foot line below it are moved to computed places, 900 and 1500,
    // which differ from the stored 910 that LBLSUND1 keeps when there is no tax.
    EXPECT_EQ(top(p, "LBL_TX_CGST_C"), 900);
    EXPECT_FALSE(shown(p, "LBL_TOT_AD_C"));
    EXPECT_EQ(top(p, "LBLSUND1"), 1500);
    EXPECT_EQ(top(p, "lblnump"), 2400);
    // After the name and first address line: the licence number, mobile and GSTIN, bare.
    EXPECT_EQ(caption(p, "LBLPHD3"), QStringLiteral("DL-20B-114"));
    EXPECT_EQ(caption(p, "LBLPHD4"), QStringLiteral("9447000000"));
    EXPECT_EQ(caption(p, "LBLPHD5"), QStringLiteral("32AAACG1234H1Z2"));

    // No tax: the lines stay at the layout's own places.
    PrintInput free = journal(8, 10);
    // Only the type is set and no tax is added, so this case shows that the tax amount, not the
    // type, makes the foot lines move.
    free.doc.header.saleType = QStringLiteral("IGST");
    p = printed(free);
    // The uneven gaps, 1324, 266 and 301, show that these are stored places: computed lines stand
    // in steps of 300.
    const int stored[] = {910, 2234, 2500, 2801};
    for (int n = 1; n <= 4; ++n) {
        // The variable keeps the bytes alive while constData() points into them.
        const QByteArray name = QByteArrayLiteral("LBLSUND") + QByteArray::number(n);
        EXPECT_EQ(top(p, name.constData()), stored[n - 1]) << n;
    }

    // CGST and SGST.
    PrintInput local = journal(8, 10);
    test::taxBill(local, 90);
    p = printed(local);
    // The lines follow each other at 1200, 1500 and 1800, so the second tax line pushes the first
    // foot line from the 1500 of the IGST case to 1800.
    EXPECT_EQ(top(p, "LBL_TX_CGST_C"), 1200);
    EXPECT_EQ(top(p, "LBL_TX_SGST_C"), 1500);
    EXPECT_EQ(top(p, "LBLSUND1"), 1800);

    // The gross is the lines' total, their amounts after their discount: no discount and no
    // sub-total below it.
    PrintInput discounted = journal(8, 10);
    // The gross has to print as 2,500.00 although a discount of 150 is set. Adding it back would
    // give 2,650.00 and taking it off again 2,350.00.
    discounted.doc.totals.TOT = 2500;
    discounted.doc.totals.DIS_TOT = 150;
    test::taxBill(discounted, 90);
    // With no district and no company name the fixed words still print, with the blanks that stood
    // beside the missing value.
    discounted.company.CMP_DIST_STATE.clear();
    discounted.company.comp_N.clear();
    p = printed(discounted);
    EXPECT_EQ(caption(p, "LBL_G_TOT_C"), QStringLiteral("GROSS AMOUNT"));
    EXPECT_EQ(caption(p, "LBL_G_TOT2"), QStringLiteral("2,500.00"));
    // The caption may hold blanks, so it is trimmed first; the amount has to be exactly empty.
    EXPECT_EQ(caption(p, "LBL_DIS_C").trimmed(), QString());
    EXPECT_EQ(caption(p, "LBL_DIS_AMT"), QString());
    EXPECT_FALSE(shown(p, "LBL_TOT_AD_V"));
    EXPECT_EQ(caption(p, "LBLJUR"), QStringLiteral("Subject to  Jurisdiction"));
    EXPECT_EQ(caption(p, "LBLFOR"), QStringLiteral("FOR "));
}

TEST_F(StockInLayouts, LayoutGFillsItsPagesAndHandsLongJournalsOn)
{
    // RPTZOR and RPTZORA5 pad to 15 rows whatever dbDl says. On format 4 the change comes between
    // 15 and 16 lines: 15 stay on RPTZORMW, 16 move to RPTZORMW_DIS. The last row has DFTM 200
    // below DHECA 300, so the row count falls back to dbDl, 20.
    const struct {
        qint16 format;
        bool igst;
        int lines;
        double DFTM;
        qint16 DHECA;
        const char* layout;
        int rows;
    } cases[] = {
        {1, true, 3, 0, 0, "RPTIGST_G", 20},
        {1, true, 20, 0, 0, "RPTIGST_G", 20},  // page by page, unpadded
        {1, false, 3, 0, 0, "RPTZOR", 15},
        {2, false, 3, 0, 0, "RPTZORA5", 15},
        {4, false, 15, 1440, 300, "RPTZORMW", 16},
        {4, false, 16, 1440, 300, "RPTZORMW_DIS", 16},
        {4, false, 15, 200, 300, "RPTZORMW", 20},  // DFTM below DHECA: dbDl
    };
    for (const auto& c : cases) {
        PrintInput in = journal(c.format, c.lines);
        in.settings.dbDl = 20;
        in.settings.DFTM = c.DFTM;
        in.settings.DHECA = c.DHECA;
        if (c.igst)
            test::taxBill(in, 9, true);
        const BillPrint p = printed(in);
        EXPECT_EQ(layoutName(p), QString::fromLatin1(c.layout)) << c.lines;
        EXPECT_EQ(p.lines.rowCount(), c.rows) << c.layout << " " << c.lines;
        // The setting must still be 20 after a print that padded to 15 or 16 rows, since the same
        // input can be printed again.
        EXPECT_EQ(in.settings.dbDl, 20);
        expectNothingSkipped(p);
    }
}

// The journal's tax/retail invoice, full page or A5, leaves the footer label the sale fills
// with its jurisdiction as the layout stores it, whatever the company's district.
TEST_F(StockInLayouts, TheRetailInvoicesPrintNoJurisdiction)
{
    const struct {
        qint16 format, family;
        const char* layout;
    } routes[] = {{1, 1, "RPTZOR"}, {2, 1, "RPTZORA5"}, {1, 0, "RPTZOR"}, {2, 0, "RPTZORA5"}};
    for (const auto& r : routes) {
        for (const char* district : {"Kottayam", ""}) {
            // Calls journalOf directly because journal() fixes the family at 0, and this test
            // needs family 1 as well.
            PrintInput in = test::journalOf(bill(3), r.format, r.family);
            in.company.CMP_DIST_STATE = QString::fromLatin1(district);
            const BillPrint p = printed(in);
            // Stops the test on a wrong layout, as Label11 is only meaningful on the two expected
            // ones.
            ASSERT_EQ(layoutName(p), QString::fromLatin1(r.layout)) << r.family;
            EXPECT_EQ(caption(p, "Label11"), QString()) << r.layout << " " << district;
            expectNothingSkipped(p);
        }
    }
}

TEST_F(StockInLayouts, LayoutGPlacesItsTaxAndFootLinesAndPrintsTheJournalsPartyLines)
{
    // RPTIGST_G: an additive FREIGHT at 5 % and a second sundry under IGST and TOTAL.
    PrintInput igst = journal(1, 3);
    igst.doc.totals.TOT = 1000;
    test::taxBill(igst, 180, true);
    igst.doc.sundries = {sundry("FREIGHT", 5, "%", 50, true), sundry("LOADING", 0, "", 20, true)};
    igst.doc.party.PARTY_FAX = QStringLiteral("RAJAN AND SONS");
    BillPrint p = printed(igst);
    ASSERT_EQ(layoutName(p), QStringLiteral("RPTIGST_G"));
    EXPECT_EQ(caption(p, "LBLBLHD"), QStringLiteral("TAX INVOICE"));
    EXPECT_EQ(caption(p, "LBLPHD1"), QStringLiteral("RAJAN AND SONS"));
    EXPECT_EQ(caption(p, "LBLPHD3"), QStringLiteral("DL-20B-114"));
    EXPECT_EQ(caption(p, "LBLPHD4"), QStringLiteral("9447000000"));
    EXPECT_EQ(caption(p, "LBLPHD5"), QStringLiteral("32AAACG1234H1Z2"));
    EXPECT_EQ(caption(p, "LBLSUND1"), QStringLiteral("Add FREIGHT  @ 5 % "));
    EXPECT_EQ(top(p, "LBL_TX_CGST_C"), 900);
    // The total after tax is 1000 + 180 and leaves out the sundries of 50 and 20, which print
    // below it.
    EXPECT_EQ(caption(p, "LBLTOT_ATXV"), QStringLiteral("1,180.00"));
    EXPECT_EQ(top(p, "LBLTOT_ATXC"), 1500);
    const int tops[] = {1800, 2100, 2400, 2700};
    for (int n = 1; n <= 4; ++n) {
        const QByteArray name = QByteArrayLiteral("LBLSUND") + QByteArray::number(n);
        EXPECT_EQ(top(p, name.constData()), tops[n - 1]) << n;
    }

    // RPTZOR: CGST and SGST, then TOTAL at 900.
    PrintInput retail = journal(1, 3);
    retail.doc.totals.TOT = 1000;
    // The rate argument is the amount of each half: 1000 + 9.25 + 9.25 gives the 1,018.50 below.
    // The A5 layout prints the same two halves as one VAT line of 18.50.
    test::taxBill(retail, 9.25);
    test::addSundries(retail, 1);
    p = printed(retail);
    ASSERT_EQ(layoutName(p), QStringLiteral("RPTZOR"));
    EXPECT_EQ(caption(p, "LBLTOT_ATXV"), QStringLiteral("1,018.50"));
    EXPECT_EQ(top(p, "LBLTOT_ATXC"), 900);

    // RPTZORA5: the VAT line at 300, the first foot line at 600.
    PrintInput a5 = journal(2, 3);
    test::taxBill(a5, 9.25);
    p = printed(a5);
    EXPECT_EQ(caption(p, "LBLTXC"), QStringLiteral("VAT AMOUNT"));
    EXPECT_EQ(caption(p, "LBLTXV"), QStringLiteral("18.50"));
    EXPECT_EQ(top(p, "LBLTXC"), 300);
    EXPECT_EQ(top(p, "LBLSUND1"), 600);

    // RPTZORMW: "CASH" or "CREDIT" by the payment mode, no bill information.
    for (const auto& [mode, shown] : {std::pair{"CASH", "CASH"}, std::pair{"Cash", "CREDIT"}}) {
        PrintInput wide = journal(4, 3);
        wide.settings.dbDl = 20;
        wide.doc.header.saleType = QStringLiteral("STOCK TRANSFER");
        // The mode is compared exactly: "CASH" prints CASH, while "Cash" counts as CREDIT.
        wide.doc.payment.PAY_NAR = QString::fromLatin1(mode);
        wide.settings.D_BILL_INFO_SHOW = 1;
        p = printed(wide);
        ASSERT_EQ(layoutName(p), QStringLiteral("RPTZORMW"));
        EXPECT_EQ(caption(p, "LBLBLHD"), QStringLiteral("STOCK TRANSFER"));
        EXPECT_EQ(caption(p, "LBLBHD4"), QString::fromLatin1(shown)) << mode;
        EXPECT_EQ(caption(p, "LBLBHD1"), QString()) << mode;
        // Unlike layout D, this layout prints the licence number on the third party line for a
        // type other than IGST too.
        EXPECT_EQ(caption(p, "LBLPHD3"), QStringLiteral("DL-20B-114"));
        EXPECT_EQ(caption(p, "LBLTAX"), QStringLiteral("STOCK TRANSFER"));
    }
}

TEST_F(StockInLayouts, TheGPagesRepeatTheHeaderPrintTheFooterOnceAndReadTheSameTwice)
{
    const struct {
        qint16 format;
        bool igst;
        const char* layout;
    } routes[] = {{1, true, "RPTIGST_G"}, {4, false, "RPTZORMW_DIS"}};
    for (const auto& r : routes) {
        // 90 lines are enough for at least three pages, so there is a middle page that is neither
        // first nor last.
        PrintInput in = journal(r.format, 90);
        in.settings.dbDl = 20;
        in.settings.d_rpt_due_pt = 1;
        in.doc.payment.PAY_TOT_VL = 500;
        in.doc.payment.dues = 250.5;
        test::taxBill(in, 9, r.igst);
        const BillPrint p = printed(in);
        ASSERT_EQ(layoutName(p), QString::fromLatin1(r.layout));
        EXPECT_EQ(caption(p, "LBLSUND3"), QStringLiteral("Payment"));
        // The payment value carries a leading blank and the dues value below does not, so the two
        // must not be compared in the same form.
        EXPECT_EQ(caption(p, "LBLSUND33"), QStringLiteral(" 500.00"));
        EXPECT_EQ(caption(p, "LBLSUND4"), QStringLiteral("Dues"));
        EXPECT_EQ(caption(p, "LBLSUND44"), QStringLiteral("250.50"));
        const PageDocument doc = paginate(p.layout, p.lines);
        ASSERT_GE(doc.pages.size(), 3u) << r.layout;
        test::RecordingSink sink;
        // Replaying into the sink records which controls are drawn on each page. lblkot has to
        // appear on every page and LBLFOR on the last alone.
        replay(doc, sink);
        const int last = int(sink.pages.size()) - 1;
        for (int pg = 0; pg <= last; ++pg) {
            EXPECT_TRUE(sink.drew(pg, QStringLiteral("lblkot"))) << r.layout << " " << pg;
            EXPECT_EQ(sink.drew(pg, QStringLiteral("LBLFOR")), pg == last) << r.layout << pg;
        }
        const auto words = test::printedWords(doc);
        EXPECT_EQ(test::missingWords(words, {"TAX", "INVOICE", "SHREE", "RAJAN", "ITEM"}),
                  QStringList())
            << r.layout;
        EXPECT_EQ(test::missingWords(words, {"Payment", "Dues", "250.50", "Rupees"}, last),
                  QStringList())
            << r.layout;

        // Fills the layout afresh from the same input, so anything the first print left behind
        // would show as a changed or moved word.
        test::expectSamePrint(words, printed(in));
    }
}

TEST_F(StockInLayouts, EachLayoutPrintsItsAnchorWordsAndTheSameTwice)
{
    const struct {
        qint16 format;
        bool igst;
        int lines;
        const char* layout;
        // Words are split at blanks, so RPTZOR's "TAX/RETAIL" is a single entry, and a phrase has
        // to be listed word by word.
        std::vector<const char*> head, foot;  // on the first page, on the last
    } routes[] = {
        {8, true, 3, "RPTIGST_D", {"TAX", "INVOICE", "RAJAN", "ITEM"}, {"IGST", "Rupees", "NET"}},
        {8, false, 3, "RPTZORMW_D", {"TAX", "INVOICE", "RAJAN", "ITEM"}, {"CGST", "SGST", "NET"}},
        {1, true, 3, "RPTIGST_G", {"TAX", "INVOICE", "RAJAN", "ITEM"}, {"IGST", "Rupees", "NET"}},
        {1, false, 3, "RPTZOR", {"TAX/RETAIL", "INVOICE", "RAJAN", "ITEM"}, {"Rupees", "NET"}},
        {4, false, 3, "RPTZORMW", {"TAX", "INVOICE", "CREDIT", "RAJAN", "ITEM"}, {"SGST", "NET"}},
        {2, false, 3, "RPTZORA5", {"RAJAN", "ITEM"}, {"VAT", "Rupees", "NET"}},
        {4, false, 30, "RPTZORMW_DIS", {"TAX", "INVOICE", "RAJAN", "ITEM"}, {"SGST", "Rupees"}},
    };
    for (const auto& r : routes) {
        PrintInput in = journal(r.format, r.lines);
        in.settings.dbDl = 20;
        // A value of 1 sends the pages to the preview, where the recording output keeps them for
        // reading back.
        in.settings.D_RPT_PV = 1;
        test::taxBill(in, 18, r.igst);
        if (r.igst)
            in.doc.header.saleType = QStringLiteral("IGST");
        // The layout is checked on a separate fill, because the printing below is judged by its
        // error and its recorded pages.
        ASSERT_EQ(layoutName(printed(in)), QString::fromLatin1(r.layout));
        test::RecordingOutput out;
        for (int print = 0; print < 2; ++print)
            ASSERT_EQ(printSaleBill(in, out).error, QString()) << r.layout;
        // Has to hold before the two previews are read by index.
        ASSERT_EQ(out.previewed.size(), 2u) << r.layout;
        const auto first = test::printedWords(out.previewed[0]);
        const int last = int(out.previewed[0].pages.size()) - 1;
        EXPECT_EQ(test::missingWords(first, r.head), QStringList()) << r.layout;
        EXPECT_EQ(test::missingWords(first, r.foot, last), QStringList()) << r.layout;
        // A fatal failure inside a helper leaves only that helper; this macro makes it end the
        // test as well.
        ASSERT_NO_FATAL_FAILURE(test::expectSameWords(first, test::printedWords(out.previewed[1])))
            << r.layout;
    }
}

TEST_F(StockInLayouts, EveryRouteObeysThePreviewSettingAndTellsAFailingPrinter)
{
    for (qint16 format : {8, 1, 4}) {
        // A new output for each format keeps the counts below at one and clears the failure set in
        // the round before.
        test::RecordingOutput out;
        PrintInput in = journal(format);
        in.settings.D_RPT_PV = 1;
        EXPECT_EQ(printSaleBill(in, out).error, QString()) << format;
        EXPECT_EQ(out.previewed.size(), 1u) << format;
        in.settings.D_RPT_PV = 0;
        // Set only after the preview has succeeded. The printer's text comes back with "ERROR " in
        // front, and the failed attempt still counts as one print sent.
        out.failWith = QStringLiteral("no paper");
        EXPECT_EQ(printSaleBill(in, out).error, QStringLiteral("ERROR no paper")) << format;
        EXPECT_EQ(out.printed.size(), 1u) << format;
    }
}

}  // namespace
