// The stock journal in on the shared invoice fills: its line set, the one dispatch of the save's
// print and REPRINT, layout 1 and its page-by-page prints, and a stored journal printed from
// the store.
#include "bill_checks.h"
#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/number_text.h"
#include "invoice_checks.h"
#include "print/engine/paginator.h"
#include "print/fills/amount_words.h"
#include "print/fills/foot_lines.h"
#include "print/fills/layout1_bill.h"
#include "print/fills/page_by_page_bill.h"
#include "print/fills/print_lines.h"
#include "print/fills/sale_bill_print.h"
#include "print/fills/stored_bill_input.h"
#include "print/pdf_words.h"
#include "print/recording_sink.h"
#include "sale_bill_input.h"
#include "stock_in_input.h"
#include "support/recording_output.h"
#include "support/store_rows.h"
#include "support/stored_source.h"
#include "support/test_settings.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::print;

namespace {

// Builds stock-in journals in memory, runs them through the invoice fills and checks the rows,
// captions, label positions and pages that come out. journal() turns the fixture's bill into a
// journal; a test then changes its settings, totals or lines and enters the fills at the depth it
// needs. PRINTDATA gives the line set alone, footLines the foot lines, saleBillPrint a filled
// layout, and printSaleBill the whole way to an output. StoredStockIn stands outside the fixture:
// it saves a journal first, prints it by number, and steers the print through the shared test
// settings, so it must set those before printing.
class StockInPrint : public test::BillFillTest {
protected:
    // A journal of `lines` lines at 100.00 on print format `format`, layout 1.
    PrintInput journal(qint16 format, int lines = 2) const
    {
        return test::journalOf(bill(lines), format, 1);
    }
    static QString field(const PrintLines& lines, int row, const char* name)
    {
        // A row with nothing in the field reads as an empty string, which the check on the blank
        // QTY of a continuation row relies on.
        return lines.rows.value(row, QString::fromLatin1(name)).toString();
    }
};

TEST_F(StockInPrint, TheSaveAndReprintTakeOneDispatchAndFormatsThreeFiveAndSixPrintNothing)
{
    // Formats 3, 5 and 6 give Nothing and format 8 gives layout D whatever stands in D_ST_AD_SALE
    // in these rows. For formats 0, 1 and 4 its sign decides: 0 and -1 lead to layout G, 1 and 2
    // to layout 1.
    const struct {
        qint16 format, D_ST_AD_SALE;
        BillLayout layout;
    } cases[] = {
        {3, 1, BillLayout::Nothing},  {5, 0, BillLayout::Nothing}, {6, 1, BillLayout::Nothing},
        {8, 1, BillLayout::LayoutD},  {8, 0, BillLayout::LayoutD}, {4, 0, BillLayout::LayoutG},
        {1, -1, BillLayout::LayoutG}, {1, 1, BillLayout::Layout1}, {4, 2, BillLayout::Layout1},
        {0, 1, BillLayout::Layout1},
    };
    for (const auto& c : cases) {
        BillPrintSettings s;
        s.RPT_NO = c.format;
        s.D_ST_AD_SALE = c.D_ST_AD_SALE;
        // The second argument stays at 12.5 throughout, so a change of layout can come only from
        // the format and D_ST_AD_SALE. The call without a route and the one with Reprint must
        // agree, or a journal would reprint on another form than it was saved on.
        EXPECT_EQ(billLayout(s, 12.5, entry::kStockInKind), c.layout) << c.format;
        EXPECT_EQ(billLayout(s, 12.5, entry::kStockInKind, PrintRoute::Reprint), c.layout)
            << c.format;
    }
    // What the window's save prints nothing for, REPRINT prints nothing for either, and says
    // nothing.
    test::RecordingOutput out;
    for (const PrintRoute route : {PrintRoute::Save, PrintRoute::Reprint}) {
        const SaleBillPrinted done = printSaleBill(journal(5), out, route);
        // Printing nothing still counts as handled and leaves the error empty, so a caller cannot
        // take a format without a print for a failure.
        EXPECT_TRUE(done.handled);
        EXPECT_EQ(done.error, QString());
    }
    // Both lists are checked because the preview setting decides which of them a print would land
    // in.
    EXPECT_TRUE(out.printed.empty() && out.previewed.empty());
}

TEST_F(StockInPrint, TheLineSetCutsNamesShowsFreeQuantityUnitsDealsAndSerials)
{
    PrintInput in = journal(1, 0);
    in.settings.DLIPID = 20;
    in.settings.D_ITEM_CODE_PRINT = 1;  // the journal always prints the name
    in.settings.D_SL_HD = QStringLiteral("SERIAL NO :");
    // The reference points into in.doc.lines, and the next push_back may move the lines and leave
    // it dangling. That is why the fields of one line are all set before add is called for the
    // next.
    const auto add = [&](const QString& name) -> entry::Line& {
        in.doc.lines.push_back(test::stockLine(name, 10, 100));
        in.doc.lines.back().d_pd_ty.clear();
        return in.doc.lines.back();
    };
    // This name is exactly DLIPID long and still yields a second, empty row. The next name has 21
    // characters, so its last letter moves down to a row of its own.
    add(QString(20, u'A'));
    entry::Line& wrapped = add(QString(20, u'B') + u'C');
    wrapped.FREE_QTY = 2;
    entry::Line& units = add(QStringLiteral("BOXED"));
    units.UNIT_2ND = QStringLiteral("BOX");
    units.QTY_2ND = 5;
    units.RAFD_2ND_UN = 12.5;
    // A returned line brings two effects: the return heading is put in before it, and its quantity
    // of 10 prints as -10.
    add(QStringLiteral("RETURNED")).QTY_SIN = true;
    // The two deal lines differ in DQTY alone. With 0.4 no bonus row follows the item; with 0.6
    // one does, and it shows the 0.6 unrounded.
    entry::Line& low = add(QStringLiteral("LOW DEAL"));
    low.DEALS = 1;
    low.DQTY = 0.4;
    entry::Line& deal = add(QStringLiteral("DEAL"));
    deal.DEALS = 1;
    deal.DQTY = 0.6;
    // Four serial numbers fill one SL row. A fifth goes to a further row that begins with a blank
    // instead of SL, so B5 stands there alone.
    entry::Line& four = add(QStringLiteral("FOUR"));
    four.P_SL_NO = true;
    four.serials = {"A1", "A2", "A3", "A4"};
    entry::Line& five = add(QStringLiteral("FIVE"));
    five.P_SL_NO = true;
    five.serials = {"B1", "B2", "B3", "B4", "B5"};
    in.doc.notes.lines[0] = QStringLiteral("RECEIVED IN GOOD ORDER");

    const PrintLines p = PRINTDATA(in);
    // The list reads across, two rows to a source line. The row numbers passed to field() below
    // are positions in this list, so adding a line above shifts them.
    const QStringList expected = {
        QString(20, u'A'),          QString(),
        QString(20, u'B'),          QStringLiteral("C"),
        QStringLiteral("BOXED"),    QString::fromLatin1(kReturnHeading),
        QStringLiteral("RETURNED"), QStringLiteral("LOW DEAL"),
        QStringLiteral("DEAL"),     QStringLiteral("PRICE = Rs.0 BONUS 1+0.6"),
        QStringLiteral("FOUR"),     QStringLiteral("SL  A1, A2, A3, A4"),
        QStringLiteral("FIVE"),     QStringLiteral("SL  B1, B2, B3, B4"),
        QStringLiteral(" B5"),      QStringLiteral("RECEIVED IN GOOD ORDER")};
    EXPECT_EQ(items(p), expected);
    // Sixteen rows come out while KP is 14, so KP cannot be taken from the size of the row set and
    // needs its own check.
    EXPECT_EQ(p.KP, 14);  // the wrapped name counts three rows; heading and note none
    EXPECT_EQ(field(p, 0, "QTY"), QStringLiteral("10"));  // no product type: a stock line
    EXPECT_EQ(field(p, 0, "PR_A_F_S"), QStringLiteral("100.00"));
    EXPECT_EQ(field(p, 2, "QTY"), QStringLiteral("10 + 2"));
    EXPECT_EQ(field(p, 1, "QTY"), QString());
    // The second unit's quantity, name and rate, 5, BOX and 12.5, are joined into one text.
    EXPECT_EQ(field(p, 4, "QTY_DETAILS"), QStringLiteral("5 BOX @  Rs.12.5/="));
    EXPECT_EQ(field(p, 6, "QTY"), QStringLiteral("-10"));

    // Every print starts afresh.
    const PrintLines again = PRINTDATA(in);
    EXPECT_EQ(items(again), expected);
    EXPECT_EQ(again.KP, p.KP);

    // DLIPID 0 cuts nothing; a journal without lines still prints its notes.
    in.settings.DLIPID = 0;
    // With no cut the first name no longer leaves an empty row behind it, so the second name moves
    // up from row 2 to row 1 and stands there whole, with all 21 characters.
    EXPECT_EQ(items(PRINTDATA(in)).at(1), QString(20, u'B') + u'C');
    in.doc.lines.clear();
    EXPECT_EQ(items(PRINTDATA(in)), QStringList{QStringLiteral("RECEIVED IN GOOD ORDER")});
}

TEST_F(StockInPrint, PageChangesComeBeforeTheEleventhFourteenthAndSeventeenthLine)
{
    PrintInput in = journal(1, 18);
    in.settings.D_PG_CH = 10;
    in.settings.D_PG_BT_AD = 3;
    // The second pass shows that the line count towards a page change starts again with the next
    // print.
    for (int pass = 0; pass < 2; ++pass) {
        const QStringList rows = items(PRINTDATA(in));
        QList<int> before;  // the line each continuation row comes before
        for (qsizetype r = 0; r < rows.size(); ++r) {
            if (rows[r] == QLatin1String(kContinued)) {
                EXPECT_EQ(rows.mid(r + 1, 2), (QStringList{QString(), QString()}));
                // Two blank rows follow the continuation row, so the item is three rows on. mid(5)
                // drops the first five characters of its name and leaves the line number; a row
                // without a number there would enter the list as 0 and fail the comparison.
                before << rows[r + 3].mid(5).toInt();
            }
        }
        EXPECT_EQ(before, (QList<int>{11, 14, 17})) << pass;
    }
}

TEST_F(StockInPrint, TheJurisdictionWordAndTheAmountInWords)
{
    // The word runs from the start of the text to the first character that is not a letter:
    // "Kota-2" stops at the hyphen and "Pune, Maharashtra" at the comma. A leading blank or digit
    // ends it at once and gives an empty word. The case of the letters is kept.
    const struct {
        const char* text;
        const char* word;
    } places[] = {{"Pune, Maharashtra", "Pune"},
                  {"Kota-2", "Kota"},
                  {" Pune", ""},
                  {"2 Pune", ""},
                  {"zirakpur", "zirakpur"}};
    for (const auto& c : places) {
        EXPECT_EQ(entry::jurisdictionWord(QString::fromLatin1(c.text)), QString::fromLatin1(c.word))
            << c.text;
    }
    // The amounts sit where the wording changes: a hundred with nothing in the tens, a lakh with
    // no thousands, and the step from 9999999 to 10000000, where lakh gives way to Crore.
    const struct {
        double amount;
        const char* words;
    } amounts[] = {
        {10, "Ten"},
        {105, "One Hundred Five"},
        {100005, "One lakh Five"},
        {9999999, "Ninety Nine lakh Ninety Nine Thousand Nine Hundred Ninety Nine"},
        {10000000, "One Crore"},
        {1.5, "Two"},  // whole rupees, as the net line shows them
        {0, ""},       // a net of nothing or below has no words
        {-5, ""},
    };
    for (const auto& c : amounts) {
        QString error;
        // The error text is not compared; it goes into the message so that a failure shows what
        // NTOWORD reported.
        EXPECT_EQ(NTOWORD(test::workingBooks(), c.amount, &error), QString::fromLatin1(c.words))
            << c.amount << " " << error.toStdString();
    }
}

TEST_F(StockInPrint, TheFootLinesRoundTheNetAddPaymentDuesAndThePreviousDues)
{
    // The net is rounded to whole rupees, with a half going up: 1234.95 adds .05 and 1234.50 adds
    // .50, both giving 1,235.00. A net already whole still prints a round off line, as (-) with
    // .00. With D_prv_bal_show the 999.5 is first rounded to 1,000.00 and then the 400.00 owed is
    // added, giving 1,400.00. Dues show in the cases with d_rpt_due_pt set, and a Payment line
    // joins them when something was paid.
    const struct {
        double net, paid, dues, previous;
        double d_rpt_due_pt;
        qint16 D_prv_bal_show;
        std::vector<FootLine> lines;
    } cases[] = {
        {1234.95, 0, 0, 0, 0, 0, {line("Round off (+)", ".05"), line("NET AMOUNT", "1,235.00")}},
        {1234.00, 0, 0, 0, 0, 0, {line("Round off (-)", ".00"), line("NET AMOUNT", "1,234.00")}},
        {1234.50, 0, 0, 0, 0, 0, {line("Round off (+)", ".50"), line("NET AMOUNT", "1,235.00")}},
        {1000,
         0,
         150,
         0,
         1,
         0,
         {line("Round off (-)", ".00"), line("NET AMOUNT", "1,000.00"), line("Dues", "150.00")}},
        {1000,
         500,
         250.5,
         0,
         1,
         0,
         {line("Round off (-)", ".00"), line("NET AMOUNT", "1,000.00"), line("Payment", " 500.00"),
          line("Dues", "250.50")}},
        {999.5,
         0,
         0,
         400,
         0,
         1,
         {line("Round off (+)", ".50"), line("Current Bill Amount", "1,000.00"),
          line("Previous Dues", "400.00"), line("Grand Total", "1,400.00")}},
    };
    for (const auto& c : cases) {
        PrintInput in = journal(1);
        setFoot(in, c);
        EXPECT_EQ(footLines(in), c.lines) << c.net;
    }
}

TEST_F(StockInPrint, LayoutOneFillsItsPagesAndHandsLongJournalsToThePageByPagePrints)
{
    // Short journals are padded with blank rows and long ones change layout. On IGST, 19 lines
    // stay on RPTIGST and 20 lines, equal to dbDl, move to RPTIGST_DMP; RPTZOR keeps its layout
    // and grows from 15 to 20 rows. A part row counts as a whole one, so 20.5 gives 21. On format
    // 4 the top margin costs rows: 1440 / 240 = 6, and 20 - 6 = 14, which is also the line count
    // at which RPTZORM_DMP_DIS takes over.
    const struct {
        qint16 format;
        bool igst;
        int lines;
        double dbDl, DFTM;
        qint16 DHECA;
        const char* layout;
        int rows;
    } cases[] = {
        {1, true, 7, 20, 0, 0, "RPTIGST", 20},
        {1, true, 7, 20.5, 0, 0, "RPTIGST", 21},
        {1, true, 19, 20, 0, 0, "RPTIGST", 20},
        {1, true, 20, 20, 0, 0, "RPTIGST_DMP", 20},
        {1, false, 3, 20, 0, 0, "RPTZOR", 15},
        {1, false, 20, 20, 0, 0, "RPTZOR", 20},
        {2, false, 3, 20, 0, 0, "RPTZORA5", 15},
        {4, false, 9, 20, 1440, 240, "RPTZORM_DMP", 14},
        {4, false, 14, 20, 1440, 240, "RPTZORM_DMP_DIS", 14},
        {4, false, 9, 20, 1440, 0, "RPTZORM_DMP", 20},  // DHECA 0: dbDl
    };
    for (const auto& c : cases) {
        for (int pass = 0; pass < 2; ++pass) {
            PrintInput in = journal(c.format, c.lines);
            if (c.igst)
                test::taxBill(in, 18, true);
            in.settings.dbDl = c.dbDl;
            in.settings.DFTM = c.DFTM;
            in.settings.DHECA = c.DHECA;
            const std::optional<BillPrint> p = saleBillPrint(in);
            // The optional is tested before ok(), and ASSERT leaves the test here, so the lines
            // below may dereference it.
            ASSERT_TRUE(p && p->ok()) << c.format << " " << c.lines;
            EXPECT_EQ(layoutName(*p), QString::fromLatin1(c.layout)) << c.lines;
            EXPECT_EQ(p->lines.rowCount(), c.rows) << c.layout << " " << c.lines;
            // The 14 rows worked out from the margin must not be written back to dbDl, or the next
            // print from the same settings would lose the 6 rows again.
            EXPECT_EQ(in.settings.dbDl, c.dbDl);
            expectNothingSkipped(*p);
        }
    }
}

TEST_F(StockInPrint, LayoutOnePlacesItsTaxTotalAndFootLines)
{
    // RPTZOR: CGST, SGST and TOTAL above the foot lines.
    PrintInput retail = journal(1, 10);
    retail.doc.totals.TOT = 1000;
    test::taxBill(retail, 90);
    test::addSundries(retail, 1);
    const BillPrint zor = *saleBillPrint(retail);
    EXPECT_EQ(caption(zor, "LBLBLHD"), QStringLiteral("TAX/RETAIL INVOICE"));
    EXPECT_EQ(top(zor, "LBL_TX_CGST_C"), 300);
    EXPECT_EQ(top(zor, "LBL_TX_SGST_C"), 600);
    EXPECT_EQ(caption(zor, "LBLTOT_ATXC"), QStringLiteral("TOTAL"));
    EXPECT_EQ(top(zor, "LBLTOT_ATXC"), 900);
    EXPECT_EQ(caption(zor, "LBLTOT_ATXV"), QStringLiteral("1,180.00"));
    EXPECT_EQ(top(zor, "LBLSUND1"), 1200);
    retail.doc.party.PARTY_TEL = QStringLiteral("0481 2200000");  // never printed
    EXPECT_EQ(caption(*saleBillPrint(retail), "LBLPHD4"), QStringLiteral("9447000000"));

    // RPTZORA5: one VAT line.
    PrintInput a5 = journal(2, 3);
    // Both taxes of 150 are added into the single VAT line as 300.00. One tax line fewer than on
    // RPTZOR moves TOTAL and the first sundry up by 300.
    test::taxBill(a5, 150);
    test::addSundries(a5, 1);
    const BillPrint half = *saleBillPrint(a5);
    EXPECT_EQ(caption(half, "LBLTXC"), QStringLiteral("VAT AMOUNT"));
    EXPECT_EQ(top(half, "LBLTXC"), 300);
    EXPECT_EQ(caption(half, "LBLTXV"), QStringLiteral("300.00"));
    EXPECT_EQ(top(half, "LBLTOT_ATXC"), 600);
    EXPECT_EQ(top(half, "LBLSUND1"), 900);

    // RPTIGST, with the purchase side's gross: the lines' sum, their discount not taken off it
    // again; the company's e-mail after line 4.
    PrintInput igst = journal(1, 3);
    igst.doc.totals.TOT = 2500;
    igst.doc.totals.DIS_TOT = 150;
    test::taxBill(igst, 450, true);
    igst.company.CADD4 = QStringLiteral(" KERALA ");
    const BillPrint wide = *saleBillPrint(igst);
    ASSERT_EQ(layoutName(wide), QStringLiteral("RPTIGST"));
    EXPECT_EQ(caption(wide, "LBLBLHD"), QStringLiteral("TAX INVOICE"));
    // The address line loses its outer blanks before the e-mail is put after it with one blank
    // between.
    EXPECT_EQ(caption(wide, "LBLCHD4"), QStringLiteral("KERALA ganesh@example.in"));
    EXPECT_EQ(caption(wide, "LBLCHD6"), igst.company.CMP_DIST_STATE);
    EXPECT_EQ(caption(wide, "LBL_P_GSTN"), QStringLiteral("32AAACG1234H1Z2"));  // no caption
    EXPECT_EQ(caption(wide, "LBL_P_MOB"), QStringLiteral("9447000000"));
    // The gross stays 2,500.00 and does not become 2,500 - 150 = 2,350.00. The discount label is
    // left empty too, as showing 150 beside a gross that already has it off would mislead.
    EXPECT_EQ(caption(wide, "LBL_G_TOT2"), QStringLiteral("2,500.00"));
    EXPECT_EQ(caption(wide, "LBL_DIS_AMT"), QString());
    EXPECT_EQ(caption(wide, "LBL_TX_CGST_C"), QStringLiteral("ADD IGST "));
    EXPECT_EQ(top(wide, "LBL_TX_CGST_C"), 900);
    EXPECT_EQ(top(wide, "LBLSUND1"), 1500);
    // Two blanks are left between "to" and "Jurisdiction" where the word itself is empty; the fill
    // does not close the gap.
    EXPECT_EQ(caption(wide, "LBLJUR"), QStringLiteral("Subject to  Jurisdiction"));
}

TEST_F(StockInPrint, ThePageByPagePrintsPlaceTheirLinesAndPrintThePaymentMode)
{
    // IGST on RPTIGST_DMP: an additive percentage sundry and TOTAL under the IGST line.
    PrintInput igst = journal(1, 25);
    test::taxBill(igst, 90, true);
    // The rate of 5 goes into the caption, while the amount is printed as given, 61.70, and not
    // worked out again from the rate.
    igst.doc.sundries.push_back(sundry("FREIGHT", 5, "%", 61.70, true));
    const BillPrint dmp = *saleBillPrint(igst);
    ASSERT_EQ(layoutName(dmp), QStringLiteral("RPTIGST_DMP"));
    expectNothingSkipped(dmp);
    EXPECT_EQ(caption(dmp, "LBLSUND1"), QStringLiteral("Add FREIGHT  @ 5 % "));
    EXPECT_EQ(caption(dmp, "LBLSUND11"), QStringLiteral("61.70"));
    EXPECT_EQ(top(dmp, "LBLTOT_ATXC"), 1500);
    EXPECT_EQ(top(dmp, "LBLSUND1"), 1800);

    // CGST/SGST on RPTZORM_DMP_DIS: CASH only when the mode is exactly "CASH".
    for (const auto& [mode, shown] :
         {std::pair{"CASH", "CASH"}, std::pair{"Cash", "CREDIT"}, std::pair{"", "CREDIT"}}) {
        PrintInput local = journal(4, 30);
        test::taxBill(local, 45);
        local.doc.payment.PAY_NAR = QString::fromLatin1(mode);
        const BillPrint p = *saleBillPrint(local);
        ASSERT_EQ(layoutName(p), QStringLiteral("RPTZORM_DMP_DIS"));
        expectNothingSkipped(p);
        EXPECT_EQ(caption(p, "LBL_PAY_MOD"), QString::fromLatin1(shown)) << mode;
        EXPECT_EQ(caption(p, "LBL_TX_CGST_C"), QStringLiteral("ADD CGST "));
        EXPECT_EQ(top(p, "LBL_TX_CGST_C"), 900);
        EXPECT_EQ(caption(p, "LBL_TX_SGST_V"), QStringLiteral("45.00"));
        EXPECT_EQ(top(p, "LBL_TX_SGST_C"), 1200);
        EXPECT_EQ(top(p, "LBLSUND1"), 1500);
    }
}

TEST_F(StockInPrint, ASixtyLineJournalRunsOverPagesUnderItsHeaderWithTheFooterOnce)
{
    const struct {
        qint16 format;
        bool igst;
        const char* layout;
    } routes[] = {{1, true, "RPTIGST_DMP"}, {4, false, "RPTZORM_DMP_DIS"}};
    for (const auto& r : routes) {
        PrintInput in = journal(r.format, 60);
        // Sixty lines are far above dbDl, which sends both routes to the page-by-page layouts.
        in.settings.dbDl = 20;
        test::taxBill(in, 9, r.igst);
        in.company.COMP_LOGO = QStringLiteral("missing-logo.png");  // prints without it
        const BillPrint p = *saleBillPrint(in);
        ASSERT_EQ(layoutName(p), QString::fromLatin1(r.layout));
        EXPECT_FALSE(shown(p, "Image1"));
        // A logo that cannot be loaded hides the picture and leaves a record of it, but must not
        // stop the print.
        EXPECT_TRUE(skipped(p, "Image1", "picture")) << r.layout << ": the missing logo recorded";
        const PageDocument doc = paginate(p.layout, p.lines);
        ASSERT_GE(doc.pages.size(), 2u) << r.layout;
        // Replaying into a recording sink tells which controls were drawn on which page, so the
        // repeated party heading and the single signature line can be checked by name.
        test::RecordingSink sink;
        replay(doc, sink);
        const int last = int(sink.pages.size()) - 1;
        for (int pg = 0; pg <= last; ++pg) {
            EXPECT_TRUE(sink.drew(pg, QStringLiteral("LBLPHD1"))) << r.layout << " " << pg;
            EXPECT_EQ(sink.drew(pg, QStringLiteral("LBLFOR")), pg == last) << r.layout << pg;
        }
        const auto words = test::printedWords(doc);
        EXPECT_EQ(test::missingWords(words, {"SHREE", "RAJAN", "ITEM"}), QStringList()) << r.layout;
        EXPECT_EQ(test::missingWords(words, {"RAJAN", "Rupees"}, last), QStringList()) << r.layout;
        EXPECT_TRUE(test::printsWord(words, QStringLiteral("60"))) << r.layout;  // the last line

        // The journal is filled a second time from the same input and must give the same words, so
        // the first fill may leave nothing behind that alters the next.
        test::expectSamePrint(words, *saleBillPrint(in));
    }
}

TEST_F(StockInPrint, AFailingPrinterIsTold)
{
    test::RecordingOutput out;
    out.failWith = QStringLiteral("printer offline");
    PrintInput in = journal(1);
    // With preview off the print goes to the printer, which is where failWith takes effect. The
    // printer's own text comes back with ERROR before it.
    in.settings.D_RPT_PV = 0;
    EXPECT_EQ(printSaleBill(in, out).error, QStringLiteral("ERROR printer offline"));
}

}  // namespace

