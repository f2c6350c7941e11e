// The stock-out entry on the sale's prints: its line set, words, headings, totals, the compact
// bills and the estimate, layout 1, and a stored entry printed from the store.
#include "bill_checks.h"
#include "engine/entry/doc_kinds.h"
#include "invoice_checks.h"
#include "print/engine/layout_json.h"
#include "print/engine/paginator.h"
#include "print/fills/amount_words.h"
#include "print/fills/compact_bill.h"
#include "print/fills/counter_bill.h"
#include "print/fills/fee_receipt_print.h"
#include "print/fills/foot_lines.h"
#include "print/fills/invoice_style.h"
#include "print/fills/layout1_bill.h"
#include "print/fills/layout_d_bill.h"
#include "print/fills/print_lines.h"
#include "print/fills/receipt_bill.h"
#include "print/fills/sale_bill_print.h"
#include "print/fills/stored_bill_input.h"
#include "print/pdf_words.h"
#include "sale_bill_input.h"
#include "support/ledger_fixture.h"
#include "support/page_texts.h"
#include "support/recording_output.h"
#include "support/sale_books.h"
#include "support/stored_source.h"
#include "support/test_settings.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::print;

namespace {

// The tests on this fixture that print build a PrintInput in memory and hand it straight to a fill
// function, so no entry has to be saved first. The tests that go through the store have a fixture
// of their own further down.
class StockOutPrint : public test::BillFillTest {
protected:
    // An entry of `lines` lines at 100.00 of the type `type` on print format `format`, on
    // layout 1.
    PrintInput goodsOut(const char* type, qint16 format, int lines = 2) const
    {
        // D_ST_AD_SALE at 1 is what sends formats 1 and 2 to layout 1. With 0, format 1 goes to
        // layout G, as the table in the first test shows, so a test that wants another layout has
        // to change it after this call.
        PrintInput in = test::ofKind(bill(lines), entry::kStockOutKind, type, format);
        in.settings.D_ST_AD_SALE = 1;
        return in;
    }
    // For a type with two tax parts `each` is the amount of one part: 90 on an SGST entry of
    // 1,000.00 makes the total 1,180.00. For IGST it is the whole tax, which is why the IGST cases
    // pass 18 where the SGST ones pass 9.
    static void tax(PrintInput& in, double each) { test::taxByType(in, each); }
};

TEST_F(StockOutPrint, TheSaveAndReprintTakeTheSalesLayoutByFormatAndSettings)
{
    // Each format stands with D_ST_AD_SALE at 0 and at 1 where that matters: it turns format 1
    // from layout G to layout 1, while 3, 5 and 8 keep their layout either way. Format 6 looks at
    // the tax instead, and 0.01 is already enough for the layout with tax.
    const struct {
        qint16 format, D_ST_AD_SALE;
        double tax;
        BillLayout layout;
    } cases[] = {
        {6, 1, 0, BillLayout::Counter},        {6, 1, 0.01, BillLayout::CounterWithTax},
        {5, 0, 0, BillLayout::Compact5},       {3, 1, 0, BillLayout::Compact3},
        {8, 1, 0, BillLayout::LayoutD},        {4, 0, 0, BillLayout::LayoutG},
        {1, 1, 0, BillLayout::Layout1},        {2, 1, 0, BillLayout::Layout1},
        {1, 0, 0, BillLayout::LayoutG},        {8, 0, 0, BillLayout::LayoutD},
        {5, 1, 0, BillLayout::Compact5},       {3, 0, 0, BillLayout::Compact3},
        {6, 0, 9, BillLayout::CounterWithTax},
    };
    for (const auto& c : cases) {
        BillPrintSettings s;
        s.RPT_NO = c.format;
        s.D_ST_AD_SALE = c.D_ST_AD_SALE;
        EXPECT_EQ(billLayout(s, c.tax, entry::kStockOutKind), c.layout) << c.format;
    }
    EXPECT_TRUE(hasInvoiceLayouts(entry::kStockOutKind));
    EXPECT_EQ(notStoredMessage(entry::kStockOutKind),
              QStringLiteral("BILL IS NOT SAVED FIRST SAVE THE BILL THEN REPRINT"));
}

TEST_F(StockOutPrint, TheLineSetBreaksPagesCutsNamesAndWritesQuantitiesAndSerials)
{
    // 30 items, a page break after 20 and every 5: a notice and four fillers each time.
    PrintInput pages = goodsOut("BREAKAGE", 1, 30);
    // D_PG_CH is the number of items before the first break and D_PG_BT_AD the number between
    // later ones. With 20 and 5 the notices stand before items 21 and 26; the next would fall
    // after item 30, where no item follows, so none is expected.
    pages.settings.D_PG_CH = 20;
    pages.settings.D_PG_BT_AD = 5;
    // The same input is printed twice because a count carried over from the first run would move
    // the breaks in the second.
    for (int print = 0; print < 2; ++print) {
        const PrintLines lines = PRINTDATA(pages);
        QStringList expected;
        for (int i = 1; i <= 30; ++i) {
            if (i == 21 || i == 26)
                expected << QString::fromLatin1(kContinued) << QString() << QString() << QString()
                         << QString();
            expected << QStringLiteral("ITEM %1").arg(i);
        }
        EXPECT_EQ(column(lines, "ITEM"), expected) << print;
        // KP counts the items, not the rows: the column holds 40 rows here, 30 items and two
        // breaks of five rows each, and KP still says 30.
        EXPECT_EQ(lines.KP, 30) << print;
    }
    // A zero interval turns the breaks off altogether, the first one after 20 items included,
    // although D_PG_CH is still 20.
    pages.settings.D_PG_BT_AD = 0;
    EXPECT_FALSE(column(PRINTDATA(pages), "ITEM").contains(QString::fromLatin1(kContinued)));

    // `items` is the whole expected ITEM column, and its length is also the expected KP, so blank,
    // name and serial rows are all counted. A name longer than DLIPID gets a blank row first and
    // then its pieces: 25 characters at 10 give 10, 10 and 5, four rows in all.
    const struct {
        const char* what;
        const char* type;
        int DLIPID;
        QString name;
        int serials;
        QStringList items;
        const char* QTY;
        const char* details;
        const char* hsn;
    } cases[] = {
        {"a 25-character name in pieces of 10", "BREAKAGE", 10,
         QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"), 0,
         QStringList{QString(), QStringLiteral("ABCDEFGHIJ"), QStringLiteral("KLMNOPQRST"),
                     QStringLiteral("UVWXY")},
         "", "", ""},
        {"DLIPID 0 cuts nothing, free quantity", "SGST-TAXINCL.", 0,
         QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"), 0,
         QStringList{QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY")}, "5 + 1",
         "3 BOX @  Rs.12.5/=", "0401"},
        {"one serial", "IGST", 40, QStringLiteral("PEN"), 1,
         QStringList{QStringLiteral("PEN"), QStringLiteral("SL  A1")}, "5 + 1",
         "3 BOX @  Rs.12.5/=", "0401"},
        {"five serials on two rows", "STOCK TRANSFER", 40, QStringLiteral("PEN"), 5,
         QStringList{QStringLiteral("PEN"), QStringLiteral("SL  A1, A2, A3, A4"),
                     QStringLiteral(" A5")},
         "5 + 1", "3 BOX @  Rs.12.5/=", ""},
    };
    for (const auto& c : cases) {
        PrintInput in = goodsOut(c.type, 1, 1);
        in.settings.DLIPID = c.DLIPID;
        entry::Line& l = in.doc.lines[0];
        l.ITEM = c.name;
        // The quantities are the same in every case, so the differences in the table come from the
        // type, DLIPID and the serials. 5 with 1 free prints as "5 + 1", and the second unit as "3
        // BOX @  Rs.12.5/=", with two blanks after the @.
        l.QTY = 5;
        l.FREE_QTY = 1;
        l.IST_UNIT = QStringLiteral("PCS");
        l.UNIT_2ND = QStringLiteral("BOX");
        l.QTY_2ND = 3;
        l.RAFD_2ND_UN = 12.5;
        // The flag and the list are set together: with no serials the flag is off and no SL row is
        // expected. Five serials put A1 to A4 on the first row and A5 on a second, which starts
        // with a blank instead of "SL".
        l.P_SL_NO = c.serials > 0;
        for (int n = 1; n <= c.serials; ++n)
            l.serials << QStringLiteral("A%1").arg(n);
        const PrintLines lines = PRINTDATA(in);
        EXPECT_EQ(column(lines, "ITEM"), c.items) << c.what;
        EXPECT_EQ(lines.KP, c.items.size()) << c.what;
        // When the name is cut, the figures stand on the row of its first piece, not on the blank
        // row above it, so the columns are read from row 1 instead of row 0.
        const int first = c.items.front().isEmpty() ? 1 : 0;
        // An empty QTY in the table means the quantity columns are not checked for that case. The
        // HSN code below is compared every time, so its empty string does demand an empty cell,
        // for BREAKAGE and STOCK TRANSFER.
        if (*c.QTY) {
            EXPECT_EQ(column(lines, "QTY")[first], QString::fromLatin1(c.QTY)) << c.what;
            EXPECT_EQ(column(lines, "QTY_DETAILS")[first], QString::fromLatin1(c.details));
        }
        EXPECT_EQ(column(lines, "HSN_CODE")[first], QString::fromLatin1(c.hsn)) << c.what;
        EXPECT_EQ(column(lines, "RATE")[first], QStringLiteral("100.00")) << c.what;
    }
}

TEST_F(StockOutPrint, TheWordsNameEachGroupOfTheNetInWholeRupees)
{
    const db::Result<NumberWords> words = NumberWords::load(lekha::test::workingBooks());
    ASSERT_TRUE(words);
    // The expected text is put together from the number table of the books, so the test checks how
    // the groups are split and joined and does not depend on the spelling of the words.
    const auto w = [&](int n) { return words->word[n]; };
    // 1234567 splits into 12 lakh, 34 thousand, 5 hundred and 67, each looked up on its own. The
    // 7.4 case shows that the paise are left out of the words.
    const struct {
        double NETTOT;
        QString expected;
    } cases[] = {
        {125.00, w(1) + " Hundred " + w(25)},
        {1234567, w(12) + " lakh " + w(34) + " Thousand " + w(5) + " Hundred " + w(67)},
        {7.4, w(7)},
    };
    for (const auto& c : cases) {
        PrintInput in = goodsOut("SGST", 5);
        // The net is written straight into the totals and no longer matches the two lines at
        // 100.00. That does no harm here, as the words are taken from NETTOT alone.
        in.doc.totals.NETTOT = c.NETTOT;
        const BillPrint p = compactBill5(in);
        ASSERT_TRUE(p.ok());
        EXPECT_EQ(caption(p, "lblnump"), QStringLiteral("Rupees ") + c.expected + " only.")
            << c.NETTOT;
    }
}

TEST_F(StockOutPrint, LayoutOneFillsItsRowsAndHeadsByTheType)
{
    // `rows` is the count after blank rows have filled the layout, so 19 and 3 lines end at 20 and
    // 15. One line more can change the layout: IGST goes to the _DMP form at 20 lines, and format
    // 4 to the _DIS form when 24 lines fill it. STOCK TRANSFER, BREAKAGE and EXPIRY head the bill
    // with their own name, while the tax types get an invoice heading that also depends on the
    // format.
    const struct {
        const char* type;
        qint16 format;
        int lines;
        const char* layout;
        int rows;
        const char* heading;
    } cases[] = {
        {"IGST", 1, 20, "RPTIGST_DMP", 20, "TAX INVOICE"},
        {"IGST", 1, 19, "RPTIGST", 20, "TAX INVOICE"},
        {"SGST", 1, 3, "RPTZOR", 15, "TAX/RETAIL INVOICE"},
        {"STOCK TRANSFER", 1, 3, "RPTZOR", 15, "STOCK TRANSFER"},
        {"BREAKAGE", 2, 3, "RPTZORA5", 15, "BREAKAGE"},
        {"SGST", 4, 3, "RPTZORM_DMP", 24, "TAX INVOICE"},
        {"EXPIRY", 4, 3, "RPTZORM_DMP", 24, "EXPIRY"},
        {"SGST", 4, 24, "RPTZORM_DMP_DIS", 24, "TAX INVOICE"},
    };
    for (const auto& c : cases) {
        PrintInput in = goodsOut(c.type, c.format, c.lines);
        in.settings.dbDl = c.format == 4 ? 30 : 20;
        in.settings.DFTM = 1440;
        in.settings.DHECA = 240;
        const std::optional<BillPrint> p = PRT1(in);
        // PRT1 returns an optional, so it has to be tested before it is dereferenced; the && keeps
        // ok() from being called on an empty one.
        ASSERT_TRUE(p && p->ok()) << c.layout;
        EXPECT_EQ(layoutName(*p), QString::fromLatin1(c.layout)) << c.type << c.format;
        EXPECT_EQ(p->lines.rowCount(), c.rows) << c.layout << " " << c.lines;
        EXPECT_EQ(caption(*p, "LBLBLHD"), QString::fromLatin1(c.heading)) << c.layout;
        // The layouts fill to 15 or 24 rows whatever dbDl says, and this checks that the print
        // does not leave such a number behind in the caller's settings.
        EXPECT_EQ(in.settings.dbDl, c.format == 4 ? 30 : 20);
    }

    // The tax line of "CST"; bill information empty but the payment mode.
    PrintInput cst = goodsOut("CST", 1);
    // A value is planted in the first information field so that the loop below proves it is
    // ignored; with the field left empty, a blank LBLBHD1 would prove nothing.
    cst.doc.information.values[0] = QStringLiteral("A SALE'S VALUE");
    const std::optional<BillPrint> p = PRT1(cst);
    ASSERT_TRUE(p && p->ok());
    EXPECT_EQ(caption(*p, "LBLTAX"), QStringLiteral("Sale Against Form C"));
    for (int n = 1; n <= 9; ++n) {
        const QByteArray label = QStringLiteral("LBLBHD%1").arg(n).toLatin1();
        EXPECT_EQ(caption(*p, label.constData()), n == 4 ? QStringLiteral("CASH") : QString());
    }
}

TEST_F(StockOutPrint, TheFootLinesRoundTheNetFromItsValueAndAddDuesAndPreviousDues)
{
    // The round-off row is the distance to the whole rupee and its sign the direction: 1234.60
    // gains .40, 1234.05 loses .05. A net that is already whole still prints the row, as (-) with
    // .00. In the last case the grand total is rounded as well, without a row for it: 500.00 and
    // 250.50 make 750.50, printed as 751.00, and the net is then called Current Bill Amount.
    const struct {
        const char* what;
        double net, paid, dues, previous;
        bool freight;
        // The two switches are independent: d_rpt_due_pt adds the Dues row, D_prv_bal_show the
        // rows for the previous dues and the grand total.
        double d_rpt_due_pt;
        qint16 D_prv_bal_show;
        std::vector<FootLine> lines;
    } cases[] = {
        {"rounds up",
         1234.60,
         0,
         0,
         0,
         false,
         0,
         0,
         {line("Round off (+)", ".40"), line("NET AMOUNT", "1,235.00")}},
        {"rounds down",
         1234.05,
         0,
         0,
         0,
         false,
         0,
         0,
         {line("Round off (-)", ".05"), line("NET AMOUNT", "1,234.00")}},
        {"freight at 5 %",
         1050,
         0,
         0,
         0,
         true,
         0,
         0,
         {line("Add Freight  @ 5 % ", "50.00"), line("Round off (-)", ".00"),
          line("NET AMOUNT", "1,050.00")}},
        {"dues alone",
         500,
         0,
         500,
         0,
         false,
         1,
         0,
         {line("Round off (-)", ".00"), line("NET AMOUNT", "500.00"), line("Dues", "500.00")}},
        {"previous dues",
         500,
         0,
         0,
         250.5,
         false,
         0,
         1,
         {line("Round off (-)", ".00"), line("Current Bill Amount", "500.00"),
          line("Previous Dues", "250.50"), line("Grand Total", "751.00")}},
    };
    for (const auto& c : cases) {
        PrintInput in = goodsOut("BREAKAGE", 1);
        // The case type has no name, so setFoot can only take it as a template and reads its
        // fields by name; renaming one in the table breaks the call. The freight is added
        // separately, and its 50.00 is already inside the net of 1,050.
        setFoot(in, c);
        if (c.freight)
            in.doc.sundries.push_back(sundry("Freight", 5, "%", 50, true));
        EXPECT_EQ(footLines(in), c.lines) << c.what;
    }
}

TEST_F(StockOutPrint, TheHalfSheetPlacesItsTaxAndTotalBySundries)
{
    // Inside this loop the variable hides the sundry() helper used in the test above, so the rows
    // are added through test::addSundries.
    for (bool sundry : {false, true}) {
        PrintInput in = goodsOut("SGST", 2, 3);
        // the lines come to the total printed under them
        in.doc.lines[0].AMOUNT = in.doc.lines[0].PR_EX_TX_AMT = 800;
        in.doc.totals.TOT = 1000;
        tax(in, 90);
        if (sundry)
            test::addSundries(in, 1);
        const std::optional<BillPrint> p = PRT1(in);
        ASSERT_TRUE(p && p->ok());
        ASSERT_EQ(layoutName(*p), QStringLiteral("RPTZORA5"));
        EXPECT_EQ(caption(*p, "LBLTXC"), QStringLiteral("VAT AMOUNT"));
        EXPECT_EQ(top(*p, "LBLTXV"), 300);
        // The rows stand 300 apart. With sundries a total after tax, 1,000 + 90 + 90, takes the
        // place at 600 and pushes the first sundry to 900; without them the sundry captions start
        // at 600.
        if (sundry) {
            EXPECT_EQ(caption(*p, "LBLTOT_ATXC"), QStringLiteral("TOTAL"));
            EXPECT_EQ(caption(*p, "LBLTOT_ATXV"), QStringLiteral("1,180.00"));
            EXPECT_EQ(top(*p, "LBLTOT_ATXV"), 600);
        }
        EXPECT_EQ(top(*p, "LBLSUND1"), sundry ? 900 : 600);
    }
}

TEST_F(StockOutPrint, TheCompactBillsAndTheEstimateAreHeadedAndTotalledAsTheSales)
{
    // Small format: the shop's own heading, the footer from 300 down without a discount.
    PrintInput five = goodsOut("SGST", 5);
    tax(five, 9);
    // The figures agree with each other: two lines at 100.00 and 18 of tax make 218, of which 100
    // is paid and 118 is due. With both amounts above zero, the payment and dues rows are part of
    // the footer whose places are checked.
    five.doc.payment.PAY_TOT_VL = 100;
    five.doc.payment.dues = 118;
    BillPrint p = compactBill5(five);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(caption(p, "LBLBLHD"), QStringLiteral("CASH BILL"));
    std::vector<int> tops;
    for (const char* label :
         {"LBL_TX_CGST_C", "LBL_TX_SGST_C", "LBL_NET_C", "LBL_PAY_C", "LBL_DUES_C"})
        tops.push_back(top(p, label));
    EXPECT_EQ(tops, (std::vector<int>{300, 600, 900, 1200, 1500}));

    // Small bill: KP 3 and dbDl 10 add eight blank rows.
    PrintInput three = goodsOut("SGST", 3, 3);
    three.settings.dbDl = 10;
    p = compactBill3(three);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.lines.rowCount(), 11);
    // Unlike the line set, where KP counted items only, KP here ends on the padded count: 3 items
    // and 8 blank rows.
    EXPECT_EQ(p.KP, 11);

    // IGST prints as IGST on all three, without a second tax line.
    for (qint16 format : {5, 3, 6}) {
        PrintInput igst = goodsOut("IGST", format);
        tax(igst, 18);
        // The function called has to match the format put in the input, because these fills are
        // called directly and not through the choice made by billLayout.
        p = format == 5 ? compactBill5(igst) : format == 3 ? compactBill3(igst) : counterBill(igst);
        ASSERT_TRUE(p.ok()) << format;
        // IGST is printed in the place of the first tax line, so the control to look for is the
        // one named for CGST. The counter bill and the compact bills name these controls
        // differently.
        const char* first = format == 6 ? "LBL_CGST_P" : "LBL_TX_CGST_C";
        const char* second = format == 6 ? "LBL_SGST_P" : "LBL_TX_SGST_C";
        EXPECT_EQ(caption(p, first), QStringLiteral("ADD IGST ")) << format;
        EXPECT_FALSE(shown(p, second)) << format;
    }

    // The estimate with and without tax, its rate column the rate after discount.
    for (double each : {0.0, 9.0}) {
        PrintInput slip = goodsOut("SGST", 6);
        tax(slip, each);
        slip.doc.lines[0].PR_A_F_S = 90;  // 100 less its discount
        p = counterBill(slip);
        ASSERT_TRUE(p.ok());
        EXPECT_EQ(layoutName(p), each > 0 ? QStringLiteral("RPTSALES_CU_GST") : "RPTSALES_CU");
        EXPECT_EQ(caption(p, "LBLBLHD"), QStringLiteral("ESTIMATE"));
        EXPECT_EQ(caption(p, "LBLBN"), QStringLiteral("Bill No"));
        EXPECT_EQ(p.lines.value(0, QStringLiteral("RATE")).toString(), QStringLiteral("90.00"));
        // The record alone does not prove that the rate is printed, so the pages are laid out too
        // and the figure is looked for among the words drawn on them.
        const auto words = test::printedWords(paginate(p.layout, p.lines));
        EXPECT_TRUE(test::printsWord(words, QStringLiteral("90.00"))) << each;
    }
}

TEST_F(StockOutPrint, AMissingLogoIsRecordedAndTheBillPrintsWithoutIt)
{
    PrintInput in = goodsOut("IGST", 1);
    in.company.COMP_LOGO = QStringLiteral("nologo.png");
    const std::optional<BillPrint> p = PRT1(in);
    ASSERT_TRUE(p && p->ok());
    EXPECT_FALSE(shown(*p, "Image1"));
    // The count is asserted, not just expected, because front() on an empty list is undefined. A
    // single record also shows that nothing besides the picture was skipped.
    ASSERT_EQ(p->layout.skipped().size(), 1u);
    EXPECT_EQ(p->layout.skipped().front().control, QStringLiteral("Image1"));
    EXPECT_EQ(p->layout.skipped().front().property, QStringLiteral("picture"));
    test::RecordingOutput out;
    EXPECT_EQ(outputBill(*p, 0, out), QString());
    EXPECT_EQ(out.printed.size(), 1u);

    // The file has to exist before the second fill, since the picture is settled while the bill is
    // being filled: the first print had already recorded the skip before it was output.
    writeLogo(QStringLiteral("logo.png"));
    in.company.COMP_LOGO = QStringLiteral("logo.png");
    const std::optional<BillPrint> again = PRT1(in);
    ASSERT_TRUE(again && again->ok());
    EXPECT_TRUE(shown(*again, "Image1"));
    expectNothingSkipped(*again);
}

TEST_F(StockOutPrint, TheReceiptFillTakesTheEntryOnTheInvoiceLayout)
{
    PrintInput in = goodsOut("BREAKAGE", 1, 3);
    in.doc.lines[0].FREE_QTY = 2;
    QString error;
    // A layout that fails to open reports through `error`, which is checked right after the fill
    // and before the values are read.
    const BillPrint p = receiptInvoice(in, LayoutInstance::open(QStringLiteral("RPTZOR"), &error));
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // Three lines and twelve blank rows, the same 15 as RPTZOR gets from PRT1.
    EXPECT_EQ(p.KP, 15);
    EXPECT_EQ(p.lines.value(0, QStringLiteral("QTY")).toString(), QStringLiteral("1 + 2"));
    EXPECT_EQ(caption(p, "lblkot"), QStringLiteral("1042"));
}

TEST_F(StockOutPrint, TheReceiptSlipTakesTheEntrysLinesPartyTotalsAndPayment)
{
    const db::Result<NumberWords> words = NumberWords::load(lekha::test::workingBooks());
    ASSERT_TRUE(words);
    // The slip is made once unpaid and once paid, as the payment line has to be empty in the first
    // case and filled in the second, while everything else stays the same.
    for (double paid : {0.0, 150.0}) {
        PrintInput in = goodsOut("SGST", 1, 3);
        in.doc.header.number = 17;
        in.doc.lines[1].PR_A_F_S = 90;
        tax(in, 9);
        in.doc.payment.PAY_TOT_VL = paid;
        const FeeReceiptPrint p = receiptStylePrint(in, *words);
        // A label missing from the layout fails the test by name and yields an empty string, so
        // the remaining checks still run instead of reading through a null pointer.
        const auto at = [&](const char* label) {
            const Control* c = p.layout.control(QString::fromLatin1(label));
            EXPECT_TRUE(c) << label;
            return c ? c->caption : QString();
        };
        EXPECT_EQ(at("lblkot"), QStringLiteral("17"));
        EXPECT_EQ(at("lbldt"), QStringLiteral("15/07/2025"));
        EXPECT_EQ(at("lbLN"), QStringLiteral("RAJAN P"));
        EXPECT_EQ(at("LBLFN"), QStringLiteral("MARKET ROAD"));
        EXPECT_EQ(at("lblad1"), QStringLiteral("NEAR BUS STAND"));
        EXPECT_EQ(at("lblpaymod"), QStringLiteral("CASH"));
        EXPECT_TRUE(at("lblnump").startsWith(u"Rupees ")) << paid;
        EXPECT_EQ(at("lblpayment").isEmpty(), paid == 0) << paid;
        EXPECT_EQ(p.records.rowCount(), kSimpleSlipRows) << "3 lines and 12 blank rows";
        EXPECT_EQ(p.records.value(1, QStringLiteral("RATE")).toDouble(), 90);
        EXPECT_TRUE(p.layout.skipped().empty());
    }
}

}  // namespace

