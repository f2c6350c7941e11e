/*
 * Fills the counter bill: it picks one of two layouts by whether the bill has tax, then writes
 * heading, totals, net and words into it. The order matters at the foot: the tax step sets the
 * tops of the tax and net lines, and the sundries and round off are placed afterwards from where
 * the net then stands. Discount, gross and sub total come from the totals as the kind's pricing
 * shows them, while tax and net are taken from the document's own totals.
 */
#include "print/fills/counter_bill.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/totals.h"
#include "print/fills/foot_lines.h"
#include "print/fills/invoice_style.h"
#include "print/fills/print_lines.h"

namespace lekha::print {

namespace {

QString amount(double value)
{
    return format::amountText(value);
}

void fillHeading(LayoutInstance& l, const PrintInput& in)
{
    const BillPrintSettings& s = in.settings;
    const bool logo = s.D_LOGO_P > 0;
    fillLogo(l, QStringLiteral("Image1"), in, logo);
    if (logo) {
        // The position is taken as set, 0 included; width and height are taken only above 0.
        l.setTop(QStringLiteral("Image1"), s.D_LOGO_TOP);
        l.setLeft(QStringLiteral("Image1"), s.D_LOGO_LEFT);
        // A box of no size would hide the logo the shop asked for.
        if (s.D_LOGO_WD > 0)
            l.setWidth(QStringLiteral("Image1"), s.D_LOGO_WD);
        if (s.D_LOGO_HT > 0)
            l.setHeight(QStringLiteral("Image1"), s.D_LOGO_HT);
    }
    // A size of 0 or less leaves the font size stored in the layout.
    const auto size = [&l](const char* name, qint16 points) {
        if (points > 0)
            l.setFontSize(QString::fromLatin1(name), points);
    };
    size("LBLHD1", s.D_HD_FNT_SZ);
    // Unlike the height below, the top has no test for 0, since 0 is a usable position.
    l.setTop(QStringLiteral("LBLHD1"), s.d_BL_HD_TOP);
    if (s.d_BL_HD_H > 0)
        l.setHeight(QStringLiteral("LBLHD1"), s.d_BL_HD_H);
    size("LBLHD2", s.D_HD2_FNT_SZ);
    size("LBLHD3", s.D_HD3_FNT_SZ);
    size("LBLHD4", s.D_HD4_FNT_SZ);
    // Setting numbers and label numbers part here: the fifth size belongs to LBLHD6, the GSTIN
    // line. LBLHD7 has no size setting and keeps the layout's.
    size("LBLHD6", s.D_HD5_FNT_SZ);
    l.setAlignment(QStringLiteral("LBLHD1"), Align::Centre);

    const CompanyLines& c = in.company;
    l.setCaption(QStringLiteral("LBLHD1"), c.comp_N);
    l.setCaption(QStringLiteral("LBLHD2"), c.CADD2);
    l.setCaption(QStringLiteral("LBLHD3"), c.CADD3);
    // The labels do not follow the numbers of the company lines: CADD4 goes to LBLHD7 and CADD5,
    // the phone, to LBLHD4. Pairing them by number would print the phone under the wrong caption.
    l.setCaption(QStringLiteral("LBLHD7"), c.CADD4);
    l.setCaption(QStringLiteral("LBLHD4"), QStringLiteral("PHONE : ") + c.CADD5);
    l.setCaption(QStringLiteral("LBLHD6"), QStringLiteral("GSTIN : ") + c.CADD8);
    l.setCaption(QStringLiteral("LBLBLHD"), counterHeading(in));
    l.setCaption(QStringLiteral("LBLBN"), QStringLiteral("Bill No"));
    l.setCaption(QStringLiteral("lblkot"), in.numberText());
    l.setCaption(QStringLiteral("lbldt"), in.dateText());
    l.setCaption(QStringLiteral("LBL_WTN"), in.doc.party.name);
}

// Moves a caption and its value together so they stay on one row; their text and visibility are
// left alone.
void placeLine(LayoutInstance& l, const char* caption, const char* value, int top)
{
    l.setTop(QString::fromLatin1(caption), top);
    l.setTop(QString::fromLatin1(value), top);
}

// Called for a taxed bill only, as its labels belong to that layout. `discounted` must be the same
// answer that filled or emptied the discount and TOTAL captions, or the moved lines would print
// over them.
void fillTaxLines(LayoutInstance& l, const PrintInput& in, bool discounted)
{
    const entry::Totals& t = in.doc.totals;
    // The rows the tax and net lines take: under TOTAL with a discount, else in the discount
    // rows themselves.
    const int tops[3] = {discounted ? 925 : 350, discounted ? 1200 : 650, discounted ? 1467 : 925};
    // `next` counts the rows used, so a line left out leaves no gap. With a discount, CGST, SGST
    // and net stand at 925, 1200 and 1467; an IGST bill without one has its tax at 350 and its net
    // at 650.
    int next = 0;
    placeLine(l, "LBL_CGST_P", "LBL_CGST_AMT", tops[next++]);
    l.setCaption(QStringLiteral("LBL_CGST_P"), firstTaxCaption(in));
    l.setCaption(QStringLiteral("LBL_CGST_AMT"), amount(t.TOT1_TX));
    if (isIgstBill(in)) {
        l.setVisible(QStringLiteral("LBL_SGST_P"), false);
        l.setVisible(QStringLiteral("LBL_SGST_AMT"), false);
    } else {
        placeLine(l, "LBL_SGST_P", "LBL_SGST_AMT", tops[next++]);
        l.setCaption(QStringLiteral("LBL_SGST_P"), QStringLiteral("ADD SGST "));
        l.setCaption(QStringLiteral("LBL_SGST_AMT"), amount(t.TOT2_TX));
    }
    // Takes the row after the last tax line; the net's text is written later, by counterBill.
    placeLine(l, "LBL_NET_C", "lblnet", tops[next]);
}

}  // namespace

BillPrint counterBill(const PrintInput& in)
{
    const entry::Totals& t = in.doc.totals;
    const bool taxed = t.TOT_TX > 0;
    BillPrint print =
        openBillPrint(taxed ? QStringLiteral("RPTSALES_CU_GST") : QStringLiteral("RPTSALES_CU"));
    if (!print.ok())
        return print;
    // Failed words set print.error but do not stop the filling; the caller learns of it from ok().
    const QString words = wordsCaption(in, print);
    PrintLines lines = PRINTDATA(in);
    print.lines = std::move(lines.rows);
    print.KP = lines.KP;

    LayoutInstance& l = print.layout;
    fillHeading(l, in);
    const entry::PrintTotals shown = entry::printTotals(t, entry::kindPricing(*in.kind));
    const bool discounted = shown.lessDiscount > 0;
    l.setCaption(QStringLiteral("lbltot"), amount(shown.gross));
    l.setCaption(QStringLiteral("lbldisp"), discounted ? QStringLiteral("DISCOUNT") : QString());
    l.setCaption(QStringLiteral("lbldisam"), discounted ? amount(shown.lessDiscount) : QString());
    if (taxed) {
        l.setCaption(QStringLiteral("lbl_tot2_c"),
                     discounted ? QStringLiteral("TOTAL") : QString());
        l.setCaption(QStringLiteral("lbl_tot2_v"), discounted ? amount(shown.subTotal) : QString());
        fillTaxLines(l, in, discounted);
    }
    // The net in whole rupees, the same whole number its words name; or to the paisa, with
    // nothing to round off above it.
    const bool inPaise = invoiceStyle(*in.kind).compactNet == InvoiceStyle::CompactNet::InPaise;
    l.setCaption(QStringLiteral("lblnet"), amount(inPaise ? t.NETTOT : money::rupees(t.NETTOT)));
    l.setCaption(QStringLiteral("lblnump"), words);
    l.setCaption(QStringLiteral("LBL_TM1"), in.company.D_TM1);
    // The sundries and the round off stand above the net, which moves down under them.
    if (const Control* net = l.control(QStringLiteral("lblnet"))) {
        // net->top is read after fillTaxLines has moved the net line, so the added lines start
        // from its final row. The two label names follow the layout opened: the first tax line on
        // a taxed bill, the discount line otherwise. The last argument is false for a net to the
        // paisa, which has no round off.
        placeRollFootLines(l, in, net->top,
                           taxed ? QStringLiteral("LBL_CGST_P") : QStringLiteral("lbldisp"),
                           taxed ? QStringLiteral("LBL_CGST_AMT") : QStringLiteral("lbldisam"),
                           !inPaise);
    }
    return print;
}

}  // namespace lekha::print
