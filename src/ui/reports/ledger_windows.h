#pragma once

namespace lekha::ui {

// The ledger windows, each a ReportWindow configured for its report.

// The account ledger (FRMOLED) of SELECTED_ACCOUNT, filled at every activation: over the ledger
// options' period and choice when LEDGER_FROM_OPTIONS is set, else over the date dialog's.
void openAccountLedger();

// The sale entry's party ledger (FRMOLED_BL): the account and period of its options window,
// which its first fill closes; later fills keep them. GO TO BILL returns to the sale window.
void openPartyLedger();

// The ledger with items (FRMLEDGER) of SELECTED_ACCOUNT over FROM_DATE_TEXT to TO_DATE_TEXT,
// built when it opens; an open one is closed and built afresh.
void openLedgerWithItems();

// The bank book (FRMBK) over the date dialog's period, built when it opens.
void openBankBook();

}  // namespace lekha::ui
