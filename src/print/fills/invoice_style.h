#pragma once

#include "engine/entry/doc_kinds.h"
#include "engine/entry/invoice_style.h"
#include "print/fills/print_input.h"

#include <QString>

#include <array>
#include <optional>

namespace lekha::print {

// The kind's print row (its InvoiceStyle) lives with the kind's other rows.
using entry::InvoiceStyle;

// The company's line that a kind's row names.
const QString& companyLine(const CompanyLines& company, entry::CompanyLine line);

const InvoiceStyle& invoiceStyle(const entry::DocKind& kind);
// The kinds that print invoices: the six trading kinds.
bool hasInvoiceLayouts(const entry::DocKind& kind);

// The title of a GST bill of the input's kind on the full-width G, D and page-by-page invoices,
// and on the one-page RPTIGST_D.
QString wideGstTitle(const PrintInput& input);
QString igstDTitle(const PrintInput& input);
// The GST title for a type beginning "SGST" or "IGST", else the type itself (an empty one as
// an empty title).
QString titleByType(const PrintInput& input);
// The title of a full-width or page-by-page invoice by the layout's rule; null (FormC, a type
// without a title of its own) keeps the layout's heading.
QString wideTitle(const PrintInput& input, InvoiceStyle::Title rule);

// The heading of a compact bill or counter slip of the input's kind.
QString compactHeading(const PrintInput& input);
QString counterHeading(const PrintInput& input);

// The heading of an invoice layout of the input's kind and type: by the type for a kind headed
// so (InvoiceStyle::headings ByType), else invoiceHeading(saleType, gstHeading); none keeps the
// layout's own.
std::optional<QString> kindHeading(const PrintInput& input, const QString& gstHeading);

// What REPRINT says of a number that has no stored document of the kind.
QString notStoredMessage(const entry::DocKind& kind);

}  // namespace lekha::print
