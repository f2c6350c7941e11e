// The sales return on the sale's prints: its captions, its line set, the one layout choice of the
// save's print and REPRINT, and a stored return printed from the store.
#include "bill_checks.h"
#include "engine/entry/doc_kinds.h"
#include "invoice_checks.h"
#include "print/engine/paginator.h"
#include "print/fills/compact_bill.h"
#include "print/fills/counter_bill.h"
#include "print/fills/foot_lines.h"
#include "print/fills/layout1_bill.h"
#include "print/fills/print_lines.h"
#include "print/fills/sale_bill_print.h"
#include "print/fills/stored_bill_input.h"
#include "print/pdf_words.h"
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

// Sales-return inputs are built in memory and run through the layout choice, the line set, the
// foot lines and the bill fills, and the captions, rows and label positions that come out are
// compared with fixed values. The fixture's tests start from goodsBack() or from bare settings,
// change what the case needs and then call the fill. One test outside the fixture goes the whole
// way: it saves a return through the store, reads it back and prints it into a recording output.
// That test works through shared session and settings objects, so each value must be set before
// the print that depends on it, and its preview counts follow the order of its prints.
class SalesReturnPrint : public test::BillFillTest {
protected:
    // A return of `lines` lines at 100.00 on print format `format`.
    PrintInput goodsBack(qint16 format, int lines = 2) const
    {
        return kindBill(entry::kSalesReturnKind, format, lines);
    }
    // The member hides the free function of the same name inside the fixture, so the call must
    // stay qualified: without test:: it would call itself without end.
    static void addSundries(PrintInput& in, int count) { test::addSundries(in, count); }
};

TEST_F(SalesReturnPrint, TheSaveAndReprintTakeTheSalesLayoutByFormatAndSettings)
{
    // The save prints 6, 5 and 3 on the counter slip and compact bills; REPRINT knows only
    // layout D for 8, else layout G (D_ST_AD_SALE below 1) or 1.
    using L = BillLayout;
    const struct {
        qint16 format, D_ST_AD_SALE;
        // The tax matters for the counter slip: 0 gives Counter, while 0.01 is already enough for
        // CounterWithTax. REPRINT of that same taxed case passes over the slip, and with
        // D_ST_AD_SALE at 0 it ends on LayoutG.
        double tax;
        BillLayout save, reprint;
    } cases[] = {
        {6, 1, 0, L::Counter, L::Layout1},  {6, 0, 0.01, L::CounterWithTax, L::LayoutG},
        {5, 0, 0, L::Compact5, L::LayoutG}, {5, 1, 0, L::Compact5, L::Layout1},
        {3, 1, 0, L::Compact3, L::Layout1}, {3, 0, 0, L::Compact3, L::LayoutG},
        {8, 1, 0, L::LayoutD, L::LayoutD},  {8, 0, 0, L::LayoutD, L::LayoutD},
        {4, 0, 0, L::LayoutG, L::LayoutG},  {1, 1, 0, L::Layout1, L::Layout1},
    };
    for (const auto& c : cases) {
        BillPrintSettings s;
        s.RPT_NO = c.format;
        s.D_ST_AD_SALE = c.D_ST_AD_SALE;
        // With no route given, billLayout answers for the save. The next check passes the same
        // settings and tax with the reprint route, so a difference between the two answers comes
        // from the route alone.
        EXPECT_EQ(billLayout(s, c.tax, entry::kSalesReturnKind), c.save) << c.format;
        EXPECT_EQ(billLayout(s, c.tax, entry::kSalesReturnKind, PrintRoute::Reprint), c.reprint)
            << c.format << " " << c.D_ST_AD_SALE;
    }
}

