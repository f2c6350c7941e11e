#pragma once

#include "engine/books/balance.h"
#include "engine/books/period.h"
#include "engine/db/books.h"
#include "engine/db/result.h"

#include <QDate>
#include <QString>

#include <vector>

namespace lekha::books {

// The sums of a trial balance and of the day book. Each list is one grouped statement over
// LEDGER joined with ACCOUNT; names compare without regard to case. A posting counts under its
// account's present group (the account master's `AC_GROUP`); a posting whose account is no
// longer in the master counts under the group it carries (`M_GROUP`). Openings are the master's
// `OP_BAL` (debit) and `OP_BAL_CR` (credit), whatever `ADC` says.

// One line of a list: a group or an account, its openings and its postings counted.
struct BalanceLine {
    QString name;
    Sides opening;
    Sides posted;

    Sides sides() const { return opening + posted; }
};

// A list in name order. When `error` is set a statement failed and `lines` is empty.
struct BalanceList {
    QString error;
    std::vector<BalanceLine> lines;
};

// The groups of GP that have at least one account of the year, each with its accounts'
// openings and the postings dated on or before `to`.
BalanceList groupBalances(const db::Books& books, const QDate& to);

// The same groups with the postings of `period` alone (both days included) and no openings.
BalanceList groupMovements(const db::Books& books, const Period& period);

// groupBalances and groupMovements with refreshPostingGroups(Group) done as well: the postings
// are read once, and rewritten only when some posting's group differs from its account's. When
// the refresh fails `error` holds the driver's text and nothing is changed.
BalanceList refreshedGroupBalances(const db::Books& books, const QDate& to);
BalanceList refreshedGroupMovements(const db::Books& books, const Period& period);

// Every account of the year (one line a name), its openings and its postings up to `to`.
BalanceList accountBalances(const db::Books& books, const QDate& to);

// Which column of the account master files an account under a group: `AC_GROUP`, or the
// balance sheet's primary group `UN_GROUP`.
enum class GroupColumn { Group, PrimaryGroup };

// The accounts whose group (or primary group) is `group`, as accountBalances counts them.
BalanceList groupAccountBalances(const db::Books& books, const QString& group, GroupColumn column,
                                 const QDate& to);

// Rewrites the postings' own group columns from their accounts: `M_GROUP` from `AC_GROUP`
// (Group) and `UN_GROUP` from `UN_GROUP` (PrimaryGroup); an account without one gives the
// empty text. One statement per column in one transaction, touching only rows that differ;
// postings of accounts no longer in the master keep theirs. The driver's text when it fails,
// and then nothing is changed.
db::Result<void> refreshPostingGroups(const db::Books& books,
                                      const std::vector<GroupColumn>& columns);

// The side of a trial balance line: the amount is the difference of the two sides on the
// larger one; a zero stands on the debit side only when the openings and the postings each
// balance, else on the credit side.
Balance trialBalanceOf(const BalanceLine& line);

}  // namespace lekha::books
