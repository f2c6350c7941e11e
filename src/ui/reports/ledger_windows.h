#pragma once

#include <QString>

namespace lekha::ui {

// The ledger windows, each a ReportWindow configured for its report.

// Whose date boxes hold the account ledger's period, read at each of its fills: the ledger
// options' (their OK opened it) or the date dialog's (a drill-down of the trial balances or the
// day book opened it, over the period that dialog gave them).
enum class LedgerPeriod { Options, DateDialog };

// The account ledger (FRMOLED) of `account`, filled at every activation over the period `from`
// names and the postings the ledger options choose. An open one takes the new account and period
// and fills again.
void openAccountLedger(const QString& account, LedgerPeriod from);

// The sale entry's party ledger (FRMOLED_BL): the account and period of its options window,
// which its first fill closes; later fills keep them. GO TO BILL returns to the sale window.
void openPartyLedger();

// The ledger with items (FRMLEDGER) of `account` over `fromText` to `toText` (dd/mm/yyyy),
// built when it opens; an open one is closed and built afresh.
void openLedgerWithItems(const QString& account, const QString& fromText, const QString& toText);

// The bank book (FRMBK) over the date dialog's period, built when it opens.
void openBankBook();

}  // namespace lekha::ui
