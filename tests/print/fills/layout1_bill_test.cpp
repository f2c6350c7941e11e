// The invoices of layout family 1: the choice of layout, its fills and what they print.
#include "print/fills/layout1_bill.h"
#include "print/fills/layout_g_bill.h"

#include "bill_checks.h"
#include "engine/base/format.h"
#include "print/engine/paginator.h"
#include "print/pdf_words.h"
#include "print/recording_sink.h"
#include "sale_bill_input.h"
#include "support/qt_print.h"
#include "support/recording_output.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::print;

namespace {

// Builds sample bills, sends them through PRT1 and compares the layout chosen, the captions and
// the tops of the labels with expected numbers written out in tables. The fixture supplies the
// bill, and each test changes its own copy before printing, so no state passes from one test to
// the next. Most checks read the BillPrint directly; others paginate it and look for words on the
// pages. One test also prints the same input with PRT_G to show where the two differ, and another
// goes through printSaleBill to see whether a document is printed or previewed.
class Layout1Bill : public test::BillFillTest {
protected:
    // The sample bill on a format of family 1, with every company line a shop keeps.
    PrintInput invoice(qint16 format, int lines = 2) const
    {
        // The input is returned by value, so a test may overwrite any of these settings
        // afterwards. RPT_NO is the format within the family; the tests here use 0, 1, 2, 4 and 5.
        PrintInput in = bill(lines);
        in.settings.RPT_NO = format;
        in.settings.D_ST_AD_SALE = 1;
        // The company lines hold different texts, so a caption shows which of them reached a
        // label: ABCDE1234F can only have come from CADD7 and the SBI line only from CADD9.
        in.company.CADD7 = QStringLiteral("ABCDE1234F");
        in.company.CADD9 = QStringLiteral("SBI KOTTAYAM 12345");
        in.company.CADD10 = QStringLiteral("32010000000");
        in.company.CMP_DIST_STATE = QStringLiteral("KOTTAYAM, KERALA");
        in.company.TAX_NO_LABEL = QStringLiteral("GSTIN NO.");
        in.company.BANK_LABEL = QStringLiteral("Bank Details : ");
        in.company.PAN_LABEL = QStringLiteral("PAN");
        in.company.DECLARATION_LABEL = QStringLiteral("Declaration :-");
        return in;
    }
    static void addSundries(PrintInput& in, int count) { test::addSundries(in, count); }
    static BillPrint printed(const PrintInput& in)
    {
        // A missing result is recorded as a failure and an empty BillPrint is returned, so the
        // caller's own checks fail in turn instead of reading an empty optional.
        std::optional<BillPrint> p = PRT1(in);
        EXPECT_TRUE(p.has_value());
        return p ? std::move(*p) : BillPrint{};
    }
    static std::vector<int> footTops(const BillPrint& p, int count)
    {
        std::vector<int> tops;
        for (int n = 1; n <= count; ++n) {
            const int caption = top(p, QStringLiteral("LBLSUND%1").arg(n).toLatin1().constData());
            EXPECT_EQ(caption, top(p, QStringLiteral("LBLSUND%1%1").arg(n).toLatin1().constData()))
                << n;
            tops.push_back(caption);
        }
        return tops;
    }
    static std::vector<test::PdfWord> words(const BillPrint& p)
    {
        // The words come from the paginated document, so they show what is printed, and on which
        // page, not merely what the labels hold.
        return test::printedWords(paginate(p.layout, p.lines));
    }
};

}  // namespace

