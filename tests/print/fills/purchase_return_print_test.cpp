// The purchase return on the sale's prints: its headings and party lines, its line set, the one
// layout choice of the save's print and REPRINT, the purchase's pricing side, and a stored
// return printed from the store.
#include "bill_checks.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/pricing.h"
#include "engine/entry/totals.h"
#include "print/engine/paginator.h"
#include "print/fills/compact_bill.h"
#include "print/fills/foot_lines.h"
#include "print/fills/layout1_bill.h"
#include "print/fills/page_by_page_bill.h"
#include "print/fills/print_lines.h"
#include "print/fills/sale_bill_print.h"
#include "print/fills/stored_bill_input.h"
#include "print/pdf_words.h"
#include "print/recording_sink.h"
#include "purchase_return_books.h"
#include "sale_bill_input.h"
#include "support/recording_output.h"
#include "support/sale_books.h"
#include "support/stored_source.h"
#include "support/test_settings.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::print;

namespace {

// Builds purchase returns in memory, runs one of the print fills on each and compares the
// captions, positions, rows and words that come out with tables of cases. The fixture's goodsBack
// makes a valid return and each test then bends its own copy, so the tests on the fixture share no
// input. Where page breaks or the order down the page matter, the filled print goes through
// paginate and the words are read from its pages. The last test leaves the fixture: it saves a
// return in a books file and prints it through printStoredBill. That test steers the print by the
// shared test::settings(), which have to be set before each call.
class PurchaseReturnPrint : public test::BillFillTest {
protected:
    // A return of `lines` lines at 100.00 on print format `format`, on layout 1.
    PrintInput goodsBack(qint16 format, int lines = 2) const
    {
        // The kind goes in here, not in the tests, because the layout choice, the heading, the
        // pricing side and the wording of the net all turn on it.
        PrintInput in = kindBill(entry::kPurchaseReturnKind, format, lines);
        in.doc.party.PARTY_GSTIN = QStringLiteral("32AAACR1234A1Z1");
        // A value of 1 leads formats 1 and 4 to layout 1. A test that wants layout G has to set it
        // back to 0 on its copy, as the test of the two-digit words does.
        in.settings.D_ST_AD_SALE = 1;
        return in;
    }
};

TEST_F(PurchaseReturnPrint, TheSaveAndReprintTakeCompactDOrLayoutOneOrGByFormatAndSettings)
{
    // The save: 5 the compact bill, 8 layout D, 3 and 6 nothing, any other layout 1 or G by
    // D_ST_AD_SALE; REPRINT: 8 layout D, any other (3, 5 and 6 too) layout 1 or G.
    using L = BillLayout;
    // Each format from 3 to 8 that has a rule of its own stands with both values of D_ST_AD_SALE,
    // so a rule that wrongly looked at the setting would show. Format 8 gives layout D four times
    // over, while format 5 keeps the compact bill for the save and splits on REPRINT.
    const struct {
        qint16 format, D_ST_AD_SALE;
        BillLayout save, reprint;
    } cases[] = {
        {5, 1, L::Compact5, L::Layout1}, {5, 0, L::Compact5, L::LayoutG},
        {8, 0, L::LayoutD, L::LayoutD},  {8, 1, L::LayoutD, L::LayoutD},
        {3, 1, L::Nothing, L::Layout1},  {3, 0, L::Nothing, L::LayoutG},
        {6, 1, L::Nothing, L::Layout1},  {6, 0, L::Nothing, L::LayoutG},
        {4, 1, L::Layout1, L::Layout1},  {1, 0, L::LayoutG, L::LayoutG},
    };
    for (const auto& c : cases) {
        BillPrintSettings s;
        s.RPT_NO = c.format;
        s.D_ST_AD_SALE = c.D_ST_AD_SALE;
        // The tax is passed in but must not sway a purchase return's choice, so each case runs
        // with none and with 9.
        for (double tax : {0.0, 9.0}) {
            // The call without a route has to behave as the save, which makes the save the default
            // that callers get when they say nothing.
            EXPECT_EQ(billLayout(s, tax, entry::kPurchaseReturnKind), c.save)
                << c.format << " " << c.D_ST_AD_SALE;
            EXPECT_EQ(billLayout(s, tax, entry::kPurchaseReturnKind, PrintRoute::Reprint),
                      c.reprint)
                << c.format << " " << c.D_ST_AD_SALE;
        }
    }
}

TEST_F(PurchaseReturnPrint, TheLineSetBreaksPagesCutsNamesAndHeadsItsSerialsSl)
{
    // Twenty short lines, a break at 10 and then every 4 counted rows, on each of two prints.
    PrintInput in = goodsBack(5, 20);
    // The first break comes after 10 counted rows and the next ones after 4 more each, so the
    // headings of the continuation stand before items 11, 15 and 19. Each break adds four rows,
    // the text and three empty ones, and the 20 items become 32 rows.
    in.settings.D_PG_CH = 10;
    in.settings.D_PG_BT_AD = 4;
    QStringList expected;
    for (int n = 1; n <= 20; ++n) {
        if (n == 11 || n == 15 || n == 19)
            expected << QStringLiteral("Cont.... on next page") << QString() << QString()
                     << QString();
        expected << QStringLiteral("ITEM %1").arg(n);
    }
    const PrintLines first = PRINTDATA(in);
    EXPECT_EQ(items(first), expected);
    // KP stays at 20 although 32 rows were made: the rows of a page break are not counted.
    // Counting them would bring the following breaks forward.
    EXPECT_EQ(first.KP, 20);
    // The same input goes through PRINTDATA again, so a row count or break position carried over
    // from the first print would shift the rows here.
    EXPECT_EQ(items(PRINTDATA(in)), expected) << "the second print";

    // In every case KP equals the number of expected rows, without the note that is added to each
    // bill below. A cut name counts its empty first row and its pieces, 1 + 3 = 4 for 25
    // characters in tens, and serials count by the row, 1 + 2 = 3 for six of them at four a row.
    const struct {
        const char* what;
        QString name;
        qint16 DLIPID;
        double freeQty;
        int serials;
        QStringList rows;
        int KP;
    } cases[] = {
        {"a 25-character name in pieces of 10",
         QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"),
         10,
         0,
         0,
         {QString(), QStringLiteral("ABCDEFGHIJ"), QStringLiteral("KLMNOPQRST"),
          QStringLiteral("UVWXY")},
         4},
        {"no cut at DLIPID 0",
         QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"),
         0,
         0,
         0,
         {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY")},
         1},
        {"no cut at a negative DLIPID",
         QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"),
         -5,
         0,
         0,
         {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY")},
         1},
        {"six serials on two rows",
         QStringLiteral("PEN"),
         10,
         0,
         6,
         {QStringLiteral("PEN"), QStringLiteral("SL  A1, A2, A3, A4"), QStringLiteral(" A5, A6")},
         3},
        {"the free quantity not printed",
         QStringLiteral("PEN"),
         10,
         2,
         0,
         {QStringLiteral("PEN")},
         1},
    };
    for (const auto& c : cases) {
        PrintInput one = goodsBack(5, 1);
        one.settings.DLIPID = c.DLIPID;
        entry::Line& l = one.doc.lines[0];
        l.ITEM = c.name;
        l.QTY = 3;
        l.FREE_QTY = c.freeQty;
        // The line's serial flag follows the count, so the cases with no serials also run with the
        // flag off and no SL row is expected.
        l.P_SL_NO = c.serials > 0;
        for (int n = 1; n <= c.serials; ++n)
            l.serials << QStringLiteral("A%1").arg(n);
        // The note is put on the second note line. It has to come out directly after the item's
        // rows, with no empty row before it, and it leaves KP unchanged.
        one.doc.notes.lines[1] = QStringLiteral("DAMAGED");
        const PrintLines lines = PRINTDATA(one);
        EXPECT_EQ(items(lines), c.rows + QStringList{QStringLiteral("DAMAGED")}) << c.what;
        EXPECT_EQ(lines.KP, c.KP) << c.what;
        // With a cut name, row 0 has no ITEM text and the figures stand on row 1 beside the first
        // piece. An uncut name has them on row 0.
        const int filled = c.rows.front().isEmpty() ? 1 : 0;  // after a cut name's empty row
        // The case with 2 free pieces also expects a plain 3, so the free quantity is neither
        // added to the quantity nor written beside it.
        EXPECT_EQ(lines.rows.value(filled, QStringLiteral("QTY")).toString(), QStringLiteral("3"))
            << c.what;
    }
}

TEST_F(PurchaseReturnPrint, TheFootLinesRoundTheNetAndTakeTheReturnOffWhatIsOwed)
{
    // The plain numbers of a case are, in order, the net, d_rpt_due_pt, the paid amount, the dues,
    // D_prv_bal_show and the previous dues. The first case rounds 1234.56 up to 1235 and shows the
    // .44 added. A net that is already whole still gets its round off line, with the minus sign
    // and .00. In the last case 1000 owed less 400 returned leaves 600, and the net is then
    // labelled Current Bill Amount.
    const struct {
        const char* what;
        double net;
        double d_rpt_due_pt, paid, dues;
        qint16 D_prv_bal_show;
        double previous;
        std::vector<FootLine> lines;
    } cases[] = {
        {"rounds up",
         1234.56,
         0,
         0,
         0,
         0,
         0,
         {line("Round off (+)", ".44"), line("NET AMOUNT", "1,235.00")}},
        {"dues after the net",
         500,
         1,
         0,
         500,
         0,
         0,
         {line("Round off (-)", ".00"), line("NET AMOUNT", "500.00"), line("Dues", "500.00")}},
        {"the previous dues less the return",
         400,
         0,
         0,
         0,
         1,
         1000,
         {line("Round off (-)", ".00"), line("Current Bill Amount", "400.00"),
          line("Previous Dues", "1,000.00"), line("Grand Total", "600.00")}},
    };
    for (const auto& c : cases) {
        PrintInput in = goodsBack(4);
        // The whole case is handed over, so the member names of the struct above are what setFoot
        // works with and have to stay as they are.
        setFoot(in, c);
        EXPECT_EQ(footLines(in), c.lines) << c.what;
    }
}

TEST_F(PurchaseReturnPrint, EveryLayoutOnePrintsTheRoundedNetAndTheDuesAfterIt)
{
    // Format 4 stands twice because the tax decides its layout: RPTIGST with IGST, RPTZORM_DMP
    // without. The other formats have one layout each here.
    const struct {
        qint16 format;
        bool igst;
        const char* layout;
    } cases[] = {
        {4, true, "RPTIGST"},   {1, false, "RPTZOR"},      {2, false, "RPTZORA5"},
        {3, false, "RPTZORMW"}, {4, false, "RPTZORM_DMP"},
    };
    for (const auto& c : cases) {
        PrintInput in = goodsBack(c.format);
        in.settings.dbDl = 12;
        test::taxBill(in, 9, c.igst);
        // The sale type is set together with the IGST tax so that the header and the amounts of
        // the bill agree.
        if (c.igst)
            in.doc.header.saleType = QStringLiteral("IGST");
        in.doc.totals.NETTOT = 1234.56;
        in.doc.payment.dues = 500;
        in.settings.d_rpt_due_pt = 1;
        const std::optional<BillPrint> p = PRT1(in);
        // A fatal check, since the print is dereferenced right below and an empty optional must
        // not get that far.
        ASSERT_TRUE(p && p->ok()) << c.layout;
        ASSERT_EQ(layoutName(*p), QString::fromLatin1(c.layout));
        const PageDocument doc = paginate(p->layout, p->lines);
        const std::vector<test::PdfWord> w = test::printedWords(doc);
        // The pages count from 0. The foot is looked for on the last page, where it belongs
        // however many pages the layout needs.
        const int last = int(doc.pages.size()) - 1;
        EXPECT_EQ(test::missingWords(
                      w, {"Round", "(+)", ".44", "NET", "1,235.00", "Dues", "500.00"}, last),
                  QStringList())
            << c.layout;
        const test::PdfWord* net = test::findWord(w, QStringLiteral("1,235.00"), last);
        const test::PdfWord* dues = test::findWord(w, QStringLiteral("500.00"), last);
        ASSERT_TRUE(net && dues) << c.layout;
        // Tops grow down the page, so the greater top is the lower word. The net is found by its
        // rounded text, 1,235.00, and not by the 1234.56 that was put in.
        EXPECT_GT(dues->top, net->top) << c.layout << ": the dues under the net";
    }
}

TEST_F(PurchaseReturnPrint, TheInvoicesAreHeadedAndShowTheCompanyAndSupplierAsTheReturnDoes)
{
    // A null label name marks a layout without that label, and the check for it is skipped below.
    // The two layouts headed TAX/RETAIL INVOICE keep that heading for a return too, and they show
    // the state alone where the other three add the e-mail address.
    const struct {
        qint16 format;
        bool igst;
        const char* layout;
        const char* heading;
        const char* gstinLabel;  // the party's GSTIN, bare; null: the layout has none
        const char* mobileLabel;
        bool companyWithEmail;  // LBLCHD4: CADD4, a blank, CADD6
    } cases[] = {
        {4, true, "RPTIGST", "PURCHASE RETURN INVOICE", "LBL_P_GSTN", "LBL_P_MOB", true},
        {3, false, "RPTZORMW", "PURCHASE RETURN INVOICE", nullptr, nullptr, true},
        {4, false, "RPTZORM_DMP", "PURCHASE RETURN INVOICE", "LBL_P_GSTN", "LBL_P_MOB", true},
        {1, false, "RPTZOR", "TAX/RETAIL INVOICE", nullptr, "LBLPHD4", false},
        {2, false, "RPTZORA5", "TAX/RETAIL INVOICE", nullptr, "LBLPHD4", false},
    };
    for (const auto& c : cases) {
        PrintInput in = goodsBack(c.format);
        in.settings.dbDl = 12;
        // The party gets a telephone number different from the mobile number expected below, so a
        // fill that put the telephone in the mobile label would be caught.
        in.doc.party.PARTY_TEL = QStringLiteral("0481 222222");
        test::taxBill(in, 9, c.igst);
        if (c.igst)
            in.doc.header.saleType = QStringLiteral("IGST");
        const std::optional<BillPrint> p = PRT1(in);
        ASSERT_TRUE(p && p->ok()) << c.layout;
        EXPECT_EQ(p->layout.layout().name, QString::fromLatin1(c.layout));
        EXPECT_EQ(caption(*p, "LBLBLHD"), QString::fromLatin1(c.heading)) << c.layout;
        if (c.gstinLabel) {
            EXPECT_EQ(caption(*p, c.gstinLabel), QStringLiteral("32AAACR1234A1Z1")) << c.layout;
        }
        if (c.mobileLabel) {
            EXPECT_EQ(caption(*p, c.mobileLabel), QStringLiteral("9447000000")) << c.layout;
        }
        EXPECT_EQ(caption(*p, "LBLCHD4"), c.companyWithEmail
                                              ? QStringLiteral("KERALA ganesh@example.in")
                                              : QStringLiteral("KERALA"))
            << c.layout;
        if (c.format == 1) {  // RPTZOR carries the CGST and SGST lines above the total
            EXPECT_EQ(caption(*p, "LBL_TX_CGST_C"), QStringLiteral("CGST TAX AMOUNT"));
            EXPECT_EQ(top(*p, "LBL_TX_SGST_C"), 600);
        }
    }
}

TEST_F(PurchaseReturnPrint, LayoutOneFillsThePageCountAndKeepsThePurchaseSideTotals)
{
    // RPTZORMW: 30 less 1440 / 240 = 24 rows; the gross is TOT, the lines' amounts after their
    // discount, and no discount is taken off it again.
    PrintInput wide = goodsBack(3, 10);
    // Ten lines on a page of 24 rows leave 14 to be filled with blanks, and KP counts those as
    // well, which is why both numbers below are 24.
    wide.settings.dbDl = 30;
    wide.settings.DFTM = 1440;
    wide.settings.DHECA = 240;
    wide.doc.totals.TOT = 1000;
    // A discount that is present but must not act. Taken off again it would make the total after
    // tax 1065 instead of 1090.
    wide.doc.totals.DIS_TOT = 25;
    wide.doc.payment.PAY_NAR = QStringLiteral("CASH");
    test::taxBill(wide, 45);
    wide.doc.totals.NETTOT = 1090;  // the discount is inside TOT on the purchase side
    test::addSundries(wide, 1);
    // The second pass uses the same input. If the reduced count were written back to dbDl, this
    // pass would start from 24 and fill just 18 rows, so the setting is also checked after the
    // loop.
    for (int print = 0; print < 2; ++print) {
        const std::optional<BillPrint> p = PRT1(wide);
        ASSERT_TRUE(p && p->ok());
        EXPECT_EQ(p->layout.layout().name, QStringLiteral("RPTZORMW"));
        EXPECT_EQ(p->lines.rowCount(), 24);
        EXPECT_EQ(p->KP, 24);
        EXPECT_EQ(caption(*p, "LBL_G_TOT"), QStringLiteral("1,000.00"));
        // The discount label stays blank although DIS_TOT is 25, because the gross printed above
        // it already has the discount inside.
        EXPECT_EQ(caption(*p, "LBL_DIS_AMT"), QString());
        EXPECT_EQ(caption(*p, "LBLTOT_ATXV"), QStringLiteral("1,090.00"));  // 1000 + 90
        EXPECT_EQ(caption(*p, "LBLSUND33"), QStringLiteral("1,100.00"));    // 1090 + 10
        EXPECT_EQ(caption(*p, "LBLBHD1"), QString()) << "no bill information";
        // Layout 1's format 3 shows the payment mode under "Payment Mode", not under "Date".
        EXPECT_EQ(caption(*p, "LBLBHD10"), QStringLiteral("CASH"));
        EXPECT_EQ(caption(*p, "LBLBHD4"), QString());
    }
    EXPECT_EQ(wide.settings.dbDl, 30);
}

TEST_F(PurchaseReturnPrint, ThePagePrintsPlaceTheirTaxTotalAndSummaryRows)
{
    // The rows step by 300. With IGST there is one tax row at 900 and nothing at 1200, yet the
    // total stays at 1500 and the first sundry at 1800, so these layouts leave the gap and do not
    // close up.
    const struct {
        bool igst;
        const char* layout;
        std::vector<std::pair<const char*, int>> tops;
        const char* totalAfterTax;
        int firstFoot;
    } cases[] = {
        {true, "RPTIGST_DMP", {{"LBL_TX_CGST_C", 900}, {"LBLTOT_ATXC", 1500}}, "1,296.23", 1800},
        {false,
         "RPTZORM_DMP_DIS",
         {{"LBL_TX_CGST_C", 900}, {"LBL_TX_SGST_C", 1200}, {"LBLTOT_ATXC", 1500}},
         "1,296.23",
         1800},
    };
    for (const auto& c : cases) {
        PrintInput in = goodsBack(4, 30);
        // Thirty lines against a dbDl of 20 go to the page by page layouts. The same format with
        // two lines prints on RPTZORM_DMP, as the test of the two-digit words shows.
        in.settings.dbDl = 20;
        in.doc.totals.TOT = 1234.5;
        in.doc.payment.PAY_NAR = QStringLiteral("CASH");
        // Both cases carry the same tax: 61.73 in one amount, or 30.865 twice. That is why one
        // total after tax, 1234.50 + 61.73 = 1,296.23, serves both.
        test::taxBill(in, c.igst ? 61.73 : 30.865, c.igst);
        in.doc.totals.TOT_TX = 61.73;
        if (c.igst)
            in.doc.header.saleType = QStringLiteral("IGST");
        test::addSundries(in, 1);
        const std::optional<BillPrint> p = saleBillPrint(in);
        ASSERT_TRUE(p && p->ok()) << c.layout;
        EXPECT_EQ(p->layout.layout().name, QString::fromLatin1(c.layout));
        EXPECT_EQ(caption(*p, "LBLBLHD"), QStringLiteral("PURCHASE RETURN INVOICE")) << c.layout;
        // The blank at the end belongs to the CGST and IGST captions and the SGST one has none, so
        // the texts are compared exactly and not trimmed.
        EXPECT_EQ(caption(*p, "LBL_TX_CGST_C"),
                  QString::fromLatin1(c.igst ? "ADD IGST " : "ADD CGST "));
        if (!c.igst) {
            EXPECT_EQ(caption(*p, "LBL_TX_SGST_C"), QStringLiteral("ADD SGST"));
            EXPECT_EQ(caption(*p, "LBL_PAY_MOD"), QStringLiteral("CASH"));
        }
        for (const auto& [name, at] : c.tops)
            EXPECT_EQ(top(*p, name), at) << c.layout << " " << name;
        EXPECT_EQ(caption(*p, "LBLTOT_ATXV"), QString::fromLatin1(c.totalAfterTax)) << c.layout;
        EXPECT_EQ(top(*p, "LBLSUND1"), c.firstFoot) << c.layout;
        EXPECT_EQ(p->lines.rowCount(), 30) << "no blank rows page by page";
    }
}

TEST_F(PurchaseReturnPrint, TheCompactBillIsHeadedPurchaseReturnOnThePurchaseSide)
{
    // The compact bill closes up where the page prints leave a gap: with IGST the second tax row
    // is hidden and the net moves from 900 up to 600. The discount of 50 moves nothing, since its
    // row and the sub-total row stay hidden on the purchase side.
    const struct {
        const char* what;
        double discount, tax;
        bool igst;
        std::vector<int> tops;  // discount, sub-total, first tax, second tax, net; -1 hidden
        const char* firstTax;
    } cases[] = {
        // the lines' amounts are after their discount: it is not taken off the total again
        {"no discount", 0, 9, false, {-1, -1, 300, 600, 900}, "ADD CGST "},
        {"a discount", 50, 9, false, {-1, -1, 300, 600, 900}, "ADD CGST "},
        {"IGST", 0, 18, true, {-1, -1, 300, -1, 600}, "ADD IGST "},
        {"no tax: the total alone", 0, 0, false, {-1, -1, -1, -1, -1}, nullptr},
    };
    for (const auto& c : cases) {
        PrintInput in = goodsBack(5);
        in.settings.D_POS_BILL_HD = QString();
        in.doc.totals.TOT = 1000;
        in.doc.totals.DIS_TOT = c.discount;
        test::taxBill(in, c.tax, c.igst);
        // The net is built from TOT_TX, so this has to come after taxBill.
        in.doc.totals.NETTOT = 1000 + in.doc.totals.TOT_TX;
        in.doc.payment.PAY_TOT_VL = 100;
        in.doc.payment.dues = 50;
        const BillPrint p = compactBill5(in);
        ASSERT_TRUE(p.ok()) << p.error.toStdString();
        expectNothingSkipped(p);
        EXPECT_EQ(caption(p, "LBLBLHD"), QStringLiteral("PURCHASE RETURN")) << c.what;
        EXPECT_EQ(caption(p, "lbltot"), QStringLiteral("1,000.00")) << c.what;
        std::vector<int> tops;
        for (const char* name :
             {"LBL_DIS_C", "LBL_TOT_AD_C", "LBL_TX_CGST_C", "LBL_TX_SGST_C", "LBL_NET_C"})
            tops.push_back(printsText(p, name) ? top(p, name) : -1);
        EXPECT_EQ(tops, c.tops) << c.what;
        if (c.firstTax) {
            EXPECT_EQ(caption(p, "LBL_TX_CGST_C"), QString::fromLatin1(c.firstTax)) << c.what;
        }
        // A return without tax prints no net, paid or dues line, whatever was paid or is due.
        const bool taxed = c.tax > 0;
        // With tax, this line asks for both amounts to be shown. Without tax, the next line asks
        // for both captions to be gone, and the dues amount must be blank although 50 is due.
        EXPECT_EQ(shown(p, "LBL_PAYMENT") && shown(p, "LBL_DUES"), taxed) << c.what;
        EXPECT_EQ(shown(p, "LBL_PAY_C") || shown(p, "LBL_DUES_C"), taxed) << c.what;
        EXPECT_EQ(caption(p, "LBL_DUES"), taxed ? QStringLiteral("50.00") : QString()) << c.what;
    }
}

TEST_F(PurchaseReturnPrint, TheNetIsWrittenInWordsOfLakhsAndThousands)
{
    // A lakh is 100,000, so 250075 reads as 2 lakh, 50 thousand and 75. The last case is the
    // largest whole amount below 100 lakh and fills every group, while 1005 has no hundreds and
    // must not name them.
    const struct {
        double net;
        const char* words;
    } cases[] = {
        {1005, "Rupees One Thousand Five only."},
        {250075, "Rupees Two lakh Fifty Thousand Seventy Five only."},
        {9999999, "Rupees Ninety Nine lakh Ninety Nine Thousand Nine Hundred Ninety Nine only."},
    };
    for (const auto& c : cases) {
        PrintInput in = goodsBack(5);
        in.doc.totals.NETTOT = c.net;
        const BillPrint p = compactBill5(in);
        ASSERT_TRUE(p.ok()) << p.error.toStdString();
        EXPECT_EQ(caption(p, "lblnump"), QString::fromLatin1(c.words)) << c.net;
    }
}

TEST_F(PurchaseReturnPrint, TheWordsOfTwoDigitsBeginWithABlankOnEveryLayout)
{
    // The return's words of 10 to 99 rupees lead with a blank, so "Rupees" stands two blanks
    // before them; other amounts, and a sale's words of any amount, keep one.
    const struct {
        double net;
        const char* words;
    } cases[] = {
        {45, "Rupees  Forty Five only."},     {9.50, "Rupees  Ten only."},
        {99.40, "Rupees  Ninety Nine only."}, {9.49, "Rupees Nine only."},
        {100, "Rupees One Hundred only."},    {1045, "Rupees One Thousand Forty Five only."},
    };
    // One row for the compact bill, two for layout 1, one for layout D and one for layout G.
    // RPTZORMW is reached here through layout G, under format 4 with D_ST_AD_SALE at 0.
    const struct {
        qint16 format, D_ST_AD_SALE;
        const char* layout;
    } layouts[] = {
        {5, 1, "RPTSALES"},   {1, 1, "RPTZOR"},   {4, 1, "RPTZORM_DMP"},
        {8, 1, "RPTZORMW_D"}, {4, 0, "RPTZORMW"},
    };
    for (const auto& c : cases) {
        for (const auto& on : layouts) {
            PrintInput in = goodsBack(on.format);
            in.settings.D_ST_AD_SALE = on.D_ST_AD_SALE;
            in.doc.totals.NETTOT = c.net;
            const std::optional<BillPrint> p = saleBillPrint(in);
            ASSERT_TRUE(p && p->ok()) << on.layout;
            EXPECT_EQ(layoutName(*p), QString::fromLatin1(on.layout));
            EXPECT_EQ(caption(*p, "lblnump"), QString::fromLatin1(c.words))
                << c.net << " on " << on.layout;
        }
    }
    // The counterpart: a sale of the same 45 rupees on the same compact bill keeps the single
    // blank, so the extra one hangs on the kind and not on the layout.
    PrintInput sale = kindBill(entry::kSaleKind, 5);
    sale.doc.totals.NETTOT = 45;
    EXPECT_EQ(caption(compactBill5(sale), "lblnump"), QStringLiteral("Rupees Forty Five only."));
}

TEST_F(PurchaseReturnPrint, ALongReturnRepeatsItsHeaderOnEveryPageAndPrintsItsFooterOnce)
{
    for (const bool igst : {true, false}) {
        PrintInput in = goodsBack(4, 60);
        in.settings.dbDl = 20;
        // The line set's own breaks are turned off, so the pages below come from paginate alone.
        in.settings.D_PG_BT_AD = 0;
        test::taxBill(in, 270, igst);
        if (igst)
            in.doc.header.saleType = QStringLiteral("IGST");
        const std::optional<BillPrint> p = saleBillPrint(in);
        ASSERT_TRUE(p && p->ok()) << igst;
        const PageDocument doc = paginate(p->layout, p->lines);
        // With a single page the first would also be the last, and the checks that the footer is
        // absent before the last page would have nothing to test.
        ASSERT_GE(doc.pages.size(), 2u) << igst;
        test::RecordingSink sink;
        replay(doc, sink);
        const int last = int(sink.pages.size()) - 1;
        for (int pg = 0; pg <= last; ++pg) {
            EXPECT_TRUE(sink.drew(pg, QStringLiteral("LBLBLHD"))) << igst << " " << pg;
            // The signature label stands for the whole footer: it must be drawn on the last page
            // and on none before it.
            EXPECT_EQ(sink.drew(pg, QStringLiteral("LBLFOR")), pg == last) << igst << " " << pg;
        }
        const std::vector<test::PdfWord> w = test::printedWords(doc);
        EXPECT_TRUE(test::findWord(w, QStringLiteral("PURCHASE"), last)) << igst;
        EXPECT_TRUE(test::findWord(w, QStringLiteral("Rupees"), last)) << igst;
        EXPECT_FALSE(test::findWord(w, QStringLiteral("Rupees"), 0)) << igst;
        // The fill runs again on the same input, not just the paging, so anything it left changed
        // in the bill or its settings would show as different words.
        const std::optional<BillPrint> again = saleBillPrint(in);
        ASSERT_TRUE(again && again->ok()) << igst;
        ASSERT_NO_FATAL_FAILURE(
            test::expectSameWords(w, test::printedWords(paginate(again->layout, again->lines))))
            << igst << ": the same return printed again";
    }
}

}  // namespace

// A return saved by the store and printed from it, as the save's print and REPRINT print it.
TEST(StoredPurchaseReturn, ReprintPrintsTheStoredReturnByItsFormatOrSaysItIsNotSaved)
{
    test::SaleBooks books;
    ASSERT_TRUE(books.file.ok());
    // The debt is put in the books before the return is stored. It is the 1000 that the stored
    // input has to give back as previous dues.
    test::addSupplierOwed(books, 1000);
    test::storePurchaseReturn(12, QStringLiteral("SGST"));
    test::session().COMP_N = QStringLiteral("SHREE GANESH TRADERS");
    test::settings().D_RPT_PV = 1;
    // This brings the Previous Dues and Grand Total lines into the foot, and the loop below looks
    // for their first words on every print that is not compact.
    test::settings().D_prv_bal_show = 1;

    const StoredBillInput stored =
        storedBillInput(test::storedSource(), entry::kPurchaseReturnKind, 12);
    ASSERT_TRUE(stored.input) << stored.message.toStdString();
    // The kind is held as a pointer and compared by address, so the input has to point at the
    // shared constant and not at a copy of it.
    EXPECT_EQ(stored.input->kind, &entry::kPurchaseReturnKind);
    EXPECT_EQ(stored.input->previousDues, 1000) << "what the shop owed the supplier";

    // The save's print under 5 is the compact bill; REPRINT's on layout 1 or G.
    const PrintRoute save = PrintRoute::Save, reprint = PrintRoute::Reprint;
    // Format 5 stands first under both routes with the same settings, so the route alone accounts
    // for the change from the compact bill to the TAX/RETAIL heading.
    const struct {
        qint16 format, D_ST_AD_SALE;
        PrintRoute route;
        bool compact;
        std::vector<const char*> words;
    } cases[] = {
        {5, 1, save, true, {"PURCHASE", "RETURN", "Pen", "SHREE"}},
        {5, 1, reprint, false, {"TAX/RETAIL", "Pen", "Star"}},
        {3, 1, reprint, false, {"PURCHASE", "RETURN", "INVOICE", "Pen", "Star"}},
        {6, 1, reprint, false, {"TAX/RETAIL", "Pen", "Star"}},
        {8, 0, save, false, {"Pen", "Star", "SHREE"}},
        {4, 0, reprint, false, {"Pen", "Star", "SHREE"}},
    };
    test::RecordingOutput out;
    for (const auto& c : cases) {
        // The settings are shared and keep their values from one case to the next, so both are set
        // before each print.
        test::settings().RPT_NO = c.format;
        test::settings().D_ST_AD_SALE = c.D_ST_AD_SALE;
        const SaleBillPrinted done =
            printStoredBill(test::storedSource(), entry::kPurchaseReturnKind, 12, out, c.route);
        EXPECT_TRUE(done.handled) << c.format;
        EXPECT_EQ(done.error, QString()) << c.format << " " << done.error.toStdString();
        // Fatal, because the newest preview is read with back() next, which is undefined on an
        // empty list. The recorder gathers the prints of all cases, one each, and the count after
        // the loop relies on that.
        ASSERT_FALSE(out.previewed.empty()) << c.format;
        const auto words = test::printedWords(out.previewed.back());
        for (const char* word : {"Previous", "Grand"}) {
            // The compact bill has no previous dues.
            EXPECT_EQ(test::findWord(words, QString::fromLatin1(word)) != nullptr, !c.compact)
                << c.format << word;
        }
        EXPECT_EQ(test::missingWords(words, c.words), QStringList()) << c.format;
    }
    EXPECT_EQ(out.previewed.size(), std::size(cases));
    // The save prints nothing under 3 and 6, and says nothing.
    for (const qint16 format : {3, 6}) {
        test::settings().RPT_NO = format;
        const SaleBillPrinted done =
            printStoredBill(test::storedSource(), entry::kPurchaseReturnKind, 12, out);
        EXPECT_TRUE(done.handled) << format;
        EXPECT_EQ(done.error, QString()) << format;
    }
    EXPECT_EQ(out.previewed.size(), std::size(cases));

    // The same return printed twice reads the same.
    test::settings().RPT_NO = 5;
    // Both prints must succeed before the last two previews are compared. If one had failed, the
    // pair would take in an older print.
    ASSERT_EQ(printStoredBill(test::storedSource(), entry::kPurchaseReturnKind, 12, out).error,
              QString());
    ASSERT_EQ(printStoredBill(test::storedSource(), entry::kPurchaseReturnKind, 12, out).error,
              QString());
    const auto first = test::printedWords(out.previewed[out.previewed.size() - 2]);
    const auto second = test::printedWords(out.previewed.back());
    ASSERT_NO_FATAL_FAILURE(test::expectSameWords(first, second));

    const size_t before = out.previewed.size();
    // Return 12 is the one that was stored, so 13 stands for a number not yet used and 0 for no
    // number at all. Both must give the message and add no preview.
    for (qint64 number : {13, 0}) {
        const SaleBillPrinted done =
            printStoredBill(test::storedSource(), entry::kPurchaseReturnKind, number, out);
        EXPECT_EQ(done.error, QStringLiteral("BILL IS NOT SAVED FIRST SAVE THE BILL THEN REPRINT"));
    }
    EXPECT_EQ(out.previewed.size(), before);
}
