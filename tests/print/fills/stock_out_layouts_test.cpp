// The stock-out entry on layouts D (RPTIGST_D and its own RPTEST) and G and on the page-by-page
// invoices: the choice, rows, headings, totals and their places, and long entries.
#include "bill_checks.h"
#include "engine/entry/doc_kinds.h"
#include "invoice_checks.h"
#include "print/engine/layout_json.h"
#include "print/engine/paginator.h"
#include "print/fills/compact_bill.h"
#include "print/fills/layout1_bill.h"
#include "print/fills/layout_d_bill.h"
#include "print/fills/layout_g_bill.h"
#include "print/fills/page_by_page_bill.h"
#include "print/fills/sale_bill_print.h"
#include "print/pdf_words.h"
#include "sale_bill_input.h"
#include "support/recording_output.h"
#include "support/sale_books.h"
#include "support/test_settings.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace lekha;
using namespace lekha::print;

namespace {

using test::footTops;
using test::igstLayout;
using test::pageRoutes;
using test::pagesOf;

// Prints stock-out entries of several sale types and formats and checks which layout is taken, how
// many rows it is padded to and where its totals stand. goodsOut() makes the entry from the
// fixture's bill, and tax() and discount() put amounts on it before a fill runs. Tests of the
// choice itself go through saleBillPrint or chooseLayout1; the others call PRT_D, PRT_G or the
// routes from pageRoutes() directly. RPTEST is also read as stored, so that a moved control is
// noticed apart from the fill. StoredStockOut, outside the fixture, saves an entry and prints it
// from the store.
class StockOutLayouts : public test::BillFillTest {
protected:
    // The sale type decides between the IGST and the other layouts and also the heading, while the
    // format picks the form; both must therefore be given before a fill is run.
    PrintInput goodsOut(const char* type, qint16 format, int lines = 2) const
    {
        return test::ofKind(bill(lines), entry::kStockOutKind, type, format);
    }
    // The amount is for one tax line and the entry's type decides which lines there are: a single
    // IGST line, or CGST and SGST with this amount on both. Callers comparing the two halve it
    // themselves, as with 91 and 45.5.
    static void tax(PrintInput& in, double each) { test::taxByType(in, each); }
    static void discount(PrintInput& in, double amount) { test::takeDiscount(in, amount); }
};

TEST_F(StockOutLayouts, LayoutDTakesRptestForEveryTypeButIgstAndFillsItsPage)
{
    // Below dbDl lines the page is padded up to dbDl, and a part row counts as a whole one, so
    // 15.5 gives 16. At 15 lines with dbDl 15 the entry is a long one: the page is filled by DTCU
    // instead, 40 giving 41 rows, and the page footer gets a height.
    const struct {
        const char* type;
        int lines;
        double dbDl;
        const char* layout;
        const char* heading;
        int rows;
        bool pageFooter;
    } cases[] = {
        {"IGST-TAXINCL.", 3, 15, "RPTIGST_D", "TAX INVOICE", 15, false},
        {"SGST-TAXINCL.", 3, 15, "RPTEST", "TAX INVOICE", 15, false},
        {"CHALLAN", 3, 15.5, "RPTEST", "CHALLAN", 16, false},
        {"BREAKAGE", 15, 15, "RPTEST", "BREAKAGE", 41, true},
    };
    for (const auto& c : cases) {
        PrintInput in = goodsOut(c.type, 8, c.lines);
        in.settings.dbDl = c.dbDl;
        in.settings.DTCU = 40;
        in.settings.DLFM = 721.5;
        const std::optional<BillPrint> p = saleBillPrint(in);
        ASSERT_TRUE(p && p->ok()) << c.type;
        EXPECT_EQ(layoutName(*p), QString::fromLatin1(c.layout)) << c.type;
        EXPECT_EQ(caption(*p, "LBLBLHD"), QString::fromLatin1(c.heading)) << c.type;
        EXPECT_EQ(p->lines.rowCount(), c.rows) << c.type;
        // KP must agree with the rows after padding, not with the number of items.
        EXPECT_EQ(p->KP, c.rows) << c.type;
        EXPECT_EQ(pageFooterHeight(*p) > 0, c.pageFooter) << c.type;
        // The left margin is a whole number, so 721.5 from the settings becomes 722.
        EXPECT_EQ(p->layout.layout().margins.left(), 722) << c.type;
        // Padding works from a copy of the row count, so the caller's dbDl keeps its fraction for
        // the next print.
        EXPECT_EQ(in.settings.dbDl, c.dbDl);
        expectNothingSkipped(*p);
    }
}

TEST_F(StockOutLayouts, RptestRulesEveryRowAndPrintsThePartyLinesItHasLabelsFor)
{
    // The entry is printed without and with a party GSTIN. The caption "GSTIN : " may appear only
    // together with a number; without one the whole line stays empty.
    for (const char* gstin : {"", "08AAACR1234A1Z1"}) {
        PrintInput in = goodsOut("BREAKAGE", 8, 4);
        in.settings.dbDl = 10;
        in.doc.party.PARTY_GSTIN = QString::fromLatin1(gstin);
        const BillPrint p = PRT_D(in);
        ASSERT_TRUE(p.ok());
        EXPECT_EQ(caption(p, "LBLPHD3"), QStringLiteral("NEAR BUS STAND"));
        EXPECT_TRUE(caption(p, "LBLPHD4").contains(u"DL-20B-123"));
        EXPECT_EQ(caption(p, "LBLPHD5"),
                  *gstin ? QStringLiteral("GSTIN : ") + QString::fromLatin1(gstin) : QString());

        // Ten rows, four of them items: every row carries its nine column rules.
        const PageDocument doc = paginate(p.layout, p.lines);
        // The count is taken from the drawn operations by row, not from the layout, because what
        // matters is that the padded rows below the items are ruled as well. A row drawn without
        // rules would be absent from the map, which the size check catches.
        std::map<int, int> rules;
        for (const Page& page : doc.pages) {
            for (const DrawOp& op : page.ops) {
                // get_if gives null for an operation of another kind, so texts and pictures are
                // passed over.
                const auto* line = std::get_if<LineOp>(&op);
                if (line && line->origin.section == SectionRole::Detail)
                    ++rules[line->origin.row];
            }
        }
        EXPECT_EQ(rules.size(), 10u);
        for (const auto& [row, count] : rules)
            EXPECT_EQ(count, 9) << row;
        const std::vector<test::PdfWord> words = test::printedWords(doc);
        EXPECT_EQ(test::missingWords(words, {"MRP", "BREAKAGE", "ITEM", "NEAR"}), QStringList());
        // The party does have a mobile number. RPTEST has no label to hold it, so it must not turn
        // up elsewhere on the page.
        EXPECT_FALSE(test::findWord(words, QStringLiteral("9447000000")));  // no mobile label
    }
}

// RPTEST as it is stored: the bands, the fixed texts and where the filled labels stand.
TEST_F(StockOutLayouts, RptestHoldsItsBandsAndControlsWhereTheyStand)
{
    const LoadedLayout l = loadLayout(QStringLiteral("RPTEST"));
    ASSERT_TRUE(l.ok());
    EXPECT_EQ(l.layout.width, 11220);
    // The heights are in the order of the stored bands, and the first field of the table below is
    // an index into the same order: 1 is the page header, 2 the detail, 3 the page footer and 4
    // the report footer.
    const int heights[] = {0, 6050, 220, 135, 6173};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(l.layout.sections[i].height, heights[i]) << i;
    // A control is checked against field when that is filled and otherwise, if it is a label,
    // against text. Lines and pictures are checked for place and visibility alone, so both texts
    // are left empty for them.
    struct R {
        int sec;
        const char* name;
        int left, top, width, height;
        const char* text;
        const char* field;
        bool visible;
    };
    const R rows[] = {
        {1, "Label5", 6000, 1629, 1701, 300, "Invoice No", "", true},
        {1, "Label9", 8650, 1629, 1140, 285, "Date", "", true},
        {1, "Label12", 120, 3734, 1725, 300, "Party Name", "", true},
        {1, "Label8", 100, 5500, 200, 255, "Sl. No.", "", true},
        {1, "Label6", 500, 5500, 3000, 300, "Particulars", "", true},
        {1, "Label1", 5350, 5500, 1025, 300, "MRP", "", true},
        {1, "Label4", 6600, 5500, 700, 300, "QTY.", "", true},
        {1, "Label10", 7450, 5500, 400, 300, "Unit", "", true},
        {1, "Label2", 8117, 5500, 1050, 300, "Price", "", true},
        {1, "Label25", 9325, 5500, 400, 300, "Disc %", "", true},
        {1, "Label14", 9850, 5500, 1200, 315, "Amount", "", true},
        {1, "LBLBLHD", 0, 1134, 11000, 300, "TAX/RETAIL INVOICE", "", true},
        {1, "LBL_BL_HD1_C", 6000, 2296, 2425, 300, "Challan No.", "", true},
        {1, "LBL_BL_HD3_C", 6000, 2963, 2425, 300, "Sales Person", "", true},
        {1, "LBL_BL_HD10_C", 8650, 2963, 2375, 285, "Payment Mode", "", true},
        {1, "LBL_BL_HD5_C", 8650, 3630, 2375, 300, "Cheq. Due Date", "", true},
        {1, "LBL_BL_HD6_C", 6000, 4297, 2425, 300, "Transport/Courrier", "", true},
        {1, "LBL_BL_HD7_C", 8650, 4297, 2375, 285, "Site/Location", "", true},
        {1, "LBL_BL_HD8_C", 6000, 4864, 2425, 300, "GR No/Docket No", "", true},
        {1, "LBLBHD5", 8650, 3870, 2375, 285, "", "", true},
        {1, "Image1", 0, 0, 2268, 1410, "", "", true},
        {2, "Text2", 100, 0, 200, 200, "", "SL", true},
        {2, "Text3", 500, 0, 4600, 200, "", "ITEM", true},
        {2, "Text1", 5350, 0, 1025, 200, "", "MRP", true},
        {2, "Text7", 6600, 0, 700, 200, "", "QTY", true},
        {2, "Text8", 7450, 0, 525, 200, "", "IST_UNIT", true},
        {2, "Text9", 8117, 0, 1050, 200, "", "PR_A_F_S", true},
        {2, "Text11", 9325, 0, 400, 200, "", "SDISP", true},
        {2, "Text6", 9850, 0, 1200, 200, "", "AMT_A_F_S", true},
        {3, "Line12", 45, 0, 11075, 0, "", "", true},
        {4, "Label20", 144, 2700, 1740, 200, "E.O &  E.", "", true},
        {4, "Label29", 8333, 4500, 2267, 300, "Authorised Signatory", "", true},
        {4, "Label21", 100, 5500, 11050, 250, "This is computer Generated Invoice", "", true},
        {4, "LBLSBV", 7931, 0, 1400, 0, "", "", false},
        {4, "LBL_SGST_TOT", 10065, 0, 600, 0, "", "", false},
        {4, "LBL_DIS_TOT", 6198, 0, 833, 240, "", "", false},
        {4, "LBL_G_TOT", 7131, 0, 700, 240, "", "", false},
        {4, "LBLTINC", 120, 800, 2265, 300, "", "", false},
        {4, "Label17", 5433, 0, 732, 240, "TOTAL", "", false},
        {4, "LBL_G_TOT_C", 7000, 330, 2400, 237, " ", "", true},
        {4, "LBL_G_TOT2", 9700, 330, 1300, 237, "", "", true},
        {4, "LBL_DIS_C", 7000, 625, 2400, 240, " ", "", true},
        {4, "LBLSUND1", 7000, 910, 2400, 224, " ", "", true},
        {4, "LBL_TX_SGST_C", 7000, 1483, 2400, 218, "", "", true},
        {4, "LBLTOT_ATXV", 9700, 1783, 1300, 240, "", "", true},
        {4, "LBLSUND3", 7000, 2500, 2400, 335, "", "", true},
        {4, "LBL_TOT_AD_C", 7000, 3165, 2400, 250, " ", "", true},
        {4, "LBLTAX", 100, 567, 6165, 300, "", "", true},
        {4, "LBLTIN", 2592, 800, 3969, 300, "", "", true},
        {4, "LBLCST", 2592, 1200, 3969, 600, "", "", true},
        {4, "lblnump", 150, 3000, 10825, 300, "", "", true},
        {4, "LBLTM4", 120, 3967, 5900, 300, "", "", true},
        {4, "LBLFOR", 6804, 3402, 3966, 300, "", "", true},
        {4, "Line16", 45, 5250, 11075, 0, "", "", true},
    };
    for (const R& r : rows) {
        const Control* found = nullptr;
        // Names are compared without regard to case, as the stored layout mixes spellings such as
        // lblnump and LBLSBV.
        for (const Control& c : l.layout.sections[r.sec].controls)
            if (c.name.compare(QString::fromLatin1(r.name), Qt::CaseInsensitive) == 0)
                found = &c;
        ASSERT_TRUE(found) << r.name;
        // Comparing rectangles checks the four measures at once and prints all of them when one is
        // off.
        EXPECT_EQ(QRect(found->left, found->top, found->width, found->height),
                  QRect(r.left, r.top, r.width, r.height))
            << r.name;
        EXPECT_EQ(found->visible, r.visible) << r.name;
        // A bound control shows data, so its field name matters and its caption is not looked at.
        if (*r.field) {
            EXPECT_EQ(found->field, QString::fromLatin1(r.field)) << r.name;
        } else if (found->kind == ControlKind::Label) {
            EXPECT_EQ(found->caption, QString::fromLatin1(r.text)) << r.name;
        }
    }
    // Labels and lines of each band: 46 and 19 in the page header, 9 lines in the detail, the
    // page footer's closing rule, 43 labels and 5 lines in the report footer.
    const std::pair<SectionRole, std::pair<int, int>> counts[] = {
        {SectionRole::PageHeader, {46, 19}},
        {SectionRole::Detail, {0, 9}},
        {SectionRole::PageFooter, {0, 1}},
        {SectionRole::ReportFooter, {43, 5}},
    };
    // The table above names a selection of the controls. The counts notice a label or rule that
    // was added or lost without being named there.
    for (const auto& [role, expected] : counts) {
        int labels = 0, lines = 0;
        for (const Control& c : l.layout.section(role).controls) {
            // The comparison counts as 1 or 0, so a control adds to at most one of the two sums.
            labels += c.kind == ControlKind::Label;
            lines += c.kind == ControlKind::Line;
        }
        EXPECT_EQ(std::pair(labels, lines), expected) << int(role);
    }
}

TEST_F(StockOutLayouts, LayoutDPlacesItsTotalsAndRoundsTheNetFromItsValue)
{
    // With a discount and a sundry the subtotal label is shown and the foot begins at 2100;
    // without them it is hidden and the foot begins at 1500. The foot lines keep their distance of
    // 300 in both cases, so they move as a block.
    const struct {
        bool sundry, discount;
        bool subTotal;
        std::vector<int> foot;
    } cases[] = {
        {true, true, true, {2100, 2400, 2700}},
        {false, false, false, {1500, 1800, 2100}},
    };
    for (const auto& c : cases) {
        PrintInput in = goodsOut("IGST", 8);
        in.doc.totals.TOT = 1000;
        if (c.discount)
            discount(in, 60);
        tax(in, 90);
        if (c.sundry)
            test::addSundries(in, 1);
        const BillPrint p = PRT_D(in);
        ASSERT_TRUE(p.ok());
        EXPECT_EQ(shown(p, "LBL_TOT_AD_C"), c.subTotal);
        if (c.subTotal) {
            EXPECT_EQ(top(p, "LBL_TOT_AD_C"), 940);
        }
        EXPECT_EQ(footTops(p, 3), c.foot) << c.sundry;
    }

    PrintInput sub = goodsOut("IGST", 8);
    sub.doc.totals.TOT = 1000;
    // The subtotal is the goods less the discount, 1000 - 250.5 = 749.50. It keeps its paise,
    // since rounding belongs to the net alone.
    discount(sub, 250.5);
    tax(sub, 10);
    BillPrint p = PRT_D(sub);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(caption(p, "LBL_TOT_AD_V"), QStringLiteral("749.50"));

    // The paise show the distance to the nearest rupee, not the paise of the net: 1234.60 goes up
    // to 1235 and needs .40, while 1234.49 goes down to 1234 and drops .49.
    const struct {
        double NETTOT;
        const char* caption;
        const char* paise;
    } rounds[] = {{1234.60, "Round off (+)", ".40"}, {1234.49, "Round off (-)", ".49"}};
    for (const auto& r : rounds) {
        PrintInput in = goodsOut("SGST-TAXINCL.", 8);
        in.doc.totals.NETTOT = r.NETTOT;
        // A summary row holds the two halves of the tax. The printed line adds them up: 2.5 + 2.5
        // = 5 % and 25 + 25 = 50 on the taxable 1000.
        in.doc.totals.summary.rates[0] = {2.5, 1000, 25, 2.5, 25};
        p = PRT_D(in);
        ASSERT_TRUE(p.ok());
        EXPECT_EQ(caption(p, "LBLSUND1"), QString::fromLatin1(r.caption));
        EXPECT_EQ(caption(p, "LBLSUND11"), QString::fromLatin1(r.paise));
        EXPECT_EQ(caption(p, "LBLTAX"), QStringLiteral("Sale @ 5 % on 1000. GST = 50."));
    }
}

TEST_F(StockOutLayouts, OnlyLayoutDBeginsItsSundryLinesInCapitals)
{
    // Layout D writes LESS and ADD; the other layouts write "less" in small letters but "Add" with
    // a capital. The two blanks after the name stay in all of them, so the texts must be compared
    // exactly.
    const struct {
        const char* type;
        qint16 format;
        const char* layout;
        const char* deducting;
        const char* adding;
    } cases[] = {
        {"BREAKAGE", 8, "RPTEST", "LESS FREIGHT1  ", "ADD FREIGHT2  "},
        {"IGST", 8, "RPTIGST_D", "LESS FREIGHT1  ", "ADD FREIGHT2  "},
        {"BREAKAGE", 4, "RPTZORMW", "less FREIGHT1  ", "Add FREIGHT2  "},
        {"IGST", 1, "RPTIGST_G", "less FREIGHT1  ", "Add FREIGHT2  "},
        {"SGST", 1, "RPTZOR", "less FREIGHT1  ", "Add FREIGHT2  "},
    };
    for (const auto& c : cases) {
        PrintInput in = goodsOut(c.type, c.format);
        test::addSundries(in, 2);
        // Only the first sundry is made a deducting one. The second stays as addSundries left it
        // and prints as an addition, so one print shows both words.
        in.doc.sundries[0].sun_type = QStringLiteral("Substractive");
        const std::optional<BillPrint> p = saleBillPrint(in);
        ASSERT_TRUE(p && p->ok()) << c.layout;
        ASSERT_EQ(layoutName(*p), QString::fromLatin1(c.layout));
        EXPECT_EQ(caption(*p, "LBLSUND1"), QString::fromLatin1(c.deducting)) << c.layout;
        EXPECT_EQ(caption(*p, "LBLSUND2"), QString::fromLatin1(c.adding)) << c.layout;
    }
}

TEST_F(StockOutLayouts, LayoutGTakesItsLayoutAndRowsPerPrintAndNotesTheRates)
{
    // Twenty lines at dbDl 20 take the page-by-page route and 19 do not, though both IGST cases
    // print on RPTIGST_G; the route therefore has to be checked apart from the layout name. On
    // format 4 the margin takes 700 / 250 = 2.8 rows, and 20 - 2.8 = 17.2 is filled up to 18.
    // Eighteen lines then reach the page's end and move the entry to RPTZORMW_DIS.
    const struct {
        const char* type;
        qint16 format;
        int lines;
        const char* layout;
        int rows;
        Layout1 route;
    } cases[] = {
        {"IGST", 1, 20, "RPTIGST_G", 20, Layout1::PageByPageIgst},
        {"IGST", 1, 19, "RPTIGST_G", 20, Layout1::Igst},
        {"BREAKAGE", 4, 3, "RPTZORMW", 18, Layout1::DotMatrix},
        {"BREAKAGE", 4, 18, "RPTZORMW_DIS", 18, Layout1::PageByPageSgst},
        {"BREAKAGE", 0, 3, "RPTZORA5", 15, Layout1::A5},
        {"EXPIRY", 2, 3, "RPTZORA5", 15, Layout1::A5},
        {"SGST", 7, 3, "RPTZORA5", 15, Layout1::A5},
        {"SGST", 1, 3, "RPTZOR", 15, Layout1::Retail},
    };
    for (const auto& c : cases) {
        PrintInput in = goodsOut(c.type, c.format, c.lines);
        in.settings.DFTM = 700;
        in.settings.DHECA = 250;
        // chooseLayout1 is asked before PRT_G runs, so a wrong layout below can be told apart from
        // a wrong choice of route.
        EXPECT_EQ(chooseLayout1(in, c.lines).layout, c.route) << c.layout << " " << c.lines;
        // The second print must find the same rows as the first: an 18 carried over as the new
        // dbDl would lead to a shorter page.
        for (int print = 0; print < 2; ++print) {
            const std::optional<BillPrint> p = PRT_G(in);
            ASSERT_TRUE(p && p->ok()) << c.layout;
            EXPECT_EQ(layoutName(*p), QString::fromLatin1(c.layout))
                << c.type << c.format << c.lines;
            EXPECT_EQ(p->lines.rowCount(), c.rows) << c.layout << " " << c.lines;
        }
        EXPECT_EQ(in.settings.dbDl, 20);
    }

    // A zero line height leaves the page its dbDl rows.
    PrintInput flat = goodsOut("BREAKAGE", 4, 3);
    // The margin is turned into rows by dividing by DHECA, which has no result at 0. The margin of
    // 700 is then left out of account and the page has its full 20 rows.
    flat.settings.DHECA = 0;
    flat.settings.DFTM = 700;
    const std::optional<BillPrint> p = PRT_G(flat);
    ASSERT_TRUE(p && p->ok());
    EXPECT_EQ(p->lines.rowCount(), 20);

    PrintInput rates = goodsOut("SGST-TAXINCL.", 4);
    // The halves are added here as on layout D: 9 + 9 = 18 % and 45 + 45 = 90 on 500.
    rates.doc.totals.summary.rates[0] = {9, 500, 45, 9, 45};
    const std::optional<BillPrint> g = PRT_G(rates);
    ASSERT_TRUE(g && g->ok());
    EXPECT_EQ(caption(*g, "LBLTAX"), QStringLiteral("Sale @ 18 % on 500. GST = 90."));
    EXPECT_EQ(caption(*g, "LBLBLHD"), QStringLiteral("TAX INVOICE"));
}

TEST_F(StockOutLayouts, ThePagePrintsFillTheirTaxNumberJurisdictionAndSummary)
{
    for (const auto& [layout, route] : pageRoutes()) {
        const bool igst = igstLayout(layout);
        // Thirty lines make the entry long enough to need the page-by-page prints. The type must
        // match the layout, since it decides which tax lines are filled.
        PrintInput in = goodsOut(igst ? "IGST" : "SGST", 4, 30);
        in.doc.totals.TOT = 3000;
        // Both branches carry the same tax in all, 91 or 45.5 + 45.5, so the figures differ only
        // by how they are split.
        tax(in, igst ? 91 : 45.5);
        in.doc.header.number = 7;
        in.company.D_INV_SER = QStringLiteral("BE/");
        in.company.CMP_DIST_STATE = QStringLiteral("Jaipur, Rajasthan");
        // A payment is put on the entry on purpose: the empty third foot line below then proves
        // that the setting holds it back, and not the lack of an amount.
        in.doc.payment.PAY_TOT_VL = 1000;
        BillPrint p = route(in);
        ASSERT_TRUE(p.ok()) << layout;
        EXPECT_EQ(caption(p, "LBLBLHD"), QStringLiteral("TAX INVOICE")) << layout;
        // The series text stands directly before the number, with nothing put between them.
        EXPECT_EQ(caption(p, "lblkot"), QStringLiteral("BE/7")) << layout;
        EXPECT_EQ(caption(p, "LBLJUR"), QStringLiteral("Subject to Jaipur Jurisdiction"));
        EXPECT_EQ(caption(p, "LBL_TX_CGST_C"), igst ? "ADD IGST " : "ADD CGST ") << layout;
        EXPECT_EQ(caption(p, "LBL_TX_CGST_V"), igst ? "91.00" : "45.50") << layout;
        EXPECT_EQ(top(p, "LBL_TX_CGST_V"), 900) << layout;
        if (!igst) {
            // This caption has no blank at its end, unlike "ADD CGST " beside it.
            EXPECT_EQ(caption(p, "LBL_TX_SGST_C"), QStringLiteral("ADD SGST"));
            EXPECT_EQ(top(p, "LBL_TX_SGST_V"), 1200) << layout;
        }
        // No sundries: the round off, then the net; no payment line while d_rpt_due_pt is 0.
        EXPECT_EQ(caption(p, "LBLSUND1"), QStringLiteral("Round off (-)")) << layout;
        EXPECT_EQ(caption(p, "LBLSUND2"), QStringLiteral("NET AMOUNT")) << layout;
        EXPECT_EQ(caption(p, "LBLSUND3"), QString()) << layout;

        // One leading blank is enough to leave the jurisdiction word empty. The fill is run again
        // on the same input, so the new text must replace Jaipur and not be joined to it.
        in.company.CMP_DIST_STATE = QStringLiteral(" Jaipur");
        p = route(in);
        ASSERT_TRUE(p.ok());
        EXPECT_EQ(caption(p, "LBLJUR"), QStringLiteral("Subject to  Jurisdiction")) << layout;
    }
}

TEST_F(StockOutLayouts, TheDotMatrixPagesKeepTheirHeadingFontAndTheGPagesTakeTheSetting)
{
    // These two layouts keep the heading size they are stored with; D_HD_FNT_SZ must not reach
    // them. The remaining layouts in the loop take its 18.
    const std::set<QString> dotMatrix = {QStringLiteral("RPTIGST_DMP"),
                                         QStringLiteral("RPTZORM_DMP_DIS")};
    for (const auto& [layout, route] : pageRoutes()) {
        const QString name = QString::fromLatin1(layout);
        if (name.endsWith(u"_D"))
            continue;  // layout D's own pages, not this entry's
        PrintInput in = goodsOut(igstLayout(layout) ? "IGST" : "SGST", 4, 30);
        in.settings.D_HD_FNT_SZ = 18;
        const BillPrint p = route(in);
        ASSERT_TRUE(p.ok()) << layout;
        // The layout is loaded afresh to learn the stored size, because the copy inside the print
        // may already have been changed by the fill.
        const LoadedLayout stored = loadLayout(name);
        ASSERT_TRUE(stored.ok()) << layout;
        const Control* storedName = nullptr;
        for (const Control& c : stored.layout.section(SectionRole::PageHeader).controls) {
            if (c.name.compare(QStringLiteral("LBLCHD1"), Qt::CaseInsensitive) == 0)
                storedName = &c;
        }
        // Both the control and its font are tested before the size is read, as a control may be
        // found without a font of its own.
        ASSERT_TRUE(storedName && storedName->font) << layout;
        const Control* printed = p.layout.control(QStringLiteral("LBLCHD1"));
        ASSERT_TRUE(printed && printed->font) << layout;
        EXPECT_EQ(printed->font->size, dotMatrix.count(name) ? storedName->font->size : 18.0)
            << layout;
    }
}

TEST_F(StockOutLayouts, ALongEntryRepeatsItsHeaderOnEveryPageAndEndsWithItsFooterOnce)
{
    for (const auto& [layout, route] : pageRoutes()) {
        PrintInput in = goodsOut(igstLayout(layout) ? "IGST" : "BREAKAGE", 4, 60);
        const BillPrint p = route(in);
        ASSERT_TRUE(p.ok()) << layout;
        SCOPED_TRACE(layout);
        // The words are looked for singly, so an IGST page is recognised by TAX alone, while a
        // BREAKAGE entry is headed by its own type.
        const char* heading = igstLayout(layout) ? "TAX" : "BREAKAGE";
        // The first list must be on every page and the second on the last. 6,000.00 is the sum of
        // the 60 lines at 100.00, so it also shows that no line was lost between the pages.
        test::expectOnEveryPageAndTheLast(p, {heading, "SHREE", "RAJAN", "1042", "15/07/2025"},
                                          {"6,000.00", "Rupees", "once", "Subject"});
    }
}

TEST_F(StockOutLayouts, EveryRouteObeysThePreviewSettingAndPaddingIsBounded)
{
    // The cases cover layout D, G and 1 as well as formats 3, 5 and 6, with entries shorter and
    // longer than a page. Formats 3, 5 and 6 do print for a stock-out entry, whereas the stock
    // journal prints nothing on them.
    const struct {
        const char* type;
        qint16 format, D_ST_AD_SALE;
        int lines;
    } cases[] = {
        {"IGST", 8, 0, 3},     {"BREAKAGE", 8, 0, 3},  {"IGST", 1, 0, 3},     {"IGST", 1, 0, 25},
        {"BREAKAGE", 4, 0, 3}, {"BREAKAGE", 4, 0, 25}, {"SGST", 2, 0, 3},     {"SGST", 1, 0, 3},
        {"IGST", 1, 1, 25},    {"SGST", 4, 1, 25},     {"BREAKAGE", 3, 0, 3}, {"SGST", 5, 0, 3},
        {"BREAKAGE", 6, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << c.format << c.lines);
        for (qint16 preview : {0, 1}) {
            PrintInput in = goodsOut(c.type, c.format, c.lines);
            in.settings.D_ST_AD_SALE = c.D_ST_AD_SALE;
            in.settings.D_RPT_PV = preview;
            // D_RPT_PV 0 must send the entry to the printer and 1 to the preview, whichever fill
            // made it.
            test::expectPrintedOrPreviewed(in, preview);
        }
    }

    // Settings out of all reason still give a bounded page.
    for (qint16 format : {8, 4, 1, 3}) {
        PrintInput in = goodsOut("BREAKAGE", format, 3);
        in.settings.dbDl = 1e9;
        in.settings.DTCU = 32767;
        in.settings.D_ST_AD_SALE = 1;
        // The fill is called directly by format. D_ST_AD_SALE is 1, so formats 4 and 1 belong to
        // layout 1 and go through PRT1.
        const BillPrint p = format == 8 ? PRT_D(in) : format == 3 ? compactBill3(in) : *PRT1(in);
        ASSERT_TRUE(p.ok()) << format;
        EXPECT_LE(p.lines.rowCount(), 1001) << format;
    }
}

}  // namespace