TEST_F(Layout1Bill, TheTaxPathAndFormatChooseTheLayoutAndItsBlankRows)
{
    // On an IGST bill a line count below dbDl gives RPTIGST, and one that reaches it gives
    // RPTIGST_DMP. For format 4 the limit is dbDl less the whole lines that fit in DFTM: 40 - 1440
    // / 240 = 34, so 33 lines are filled up to 34 rows and 34 lines move to the other layout. With
    // DFTM 200 no whole line fits and the limit stays 40. RPTZOR and RPTZORA5 fill short bills to
    // 15 rows.
    const struct {
        qint16 format;
        bool igst;
        int lines, notes;
        double dbDl, DFTM;
        qint16 DHECA;
        const char* layout;
        int rows;  // printed rows after the choice
    } cases[] = {
        {1, true, 19, 0, 20, 0, 0, "RPTIGST", 20},
        {1, true, 20, 0, 20, 0, 0, "RPTIGST_DMP", 20},
        {5, true, 0, 0, 0, 0, 0, "RPTIGST_DMP", 0},  // dbDl 0: every IGST bill page by page
        // The notes print after the lines but count in neither the choice nor the fill.
        {1, true, 17, 3, 20, 0, 0, "RPTIGST", 23},
        {1, false, 3, 2, 20, 0, 0, "RPTZOR", 17},
        {1, false, 15, 0, 20, 0, 0, "RPTZOR", 15},
        {1, false, 17, 2, 20, 0, 0, "RPTZOR", 19},
        {0, false, 3, 0, 20, 0, 0, "RPTZORA5", 15},
        {2, false, 3, 0, 20, 0, 0, "RPTZORA5", 15},
        {4, false, 33, 0, 40, 1440, 240, "RPTZORM_DMP", 34},
        {4, false, 34, 0, 40, 1440, 240, "RPTZORM_DMP_DIS", 34},
        {4, false, 0, 0, 40, 1440, 240, "RPTZORM_DMP", 34},
        {4, false, 39, 0, 40, 200, 240, "RPTZORM_DMP", 40},  // DFTM below DHECA
        {4, false, 39, 0, 40, 1440, 0, "RPTZORM_DMP", 40},   // no line height
    };
    for (const auto& c : cases) {
        PrintInput in = invoice(c.format, c.lines);
        in.settings.D_PG_BT_AD = 0;
        if (c.igst)
            test::taxBill(in, 18, true);
        for (int n = 0; n < c.notes; ++n)
            in.doc.notes.lines[n] = QStringLiteral("NOTE %1").arg(n + 1);
        in.settings.dbDl = c.dbDl;
        in.settings.DFTM = c.DFTM;
        in.settings.DHECA = c.DHECA;
        const std::optional<BillPrint> p = PRT1(in);
        ASSERT_TRUE(p.has_value()) << c.format << " " << c.lines;
        EXPECT_EQ(p->layout.layout().name, QString::fromLatin1(c.layout)) << c.lines;
        EXPECT_EQ(p->lines.rowCount(), c.rows) << c.format << " " << c.lines;
        // KP counts the bill's lines and the blank rows but not the notes: 17 lines with 3 notes
        // give 23 printed rows and a KP of 20.
        EXPECT_EQ(p->KP, c.rows - c.notes) << c.format << " " << c.lines;
        expectNothingSkipped(*p);
    }
    // A sale type that only looks like IGST in other letters goes by the format.
    PrintInput lower = invoice(1);
    lower.doc.header.saleType = QStringLiteral("igst sale");
    EXPECT_EQ(printed(lower).layout.layout().name, QStringLiteral("RPTZOR"));
}

