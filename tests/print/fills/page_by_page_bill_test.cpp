// The long sale bills printed page by page: the choice, the four new layouts and their fills.
#include "print/fills/page_by_page_bill.h"

#include "bill_checks.h"
#include "engine/base/format.h"
#include "invoice_checks.h"
#include "print/engine/layout_json.h"
#include "print/engine/paginator.h"
#include "print/fills/layout_g_bill.h"
#include "print/fills/sale_bill_print.h"
#include "print/pdf_words.h"
#include "print/recording_sink.h"
#include "sale_bill_input.h"
#include "support/recording_output.h"

#include <gtest/gtest.h>

#include <QFile>

#include <array>
#include <functional>
#include <map>

using namespace lekha;
using namespace lekha::print;

namespace {

using Named = test::NamedRoute;
using test::igstLayout;

// Each entry pairs a layout name with the function that prints through it. Tests loop over this
// table, so a route added there is covered by those loops without changes here.
const std::vector<Named>& routes()
{
    return test::pageRoutes();
}

// Tests build an input with longBill, adjust it, print it through on, and then read the filled
// labels back from the returned BillPrint or paginate it into pages and words.
class PageByPageBill : public test::BillFillTest {
protected:
    // A long bill for `layout`'s route: IGST or CGST/SGST at 9 a line each side, format 4.
    PrintInput longBill(const char* layout, int lines = 30) const
    {
        PrintInput in = bill(lines);
        in.settings.RPT_NO = 4;
        // The layout's name decides the family: 1 for names containing DMP, 0 for the G and D
        // ones. on() picks its route by name, but saleBillPrint chooses by this setting, so tests
        // of that choice set it themselves.
        in.settings.D_ST_AD_SALE = QByteArray(layout).contains("DMP") ? 1 : 0;
        in.settings.dbDl = 20;
        in.company.CADD9 = QStringLiteral("SBI KOTTAYAM 12345");
        in.company.CADD10 = QStringLiteral("32010000000");
        in.company.CMP_DIST_STATE = QStringLiteral("KOTTAYAM, KERALA");
        in.company.TAX_NO_LABEL = QStringLiteral("GSTIN NO.");
        in.company.BANK_LABEL = QStringLiteral("Bank Details : ");
        in.doc.party.PARTY_GSTIN = QStringLiteral("32AAACR1234A1Z1");
        in.doc.party.PARTY_DL_NO = QStringLiteral("DL-20B-123");
        // The tax grows with the line count: 10 lines give 90, charged once as IGST or once each
        // as CGST and SGST. Gross 1,000 therefore becomes 1,090 or 1,180, the totals the footer
        // tests expect.
        test::taxBill(in, 9.0 * lines, igstLayout(layout));
        return in;
    }
    // Prints through one named route and checks that it reported no error and used that layout.
    // These checks are not fatal, so the print is returned even when one fails. An unknown name
    // records a failure and returns an empty print.
    static BillPrint on(const char* layout, const PrintInput& in)
    {
        for (const Named& r : routes()) {
            // Compares the text, as two equal names need not share a pointer.
            if (qstrcmp(r.layout, layout) == 0) {
                BillPrint p = r.print(in);
                EXPECT_EQ(p.error, QString()) << layout;
                EXPECT_EQ(p.layout.layout().name, QString::fromLatin1(layout));
                return p;
            }
        }
        ADD_FAILURE() << layout;
        return {};
    }
    // Appends a sundry and moves the net by the same amount, so the bill still adds up. Callers
    // rely on the row being last when they set its percentage through back(), and anything
    // computed from NETTOT has to come after this call.
    static void addSundry(PrintInput& in, const char* name, double amount, bool adds = true)
    {
        entry::SundryRow s;
        s.sun_name = QString::fromLatin1(name);
        s.sun_amt = amount;
        s.sun_type = adds ? QString::fromLatin1(entry::kAdditive) : QStringLiteral("Substractive");
        in.doc.sundries.push_back(s);
        in.doc.totals.NETTOT += adds ? amount : -amount;
    }
    static std::vector<QString> footCaptions(const BillPrint& p, int count)
    {
        std::vector<QString> out;
        for (int n = 1; n <= count; ++n)
            out.push_back(caption(p, QStringLiteral("LBLSUND%1").arg(n).toLatin1().constData()));
        return out;
    }
    static std::vector<int> footTops(const BillPrint& p, int count)
    {
        std::vector<int> out;
        for (int n = 1; n <= count; ++n)
            out.push_back(top(p, QStringLiteral("LBLSUND%1%1").arg(n).toLatin1().constData()));
        return out;
    }
};

}  // namespace

