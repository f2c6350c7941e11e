#include "print/fills/compact_bill.h"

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

void setFontSizeIfSet(LayoutInstance& l, const QString& name, qint16 points)
{
    if (points > 0)
        l.setFontSize(name, points);
}

// The line set, the words and the parts of the heading both formats print alike.
BillPrint startCompactBill(const PrintInput& in, QString* words)
{
    BillPrint print = openBillPrint(QStringLiteral("RPTSALES"));
    if (!print.ok())
        return print;
    *words = wordsCaption(in, print);
    PrintLines lines = PRINTDATA(in);
    print.lines = std::move(lines.rows);
    print.KP = lines.KP;
    LayoutInstance& l = print.layout;
    fillLogo(l, QStringLiteral("Image1"), in, true);
    l.setCaption(QStringLiteral("LBLHD1"), in.company.comp_N);
    setFontSizeIfSet(l, QStringLiteral("LBLHD1"), in.settings.D_HD_FNT_SZ);
    l.setCaption(QStringLiteral("LBLHD2"), in.company.CADD2);
    l.setCaption(QStringLiteral("LBLHD3"), in.company.CADD3);
    l.setCaption(QStringLiteral("LBLHD5"), in.company.CADD5);
    l.setCaption(QStringLiteral("lblkot"), in.numberText());
    l.setCaption(QStringLiteral("lbldt"), in.dateText());
    return print;
}

// Room for one more row at `top` of the page header: what stands there and below moves down.
void openHeaderRow(Layout& layout, int top, int height)
{
    Section& header = layout.section(SectionRole::PageHeader);
    for (Control& c : header.controls) {
        if (c.top >= top)
            c.top += height;
    }
    header.height += height;
}

// A caption and its value at one top, shown or hidden together.
void footLine(LayoutInstance& l, const char* caption, const char* value, const QString& text,
              const QString& amountText, int top)
{
    const QString c = QString::fromLatin1(caption);
    const QString v = QString::fromLatin1(value);
    l.setCaption(c, text);
    l.setCaption(v, amountText);
    l.setTop(c, top);
    l.setTop(v, top);
    l.setVisible(c, true);
    l.setVisible(v, true);
}

void hideLine(LayoutInstance& l, const char* caption, const char* value)
{
    l.setVisible(QString::fromLatin1(caption), false);
    l.setVisible(QString::fromLatin1(value), false);
}

}  // namespace

BillPrint compactBill5(const PrintInput& in)
{
    QString words;
    BillPrint print = startCompactBill(in, &words);
    if (!print.ok())
        return print;
    LayoutInstance& l = print.layout;
    l.setCaption(QStringLiteral("LBLHD4"), in.company.CADD6);
    l.setCaption(QStringLiteral("LBLHD6"), QStringLiteral("GSTIN NO : ") + in.company.CADD8);
    l.setCaption(QStringLiteral("LBLBLHD"), compactHeading(in));
    l.setCaption(QStringLiteral("LBLBN"), QStringLiteral("Bill No"));
    l.setCaption(QStringLiteral("lbltm"), in.time);
    l.setCaption(QStringLiteral("lblwt"), in.doc.party.name);

    const entry::Totals& t = in.doc.totals;
    const entry::PrintTotals shown = entry::printTotals(t, entry::kindPricing(*in.kind));
    l.setCaption(QStringLiteral("lbltot"), amount(shown.gross));

    // Each line takes the next place down the footer, 300 twips apart.
    int top = 300;
    if (shown.lessDiscount > 0) {
        footLine(l, "LBL_DIS_C", "LBL_DIS_AMT", QStringLiteral("LESS DISCOUNT"),
                 amount(shown.lessDiscount), top);
        footLine(l, "LBL_TOT_AD_C", "LBL_TOT_AD_V", QStringLiteral("SUB TOTAL"),
                 amount(shown.subTotal), top + 300);
        top += 600;
    } else {
        hideLine(l, "LBL_DIS_C", "LBL_DIS_AMT");
        hideLine(l, "LBL_TOT_AD_C", "LBL_TOT_AD_V");
    }
    // Without tax the tax and net lines stay as the layout has them, empty.
    const bool taxed = t.TOT_TX > 0;
    if (taxed) {
        footLine(l, "LBL_TX_CGST_C", "LBL_TX_CGST_V", firstTaxCaption(in), amount(t.TOT1_TX), top);
        top += 300;
        if (!isIgstBill(in)) {
            footLine(l, "LBL_TX_SGST_C", "LBL_TX_SGST_V", QStringLiteral("ADD SGST"),
                     amount(t.TOT2_TX), top);
            top += 300;
        } else {
            hideLine(l, "LBL_TX_SGST_C", "LBL_TX_SGST_V");
        }
    }
    // The net in whole rupees, the same whole number its words name; or to the paisa, with
    // nothing to round off above it.
    const bool inPaise = invoiceStyle(*in.kind).compactNet == InvoiceStyle::CompactNet::InPaise;
    const QString net = amount(inPaise ? t.NETTOT : money::rupees(t.NETTOT));
    if (taxed)
        footLine(l, "LBL_NET_C", "LBL_NET_AMT", QStringLiteral("NET AMOUNT"), net, top);
    // A line left out keeps its place, so paid and dues always stand where a reader looks. A
    // bill without tax prints neither, whatever was paid or is due.
    const double paid = taxed ? paidAmount(in) : 0;
    const double dues = taxed ? duesAmount(in) : 0;
    if (paid > 0)
        footLine(l, "LBL_PAY_C", "LBL_PAYMENT", QStringLiteral("PAID"), amount(paid), top + 300);
    else
        hideLine(l, "LBL_PAY_C", "LBL_PAYMENT");
    if (dues > 0)
        footLine(l, "LBL_DUES_C", "LBL_DUES", QStringLiteral("DUES"), amount(dues), top + 600);
    else
        hideLine(l, "LBL_DUES_C", "LBL_DUES");
    // The sundries and the round off stand above the net, which moves down under them.
    const int above = placeRollFootLines(l, in, top, QStringLiteral("LBL_TX_SGST_C"),
                                         QStringLiteral("LBL_TX_SGST_V"), !inPaise);
    // A bill without tax shows its total and no net, unless a sundry or a round off stands
    // between them: then the net is the only figure of what is owed.
    if (!taxed && above > 0)
        footLine(l, "LBL_NET_C", "LBL_NET_AMT", QStringLiteral("NET AMOUNT"), net,
                 top + 300 * above);
    l.setCaption(QStringLiteral("lblnump"), words);
    return print;
}

