#pragma once

#include "engine/books/ledger.h"
#include "engine/db/books.h"
#include "engine/db/result.h"

#include <QDate>
#include <QString>

#include <optional>

namespace lekha::books {

// The two sides of an account: what stands on its debit and on its credit.
struct Sides {
    double debit = 0;
    double credit = 0;

    Sides& operator+=(const Sides& other)
    {
        debit += other.debit;
        credit += other.credit;
        return *this;
    }
    friend Sides operator+(Sides a, const Sides& b) { return a += b; }
};

// A balance: its side and its amount, never negative.
struct Balance {
    bool debit = true;
    double amount = 0;

    // The side after the amount: "1,234.50 Dr.", "500.00 Cr.".
    QString text() const;
    // The same with the amount masked "#,##,###.00" (grouped by threes), so a zero reads ".00 Dr.".
    QString maskedText() const;
    const char* side() const { return debit ? " Dr." : " Cr."; }
    // Debit less credit: above 0 the account owes, below 0 it is owed.
    double signedAmount() const { return debit ? amount : -amount; }
};

// The one balance rule of the books: with the debit side at least the credit side (to the
// paisa) the balance is a debit of the difference, else a credit; equal sides are a debit of
// zero. Every ledger, the party's balance and the year-end transfer use it.
Balance closingBalance(const Sides& sides);

// What makes an account's balance: its opening in the account master (`OP_BAL` a debit,
// `OP_BAL_CR` a credit, whatever `ADC` says) and the sums of its postings.
struct AccountTotals {
    double openingDebit = 0;
    double openingCredit = 0;
    double postedDebit = 0;
    double postedCredit = 0;

    Sides sides() const { return {openingDebit + postedDebit, openingCredit + postedCredit}; }
    // Debit less credit, to the paisa: above 0 the account owes (Dr.), below 0 it is owed (Cr.).
    double balance() const { return closingBalance(sides()).signedAmount(); }
};

// The totals of `account` (names compare without regard to case) over the working year's
// postings, leaving out the rows of `except`: the balance a party had before that document,
// for the entry window's previous balance and the prints' "Previous dues". An account that is
// not in the master has no opening.
db::Result<AccountTotals> accountTotals(const db::Books& books, const QString& account,
                                        const std::optional<PostingOwner>& except = {});

// The totals of `account` as they stood before the document `before` dated `date`, however
// long after it is printed again: the opening, the postings dated before it, and on its date
// those written before the document's own (all of them when it has none). Later bills and
// receipts never change an old bill's previous dues.
db::Result<AccountTotals> accountTotalsBefore(const db::Books& books, const QString& account,
                                              const PostingOwner& before, const QDate& date);

}  // namespace lekha::books