TEST_F(PageByPageBill, TheRowCountAgainstThePageChoosesOnePageOrPageByPage)
{
    // A bill with fewer rows than the capacity goes on one page and is padded with blanks; one
    // that reaches the capacity goes page by page with its own rows. With dbDl 20, 19 lines print
    // as 20 rows on RPTZORM_DMP, while 20 lines move to RPTZORM_DMP_DIS. RPTIGST_G serves both
    // ways, so there the row count alone tells them apart: 20 lines are padded to 21, and 21 stay
    // 21.
    const struct {
        bool igst;
        qint16 D_ST_AD_SALE;
        int lines;
        double dbDl, DFTM;
        qint16 DHECA;
        const char* layout;
        int rows;  // printed rows: one page padded, page by page as they are
    } cases[] = {
        {true, 1, 20, 20.5, 0, 0, "RPTIGST", 21},  // KP 20: one blank row, one page
        {true, 1, 21, 20.5, 0, 0, "RPTIGST_DMP", 21},
        {true, 0, 20, 20.5, 0, 0, "RPTIGST_G", 21},
        {true, 0, 21, 20.5, 0, 0, "RPTIGST_G", 21},
        {true, 1, 20, 20, 0, 0, "RPTIGST_DMP", 20},  // KP equal to dbDl
        {false, 1, 19, 20, 0, 0, "RPTZORM_DMP", 20},
        {false, 1, 20, 20, 0, 0, "RPTZORM_DMP_DIS", 20},  // DHECA 0: the capacity is dbDl
        {false, 0, 20, 20, 0, 0, "RPTZORMW_DIS", 20},
        {false, 1, 16, 20, 1000, 240, "RPTZORM_DMP_DIS", 16},  // 20 less 4 margin rows
        {false, 0, 15, 20, 1000, 240, "RPTZORMW", 16},
    };
    for (const auto& c : cases) {
        PrintInput in = longBill(c.igst ? "RPTIGST" : "RPTZOR", c.lines);
        in.settings.D_PG_BT_AD = 0;
        in.settings.D_ST_AD_SALE = c.D_ST_AD_SALE;
        in.settings.dbDl = c.dbDl;
        in.settings.DFTM = c.DFTM;
        in.settings.DHECA = c.DHECA;
        // The margin rows must come off a copy of dbDl. In the DFTM 1000, DHECA 240 cases the
        // capacity is 20 less 4, which is 16. If that were written back, a second print would
        // start from 16 and reach 12, and the 15-line bill would switch to page by page.
        for (int twice = 0; twice < 2; ++twice) {  // the capacity is the same on every print
            const std::optional<BillPrint> p = saleBillPrint(in);
            // Fatal because the optional is dereferenced right below.
            ASSERT_TRUE(p.has_value()) << c.layout;
            EXPECT_EQ(p->layout.layout().name, QString::fromLatin1(c.layout)) << c.lines;
            EXPECT_EQ(p->lines.rowCount(), c.rows) << c.layout << " " << c.lines;
            EXPECT_EQ(in.settings.dbDl, c.dbDl);
            expectNothingSkipped(*p);
        }
    }
}

TEST_F(PageByPageBill, TheMarginsAreWholeTwipsAHalfToTheEvenOne)
{
    for (const Named& r : routes()) {
        PrintInput in = longBill(r.layout);
        // The halves tell the rounding methods apart. 720.5 goes down to 720 and 721.5 up to 722,
        // each to the even neighbour. Rounding halves up would give 721 for the first, and cutting
        // off the fraction would give 721 for the second.
        in.settings.DTPM = 720.5;
        in.settings.DFTM = 721.5;
        in.settings.DLFM = 250.5;
        in.settings.DRTM = 1440;
        const BillPrint p = on(r.layout, in);
        const QMargins m = p.layout.layout().margins;
        EXPECT_EQ(m.top(), 720) << r.layout;
        EXPECT_EQ(m.bottom(), 722) << r.layout;
        EXPECT_EQ(m.left(), 250) << r.layout;
        EXPECT_EQ(m.right(), 1440) << r.layout;
    }
}

TEST_F(PageByPageBill, TheFootLinesRoundTheNetAndEveryOnePrints)
{
    // The first foot line shows the distance to the rounded net and the second the rounded net.
    // 100.50 goes up by .50 to 101.00, so a half rounds up here, not to the even 100. 100.49 goes
    // down by .49 to 100.00.
    const struct {
        double net;
        const char* roundOff;
        const char* paise;
        const char* rupees;
    } nets[] = {
        {100.50, "Round off (+)", ".50", "101.00"},
        {100.49, "Round off (-)", ".49", "100.00"},
    };
    for (const Named& r : routes()) {
        for (const auto& c : nets) {
            PrintInput in = longBill(r.layout);
            // Overwrites the net directly, leaving the lines and taxes alone, because the foot
            // lines start from NETTOT.
            in.doc.totals.NETTOT = c.net;
            const BillPrint p = on(r.layout, in);
            EXPECT_EQ(caption(p, "LBLSUND1"), QString::fromLatin1(c.roundOff)) << r.layout;
            EXPECT_EQ(caption(p, "LBLSUND11"), QString::fromLatin1(c.paise)) << r.layout;
            EXPECT_EQ(caption(p, "LBLSUND2"), QStringLiteral("NET AMOUNT")) << r.layout;
            EXPECT_EQ(caption(p, "LBLSUND22"), QString::fromLatin1(c.rupees)) << r.layout;
        }
        // Nothing paid, 500 due: the dues follow the net.
        PrintInput dues = longBill(r.layout);
        dues.settings.d_rpt_due_pt = 1;
        dues.doc.payment.dues = 500;
        BillPrint p = on(r.layout, dues);
        // Round off and the net take the first two lines, so the dues land on the third.
        EXPECT_EQ(caption(p, "LBLSUND3"), QStringLiteral("Dues")) << r.layout;
        EXPECT_EQ(caption(p, "LBLSUND33"), QStringLiteral("500.00")) << r.layout;

        // A percentage and an absolute deduction: both "less", only the first with "@".
        PrintInput less = longBill(r.layout);
        addSundry(less, "CASH DISC", 20, false);
        // Must follow its own addSundry at once, since back() is whichever row was added last.
        // ROUNDING gets no percentage and so prints without the "@" part.
        less.doc.sundries.back().sun_per = 2;
        less.doc.sundries.back().mark = QStringLiteral("%");
        addSundry(less, "ROUNDING", 5, false);
        p = on(r.layout, less);
        EXPECT_EQ(caption(p, "LBLSUND1"), QStringLiteral("less CASH DISC  @ 2 % ")) << r.layout;
        EXPECT_EQ(caption(p, "LBLSUND2"), QStringLiteral("less ROUNDING  ")) << r.layout;

        // Three sundries, payment and dues, previous dues: nine lines, the net among them.
        PrintInput nine = longBill(r.layout);
        nine.settings.d_rpt_due_pt = 1;
        nine.settings.D_prv_bal_show = 1;
        // The sundries go in before the dues are computed, because each one raises NETTOT by 10
        // and the dues are the net less the 1,500 paid.
        addSundry(nine, "FREIGHT", 10);
        addSundry(nine, "PACKING", 10);
        addSundry(nine, "LOADING", 10);
        nine.doc.payment.PAY_TOT_VL = 1500;
        nine.doc.payment.dues = nine.doc.totals.NETTOT - 1500;
        nine.previousDues = 250;
        p = on(r.layout, nine);
        const std::vector<QString> captions = footCaptions(p, 9);
        // These indexes are one below the line numbers: 4 is the fifth line, after three sundries
        // and the round off. With previous dues on the bill the net is headed "Current Bill
        // Amount" instead of "NET AMOUNT".
        EXPECT_EQ(captions[4], QStringLiteral("Current Bill Amount")) << r.layout;
        EXPECT_EQ(captions[5], QStringLiteral("Payment")) << r.layout;
        EXPECT_EQ(captions[8], QStringLiteral("Grand Total")) << r.layout;
        // The payment prints with a leading space and no decimals or grouping, unlike the dues,
        // which print as "500.00".
        EXPECT_EQ(caption(p, "LBLSUND66"), QStringLiteral(" 1500")) << r.layout;
        const std::vector<int> tops = footTops(p, 9);
        // Nine lines must not overlap, so each sits at least 300 twips below the one before.
        for (int n = 1; n < 9; ++n)
            EXPECT_GE(tops[n], tops[n - 1] + 300) << r.layout << " " << n;
        // Filled captions alone don't prove that a line prints, so the words are also looked up in
        // the paginated output.
        const std::vector<test::PdfWord> w = test::printedWords(paginate(p.layout, p.lines));
        for (const char* word : {"LOADING", "Current", "Payment", "Previous", "Grand"})
            EXPECT_TRUE(
                std::any_of(w.begin(), w.end(),
                            [&](const test::PdfWord& x) { return x.text == QLatin1String(word); }))
                << r.layout << " " << word;
        expectNothingSkipped(p);
    }
}