TEST_F(SalesReturnPrint, TheCompactBillAndSlipsAreHeadedGoodsReturnButNotTheSmallBill)
{
    PrintInput in = goodsBack(5);
    // The three totals agree with each other, 1000 - 100 = 900, and each is read back from a
    // caption of its own, so a fill that printed the net as the total would show 900.00 in lbltot.
    in.doc.totals.TOT = 1000;
    in.doc.totals.DIS_TOT = 100;
    in.doc.totals.NETTOT = 900;
    const BillPrint five = compactBill5(in);
    ASSERT_TRUE(five.ok()) << five.error.toStdString();
    expectNothingSkipped(five);
    EXPECT_EQ(caption(five, "LBLBLHD"), QStringLiteral("GOODS RETURN"));
    EXPECT_EQ(caption(five, "LBLBN"), QStringLiteral("Bill No"));
    // the total is the lines' sum before their discount, which is taken off below it
    EXPECT_EQ(caption(five, "lbltot"), QStringLiteral("1,000.00"));
    EXPECT_EQ(caption(five, "LBL_DIS_C"), QStringLiteral("LESS DISCOUNT"));
    EXPECT_EQ(caption(five, "LBL_DIS_AMT"), QStringLiteral("100.00"));
    EXPECT_EQ(caption(five, "LBL_TOT_AD_C"), QStringLiteral("SUB TOTAL"));
    EXPECT_EQ(caption(five, "LBL_TOT_AD_V"), QStringLiteral("900.00"));

    // The small bill of format 3 heads nothing of its own: the layout's "BILL" stands.
    const BillPrint three = compactBill3(goodsBack(3));
    // This is an ASSERT because the captions of a print that failed say nothing; the error text
    // goes into the message instead.
    ASSERT_TRUE(three.ok()) << three.error.toStdString();
    EXPECT_EQ(caption(three, "LBLBLHD"), QStringLiteral("BILL"));

    for (double tax : {0.0, 0.01}) {
        PrintInput slip = goodsBack(6);
        // taxBill is given one half of the tax, so 0.01 goes in as 0.005 and 0 leaves the slip
        // untaxed. The two passes take counterBill through both forms of the slip, and the heading
        // must be the same on each.
        test::taxBill(slip, tax / 2);
        const BillPrint p = counterBill(slip);
        ASSERT_TRUE(p.ok()) << p.error.toStdString();
        EXPECT_EQ(caption(p, "LBLBLHD"), QStringLiteral("GOODS RETURN")) << tax;
        EXPECT_EQ(caption(p, "LBLBN"), QStringLiteral("Bill No")) << tax;
    }
}

TEST_F(SalesReturnPrint, TheInvoicesOfLayoutOneAreHeadedSalesReturnInvoice)
{
    const struct {
        qint16 format;
        bool igst;
        const char* heading;
    } cases[] = {
        {1, true, "SALES RETURN INVOICE"},   // RPTIGST, whatever the type
        {3, false, "SALES RETURN INVOICE"},  // RPTZORMW of an SGST type
        {4, false, "SALES RETURN INVOICE"},  // RPTZORM_DMP of an SGST type
    };
    for (const auto& c : cases) {
        PrintInput in = goodsBack(c.format);
        in.settings.D_ST_AD_SALE = 1;
        in.settings.dbDl = 12;
        test::taxBill(in, 9, c.igst);
        // The sale type is written after taxBill, so this is the value PRT1 sees, whatever taxBill
        // does to the header.
        if (c.igst)
            in.doc.header.saleType = QStringLiteral("IGST");
        const std::optional<BillPrint> p = PRT1(in);
        // PRT1 returns an optional, so p is tested before p->ok(); the dereferences below rely on
        // this check ending the test when there is no print.
        ASSERT_TRUE(p && p->ok()) << c.format;
        EXPECT_EQ(caption(*p, "LBLBLHD"), QString::fromLatin1(c.heading)) << c.format;
    }
}

