// The stock journal's REPRINT read back label by label: the tax/retail invoice of print format
// 1, its tax block and foot lines, the bill-information block of the D layouts, and the G
// print's amount in words.
#include "ui/entry/stock_journal_in_window.h"

#include "engine/entry/doc_kinds.h"
#include "print/fills/sale_bill_print.h"
#include "print/fills/stored_bill_input.h"
#include "support/page_texts.h"
#include "support/stored_source.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/entry/entry_window_fixture.h"

namespace lekha::test {
namespace {

using ui::StockJournalInWindow;

// Each test here stores journals directly in the working books, recalls them in the stock-journal
// window, clicks REPRINT and compares the text drawn in named controls of the previewed page.
// Positions are read by a second path that builds the bill print from the stored rows without
// opening a window. The session and settings objects are shared, so a test sets the format, family
// and company texts it needs before it recalls a journal. The preview list is emptied before a
// click, so that the last entry in it belongs to that click.
class StockJournalPrints : public EntryWindowTest {
protected:
    // The defaults select print format 1 through RPT_NO with D_ST_AD_SALE at 1. Tests override
    // these two to reach the other layouts: RPT_NO 8 gives the D layouts, and D_ST_AD_SALE 0 gives
    // the G print.
    StockJournalPrints()
    {
        test::session().USER_TYPE = QStringLiteral("ADM");
        test::settings().D_CH_RM = 0;
        test::settings().D_RPT_PV = 1;
        test::settings().D_ST_AD_SALE = 1;
        test::settings().RPT_NO = 1;
        test::settings().dbDl = 20;
        addAccount(QStringLiteral("CITY MART"), QStringLiteral("Sundry Creditors"));
    }
    // `qty` Rice at 100 with `cgst` % CGST and as much SGST.
    static entry::Line rice(double qty, double cgst)
    {
        entry::Line l = typedLine(QStringLiteral("Rice"), qty, 100);
        // The full rate is twice the CGST rate, so `cgst` 9 gives 18 % in both TAXP and IGST_RATE,
        // with 9 % each for CGST and SGST. A `cgst` of 0 makes an untaxed line whose net is simply
        // quantity times price.
        l.TAXP = l.IGST_RATE = 2 * cgst;
        l.CGST_RATE = l.SGST_RATE = cgst;
        l.IST_UNIT = QStringLiteral("KG");
        return l;
    }
    // The sign of `per` decides the kind of sundry: above 0 it is a percentage with the "%" mark,
    // otherwise an absolute one with an empty mark. `amount` is taken as given and not worked out
    // from `per`, so the caller must pass a matching pair, such as 5 % and 50 on items of 1,000.
    static entry::SundryRow sundry(const char* name, double per, double amount, bool adds)
    {
        entry::SundryRow s;
        s.sun_name = QString::fromLatin1(name);
        s.sun_per = per;
        s.mark = per > 0 ? QStringLiteral("%") : QString();
        s.sun_amt = amount;
        // "Substractive" is spelled as the window tests spell it when they add a sundry to the
        // books, so the two must stay alike.
        s.sun_type = QString::fromLatin1(adds ? "Additive" : "Substractive");
        s.sun_ef = QString::fromLatin1(per > 0 ? "Percentage" : "Absolute");
        return s;
    }
    // Journal `number` of CITY MART, paid in cash, saved through the store.
    entry::Document stored(qint64 number, const QString& type, std::vector<entry::Line> lines,
                           std::vector<entry::SundryRow> sundries = {})
    {
        entry::Document d = todays(number, QStringLiteral("CITY MART"), std::move(lines), type);
        d.party.address = {QStringLiteral("CITY MART HOUSE"), QStringLiteral("STREET"),
                           QStringLiteral("TOWN")};
        d.party.PARTY_MOBILE = QStringLiteral("94470");
        d.party.PARTY_TEL = QStringLiteral("0481 220");  // never printed
        d.party.PARTY_TIN = QStringLiteral("TIN-77");
        d.payments = {{"CASH", 400, "Cash in Hands"}};
        d.sundries = std::move(sundries);
        storeDocument(entry::kStockInKind, d);
        // The document is handed back so that a test can change its number and a field or two and
        // store it again as a near twin of the first.
        return d;
    }
    // The journal recalled by its number and printed by REPRINT; what the window showed in
    // its sub-total label.
    print::PageDocument reprint(qint64 number, QString* subTotal = nullptr)
    {
        // Settings have to be in place before this call, since the window is opened and the
        // journal loaded here.
        recallEntry<StockJournalInWindow>(number);
        // The sub-total has to be read while the window is open, because closeAll below takes its
        // controls away.
        if (subTotal)
            *subTotal = ctl().summary.subTotal->text();
        printer.previewed.clear();
        messages->clear();
        click(ctl().reprint);
        EXPECT_EQ(shown(), QStringList());
        EXPECT_EQ(printer.previewed.size(), 1u);
        // A click that previewed nothing yields an empty page instead of a call to back() on an
        // empty vector. The checks above are EXPECT and not ASSERT because a fatal assertion
        // cannot be used in a function that returns a value.
        print::PageDocument doc =
            printer.previewed.empty() ? print::PageDocument{} : printer.previewed.back();
        // Closing the window makes the next call start from a freshly opened one, so a loop over
        // settings carries nothing over on the screen.
        ui::Windows::closeAll();
        return doc;
    }
    // Where REPRINT places control `name` of journal `number`, in twips from its section.
    static int top(qint64 number, const char* name)
    {
        // This path opens no window: the stored rows become a print input, and the layout is
        // examined after the fill has moved its controls.
        const print::StoredBillInput in =
            print::storedBillInput(test::storedSource(), entry::kStockInKind, number);
        EXPECT_TRUE(in.input);
        // Both optionals are tested before use, so a journal that cannot be read or has no bill
        // print ends as a failed expectation and a result of -1.
        const std::optional<print::BillPrint> p =
            in.input ? print::saleBillPrint(*in.input) : std::nullopt;
        const print::Control* c = p ? p->layout.control(QString::fromLatin1(name)) : nullptr;
        EXPECT_TRUE(c) << name;
        // The control belongs to the layout inside `p`, which ends with this function, so its
        // position is returned and not the pointer.
        return c ? c->top : -1;
    }
};

// Two nearly equal journals are printed, one with the company's details filled in and one with
// them blank. The money runs 10 x 100 = 1,000, plus 90 CGST and 90 SGST = 1,180, the TOTAL line;
// plus freight 50 and less discount 100 gives the net of 1,130, which is also the sum spelled in
// words. As the net is already whole, the round-off line shows ".00".
TEST_F(StockJournalPrints, TheRetailInvoiceTakesEachLabelFromItsSource)
{
    struct Label {
        const char* name;
        const char* text;
    };
    // `filled` also picks the journal: 1 when true, 2 when false. The blank case lists just the
    // labels that must turn empty.
    struct Case {
        bool filled;  // the company's tax, bank and PAN lines, the series, the party's TIN
        std::vector<Label> labels;
    };
    const Case cases[] = {
        {true,
         {{"LBLBLHD", "TAX/RETAIL INVOICE"},
          {"LBLCHD1", "SHREE GANESH"},
          {"LBLCHD2", "MAIN ROAD"},
          {"LBLCHD3", "KOTTAYAM"},
          {"LBLCHD4", "KERALA"},
          {"LBLCHD5", "PH 0481 2300"},
          {"LBLCHD6", "KOTTAYAM DIST"},
          {"LBLCHD7", "AAACG1234H"},
          {"LBLPHD1", "CITY MART"},
          {"LBLPHD2", "CITY MART HOUSE"},
          {"LBLPHD3", "STREET"},
          {"LBLPHD4", "94470"},
          {"LBLPHD5", "TIN: TIN-77"},
          {"LBLBHD4", "CASH"},
          {"LBLTINC", "GSTIN :"},
          {"LBLTIN", "32AAACG1234H1Z2"},
          {"LBLCSTC", "BANK :"},
          {"LBLCST", "SBI 1234"},
          {"LBLPANC", "PAN :"},
          {"LBLPAN", "AAACG1234H"},
          {"LBLSVC", "DECLARATION"},
          {"LBLSVN", ""},
          {"LBLTM1", "Goods once sold"},
          {"LBLTM4", "E.&O.E."},
          {"LBLTAX", "Sale @ 18 % on 1000. GST = 180."},
          {"LBL_TX_CGST_C", "CGST TAX AMOUNT"},
          {"LBL_TX_CGST_V", "90.00"},
          {"LBL_TX_SGST_C", "SGST TAX AMOUNT"},
          {"LBL_TX_SGST_V", "90.00"},
          {"LBLTOT_ATXC", "TOTAL"},
          {"LBLTOT_ATXV", "1,180.00"},
          {"LBLSUND1", "Add FREIGHT  @ 5 % "},
          {"LBLSUND11", "50.00"},
          {"LBLSUND2", "less DISCOUNT  "},  // an absolute sundry's rate cell is empty
          {"LBLSUND22", "100.00"},
          {"LBLSUND3", "Round off (-)"},
          {"LBLSUND33", ".00"},
          {"LBLSUND4", "NET AMOUNT"},
          {"LBLSUND44", "1,130.00"},
          {"lblnump", "Rupees One Thousand One Hundred Thirty only."},
          {"LBLFOR", "FOR SHREE GANESH"}}},
        {false,
         {{"LBLPHD5", ""},
          {"LBLTINC", ""},
          {"LBLTIN", ""},
          {"LBLCSTC", ""},
          {"LBLCST", ""},
          {"LBLPANC", ""},
          {"LBLPAN", ""}}},
    };
    entry::Document d = stored(1, QStringLiteral("SGST"), {rice(10, 9)},
                               {sundry("FREIGHT", 5, 50, true), sundry("DISCOUNT", 0, 100, false)});
    // The second journal differs from the first in its number and its empty TIN, so "TIN: " has to
    // vanish together with the value behind it.
    d.header.number = 2;
    d.party.PARTY_TIN.clear();
    storeDocument(entry::kStockInKind, d);
    // The company texts are set after both journals are stored, so what the labels show is read
    // from the session at print time.
    test::session().COMP_N = QStringLiteral("SHREE GANESH");
    test::session().CADD2 = QStringLiteral("MAIN ROAD");
    test::session().CADD3 = QStringLiteral("KOTTAYAM");
    test::session().CADD4 = QStringLiteral("KERALA");
    test::session().CADD5 = QStringLiteral("PH 0481 2300");
    test::session().CMP_DIST_STATE = QStringLiteral("KOTTAYAM DIST");
    // These captions stay set in both cases. The blank case therefore proves that a caption such
    // as "GSTIN :" is dropped when the value beside it is empty.
    test::session().TAX_NO_LABEL = QStringLiteral("GSTIN :");
    test::settings().BANK_LABEL = QStringLiteral("BANK :");
    test::settings().PAN_LABEL = QStringLiteral("PAN :");
    test::settings().DECLARATION_LABEL = QStringLiteral("DECLARATION");
    test::session().D_TM1 = QStringLiteral("Goods once sold");
    test::session().D_TM4 = QStringLiteral("E.&O.E.");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filled);
        test::session().CADD10 = c.filled ? QStringLiteral("32AAACG1234H1Z2") : QString();
        // The company details window's PAN, GSTIN and bank details.
        test::session().CADD7 = c.filled ? QStringLiteral("AAACG1234H") : QString();
        test::session().CADD8 = c.filled ? QStringLiteral("32AAACG1234H1Z2") : QString();
        test::session().CADD9 = c.filled ? QStringLiteral("SBI 1234") : QString();
        // The series ends in blanks, yet the bill number is expected as "SJ/1": the blanks must
        // not come between series and number. With no series the number stands alone, as "2".
        test::session().D_INV_SER = c.filled ? QStringLiteral("SJ/  ") : QString();
        const qint64 number = c.filled ? 1 : 2;
        QString subTotal;
        const print::PageDocument doc = reprint(number, &subTotal);
        for (const Label& l : c.labels)
            EXPECT_EQ(drawnText(doc, QString::fromLatin1(l.name)), QString::fromLatin1(l.text))
                << l.name;
        EXPECT_EQ(drawnText(doc, QStringLiteral("lblkot")),
                  c.filled ? QStringLiteral("SJ/1") : QStringLiteral("2"));
        // The printed sub-total is compared with the window's own label and not with a literal, so
        // that screen and paper are held to the same text.
        EXPECT_EQ(drawnText(doc, QStringLiteral("LBLSBV")), subTotal);
        EXPECT_EQ(drawnText(doc, QStringLiteral("lbldt")),
                  QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    }
}

// Positions are in twips and the moved lines follow each other at steps of 300. With tax and a
// sundry, CGST stands at 300, SGST at 600, TOTAL at 900, and the foot lines start at 1200. Without
// a sundry there is no TOTAL line and the foot lines start at 900.
TEST_F(StockJournalPrints, TheTaxBlockMovesTheFootLinesBelowIt)
{
    stored(1, QStringLiteral("SGST"), {rice(10, 9)}, {sundry("FREIGHT", 0, 20, true)});
    stored(2, QStringLiteral("SGST"), {rice(10, 9)});
    stored(3, QStringLiteral("SGST"), {rice(10, 0)});
    const struct {
        qint64 number;
        int cgst, sgst, total;  // -1: not moved
        int sund[3];
    } cases[] = {
        {1, 300, 600, 900, {1200, 1500, 1800}},  // with a sundry
        {2, 300, 600, -1, {900, 1200, 1500}},
        {3, -1, -1, -1, {280, 550, 810}},  // no tax: the layout's places
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        // A -1 in the table skips the position check; the printed text below then has to be empty
        // for that line.
        if (c.cgst > 0) {
            EXPECT_EQ(top(c.number, "LBL_TX_CGST_C"), c.cgst);
            EXPECT_EQ(top(c.number, "LBL_TX_CGST_V"), c.cgst);
            EXPECT_EQ(top(c.number, "LBL_TX_SGST_C"), c.sgst);
            EXPECT_EQ(top(c.number, "LBL_TX_SGST_V"), c.sgst);
        }
        if (c.total > 0) {
            EXPECT_EQ(top(c.number, "LBLTOT_ATXC"), c.total);
            EXPECT_EQ(top(c.number, "LBLTOT_ATXV"), c.total);
        }
        for (int n = 1; n <= 3; ++n) {
            // The text made by qPrintable lives until the end of the full expression, so it is
            // passed straight into the call and must not be kept in a variable.
            EXPECT_EQ(top(c.number, qPrintable(QStringLiteral("LBLSUND%1").arg(n))), c.sund[n - 1])
                << n;
            // arg() replaces both %1 markers with the same number, so n = 2 names LBLSUND22, the
            // amount beside the caption LBLSUND2.
            EXPECT_EQ(top(c.number, qPrintable(QStringLiteral("LBLSUND%1%1").arg(n))),
                      c.sund[n - 1])
                << n;
        }
        const print::PageDocument doc = reprint(c.number);
        EXPECT_EQ(drawnText(doc, QStringLiteral("LBL_TX_CGST_C")),
                  c.cgst > 0 ? QStringLiteral("CGST TAX AMOUNT") : QString());
        EXPECT_EQ(drawnText(doc, QStringLiteral("LBLTOT_ATXC")),
                  c.total > 0 ? QStringLiteral("TOTAL") : QString());
    }
}

// D_BILL_INFO_SHOW above 0 prints the ten captions from the settings, whatever D_OD_NO_P holds.
// Otherwise D_OD_NO_P above 0 prints the two order captions, and failing both the block is empty.
TEST_F(StockJournalPrints, TheDLayoutsFillTheBillInformationBlockByTheTwoSettings)
{
    auto& g = test::settings();
    g.RPT_NO = 8;
    // The fourth caption is left empty on purpose of the check: its place must stay blank while
    // the fifth and later captions keep their own numbers.
    const QString captions[] = {"Transport", "Vehicle", "Agent", "",    "Route",
                                "Driver",    "Permit",  "Seal",  "Box", "Mode"};
    // The pointers run parallel to `captions`, so index 0 belongs to LBL_BL_HD1_C and index 9 to
    // LBL_BL_HD10_C.
    QString* settings[] = {&g.D_bl_OTH_FLD1, &g.D_bl_OTH_FLD2, &g.D_bl_OTH_FLD3, &g.D_bl_OTH_FLD4,
                           &g.D_bl_OTH_FLD5, &g.D_bl_OTH_FLD6, &g.D_bl_OTH_FLD7, &g.D_bl_OTH_FLD8,
                           &g.D_bl_OTH_FLD9, &g.D_bl_OTH_FLD10};
    for (int i = 0; i < 10; ++i)
        *settings[i] = captions[i];
    entry::Document d = stored(1, QStringLiteral("SGST"), {rice(10, 9)});
    d.header.number = 2;
    d.header.saleType = QStringLiteral("IGST");
    storeDocument(entry::kStockInKind, d);
    d.header.number = 3;
    // The same document is altered step by step, so the type has to go back to SGST here or the
    // third journal would keep the IGST of the second.
    d.header.saleType = QStringLiteral("SGST");
    d.payments.clear();
    storeDocument(entry::kStockInKind, d);

    enum Filling { Information, Order, Empty };
    // The odd values mark the boundaries: 0.5 must count as on, which cutting it to a whole number
    // would lose, and -1 must count as off, which a plain test for non-zero would get wrong.
    const struct {
        double D_BILL_INFO_SHOW;
        qint16 D_OD_NO_P;
        Filling filling;
    } cases[] = {{1, 1, Information}, {0.5, 0, Information}, {0, 1, Order},
                 {-1, 1, Order},      {0, 0, Empty},         {0, -1, Empty}};
    for (const auto& c : cases) {
        g.D_BILL_INFO_SHOW = c.D_BILL_INFO_SHOW;
        g.D_OD_NO_P = c.D_OD_NO_P;
        // CGST/SGST and IGST on their own designers; the third journal has no payment mode.
        for (qint64 number : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message()
                         << c.D_BILL_INFO_SHOW << "/" << c.D_OD_NO_P << " #" << number);
            const print::PageDocument doc = reprint(number);
            for (int n = 1; n <= 10; ++n) {
                const QString caption =
                    c.filling == Information ? captions[n - 1]
                    : c.filling == Order && n <= 2
                        ? QString::fromLatin1(n == 1 ? "Order No." : "Order Date")
                        : QString();
                EXPECT_EQ(drawnText(doc, QStringLiteral("LBL_BL_HD%1_C").arg(n)), caption) << n;
                // The journal keeps no bill information and no order; the tenth value is its
                // payment mode.
                const QString value = c.filling == Information && n == 10 && number != 3
                                          ? QStringLiteral("CASH")
                                          : QString();
                EXPECT_EQ(drawnText(doc, QStringLiteral("LBLBHD%1").arg(n)), value) << n;
            }
        }
    }
}