// Entries saved by the store and printed from it, as the save's print and REPRINT print them.
TEST(StoredStockOut, ReprintPrintsTheStoredEntryWithItsPreviousDuesOrSaysItIsNotSaved)
{
    test::SaleBooks books;
    ASSERT_TRUE(books.file.ok());
    // The entries paid in full below put their payment on the CASH account, so it is created
    // before they are saved.
    test::addAccount(books.file, QStringLiteral("CASH"), 0, 0, QStringLiteral("Cash in Hands"));
    const auto save = [&](qint64 number, const QString& party, double qty) {
        entry::Document doc = test::saleBill(number, {test::saleLine("Pen", qty, 50, 12)});
        if (party != u"Ravi Stores") {
            // A fixed name is no account: its entry is paid in full.
            doc.party = {};
            doc.party.kind = entry::PartyKind::Others;
            doc.party.name = party;
            // A Pen at 50 with 12 per cent tax comes to 56, so qty * 56 pays the entry exactly and
            // leaves nothing due.
            doc.payments = {{QStringLiteral("CASH"), qty * 56, QStringLiteral("Cash in Hands")}};
        }
        return test::storeAs(entry::kStockOutKind, doc).saved;
    };
    ASSERT_TRUE(save(1, QStringLiteral("Ravi Stores"), 2));  // 112.00 due
    ASSERT_TRUE(save(2, QStringLiteral("Ravi Stores"), 1));
    ASSERT_TRUE(save(3, QStringLiteral("BREAKAGE"), 2));
    ASSERT_TRUE(save(4, QStringLiteral("BREAKAGE"), 1));
    test::session().COMP_N = QStringLiteral("SHREE GANESH TRADERS");
    test::settings().D_RPT_PV = 1;
    test::settings().D_prv_bal_show = 1;
    test::settings().D_ST_AD_SALE = 1;
    test::settings().dbDl = 20;

    // Only what was due before the entry counts: number 2 shows the 112.00 of number 1 and not its
    // own 56.00. Number 4 shows nothing, though number 3 has the same party name.
    EXPECT_EQ(storedBillInput(test::storedSource(), entry::kStockOutKind, 2).input->previousDues,
              112);
    EXPECT_EQ(storedBillInput(test::storedSource(), entry::kStockOutKind, 4).input->previousDues,
              0);

    // The words are those that must appear; a word left out of a row is not claimed to be absent
    // from that format. The 112.00 of previous dues is asked for on formats 1, 2 and 4 only.
    const struct {
        qint16 format;
        std::vector<const char*> words;
    } cases[] = {
        {6, {"ESTIMATE", "Pen", "SHREE"}},
        {5, {"Pen", "SHREE"}},
        {3, {"Pen", "Ravi"}},
        {1, {"TAX", "INVOICE", "Pen", "Ravi", "Previous", "112.00"}},
        {2, {"Pen", "Ravi", "Previous", "112.00"}},
        {4, {"TAX", "INVOICE", "Pen", "Ravi", "112.00"}},
    };
    for (const auto& c : cases) {
        // The format comes from the settings and not from the stored entry, so it is set before
        // each print.
        test::settings().RPT_NO = c.format;
        const auto first = test::storedPrintedTwice(entry::kStockOutKind, 2);
        EXPECT_EQ(test::missingWords(first, c.words), QStringList()) << c.format;
    }

    test::RecordingOutput out;
    // Number 9 was never saved and 0 belongs to no entry here. Both must give the message and
    // leave the output untouched, with neither a preview nor a printed page.
    for (qint64 number : {9, 0}) {
        const SaleBillPrinted done =
            printStoredBill(test::storedSource(), entry::kStockOutKind, number, out);
        EXPECT_EQ(done.error, QStringLiteral("BILL IS NOT SAVED FIRST SAVE THE BILL THEN REPRINT"));
    }
    EXPECT_TRUE(out.previewed.empty() && out.printed.empty());
}

