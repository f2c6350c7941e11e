/*
 * Composes the texts an invoice prints around its lines, such as the heading, number, phone and
 * terms, and writes them to named labels of a layout. The functions that return a string only
 * compose it; those that take a LayoutInstance change captions, positions or margins in place.
 * Choices that differ by kind are read from invoiceStyle. fillRetailCompanyLines first runs two of
 * the other fills and then rearranges the labels they filled, and the last two functions work out
 * totals for printing.
 */
#include "print/fills/invoice_texts.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/number_text.h"
#include "engine/entry/totals.h"
#include "print/fills/invoice_style.h"

#include <cmath>

namespace lekha::print {

// The GST types are known by their first four letters, but CST and STOCK TRANSFER must match in
// full. Any other type, an empty one included, gives none.
std::optional<QString> invoiceHeading(const QString& saleType, const QString& gstHeading)
{
    const QString path = saleType.left(4);
    if (path == u"SGST" || path == u"IGST")
        return gstHeading;
    if (saleType == u"STOCK TRANSFER")
        return saleType;
    if (saleType == u"CST")
        return QStringLiteral("SALE AGAINST FORM C");
    return std::nullopt;
}

void fillInvoiceHeading(LayoutInstance& layout, const PrintInput& input, const QString& gstHeading)
{
    // Without a heading the label is not touched and keeps the layout's own caption.
    if (const std::optional<QString> heading = kindHeading(input, gstHeading))
        layout.setCaption(QStringLiteral("LBLBLHD"), *heading);
}

QString invoiceNumberText(const PrintInput& input)
{
    if (invoiceStyle(*input.kind).billNumber == InvoiceStyle::BillNumber::Alone)
        return input.numberText();
    // Only blanks at the end of the series are dropped: "AB/ " with number 12 prints "AB/12".
    return format::trimTrailingBlanks(input.company.D_INV_SER) + input.numberText();
}

QString gstinLine(const CompanyLines& company)
{
    return QStringLiteral("GSTIN NO : ") + company.CADD8;
}

QString jurisdictionLine(const CompanyLines& company)
{
    return QStringLiteral("Subject to ") + entry::jurisdictionWord(company.CMP_DIST_STATE) +
           QStringLiteral(" Jurisdiction");
}

// PARTY_FAX serves as the printed name when it holds more than blanks. The trimming is only for
// the test; the text is returned as stored.
QString partyPrintName(const entry::Party& party)
{
    return format::trimTrailingBlanks(party.PARTY_FAX).isEmpty() ? party.name : party.PARTY_FAX;
}

// The mobile number wins over the telephone, and the caption appears only with a number behind it.
QString partyPhoneLine(const entry::Party& party)
{
    const QString mobile = format::trimBlanks(party.PARTY_MOBILE);
    const QString number = mobile.isEmpty() ? format::trimBlanks(party.PARTY_TEL) : mobile;
    return number.isEmpty() ? QString() : QStringLiteral("Ph. No. : ") + number;
}

QString partyMobileLine(const PrintInput& input)
{
    const QString& mobile = input.doc.party.PARTY_MOBILE;
    const InvoiceStyle& style = invoiceStyle(*input.kind);
    // On a captioned kind the caption is printed even when there is no mobile number, unlike in
    // partyPhoneLine.
    return style.partyNumbers != InvoiceStyle::PartyNumbers::Captioned
               ? mobile
               : QString::fromLatin1(style.mobileCaption) + mobile;
}

QString retailPhoneLine(const PrintInput& input, bool onLayoutG)
{
    const entry::Party& party = input.doc.party;
    const InvoiceStyle& style = invoiceStyle(*input.kind);
    if (style.partyNumbers != InvoiceStyle::PartyNumbers::Captioned)
        return party.PARTY_MOBILE;
    const QString mobile = QStringLiteral("Ph. No. : ") + party.PARTY_MOBILE;
    // The layout picks which of the kind's two rules applies. The two conditional rules differ
    // only in which number they test; both print the mobile, so under MobileWhenTelephone the
    // telephone decides but is not itself printed.
    switch (onLayoutG ? style.retailPhoneOnG : style.retailPhoneOnOne) {
        case InvoiceStyle::RetailPhone::AnyNumber:
            return partyPhoneLine(party);
        case InvoiceStyle::RetailPhone::MobileWhenTelephone:
            return format::trimBlanks(party.PARTY_TEL).isEmpty() ? QString() : mobile;
        case InvoiceStyle::RetailPhone::MobileWhenMobile:
            return format::trimBlanks(party.PARTY_MOBILE).isEmpty() ? QString() : mobile;
        case InvoiceStyle::RetailPhone::MobileAlways:
            return QString::fromLatin1(style.mobileCaption) + party.PARTY_MOBILE;
    }
    return QString();
}

void setMarginsFromSettings(LayoutInstance& layout, const BillPrintSettings& s)
{
    // nearbyint follows the current rounding mode, by default to the nearest with halves to even,
    // so 720.5 becomes 720. QMargins takes left, top, right and bottom, in that order.
    const auto twips = [](double v) { return static_cast<int>(std::nearbyint(v)); };
    layout.layout().margins = QMargins(twips(s.DLFM), twips(s.DTPM), twips(s.DRTM), twips(s.DFTM));
}

void fillCaptionPair(LayoutInstance& layout, const char* captionLabel, const char* valueLabel,
                     const QString& caption, const QString& value)
{
    // Caption and value appear or vanish together, so no caption is left without its value. A
    // value of blanks is not empty and still shows both.
    const bool shown = !value.isEmpty();
    layout.setCaption(QString::fromLatin1(captionLabel), shown ? caption : QString());
    layout.setCaption(QString::fromLatin1(valueLabel), shown ? value : QString());
}

void fillCompanyFooter(LayoutInstance& layout, const CompanyLines& c, bool taxNumberCaption)
{
    // Without the caption only the value is written, and LBLTINC keeps what the layout gives it.
    if (taxNumberCaption)
        fillCaptionPair(layout, "LBLTINC", "LBLTIN", c.TAX_NO_LABEL, c.CADD10);
    else
        layout.setCaption(QStringLiteral("LBLTIN"), c.CADD10);
    fillCaptionPair(layout, "LBLCSTC", "LBLCST", c.BANK_LABEL, c.CADD9);
}

void fillTermsLines(LayoutInstance& layout, const PrintInput& input)
{
    const CompanyLines& c = input.company;
    // One choice switches all four lines, so payee lines and terms never mix on a bill.
    const bool payee = invoiceStyle(*input.kind).terms == InvoiceStyle::Terms::PayeeLines;
    const QString terms[] = {payee ? c.PAYEE_LINE : c.D_TM1, payee ? c.TERM_LINE2 : c.D_TM2,
                             payee ? c.TERM_LINE3 : c.D_TM3, payee ? c.TERM_LINE4 : c.D_TM4};
    for (int i = 0; i < 4; ++i)
        layout.setCaption(QStringLiteral("LBLTM%1").arg(i + 1), terms[i]);
}

void fillPanAndDeclaration(LayoutInstance& layout, const CompanyLines& c)
{
    fillCaptionPair(layout, "LBLPANC", "LBLPAN", c.PAN_LABEL, c.CADD7);
    const bool declared = !c.DECLARATION_LABEL.isEmpty();
    layout.setCaption(QStringLiteral("LBLSVC"), declared ? c.DECLARATION_LABEL : QString());
    // The declaration has a label text and no value, so its value box is cleared in either case.
    layout.setCaption(QStringLiteral("LBLSVN"), QString());
}

void fillRetailCompanyLines(LayoutInstance& layout, const CompanyLines& c)
{
    // Both fills run first because they set the captions of the labels moved below. Without a
    // GSTIN those labels stay where the layout has them.
    fillCompanyFooter(layout, c);
    fillPanAndDeclaration(layout, c);
    if (c.CADD8.isEmpty())
        return;
    // The layout keeps no line for the GSTIN: it takes the bank line's place, and the bank, PAN
    // and declaration lines close up under it, each on its own row, above the terms.
    // Its caption stands under the tax number's, its number as wide as the bank details.
    const Control* taxCaption = layout.control(QStringLiteral("LBLTINC"));
    const Control* bankCaption = layout.control(QStringLiteral("LBLCSTC"));
    const Control* bankValue = layout.control(QStringLiteral("LBLCST"));
    const Control* terms = layout.control(QStringLiteral("LBLTM1"));
    // Checked before anything is changed, so a layout lacking one of these labels keeps its
    // arrangement whole.
    if (!taxCaption || !bankCaption || !bankValue || !terms)
        return;
    const int top = bankCaption->top;
    // Four rows share the space from the bank line down to the first terms line. With the bank
    // line at 1000 and the terms at 2200 the step is 300 and the rows stand at 1000, 1300, 1600
    // and 1900.
    const int step = (terms->top - top) / 4;
    // The models are copied, and the bank line's top read, before the footer's list grows; the
    // pointers may be stale after that and are not used again.
    Control caption = *taxCaption;
    Control value = *bankValue;
    caption.name = QStringLiteral("LBLGSTINC");
    caption.caption = QStringLiteral("GSTIN NO.");
    value.name = QStringLiteral("LBLGSTIN");
    value.caption = c.CADD8;
    std::vector<Control>& footer = layout.layout().section(SectionRole::ReportFooter).controls;
    footer.push_back(std::move(caption));
    footer.push_back(std::move(value));
    const char* rows[][2] = {{"LBLGSTINC", "LBLGSTIN"},
                             {"LBLCSTC", "LBLCST"},
                             {"LBLPANC", "LBLPAN"},
                             {"LBLSVC", "LBLSVN"}};
    for (int row = 0; row < 4; ++row) {
        for (const char* name : rows[row]) {
            const QString label = QString::fromLatin1(name);
            // The PAN and declaration labels were not checked above; one the layout lacks is
            // skipped, and its row stays free.
            if (!layout.control(label))
                continue;
            layout.setTop(label, top + row * step);
            // A box no taller than its row, so a line that wraps pushes the rows under it down.
            layout.setHeight(label, step);
        }
    }
}

void setAmountLine(LayoutInstance& layout, const char* captionLabel, const char* valueLabel,
                   const QString& caption, const QString& amount, int top)
{
    const QString c = QString::fromLatin1(captionLabel);
    const QString v = QString::fromLatin1(valueLabel);
    layout.setCaption(c, caption);
    layout.setCaption(v, amount);
    layout.setTop(c, top);
    layout.setTop(v, top);
}

double totalAfterTax(const PrintInput& input)
{
    const entry::Totals& t = input.doc.totals;
    // The sum is rounded once, after the tax has been added to the subtotal that the kind's
    // pricing gives.
    return money::r2(entry::printTotals(t, entry::kindPricing(*input.kind)).subTotal + t.TOT_TX);
}

double taxableLinesTotal(const entry::Document& doc)
{
    double total = 0;
    for (int i = 0; i < doc.lineCount(); ++i)
        total += doc.lines[size_t(i)].signedTaxable();
    // Rounding only the finished sum keeps small parts of a line: three lines of 0.004 make 0.01,
    // where rounding each line would make 0.
    return money::r2(total);
}

}  // namespace lekha::print