// A sundry's name cell holding only blanks is a filled row: its line prints with an empty name,
// so the lines printed add up to the net that counts it.
TEST_F(PageByPageBill, ASundryNamedOnlyByBlanksPrintsWithAnEmptyName)
{
    for (const Named& r : routes()) {
        PrintInput in = longBill(r.layout);
        // This 150 and the DISC of 150 cancel out, which leaves the REBATE of 20 as the only
        // change to the net.
        addSundry(in, "   ", 150);
        addSundry(in, "DISC", 150, false);
        // Gives a percentage to the two sundries added so far. REBATE is added after the loop so
        // that it stays without one.
        for (entry::SundryRow& s : in.doc.sundries) {
            s.sun_per = 5;
            s.mark = QStringLiteral("%");
        }
        addSundry(in, "REBATE", 20, false);
        const BillPrint p = on(r.layout, in);
        const std::vector<QString> captions = footCaptions(p, 4);
        // The three spaces after "Add" are the one following the word and the two following the
        // name, with nothing between them. A name printed with its own blanks would give six.
        EXPECT_EQ(captions, (std::vector<QString>{"Add   @ 5 % ", "less DISC  @ 5 % ",
                                                  "less REBATE  ", "Round off (-)"}))
            << r.layout;
        EXPECT_EQ(caption(p, "LBLSUND11"), QStringLiteral("150.00")) << r.layout;
        EXPECT_EQ(caption(p, "LBLSUND22"), QStringLiteral("150.00")) << r.layout;
        EXPECT_EQ(caption(p, "LBLSUND33"), QStringLiteral("20.00")) << r.layout;
    }
}

// An item name longer than its column wraps and makes its row taller; the row's column rules
// keep their own length beside it, and the next row's begin under the grown row.
TEST_F(PageByPageBill, AWrappedItemsColumnRulesKeepTheirLength)
{
    // Counts the layouts that have rules to check. Without the final check on it, the test would
    // pass with every layout skipped.
    int ruled = 0;
    for (const Named& r : routes()) {
        PrintInput in = longBill(r.layout);
        in.settings.DLIPID = 0;
        in.doc.lines[0].ITEM = QStringLiteral(
            "STAINLESS STEEL PRESSURE COOKER WITH GLASS LID, SPARE GASKET AND SAFETY VALVE");
        const BillPrint p = on(r.layout, in);
        std::map<QString, double> lengths;  // the detail band's vertical rules
        // A line taller than it is wide is taken as a column rule, so horizontal lines in the row
        // are left out.
        for (const Control& c : p.layout.layout().section(SectionRole::Detail).controls)
            if (c.kind == ControlKind::Line && c.height > c.width)
                lengths[c.name] = c.height;
        if (lengths.empty())
            continue;  // a layout whose rows draw no rules
        ++ruled;
        const PageDocument doc = paginate(p.layout, p.lines);
        // For each rule, index 0 holds its line in the first row, which has the long name, and
        // index 1 its line in the row below.
        std::map<QString, std::array<QLineF, 2>> drawn;  // rows 0 and 1
        for (const DrawOp& op : doc.pages[0].ops) {
            const auto* l = std::get_if<LineOp>(&op);
            // The row is limited to 0 and 1 before it is used as an index into the two-element
            // array; a negative or later row would fall outside it.
            if (l && l->origin.section == SectionRole::Detail && l->origin.row >= 0 &&
                l->origin.row < 2 && lengths.count(l->origin.control))
                drawn[l->origin.control][size_t(l->origin.row)] = l->line;
        }
        // Catches a rule that was never drawn, which the loop below would simply not visit.
        EXPECT_EQ(drawn.size(), lengths.size()) << r.layout;
        for (const auto& [name, rows] : drawn) {
            const std::string rule = std::string(r.layout) + " " + name.toStdString();
            // The length is taken as an absolute value and the ends through min and max, so it
            // doesn't matter whether a rule is drawn upwards or downwards.
            EXPECT_DOUBLE_EQ(std::abs(rows[0].dy()), lengths[name]) << rule;
            EXPECT_GT(std::min(rows[1].y1(), rows[1].y2()), std::max(rows[0].y1(), rows[0].y2()))
                << rule << ": the row grew, its rule did not";
        }
    }
    EXPECT_GE(ruled, 1) << "RPTIGST_G rules its rows";
}

