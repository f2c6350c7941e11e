// The compact roll-paper bills of print formats 5 and 3.
#include "print/fills/compact_bill.h"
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

// Fills the compact bills from a sample bill and checks the result by control name: its caption,
// its top and whether it shows. A test takes a PrintInput from bill(), changes the totals, tax or
// payment, and hands it to compactBill5 or compactBill3, which return a BillPrint with the layout
// and the item rows. The input must be complete before the fill runs, because the checks read only
// what the fill returned. The long-bill test goes on to paginate the print and replay it into a
// recording sink, and the last test runs counterBill through the same sundry checks.
class CompactBill : public test::BillFillTest {};

// One footer to print and where its lines must stand. Shown lines close up in steps of 300, so
// leaving one out lifts those below it: the net is at 1500 under a discount, a sub total and two
// taxes, but at 900 under the two taxes alone.
struct FootCase {
    const char* what;
    double discount, tax;
    bool igst;
    double paid, dues;
    // the tops of the lines shown, -1 for a line left out
    int discountTop, subTotalTop, firstTaxTop, secondTaxTop, netTop, paidTop, duesTop;
};

}  // namespace

// The first case shows the exception to the closing up: with nothing paid the net is at 1500 and
// the dues at 2100, so the place of the paid line at 1800 stays empty. Without tax the net, paid
// and dues lines all go, even when the bill carries a payment and dues.
TEST_F(CompactBill, FormatFiveStacksItsFooterLinesUnderTheTotal)
{
    const FootCase cases[] = {
        {"discount, tax, dues", 50, 9, false, 0, 300, 300, 600, 900, 1200, 1500, -1, 2100},
        {"tax, paid in full", 0, 9, false, 218, 0, -1, -1, 300, 600, 900, 1200, -1},
        {"no tax: the total alone", 0, 0, false, 0, 0, -1, -1, -1, -1, -1, -1, -1},
        {"no tax: no net, paid or dues line", 0, 0, false, 50, 150, -1, -1, -1, -1, -1, -1, -1},
        {"no tax with a discount", 50, 0, false, 0, 0, 300, 600, -1, -1, -1, -1, -1},
        {"IGST: one tax line", 0, 18, true, 0, 0, -1, -1, 300, -1, 600, -1, -1},
    };
    for (const FootCase& c : cases) {
        PrintInput in = bill();
        in.doc.totals.DIS_TOT = c.discount;
        // The tax is the amount of one tax line: 9 gives 9.00 of CGST and 9.00 of SGST, so the
        // 200.00 bill comes to the 218 that the second case pays in full. For IGST the amount is
        // the whole tax, 18 on one line.
        test::taxBill(in, c.tax, c.igst);
        in.doc.payment.PAY_TOT_VL = c.paid;
        in.doc.payment.dues = c.dues;
        const BillPrint p = compactBill5(in);
        ASSERT_TRUE(p.ok()) << p.error.toStdString();
        SCOPED_TRACE(c.what);
        expectNothingSkipped(p);
        // The caption and value labels of each footer line, from the top down. IGST has no labels
        // of its own: it prints in the CGST pair under another caption, and the SGST pair is left
        // out.
        const struct {
            const char* caption;
            const char* value;
            const char* text;
            int top;
        } lines[] = {
            {"LBL_DIS_C", "LBL_DIS_AMT", "LESS DISCOUNT", c.discountTop},
            {"LBL_TOT_AD_C", "LBL_TOT_AD_V", "SUB TOTAL", c.subTotalTop},
            {"LBL_TX_CGST_C", "LBL_TX_CGST_V", c.igst ? "ADD IGST " : "ADD CGST ", c.firstTaxTop},
            {"LBL_TX_SGST_C", "LBL_TX_SGST_V", "ADD SGST", c.secondTaxTop},
            {"LBL_NET_C", "LBL_NET_AMT", "NET AMOUNT", c.netTop},
            {"LBL_PAY_C", "LBL_PAYMENT", "PAID", c.paidTop},
            {"LBL_DUES_C", "LBL_DUES", "DUES", c.duesTop},
        };
        for (const auto& l : lines) {
            // The two checks work as a pair, one joined by "and", the next by "or", both against
            // the same expectation. A line with only its caption printed fails the first when the
            // line is due and the second when it is not.
            EXPECT_EQ(printsText(p, l.caption) && shown(p, l.value), l.top >= 0) << l.caption;
            EXPECT_EQ(printsText(p, l.caption) || printsText(p, l.value), l.top >= 0) << l.value;
            // A line left out has no text or place to compare, but the lines after it in the table
            // still need their checks.
            if (l.top < 0)
                continue;
            EXPECT_EQ(caption(p, l.caption), QString::fromLatin1(l.text));
            EXPECT_EQ(top(p, l.caption), l.top) << l.caption;
            EXPECT_EQ(top(p, l.value), l.top) << l.value;
        }
        // The expected net is formatted from the input's own NETTOT, as it differs with the
        // discount and tax of the case.
        EXPECT_EQ(caption(p, "LBL_NET_AMT"),
                  c.netTop >= 0 ? format::amountText(in.doc.totals.NETTOT) : QString());
    }
}