namespace {

// Stock-out entries of Pen (batch B1) to Ravi Stores, saved by the kind's store and read back as
// the save's print and REPRINT read them.
class StoredStockOutPrint : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so every test gets its own SaleBooks
    // and can number its entries from 1.
    test::SaleBooks books;

    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with books
        // that did not open.
        ASSERT_TRUE(books.file.ok()) << books.file.error().toStdString();
        test::settings().D_RPT_PV = 1;
        test::settings().D_ST_AD_SALE = 1;
        test::settings().dbDl = 20;
    }

    // Entry `number` of `qty` Pens at `price` with `tax` per cent of the type `type`, `discount`
    // per cent off each line and, when `sundry`, an additive freight of 10.00.
    void save(qint64 number, const char* type, double qty, double price, double tax = 0,
              double discount = 0, bool sundry = false)
    {
        // The type is given to the line as well as to the document, so that the two agree.
        const QString saleType = QString::fromLatin1(type);
        entry::Document doc = test::saleBill(
            number, {test::saleLine("Pen", qty, price, tax, discount, "B1", saleType)}, saleType);
        if (sundry) {
            entry::SundryRow s;
            s.sun_name = QStringLiteral("FREIGHT");
            s.sun_amt = 10;
            s.sun_type = QString::fromLatin1(entry::kAdditive);
            // "Absolute" makes the 10 an amount in rupees and not a percentage of the bill.
            s.sun_ef = QStringLiteral("Absolute");
            doc.sundries.push_back(s);
        }
        const entry::SaveResult saved = test::storeAs(entry::kStockOutKind, doc);
        // A fatal assertion needs a function that returns void, and it leaves only save(), not the
        // test that called it.
        ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    }

    // The amount-in-words line of entry `number` as its print draws it on format `format`.
    static QString printedWords(qint64 number, qint16 format)
    {
        test::settings().RPT_NO = format;
        test::RecordingOutput out;
        const SaleBillPrinted done =
            printStoredBill(test::storedSource(), entry::kStockOutKind, number, out);
        EXPECT_EQ(done.error, QString()) << number;
        // ASSERT cannot be used in a function that returns a value, so the failure is added by
        // hand and an empty string returned before previewed[0] is read.
        if (out.previewed.size() != 1) {
            ADD_FAILURE() << "previews: " << out.previewed.size();
            return {};
        }
        return test::drawnText(out.previewed[0], QStringLiteral("lblnump"));
    }
};