TEST_F(PageByPageBill, TheFooterPlacesItsTaxLinesTotalAndFootLinesByTaxAndSundries)
{
    // Foot lines are 300 twips apart. They start at 1500, or at 1800 when a sundry brings in the
    // TOTAL line at 1500. On the two D layouts the amount in words sits between the third and
    // fourth: with a sundry the lines are at 1800, 2100 and 2400, the words at 2700 and the last
    // line at 3000. Without a sundry all of these move up by 300.
    const struct {
        const char* layout;
        const char* sundry;  // its name, nullptr for none
        int tax2, total;     // -1: stays empty
        std::vector<int> foot;
        int words;  // -1: the words stay where the layout has them
    } cases[] = {
        {"RPTIGST_DMP", "FREIGHT", -1, 1500, {1800, 2100, 2400, 2700}, -1},
        {"RPTIGST_DMP", nullptr, -1, -1, {1500, 1800, 2100, 2400}, -1},
        {"RPTIGST_G", "FREIGHT", -1, 1500, {1800, 2100, 2400, 2700}, -1},
        {"RPTIGST_D", "FREIGHT", -1, 1500, {1800, 2100, 2400, 3000}, 2700},
        {"RPTIGST_D", nullptr, -1, -1, {1500, 1800, 2100, 2700}, 2400},
        {"RPTZORM_DMP_DIS", "FREIGHT", 1200, 1500, {1800, 2100, 2400, 2700}, -1},
        {"RPTZORMW_DIS", nullptr, 1200, -1, {1500, 1800, 2100, 2400}, -1},
        {"RPTZORMW_DIS", "   ", 1200, 1500, {1800, 2100, 2400, 2700}, -1},  // blanks count
        {"RPTZORMW_DIS_D", "FREIGHT", 1200, 1500, {1800, 2100, 2400, 3000}, 2700},
        {"RPTZORMW_DIS_D", nullptr, 1200, -1, {1500, 1800, 2100, 2700}, 2400},
    };
    for (const auto& c : cases) {
        // Ten lines make the gross 1,000.00 and the tax 90 a side, which the expected totals below
        // are built on.
        PrintInput in = longBill(c.layout, 10);
        if (c.sundry)
            addSundry(in, c.sundry, 10);
        const BillPrint p = on(c.layout, in);
        const bool igst = igstLayout(c.layout);
        EXPECT_EQ(caption(p, "LBL_TX_CGST_C"),
                  igst ? QStringLiteral("ADD IGST ") : QStringLiteral("ADD CGST "));
        EXPECT_EQ(top(p, "LBL_TX_CGST_V"), 900) << c.layout;
        if (c.tax2 > 0) {
            EXPECT_EQ(caption(p, "LBL_TX_SGST_C"), QStringLiteral("ADD SGST"));
            EXPECT_EQ(top(p, "LBL_TX_SGST_V"), c.tax2);
        }
        EXPECT_EQ(caption(p, "LBLTOT_ATXC"), c.total > 0 ? QStringLiteral("TOTAL") : QString())
            << c.layout;
        // The total stops before the sundries: 1,000 plus 90 is 1,090.00 for IGST, and 1,000 plus
        // twice 90 is 1,180.00 otherwise. The FREIGHT of 10 is not in it.
        if (c.total > 0) {  // gross 1,000.00 and its tax
            EXPECT_EQ(top(p, "LBLTOT_ATXV"), 1500);
            EXPECT_EQ(caption(p, "LBLTOT_ATXV"),
                      igst ? QStringLiteral("1,090.00") : QStringLiteral("1,180.00"));
        }
        EXPECT_EQ(footTops(p, 4), c.foot) << c.layout << " " << c.sundry;
        if (c.words > 0) {
            EXPECT_EQ(top(p, "lblnump"), c.words) << c.layout;
        }
        EXPECT_EQ(caption(p, "LBL_G_TOT2"), QStringLiteral("1,000.00")) << c.layout;
        EXPECT_EQ(caption(p, "LBLJUR"), QStringLiteral("Subject to KOTTAYAM Jurisdiction"));
        EXPECT_EQ(caption(p, "LBLFOR"), QStringLiteral("FOR SHREE GANESH TRADERS"));
        expectNothingSkipped(p);
    }
}

TEST_F(PageByPageBill, LayoutDsIgstFooterAddsTheSubTotalOfADiscountedBill)
{
    // The discount and the sundry each push the lines below them down by 300. The discount's sub
    // total moves IGST from 900 to 1200, and the sundry's TOTAL moves the foot lines once more.
    // The first foot line is therefore at 1500 with neither, 1800 with one and 2100 with both, and
    // the words follow at 2400, 2700 and 3000.
    const struct {
        bool sundry, discount;
        int igst, total;  // -1: not shown
        std::vector<int> foot;
        int words;
    } cases[] = {
        {true, true, 1200, 1500, {2100, 2400, 2700, 3300}, 3000},
        {false, true, 1200, -1, {1800, 2100, 2400, 3000}, 2700},
        {true, false, 900, 1500, {1800, 2100, 2400, 3000}, 2700},
        {false, false, 900, -1, {1500, 1800, 2100, 2700}, 2400},
    };
    for (const auto& c : cases) {
        PrintInput in = longBill("RPTIGST_D", 10);
        // DIS_TOT does not change the net by itself, so NETTOT is lowered by the same 60. The tax
        // was set earlier and stays 90.00 in all four cases.
        if (c.discount) {
            in.doc.totals.DIS_TOT = 60;
            in.doc.totals.NETTOT -= 60;
        }
        if (c.sundry)
            addSundry(in, "FREIGHT", 10);
        const BillPrint p = on("RPTIGST_D", in);
        EXPECT_EQ(top(p, "LBL_TX_CGST_C"), c.igst) << c.sundry << c.discount;
        EXPECT_EQ(caption(p, "LBL_TX_CGST_V"), QStringLiteral("90.00"));
        EXPECT_EQ(shown(p, "LBL_TOT_AD_C"), c.discount);
        // This 940 is a position in twips; the caption "940.00" below is the amount, 1,000 less
        // 60. That they match is chance. Without a discount the label is hidden and sits at 4000.
        EXPECT_EQ(top(p, "LBL_TOT_AD_V"), c.discount ? 940 : 4000);
        if (c.discount) {
            EXPECT_EQ(caption(p, "LBL_TOT_AD_C"), QStringLiteral("SUB TOTAL"));
            EXPECT_EQ(caption(p, "LBL_TOT_AD_V"), QStringLiteral("940.00"));
        }
        if (c.total > 0) {
            EXPECT_EQ(top(p, "LBLTOT_ATXC"), c.total);
            // The total builds on the discounted amount: 940 plus 90 is 1,030.00, against 1,090.00
            // without the discount. The sundry is again left out.
            EXPECT_EQ(caption(p, "LBLTOT_ATXV"),
                      c.discount ? QStringLiteral("1,030.00") : QStringLiteral("1,090.00"));
        }
        EXPECT_EQ(footTops(p, 4), c.foot) << c.sundry << c.discount;
        EXPECT_EQ(top(p, "lblnump"), c.words) << c.sundry << c.discount;
        EXPECT_TRUE(caption(p, "lblnump").startsWith(u"Rupees"));
        expectNothingSkipped(p);
    }
}