TEST_F(Layout1Bill, TheIgstInvoiceShowsTheBillsPartyNumberAndCompany)
{
    PrintInput in = invoice(1);
    // The 18 is an amount in rupees and not a rate: the two sample lines come to 200.00, and the
    // net amount in words below is 218.
    test::taxBill(in, 18, true);
    // The blank after the slash is dropped before the number is joined on, giving A/12.
    in.company.D_INV_SER = QStringLiteral("A/ ");
    in.doc.header.number = 12;
    in.settings.D_INDS = QStringLiteral("D.L. NO.");
    // PARTY_FAX, when filled in, replaces the party's name at the head of the bill. A value of
    // blanks counts as empty, so the name itself prints here.
    in.doc.party.PARTY_FAX = QStringLiteral("   ");
    BillPrint p = printed(in);
    EXPECT_EQ(caption(p, "LBLBLHD"), QStringLiteral("TAX INVOICE"));
    EXPECT_EQ(caption(p, "LBLPHD1"), QStringLiteral("RAJAN P"));
    EXPECT_EQ(caption(p, "lblkot"), QStringLiteral("A/12"));
    EXPECT_EQ(caption(p, "lbldt"), QStringLiteral("15/07/2025"));
    EXPECT_EQ(caption(p, "LBLCHD4"), QStringLiteral("ganesh@example.in"));
    EXPECT_EQ(caption(p, "LBLCHD7"), QStringLiteral("GSTIN NO : 32ABCDE1234F1Z5"));
    EXPECT_EQ(caption(p, "LBL_DL"), QStringLiteral("D.L. NO."));
    EXPECT_EQ(caption(p, "LBL_P_MOB"), QStringLiteral("Ph. No. : 9447000000"));
    EXPECT_EQ(caption(p, "LBLTINC"), QStringLiteral("GSTIN NO."));
    EXPECT_EQ(caption(p, "LBLCST"), QStringLiteral("SBI KOTTAYAM 12345"));
    EXPECT_EQ(caption(p, "LBLJUR"), QStringLiteral("Subject to KOTTAYAM Jurisdiction"));
    EXPECT_EQ(caption(p, "LBLFOR"), QStringLiteral("FOR SHREE GANESH TRADERS"));
    EXPECT_EQ(caption(p, "lblnump"), QStringLiteral("Rupees Two Hundred Eighteen only."));
    EXPECT_EQ(caption(p, "LBL_COMP"), QString());  // no extra field is on
    expectNothingSkipped(p);

    in.doc.party.PARTY_FAX = QStringLiteral("RAJAN STORES");
    // The labels TAX_NO_LABEL and BANK_LABEL are still set, yet with both values gone their
    // captions must go too, so that no heading is left without its number.
    in.company.CADD10.clear();
    in.company.CADD9.clear();
    p = printed(in);
    EXPECT_EQ(caption(p, "LBLPHD1"), QStringLiteral("RAJAN STORES"));
    for (const char* label : {"LBLTINC", "LBLTIN", "LBLCSTC", "LBLCST"})
        EXPECT_EQ(caption(p, label), QString()) << label;
}

TEST_F(Layout1Bill, TheWideInvoicesPlaceTheirTaxTotalAndFootLinesByTaxAndSundries)
{
    // With tax and a sundry the rows run 300 apart: first tax 900, second tax 1200, TOTAL 1500,
    // foot lines from 1800. IGST has no second tax, but its row at 1200 stays free and nothing
    // closes up. Without sundries there is no TOTAL and the foot lines start at 1500 in its place.
    // Without tax they take the uneven tops 840, 2234, 2500 and 2801.
    const struct {
        const char* layout;
        double tax;
        int sundries;
        int firstTax, secondTax, total;  // -1: left empty
        std::vector<int> foot;
    } cases[] = {
        {"RPTIGST", 18, 1, 900, -1, 1500, {1800, 2100, 2400, 2700}},
        {"RPTIGST", 18, 0, 900, -1, -1, {1500, 1800, 2100, 2400}},
        {"RPTIGST", 0, 1, -1, -1, -1, {840, 2234, 2500, 2801}},
        {"RPTZORM_DMP", 9, 1, 900, 1200, 1500, {1800, 2100, 2400, 2700}},
        {"RPTZORM_DMP", 9, 0, 900, 1200, -1, {1500, 1800, 2100, 2400}},
        {"RPTZORM_DMP", 0, 0, -1, -1, -1, {840, 2234, 2500, 2801}},
    };
    for (const auto& c : cases) {
        const bool igst = qstrcmp(c.layout, "RPTIGST") == 0;
        PrintInput in = invoice(igst ? 1 : 4);
        // Two lines stay well under this limit, so the short-bill layout of each format is chosen;
        // the assertion on the name below makes sure of it before any position is compared.
        in.settings.dbDl = 30;
        in.doc.totals.DIS_TOT = 20;
        test::taxBill(in, c.tax, igst);
        addSundries(in, c.sundries);
        const BillPrint p = printed(in);
        ASSERT_EQ(p.layout.layout().name, QString::fromLatin1(c.layout));
        EXPECT_EQ(footTops(p, 4), c.foot) << c.layout << " " << c.tax;
        // Checks one caption and its amount. With a negative place both must be empty and the top
        // is not compared, since an empty label still has a position of its own.
        const auto line = [&](const char* cap, const char* value, int at, const char* text) {
            EXPECT_EQ(caption(p, cap), at < 0 ? QString() : QString::fromLatin1(text)) << cap;
            EXPECT_EQ(caption(p, value).isEmpty(), at < 0) << value;
            if (at >= 0) {
                EXPECT_EQ(top(p, cap), at) << cap;
            }
        };
        line("LBL_TX_CGST_C", "LBL_TX_CGST_V", c.firstTax, igst ? "ADD IGST " : "ADD CGST ");
        line("LBL_TX_SGST_C", "LBL_TX_SGST_V", c.secondTax, "ADD SGST");
        line("LBLTOT_ATXC", "LBLTOT_ATXV", c.total, "TOTAL");
        EXPECT_EQ(caption(p, "LBL_G_TOT2"), QStringLiteral("200.00"));
        EXPECT_EQ(caption(p, "LBL_DIS_C"), QStringLiteral("LESS DISCOUNT"));
        EXPECT_EQ(caption(p, "LBL_DIS_AMT"), QStringLiteral("20.00"));
        if (c.total > 0) {  // the sub-total after the discount, and the tax
            // The TOTAL stands between the taxes and the sundries, so it leaves the sundries out:
            // 200 - 20 = 180, and with 18 of tax 198.00.
            EXPECT_EQ(caption(p, "LBLTOT_ATXV"), format::amountText(180 + in.doc.totals.TOT_TX));
        }
        expectNothingSkipped(p);
    }
}

