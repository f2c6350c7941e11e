#pragma once

#include "print/engine/layout_instance.h"
#include "print/fills/bill_print.h"
#include "print/fills/print_input.h"

namespace lekha::print {

// The receipt-style print of a sale bill on the invoice layout RPTZOR, which no menu, key or
// dispatch offers. Its detail prints one row per bill line (no scheme, serial or note rows),
// filled up with blank rows to 15; the page header gets the company lines, number, date, sale
// type, party and address lines, the report footer the item total, the words, the payment
// modes, paid and dues (when above 0; these three through format::threesMaskText) and "For "
// with the company name. A caption the layout lacks is passed over and recorded on the instance.
BillPrint receiptInvoice(const PrintInput& input, LayoutInstance layout);

}  // namespace lekha::print