TEST_F(PageByPageBill, TheFooterFillsItsCompanyNumbersAndHiddenTaxTotalsOnEveryPrint)
{
    for (const Named& r : routes()) {
        PrintInput in = longBill(r.layout);
        // Emptied after longBill has set them, to see what the footer prints with no account
        // number and no district.
        in.company.CADD10.clear();
        in.company.CMP_DIST_STATE.clear();
        // A tax of zero must still fill the hidden totals with "0.00", not leave them blank.
        if (!igstLayout(r.layout))
            test::taxBill(in, 0);
        const BillPrint p = on(r.layout, in);
        EXPECT_EQ(caption(p, "LBLTINC"), QString()) << r.layout;
        EXPECT_EQ(caption(p, "LBLTIN"), QString()) << r.layout;
        EXPECT_EQ(caption(p, "LBLCSTC"), QStringLiteral("Bank Details : ")) << r.layout;
        // The two spaces are those on either side of the place name, which is empty here.
        EXPECT_EQ(caption(p, "LBLJUR"), QStringLiteral("Subject to  Jurisdiction")) << r.layout;
        // A layout may lack LBL_CGST_TOT, so it is looked up first. LBL_SGST_TOT is read without
        // that check, so every route without IGST has to have it.
        if (p.layout.control(QStringLiteral("LBL_CGST_TOT")) && !igstLayout(r.layout)) {
            EXPECT_EQ(caption(p, "LBL_CGST_TOT"), QStringLiteral("0.00")) << r.layout;
        }
        if (!igstLayout(r.layout)) {
            EXPECT_EQ(caption(p, "LBL_SGST_TOT"), QStringLiteral("0.00")) << r.layout;
        }
    }
}

TEST_F(PageByPageBill, ThePageHeaderShowsTheBillsOwnPartyTitleAndCompany)
{
    // A walk-in typed after clearing: its name, the captions alone.
    PrintInput walkIn = longBill("RPTIGST_DMP");
    // Clears the whole party, including the GSTIN and licence number that longBill put in, so it
    // must come before the name is set.
    walkIn.doc.party = {};
    walkIn.doc.party.name = QStringLiteral("WALK IN CUSTOMER");
    walkIn.company.CADD8.clear();
    BillPrint p = on("RPTIGST_DMP", walkIn);
    EXPECT_EQ(caption(p, "LBLPHD1"), QStringLiteral("WALK IN CUSTOMER"));
    // With no value the GSTIN and phone labels keep their captions, while the licence label prints
    // nothing at all.
    EXPECT_EQ(caption(p, "LBL_P_GSTN"), QStringLiteral("GSTIN : "));
    EXPECT_EQ(caption(p, "LBL_P_MOB"), QStringLiteral("Ph. No. : "));
    EXPECT_EQ(caption(p, "LBL_P_DL"), QString());
    EXPECT_EQ(caption(p, "LBLCHD7"), QStringLiteral("GSTIN NO : "));

    // The title by sale type, the heading size on the name only, the party's lines.
    const struct {
        const char* saleType;
        const char* title;
    } titles[] = {{"SGST", "TAX INVOICE"},
                  {"SGST-TAXINCL.", "TAX INVOICE"},
                  {"", ""},
                  {"STOCK TRANSFER", "STOCK TRANSFER"},
                  {"sgst sale", "sgst sale"}};
    for (const char* layout : {"RPTZORM_DMP_DIS", "RPTZORMW_DIS", "RPTZORMW_DIS_D"}) {
        for (const auto& t : titles) {
            PrintInput in = longBill(layout);
            in.doc.header.saleType = QString::fromLatin1(t.saleType);
            p = on(layout, in);
            EXPECT_EQ(caption(p, "LBLBLHD"), QString::fromLatin1(t.title)) << layout;
            EXPECT_EQ(p.layout.control(QStringLiteral("LBLCHD1"))->font->size, 14) << layout;
            EXPECT_NE(p.layout.control(QStringLiteral("LBLCHD2"))->font->size, 14) << layout;
            EXPECT_EQ(caption(p, "LBLPHD2"), QStringLiteral("MARKET ROAD"));
            EXPECT_TRUE(caption(p, "LBLPHD3").startsWith(u"KOTTAYAM")) << layout;
        }
    }
    p = on("RPTZORM_DMP_DIS", longBill("RPTZORM_DMP_DIS"));
    // RPTZORM_DMP_DIS shows the bare number here, whereas RPTIGST_DMP puts "GSTIN : " before it.
    // The phone has its caption on both.
    EXPECT_EQ(caption(p, "LBL_P_GSTN"), QStringLiteral("32AAACR1234A1Z1"));
    EXPECT_EQ(caption(p, "LBL_P_MOB"), QStringLiteral("Ph. No. : 9447000000"));
    // The G and D pages show the name and the two address lines alone.
    p = on("RPTZORMW_DIS", longBill("RPTZORMW_DIS"));
    EXPECT_EQ(caption(p, "LBLPHD4"), QString());
    EXPECT_EQ(caption(p, "LBLPHD5"), QString());
}