TEST_F(Layout1Bill, EveryFootLinePrintsAndTheFooterMakesRoomBelowThem)
{
    // Six lines on the IGST invoice's four places: the rest go on 300 apart, and the
    // jurisdiction, signature and closing lines move below the last.
    PrintInput in = invoice(1);
    test::taxBill(in, 18, true);
    // The sundries are followed by a round-off line and the net amount, so four of them make six
    // foot lines.
    addSundries(in, 4);
    BillPrint p = printed(in);
    EXPECT_EQ(footTops(p, 6), (std::vector<int>{1800, 2100, 2400, 2700, 3000, 3300}));
    EXPECT_EQ(caption(p, "LBLSUND5"), QStringLiteral("Round off (-)"));
    // 200 for the goods, 18 of tax and four sundries of 10 each make 258.
    EXPECT_EQ(caption(p, "LBLSUND66"), QStringLiteral("258.00"));
    for (const char* below : {"LBLFOR", "Label21", "Label17"})
        EXPECT_GE(top(p, below), 3300 + 300) << below;
    EXPECT_EQ(top(p, "LBLJUR"), top(p, "LBLFOR") - 3);  // the row stays together
    const std::vector<test::PdfWord> w = words(p);
    EXPECT_EQ(
        test::missingWords(w, {"FREIGHT1", "FREIGHT4", "Round", "NET", "258.00", "Authorised"}),
        QStringList());
    const test::PdfWord* net = test::findWord(w, QStringLiteral("NET"));
    const test::PdfWord* signatory = test::findWord(w, QStringLiteral("Authorised"));
    ASSERT_TRUE(net && signatory);
    // Compares the printed words as well as the label tops, because the signature must still come
    // out under the net amount after pagination.
    EXPECT_GT(signatory->top, net->bottom);

    // On the half sheet the ninth line of a taxed bill with sundries would meet the signature
    // block: it moves below the last line.
    PrintInput a5 = invoice(0);
    test::taxBill(a5, 9);
    // Seven sundries, the round-off and the net amount fill all nine foot lines. This bill has no
    // discount, so they start at 900, not at 1200 as on the discounted half sheet further down,
    // and the ninth lands on 900 + 8 * 300 = 3300.
    addSundries(a5, 7);
    p = printed(a5);
    EXPECT_EQ(footTops(p, 9),
              (std::vector<int>{900, 1200, 1500, 1800, 2100, 2400, 2700, 3000, 3300}));
    EXPECT_GE(top(p, "LBLFOR"), 3600);
    EXPECT_GE(top(p, "Label17"), top(p, "LBLFOR") + 200);
    const std::vector<test::PdfWord> a5Words = words(p);
    const test::PdfWord* a5Net = test::findWord(a5Words, QStringLiteral("NET"), 1);
    const test::PdfWord* a5For = test::findWord(a5Words, QStringLiteral("FOR"), 1);
    ASSERT_TRUE(a5Net && a5For);  // the grown footer moved whole to a page of its own
    EXPECT_GT(a5For->top, a5Net->bottom);
    EXPECT_EQ(a5For->page, a5Net->page);

    // With three sundries the short tax line beside the column stays, and the bill keeps to
    // one page.
    PrintInput three = invoice(0);
    test::taxBill(three, 9);
    // Five foot lines run from 900 to 2100, so the last one ends the column just above LBLTAX at
    // 2150, which must not be moved.
    addSundries(three, 3);
    p = printed(three);
    EXPECT_EQ(top(p, "LBLTAX"), 2150);
    EXPECT_GE(top(p, "LBLFOR"), 2100 + 300);
    EXPECT_EQ(paginate(p.layout, p.lines).pages.size(), 1u);

    // A hundred sundries: every line prints, the footer moving whole onto pages of its own.
    PrintInput many = invoice(1);
    addSundries(many, 100);
    p = printed(many);
    // The added lines take an underscore in their names, which keeps them apart from the paired
    // names of the first nine, such as LBLSUND11.
    EXPECT_EQ(caption(p, "LBLSUND_100"), QStringLiteral("Add FREIGHT100  "));
    EXPECT_EQ(caption(p, "LBLSUND_102"), QStringLiteral("NET AMOUNT"));
    EXPECT_EQ(top(p, "LBLSUND_102"), 2350 + 93 * 300);
}