// The G print's amount in words by REPRINT: the net in whole rupees in lakhs, thousands and
// hundreds, each group's words from the number table, a group of 0 leaving no trace.
TEST_F(StockJournalPrints, TheGPrintSpellsTheNetInLakhsThousandsAndHundreds)
{
    // Each row is stored as one untaxed Rice at the given rate, so the net is the rate less the
    // deduction. For 1234567.40 the paise fall away and 12,34,567 splits into 12 lakh, 34
    // thousand, 5 hundred and 67. Of the halves, 100.50 is the telling one: rounding to the even
    // rupee would give 100, while 101.50 becomes 102 either way.
    test::settings().D_ST_AD_SALE = 0;
    const struct {
        double rate;
        double less;  // an absolute deduction
        const char* words;
    } cases[] = {
        {10, 0, "Ten"},
        {99, 0, "Ninety Nine"},
        {100, 0, "One Hundred"},
        {105, 0, "One Hundred Five"},
        {1000, 0, "One Thousand"},
        {1001, 0, "One Thousand One"},
        {1100, 0, "One Thousand One Hundred"},
        {1050, 0, "One Thousand Fifty"},
        {100000, 0, "One lakh"},
        {100005, 0, "One lakh Five"},
        {120000, 0, "One lakh Twenty Thousand"},
        {100500, 0, "One lakh Five Hundred"},
        {9999999, 0, "Ninety Nine lakh Ninety Nine Thousand Nine Hundred Ninety Nine"},
        {1234567.40, 0, "Twelve lakh Thirty Four Thousand Five Hundred Sixty Seven"},
        {99.50, 0, "One Hundred"},
        {101.50, 0, "One Hundred Two"},
        // The shop's forms: a half goes up as on the net line, a crore has its word and one
        // digit is spelled; a net of nothing or below has no words.
        {100.50, 0, "One Hundred One"},
        {10000000, 0, "One Crore"},
        {25000000, 0, "Two Crore Fifty lakh"},
        {100, 100, ""},
        {100, 105, ""},
        {7, 0, "Seven"},
    };
    qint64 number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " less " << c.less);
        entry::Line l = rice(1, 0);
        // The rate replaces the 100 that rice() puts in.
        l.BFD_RATE = c.rate;
        // The number goes up by one for each row, so a journal's number is its row's place in the
        // table, counted from 1.
        stored(++number, QStringLiteral("SGST"), {l},
               c.less > 0 ? std::vector{sundry("DISCOUNT", 0, c.less, false)}
                          : std::vector<entry::SundryRow>{});
        // A "|" in the drawn text is read as a blank, so the comparison does not depend on where
        // one stands. For a net of 0 or below the empty words leave two blanks in "Rupees  only.".
        EXPECT_EQ(drawnText(reprint(number), QStringLiteral("lblnump")).replace(u'|', u' '),
                  QStringLiteral("Rupees ") + QString::fromLatin1(c.words) + " only.");
    }
    // A number the table lacks adds nothing, neither its words nor its scale word; the
    // window's simple print says the same words.
    file.exec(QStringLiteral("DELETE FROM num WHERE num1 = 34"));
    // Journal 14 is the row of 1234567.40; a row added above it in the table would shift that
    // number. With 34 gone from the table, "Thirty Four Thousand" drops out whole. The deletion
    // has to follow the loop, whose own expectation for this row still needs the entry.
    const QString lacking = QStringLiteral("Rupees Twelve lakh Five Hundred Sixty Seven only.");
    EXPECT_EQ(drawnText(reprint(14), QStringLiteral("lblnump")).replace(u'|', u' '), lacking);
    printer.previewed.clear();
    // PRT prints the journal held by the window, so it is recalled afresh after reprint() has
    // closed the earlier one.
    recallEntry<StockJournalInWindow>(14)->PRT();
    ASSERT_EQ(printer.previewed.size(), 1u);
    EXPECT_EQ(drawnText(printer.previewed.back(), QStringLiteral("lblnump")).replace(u'|', u' '),
              lacking);
}

