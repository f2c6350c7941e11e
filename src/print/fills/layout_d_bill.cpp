/*
 * Fills the sale bill of print format 8. PRT_D builds the frame, decides from its row count how
 * far to pad it, opens the layout with those rows, writes the page header and leaves the footer to
 * fillFooterD. The order matters: the count is read before padding, and padding comes before
 * startInvoice, which moves the rows out of the frame. The foot lines, tax text and sundries flag
 * stay in the frame for the footer.
 */
#include "print/fills/layout_d_bill.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/totals.h"
#include "print/fills/invoice_style.h"
#include "print/fills/invoice_texts.h"
#include "print/fills/layout1_bill.h"
#include "print/fills/layout_g_bill.h"

#include <array>

namespace lekha::print {

namespace {

void set(LayoutInstance& l, const char* name, const QString& caption)
{
    l.setCaption(QString::fromLatin1(name), caption);
}

void setTop(LayoutInstance& l, const char* caption, const char* value, int top)
{
    l.setTop(QString::fromLatin1(caption), top);
    l.setTop(QString::fromLatin1(value), top);
}

// Where a bill with tax puts its foot lines 1 to 4 and the amount in words (between lines 3
// and 4), by sundries and discount; a kind whose wide layout keeps its words in place
// (InvoiceStyle::WordsOnD::StayOnOneWide) sets line 4 beside them.
struct TaxedColumn {
    std::array<int, 4> lines;
    int words;
};
TaxedColumn taxedColumn(bool igst, bool sundries, bool discount, bool wideWordsStay)
{
    if (sundries && discount)
        return {{2100, 2400, 2700, 3300}, 3000};
    if (!igst && wideWordsStay)
        return {{1800, 2100, 2400, 3000}, 3000};
    if (igst && !sundries && !discount)
        return {{1500, 1800, 2100, 2700}, 2400};
    return {{1800, 2100, 2400, 3000}, 2700};
}

}  // namespace

void fillFooterD(LayoutInstance& l, const PrintInput& in, const InvoiceFrame& frame, bool igst,
                 const QString& words, bool pages)
{
    const entry::Totals& t = in.doc.totals;
    const entry::PrintTotals shown = entry::printTotals(t, entry::kindPricing(*in.kind));
    const InvoiceStyle& style = invoiceStyle(*in.kind);
    const bool discount = shown.lessDiscount > 0;
    // These are the layout's own tops, read before anything moves. They stand on a bill without
    // tax, while a bill with tax replaces all four and the words' top below. A control the layout
    // lacks counts as 0.
    std::vector<int> places;
    for (int n = 1; n <= 4; ++n) {
        const Control* line = l.control(QStringLiteral("LBLSUND%1").arg(n));
        places.push_back(line ? line->top : 0);
    }
    const Control* wordsLabel = l.control(QStringLiteral("lblnump"));
    int wordsTop = wordsLabel ? wordsLabel->top : 0;
    using Hidden = InvoiceStyle::DHiddenTotals;
    const Hidden hidden = style.dHiddenTotals;
    const bool ownWide = hidden == Hidden::OwnWideLayout && !igst;
    // Both flags are off for an IGST bill, whatever the kind says. plainDiscount also keeps
    // LBL_G_TOT from being written further down.
    const bool plainDiscount = ownWide || (hidden == Hidden::PlainDiscount && !igst);
    if (t.TOT_TX > 0) {
        // Written even when the discount is zero; with a discount above zero the formatted amount
        // replaces it below.
        if (plainDiscount)
            set(l, "LBL_DIS_TOT", money::plainText(t.DIS_TOT));
        if (igst) {
            // IGST has a single tax line and borrows the CGST pair of labels for it. It stands at
            // 900, or at 1200 when a discount puts SUB TOTAL at 940 above it.
            setAmountLine(l, "LBL_TX_CGST_C", "LBL_TX_CGST_V", QStringLiteral("ADD IGST "),
                          format::amountText(t.TOT_TX), discount ? 1200 : 900);
            if (frame.SUNDBOOLEAN) {
                setAmountLine(l, "LBLTOT_ATXC", "LBLTOT_ATXV", QStringLiteral("TOTAL"),
                              format::amountText(totalAfterTax(in)), 1500);
            }
        } else {
            setAmountLine(l, "LBL_TX_CGST_C", "LBL_TX_CGST_V", QStringLiteral("ADD CGST "),
                          format::amountText(t.TOT1_TX), 1200);
            setAmountLine(l, "LBL_TX_SGST_C", "LBL_TX_SGST_V", QStringLiteral("ADD SGST"),
                          format::amountText(t.TOT2_TX), 1500);
        }
        l.setVisible(QStringLiteral("LBL_TOT_AD_C"), discount);
        l.setVisible(QStringLiteral("LBL_TOT_AD_V"), discount);
        if (discount) {
            setAmountLine(l, "LBL_TOT_AD_C", "LBL_TOT_AD_V", QStringLiteral("SUB TOTAL"),
                          format::amountText(shown.subTotal), 940);
        } else {
            // The pair, hidden just above, is also moved below the lowest top taxedColumn gives,
            // 3300.
            setTop(l, "LBL_TOT_AD_C", "LBL_TOT_AD_V", 4000);
        }
        const TaxedColumn column =
            taxedColumn(igst, frame.SUNDBOOLEAN, discount,
                        style.wordsOnD == InvoiceStyle::WordsOnD::StayOnOneWide);
        places.assign(column.lines.begin(), column.lines.end());
        wordsTop = column.words;
    }
    // Outside the tax block, so a discount prints on a bill without tax as well.
    if (discount) {
        const QString amount = format::amountText(shown.lessDiscount);
        set(l, "LBL_DIS_C", QStringLiteral("LESS DISCOUNT"));
        set(l, "LBL_DIS_TOT", amount);
        set(l, "LBL_DIS_AMT", amount);
    }
    const QString gross = format::amountText(shown.gross);
    const bool grossAlone = hidden == Hidden::GrossAlone;
    // On an IGST bill LBLSBV is written for a Gross kind, or for an OwnWideLayout kind printed
    // page by page. On other bills a GrossAlone kind is the one that leaves it out.
    const bool columnTotal =
        igst ? hidden == Hidden::Gross || (hidden == Hidden::OwnWideLayout && pages) : !grossAlone;
    if (columnTotal)
        set(l, "LBLSBV", gross);
    if (!plainDiscount && !grossAlone)
        set(l, "LBL_G_TOT", gross);
    set(l, "LBL_G_TOT2", gross);
    set(l, "LBL_G_TOT_C", QStringLiteral("GROSS AMOUNT"));
    fillCompanyFooter(l, in.company, !grossAlone);
    fillTermsLines(l, in);
    if (pages || ownWide)
        fillHiddenTaxTotals(l, t);
    set(l, "LBLTAX", frame.TAXPRINT);
    set(l, "LBLJUR", jurisdictionLine(in.company));
    set(l, "LBLFOR", QStringLiteral("FOR ") + in.company.comp_N);
    // The words stand between lines 3 and 4 (under line 4 without tax); lines past the fourth
    // push them, and what stands under them, down after the last line.
    l.setTop(QStringLiteral("lblnump"), wordsTop);
    // places holds four tops with or without tax, so from the fifth foot line on the words are
    // already in their label when placeFootLines runs.
    if (frame.foot.size() > places.size())
        set(l, "lblnump", words);
    placeFootLines(l, frame.foot, places);
    set(l, "lblnump", words);
}

// A count equal to dbDl is already a long bill. With dbDl 20 and DTCU 45, 19 rows are filled to 20
// without a page footer, and 20 rows are filled to 46 with one.
LayoutDRows layoutDRows(const BillPrintSettings& s, int rows)
{
    if (rows < s.dbDl)
        return {s.dbDl, false};
    return {double(s.DTCU) + 1, true};
}

BillPrint PRT_D(const PrintInput& in)
{
    InvoiceFrame frame = invoiceFrame(in, InvoiceStyle::kD);
    if (invoiceStyle(*in.kind).upperSundryWordsOnD)
        frame.foot = footLines(in, true, InvoiceStyle::kD);
    // Letter case counts here: a sale type starting "igst" takes the path of the other bills.
    const bool igst = in.doc.header.saleType.startsWith(u"IGST");
    const LayoutDRows rows = layoutDRows(in.settings, frame.lines.pageRows);
    fillRowsTo(frame.lines, rows.fillTo);
    const char* wide = invoiceStyle(*in.kind).layoutDWide;
    QString words;
    BillPrint print = startInvoice(igst   ? QStringLiteral("RPTIGST_D")
                                   : wide ? QString::fromLatin1(wide)
                                          : QStringLiteral("RPTZORMW_D"),
                                   in, frame, &words);
    // Leaves before the layout is touched; the caller has to check ok() on the result.
    if (!print.ok())
        return print;
    LayoutInstance& l = print.layout;
    setMarginsFromSettings(l, in.settings);
    const InvoiceStyle& style = invoiceStyle(*in.kind);
    const QString title = igst ? igstDTitle(in) : titleByType(in);
    const bool asPages = style.oneDHeader == InvoiceStyle::OneDHeader::AsPages;
    if (asPages)
        fillWidePageHeader(l, in, title, pagesHeader(in, igst, true));
    else
        fillWidePageHeader(l, in, title, WideHeader{.headingFont = style.headingFonts.layoutD});
    // Comes after the page header fill, so that this caption is the one that stands.
    if (style.plainLineFourOnD && !asPages)
        set(l, "LBLCHD4", companyLine(in.company, style.wideCompany[2]));
    // The party's numbers follow its name and address on either layout, whatever heads it.
    if (igst && style.partyNumbers == InvoiceStyle::PartyNumbers::Bare)
        fillBareLicenceLines(l, in);
    // The licence number gets a leading blank unless the kind prints it alone. Without a GSTIN,
    // LBLPHD5 is emptied rather than left with a bare "GSTIN : ".
    if (!igst) {
        const entry::Party& party = in.doc.party;
        const bool bare = style.licenceLine == InvoiceStyle::LicenceLine::Alone;
        set(l, "LBLPHD3", party.address[1]);
        set(l, "LBLPHD4", bare ? party.PARTY_DL_NO : u' ' + party.PARTY_DL_NO);
        set(l, "LBLPHD5",
            party.PARTY_GSTIN.isEmpty() ? QString()
                                        : QStringLiteral("GSTIN : ") + party.PARTY_GSTIN);
    }
    fillFooterD(l, in, frame, igst, words);
    // A short bill loses its page footer altogether, height and controls. This changes only the
    // layout instance inside the returned print.
    if (!rows.pageFooter) {
        Section& pageFooter = l.layout().section(SectionRole::PageFooter);
        pageFooter.height = 0;
        pageFooter.controls.clear();
    }
    return print;
}

}  // namespace lekha::print