TEST_F(Layout1Bill, TheRetailInvoiceHeadsByTheSaleTypeAndPrintsTheCompanysNumbersInTheirPlaces)
{
    // The sale type is compared whole and with its case: CST gives the form C heading, while cst
    // and CST SALE fall back to the general one.
    const struct {
        const char* saleType;
        const char* heading;
    } cases[] = {
        {"SGST-TAXINCL.", "TAX/RETAIL INVOICE"}, {"STOCK TRANSFER", "STOCK TRANSFER"},
        {"CST", "SALE AGAINST FORM C"},          {"cst", "TAX/RETAIL INVOICE"},
        {"CST SALE", "TAX/RETAIL INVOICE"},      {"VAT", "TAX/RETAIL INVOICE"},
    };
    for (const auto& c : cases) {
        for (qint16 format : {1, 0}) {
            PrintInput in = invoice(format);
            in.doc.header.saleType = QString::fromLatin1(c.saleType);
            EXPECT_EQ(caption(printed(in), "LBLBLHD"), QString::fromLatin1(c.heading))
                << c.saleType << " " << format;
        }
    }
    for (qint16 format : {1, 0}) {
        PrintInput in = invoice(format);
        // The values are numbered from 0 and the cells from 1, so LBLBHD5 shows values[4] and
        // LBLBHD9 shows values[8]. The fourth cell is the exception: it takes the payment text,
        // and values[3] must not appear there.
        in.doc.information.values = {"CH-7", "RAVI",   "14/07/2025", "IGNORED",   "20/07/2025",
                                     "KPN",  "SITE 4", "GR 99",      "13/07/2025"};
        in.doc.payment.PAY_NAR = QStringLiteral("CASH + HDFC BANK");
        in.doc.party.PARTY_TIN = QStringLiteral("32");
        const BillPrint p = printed(in);
        // The seventh company line is CADD7 as it stands, without the GSTIN line.
        EXPECT_EQ(caption(p, "LBLCHD7"), QStringLiteral("ABCDE1234F"));
        // The bank line is the company's bank details (CADD9) and the PAN its PAN (CADD7), as
        // the company details window keeps them; the GSTIN (CADD8) is never captioned as either.
        EXPECT_EQ(caption(p, "LBLPANC"), QStringLiteral("PAN"));
        EXPECT_EQ(caption(p, "LBLPAN"), QStringLiteral("ABCDE1234F"));
        EXPECT_EQ(caption(p, "LBLCSTC"), QStringLiteral("Bank Details : "));
        EXPECT_EQ(caption(p, "LBLCST"), QStringLiteral("SBI KOTTAYAM 12345"));
        EXPECT_EQ(caption(p, "LBLSVC"), QStringLiteral("Declaration :-"));
        EXPECT_EQ(caption(p, "Label11"), QStringLiteral("Subject to KOTTAYAM Jurisdiction"));
        EXPECT_EQ(caption(p, "LBLBHD1"), QStringLiteral("CH-7"));
        EXPECT_EQ(caption(p, "LBLBHD4"), QStringLiteral("CASH + HDFC BANK"));
        EXPECT_EQ(caption(p, "LBLBHD5"), QStringLiteral("20/07/2025"));
        EXPECT_EQ(caption(p, "LBLPHD5"), QStringLiteral("TIN: 32"));
        EXPECT_EQ(caption(p, "LBLSBV"), QStringLiteral("200.00"));
        EXPECT_EQ(p.layout.control(QStringLiteral("LBLSUND6"))->colour, QColor(Qt::black));
        if (format == 1)
            EXPECT_EQ(caption(p, "LBLBHD9"), QStringLiteral("13/07/2025"));
        else
            EXPECT_EQ(caption(p, "LBLBHD6"), QString());  // the half sheet has five cells
        expectNothingSkipped(p);
    }
}