// The "Payment" foot line prints one blank and the text the payment box shows, on every layout
// the journal prints by REPRINT (1, G and D).
TEST_F(StockJournalPrints, ThePaymentLinePrintsThePaymentBoxTextOnEveryLayout)
{
    // One journal is stored for each amount and printed by six routes, without storing it again,
    // so the routes differ in settings alone.
    test::settings().d_rpt_due_pt = 1;
    const struct {
        double paid;
        const char* line;
    } amounts[] = {{400, " 400.00"}, {1500, " 1,500.00"}};
    const struct {
        qint16 format, family;
    } routes[] = {{1, 1}, {2, 1}, {4, 1}, {1, 0}, {2, 0}, {8, 1}};
    qint64 number = 0;
    for (const auto& a : amounts) {
        // The journal is built here and not by stored(), which fixes the payment at 400. It has no
        // sundries: in the invoice test two of them push the round-off line into LBLSUND33, the
        // label this test reads for the payment.
        entry::Document d = todays(++number, QStringLiteral("CITY MART"), {rice(20, 0)});
        d.payments = {{"CASH", a.paid, "Cash in Hands"}};
        storeDocument(entry::kStockInKind, d);
        for (const auto& r : routes) {
            SCOPED_TRACE(testing::Message() << a.paid << " on " << r.format << "/" << r.family);
            test::settings().RPT_NO = r.format;
            test::settings().D_ST_AD_SALE = r.family;
            recallEntry<StockJournalInWindow>(number);
            // The box is read before the click, and the window is handled here directly because
            // reprint() closes it without giving back this text.
            const QString shownInBox = ctl().paid->text();
            printer.previewed.clear();
            click(ctl().reprint);
            // This check is fatal because the next line calls back(), which needs an entry in the
            // list.
            ASSERT_EQ(printer.previewed.size(), 1u);
            EXPECT_EQ(drawnText(printer.previewed.back(), QStringLiteral("LBLSUND33")),
                      QString::fromLatin1(a.line));
            // The same literal is checked against the paper and the box, so the two cannot drift
            // apart together, for instance by both losing the comma of 1,500.00.
            EXPECT_EQ(QStringLiteral(" ") + shownInBox, QString::fromLatin1(a.line));
            ui::Windows::closeAll();
        }
    }
}

}  // namespace
}  // namespace lekha::test