TEST_F(SalesReturnPrint, TheLineSetPrintsNoFreeQuantityAndNotesOnlyAfterAShortLineSet)
{
    PrintInput in = goodsBack(5);
    in.doc.lines[0].FREE_QTY = 2;
    in.doc.notes.lines[0] = QStringLiteral("DAMAGED");
    // The note between the two is left empty and must give no blank row: the expected rows go
    // straight from DAMAGED to REFUNDED.
    in.doc.notes.lines[2] = QStringLiteral("REFUNDED");
    const PrintLines lines = PRINTDATA(in);
    EXPECT_EQ(items(lines), QStringList({QStringLiteral("ITEM 1"), QStringLiteral("ITEM 2"),
                                         QStringLiteral("DAMAGED"), QStringLiteral("REFUNDED")}));
    // The free quantity of 2 set on this line must not be added to its quantity, which stays 1.
    EXPECT_EQ(lines.rows.value(0, QStringLiteral("QTY")).toString(), QStringLiteral("1"));
    // KP counts the two item rows and leaves out the two note rows, although the line set holds
    // four rows in all.
    EXPECT_EQ(lines.KP, 2);

    // A return with kMaxLines lines drops its notes, where the return of two lines above keeps
    // them.
    PrintInput full = goodsBack(5, entry::Document::kMaxLines);
    full.doc.notes.lines[0] = QStringLiteral("DAMAGED");
    full.settings.D_PG_BT_AD = 0;
    EXPECT_FALSE(items(PRINTDATA(full)).contains(QStringLiteral("DAMAGED")));
}

TEST_F(SalesReturnPrint, PageBreaksComeEveryFiveCountedRowsAfterTwentyAndAgainOnASecondPrint)
{
    PrintInput in = goodsBack(5, 30);
    in.settings.D_PG_CH = 20;
    in.settings.D_PG_BT_AD = 5;
    // The same input is printed twice. A row count carried over from the first pass would move the
    // breaks of the second, so both passes must give the same positions.
    for (int print = 0; print < 2; ++print) {
        const QStringList rows = items(PRINTDATA(in));
        const int first = rows.indexOf(QStringLiteral("Cont.... on next page"));
        // Items 1 to 20 fill rows 0 to 19, so the first break stands at row 20. The row reads
        // below are offsets from it, and a -1 from indexOf would send them to the wrong rows,
        // hence the ASSERT.
        ASSERT_EQ(first, 20) << print;
        for (int f = 1; f <= 4; ++f)
            EXPECT_EQ(rows[first + f], QString()) << print;
        // The break takes five rows, its text at row 20 and blanks at 21 to 24, so ITEM 21 comes
        // at row 25.
        EXPECT_EQ(rows[first + 5], QStringLiteral("ITEM 21"));
        // The search starts one row past the first break, or it would find that one again. Items
        // 21 to 25 take rows 25 to 29, which puts the second break at row 30.
        EXPECT_EQ(rows.indexOf(QStringLiteral("Cont.... on next page"), first + 1), first + 10)
            << print;
    }
}

}  // namespace