// A stored entry printed on layouts D and G from the store, twice the same.
TEST(StoredStockOut, LayoutsDAndGPrintTheStoredEntryTheSameEachTime)
{
    test::SaleBooks books;
    ASSERT_TRUE(books.file.ok());
    entry::Document doc = test::saleBill(5, {test::saleLine("Pen", 2, 50, 12)}, "BREAKAGE");
    doc.header.orderNumber = QStringLiteral("77");
    doc.header.orderDate = QStringLiteral("10/07/2025");
    ASSERT_TRUE(test::storeAs(entry::kStockOutKind, doc).saved);
    test::session().COMP_N = QStringLiteral("SHREE GANESH TRADERS");
    test::settings().D_RPT_PV = 1;
    // At 0 the formats 1, 4 and 2 below go to layout G, while 8 goes to layout D regardless.
    test::settings().D_ST_AD_SALE = 0;
    // This setting lets the order number and date be printed; without it the check for format 8
    // would find neither.
    test::settings().D_OD_NO_P = 1;
    test::settings().dbDl = 20;

    for (qint16 format : {8, 1, 4, 2}) {
        test::settings().RPT_NO = format;
        // The entry is read from the store and printed twice; the words that come back are
        // searched for the heading, the item, the party and the company.
        const auto first = test::storedPrintedTwice(entry::kStockOutKind, 5);
        // The retail layouts of G keep their own heading for a type they do not know.
        const char* heading = format == 1 || format == 2 ? "TAX/RETAIL" : "BREAKAGE";
        // pagesOf lists the pages a word stands on, so an empty list means that it was not printed
        // at all.
        for (const char* word : {heading, "Pen", "Ravi", "SHREE"})
            EXPECT_FALSE(pagesOf(first, QString::fromLatin1(word)).empty()) << format << word;
        if (format == 8) {  // the order as stored, in the bill head
            EXPECT_EQ(test::missingWords(first, {"Order", "77", "10/07/2025"}), QStringList());
        }
    }
}
