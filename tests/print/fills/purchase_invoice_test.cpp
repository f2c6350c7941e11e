// The purchase bill on the invoices of family 1: its line set, foot lines, the layout its format
// takes and what each layout prints of it.
#include "bill_checks.h"
#include "engine/entry/doc_kinds.h"
#include "print/engine/paginator.h"
#include "print/fills/foot_lines.h"
#include "print/fills/layout1_bill.h"
#include "print/fills/print_lines.h"
#include "print/fills/sale_bill_print.h"
#include "print/pdf_words.h"
#include "sale_bill_input.h"
#include "support/recording_output.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::print;

namespace {

// Builds a supplier's bill as a PrintInput, lets each test alter it, and checks the result at
// three depths: the line set from PRINTDATA, the foot lines from footLines, and the finished
// BillPrint from PRT1. The finished print is examined by layout name, row count, label captions
// and label tops, and in the last test by the words read back from its pages. The tests change the
// input between prints and print again, so a later expectation in a test rests on the changes made
// before it. Tops and row counts are exact, so moving a label in a layout changes the numbers
// expected here.
class PurchaseInvoice : public test::BillFillTest {
protected:
    // A supplier's bill of `lines` lines at 100.00 on print format `format`.
    PrintInput purchase(qint16 format, int lines = 2) const
    {
        PrintInput in = kindBill(entry::kPurchaseKind, format, lines);
        in.doc.party.name = QStringLiteral("GUPTA TRADERS");
        in.settings.D_PG_BT_AD = 0;
        // The retail invoice's test expects this text in LBLCST and BANK_LABEL, with its trailing
        // space, in LBLCSTC, so changing either here means changing that test too.
        in.company.CADD9 = QStringLiteral("SBI KOTTAYAM 12345");
        in.company.CADD10 = QStringLiteral("32010000000");
        in.company.CMP_DIST_STATE = QStringLiteral("KOTTAYAM-KERALA");
        in.company.TAX_NO_LABEL = QStringLiteral("GSTIN NO.");
        in.company.BANK_LABEL = QStringLiteral("Bank Details : ");
        return in;
    }
    static void addSundries(PrintInput& in, int count) { test::addSundries(in, count); }
    static BillPrint printed(const PrintInput& in)
    {
        // A function that returns a value cannot use ASSERT_TRUE, so a missing print is recorded
        // as a failure and an empty BillPrint goes back; the caller's own checks then run against
        // that empty print.
        std::optional<BillPrint> p = PRT1(in);
        EXPECT_TRUE(p.has_value());
        return p ? std::move(*p) : BillPrint{};
    }
    static int footTop(const BillPrint& p, int n)
    {
        const int caption = top(p, QStringLiteral("LBLSUND%1").arg(n).toLatin1().constData());
        // A caption and its value must stand at the same height, so each call also checks that a
        // foot line was moved as a pair.
        EXPECT_EQ(caption, top(p, QStringLiteral("LBLSUND%1%1").arg(n).toLatin1().constData()));
        return caption;
    }
    static QString foot(const BillPrint& p, int n, bool value = false)
    {
        const QString name =
            value ? QStringLiteral("LBLSUND%1%1").arg(n) : QStringLiteral("LBLSUND%1").arg(n);
        // The pointer from constData() belongs to the temporary byte array, which lives until this
        // full expression ends; it must not be kept in a variable and used afterwards.
        return caption(p, name.toLatin1().constData());
    }
};

TEST_F(PurchaseInvoice, TheLineSetHoldsTheItemLinesAndTheNotesOnlyAfterAnEmptyLine)
{
    const struct {
        int lines;
        bool firstEmpty;
        int rows;
    } cases[] = {
        {0, false, 0},     // no line set: no rows, not even the notes
        {1, true, 2},      // the first line empty: the notes alone
        {3, false, 5},     // three lines and the two notes
        {104, false, 104}  // every line filled: no notes
    };
    for (const auto& c : cases) {
        PrintInput in = purchase(1, c.lines);
        // Above the longest case's 104 lines, so that no page break adds rows of its own to the
        // counts.
        in.settings.dbDl = 200;
        if (c.firstEmpty)
            in.doc.lines[0].ITEM = QStringLiteral("   ");
        // Notes 0 and 3 are set and the two between them are not. A note of a single space still
        // takes a row while an unset one takes none, hence three lines and two notes make 5 rows.
        in.doc.notes.lines[0] = QStringLiteral("DELIVERED BY LORRY");
        in.doc.notes.lines[3] = QStringLiteral(" ");
        const PrintLines lines = PRINTDATA(in);
        ASSERT_EQ(lines.rows.rowCount(), c.rows) << c.lines;
        // KP counts the item lines that were filled, not the notes: the bill whose first item is
        // blank has two rows and a KP of 0.
        EXPECT_EQ(lines.KP, c.firstEmpty ? 0 : c.lines) << c.lines;
        // True for the two cases that print notes. The first note is then the second row from the
        // end, because the note of one space follows it.
        if (c.rows > c.lines) {
            EXPECT_EQ(lines.rows.value(c.rows - 2, QStringLiteral("ITEM")).toString(),
                      u"DELIVERED BY LORRY");
        }
    }
}

TEST_F(PurchaseInvoice, ReturnedLinesFollowOneSeparatorAndRowsCarryTheRateAfterDiscount)
{
    PrintInput in = purchase(1, 4);
    entry::Line& bought = in.doc.lines[0];
    // The free quantity, the deal and the serial number are set to show that a purchase prints
    // none of them: the quantity stays "1", and the four lines give five rows, the fifth being the
    // return heading.
    bought.FREE_QTY = 2;
    bought.BFD_RATE = 100;
    // The rate before discount is 100 and the one after it 90, so the expected "90.00" tells which
    // of the two reached the cell.
    bought.PR_A_F_S = bought.AFD_RATE = 90;
    bought.AMOUNT = 90;
    bought.DEALS = 1;
    bought.DQTY = 2;
    bought.P_SL_NO = true;
    bought.serials = {QStringLiteral("SN1")};
    in.doc.lines[1].UNIT_2ND = QStringLiteral("BOX");
    in.doc.lines[1].QTY_2ND = 2;
    for (int i : {2, 3}) {
        // A returned line is marked by QTY_SIN and stores its quantity as a positive 5; the minus
        // sign in "-5" is added by the print.
        in.doc.lines[i].QTY_SIN = true;
        in.doc.lines[i].QTY = 5;
    }
    const PrintLines lines = PRINTDATA(in);
    const RecordSet& r = lines.rows;
    ASSERT_EQ(r.rowCount(), 5) << "no scheme or serial rows";
    const auto at = [&](int row, const char* field) {
        return r.value(row, QString::fromLatin1(field)).toString();
    };
    EXPECT_EQ(at(0, "QTY"), u"1") << "no free quantity in the cell";
    EXPECT_EQ(at(0, "PR_A_F_S"), u"90.00");
    EXPECT_EQ(at(0, "AMT_A_F_S"), u"90.00");
    EXPECT_EQ(at(0, "QTY_DETAILS"), u"") << "equal units";
    EXPECT_EQ(at(1, "QTY_DETAILS"), u"2 BOX");
    EXPECT_EQ(at(2, "ITEM"), QString::fromLatin1(kReturnHeading));
    EXPECT_EQ(at(3, "QTY"), u"-5");
    EXPECT_EQ(at(4, "QTY"), u"-5");
    // Two bought and two returned lines are counted; the heading row between them is not.
    EXPECT_EQ(lines.KP, 4);
    // Decided for each print: a second print has its separator too.
    EXPECT_EQ(PRINTDATA(in).rows.value(2, QStringLiteral("ITEM")).toString(),
              QString::fromLatin1(kReturnHeading));
}

// The second-unit text is stored only when it fits its 20 characters; longer, the cell stays
// empty.
TEST_F(PurchaseInvoice, ASecondUnitTextLongerThanItsFieldLeavesTheCellEmpty)
{
    const struct {
        // A rate of 0 leaves out the "@  Rs." part. The text is never cut to fit: 1234.5 gives
        // exactly 20 characters and prints whole, while 1234.56 gives 21 and prints nothing.
        double rate;
        const char* text;
    } cases[] = {
        {0, "2 BOX"},
        {120.5, "2 BOX @  Rs.120.5/="},
        {1234.5, "2 BOX @  Rs.1234.5/="},  // 20 characters
        {1234.56, ""},                     // 21
        {1234567.25, ""},
    };
    for (const auto& c : cases) {
        PrintInput in = purchase(1, 1);
        // The two units must differ here, since equal units would leave the cell empty whatever
        // the length of the text.
        in.doc.lines[0].IST_UNIT = QStringLiteral("NOS");
        in.doc.lines[0].UNIT_2ND = QStringLiteral("BOX");
        in.doc.lines[0].QTY_2ND = 2;
        in.doc.lines[0].RAFD_2ND_UN = c.rate;
        const PrintLines lines = PRINTDATA(in);
        EXPECT_EQ(lines.rows.value(0, QStringLiteral("QTY_DETAILS")).toString(),
                  QString::fromLatin1(c.text))
            << c.rate;
    }
}

TEST_F(PurchaseInvoice, APageBreakCarriesTheTotalOfTheLinesBeforeIt)
{
    PrintInput in = purchase(4, 5);
    // Rising amounts show where the page broke: the first four lines add up to 100 + 200 + 300 +
    // 400 = 1000, whereas a break after three would carry 600.
    for (int i = 0; i < 5; ++i)
        in.doc.lines[i].PR_EX_TX_AMT = 100.0 * (i + 1);
    in.doc.notes.lines[0] = QStringLiteral("DELIVERED BY LORRY");
    // The page holds dbDl + 1 lines, so with 3 the fourth item still prints before the break and
    // the fifth opens the next page.
    in.settings.dbDl = 3;
    in.settings.DTCU = 10;
    const PrintLines lines = PRINTDATA(in);
    const RecordSet& r = lines.rows;
    ASSERT_EQ(r.rowCount(), 14);
    const auto at = [&](int row, const char* field) {
        return r.value(row, QString::fromLatin1(field)).toString();
    };
    // Rows 0 to 3 are items. The carried-forward total in row 5 stands between two dashed rows,
    // then come "Continued" and three blank rows, and row 11 repeats the total on the new page.
    for (int dashRow : {4, 6}) {
        EXPECT_EQ(at(dashRow, "ITEM"), QString(33, u'-'));
        EXPECT_EQ(at(dashRow, "PR_EX_TX_AMT"), QString(15, u'-'));
        EXPECT_EQ(at(dashRow, "SL"), u"");
    }
    EXPECT_EQ(at(5, "SGST_AMOUNT"), QString::fromLatin1(kCarriedForward));
    EXPECT_EQ(at(5, "PR_EX_TX_AMT"), u"1000");
    EXPECT_EQ(at(7, "PR_EX_TX_AMT"), u"Continued");
    for (int blank : {8, 9, 10})
        EXPECT_EQ(at(blank, "ITEM") + at(blank, "PR_EX_TX_AMT"), u"") << blank;
    EXPECT_EQ(at(11, "SGST_AMOUNT"), QString::fromLatin1(kBroughtForward));
    EXPECT_EQ(at(11, "PR_EX_TX_AMT"), u"1000");
    EXPECT_EQ(at(12, "ITEM"), u"ITEM 5");
    EXPECT_EQ(at(13, "ITEM"), u"DELIVERED BY LORRY");
    // The last page starts at its brought-forward row, not at its first item; the filling of the
    // page counts from here.
    EXPECT_EQ(lines.pageStart, 11);
    EXPECT_EQ(lines.pageRows, 2) << "the brought-forward row and the fifth line; not the note";
    // The last page is filled from its brought-forward row to the half sheet's 15 counted rows,
    // the note among them uncounted.
    in.settings.RPT_NO = 0;
    EXPECT_EQ(printed(in).lines.rowCount(), 11 + 15 + 1);
}

TEST_F(PurchaseInvoice, TheFootLinesEndWithRoundOffNetPaymentAndDues)
{
    // The cases cover each reason for a line to be missing: with d_rpt_due_pt at 0 neither payment
    // nor dues print though both have amounts, and with it at 1 a zero payment or zero dues still
    // drops its own line. A net of 1234.50 rounds up to 1,235.00 with "(+)" and ".50"; 1234.20
    // rounds down with "(-)", and a round off of zero also takes "(-)".
    const struct {
        int sundries;
        double net, paid, dues, duesPrint;
        std::vector<std::pair<const char*, const char*>> lines;  // from the first after sundries
        int roundOffAt;
    } cases[] = {
        {0,
         1234.50,
         700,
         535,
         1,
         {{"Round off (+)", ".50"},
          {"NET AMOUNT", "1,235.00"},
          {"Payment", " 700.00"},
          {"Dues", "535.00"}},
         1},
        {3, 1234.20, 0, 0, 1, {{"Round off (-)", ".20"}, {"NET AMOUNT", "1,234.00"}}, 4},
        {0, 1000, 700, 300, 0, {{"Round off (-)", ".00"}, {"NET AMOUNT", "1,000.00"}}, 1},
        {0,
         500,
         0,
         500,
         1,
         {{"Round off (-)", ".00"}, {"NET AMOUNT", "500.00"}, {"Dues", "500.00"}},
         1},
    };
    for (const auto& c : cases) {
        PrintInput in = purchase(1);
        addSundries(in, c.sundries);
        in.doc.totals.NETTOT = c.net;
        in.doc.payment.PAY_TOT_VL = c.paid;
        in.doc.payment.dues = c.dues;
        in.settings.d_rpt_due_pt = c.duesPrint;
        in.settings.D_prv_bal_show = 1;  // the sale's previous dues are not the purchase's
        const std::vector<FootLine> lines = footLines(in);
        // The size must match before the loop indexes the lines; a missing line would otherwise be
        // read past the end of the vector.
        ASSERT_EQ(lines.size(), size_t(c.sundries) + c.lines.size()) << c.net;
        for (size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(lines[c.sundries + i], (FootLine{QString::fromLatin1(c.lines[i].first),
                                                       QString::fromLatin1(c.lines[i].second)}))
                << c.net << " " << i;
        }
        EXPECT_EQ(int(c.sundries) + 1, c.roundOffAt);
    }
    // The amount in words follows the rounded net: 1234.50 is spelled as 1235.
    PrintInput words = purchase(0);
    words.doc.totals.NETTOT = 1234.50;
    EXPECT_EQ(caption(printed(words), "lblnump"),
              u"Rupees One Thousand Two Hundred Thirty Five only.");
}

TEST_F(PurchaseInvoice, EveryFormatButFiveTakesItsLayoutOfFamilyOneAndFillsItsPage)
{
    // An IGST bill takes RPTIGST on each of the formats tried with it, 1 and 3, so the tax type is
    // decided before the format. Otherwise 1, 3 and 4 have layouts of their own and 0, 6 and 8
    // share the half sheet.
    const struct {
        qint16 format;
        bool igst;
        int lines;
        // On RPTZORMW and RPTZORM_DMP the expected rows fit dbDl less the whole number of times
        // DHECA goes into DFTM: 1000 / 240 takes 4 from 30 and leaves 26, 1440 / 240 takes 6, 1000
        // / 300 takes 3, and a DHECA of 0 takes nothing. RPTZOR and RPTZORA5 come to 15 rows here
        // although dbDl is 20.
        double dbDl, DFTM;
        qint16 DHECA;
        const char* layout;
        // For the long IGST bill, 46 is 21 rows on the first page, 4 break rows and a last page
        // filled to 21, its brought-forward row included.
        int rows;
    } cases[] = {
        // RPTIGST fills while the count is not above dbDl: to dbDl + 1 rows
        {3, true, 5, 20, 0, 0, "RPTIGST", 21},
        // a long bill breaks after dbDl + 1 rows and fills its last page (from "Total b/f")
        {1, true, 30, 20, 0, 0, "RPTIGST", 46},
        {1, false, 3, 20, 0, 0, "RPTZOR", 15},
        {3, false, 10, 30, 1000, 240, "RPTZORMW", 26},
        {3, false, 10, 30, 1440, 240, "RPTZORMW", 24},
        {4, false, 5, 30, 1000, 300, "RPTZORM_DMP", 27},
        {4, false, 5, 30, 1000, 0, "RPTZORM_DMP", 30},
        {4, false, 40, 30, 1000, 300, "RPTZORM_DMP", 62},  // 31 + 5 break rows + 9, to 27
        {0, false, 0, 20, 0, 0, "RPTZORA5", 15},
        {6, false, 3, 20, 0, 0, "RPTZORA5", 15},
        {8, false, 3, 20, 0, 0, "RPTZORA5", 15},
    };
    for (const auto& c : cases) {
        PrintInput in = purchase(c.format, c.lines);
        if (c.igst)
            test::taxBill(in, 18, true);
        in.settings.dbDl = c.dbDl;
        in.settings.DFTM = c.DFTM;
        in.settings.DHECA = c.DHECA;
        ASSERT_EQ(billLayout(in.settings, 0, *in.kind), BillLayout::Layout1);
        // The second print from the same input must come out alike. If the reduced page length
        // were kept in the settings, a bill of 30 less 4 rows would shrink again from 26 to 22.
        for (int twice = 0; twice < 2; ++twice) {
            const BillPrint p = printed(in);
            EXPECT_EQ(p.layout.layout().name, QString::fromLatin1(c.layout)) << c.format;
            EXPECT_EQ(p.lines.rowCount(), c.rows) << c.format << " " << c.lines;
            EXPECT_EQ(in.settings.dbDl, c.dbDl);
        }
    }
    // Format 5 has no purchase layout, and that is not an error: the bill counts as handled, the
    // error text stays empty, and nothing reaches the printer or the preview.
    EXPECT_EQ(billLayout(purchase(5).settings, 0, entry::kPurchaseKind), BillLayout::Nothing);
    test::RecordingOutput out;
    const SaleBillPrinted five = printSaleBill(purchase(5), out);
    EXPECT_TRUE(five.handled);
    EXPECT_EQ(five.error, QString());
    EXPECT_TRUE(out.printed.empty() && out.previewed.empty());
}

TEST_F(PurchaseInvoice, TheIgstInvoicePlacesItsTaxLineAtTheTopOfTheFooter)
{
    PrintInput in = purchase(1);
    // The sale type alone selects the IGST layout. No tax has been entered yet, so this first
    // print shows the layout with its tax and total captions empty.
    in.doc.header.saleType = QStringLiteral("IGST");
    // A PARTY_FAX of spaces counts as empty and the party's name heads the bill; with real text,
    // as set further down, that text is printed in place of the name.
    in.doc.party.PARTY_FAX = QStringLiteral("  ");
    const BillPrint plain = printed(in);
    EXPECT_EQ(caption(plain, "LBLBLHD"), u"TAX INVOICE");
    EXPECT_EQ(caption(plain, "LBLPHD1"), u"GUPTA TRADERS");
    EXPECT_EQ(caption(plain, "LBL_DIS_TOT"), u"0");
    EXPECT_EQ(caption(plain, "LBL_TX_CGST_C"), u"");
    EXPECT_EQ(caption(plain, "LBLTOT_ATXC"), u"");
    EXPECT_EQ(caption(plain, "LBLJUR"), u"Subject to KOTTAYAM Jurisdiction");
    EXPECT_EQ((std::vector<int>{footTop(plain, 1), footTop(plain, 2), footTop(plain, 3),
                                footTop(plain, 4)}),
              (std::vector<int>{840, 2234, 2500, 2801}));

    in.doc.party.PARTY_FAX = QStringLiteral("GUPTA TRADERS (KOTTAYAM)");
    // The tax takes the top of the footer at 300, the total follows at 600, and the foot lines
    // continue in steps of 300: the sundry at 900, the round off at 1200 and the net at 1500.
    test::taxBill(in, 18, true);
    in.doc.totals.DIS_TOT = 12.5;
    addSundries(in, 1);
    const BillPrint taxed = printed(in);
    EXPECT_EQ(caption(taxed, "LBLPHD1"), u"GUPTA TRADERS (KOTTAYAM)");
    EXPECT_EQ(caption(taxed, "LBL_DIS_TOT"), u"12.5");
    EXPECT_EQ(caption(taxed, "LBL_TX_CGST_C"), u"IGST TAX AMOUNT");
    EXPECT_EQ(caption(taxed, "LBL_TX_CGST_V"), u"18.00");
    EXPECT_EQ(top(taxed, "LBL_TX_CGST_V"), 300);
    EXPECT_EQ(caption(taxed, "LBLTOT_ATXC"), u"TOTAL");
    // Two lines of 100.00 and the tax of 18. The discount of 12.50 is not subtracted, because the
    // lines' amounts already have it taken off.
    EXPECT_EQ(caption(taxed, "LBLTOT_ATXV"), u"218.00") << "the lines after discount and the tax";
    EXPECT_EQ(top(taxed, "LBLTOT_ATXC"), 600);
    EXPECT_EQ(caption(taxed, "LBLSBV"), u"200.00");
    EXPECT_EQ(foot(taxed, 3), u"NET AMOUNT");
    EXPECT_EQ((std::vector<int>{footTop(taxed, 1), footTop(taxed, 2), footTop(taxed, 3)}),
              (std::vector<int>{900, 1200, 1500}));
    // Without sundries the first foot line moves up to 600, the place the total had, so the round
    // off and the net each stand one step higher than the sundry count alone would explain.
    in.doc.sundries.clear();
    const BillPrint noSundries = printed(in);
    EXPECT_EQ(footTop(noSundries, 1), 600);
    EXPECT_EQ(footTop(noSundries, 2), 900);
    expectNothingSkipped(taxed);
}

TEST_F(PurchaseInvoice, TheDotMatrixInvoiceHeadsByTypeAndShowsTheLinesSumAsTheGross)
{
    // The type is compared with regard to case: "SGST" gives the purchase heading, while "sgst"
    // falls through to the general one, as "VAT" does.
    const struct {
        const char* type;
        const char* heading;
    } headings[] = {{"SGST", "PURCHASE INVOICE"},
                    {"STOCK TRANSFER", "STOCK TRANSFER"},
                    {"CST", "SALE AGAINST FORM C"},
                    {"sgst", "TAX/RETAIL INVOICE"},
                    {"VAT", "TAX/RETAIL INVOICE"}};
    for (const auto& h : headings) {
        PrintInput in = purchase(4);
        in.doc.header.saleType = QString::fromLatin1(h.type);
        const BillPrint p = printed(in);
        EXPECT_EQ(caption(p, "LBLBLHD"), QString::fromLatin1(h.heading)) << h.type;
        EXPECT_EQ(caption(p, "LBL_G_TOT"), caption(p, "LBLSBV")) << "no discount: gross = goods";
        EXPECT_EQ(caption(p, "LBL_DIS_TOT"), u"");
        // The preview window's caption does not follow the heading; it stays the same for each of
        // the types.
        EXPECT_EQ(p.previewCaption, u"PURCHASE INVOICE");
    }
    PrintInput in = purchase(4);
    in.doc.totals.DIS_TOT = 50;
    test::taxBill(in, 9);
    const BillPrint p = printed(in);
    // The lines print their amounts after their discount: the gross is their sum and no
    // discount is taken off it again.
    EXPECT_EQ(caption(p, "LBLSBV"), u"200.00");
    EXPECT_EQ(caption(p, "LBL_G_TOT"), u"200.00");
    EXPECT_EQ(caption(p, "LBL_DIS_AMT"), u"");
    EXPECT_EQ(caption(p, "LBL_DIS_C").trimmed(), u"");
    EXPECT_EQ(caption(p, "LBL_SGST_TOT"), u"9.00");
    EXPECT_EQ(caption(p, "LBLCHD4"), u"KERALA");
    EXPECT_EQ(caption(p, "LBLCHD6"), u"ganesh@example.in");
    expectNothingSkipped(p);
}

// The terms under a purchase bill: the payee line with the company's name and the three fixed
// lines on RPTIGST, RPTZOR, RPTZORMW and RPTZORA5, never the year's terms; the dot-matrix
// invoice leaves its terms labels as the layout has them (empty).
TEST_F(PurchaseInvoice, ItsInvoicesPrintThePayeeLineAndTheFixedTermsNotTheYearsTerms)
{
    const QString payee =
        QStringLiteral("1)  Please pay by A/C Payee Cheque   only in favour of  SHREE GANESH");
    const QString fixed[] = {
        QStringLiteral("2)  In case of Cheque Bouncing Rs 500/- and interest @24% p.a. will be "
                       "charged till the date of realization of the payment."),
        QStringLiteral("3)  Warranty of all items are covered by the principles or by their "
                       "authorized service centres. We don't have any legal or financial "
                       "liability for the same."),
        QStringLiteral("4)  Goods once sold cannot be exchanged or taken back")};
    const struct {
        qint16 format;
        bool igst;
        const char* layout;
        bool payeeTerms;
    } cases[] = {{4, true, "RPTIGST", true},   {1, false, "RPTZOR", true},
                 {3, false, "RPTZORMW", true}, {2, false, "RPTZORA5", true},
                 {0, false, "RPTZORA5", true}, {4, false, "RPTZORM_DMP", false}};
    for (const auto& c : cases) {
        PrintInput in = purchase(c.format);
        // Setting the type is enough to get RPTIGST, even on format 4, which would otherwise take
        // the dot-matrix layout.
        if (c.igst)
            in.doc.header.saleType = QStringLiteral("IGST");
        // These terms are filled in so that the check means something: had they been left empty, a
        // print that wrongly took them could not be told apart by its text.
        in.company.D_TM1 = QStringLiteral("Year's first term");
        in.company.D_TM2 = QStringLiteral("Year's second term");
        in.company.PAYEE_LINE = payee;
        in.company.TERM_LINE2 = fixed[0];
        in.company.TERM_LINE3 = fixed[1];
        in.company.TERM_LINE4 = fixed[2];
        const BillPrint p = printed(in);
        ASSERT_EQ(p.layout.layout().name, QString::fromLatin1(c.layout)) << c.format;
        const QString expected[] = {payee, fixed[0], fixed[1], fixed[2]};
        for (int n = 1; n <= 4; ++n) {
            const QString name = QStringLiteral("LBLTM%1").arg(n);
            EXPECT_EQ(caption(p, name.toLatin1().constData()),
                      c.payeeTerms ? expected[n - 1] : QString())
                << c.layout << " " << name.toStdString();
        }
    }
}

TEST_F(PurchaseInvoice, TheRetailInvoicePrintsItsTaxLinesAndKeepsLineNineInItsPlace)
{
    PrintInput in = purchase(1, 3);
    addSundries(in, 7);
    in.doc.payment.PAY_NAR = QStringLiteral("Cash in Hands");
    const BillPrint plain = printed(in);
    EXPECT_EQ(plain.lines.rowCount(), 15);
    EXPECT_EQ(foot(plain, 9), u"NET AMOUNT");
    EXPECT_EQ(footTop(plain, 9), 2350);
    EXPECT_EQ(caption(plain, "LBLBHD4"), u"Cash in Hands");
    for (const char* empty : {"LBLBHD1", "LBLBHD2", "LBLBHD3", "LBLBHD5", "LBLBHD9"})
        EXPECT_EQ(caption(plain, empty), u"") << empty;
    EXPECT_EQ(caption(plain, "LBLCSTC"), u"Bank Details : ");
    EXPECT_EQ(caption(plain, "LBLCST"), u"SBI KOTTAYAM 12345");  // the bank details, not the GSTIN

    in.doc.sundries.resize(2);
    test::taxBill(in, 9);
    const BillPrint taxed = printed(in);
    EXPECT_EQ(caption(taxed, "LBL_TX_CGST_C"), u"CGST TAX AMOUNT");
    EXPECT_EQ(top(taxed, "LBL_TX_CGST_C"), 300);
    EXPECT_EQ(caption(taxed, "LBL_TX_SGST_C"), u"SGST TAX AMOUNT");
    EXPECT_EQ(top(taxed, "LBL_TX_SGST_C"), 600);
    EXPECT_EQ(top(taxed, "LBLTOT_ATXC"), 900);
    EXPECT_EQ(footTop(taxed, 1), 1200);
    EXPECT_EQ(footTop(taxed, 9), 2350);
}

TEST_F(PurchaseInvoice, TheWideInvoicePrintsTheLicenceLineAndTheGstinOnlyWhenThereIsOne)
{
    PrintInput in = purchase(3);
    in.doc.payment.PAY_NAR = QStringLiteral("Cash in Hands");
    const BillPrint p = printed(in);
    EXPECT_EQ(caption(p, "LBLBLHD"), u"TAX INVOICE");
    // The licence caption prints even without a number, trailing space included, whereas the GSTIN
    // caption appears only together with its number.
    EXPECT_EQ(caption(p, "LBLPHD4"), u"D.L.No ");
    EXPECT_EQ(caption(p, "LBLPHD5"), u"");
    EXPECT_EQ(caption(p, "LBLBHD4"), u"Cash in Hands");
    EXPECT_EQ(caption(p, "LBLBHD1"), u"");
    in.doc.party.PARTY_DL_NO = QStringLiteral("KL-20B-118");
    in.doc.party.PARTY_GSTIN = QStringLiteral("32AAAAA0000A1Z5");
    in.doc.header.saleType = QStringLiteral("CST");
    const BillPrint filled = printed(in);
    EXPECT_EQ(caption(filled, "LBLPHD4"), u"D.L.No KL-20B-118");
    EXPECT_EQ(caption(filled, "LBLPHD5"), u"GSTIN : 32AAAAA0000A1Z5");
    EXPECT_EQ(caption(filled, "LBLBLHD"), u"SALE AGAINST FORM C");
    in.doc.header.saleType = QStringLiteral("VAT");
    EXPECT_EQ(caption(printed(in), "LBLBLHD"), u"TAX/RETAIL INVOICE");
}

TEST_F(PurchaseInvoice, TheHalfSheetPlacesItsVatLineAndNineFootLines)
{
    // A bill without lines has an empty line set, yet the half sheet is still filled to its 15
    // rows.
    PrintInput in = purchase(0, 0);
    in.doc.header.saleType = QStringLiteral("VAT");
    const BillPrint empty = printed(in);
    EXPECT_EQ(empty.lines.rowCount(), 15);
    EXPECT_EQ(caption(empty, "LBLBLHD"), u"TAX/RETAIL INVOICE");

    PrintInput taxedIn = purchase(0);
    test::taxBill(taxedIn, 9);
    addSundries(taxedIn, 7);
    taxedIn.doc.sundries.resize(7);
    const BillPrint withSundries = printed(taxedIn);
    EXPECT_EQ(top(withSundries, "LBLTOT_ATXC"), 600);
    taxedIn.doc.sundries.clear();
    taxedIn.doc.payment.PAY_TOT_VL = 100;
    // The dues are what is left of 218, two lines of 100 and twice 9 of tax, after the payment of
    // 100.
    taxedIn.doc.payment.dues = 118;
    taxedIn.settings.d_rpt_due_pt = 1;
    const BillPrint taxed = printed(taxedIn);
    EXPECT_EQ(caption(taxed, "LBLTXC"), u"VAT AMOUNT");
    EXPECT_EQ(top(taxed, "LBLTXC"), 300);
    EXPECT_EQ(footTop(taxed, 1), 600);
    EXPECT_EQ(footTop(withSundries, 9), 3300);
    EXPECT_EQ(footTop(taxed, 9), 3000);
}

TEST_F(PurchaseInvoice, TheSameBillPrintedTwiceReadsTheSameAndShowsItsAnchorWords)
{
    // The amounts come from the same bill: 200 of goods and 18 of tax, as one IGST sum or as 9 and
    // 9, make the total 218.00, and the one sundry brings the net to 228.00. "Twenty" belongs to
    // that net in words.
    const struct {
        qint16 format;
        bool igst;
        std::vector<const char*> words;
    } cases[] = {
        {1, true, {"TAX", "INVOICE", "IGST", "18.00", "GUPTA", "KOTTAYAM"}},
        {1, false, {"TAX/RETAIL", "CGST", "SGST", "TOTAL", "218.00", "Twenty"}},
        {3, false, {"TAX", "INVOICE", "D.L.No", "GROSS", "228.00"}},
        {4, false, {"PURCHASE", "INVOICE", "CGST", "228.00"}},
        {0, false, {"VAT", "AMOUNT", "18.00", "228.00"}},
    };
    for (const auto& c : cases) {
        PrintInput in = purchase(c.format);
        in.settings.dbDl = 12;
        test::taxBill(in, c.igst ? 18 : 9, c.igst);
        addSundries(in, 1);
        // The layout and the lines come from two separate prints here, so state left over from one
        // print to the next would show up against the second reading.
        const auto first = test::printedWords(paginate(printed(in).layout, printed(in).lines));
        const BillPrint again = printed(in);
        const auto second = test::printedWords(paginate(again.layout, again.lines));
        // A fatal failure inside the helper returns only from the helper; this wrapper ends the
        // test as well.
        ASSERT_NO_FATAL_FAILURE(test::expectSameWords(first, second)) << c.format;
        EXPECT_EQ(test::missingWords(first, c.words), QStringList()) << c.format;
        EXPECT_TRUE(test::findWord(first, QStringLiteral("Rupees"))) << c.format;
    }
}

}  // namespace