// The words of an amount of two digits begin with a blank, and so do those of an amount whose
// first group has no word in the number table (the next group keeps its blank): two blanks then
// stand after "Rupees", on layout 1 and on layout D alike.
TEST_F(StoredStockOutPrint, TwoDigitsOrAFirstGroupWithoutAWordPrintTwoBlanksAfterRupees)
{
    // A group without a word loses its unit too: with no row for 12, "lakh" goes as well and the
    // line starts at Thirty Four. A gap in the middle, as for 34, leaves no extra blank. 0.40 has
    // no whole rupees, so nothing stands between the two blanks and "only.".
    const struct {
        double price;
        int noWordFor;  // the number whose row the table lacks; 0: every row there
        const char* words;
    } cases[] = {
        {25, 0, "Rupees  Twenty Five only."},
        {10, 0, "Rupees  Ten only."},
        {99.40, 0, "Rupees  Ninety Nine only."},
        {125, 0, "Rupees One Hundred Twenty Five only."},
        {1005, 0, "Rupees One Thousand Five only."},
        {1005, 1, "Rupees  Five only."},
        {1234567, 12, "Rupees  Thirty Four Thousand Five Hundred Sixty Seven only."},
        {1234567, 34, "Rupees Twelve lakh Five Hundred Sixty Seven only."},
        {0.40, 0, "Rupees  only."},
    };
    // The whole table is loaded before the first row is deleted, as the words put back at the end
    // of each round come from this copy.
    const db::Result<NumberWords> all = NumberWords::load(lekha::test::workingBooks());
    ASSERT_TRUE(all);
    qint64 number = 0;
    for (const auto& c : cases) {
        // One piece without tax makes the net equal to the price, and a new number keeps each case
        // an entry of its own.
        save(++number, "BREAKAGE", 1, c.price);
        if (c.noWordFor)
            books.file.exec(QStringLiteral("DELETE FROM num WHERE num1 = ?"), {c.noWordFor});
        // With D_ST_AD_SALE at 1 from SetUp, format 2 is printed on layout 1 and format 8 on
        // layout D.
        for (qint16 format : {2, 8})
            EXPECT_EQ(printedWords(number, format), QString::fromLatin1(c.words))
                << c.price << " without " << c.noWordFor << " on format " << format;
        // The row has to go back before the next round: the case without 34 expects "Twelve lakh",
        // which needs the row for 12 deleted one case earlier.
        if (c.noWordFor)
            books.file.exec(QStringLiteral("INSERT INTO num (num1, num2) VALUES (?, ?)"),
                            {c.noWordFor, all->word[size_t(c.noWordFor)]});
    }
}