// A return saved by the store and printed from it, as the save's print and REPRINT print it.
TEST(StoredSalesReturn, ReprintPrintsTheStoredReturnByItsFormatOrSaysItIsNotSaved)
{
    test::SaleBooks books;
    ASSERT_TRUE(books.file.ok());
    entry::Document doc = test::saleBill(12, {test::saleLine("Pen", 2, 50, 12)});
    ASSERT_TRUE(test::storeAs(entry::kSalesReturnKind, doc).saved);
    // The print calls below take a source, a number and an output but no settings, so the company
    // name and the settings reach them through these shared objects. Changing RPT_NO between calls
    // is what moves the same stored return to another layout.
    test::session().COMP_N = QStringLiteral("SHREE GANESH TRADERS");
    test::settings().D_RPT_PV = 1;
    test::settings().D_ST_AD_SALE = 0;

    const StoredBillInput stored =
        storedBillInput(test::storedSource(), entry::kSalesReturnKind, 12);
    // The input is empty when the return could not be read; the message then says why, and the
    // dereferences below would have nothing to read.
    ASSERT_TRUE(stored.input) << stored.message.toStdString();
    // This compares addresses: the input must point to the shared kSalesReturnKind object, and an
    // equal copy of it would not pass.
    EXPECT_EQ(stored.input->kind, &entry::kSalesReturnKind);
    EXPECT_EQ(stored.input->time, QStringLiteral("16:05:00"));

    const struct {
        qint16 format;
        std::vector<const char*> words;
    } cases[] = {
        {5, {"GOODS", "RETURN", "Bill", "No", "Pen", "SHREE"}},
        {3, {"BILL", "Pen", "Ravi"}},  // the small bill keeps its layout's heading
        {8, {"Pen", "Ravi", "SHREE"}},
    };
    // One recorder gathers the previews of the whole test, so back() is the latest print and the
    // sizes checked further down are running totals.
    test::RecordingOutput out;
    for (const auto& c : cases) {
        test::settings().RPT_NO = c.format;
        const SaleBillPrinted done = printStoredSalesReturn(test::storedSource(), 12, out);
        EXPECT_TRUE(done.handled) << c.format;
        EXPECT_EQ(done.error, QString()) << c.format << " " << done.error.toStdString();
        // Calling back() on an empty vector is undefined, so a print that previewed nothing has to
        // stop the test here.
        ASSERT_FALSE(out.previewed.empty()) << c.format;
        const auto words = test::printedWords(out.previewed.back());
        EXPECT_EQ(test::missingWords(words, c.words), QStringList()) << c.format;
    }
    // Three formats, one preview each: a print that previewed twice would pass the word checks but
    // fail this count.
    EXPECT_EQ(out.previewed.size(), 3u);

    // REPRINT under the compact formats prints the return on layout G (D_ST_AD_SALE 0) with the
    // party's name, never the "GOODS RETURN" slip.
    for (const qint16 format : {5, 3, 6}) {
        test::settings().RPT_NO = format;
        const SaleBillPrinted done = printStoredBill(test::storedSource(), entry::kSalesReturnKind,
                                                     12, out, PrintRoute::Reprint);
        EXPECT_EQ(done.error, QString()) << format;
        const auto words = test::printedWords(out.previewed.back());
        EXPECT_EQ(test::missingWords(words, {"Pen", "Ravi", "SHREE"}), QStringList()) << format;
        EXPECT_FALSE(test::findWord(words, QStringLiteral("GOODS"))) << format;
    }
    // Three reprints on top of the three prints of the save make six, again one preview for each
    // call.
    EXPECT_EQ(out.previewed.size(), 6u);

    // The same return printed twice reads the same.
    test::settings().RPT_NO = 5;
    ASSERT_EQ(printStoredSalesReturn(test::storedSource(), 12, out).error, QString());
    ASSERT_EQ(printStoredSalesReturn(test::storedSource(), 12, out).error, QString());
    // The two prints just made are the last two previews, at indexes 6 and 7 of eight.
    const auto first = test::printedWords(out.previewed[out.previewed.size() - 2]);
    const auto second = test::printedWords(out.previewed.back());
    // A fatal failure inside a helper returns only from the helper; this wrapper makes it end the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(test::expectSameWords(first, second));

    const size_t before = out.previewed.size();
    // No return was stored under 13, and 0 is no saved number either. Both must give the message
    // and, as the size check after the loop shows, leave no preview behind.
    for (qint64 number : {13, 0}) {
        const SaleBillPrinted done = printStoredSalesReturn(test::storedSource(), number, out);
        EXPECT_EQ(done.error, QStringLiteral("BILL IS NOT SAVED FIRST SAVE THE BILL THEN REPRINT"));
    }
    EXPECT_EQ(out.previewed.size(), before);
}

