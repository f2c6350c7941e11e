#pragma once

#include <QString>

namespace lekha::ui {

// The trial balances and the day book, each a ReportWindow over the date dialog's period.
// Drill-downs hand the chosen name on explicitly and leave VCH_NARRATION, LIST_CALLER and
// SELECTED_ACCOUNT as the older windows expect them. PRINT writes TRAIL.txt from the list
// shown, with the period and the group it was built for, and shows it in the text viewer.

// The trial balance by groups (FRMTRIAL), filled at every activation after the posting-group
// refresh. Enter: the group balance of the row's group; F2: the trial balance by accounts.
void openTrialBalance();

// The trial balance by accounts (FRMTRIALDET), filled at every activation. Enter: the group
// balance for the row's name, in the mode LIST_CALLER holds.
void openTrialBalanceByAccounts();

// The group balance (FRMTRIALEN) of `group`: "TRAIL BALANCE" for the list caller "TRAIL",
// else "GROUP BALANCE"; the accounts by their primary group for "BSHEET", else by their
// group. Filled at every activation; Enter opens the account's ledger.
void openGroupBalance(const QString& group, const QString& listCaller);

// The day book by groups (FRMDB): each group's movement within the period, built when it
// opens after the posting-group refresh. Enter: the day book of the row's group; F2: the day
// book by accounts.
void openDayBook();

// The day book by accounts (FRMDBDET): every account's balance at the period's end, built
// when it opens. Enter: the group balance for the row's name; F2: the trial balance by accounts.
void openDayBookByAccounts();

// The day book of one group's accounts (FRMDBEN), built when it opens; an open one for another
// group is built afresh. Enter opens the account's ledger.
void openDayBookGroup(const QString& group);

}  // namespace lekha::ui
