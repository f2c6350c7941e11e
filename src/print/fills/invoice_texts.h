#pragma once

#include "print/engine/layout_instance.h"
#include "print/fills/print_input.h"

#include <QString>

#include <optional>

namespace lekha::print {

// Texts and steps the GST invoice layouts share, for every layout family and document kind.

// The invoice heading by sale type (letter case counts): `gstHeading` when the first four
// letters are "SGST" or "IGST", "STOCK TRANSFER" and "SALE AGAINST FORM C" for exactly
// "STOCK TRANSFER" and "CST"; none for any other type, whose layout keeps its stored heading.
std::optional<QString> invoiceHeading(const QString& saleType, const QString& gstHeading);
// LBLBLHD by kindHeading, left as the layout has it when there is none.
void fillInvoiceHeading(LayoutInstance& layout, const PrintInput& input, const QString& gstHeading);

// The series, its trailing blanks dropped, directly before the number: "A/ " and 12 give "A/12";
// the number alone for a kind numbered without it (InvoiceStyle::billNumber).
QString invoiceNumberText(const PrintInput& input);
// The company's GSTIN line: "GSTIN NO : " and CADD8.
QString gstinLine(const CompanyLines& company);
// "Subject to ", the leading word of the company's district and state, " Jurisdiction".
QString jurisdictionLine(const CompanyLines& company);
// The party's print name (PARTY_FAX) unless it holds nothing but blanks; then the name.
QString partyPrintName(const entry::Party& party);
// "Ph. No. : " and the party's mobile number, or its telephone when it has no mobile; empty
// when it has neither.
QString partyPhoneLine(const entry::Party& party);
// The party's mobile line of the full-width invoices: the kind's mobileCaption and the number, the
// number alone for a kind that prints the party's numbers bare (InvoiceStyle::partyNumbers).
QString partyMobileLine(const PrintInput& input);
// The party's phone line of the retail invoices on layout 1 or G, by the kind's retailPhone rule,
// or the mobile number alone for a kind that prints the party's numbers bare.
QString retailPhoneLine(const PrintInput& input, bool onLayoutG);

// The layout's four margins from the settings, each to whole twips (a half to the even one).
void setMarginsFromSettings(LayoutInstance& layout, const BillPrintSettings& settings);

// A caption pair that prints only with its value: the caption and the value when the value is
// not empty, else two empty texts (LBLTINC/LBLTIN and the like).
void fillCaptionPair(LayoutInstance& layout, const char* captionLabel, const char* valueLabel,
                     const QString& caption, const QString& value);

// The company's tax number (TAX_NO_LABEL, CADD10) on LBLTINC/LBLTIN and its bank details
// (BANK_LABEL, CADD9) on LBLCSTC/LBLCST. Without `taxNumberCaption` the tax number alone, its
// caption left as the layout has it.
void fillCompanyFooter(LayoutInstance& layout, const CompanyLines& company,
                       bool taxNumberCaption = true);
// LBLTM1 to LBLTM4: the payee line and the three fixed terms lines for a kind that prints them
// (InvoiceStyle::terms), else the year's terms D_TM1 to D_TM4.
void fillTermsLines(LayoutInstance& layout, const PrintInput& input);
// The PAN (PAN_LABEL, CADD7) on LBLPANC/LBLPAN and the declaration caption on LBLSVC (LBLSVN
// empty), on the layouts that carry them.
void fillPanAndDeclaration(LayoutInstance& layout, const CompanyLines& company);

// The company lines of the retail invoices (RPTZOR, RPTZORA5 and the bill edit windows' copy of
// RPTZOR): the
// tax number, the bank details and the PAN after their captions (fillCompanyFooter,
// fillPanAndDeclaration), and the GSTIN (CADD8) after "GSTIN NO." in the bank line's place
// (LBLGSTINC, LBLGSTIN), the bank, PAN and declaration lines then a row lower each, evenly down
// to the first terms line. Without a GSTIN the lines keep the layout's places.
void fillRetailCompanyLines(LayoutInstance& layout, const CompanyLines& company);

// A caption and its amount at one top (the tax and TOTAL lines of the footers).
void setAmountLine(LayoutInstance& layout, const char* captionLabel, const char* valueLabel,
                   const QString& caption, const QString& amount, int top);

// The total after tax of the TOTAL line: the sub-total by the kind's side plus the tax, to paise.
double totalAfterTax(const PrintInput& input);
// The sum of the lines' taxable values as the lines print them, a minus line taken off.
double taxableLinesTotal(const entry::Document& doc);

}  // namespace lekha::print
