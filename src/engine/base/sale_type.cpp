/*
 * Reads two separate answers from a sale type's text, the tax path and whether prices include tax,
 * and picks headings by path: "IGST-TAXINCL." gives Igst and true, "SGST-TAXINCL." CgstSgst and
 * true.
 */
#include "engine/base/sale_type.h"

namespace lekha::entry {

TaxPath taxPath(const QString& saleType)
{
    return saleType.startsWith(QLatin1String("IGST"), Qt::CaseSensitive) ? TaxPath::Igst
                                                                         : TaxPath::CgstSgst;
}

bool pricesIncludeTax(const QString& saleType)
{
    return saleType == QLatin1String("IGST-TAXINCL.") || saleType == QLatin1String("SGST-TAXINCL.");
}

TaxHeadings taxHeadings(TaxPath path)
{
    if (path == TaxPath::Igst)
        return {QStringLiteral("IGST"), QString()};
    return {QStringLiteral("CGST"), QStringLiteral("SGST")};
}

}  // namespace lekha::entry