TEST_F(Layout1Bill, APartysPhoneLinePrintsTheMobileOnlyWhenThePartyHasATelephone)
{
    // These invoices decide by the telephone but print the mobile, so a telephone without a mobile
    // leaves the bare heading "Ph. No. : ". Text made of blanks counts as empty for either field.
    const struct {
        const char* mobile;
        const char* tel;
        const char* line;
        const char* lineOnG;  // layout G asks for a mobile instead
    } cases[] = {
        {"9447000000", "", "", "Ph. No. : 9447000000"},
        {"9447000000", "  ", "", "Ph. No. : 9447000000"},
        {"9447000000", "0481 256", "Ph. No. : 9447000000", "Ph. No. : 9447000000"},
        {"", "0481 256", "Ph. No. : ", ""},
        {"  ", "   ", "", ""},
    };
    for (const auto& c : cases) {
        for (qint16 format : {1, 0}) {
            PrintInput in = invoice(format);
            in.doc.party.PARTY_MOBILE = QString::fromLatin1(c.mobile);
            in.doc.party.PARTY_TEL = QString::fromLatin1(c.tel);
            EXPECT_EQ(caption(printed(in), "LBLPHD4"), QString::fromLatin1(c.line)) << c.tel;
            // The same input goes through both fills, so any difference in the line comes from the
            // fill and not from the bill.
            const std::optional<BillPrint> g = PRT_G(in);
            ASSERT_TRUE(g && g->ok());
            EXPECT_EQ(caption(*g, "LBLPHD4"), QString::fromLatin1(c.lineOnG)) << c.mobile;
        }
    }
}

