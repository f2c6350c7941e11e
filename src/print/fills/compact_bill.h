#pragma once

#include "print/fills/bill_print.h"
#include "print/fills/print_input.h"

namespace lekha::print {

// The compact bills on the roll-paper layout RPTSALES. Both print the line set of PRINTDATA,
// the totals by the kind's pricing side (entry::printTotals) and an IGST bill's tax as one
// "ADD IGST " line.

// Print format 5: the company heading with the logo, bill number, date and time (the party's
// name stays hidden), then the footer lines one under the other from the top of the footer:
// "LESS DISCOUNT" and "SUB TOTAL" (with a discount), the tax lines (with tax), the bill's
// sundries and round off (placeRollFootLines), "NET AMOUNT" (with tax, or under a sundry or
// round off; in whole rupees beside its words; to the paisa without a round off for a kind so
// styled, InvoiceStyle::compactNet), and, with tax, "PAID" and "DUES" in their own places
// under the net when above 0; every amount as format::amountText.
BillPrint compactBill5(const PrintInput& input);

// Print format 3: the heading with the party's name, first address line and mobile; the
// body filled with blank rows up to dbDl; the item total, "ADD CGST "/"ADD SGST" (or
// "ADD IGST ") with their amounts on a taxed bill, "Disc." with a discount, the sundries and
// round off above the net (placeRollFootLines), the net in whole rupees (money::rupees) beside
// its words, and the paid amount and dues when above 0. The item total, paid and dues are
// format::threesMaskText, the discount money::plainText, the tax and net format::amountText.
BillPrint compactBill3(const PrintInput& input);

}  // namespace lekha::print