BillPrint compactBill3(const PrintInput& in)
{
    QString words;
    BillPrint print = startCompactBill(in, &words);
    if (!print.ok())
        return print;
    PrintLines filled{std::move(print.lines), print.KP};
    filled.fillUpTo(in.settings.dbDl);
    print.lines = std::move(filled.rows);
    print.KP = filled.KP;

    // The small bill heads nothing of its own: the layout's word stands, whatever the kind.
    LayoutInstance& l = print.layout;
    l.setCaption(QStringLiteral("lbl_n"), in.doc.party.name);
    l.setCaption(QStringLiteral("lbl_ad1"), in.doc.party.address[0]);
    const bool addressAndFor = invoiceStyle(*in.kind).smallBillAddressAndFor;
    if (addressAndFor) {
        if (const Control* mobile = l.control(QStringLiteral("lbl_mob"))) {
            const int top = mobile->top;
            openHeaderRow(l.layout(), top, 300);
            l.setTop(QStringLiteral("lbl_ad2"), top);
        }
        l.setCaption(QStringLiteral("lbl_ad2"), in.doc.party.address[1]);
        l.setVisible(QStringLiteral("lbl_ad2"), true);
    }
    l.setCaption(
        QStringLiteral("lbl_mob"),
        QString::fromLatin1(invoiceStyle(*in.kind).mobileCaption) + in.doc.party.PARTY_MOBILE);

    // The item total, paid and dues in the printout mask, grouped by threes (".50" below a
    // rupee); the tax and the net as amounts; the discount as the plain number.
    const entry::Totals& t = in.doc.totals;
    const entry::PrintTotals shown = entry::printTotals(t, entry::kindPricing(*in.kind));
    const bool taxed = t.TOT_TX > 0;
    l.setCaption(QStringLiteral("lbltot"), format::threesMaskText(shown.gross));
    l.setCaption(QStringLiteral("LBL_TX_CGST_C"), firstTaxCaption(in));
    l.setCaption(QStringLiteral("LBL_TX_CGST_V"), taxed ? amount(t.TOT1_TX) : QString());
    if (isIgstBill(in)) {
        hideLine(l, "LBL_TX_SGST_C", "LBL_TX_SGST_V");
    } else {
        l.setCaption(QStringLiteral("LBL_TX_SGST_C"), QStringLiteral("ADD SGST"));
        l.setCaption(QStringLiteral("LBL_TX_SGST_V"), taxed ? amount(t.TOT2_TX) : QString());
    }
    if (shown.lessDiscount > 0) {
        l.setCaption(QStringLiteral("LBL_DIS_C"), QStringLiteral("Disc."));
        l.setCaption(QStringLiteral("LBL_DIS_AMT"), money::plainText(shown.lessDiscount));
    }
    // The net in whole rupees, the same whole number its words name.
    l.setCaption(QStringLiteral("LBL_NET_AMT"), amount(money::rupees(t.NETTOT)));
    l.setCaption(QStringLiteral("lblnump"), words);

    const double paid = paidAmount(in);
    const double dues = duesAmount(in);
    // Nothing paid empties the amount alone, under the layout's caption; no dues empty both.
    l.setCaption(QStringLiteral("LBL_PAYMENT"),
                 paid > 0 ? format::threesMaskText(paid) : QString());
    l.setCaption(QStringLiteral("LBL_DUES"), dues > 0 ? format::threesMaskText(dues) : QString());
    if (dues <= 0)
        l.setCaption(QStringLiteral("LBL_DUES_C"), QString());
    // The layout keeps these lines hidden for format 5; this bill always prints them.
    for (const char* name : {"LBL_PAY_C", "LBL_PAYMENT", "LBL_DUES_C", "LBL_DUES"})
        l.setVisible(QString::fromLatin1(name), true);
    if (addressAndFor) {
        l.setCaption(QStringLiteral("LBLFOR"), QStringLiteral("For ") + in.company.comp_N);
        l.setVisible(QStringLiteral("LBLFOR"), true);
    }
    // The sundries and the round off stand above the net, which moves down under them.
    if (const Control* net = l.control(QStringLiteral("LBL_NET_AMT")))
        placeRollFootLines(l, in, net->top, QStringLiteral("LBL_TX_SGST_C"),
                           QStringLiteral("LBL_TX_SGST_V"));
    return print;
}

}  // namespace lekha::print
