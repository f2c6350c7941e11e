#pragma once

namespace lekha::ui {

// The transaction list (FRMSLLIST) of the kind CALLER_FORM names when it opens, over the
// report option dialog's period; its party box rebuilds it for one party. Enter on a
// document's first row opens that document in its entry window.
void openTransactionList();

// The product and party voucher list (FRMSLLIST_PT_IT) of the kind CALLER_FORM names when it
// opens, over the register hub's period, party and product, built afresh at every activation.
void openVoucherList();

}  // namespace lekha::ui