TEST_F(CompactBill, AnUntaxedFormatFiveBillPrintsItsNetOnlyUnderASundryOrARoundOff)
{
    // With a sundry or a round off above it, the net is the one figure of what is owed.
    const struct {
        // The net is set before the sundries are added, and the one sundry brings 200 to the
        // 210.00 expected. In the middle case 200.40 prints as 200.00, the 40 paise going to the
        // round off row.
        const char* what;
        double net;
        int sundries;
        const char* netShown;  // nullptr: no net line
    } cases[] = {
        {"whole rupees, no sundry", 200, 0, nullptr},
        {"paise rounded off", 200.40, 0, "200.00"},
        {"a sundry", 200, 1, "210.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PrintInput in = bill();
        in.doc.totals.NETTOT = c.net;
        test::addSundries(in, c.sundries);
        // A payment and dues are present in each case, so their lines stay away because the bill
        // is untaxed and not because the amounts are zero.
        in.doc.payment.PAY_TOT_VL = 50;
        in.doc.payment.dues = 150;
        const BillPrint p = compactBill5(in);
        ASSERT_TRUE(p.ok()) << p.error.toStdString();
        EXPECT_EQ(printsText(p, "LBL_NET_C") || printsText(p, "LBL_NET_AMT"),
                  c.netShown != nullptr);
        if (c.netShown) {
            EXPECT_EQ(caption(p, "LBL_NET_C"), QStringLiteral("NET AMOUNT"));
            EXPECT_EQ(caption(p, "LBL_NET_AMT"), QString::fromLatin1(c.netShown));
            // LBLSUND1 is the first row above the net whichever kind it is: the sundry in one
            // case, the round off in the case that has no sundry.
            EXPECT_TRUE(shown(p, "LBLSUND1"));
            EXPECT_GT(top(p, "LBL_NET_C"), top(p, "LBLSUND1"));
        }
        EXPECT_FALSE(shown(p, "LBL_PAY_C") || shown(p, "LBL_PAYMENT"));
        EXPECT_FALSE(shown(p, "LBL_DUES_C") || shown(p, "LBL_DUES"));
    }
}

TEST_F(CompactBill, FormatFiveShowsTheAmountsToThePaisa)
{
    // The discount equals the total, so the sub total is nil and must still print, as 0.00. The
    // large amount also shows the Indian grouping, 12,34,567.89, with its paise kept.
    PrintInput in = bill();
    in.doc.totals.TOT = 1234567.89;
    in.doc.totals.DIS_TOT = 1234567.89;
    test::taxBill(in, 0);
    const BillPrint p = compactBill5(in);
    EXPECT_EQ(caption(p, "lbltot"), QStringLiteral("12,34,567.89"));
    EXPECT_EQ(caption(p, "LBL_DIS_AMT"), QStringLiteral("12,34,567.89"));
    EXPECT_EQ(caption(p, "LBL_TOT_AD_V"), QStringLiteral("0.00"));

    // The same input, now with IGST, is filled again; its 9.00 comes out in the label that CGST
    // uses.
    test::taxBill(in, 9, true);
    EXPECT_EQ(caption(compactBill5(in), "LBL_TX_CGST_V"), QStringLiteral("9.00"));
}

TEST_F(CompactBill, FormatFiveHeadingNamesTheShopAndTheBillButNotTheParty)
{
    PrintInput in = bill();
    const BillPrint p = compactBill5(in);
    expectNothingSkipped(p);
    EXPECT_EQ(caption(p, "LBLHD1"), QStringLiteral("SHREE GANESH TRADERS"));
    // The helpers give only text, place and visibility, so the font size is read from the control
    // itself.
    EXPECT_EQ(p.layout.control(QStringLiteral("LBLHD1"))->font->size, 14);
    EXPECT_EQ(caption(p, "LBLHD4"), QStringLiteral("ganesh@example.in"));
    EXPECT_EQ(caption(p, "LBLHD5"), QStringLiteral("0481 2560000"));
    EXPECT_EQ(caption(p, "LBLHD6"), QStringLiteral("GSTIN NO : 32ABCDE1234F1Z5"));
    EXPECT_EQ(caption(p, "LBLBLHD"), QStringLiteral("CASH BILL"));
    EXPECT_EQ(caption(p, "LBLBN"), QStringLiteral("Bill No"));
    EXPECT_EQ(caption(p, "lblkot"), QStringLiteral("1042"));
    EXPECT_EQ(caption(p, "lbldt"), QStringLiteral("15/07/2025"));
    EXPECT_EQ(caption(p, "lbltm"), QStringLiteral("10:42:05"));
    EXPECT_FALSE(shown(p, "lblwt"));
    // The sample bill does have a party, whose name format 3 prints in this same label, so the
    // empty caption is format 5's own doing.
    EXPECT_EQ(caption(p, "lbl_n"), QString());
    EXPECT_EQ(caption(p, "lblnump"), QStringLiteral("Rupees Two Hundred only."));
    EXPECT_FALSE(shown(p, "Image1"));
    EXPECT_EQ(p.lines.rowCount(), 2) << "format 5 adds no blank rows";
}

TEST_F(CompactBill, ALongBillRepeatsTheHeadingOnEveryPageAndTheFooterOnce)
{
    // 104 item lines are enough to run past one page. The check on the page count below guards
    // this: on a single page, a repeated heading could not be told from one printed once.
    const BillPrint p = compactBill5(bill(104));
    const PageDocument doc = paginate(p.layout, p.lines);
    test::RecordingSink sink;
    replay(doc, sink);
    ASSERT_GT(sink.pages.size(), 1u);
    // The pages with the amount in words are counted, and the last page is then checked by itself.
    // The count alone would also pass if the words stood on the first page.
    int words = 0;
    for (std::size_t page = 0; page < sink.pages.size(); ++page) {
        EXPECT_TRUE(sink.drew(int(page), QStringLiteral("LBLHD1"))) << page;
        EXPECT_TRUE(sink.drew(int(page), QStringLiteral("lblkot"))) << page;
        words += sink.drew(int(page), QStringLiteral("lblnump")) ? 1 : 0;
    }
    EXPECT_EQ(words, 1) << "the words print on one page only";
    EXPECT_TRUE(sink.drew(int(sink.pages.size()) - 1, QStringLiteral("lblnump")));
}

TEST_F(CompactBill, TheLogoShowsWhenItsPictureIsThereAndIsHiddenOtherwise)
{
    // Only logo.png is written, so missing.png names a file that is not there. The empty and the
    // blank name stand for a company without a logo.
    writeLogo(QStringLiteral("logo.png"));
    const struct {
        const char* file;
        bool shown;
    } cases[] = {{"logo.png", true}, {"", false}, {"   ", false}, {"missing.png", false}};
    for (const auto& c : cases) {
        PrintInput in = bill();
        in.company.COMP_LOGO = QString::fromLatin1(c.file);
        for (const BillPrint& p : {compactBill5(in), compactBill3(in)}) {
            EXPECT_TRUE(p.ok()) << c.file;
            EXPECT_EQ(shown(p, "Image1"), c.shown) << c.file;
            // A picture that cannot be found costs the bill its logo only; the fill still succeeds
            // and the bill number prints.
            EXPECT_EQ(caption(p, "lblkot"), QStringLiteral("1042")) << "the bill still prints";
        }
    }
}

TEST_F(CompactBill, FormatThreeFillsTheBodyUpToTheBodyLines)
{
    // The body is filled to one row past the whole part of dbDl: 7 lines under 20 gain 14 blanks
    // and 10 lines under 20.5 gain 11, 21 rows each. A bill that already has dbDl lines or more
    // gains none, so 20 lines stay 20. An empty bill under 3 gets 4 rows.
    const struct {
        int lines;
        double dbDl;
        int blanks;
    } cases[] = {{20, 20, 0}, {7, 20, 14}, {10, 20.5, 11}, {25, 20, 0}, {0, 3, 4}};
    for (const auto& c : cases) {
        PrintInput in = bill(c.lines);
        in.settings.dbDl = c.dbDl;
        const BillPrint p = compactBill3(in);
        EXPECT_EQ(p.lines.rowCount(), c.lines + c.blanks) << c.lines << " " << c.dbDl;
        EXPECT_EQ(p.KP, c.lines + c.blanks);
    }
}

TEST_F(CompactBill, FormatThreePrintsTheNetInWholeRupeesBesideItsWords)
{
    PrintInput in = bill();
    // The amount ends in exactly half a rupee, which tells the roundings apart: half up gives
    // 1,235, while half to even would give 1,234. The total above the net keeps its paise.
    in.doc.totals.TOT = 1234.50;
    in.doc.totals.NETTOT = 1234.50;
    const BillPrint p = compactBill3(in);
    expectNothingSkipped(p);
    EXPECT_EQ(caption(p, "LBL_NET_AMT"), QStringLiteral("1,235.00"));
    EXPECT_EQ(caption(p, "lblnump"),
              QStringLiteral("Rupees One Thousand Two Hundred Thirty Five only."));
    EXPECT_EQ(caption(p, "lbltot"), QStringLiteral("1,234.50"));
}

TEST_F(CompactBill, FormatThreeFooterByTaxDiscountAndPayment)
{
    // An amount below one rupee prints without a leading zero, as .50. Format 3 also keeps its tax
    // captions on an untaxed bill and leaves the amounts beside them empty, where format 5 leaves
    // the whole line out.
    PrintInput in = bill();
    in.doc.totals.TOT = 0.5;
    in.doc.totals.NETTOT = 0.5;
    BillPrint p = compactBill3(in);
    EXPECT_EQ(caption(p, "lbltot"), QStringLiteral(".50"));
    EXPECT_EQ(caption(p, "LBL_TX_CGST_C"), QStringLiteral("ADD CGST "));
    EXPECT_EQ(caption(p, "LBL_TX_CGST_V"), QString()) << "no tax, no amount";
    EXPECT_EQ(caption(p, "LBL_TX_SGST_C"), QStringLiteral("ADD SGST"));
    EXPECT_EQ(caption(p, "LBL_DIS_C"), QStringLiteral(" ")) << "the layout's own caption";
    // Nothing paid: the amount is empty under the layout's caption; no dues empty both.
    EXPECT_TRUE(shown(p, "LBL_PAY_C"));
    EXPECT_EQ(caption(p, "LBL_PAY_C"), QStringLiteral("Paid Amount"));
    EXPECT_EQ(caption(p, "LBL_PAYMENT"), QString());
    EXPECT_EQ(caption(p, "LBL_DUES"), QString());
    EXPECT_EQ(caption(p, "LBL_DUES_C"), QString());

    in = bill();
    // Starting again from bill() drops the half-rupee totals. The figures set here agree with each
    // other: 200 less 12.50 plus two taxes of 9 is 205.50, or 206 in whole rupees, and 100 paid
    // leaves 106.
    in.doc.totals.DIS_TOT = 12.5;
    test::taxBill(in, 9);
    in.doc.payment.PAY_TOT_VL = 100;
    in.doc.payment.dues = 106;
    p = compactBill3(in);
    EXPECT_EQ(caption(p, "LBL_TX_CGST_V"), QStringLiteral("9.00"));
    EXPECT_EQ(caption(p, "LBL_TX_SGST_V"), QStringLiteral("9.00"));
    EXPECT_EQ(caption(p, "LBL_DIS_C"), QStringLiteral("Disc."));
    // The discount is printed without padding to two places, unlike the payment and the dues.
    EXPECT_EQ(caption(p, "LBL_DIS_AMT"), QStringLiteral("12.5"));
    EXPECT_EQ(caption(p, "LBL_PAYMENT"), QStringLiteral("100.00"));
    EXPECT_TRUE(shown(p, "LBL_PAYMENT") && shown(p, "LBL_PAY_C"));
    EXPECT_EQ(caption(p, "LBL_DUES"), QStringLiteral("106.00"));
    EXPECT_EQ(caption(p, "LBL_DUES_C"), QStringLiteral("Dues"));
    EXPECT_TRUE(shown(p, "LBL_DUES") && shown(p, "LBL_DUES_C"));
    EXPECT_EQ(caption(p, "lbl_n"), QStringLiteral("RAJAN P"));
    EXPECT_EQ(caption(p, "lbl_ad1"), QStringLiteral("MARKET ROAD"));
    EXPECT_EQ(caption(p, "lbl_mob"), QStringLiteral("Ph. No. : 9447000000"));

    // The input already carries two taxes of 9; the 18.00 expected below means that the IGST takes
    // their place and does not add to them.
    test::taxBill(in, 18, true);
    p = compactBill3(in);
    EXPECT_EQ(caption(p, "LBL_TX_CGST_C"), QStringLiteral("ADD IGST "));
    EXPECT_EQ(caption(p, "LBL_TX_CGST_V"), QStringLiteral("18.00"));
    EXPECT_FALSE(shown(p, "LBL_TX_SGST_C") || shown(p, "LBL_TX_SGST_V"));
}

TEST_F(CompactBill, EveryPrintStartsFromTheStoredLayout)
{
    // The two discounted prints are made only for what they might leave behind, so their results
    // are dropped. Both write to the discount labels; if a fill changed the stored layout and not
    // its own copy, the plain bill after them would show their caption or amount.
    PrintInput discounted = bill();
    discounted.doc.totals.DIS_TOT = 20;
    compactBill3(discounted);
    compactBill5(discounted);
    const BillPrint plain = compactBill3(bill());
    EXPECT_EQ(caption(plain, "LBL_DIS_C"), QStringLiteral(" "));
    EXPECT_EQ(caption(plain, "LBL_DIS_AMT"), QString());
}

TEST_F(CompactBill, TheSundriesAndTheRoundOffTakeTheNetsPlaceAndMoveTheRestDown)
{
    // 200.00 less SPECIAL OFF of 2 % (4.76 as its bill reckoned it): a net of 195.24.
    const struct {
        // The fill is held as a function pointer so that one set of checks serves three layouts,
        // which differ in the label of the net and in their tops. Format 5 shows no net on the
        // plain bill, so its 1300 is only where the hidden label stands.
        const char* what;
        BillPrint (*fill)(const PrintInput&);
        const char* net;  // the net's value label
        int netTop;       // where the sundries begin: the net's place under tax
        int plainNetTop;  // where the net stands on this untaxed bill without sundries
    } cases[] = {
        {"format 5", compactBill5, "LBL_NET_AMT", 300, 1300},
        {"format 3", compactBill3, "LBL_NET_AMT", 1300, 1300},
        {"the counter bill", counterBill, "lblnet", 600, 600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PrintInput in = bill();
        // The sundry's amount is given apart from its percentage: 2 % of 200 would be 4.00, but
        // 4.76 must print. A fill that reckoned the amount again would fail here. The last
        // argument makes it a deduction, hence the "less" in its caption.
        in.doc.sundries = {sundry("SPECIAL OFF", 2, "%", 4.76, false)};
        in.doc.totals.NETTOT = 195.24;
        const BillPrint plain = c.fill(bill());
        const BillPrint p = c.fill(in);
        ASSERT_TRUE(p.ok()) << p.error.toStdString();
        expectNothingSkipped(p);
        EXPECT_EQ(caption(p, "LBLSUND1"), "less SPECIAL OFF  @ 2 % ");
        EXPECT_EQ(caption(p, "LBLSUND11"), "4.76");
        EXPECT_EQ(top(p, "LBLSUND1"), c.netTop);
        // The net of 195.24 is paid as 195, so the 24 paise go off in a row of their own, after
        // the sundry.
        EXPECT_EQ(caption(p, "LBLSUND2"), "Round off (-)");
        EXPECT_EQ(caption(p, "LBLSUND22"), ".24");
        EXPECT_EQ(top(p, "LBLSUND22"), c.netTop + 300);
        EXPECT_TRUE(shown(p, "LBLSUND1") && shown(p, "LBLSUND22"));
        EXPECT_EQ(caption(p, c.net), "195.00");
        // Two rows of 300 now stand above the net, one for the sundry and one for the round off,
        // so the net and the words below it each move by 600.
        EXPECT_EQ(top(p, c.net), c.netTop + 600);
        EXPECT_EQ(top(p, "lblnump"), top(plain, "lblnump") + 600) << "the words move down too";
        // A net in whole rupees without sundries has no line to add.
        EXPECT_EQ(plain.layout.control(QStringLiteral("LBLSUND1")), nullptr);
        EXPECT_EQ(top(plain, c.net), c.plainNetTop);
    }
}
