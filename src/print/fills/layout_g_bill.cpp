/*
 * Fills full-width invoices and routes each family G bill to its layout. PRT_G builds one row
 * frame, pads it and moves it into a single route. The full-width routes meet in the long
 * wideInvoiceG overload, which opens the print, settles a title and a WideHeader, then writes
 * header, words and footer on the same LayoutInstance. Captions are set by label name, so a later
 * step replaces an earlier one and the order of the steps decides what prints. Differences between
 * bill kinds come from InvoiceStyle; margins, heading size and bill-head fields follow the
 * settings.
 */
#include "print/fills/layout_g_bill.h"

#include "engine/base/format.h"
#include "print/fills/invoice_style.h"
#include "print/fills/invoice_texts.h"
#include "print/fills/page_by_page_bill.h"

namespace lekha::print {

namespace {

void set(LayoutInstance& l, const QString& name, const QString& caption)
{
    l.setCaption(name, caption);
}

// The second address line, and the licence number after it when the party has one.
QString addressAndLicence(const entry::Party& party)
{
    // Trimming only decides whether a part counts: a part that does is joined with its own blanks.
    // "Main Road" and "DL1" give "Main Road  DL1"; with a blank address the result is "DL1",
    // without leading blanks.
    QStringList parts;
    for (const QString& part : {party.address[1], party.PARTY_DL_NO}) {
        if (!part.trimmed().isEmpty())
            parts << part;
    }
    return parts.join(QStringLiteral("  "));
}

}  // namespace

void fillLineFour(LayoutInstance& l, const PrintInput& in, InvoiceStyle::LineFour lineFour)
{
    const CompanyLines& c = in.company;
    switch (lineFour) {
        // Nothing is written here, so the line keeps whatever the company block or the layout put
        // there before.
        case InvoiceStyle::LineFour::AsOnePage:
            return;
        case InvoiceStyle::LineFour::Email:
            set(l, QStringLiteral("LBLCHD4"), c.CADD6);
            return;
        case InvoiceStyle::LineFour::AddressAndEmail:
            set(l, QStringLiteral("LBLCHD4"), format::trimBlanks(c.CADD4) + u' ' + c.CADD6);
            return;
        // The address goes in as stored, so its trailing blanks widen the gap: two of them put
        // three blanks before CADD6.
        case InvoiceStyle::LineFour::UntrimmedAddressAndEmail:
            set(l, QStringLiteral("LBLCHD4"), c.CADD4 + u' ' + c.CADD6);
            return;
        case InvoiceStyle::LineFour::UntrimmedAddressAndPhone:
            set(l, QStringLiteral("LBLCHD4"), c.CADD4 + QStringLiteral("  ") + c.CADD5);
            return;
        case InvoiceStyle::LineFour::AddressAndPhone: {
            set(l, QStringLiteral("LBLCHD4"), format::trimBlanks(c.CADD4) + u' ' + c.CADD5);
            // The phone line stands in the fourth: the fifth keeps what the layout holds.
            const LayoutInstance stored = LayoutInstance::open(l.layout().name, nullptr);
            // Read from a second, unfilled instance, because the company block has already run on
            // l and its caption may no longer be the stored one. A layout without LBLCHD5 is left
            // alone.
            if (const Control* fifth = stored.control(QStringLiteral("LBLCHD5")))
                set(l, QStringLiteral("LBLCHD5"), fifth->caption);
            return;
        }
    }
}

QString cashOrCredit(const entry::PaymentTotals& payment)
{
    // The comparison is exact and case-sensitive: "Cash", "CASH " and an empty mode all give
    // CREDIT.
    return payment.PAY_NAR == u"CASH" ? QStringLiteral("CASH") : QStringLiteral("CREDIT");
}

void fillBareLicenceLines(LayoutInstance& l, const PrintInput& in)
{
    // These are the labels the page header writes with captions or an address, so a caller must
    // run this after fillWidePageHeader or the bare numbers are overwritten.
    const entry::Party& party = in.doc.party;
    set(l, QStringLiteral("LBLPHD3"), party.PARTY_DL_NO);
    set(l, QStringLiteral("LBLPHD4"), party.PARTY_MOBILE);
    set(l, QStringLiteral("LBLPHD5"), party.PARTY_GSTIN);
}

BillPrint wideInvoiceG(const QString& name, const PrintInput& in, InvoiceFrame frame, bool igst,
                       const WideFooterRows& rows, bool onePage, Family family,
                       const WideHeader* pages)
{
    QString words;
    // startInvoice also delivers the amount in words through the pointer; they are kept until
    // lblnump is set below. A print that is not ok goes back at once, before its layout is
    // touched.
    BillPrint print = startInvoice(name, in, frame, &words);
    if (!print.ok())
        return print;
    LayoutInstance& l = print.layout;
    setMarginsFromSettings(l, in.settings);
    const InvoiceStyle& style = invoiceStyle(*in.kind);
    // A null `pages` means a one-page print. With IGST, a page-by-page title is worked out again
    // by igstPagesTitle and not taken from pages->title.
    QString title = !igst   ? wideTitle(in, pages ? pages->title : style.wideGTitle)
                    : pages ? igstPagesTitle(in, false)
                            : wideGstTitle(in);
    // Format 3's RPTZORMW, for a kind headed there as family 1 heads it.
    const bool family1 = onePage && style.family1WideHeader && !igst && in.settings.RPT_NO == 3;
    // A sale type without a heading gives a null title here, not an empty one, and
    // fillCompanyHeading then leaves the layout's own heading in place.
    if (family1)
        title =
            invoiceHeading(in.doc.header.saleType, QString::fromLatin1(style.family1WideGstHeading))
                .value_or(QString());
    WideHeader header;
    header.headingFont =
        family == Family::One ? style.headingFonts.layout1Wide : style.headingFonts.gOnePage;
    // A header handed in by the caller is tested first and replaces the whole struct, the heading
    // font set just above included.
    if (pages) {
        header = *pages;
    } else if (family1) {
        header.party = PartyBlock::Family1;
        header.lineFour =
            family == Family::One ? style.layout1WideLineFour : style.gFormat3LineFour;
        // On family G the default of 4 stays, so the payment mode goes to LBLBHD4.
        if (family == Family::One)
            header.paymentField = style.layout1PaymentField;
    } else if (onePage) {
        // With BillHead::None the twenty bill-head labels are not touched by the header; without
        // IGST, LBLBHD4 alone is then written further down.
        header.lineFour = igst ? style.igstGLineFour : style.wideGLineFour;
        if (style.gOnePageOnlyPaymentWord)
            header.billHead = BillHead::None;
    }
    fillWidePageHeader(l, in, title, header);
    // Format 3's RPTZORMW keeps the family-1 party lines of a kind that has them.
    if (onePage && !family1) {
        // Has to follow fillWidePageHeader, whose party lines and LBLBHD4 are replaced here.
        // Page-by-page prints come here too when their kind is laid out as one page, since their
        // callers then pass `onePage` as true.
        const bool bare = style.partyNumbers == InvoiceStyle::PartyNumbers::Bare;
        if (bare)
            fillBareLicenceLines(l, in);
        // Format 4's payment line reads CASH or CREDIT, never the payment mode's own name.
        if (!igst && (bare || style.gOnePageOnlyPaymentWord))
            set(l, QStringLiteral("LBLBHD4"), cashOrCredit(in.doc.payment));
    }
    set(l, QStringLiteral("lblnump"), words);
    // A copy, because the caller's rows are const. On a one-page print the kind's rule overwrites
    // the caller's taxTotals; with `pages` the caller's value stands.
    WideFooterRows footerRows = rows;
    using Hidden = InvoiceStyle::WideHiddenTotals;
    if (!pages)
        footerRows.taxTotals = style.wideHiddenTotals == Hidden::OnePageTaxTotals;
    // A kind with Format3TaxTotals got false from the comparison above on its one-page print, and
    // this turns the tax totals back on for format 3 of family G only.
    if (family1 && family == Family::G && style.wideHiddenTotals == Hidden::Format3TaxTotals) {
        footerRows.taxTotals = true;
        footerRows.discountAsNumber = true;
    }
    fillWideFooter(l, in, frame, igst, footerRows);
    return print;
}

WideHeader pagesHeader(const PrintInput& in, bool igst, bool layoutD)
{
    const InvoiceStyle& style = invoiceStyle(*in.kind);
    WideHeader header;
    header.title = layoutD ? style.dPagesTitle : style.pagesTitle;
    // Layout D is tested before IGST, here and for the form below, so on D both tax types share
    // one font and one form.
    header.headingFont = layoutD ? style.headingFonts.layoutD
                         : igst  ? style.headingFonts.gIgstPages
                                 : style.headingFonts.gSgstPages;
    const InvoiceStyle::PagesHeader form = layoutD ? style.dPagesHeader
                                           : igst  ? style.igstGPagesHeader
                                                   : style.sgstGPagesHeader;
    // The early return leaves the struct's defaults in force: the Wide party block, line four
    // untouched and the bill head by the settings. Only the title, the font and perhaps billHead
    // differ.
    if (form == InvoiceStyle::PagesHeader::AsOnePage) {
        // As the kind's one-page prints, their bill head too (the payment word their own step).
        if (!layoutD && style.gOnePageOnlyPaymentWord)
            header.billHead = BillHead::None;
        return header;
    }
    header.party = PartyBlock::NameAndAddress;
    header.lineFour = layoutD ? style.dPagesLineFour : style.gPagesLineFour;
    if (layoutD)
        header.billHead = style.dPagesBillHead;
    else
        header.billHead = igst ? style.igstGPagesBillHead : style.sgstGPagesBillHead;
    return header;
}

QString igstPagesTitle(const PrintInput& in, bool layoutD)
{
    // Only the title of the header is used, and that depends on `layoutD` alone.
    return wideTitle(in, pagesHeader(in, true, layoutD).title);
}

void fillBillHeadFields(LayoutInstance& l, const PrintInput& in, bool always)
{
    const BillPrintSettings& s = in.settings;
    const entry::Document& doc = in.doc;
    // Both arrays start as null strings and are written out whole at the end, so any label not
    // given a value here is cleared of the layout's sample or stored text.
    QString captions[10];
    QString values[10];
    if (always || s.D_BILL_INFO_SHOW > 0) {
        for (int n = 0; n < 10; ++n)
            captions[n] = s.D_bl_OTH_FLD[n];
        // Stops at nine because the tenth value is the payment mode, which is set even for a kind
        // without bill information.
        for (int n = 0; n < 9 && invoiceStyle(*in.kind).billInformation; ++n)
            values[n] = doc.information.values[n];
        values[9] = doc.payment.PAY_NAR;
    } else if (s.D_OD_NO_P >= 1) {
        captions[0] = QStringLiteral("Order No.");
        captions[1] = QStringLiteral("Order Date");
        values[0] = doc.header.orderNumber;
        values[1] = doc.header.orderDate;
    }
    // Index n goes to label n + 1: in the order branch values[1], the order date, lands on
    // LBLBHD2, while labels 3 to 10 are emptied.
    for (int n = 0; n < 10; ++n) {
        set(l, QStringLiteral("LBL_BL_HD%1_C").arg(n + 1), captions[n]);
        set(l, QStringLiteral("LBLBHD%1").arg(n + 1), values[n]);
    }
}

void fillCompanyHeading(LayoutInstance& l, const PrintInput& in, const QString& title,
                        InvoiceStyle::HeadingFont headingFont)
{
    // Null and empty differ: a null title skips the label, an empty but non-null one blanks it.
    if (!title.isNull())
        set(l, QStringLiteral("LBLBLHD"), title);
    fillLogo(l, QStringLiteral("Image1"), in, true);
    fillWideCompanyLines(l, in);
    // A size of 0 or less, or any other heading font rule, leaves the size the layout has.
    if (headingFont == InvoiceStyle::HeadingFont::BySetting && in.settings.D_HD_FNT_SZ > 0)
        l.setFontSize(QStringLiteral("LBLCHD1"), in.settings.D_HD_FNT_SZ);
}

void fillWidePageHeader(LayoutInstance& l, const PrintInput& in, const QString& title,
                        const WideHeader& header)
{
    fillCompanyHeading(l, in, title, header.headingFont);
    // Comes after the company block, so that the rule's text is the one left on LBLCHD4.
    fillLineFour(l, in, header.lineFour);
    const entry::Party& party = in.doc.party;
    const InvoiceStyle& style = invoiceStyle(*in.kind);
    set(l, QStringLiteral("LBLPHD1"), partyPrintName(party));
    set(l, QStringLiteral("LBLPHD2"), party.address[0]);
    switch (header.party) {
        // "D.L.No " prints even without a licence number, while the GSTIN caption goes away with
        // an empty number.
        case PartyBlock::Family1:
            set(l, QStringLiteral("LBLPHD3"), party.address[1]);
            set(l, QStringLiteral("LBLPHD4"), QStringLiteral("D.L.No ") + party.PARTY_DL_NO);
            set(l, QStringLiteral("LBLPHD5"),
                party.PARTY_GSTIN.isEmpty() ? QString()
                                            : QStringLiteral("GSTIN : ") + party.PARTY_GSTIN);
            // No bill information: the values empty but the payment mode, the captions the
            // layout's.
            for (int n = 1; n <= 10; ++n) {
                set(l, QStringLiteral("LBLBHD%1").arg(n),
                    n == header.paymentField ? in.doc.payment.PAY_NAR : QString());
            }
            break;
        // Here the GSTIN caption stays when the number is empty, and the line reads just "GSTIN :
        // ".
        case PartyBlock::Wide:
            set(l, QStringLiteral("LBLPHD3"),
                style.licenceLine == InvoiceStyle::LicenceLine::AfterAddress
                    ? addressAndLicence(party)
                    : party.PARTY_DL_NO);
            set(l, QStringLiteral("LBLPHD4"),
                QString::fromLatin1(style.mobileCaption) + party.PARTY_MOBILE);
            set(l, QStringLiteral("LBLPHD5"), QStringLiteral("GSTIN : ") + party.PARTY_GSTIN);
            break;
        case PartyBlock::NameAndAddress:
            set(l, QStringLiteral("LBLPHD3"), party.address[1]);
            break;
    }
    if (header.party != PartyBlock::Family1 && header.billHead != BillHead::None)
        fillBillHeadFields(l, in, header.billHead == BillHead::Always);
    set(l, QStringLiteral("lblkot"), invoiceNumberText(in));
    set(l, QStringLiteral("lbldt"), in.dateText());
}

BillPrint igstInvoiceG(const PrintInput& input, InvoiceFrame frame)
{
    return wideInvoiceG(QStringLiteral("RPTIGST_G"), input, std::move(frame), true, {}, true);
}

BillPrint wideInvoiceG(const PrintInput& input, InvoiceFrame frame, Family family)
{
    return wideInvoiceG(QStringLiteral("RPTZORMW"), input, std::move(frame), false, {}, true,
                        family);
}

std::optional<BillPrint> PRT_G(const PrintInput& input)
{
    InvoiceFrame frame = invoiceFrame(input, InvoiceStyle::kG);
    // The choice needs the frame's page rows, and the padding must be done before the switch,
    // because each route takes the frame over by move.
    const Layout1Choice choice = chooseLayout1(input, frame.lines.pageRows);
    fillRowsTo(frame.lines, choice.fillTo);
    switch (choice.layout) {
        case Layout1::Igst:
            return igstInvoiceG(input, std::move(frame));
        case Layout1::Retail:
            return retailInvoice(input, std::move(frame), Family::G);
        // Family G has no fill of its own for DotMatrix; it prints as Wide does.
        case Layout1::DotMatrix:
        case Layout1::Wide:
            return wideInvoiceG(input, std::move(frame));
        case Layout1::A5:
            return a5Invoice(input, std::move(frame), Family::G);
        case Layout1::PageByPageIgst:
            return PRT_IGST_PG_G(input, std::move(frame));
        case Layout1::PageByPageSgst:
            return PRT_SGST_PG_G(input, std::move(frame));
    }
    // Reached only when the choice matches none of the cases. The caller must tell this from a
    // returned print that is not ok.
    return std::nullopt;
}

}  // namespace lekha::print
