#pragma once

#include "engine/dialogs/report_caller.h"

#include <QString>

#include <optional>

namespace lekha::ui {

// Each list takes its kind from the report command that opened it (`caller`); a list opened
// without one takes the command a window still hands in CALLER_FORM.

// The transaction list (FRMSLLIST) of the command's kind, over the report option dialog's
// period; its party box rebuilds it for one party. Enter on a document's first row opens that
// document in its entry window.
void openTransactionList(std::optional<dialogs::ReportCaller> caller);
void openTransactionList();

// The product and party voucher list (FRMSLLIST_PT_IT) of the command's kind, over the register
// hub's period, party and product, built afresh at every activation.
void openVoucherList(std::optional<dialogs::ReportCaller> caller = std::nullopt);

// The accounting voucher list (FRMPAYLIST) of payments, journals, contras or receipts, over the
// report option dialog's period, built afresh at every activation. Opened again while it is
// open, it takes the new command's kind (the command of another list keeps the last kind).
// Enter on a voucher's first row opens that voucher.
void openAccountVoucherList(std::optional<dialogs::ReportCaller> caller = std::nullopt);

// The receipt list (FRMRECLIST) or the debit or credit note list (FRMRECLIST_DCNT) of the
// command's kind, over the report option dialog's period; its party box rebuilds it for one
// party. Enter on a receipt's first row opens that receipt.
void openSettlementList(const QString& name,
                        std::optional<dialogs::ReportCaller> caller = std::nullopt);

// The order list (FRMODLIST) or the warranty-claim list (FRMWRLIST), named by `name`, over the
// report option dialog's period; its party box rebuilds it for one party. Enter on a
// document's first row opens that order or claim in its window.
void openOrderList(const QString& name);

}  // namespace lekha::ui
