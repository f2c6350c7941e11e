#pragma once

#include <QString>

namespace lekha::entry {

// How a bill is taxed, decided for the whole bill by its sale type.
enum class TaxPath { CgstSgst, Igst };

// A sale type whose first four letters are exactly "IGST" (letter case included) makes an
// IGST bill; any other a CGST and SGST bill.
TaxPath taxPath(const QString& saleType);

// The two sale types whose typed prices include the tax: "IGST-TAXINCL." and
// "SGST-TAXINCL.", compared exactly.
bool pricesIncludeTax(const QString& saleType);

// The headings of the tax summary for the path: "IGST" and an empty second heading, or
// "CGST" and "SGST".
struct TaxHeadings {
    QString first;   // Label6
    QString second;  // Label4(1)
};
TaxHeadings taxHeadings(TaxPath path);

}  // namespace lekha::entry