TEST_F(PageByPageBill, TheBillHeadFieldsAreTheSameOnGAndD)
{
    // With D_BILL_INFO_SHOW at 0 the first head field shows the order number, 77. With 1 the
    // fields show the bill's own information values instead.
    for (qint16 info : {0, 1}) {
        PrintInput in = longBill("RPTZORMW_DIS");
        in.settings.D_BILL_INFO_SHOW = info;
        in.settings.D_OD_NO_P = 1;
        for (int n = 0; n < 10; ++n)
            in.settings.D_bl_OTH_FLD[n] = QStringLiteral("FIELD %1").arg(n + 1);
        // Nine values for ten headings: the tenth field takes the payment narration, which is why
        // LBLBHD10 is checked against PAY_NAR.
        for (int n = 0; n < 9; ++n)
            in.doc.information.values[n] = QStringLiteral("VALUE %1").arg(n + 1);
        in.doc.payment.PAY_NAR = QStringLiteral("CASH + CARD");
        in.doc.header.orderNumber = QStringLiteral("77");
        const BillPrint g = on("RPTZORMW_DIS", in);
        const BillPrint d = on("RPTZORMW_DIS_D", in);
        // Compares the two prints with each other, heading and value alike, so a field that
        // changes on one layout only is caught whatever its text.
        for (int n = 1; n <= 10; ++n) {
            for (const QString& name :
                 {QStringLiteral("LBL_BL_HD%1_C").arg(n), QStringLiteral("LBLBHD%1").arg(n)}) {
                const QByteArray label = name.toLatin1();
                EXPECT_EQ(caption(g, label.constData()), caption(d, label.constData()))
                    << label.constData();
            }
        }
        EXPECT_EQ(caption(g, "LBLBHD10"), info ? QStringLiteral("CASH + CARD") : QString());
        EXPECT_EQ(caption(g, "LBLBHD1"), info ? QStringLiteral("VALUE 1") : QStringLiteral("77"));
    }
}

TEST_F(PageByPageBill, TheExtraColumnsAreHeadedByTheFieldsOverTheLinesOwnFields)
{
    // The numbers in `on` count fields from 1. The first one switched on gives no heading; up to
    // three after it fill the headings in order, and the rest are dropped. With 2, 4, 5, 6 and 7
    // on, field 2 is passed over, 4, 5 and 6 give BATCH NO, EXPIRY and MFG DATE, and 7 finds no
    // place. With one field on, all three stay empty.
    const struct {
        std::vector<int> on;
        std::vector<const char*> headings;  // LBL_PACK, LBL_BATCH, LBL_EXP
    } cases[] = {
        {{}, {"", "", ""}},
        {{1}, {"", "", ""}},
        {{2}, {"", "", ""}},
        {{1, 2}, {"SALE PRICE", "", ""}},
        {{1, 3, 5}, {"STOCK", "EXPIRY", ""}},
        {{1, 2, 3, 4}, {"SALE PRICE", "STOCK", "BATCH NO"}},
        {{2, 4, 5, 6, 7}, {"BATCH NO", "EXPIRY", "MFG DATE"}},
        {{6, 7}, {"PACK", "", ""}},
        {{2, 3}, {"STOCK", "", ""}},
        {{1, 2, 3, 4, 5, 6, 7}, {"SALE PRICE", "STOCK", "BATCH NO"}},
        {{2, 3, 4, 5, 6, 7}, {"STOCK", "BATCH NO", "EXPIRY"}},
    };
    const char* captions[] = {"MRP",    "SALE PRICE", "STOCK", "BATCH NO",
                              "EXPIRY", "MFG DATE",   "PACK"};
    for (const char* layout : {"RPTIGST_DMP", "RPTZORM_DMP_DIS"}) {
        for (const auto& c : cases) {
            PrintInput in = longBill(layout);
            entry::Line& first = in.doc.lines[0];
            first.MFG = QStringLiteral("ACME");
            first.BATCH = QStringLiteral("B0012");
            first.EXP_DT = QStringLiteral("12/27");
            first.MFG_DT = QStringLiteral("01/25");
            first.PACKING = QStringLiteral("10 X 10");
            // All seven captions are set in each case and only the switches differ, so a heading
            // can't be missing merely for want of text.
            for (int f = 0; f < 7; ++f)
                in.settings.D_OTH_FLD[f] = QString::fromLatin1(captions[f]);
            // The table counts fields from 1 and the settings array from 0, hence f - 1.
            for (int f : c.on)
                in.settings.D_OTH_FLD_P[f - 1] = 1;
            const BillPrint p = on(layout, in);
            const char* heads[] = {"LBL_PACK", "LBL_BATCH", "LBL_EXP"};
            for (int h = 0; h < 3; ++h)
                EXPECT_EQ(caption(p, heads[h]), QString::fromLatin1(c.headings[h]))
                    << layout << " " << h;
            // Only the headings follow the fields: the line keeps its own maker, dates and
            // packing under them.
            const char* fields[] = {"MFG", "EXP_DT", "MFG_DT", "PACKING"};
            const char* own[] = {"ACME", "12/27", "01/25", "10 X 10"};
            for (int s = 0; s < 4; ++s) {
                EXPECT_EQ(p.lines.value(0, QString::fromLatin1(fields[s])).toString(),
                          QString::fromLatin1(own[s]))
                    << layout << " " << fields[s];
            }
            EXPECT_EQ(caption(p, "LBL_COMP"), QStringLiteral("Company")) << layout;
        }
    }
}

