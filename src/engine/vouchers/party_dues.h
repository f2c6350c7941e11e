#pragma once

#include "engine/books/bills.h"
#include "engine/db/books.h"
#include "engine/vouchers/voucher_kind.h"

#include <QString>

#include <optional>
#include <vector>

namespace lekha::vouchers {

// A party's balance as the receipt shows it beside the party: the amount and "Dr." (the
// debits at least the credits, a balance of 0 included) or "Cr.".
struct PartyBalance {
    double amount = 0;
    QString side;
    QString amountText() const;  // plain decimal text: 1500, 1234.5, 0
};

// Opening balances of the account master and every posting of the working year.
db::Result<PartyBalance> partyBalance(const db::Books& books, const QString& party);
inline constexpr char kPreviousDuesUnreadable[] = "THE PREVIOUS DUES COULD NOT BE READ";

// The bills shown for reference while a line of `side` ("D" or "C") takes `account`: the
// kind's bill book for that side, the account's bills with dues. Empty when the side shows no
// bills or the account has none (the list is then hidden).
db::Result<std::vector<books::DueBill>> billsForLine(const db::Books& books, const VoucherKind& kind,
                                                     const QString& side, const QString& account);

}  // namespace lekha::vouchers