TEST_F(Layout1Bill, TheRetailAndHalfSheetInvoicesPlaceTheirTotalsByTaxAndSundries)
{
    // Nine tops 300 apart: steps(1500) runs 1500, 1800 and so on to 3900.
    const auto steps = [](int first) {
        std::vector<int> tops;
        for (int n = 0; n < 9; ++n)
            tops.push_back(first + 300 * n);
        return tops;
    };
    // Each bill has a discount, which takes the row at 300. On format 1 the two taxes follow at
    // 600 and 900, TOTAL at 1200 and the foot lines from 1500. The half sheet has a single tax
    // row, so its TOTAL is at 900 and the foot lines start at 1200. Without sundries the TOTAL row
    // is given up and the foot lines move up by 300.
    const struct {
        qint16 format;
        double tax;
        int sundries;
        int taxTop, total;  // -1: left empty
        std::vector<int> foot;
    } cases[] = {
        // The lines print before their discount: it is taken on the line under their TOTAL.
        {1, 9, 1, 600, 1200, steps(1500)},
        {1, 9, 0, 600, -1, steps(1200)},
        {1, 0, 1, -1, -1, {580, 850, 1110, 1370, 1630, 1890, 2150, 2410, 2650}},
        {0, 9, 1, 600, 900, steps(1200)},
        {0, 9, 0, 600, -1, steps(900)},
        {0, 0, 2, -1, -1, {525, 750, 970, 1190, 1400, 1620, 1840, 2000, 2220}},
    };
    for (const auto& c : cases) {
        PrintInput in = invoice(c.format);
        in.doc.totals.DIS_TOT = 20;
        test::taxBill(in, c.tax);
        addSundries(in, c.sundries);
        const BillPrint p = printed(in);
        EXPECT_EQ(footTops(p, 9), c.foot) << c.format << " " << c.tax << " " << c.sundries;
        EXPECT_EQ(caption(p, "LBLSBV"), QStringLiteral("200.00"));
        EXPECT_EQ(caption(p, "LBL_DIS_C"), QStringLiteral("LESS DISCOUNT"));
        EXPECT_EQ(caption(p, "LBL_DIS_AMT"), QStringLiteral("20.00"));
        EXPECT_EQ(top(p, "LBL_DIS_AMT"), 300);
        if (c.format == 1 && c.taxTop > 0) {
            EXPECT_EQ(caption(p, "LBL_TX_CGST_V"), QStringLiteral("9.00"));
            EXPECT_EQ(top(p, "LBL_TX_CGST_V"), c.taxTop);
            EXPECT_EQ(top(p, "LBL_TX_SGST_V"), c.taxTop + 300);
        }
        if (c.format == 0) {
            EXPECT_EQ(caption(p, "LBLTXC"),
                      c.taxTop < 0 ? QString() : QStringLiteral("VAT AMOUNT"));
            // one line for both taxes of a CGST/SGST bill
            EXPECT_EQ(caption(p, "LBLTXV"), c.taxTop < 0 ? QString() : QStringLiteral("18.00"));
            // On an untaxed bill the empty label is not moved into the column and stays at 2617.
            EXPECT_EQ(top(p, "LBLTXC"), c.taxTop < 0 ? 2617 : c.taxTop);
        }
        EXPECT_EQ(caption(p, "LBLTOT_ATXC"), c.total < 0 ? QString() : QStringLiteral("TOTAL"));
        if (c.total > 0) {
            EXPECT_EQ(top(p, "LBLTOT_ATXV"), c.total);
            // 200 less the discount of 20 plus two taxes of 9 is 198, still without the sundry.
            EXPECT_EQ(caption(p, "LBLTOT_ATXV"), QStringLiteral("198.00"));
        }
        expectNothingSkipped(p);
    }
}

TEST_F(Layout1Bill, TheDotMatrixInvoiceNamesThePaymentAndKeepsTheCompanyHeadingOverAFreeColumn)
{
    // Only the exact text CASH counts as cash. A mixed payment, other letter case and an empty
    // text all print CREDIT.
    const struct {
        const char* modes;
        const char* shown;
    } cases[] = {
        {"CASH", "CASH"}, {"CASH + HDFC BANK", "CREDIT"}, {"cash", "CREDIT"}, {"", "CREDIT"}};
    for (const auto& c : cases) {
        PrintInput in = invoice(4);
        in.settings.dbDl = 30;
        in.doc.payment.PAY_NAR = QString::fromLatin1(c.modes);
        const BillPrint p = printed(in);
        EXPECT_EQ(caption(p, "LBL_PAY_MOD"), QString::fromLatin1(c.shown)) << c.modes;
        EXPECT_EQ(caption(p, "LBL_COMP"), QStringLiteral("Company"));  // slot 1 free
        EXPECT_EQ(caption(p, "LBL_PACK"), QString());
        EXPECT_EQ(p.previewCaption, QStringLiteral("SALE INVOICE"));
    }
    PrintInput in = invoice(4);
    in.settings.dbDl = 30;
    in.settings.D_OTH_FLD_P[1] = 1;
    in.settings.D_OTH_FLD[1] = QStringLiteral("COLOUR");
    // A field that takes the first column prints under the layout's own heading.
    EXPECT_EQ(caption(printed(in), "LBL_COMP"), QStringLiteral("Company"));
}