namespace {

TEST_F(SalesReturnPrint, TheFootLinesRoundTheNetPaymentAndDuesAndTakeTheReturnFromThePreviousDues)
{
    // The rounding line carries the difference to the whole rupee: 1234.95 becomes 1,235.00 with
    // .05 under (+), while a net that is already whole prints .00 under (-).
    const struct {
        const char* what;
        double net;
        bool freight;
        // With d_rpt_due_pt at 1 the payment and dues lines follow the net, each in whole rupees:
        // 499.5 paid prints as 500.00 and dues of 250.4 as 250.00.
        double d_rpt_due_pt, paid, dues;
        // With D_prv_bal_show at 1 the net is captioned Current Bill Amount and the previous dues
        // follow it. The return is taken off them: 1000 - 400 leaves a Grand Total of 600.00.
        qint16 D_prv_bal_show;
        double previous;
        // The vectors are compared whole, so a missing line, an extra one or a change of order
        // fails the case.
        std::vector<FootLine> lines;
    } cases[] = {
        {"ends .95",
         1234.95,
         false,
         0,
         0,
         0,
         0,
         0,
         {line("Round off (+)", ".05"), line("NET AMOUNT", "1,235.00")}},
        {"ends .00",
         1000,
         false,
         0,
         0,
         0,
         0,
         0,
         {line("Round off (-)", ".00"), line("NET AMOUNT", "1,000.00")}},
        {"freight at 5 per cent",
         1050,
         true,
         0,
         0,
         0,
         0,
         0,
         {line("Add Freight  @ 5 % ", "50.00"), line("Round off (-)", ".00"),
          line("NET AMOUNT", "1,050.00")}},
        {"payment and dues",
         750,
         false,
         1,
         500,
         250,
         0,
         0,
         {line("Round off (-)", ".00"), line("NET AMOUNT", "750.00"), line("Payment", " 500.00"),
          line("Dues", "250.00")}},
        {"paid in whole rupees",
         750,
         false,
         1,
         499.5,
         250.4,
         0,
         0,
         {line("Round off (-)", ".00"), line("NET AMOUNT", "750.00"), line("Payment", " 500.00"),
          line("Dues", "250.00")}},
        {"money back lowers the dues",
         400,
         false,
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
        // The freight case rests on this total: 5 per cent of 1000 is the sundry's 50, and
        // together they make the net of 1050.
        in.doc.totals.TOT = 1000;
        // The case type has no name, so setFoot can take it only as a template; the names of the
        // fields above have to fit what it reads.
        setFoot(in, c);
        if (c.freight)
            in.doc.sundries.push_back(sundry("Freight", 5, "%", 50, true));
        EXPECT_EQ(footLines(in), c.lines) << c.what;
    }
}

TEST_F(SalesReturnPrint, TheSmallBillAndCounterSlipPrintPaidInRupeesAndTheDiscount)
{
    PrintInput in = goodsBack(3, 3);
    in.settings.dbDl = 10;
    // Half a rupee paid is rounded up to a whole one, so the caption reads 1.00.
    in.doc.payment.PAY_TOT_VL = 0.5;
    const BillPrint small = compactBill3(in);
    ASSERT_TRUE(small.ok()) << small.error.toStdString();
    EXPECT_EQ(small.lines.rowCount(), 11);
    EXPECT_EQ(small.KP, 11);
    EXPECT_EQ(caption(small, "LBL_PAYMENT"), QStringLiteral("1.00"));

    // The lines print their amounts before their discount: the discount below their total.
    PrintInput slip = goodsBack(6);
    slip.doc.totals.TOT = 200;
    slip.doc.totals.DIS_TOT = 12.5;
    slip.doc.totals.NETTOT = 187.5;
    const BillPrint p = counterBill(slip);
    ASSERT_TRUE(p.ok()) << p.error.toStdString();
    EXPECT_EQ(caption(p, "lbltot"), QStringLiteral("200.00"));
    EXPECT_EQ(caption(p, "lbldisp"), QStringLiteral("DISCOUNT"));
    EXPECT_EQ(caption(p, "lbldisam"), QStringLiteral("12.50"));
}

TEST_F(SalesReturnPrint, TheWordsOfTwoDigitsBeginWithABlankOnEveryLayout)
{
    // The return's words of 10 to 99 rupees lead with a blank, so "Rupees" stands two blanks
    // before them; fewer or more rupees keep one.
    const struct {
        // The blank follows the amount as printed in whole rupees: 99.40 is read as 99 and still
        // gets it, 9.49 is read as 9 and does not, and 100 is past the range.
        double net;
        const char* words;
    } cases[] = {
        {45, "Rupees  Forty Five only."}, {50, "Rupees  Fifty only."},
        {10, "Rupees  Ten only."},        {99.40, "Rupees  Ninety Nine only."},
        {9.49, "Rupees Nine only."},      {100, "Rupees One Hundred only."},
    };
    const struct {
        qint16 format, D_ST_AD_SALE;
        bool igst;
        const char* layout;
    } layouts[] = {
        {6, 1, false, "RPTSALES_CU"}, {5, 1, false, "RPTSALES"}, {3, 1, false, "RPTSALES"},
        {1, 1, false, "RPTZOR"},      {1, 1, true, "RPTIGST"},   {8, 1, false, "RPTZORMW_D"},
        {4, 0, false, "RPTZORMW"},
    };
    for (const auto& c : cases) {
        for (const auto& on : layouts) {
            PrintInput in = goodsBack(on.format);
            in.settings.D_ST_AD_SALE = on.D_ST_AD_SALE;
            if (on.igst)
                test::taxBill(in, 9, true);
            // The net is set after taxBill, so the words are made from the case's amount whatever
            // the tax did to the totals.
            in.doc.totals.NETTOT = c.net;
            // Formats 6, 5 and 3 reach their slip and compact layouts by the save's route; REPRINT
            // would send them to layout 1 here, and the layout names would not match.
            const std::optional<BillPrint> p =
                saleBillPrint(in, on.format == 4 ? PrintRoute::Reprint : PrintRoute::Save);
            ASSERT_TRUE(p && p->ok()) << on.layout;
            EXPECT_EQ(layoutName(*p), QString::fromLatin1(on.layout));
            EXPECT_EQ(caption(*p, "lblnump"), QString::fromLatin1(c.words))
                << c.net << " on " << on.layout;
        }
    }
}

TEST_F(SalesReturnPrint, TheInvoicesOfLayoutOneFillTheirPagesAndPlaceTheirTotals)
{
    // RPTZORMW: L = 30 - 720 / 240 = 27 rows; the tax lines at 900 and 1200, the foot from 1500.
    PrintInput wide = goodsBack(3, 10);
    wide.settings.dbDl = 30;
    wide.settings.DFTM = 720;
    wide.settings.DHECA = 240;
    wide.doc.totals.TOT = 1025;
    wide.doc.totals.DIS_TOT = 25;
    wide.doc.payment.PAY_NAR = QStringLiteral("CASH");
    test::taxBill(wide, 45);
    // The second pass on the same input must land on the same rows and positions, so a fill that
    // moved its starting point on each print would fail.
    for (int print = 0; print < 2; ++print) {
        const std::optional<BillPrint> p = PRT1(wide);
        ASSERT_TRUE(p && p->ok());
        EXPECT_EQ(p->layout.layout().name, QStringLiteral("RPTZORMW"));
        EXPECT_EQ(p->lines.rowCount(), 27);
        EXPECT_EQ(top(*p, "LBL_TX_CGST_C"), 900);
        EXPECT_EQ(top(*p, "LBL_TX_SGST_C"), 1200);
        EXPECT_EQ(top(*p, "LBLSUND1"), 1500);
        // the gross is the lines' sum before their discount, taken off below it
        EXPECT_EQ(caption(*p, "LBL_G_TOT"), QStringLiteral("1,025.00"));
        EXPECT_EQ(caption(*p, "LBL_DIS_AMT"), QStringLiteral("25.00"));
        EXPECT_EQ(caption(*p, "LBLBHD4"), QStringLiteral("CASH"));
        EXPECT_EQ(caption(*p, "LBLBHD1"), QString());
    }
    addSundries(wide, 1);
    const std::optional<BillPrint> withSundry = PRT1(wide);
    ASSERT_TRUE(withSundry && withSundry->ok());
    // The sub-total after tax is 1025 - 25 = 1000 plus two tax halves of 45. It is read once a
    // sundry has been added.
    EXPECT_EQ(caption(*withSundry, "LBLTOT_ATXV"), QStringLiteral("1,090.00"));  // 1000 + 90

    // RPTZORM_DMP: the payment mode reads CASH or CREDIT.
    for (const char* mode : {"CASH", "SBI CURRENT"}) {
        PrintInput dmp = goodsBack(4);
        dmp.settings.dbDl = 30;
        dmp.settings.DFTM = 720;
        dmp.settings.DHECA = 240;
        dmp.doc.payment.PAY_NAR = QString::fromLatin1(mode);
        const std::optional<BillPrint> p = PRT1(dmp);
        ASSERT_TRUE(p && p->ok());
        EXPECT_EQ(p->layout.layout().name, QStringLiteral("RPTZORM_DMP"));
        EXPECT_EQ(p->lines.rowCount(), 27);
        // mode is a plain char pointer, so it is compared through QLatin1String; == between two
        // such pointers would compare addresses, not text.
        EXPECT_EQ(caption(*p, "LBL_PAY_MOD"), mode == QLatin1String("CASH")
                                                  ? QStringLiteral("CASH")
                                                  : QStringLiteral("CREDIT"));
        EXPECT_EQ(p->previewCaption, QStringLiteral("SALES RETURN INVOICE"));
    }

    // RPTIGST: three lines padded to dbDl, the number after the invoice series.
    PrintInput igst = goodsBack(1, 3);
    igst.doc.header.saleType = QStringLiteral("IGST");
    igst.doc.header.number = 12;
    igst.company.D_INV_SER = QStringLiteral("SR/");
    igst.company.CMP_DIST_STATE = QStringLiteral(" KOTTAYAM");
    test::taxBill(igst, 18, true);
    // Set again after taxBill, so that IGST is the type PRT1 reads.
    igst.doc.header.saleType = QStringLiteral("IGST");
    const std::optional<BillPrint> i = PRT1(igst);
    ASSERT_TRUE(i && i->ok());
    EXPECT_EQ(i->layout.layout().name, QStringLiteral("RPTIGST"));
    EXPECT_EQ(i->lines.rowCount(), 20);
    EXPECT_EQ(caption(*i, "lblkot"), QStringLiteral("SR/12"));
    // The state text begins with a blank and none of it reaches the caption; the two blanks mark
    // the empty place.
    EXPECT_EQ(caption(*i, "LBLJUR"), QStringLiteral("Subject to  Jurisdiction"));

    // RPTZORA5, taxed with sundries: the ninth foot line at 3300.
    PrintInput a5 = goodsBack(2, 3);
    test::taxBill(a5, 9);
    addSundries(a5, 7);
    const std::optional<BillPrint> half = PRT1(a5);
    ASSERT_TRUE(half && half->ok());
    EXPECT_EQ(half->layout.layout().name, QStringLiteral("RPTZORA5"));
    EXPECT_EQ(top(*half, "LBLSUND1"), 900);
    // The foot lines stand 300 apart, so the ninth is eight steps below the first: 900 + 8 x 300 =
    // 3300.
    EXPECT_EQ(top(*half, "LBLSUND9"), 3300);
}

}  // namespace

namespace {

TEST_F(SalesReturnPrint, TheLineSetCutsLongNamesAndAddsDealSerialAndNoteRows)
{
    const struct {
        const char* what;
        // With DLIPID at 10, a longer name leaves the item's own row empty and follows in pieces
        // of ten: 25 letters give 10, 10 and 5. A name of exactly ten stays on its row.
        QString name;
        // The deal row depends on the rounded quantity but prints the one entered: 0.4 gives no
        // row, while 0.6 gives one that reads 5+0.6.
        double deals, dqty;
        // Four serials go on a row, so seven take two rows, and the second begins with a blank
        // instead of SL.
        int serials;
        QStringList rows;
        // KP counts the item's rows with its name pieces, deal and serial rows, but not the two
        // notes: the 25-letter name gives 4 although six rows come out.
        int KP;
    } cases[] = {
        {"a 25-character name in pieces of 10",
         QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"),
         0,
         0,
         0,
         {QString(), QStringLiteral("ABCDEFGHIJ"), QStringLiteral("KLMNOPQRST"),
          QStringLiteral("UVWXY")},
         4},
        {"a 10-character name",
         QStringLiteral("ABCDEFGHIJ"),
         0,
         0,
         0,
         {QStringLiteral("ABCDEFGHIJ")},
         1},
        {"deal quantity 0.4 rounds to none",
         QStringLiteral("PEN"),
         5,
         0.4,
         0,
         {QStringLiteral("PEN")},
         1},
        {"deal quantity 0.6 rounds to one",
         QStringLiteral("PEN"),
         5,
         0.6,
         0,
         {QStringLiteral("PEN"), QStringLiteral("PRICE = Rs.100 BONUS 5+0.6")},
         2},
        {"four serials on one row",
         QStringLiteral("PEN"),
         0,
         0,
         4,
         {QStringLiteral("PEN"), QStringLiteral("SL  S1, S2, S3, S4")},
         2},
        {"seven serials on two rows, whatever the sale's serial heading",
         QStringLiteral("PEN"),
         0,
         0,
         7,
         {QStringLiteral("PEN"), QStringLiteral("SL  S1, S2, S3, S4"),
          QStringLiteral(" S5, S6, S7")},
         3},
    };
    for (const auto& c : cases) {
        PrintInput in = goodsBack(5, 1);
        in.settings.DLIPID = 10;
        entry::Line& l = in.doc.lines[0];
        l.ITEM = c.name;
        l.BFD_SCHEME = 100;
        l.DEALS = c.deals;
        l.DQTY = c.dqty;
        l.P_SL_NO = c.serials > 0;
        for (int n = 1; n <= c.serials; ++n)
            l.serials << QStringLiteral("S%1").arg(n);
        in.doc.notes.lines[0] = QStringLiteral("DAMAGED");
        in.doc.notes.lines[2] = QStringLiteral("REFUNDED");
        const PrintLines lines = PRINTDATA(in);
        EXPECT_EQ(items(lines),
                  c.rows + QStringList({QStringLiteral("DAMAGED"), QStringLiteral("REFUNDED")}))
            << c.what;
        EXPECT_EQ(lines.KP, c.KP) << c.what;
    }
}

}  // namespace

namespace {

TEST_F(SalesReturnPrint, TheCompactBillStacksItsFooterUnderTheTotal)
{
    const struct {
        double discount;
        // Shown labels stand 300 apart and a hidden one takes no room: without a discount CGST
        // moves up to 300, and with one it follows the discount and sub-total at 900.
        std::vector<int> tops;  // discount, sub-total, CGST, SGST, net, paid, dues; -1 hidden
    } cases[] = {
        {0, {-1, -1, 300, 600, 900, 1200, 1500}},
        // the discount taken off the lines' total before the tax
        {50, {300, 600, 900, 1200, 1500, 1800, 2100}},
    };
    for (const auto& c : cases) {
        PrintInput in = goodsBack(5);
        in.doc.totals.DIS_TOT = c.discount;
        test::taxBill(in, 9);
        in.doc.payment.PAY_TOT_VL = 100;
        in.doc.payment.dues = 68;
        const BillPrint p = compactBill5(in);
        ASSERT_TRUE(p.ok()) << p.error.toStdString();
        std::vector<int> tops;
        // The names must stay in the order of the tops in the table, since the positions are
        // compared by index.
        for (const char* name : {"LBL_DIS_C", "LBL_TOT_AD_C", "LBL_TX_CGST_C", "LBL_TX_SGST_C",
                                 "LBL_NET_C", "LBL_PAY_C", "LBL_DUES_C"})
            tops.push_back(shown(p, name) ? top(p, name) : -1);
        EXPECT_EQ(tops, c.tops) << c.discount;
    }
}

}  // namespace
