#pragma once

#include "print/fills/bill_print.h"
#include "print/fills/layout1_bill.h"
#include "print/fills/print_input.h"

namespace lekha::print {

// The rows print format 8 fills a bill up to, from the rows PRINTDATA counted: a bill below
// dbDl rows is filled to dbDl; a longer one to the page length DTCU and one row more, and its
// page footer prints (none is added to a bill already past DTCU).
struct LayoutDRows {
    double fillTo = 0;
    bool pageFooter = false;  // PRT_D_FLAG
};
LayoutDRows layoutDRows(const BillPrintSettings& settings, int rows);

// PRT_D: the sale bill on print format 8, an IGST bill on RPTIGST_D and any other on
// RPTZORMW_D (or the kind's own, InvoiceStyle::layoutDWide), each on a fresh instance, margins from
// the settings, the page header of the full-width invoices and the footer of layout D: the tax
// lines moved under the gross amount, discount and sub-total by tax, sundries and discount, the
// amount in words between the third and the fourth foot line, and every foot line.
BillPrint PRT_D(const PrintInput& input);

// The footer of layout D (RPTIGST_D, RPTZORMW_D) as PRT_D fills it, `words` the amount in words;
// the page-by-page print (`pages`) also writes the hidden tax totals and LBLSBV.
void fillFooterD(LayoutInstance& layout, const PrintInput& input, const InvoiceFrame& frame,
                 bool igst, const QString& words, bool pages = false);

}  // namespace lekha::print