// Layout D with tax: RPTEST keeps the amount in words at 3000 unless the entry has both sundries
// and a discount, and then puts the fourth summary row beside it; RPTIGST_D moves the words with
// its ladder. The discount alone shows the SUB TOTAL row at 940.
TEST_F(StoredStockOutPrint, LayoutDPlacesTheWordsAndSummaryRowsByDesignerSundriesAndDiscount)
{
    // On RPTIGST_D sundries and discount each push the ladder down by 300: LBLSUND1 goes from 1500
    // to 1800 with one and 2100 with both, and the words always follow 300 below LBLSUND3. On
    // RPTEST one of the two changes nothing; only both together move the first three rows, and
    // LBLSUND4 then goes from 3000, level with the words, to 3300.
    const struct {
        const char* type;
        bool sundry, discount;
        std::vector<int> tops;  // LBLSUND1, LBLSUND2, LBLSUND3, lblnump, LBLSUND4
    } cases[] = {
        {"SGST", true, true, {2100, 2400, 2700, 3000, 3300}},
        {"SGST", true, false, {1800, 2100, 2400, 3000, 3000}},
        {"SGST", false, true, {1800, 2100, 2400, 3000, 3000}},
        {"SGST", false, false, {1800, 2100, 2400, 3000, 3000}},
        {"IGST SALE", true, true, {2100, 2400, 2700, 3000, 3300}},
        {"IGST SALE", true, false, {1800, 2100, 2400, 2700, 3000}},
        {"IGST SALE", false, true, {1800, 2100, 2400, 2700, 3000}},
        {"IGST SALE", false, false, {1500, 1800, 2100, 2400, 2700}},
    };
    test::settings().RPT_NO = 8;
    qint64 number = 0;
    for (const auto& c : cases) {
        const QString what = QStringLiteral("%1 sundry %2 discount %3")
                                 .arg(QString::fromLatin1(c.type))
                                 .arg(c.sundry)
                                 .arg(c.discount);
        save(++number, c.type, 10, 100, 18, c.discount ? 25 : 0, c.sundry);
        // The entry is read back from the store, so the places depend on the sundries and discount
        // as they were saved, not on the document built in save().
        const StoredBillInput read =
            storedBillInput(test::storedSource(), entry::kStockOutKind, number);
        ASSERT_TRUE(read.input) << what.toStdString();
        // The table holds only for the layouts with tax, so an entry saved without any would make
        // the comparisons meaningless.
        ASSERT_GT(read.input->doc.totals.TOT_TX, 0) << what.toStdString();
        const BillPrint p = PRT_D(*read.input);
        ASSERT_TRUE(p.ok()) << p.error.toStdString();
        EXPECT_EQ(p.layout.layout().name,
                  c.type[0] == 'I' ? QStringLiteral("RPTIGST_D") : QStringLiteral("RPTEST"));
        const auto topOf = [&](const QString& name) {
            const Control* l = p.layout.control(name);
            EXPECT_TRUE(l) << name.toStdString();
            // -1 is not a place used in the table, so a missing control also shows up in the
            // comparison of the tops.
            return l ? l->top : -1;
        };
        std::vector<int> tops;
        for (const char* name : {"LBLSUND1", "LBLSUND2", "LBLSUND3", "lblnump", "LBLSUND4"})
            tops.push_back(topOf(QString::fromLatin1(name)));
        EXPECT_EQ(tops, c.tops) << what.toStdString();
        // arg() replaces every %1 in the string, so row 1 gives LBLSUND11 for the value beside the
        // caption LBLSUND1.
        for (int row = 1; row <= 4; ++row)  // each value beside its caption
            EXPECT_EQ(topOf(QStringLiteral("LBLSUND%1%1").arg(row)),
                      topOf(QStringLiteral("LBLSUND%1").arg(row)))
                << what.toStdString() << " " << row;
        const Control* subTotal = p.layout.control(QStringLiteral("LBL_TOT_AD_C"));
        ASSERT_TRUE(subTotal);
        EXPECT_EQ(subTotal->visible, c.discount) << what.toStdString();
        // Without a discount the row is hidden and stands at 4000, so both its visibility and its
        // place are checked.
        EXPECT_EQ(subTotal->top, c.discount ? 940 : 4000) << what.toStdString();
    }
}

}  // namespace