// A journal saved by the store and printed from it, as the save's print and REPRINT print it.
TEST(StoredStockIn, ReprintPrintsTheStoredJournalByItsFormatOrSaysWhyNot)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    test::addPurchaseAccounts(file);
    entry::Document doc;
    doc.header.number = 7;
    doc.header.date = QDate(2024, 7, 5);
    doc.header.saleType = QStringLiteral("SGST");
    doc.party.name = QStringLiteral("Gupta Traders");
    doc.party.address = {QStringLiteral("4 Mandi Road"), QString(), QStringLiteral("Hubballi")};
    entry::Line l;
    l.ITEM = QStringLiteral("Cement");
    l.QTY = 10;
    l.FREE_QTY = 2;
    l.BFD_RATE = 350;
    // The IGST rate of 18 equals the two halves of 9, so the line carries the same tax whichever
    // way it is split.
    l.TAXP = l.IGST_RATE = 18;
    l.CGST_RATE = l.SGST_RATE = 9;
    l.BATCH = QStringLiteral("J1");
    l.IST_UNIT = l.UNIT_2ND = QStringLiteral("BAG");
    doc.lines = {l};
    ASSERT_TRUE(test::storeAs(entry::kStockInKind, doc, QTime(9, 40, 0)).saved);
    test::session().COMP_N = QStringLiteral("SHREE GANESH TRADERS");
    // Preview on makes the prints land in out.previewed, which the checks below read.
    test::settings().D_RPT_PV = 1;
    test::settings().dbDl = 20;

    const struct {
        qint16 format, D_ST_AD_SALE;
        std::vector<const char*> words;
    } cases[] = {
        {1, 1, {"TAX/RETAIL", "Cement", "10", "+", "2", "Gupta", "SHREE"}},
        {4, 1, {"TAX", "INVOICE", "Cement", "Gupta", "SHREE"}},
        {4, 0, {"Cement", "Gupta", "SHREE"}},
        {8, 1, {"TAX", "INVOICE", "Cement", "Gupta", "SHREE"}},
    };
    test::RecordingOutput out;
    for (const auto& c : cases) {
        test::settings().RPT_NO = c.format;
        test::settings().D_ST_AD_SALE = c.D_ST_AD_SALE;
        // The print is given the number 7 alone and reads the journal back from the store; doc in
        // memory plays no part in it.
        const SaleBillPrinted done =
            printStoredBill(test::storedSource(), entry::kStockInKind, 7, out);
        EXPECT_EQ(done.error, QString()) << c.format << " " << done.error.toStdString();
        ASSERT_FALSE(out.previewed.empty()) << c.format;
        const auto words = test::printedWords(out.previewed.back());
        EXPECT_EQ(test::missingWords(words, c.words), QStringList()) << c.format;
    }
    // From here to the check of this count nothing may be previewed: formats without a print stay
    // silent, and numbers that are not saved give an error instead.
    const size_t before = out.previewed.size();
    for (qint16 format : {3, 5, 6}) {
        test::settings().RPT_NO = format;
        EXPECT_EQ(
            printStoredBill(test::storedSource(), entry::kStockInKind, 7, out, PrintRoute::Reprint)
                .error,
            QString());
    }
    // RPT_NO is still 6 from the loop above, so a number that is not in the store is reported even
    // under a format that would print nothing.
    for (qint64 number : {8, 0}) {
        EXPECT_EQ(printStoredBill(test::storedSource(), entry::kStockInKind, number, out).error,
                  QString::fromLatin1(kBillNotSaved));
    }
    EXPECT_EQ(out.previewed.size(), before);

    // A later journal of the same supplier: what the shop owed it before is its previous dues.
    doc.header.number = 9;
    // The time is after the first journal's 9:40 on the same date, which makes this one the later
    // of the two.
    ASSERT_TRUE(test::storeAs(entry::kStockInKind, doc, QTime(10, 0, 0)).saved);
    test::settings().D_prv_bal_show = 1;
    const StoredBillInput later = storedBillInput(test::storedSource(), entry::kStockInKind, 9);
    ASSERT_TRUE(later.input);
    EXPECT_DOUBLE_EQ(later.input->previousDues, money::rupees(doc.totals.NETTOT));
    const std::vector<FootLine> foot = footLines(*later.input);
    ASSERT_GE(foot.size(), 2u);
    // The two lines are counted from the end, so the check does not depend on how many foot lines
    // stand before them.
    EXPECT_EQ(foot[foot.size() - 2].caption, QStringLiteral("Previous Dues"));
    // Both journals hold the same single line, so this one's net and the dues before it are equal
    // and the grand total is twice the net.
    EXPECT_EQ(foot.back().value, format::amountText(2 * money::rupees(doc.totals.NETTOT)));
    // The settings are shared with other tests, so the previous dues line is switched off again.
    test::settings().D_prv_bal_show = 0;
}