TEST_F(PageByPageBill, TheRowsRunOverPagesUnderTheHeaderAndTheFooterPrintsOnceAfterThem)
{
    for (const Named& r : routes()) {
        // 120 rows are enough for at least three pages on each route, so there is a middle page to
        // check besides the first and last.
        PrintInput in = longBill(r.layout, 120);
        in.doc.lines[0].ITEM = QStringLiteral(
            "EXTRA LONG PRODUCT NAME THAT NEEDS SEVERAL LINES IN THE PARTICULARS COLUMN OF THE "
            "BILL");
        in.doc.lines[1].AMOUNT = 1234.5;
        in.doc.lines[1].HSN_CODE = QStringLiteral("8536");
        in.settings.DLIPID = 0;
        in.doc.totals.DIS_TOT = 0;
        const BillPrint p = on(r.layout, in);
        // Row 1 is the second line. Its amount reaches the table as finished text: 1234.5 becomes
        // "1,234.50".
        EXPECT_EQ(p.lines.value(1, QStringLiteral("AMT_A_F_S")).toString(),
                  QStringLiteral("1,234.50"));
        const PageDocument doc = paginate(p.layout, p.lines);
        ASSERT_GE(doc.pages.size(), 3u) << r.layout;
        // Replaying into a recording sink keeps the control, section and row behind each drawn
        // item, which the words read from the PDF can't tell.
        test::RecordingSink sink;
        replay(doc, sink);
        const int last = int(sink.pages.size()) - 1;
        for (int pg = 0; pg <= last; ++pg) {
            EXPECT_TRUE(sink.drew(pg, QStringLiteral("LBLPHD1"))) << r.layout << " " << pg;
            EXPECT_TRUE(sink.drew(pg, QStringLiteral("lblkot"))) << r.layout << " " << pg;
            // Compares two truths, so it fails both when the signature is missing from the last
            // page and when it appears on an earlier one.
            EXPECT_EQ(sink.drew(pg, QStringLiteral("LBLFOR")), pg == last) << r.layout << " " << pg;
        }
        // The footer prints whole on the last page.
        for (int pg = 0; pg < last; ++pg) {
            for (const test::RecordingSink::Drawn& d : sink.pages[pg])
                EXPECT_NE(d.origin.section, SectionRole::ReportFooter) << r.layout << " " << pg;
        }
        // The column rules of the grown row keep their length: the next row's begin below them.
        double rowFoot = -1, nextTop = -1;
        for (const test::RecordingSink::Drawn& d : sink.pages[0]) {
            if (d.kind != test::RecordingSink::Drawn::Line ||
                d.origin.section != SectionRole::Detail)
                continue;
            if (d.origin.row == 0)
                rowFoot = rowFoot < 0 ? d.box.bottom() : std::min(rowFoot, d.box.bottom());
            if (d.origin.row == 1)
                nextTop = nextTop < 0 ? d.box.top() : std::max(nextTop, d.box.top());
        }
        if (rowFoot >= 0) {
            EXPECT_LT(rowFoot, nextTop) << r.layout;
        }
        // The long name wraps in its column; the amount stays on the row's first line.
        const auto name = sink.of(0, QStringLiteral("Text3"), 0);
        const auto amount = sink.of(0, QStringLiteral("Text6"), 0);
        // Both sizes are checked fatally because name[1] and amount[0] are read below. Two or more
        // pieces also prove that the long name really wrapped.
        ASSERT_GE(name.size(), 2u) << r.layout;
        ASSERT_EQ(amount.size(), 1u) << r.layout;
        EXPECT_EQ(amount[0].box.top(), name[0].box.top()) << r.layout;
        EXPECT_GT(name[1].box.top(), name[0].box.top()) << r.layout;
        const std::vector<test::PdfWord> w = test::printedWords(doc);
        EXPECT_EQ(test::missingWords(w, {"EXTRA", "1,234.50", "8536", "SHREE", "RAJAN"}),
                  QStringList())
            << r.layout;
        // The customer's name comes from the page header, so it is on the last page too. "Rupees"
        // comes from the footer, so it must be there and absent from the first page.
        EXPECT_TRUE(test::findWord(w, QStringLiteral("RAJAN"), last)) << r.layout;
        EXPECT_TRUE(test::findWord(w, QStringLiteral("Rupees"), last)) << r.layout;
        EXPECT_FALSE(test::findWord(w, QStringLiteral("Rupees"), 0)) << r.layout;
    }
}

TEST_F(PageByPageBill, ALongBillAfterAShortOneShowsOnlyItsOwnParty)
{
    // Prints a short one-page bill with a discount and a logo, then a long one for another
    // customer, in both families. Anything the first fill left in a shared layout would show up in
    // the second.
    for (qint16 family : {0, 1}) {
        PrintInput shortBill = longBill("RPTIGST_G", 3);
        shortBill.settings.D_ST_AD_SALE = family;
        shortBill.doc.totals.DIS_TOT = 25;
        shortBill.company.COMP_LOGO = QStringLiteral("logo.png");
        // The picture has to exist before the short bill prints, since an unreadable logo is
        // hidden anyway and there would be nothing to carry over.
        writeLogo(QStringLiteral("logo.png"));
        ASSERT_TRUE(saleBillPrint(shortBill).has_value());
        PrintInput next = longBill("RPTIGST_G", 30);
        // longBill set the family from the layout name it was given, so the loop's value has to be
        // put in afterwards, on this bill as on the short one.
        next.settings.D_ST_AD_SALE = family;
        next.doc.party.name = QStringLiteral("MOHAN K");
        next.doc.party.PARTY_MOBILE = QStringLiteral("9895000000");
        next.doc.party.PARTY_GSTIN = QStringLiteral("32BBBCR9999B1Z2");
        const std::optional<BillPrint> p = saleBillPrint(next);
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(caption(*p, "LBLPHD1"), QStringLiteral("MOHAN K"));
        // Family G's pages show no mobile or GSTIN line, the earlier bill's neither.
        const char* phone = family ? "LBL_P_MOB" : "LBLPHD4";
        const char* gstin = family ? "LBL_P_GSTN" : "LBLPHD5";
        EXPECT_EQ(caption(*p, phone), family ? QStringLiteral("Ph. No. : 9895000000") : QString())
            << family;
        EXPECT_EQ(caption(*p, gstin),
                  family ? QStringLiteral("GSTIN : 32BBBCR9999B1Z2") : QString())
            << family;
        EXPECT_EQ(caption(*p, "LBL_DIS_C").trimmed(), QString()) << family;
        EXPECT_FALSE(shown(*p, "Image1")) << family;
    }
}

