/*
 * Holds the page-by-page fills of long bills, with and without IGST, for the dot-matrix, G and D
 * layouts. The G fills and the D fill without IGST pass a header from pagesHeader to wideInvoiceG;
 * the others start from igstInvoice or startInvoice. The dot-matrix and G fills take over a frame
 * the caller has prepared, while the D fills build their own.
 */
#include "print/fills/page_by_page_bill.h"

#include "print/fills/extra_columns.h"
#include "print/fills/foot_lines.h"
#include "print/fills/invoice_style.h"
#include "print/fills/invoice_texts.h"
#include "print/fills/layout_d_bill.h"
#include "print/fills/layout_g_bill.h"

namespace lekha::print {

namespace {

void set(LayoutInstance& l, const char* name, const QString& caption)
{
    l.setCaption(QString::fromLatin1(name), caption);
}

}  // namespace

BillPrint PRT_IGST_PG(const PrintInput& input, InvoiceFrame frame)
{
    // The foot lines in the caller's frame are replaced before the frame is moved on, as
    // igstInvoice takes it whole.
    frame.foot = footLines(input, false, InvoiceStyle::kDotMatrixPages);
    return igstInvoice(input, std::move(frame), QStringLiteral("RPTIGST_DMP"));
}

BillPrint PRT_IGST_PG_G(const PrintInput& input, InvoiceFrame frame)
{
    // A kind whose page header follows its one-page print also gets that print's later steps, such
    // as the bare licence lines.
    const bool onePage =
        invoiceStyle(*input.kind).igstGPagesHeader == InvoiceStyle::PagesHeader::AsOnePage;
    // Passed by address below; wideInvoiceG copies it during the call, so a local is enough.
    const WideHeader header = pagesHeader(input, true, false);
    return wideInvoiceG(QStringLiteral("RPTIGST_G"), input, std::move(frame), true, {}, onePage,
                        Family::G, &header);
}

BillPrint PRT_IGST_PG_D(const PrintInput& in)
{
    InvoiceFrame frame = invoiceFrame(in);
    QString words;
    BillPrint print = startInvoice(QStringLiteral("RPTIGST_D"), in, frame, &words);
    if (!print.ok())
        return print;
    setMarginsFromSettings(print.layout, in.settings);
    const WideHeader header = pagesHeader(in, true, true);
    // The title is passed separately, already resolved, because fillWidePageHeader does not read
    // header.title.
    fillWidePageHeader(print.layout, in, igstPagesTitle(in, true), header);
    fillFooterD(print.layout, in, frame, true, words, /*pages=*/true);
    return print;
}

BillPrint PRT_SGST_PG(const PrintInput& in, InvoiceFrame frame)
{
    // Must come before startInvoice, which is given the frame.
    frame.foot = footLines(in, false, InvoiceStyle::kDotMatrixPages);
    QString words;
    BillPrint print = startInvoice(QStringLiteral("RPTZORM_DMP_DIS"), in, frame, &words);
    if (!print.ok())
        return print;
    LayoutInstance& l = print.layout;
    setMarginsFromSettings(l, in.settings);
    const InvoiceStyle& style = invoiceStyle(*in.kind);
    // Only the company heading is shared with the G and D prints; this layout has its own party
    // labels, so they are set one by one below.
    fillCompanyHeading(l, in, wideTitle(in, style.pagesTitle), style.headingFonts.dotMatrixPages);
    fillLineFour(l, in, style.dotMatrixPagesLineFour);
    const entry::Party& party = in.doc.party;
    set(l, "LBLPHD1", partyPrintName(party));
    set(l, "LBLPHD2", party.address[0]);
    set(l, "LBLPHD3", party.address[1]);
    // Bare beside the layout's own "GSTIN NO", or after its caption as on RPTIGST_DMP.
    set(l, "LBL_P_GSTN",
        (style.dotMatrixPagesGstinCaption ? QStringLiteral("GSTIN : ") : QString()) +
            party.PARTY_GSTIN);
    set(l, "LBL_DL", in.settings.D_INDS);
    set(l, "LBL_P_DL", party.PARTY_DL_NO);
    set(l, "LBL_P_MOB", partyMobileLine(in));
    set(l, "LBL_PAY_MOD", cashOrCredit(in.doc.payment));
    fillExtraColumnHeadings(l, allocateExtraColumns(in.settings), in.settings,
                            style.dotMatrixPagesFirstColumn);
    set(l, "lblnump", words);
    set(l, "lblkot", invoiceNumberText(in));
    set(l, "lbldt", in.dateText());
    fillWideFooter(l, in, frame, false);
    return print;
}

BillPrint PRT_SGST_PG_G(const PrintInput& input, InvoiceFrame frame)
{
    // Without IGST this also opens the way to the CASH or CREDIT word on LBLBHD4, which
    // wideInvoiceG writes only when `onePage` is true.
    const bool onePage =
        invoiceStyle(*input.kind).sgstGPagesHeader == InvoiceStyle::PagesHeader::AsOnePage;
    const WideHeader header = pagesHeader(input, false, false);
    return wideInvoiceG(QStringLiteral("RPTZORMW_DIS"), input, std::move(frame), false, {}, onePage,
                        Family::G, &header);
}

BillPrint PRT_SGST_PG_D(const PrintInput& input)
{
    const WideHeader header = pagesHeader(input, false, true);
    // The words stand among the lines unless the kind has them laid out on the pages. Since a
    // header is passed along, wideInvoiceG keeps the taxTotals given here.
    const WideFooterRows rows{.wordsAmongLines = invoiceStyle(*input.kind).wordsOnD !=
                                                 InvoiceStyle::WordsOnD::LaidOutOnPages};
    return wideInvoiceG(QStringLiteral("RPTZORMW_DIS_D"), input, invoiceFrame(input), false, rows,
                        false, Family::G, &header);
}

}  // namespace lekha::print
