#pragma once

#include <QString>

namespace lekha::ui {

// The transaction list (FRMSLLIST) of the kind CALLER_FORM names when it opens, over the
// report option dialog's period; its party box rebuilds it for one party. Enter on a
// document's first row opens that document in its entry window.
void openTransactionList();

// The product and party voucher list (FRMSLLIST_PT_IT) of the kind CALLER_FORM names when it
// opens, over the register hub's period, party and product, built afresh at every activation.
void openVoucherList();

// The accounting voucher list (FRMPAYLIST) of payments, journals or contras, over the report
// option dialog's period, built afresh at every activation for the kind CALLER_FORM then names
// (another tag keeps the last kind). Enter on a voucher's first row opens that voucher.
void openAccountVoucherList();

// The receipt list (FRMRECLIST) or the debit or credit note list (FRMRECLIST_DCNT) of the kind
// CALLER_FORM names when it opens, over the report option dialog's period; its party box
// rebuilds it for one party. Enter on a receipt's first row opens that receipt.
void openSettlementList(const QString& name);

// The order list (FRMODLIST) or the warranty-claim list (FRMWRLIST), named by `name`, over the
// report option dialog's period; its party box rebuilds it for one party. Enter on a
// document's first row opens that order or claim in its window.
void openOrderList(const QString& name);

}  // namespace lekha::ui
