// The full-width GST invoices of family 1 with the same page design: RPTIGST for IGST bills
// and RPTZORM_DMP for print format 4.
#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/totals.h"
#include "print/fills/extra_columns.h"
#include "print/fills/invoice_style.h"
#include "print/fills/invoice_texts.h"
#include "print/fills/layout1_bill.h"
#include "print/fills/layout_g_bill.h"

#include <cmath>

namespace lekha::print {

namespace {

// Which variant wideInvoice fills. The page-by-page IGST print is also Igst and is told apart by
// its layout name.
enum class Wide { Igst, DotMatrix };

void set(LayoutInstance& l, const char* name, const QString& caption)
{
    l.setCaption(QString::fromLatin1(name), caption);
}

// Writes the headings, company, party and column captions from the kind's style, then leaves the
// amounts and foot lines to fillWideFooter. A start that fails is returned before any label is
// touched.
BillPrint wideInvoice(const QString& name, const PrintInput& in, InvoiceFrame frame, Wide wide)
{
    QString words;
    BillPrint print = startInvoice(name, in, frame, &words);
    if (!print.ok())
        return print;
    LayoutInstance& l = print.layout;
    const entry::Document& doc = in.doc;
    setMarginsFromSettings(l, in.settings);
    const InvoiceStyle& style = invoiceStyle(*in.kind);
    // The page-by-page IGST print is titled as the kind's other page prints are; it keeps the
    // layout's heading over the maker, and writes the hidden tax totals, whatever the kind.
    const bool pageByPage = name == QStringLiteral("RPTIGST_DMP");

    if (wide == Wide::Igst) {
        const QString title =
            pageByPage ? igstPagesTitle(in, false) : QString::fromLatin1(style.igstHeading);
        // A null title leaves the heading the layout came with; an empty one that is not null
        // would blank it.
        if (!title.isNull())
            set(l, "LBLBLHD", title);
    } else {
        fillInvoiceHeading(l, in, QString::fromLatin1(style.wideGstHeading));
        print.previewCaption = QString::fromLatin1(style.widePreviewCaption);
    }
    fillLogo(l, QStringLiteral("Image1"), in, true);
    fillWideCompanyLines(l, in);

    const entry::Party& party = doc.party;
    set(l, "LBLPHD1", partyPrintName(party));
    set(l, "LBLPHD2", party.address[0]);
    set(l, "LBLPHD3", party.address[1]);
    using Numbers = InvoiceStyle::PartyNumbers;
    // On the dot matrix print an AsStored kind keeps the layout's own captions: LBL_DL,
    // LBL_PAY_MOD and the terms lines are then not filled here.
    const bool ownCaptions = style.dotMatrixCaptions == InvoiceStyle::DotMatrixCaptions::AsStored;
    // Covers every style but Captioned, so a BareMobileUnderAddress kind on the dot matrix print
    // still gets its GSTIN, only without the lead-in.
    const bool bare = style.partyNumbers != Numbers::Captioned;
    if (wide == Wide::Igst && style.partyNumbers == Numbers::BareMobileUnderAddress) {
        set(l, "LBLPHD4", party.PARTY_MOBILE);
    } else {
        set(l, "LBL_P_GSTN", (bare ? QString() : QStringLiteral("GSTIN : ")) + party.PARTY_GSTIN);
        if (wide == Wide::Igst || !ownCaptions)
            set(l, "LBL_DL", in.settings.D_INDS);
        set(l, "LBL_P_DL", party.PARTY_DL_NO);
        set(l, "LBL_P_MOB", partyMobileLine(in));
    }
    if (wide == Wide::DotMatrix && !ownCaptions)
        set(l, "LBL_PAY_MOD", cashOrCredit(doc.payment));
    const InvoiceStyle::FirstColumn first = pageByPage           ? InvoiceStyle::FirstColumn::Stored
                                            : wide == Wide::Igst ? style.igstFirstColumn
                                                                 : style.dotMatrixFirstColumn;
    fillExtraColumnHeadings(l, allocateExtraColumns(in.settings), in.settings, first);
    set(l, "lblnump", words);
    set(l, "lblkot", invoiceNumberText(in));
    set(l, "lbldt", in.dateText());

    // Comes after lblnump is set, because the footer may read the words back from that label and
    // move them to another row.
    fillWideFooter(
        l, in, frame, wide == Wide::Igst,
        {.taxTotals = style.wideHiddenTotals == InvoiceStyle::WideHiddenTotals::OnePageTaxTotals ||
                      pageByPage,
         .termsAsStored = wide == Wide::DotMatrix && ownCaptions});
    return print;
}

}  // namespace

// Fills LBLCHD1 to LBLCHD7: the name, five lines chosen by the kind's style, and the GSTIN line.
void fillWideCompanyLines(LayoutInstance& l, const PrintInput& in)
{
    const CompanyLines& c = in.company;
    set(l, "LBLCHD1", c.comp_N);
    const auto& lines = invoiceStyle(*in.kind).wideCompany;
    for (int n = 0; n < 5; ++n)
        l.setCaption(QStringLiteral("LBLCHD%1").arg(n + 2), companyLine(c, lines[n]));
    // Replaces what the loop has just put in LBLCHD4, so it must stay after it.
    if (invoiceStyle(*in.kind).emailAfterLine4)
        set(l, "LBLCHD4", format::trimBlanks(c.CADD4) + u' ' + c.CADD6);
    set(l, "LBLCHD7", gstinLine(c));
}

void fillHiddenTaxTotals(LayoutInstance& l, const entry::Totals& t)
{
    for (const auto& [name, tax] :
         {std::pair{"LBL_CGST_TOT", t.TOT1_TX}, {"LBL_SGST_TOT", t.TOT2_TX}}) {
        // Each label is tested by itself, so a layout may keep both, one or neither.
        if (l.control(QString::fromLatin1(name)))
            set(l, name, format::amountText(tax));
    }
}

// Places the rows from the top down: tax lines, an optional total, then the four foot lines.
// Without tax the foot lines stay at the tops of LBLSUND1 to LBLSUND4; with tax they start under
// the last row written, 300 apart.
void fillWideFooter(LayoutInstance& l, const PrintInput& in, const InvoiceFrame& frame, bool igst,
                    const WideFooterRows& rows)
{
    const CompanyLines& c = in.company;
    const InvoiceStyle& style = invoiceStyle(*in.kind);
    const entry::Totals& t = in.doc.totals;
    const entry::PrintTotals shown = entry::printTotals(t, entry::kindPricing(*in.kind));
    std::vector<int> places;
    for (int n = 1; n <= 4; ++n) {
        const Control* line = l.control(QStringLiteral("LBLSUND%1").arg(n));
        // A label the layout lacks counts as top 0, which keeps four entries in step with the four
        // lines.
        places.push_back(line ? line->top : 0);
    }
    std::optional<int> wordsTop;
    if (t.TOT_TX > 0) {
        // The next free row after CGST at 900 and SGST at 1200. With the total row shown, that row
        // takes 1500 and the foot lines stand at 1800, 2100, 2400 and 2700.
        int totalTop = 1500;
        if (igst) {
            setAmountLine(l, "LBL_TX_CGST_C", "LBL_TX_CGST_V",
                          QString::fromLatin1(style.igstCaption), format::amountText(t.TOT_TX),
                          style.igstTop);
            totalTop = style.igstTotalTop;
        } else {
            setAmountLine(l, "LBL_TX_CGST_C", "LBL_TX_CGST_V", QStringLiteral("ADD CGST "),
                          format::amountText(t.TOT1_TX), 900);
            setAmountLine(l, "LBL_TX_SGST_C", "LBL_TX_SGST_V", QStringLiteral("ADD SGST"),
                          format::amountText(t.TOT2_TX), 1200);
        }
        if (frame.SUNDBOOLEAN) {
            setAmountLine(l, "LBLTOT_ATXC", "LBLTOT_ATXV", QStringLiteral("TOTAL"),
                          format::amountText(totalAfterTax(in)), totalTop);
            totalTop += 300;
        }
        places = {totalTop, totalTop + 300, totalTop + 600, totalTop + 900};
        // The words take the fourth line's row and push that line one row down: with lines at
        // 1500, 1800, 2100 and 2400, the words go to 2400 and the fourth line to 2700.
        if (rows.wordsAmongLines) {
            wordsTop = places[3];
            places[3] += 300;
        }
    }
    // Stays empty without a discount, so LBL_DIS_AMT prints blank instead of a zero. LBL_DIS_TOT
    // takes the plain DIS_TOT instead in two cases: on IGST prints of a OnePageTaxTotals kind,
    // discount or not, and under discountAsNumber when the bill has tax but no discount.
    const QString discount =
        shown.lessDiscount > 0 ? format::amountText(shown.lessDiscount) : QString();
    if (shown.lessDiscount > 0)
        set(l, "LBL_DIS_C", QStringLiteral("LESS DISCOUNT"));
    set(l, "LBL_DIS_AMT", discount);
    set(l, "LBL_DIS_TOT",
        (igst && style.wideHiddenTotals == InvoiceStyle::WideHiddenTotals::OnePageTaxTotals) ||
                (rows.discountAsNumber && t.TOT_TX > 0 && !(shown.lessDiscount > 0))
            ? money::plainText(t.DIS_TOT)
            : discount);
    const QString gross = format::amountText(shown.gross);
    set(l, "LBL_G_TOT", gross);
    // An IGST line put where the gross row stands (the purchase's) takes the row's place: the
    // two would print over each other.
    const Control* grossRow = l.control(QStringLiteral("LBL_G_TOT_C"));
    // The rows clash when their tops lie closer than the gross row's height: at a height of 240,
    // tops 100 apart clash and tops 300 apart do not. Without tax no IGST line is written, so the
    // gross row stays.
    const bool grossTaken = igst && t.TOT_TX > 0 && grossRow &&
                            std::abs(grossRow->top - style.igstTop) < grossRow->height;
    set(l, "LBL_G_TOT2", grossTaken ? QString() : gross);
    set(l, "LBL_G_TOT_C", grossTaken ? QString() : QStringLiteral("GROSS AMOUNT"));
    fillCompanyFooter(l, c);
    if (!rows.termsAsStored)
        fillTermsLines(l, in);
    // The hidden totals row, on the layouts that keep it. Beside "TOTAL", the amount column's
    // total: the gross on the sale side, the sub-total on the purchase side.
    if (l.control(QStringLiteral("LBLSBV")))
        set(l, "LBLSBV", format::amountText(t.TOT));
    if (rows.taxTotals)
        fillHiddenTaxTotals(l, t);
    set(l, "LBLTAX", frame.TAXPRINT);
    set(l, "LBLJUR", jurisdictionLine(c));
    set(l, "LBLFOR", QStringLiteral("FOR ") + c.comp_N);
    // No row was set aside for the words, either because the bill has no tax or because
    // wordsAmongLines is off, so they stay where the layout has them.
    if (!wordsTop) {
        placeFootLines(l, frame.foot, places);
        return;
    }
    // The words stand between the third and fourth line: out of the way while the lines make
    // room below them, then put in their row.
    const Control* wordsLabel = l.control(QStringLiteral("lblnump"));
    // Taken as a copy, since clearing the label next would empty the caption it is read from.
    const QString words = wordsLabel ? wordsLabel->caption : QString();
    set(l, "lblnump", QString());
    placeFootLines(l, frame.foot, places);
    set(l, "lblnump", words);
    l.setTop(QStringLiteral("lblnump"), *wordsTop);
}

// The name chooses the layout, and RPTIGST_DMP alone also switches on the page-by-page title,
// first column and hidden tax totals.
BillPrint igstInvoice(const PrintInput& input, InvoiceFrame frame, const QString& name)
{
    return wideInvoice(name, input, std::move(frame), Wide::Igst);
}

BillPrint dotMatrixInvoice(const PrintInput& input, InvoiceFrame frame)
{
    return wideInvoice(QStringLiteral("RPTZORM_DMP"), input, std::move(frame), Wide::DotMatrix);
}

}  // namespace lekha::print
