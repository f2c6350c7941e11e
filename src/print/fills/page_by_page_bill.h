#pragma once

#include "print/fills/bill_print.h"
#include "print/fills/layout1_bill.h"
#include "print/fills/print_input.h"

namespace lekha::print {

// The long sale bills, page by page: the line set is not padded, the page header (title, logo,
// company, party, bill number and date, headings) repeats on every page and the footer prints
// once after the last row (whole on the next page when it does not fit). Each print starts
// from a fresh instance of its layout and shows only the bill in hand.

// IGST bills, the three titled alike (igstPagesTitle).
// Family 1 on the dot-matrix RPTIGST_DMP, as the one-page IGST invoice fills RPTIGST, its
// heading over the maker the layout's own.
BillPrint PRT_IGST_PG(const PrintInput& input, InvoiceFrame frame);
// Family G on RPTIGST_G, as its one-page print.
BillPrint PRT_IGST_PG_G(const PrintInput& input, InvoiceFrame frame);
// On RPTIGST_D: the page header of the wide invoices and layout D's footer (fillFooterD), its
// "SUB TOTAL" line and the words among the foot lines. No print route offers it.
BillPrint PRT_IGST_PG_D(const PrintInput& input);

// Bills of any other sale type (CGST and SGST), print format 4.
// Family 1 on the dot-matrix RPTZORM_DMP_DIS: the wide title (wideTitle), the company heading,
// the party with its GSTIN, licence (under the D_INDS heading) and mobile, the extra columns
// and the CGST/SGST footer.
BillPrint PRT_SGST_PG(const PrintInput& input, InvoiceFrame frame);
// Family G on RPTZORMW_DIS, as its one-page print on RPTZORMW.
BillPrint PRT_SGST_PG_G(const PrintInput& input, InvoiceFrame frame);
// On RPTZORMW_DIS_D (a serial-number column), the words among the foot lines. No print route
// offers it.
BillPrint PRT_SGST_PG_D(const PrintInput& input);

}  // namespace lekha::print
