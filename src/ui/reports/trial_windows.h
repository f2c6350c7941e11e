#pragma once

#include <QString>

#include <optional>

namespace lekha::ui {

// The trial balances and the day book, each a ReportWindow over the date dialog's period.
// Drill-downs hand the chosen name to the window they open. PRINT writes TRAIL.txt from the list
// shown, with the period and the group it was built for, and shows it in the text viewer.

// Who asked for the group balance last: its heading and the group column it lists by follow.
enum class GroupBalanceCaller { None, TrialBalance, ProfitAndLoss, BalanceSheet };

// The trial balance by groups (FRMTRIAL), filled at every activation after the posting-group
// refresh. Enter: the group balance of the row's group; F2: the trial balance by accounts.
void openTrialBalance();

// The text of the trial balance's (FRMTRIAL's) current cell; empty while it is not open.
QString trialBalanceCurrentText();

// The trial balance by accounts (FRMTRIALDET), filled at every activation. Enter: the group
// balance for the row's name, its caller left as the group balance was last asked.
void openTrialBalanceByAccounts();

// The group balance (FRMTRIALEN) of `group`: "TRAIL BALANCE" when the trial balance asks,
// else "GROUP BALANCE"; the accounts by their primary group when the balance sheet asks, else
// by their group. What is not given stays as it was last asked (at first: no group, no caller).
// Filled at every activation; Enter opens the account's ledger over the date dialog's period.
void openGroupBalance(const std::optional<QString>& group = std::nullopt,
                      std::optional<GroupBalanceCaller> caller = std::nullopt);
// Who asks for the group balance from now on, without opening it: the final accounts' Enter
// marks itself so on any of their rows.
void askGroupBalanceAs(GroupBalanceCaller caller);

// The day book by groups (FRMDB): each group's movement within the period, built when it
// opens after the posting-group refresh. Enter: the day book of the row's group; F2: the day
// book by accounts.
void openDayBook();

// The day book by accounts (FRMDBDET): every account's balance at the period's end, built
// when it opens. Enter: the group balance for the row's name; F2: the trial balance by accounts.
void openDayBookByAccounts();

// The day book of one group's accounts (FRMDBEN), built when it opens; while it is open another
// group only brings it forward with the list it holds. No group: the one it was last built for.
// Enter opens the account's ledger over the date dialog's period.
void openDayBookGroup(const std::optional<QString>& group = std::nullopt);

}  // namespace lekha::ui
