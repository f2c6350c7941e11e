#pragma once

#include "engine/books/ledger.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace lekha::books {

// What makes an account's balance: its opening in the account master (`OP_BAL` a debit,
// `OP_BAL_CR` a credit, whatever `ADC` says) and the sums of its postings.
struct AccountTotals {
    double openingDebit = 0;
    double openingCredit = 0;
    double postedDebit = 0;
    double postedCredit = 0;

    // Debit less credit, to the paisa: above 0 the account owes (Dr.), below 0 it is owed (Cr.).
    double balance() const;
};

// The totals of `account` (names compare without regard to case) over the working year's
// postings, leaving out the rows of `except`: the balance a party had before that document,
// for the entry window's previous balance and the prints' "Previous dues". An account that is
// not in the master has no opening. None when the rows cannot be read.
std::optional<AccountTotals> accountTotals(QSqlDatabase& db, const QString& account,
                                           const std::optional<PostingOwner>& except = {},
                                           QString* error = nullptr);

}  // namespace lekha::books
