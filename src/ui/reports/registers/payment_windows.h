#pragma once

namespace lekha::ui {

// BILL WISE PAYMENT DETAILS (FRMPAY_SALE): the hub's period in its mode (sale bills with their
// receipts, or purchase bills with their payments), for every party; the party box lists one
// party at a time. Enter on a bill row opens the bill in its own window.
void openPaymentDetails();

// BILL WISE OUTSTANDING (FRMBL_OS): the debtors' unpaid sale bills of the hub's period with
// their age, for every debtor or the hub's party.
void openBillOutstanding();

}  // namespace lekha::ui
