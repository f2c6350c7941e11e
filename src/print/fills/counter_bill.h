#pragma once

#include "print/fills/bill_print.h"
#include "print/fills/print_input.h"

namespace lekha::print {

// Print format 6, the counter bill: RPTSALES_CU_GST when the bill has tax (TOT_TX above 0),
// RPTSALES_CU otherwise. Both print the logo (D_LOGO_P above 0, placed by the D_LOGO_
// settings), the heading in the D_HD_ sizes, the bill number, date and customer, the total,
// "DISCOUNT" with a discount (empty captions otherwise, so nothing of an earlier bill shows),
// the net amount beside its words in the kind's form (InvoiceStyle::compactNet: in whole
// rupees, money::rupees, or to the paisa), and the terms line. The
// taxed bill adds "TOTAL" after discount, "ADD CGST " and "ADD SGST " (or one "ADD IGST " line),
// and moves the tax and net lines up into the discount rows when there is no discount. The
// bill's sundries and round off stand above the net line (placeRollFootLines), so each total
// is the sum of the figures above it.
BillPrint counterBill(const PrintInput& input);

}  // namespace lekha::print