TEST_F(Layout1Bill, EachLayoutObeysThePreviewSettingAndTwoPrintsDrawTheSame)
{
    for (qint16 format : {0, 1, 4}) {
        for (bool igst : {false, true}) {
            // A preview setting below 1 sends the document to the printer and 1 sends it to the
            // preview. The other list must stay empty, so that a bill is never both printed and
            // shown.
            for (qint16 preview : {0, 1}) {
                PrintInput in = invoice(format, 3);
                in.settings.dbDl = 30;
                in.settings.D_RPT_PV = preview;
                test::taxBill(in, 9, igst);
                addSundries(in, 2);
                test::RecordingOutput out;
                ASSERT_EQ(printSaleBill(in, out).error, QString());
                ASSERT_EQ(out.printed.size(), preview < 1 ? 1u : 0u) << format;
                ASSERT_EQ(out.previewed.size(), preview < 1 ? 0u : 1u) << format;
                test::RecordingOutput again;
                ASSERT_EQ(printSaleBill(in, again).error, QString());
                // Just one of the two lists was filled, so the document has to be taken from the
                // list that matches the setting.
                const PageDocument& first = preview < 1 ? out.printed[0] : out.previewed[0];
                const PageDocument& second = preview < 1 ? again.printed[0] : again.previewed[0];
                test::RecordingSink a, b;
                replay(first, a);
                replay(second, b);
                // The counts of pages and of items are asserted before the loops, because the
                // second recording is read with the indexes of the first.
                ASSERT_EQ(a.pages.size(), b.pages.size());
                for (std::size_t pg = 0; pg < a.pages.size(); ++pg) {
                    ASSERT_EQ(a.pages[pg].size(), b.pages[pg].size());
                    for (std::size_t i = 0; i < a.pages[pg].size(); ++i) {
                        EXPECT_EQ(a.pages[pg][i].text, b.pages[pg][i].text);
                        EXPECT_EQ(a.pages[pg][i].box, b.pages[pg][i].box);
                    }
                }
            }
        }
    }
}

TEST_F(Layout1Bill, ThePrintedInvoicesReadBackWithTheirAnchorWords)
{
    const struct {
        qint16 format;
        bool igst;
        std::vector<const char*> words;
        std::vector<const char*> absent;
    } cases[] = {
        {1,
         true,
         {"TAX", "INVOICE", "IGST", "18.00", "GROSS", "218.00", "Twenty", "228.00", "KOTTAYAM"},
         {"SGST"}},
        {1,
         false,
         {"TAX/RETAIL", "INVOICE", "TOTAL", "218.00", "Twenty", "228.00", "PAN", "ABCDE1234F"},
         {"IGST"}},
        {4,
         false,
         {"TAX", "INVOICE", "CGST", "SGST", "9.00", "CASH", "218.00", "Twenty", "228.00"},
         {"IGST"}},
        {0,
         false,
         {"TAX/RETAIL", "VAT", "AMOUNT", "18.00", "218.00", "Twenty", "228.00", "SBI"},
         {"CGST", "IGST"}},
    };
    for (const auto& c : cases) {
        PrintInput in = invoice(c.format);
        in.settings.dbDl = 30;
        in.doc.payment.PAY_NAR = QStringLiteral("CASH");
        // IGST is one amount of 18 while the other bills carry 9 twice, so all four cases reach
        // the same 218.00 after tax and 228.00 with the one sundry of 10. The half sheet joins the
        // two taxes into the single 18.00 it looks for.
        test::taxBill(in, c.igst ? 18 : 9, c.igst);
        addSundries(in, 1);
        const std::vector<test::PdfWord> w = words(printed(in));
        EXPECT_EQ(test::missingWords(w, c.words), QStringList()) << c.format;
        // The absent words catch a tax label of the wrong kind: the half sheet must show its
        // joined VAT line and neither CGST nor IGST.
        for (const char* word : c.absent)
            EXPECT_FALSE(test::findWord(w, QString::fromLatin1(word))) << c.format << " " << word;
        EXPECT_TRUE(test::findWord(w, QStringLiteral("Rupees"))) << c.format;
    }
}
