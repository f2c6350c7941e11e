/*
 * Answers how a document kind prints, from the InvoiceStyle row stored with the kind's other rows.
 * Most functions go through invoiceStyle, which falls back to the sale's row, while
 * hasInvoiceLayouts asks styleOf directly because that fallback would hide a missing row. Titles
 * and headings fall back in steps: a kind's own text first, then a more general function, and last
 * a fixed text or a setting.
 */
#include "print/fills/invoice_style.h"

#include "engine/entry/doc_kind.h"
#include "engine/entry/kinds.h"
#include "print/fills/invoice_texts.h"
#include "print/fills/stored_bill_input.h"

namespace lekha::print {

namespace {

// Null has two causes: a kind without rows, and a kind whose rows carry no style.
const InvoiceStyle* styleOf(const entry::DocKind& kind)
{
    const entry::KindRows* rows = entry::kindRows(kind.id);
    return rows ? rows->style : nullptr;
}

}  // namespace

const QString& companyLine(const CompanyLines& company, entry::CompanyLine line)
{
    switch (line) {
        case entry::CompanyLine::CADD2:
            return company.CADD2;
        case entry::CompanyLine::CADD3:
            return company.CADD3;
        case entry::CompanyLine::CADD4:
            return company.CADD4;
        case entry::CompanyLine::CADD5:
            return company.CADD5;
        case entry::CompanyLine::CADD6:
            return company.CADD6;
        // Leaves the switch for the return after it, so a value outside the list still yields a
        // valid reference.
        case entry::CompanyLine::CMP_DIST_STATE:
            break;
    }
    return company.CMP_DIST_STATE;
}

const InvoiceStyle& invoiceStyle(const entry::DocKind& kind)
{
    const InvoiceStyle* style = styleOf(kind);
    // An edition's kind prints as the sale.
    return style ? *style : *entry::kSaleRows.style;
}

bool hasInvoiceLayouts(const entry::DocKind& kind)
{
    return styleOf(kind) != nullptr;
}

QString wideGstTitle(const PrintInput& input)
{
    const char* title = invoiceStyle(*input.kind).wideGstTitle;
    return QString::fromLatin1(title ? title : "TAX INVOICE");
}

QString igstDTitle(const PrintInput& input)
{
    const char* title = invoiceStyle(*input.kind).igstDTitle;
    return title ? QString::fromLatin1(title) : wideGstTitle(input);
}

QString compactHeading(const PrintInput& input)
{
    const char* heading = invoiceStyle(*input.kind).compactHeading;
    return heading ? QString::fromLatin1(heading) : input.settings.D_POS_BILL_HD;
}

QString counterHeading(const PrintInput& input)
{
    const char* heading = invoiceStyle(*input.kind).counterHeading;
    return heading ? QString::fromLatin1(heading) : compactHeading(input);
}

QString titleByType(const PrintInput& input)
{
    const QString& saleType = input.doc.header.saleType;
    // Only the beginning counts, and case matters, so a type with more text after SGST or IGST
    // still gets the GST title.
    const bool gst = saleType.startsWith(u"SGST") || saleType.startsWith(u"IGST");
    if (gst)
        return wideGstTitle(input);
    // An empty type is an empty title, never a null one that keeps the layout's heading.
    return saleType.isNull() ? QStringLiteral("") : saleType;
}

QString wideTitle(const PrintInput& input, InvoiceStyle::Title rule)
{
    if (rule == InvoiceStyle::Title::ByType)
        return titleByType(input);
    return invoiceHeading(input.doc.header.saleType, wideGstTitle(input)).value_or(QString());
}

// Only the FormC rule can return none or use gstHeading. The other path always returns a title,
// which may be empty, and takes its GST text from wideGstTitle.
std::optional<QString> kindHeading(const PrintInput& input, const QString& gstHeading)
{
    if (invoiceStyle(*input.kind).headings == InvoiceStyle::Title::FormC)
        return invoiceHeading(input.doc.header.saleType, gstHeading);
    return titleByType(input);
}

QString notStoredMessage(const entry::DocKind& kind)
{
    if (invoiceStyle(kind).notStored == InvoiceStyle::NotStored::KindsNotFound)
        return QString::fromLatin1(kind.texts.notFoundMessage);
    return QString::fromLatin1(kBillNotSaved);
}

}  // namespace lekha::print