TEST_F(PageByPageBill, EveryRouteObeysThePreviewSetting)
{
    for (const char* layout : {"RPTIGST_DMP", "RPTIGST_G", "RPTZORM_DMP_DIS", "RPTZORMW_DIS"}) {
        // A value above zero previews; 0 and -1 both print. Each run must give exactly one result,
        // on the printed or the previewed side and never on both.
        for (qint16 preview : {-1, 0, 1}) {
            PrintInput in = longBill(layout);
            in.settings.D_RPT_PV = preview;
            test::RecordingOutput out;
            ASSERT_EQ(printSaleBill(in, out).error, QString()) << layout;
            EXPECT_EQ(out.printed.size(), preview > 0 ? 0u : 1u) << layout;
            EXPECT_EQ(out.previewed.size(), preview > 0 ? 1u : 0u) << layout;
        }
    }
}

TEST_F(PageByPageBill, ALogoThatCannotBeReadIsHiddenAndTheBillPrints)
{
    // bad.png exists but holds plain text, so it fails when decoded, while missing.png is never
    // written and fails when opened. good.png shows that the image does appear when the file can
    // be read.
    QFile bad(file.folder() + QStringLiteral("/bad.png"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    writeLogo(QStringLiteral("good.png"));
    for (const Named& r : routes()) {
        for (const char* logo : {"bad.png", "missing.png", "good.png"}) {
            PrintInput in = longBill(r.layout);
            in.company.COMP_LOGO = QString::fromLatin1(logo);
            const BillPrint p = on(r.layout, in);
            EXPECT_EQ(shown(p, "Image1"), qstrcmp(logo, "good.png") == 0)
                << r.layout << " " << logo;
        }
    }
}

TEST_F(PageByPageBill, TheNewLayoutsHoldTheirSectionsAndColumns)
{
    const struct {
        const char* name;
        int width;
        std::array<int, 5> heights;  // report header, page header, detail, page footer, footer
        int boxes, detailRules;
    } cases[] = {
        {"RPTIGST_DMP", 11620, {15, 4290, 200, 430, 4920}, 13, 0},
        {"RPTZORM_DMP_DIS", 11445, {0, 4290, 213, 263, 4817}, 13, 0},
        {"RPTZORMW_DIS", 11355, {0, 6034, 206, 240, 6317}, 9, 0},
        {"RPTZORMW_DIS_D", 11355, {0, 6034, 206, 240, 6317}, 10, 0},
    };
    // Kept in the same order as the heights in the table, as both are read with the same index.
    const SectionRole roles[] = {SectionRole::ReportHeader, SectionRole::PageHeader,
                                 SectionRole::Detail, SectionRole::PageFooter,
                                 SectionRole::ReportFooter};
    for (const auto& c : cases) {
        const LoadedLayout l = loadLayout(QString::fromLatin1(c.name));
        ASSERT_TRUE(l.ok()) << c.name << " " << l.error.toStdString();
        EXPECT_EQ(l.layout.width, c.width) << c.name;
        for (int s = 0; s < 5; ++s)
            EXPECT_EQ(l.layout.section(roles[s]).height, c.heights[s]) << c.name << " " << s;
        int boxes = 0, rules = 0;
        for (const Control& ctl : l.layout.section(SectionRole::Detail).controls) {
            // Adds one for each match, since a true comparison counts as 1.
            boxes += ctl.kind == ControlKind::TextBox;
            rules += ctl.kind == ControlKind::Line;
            // The fills hand over amounts as finished text, so a format on a text box here would
            // be a second formatting step.
            EXPECT_TRUE(ctl.format.isEmpty()) << c.name << " " << ctl.name.toStdString();
        }
        EXPECT_EQ(boxes, c.boxes) << c.name;
        EXPECT_EQ(rules, c.detailRules) << c.name;
        EXPECT_FALSE(l.layout.find(QStringLiteral("LBLSBV"))->visible) << c.name;
        EXPECT_EQ(l.layout.find(QStringLiteral("Label20"))->caption, QStringLiteral("E.O &  E."));
    }
}

TEST_F(PageByPageBill, TheSerialNumberLayoutDiffersFromItsBaseOnlyWhereItShould)
{
    const LoadedLayout base = loadLayout(QStringLiteral("RPTZORMW_DIS"));
    const LoadedLayout d = loadLayout(QStringLiteral("RPTZORMW_DIS_D"));
    ASSERT_TRUE(base.ok()) << base.error.toStdString();
    ASSERT_TRUE(d.ok()) << d.error.toStdString();
    for (const char* name : {"RPTIGST_DMP", "RPTZORM_DMP_DIS"})
        EXPECT_TRUE(loadLayout(QString::fromLatin1(name)).ok()) << name;
    EXPECT_EQ(d.layout.width, base.layout.width);
    const Control* serial = d.layout.find(QStringLiteral("Text5"));
    // Fatal because the next line reads through the pointer.
    ASSERT_TRUE(serial);
    EXPECT_EQ(serial->field, QStringLiteral("TOOTH_NO"));
    EXPECT_EQ(d.layout.find(QStringLiteral("Label1"))->caption, QStringLiteral("Serial No"));
    EXPECT_EQ(d.layout.find(QStringLiteral("Label4"))->caption, QStringLiteral("QTY."));
    EXPECT_EQ(base.layout.find(QStringLiteral("Label4"))->caption, QStringLiteral("Qty."));
    // find gives null for a name the layout doesn't hold, so the pointer itself says whether the
    // rule is there.
    EXPECT_FALSE(d.layout.find(QStringLiteral("Line12")));
    EXPECT_TRUE(base.layout.find(QStringLiteral("Line12")));
    // Both layouts have this label, and the D one shows it while its base keeps it hidden.
    EXPECT_TRUE(d.layout.find(QStringLiteral("LBLTINC"))->visible);
    EXPECT_FALSE(base.layout.find(QStringLiteral("LBLTINC"))->visible);
    // The item name column is 1,400 twips narrower than in the base layout, so long names wrap
    // sooner on D.
    EXPECT_EQ(d.layout.find(QStringLiteral("Text3"))->width, 3000);
    EXPECT_EQ(base.layout.find(QStringLiteral("Text3"))->width, 4400);
}
