/*
 * Turns an account's totals into an amount with its side, and picks the bill list that goes with a
 * line's side.
 */
#include "engine/vouchers/party_dues.h"

#include "engine/base/money.h"
#include "engine/books/balance.h"
#include "engine/vouchers/voucher.h"

namespace lekha::vouchers {

QString PartyBalance::amountText() const
{
    return money::plainText(amount);
}

db::Result<PartyBalance> partyBalance(const db::Books& books, const QString& party)
{
    const db::Result<books::AccountTotals> totals = books::accountTotals(books, party);
    if (!totals)
        return totals.failure();
    const double balance = totals->balance();
    // The sign moves into the side: a balance of -250.5 becomes 250.5 "Cr.".
    return PartyBalance{std::abs(balance),
                        balance >= 0 ? QStringLiteral("Dr.") : QStringLiteral("Cr.")};
}

db::Result<std::vector<books::DueBill>> billsForLine(const db::Books& books, const VoucherKind& kind,
                                                     const QString& side, const QString& account)
{
    // A line made only to read the side by the voucher's own rule, so "d" or " D " counts as "D".
    VoucherLine line;
    line.side = side;
    const std::optional<books::BillBook> book = line.isDebit()    ? kind.debitBills
                                                : line.isCredit() ? kind.creditBills
                                                                  : std::nullopt;
    // No bill book is an empty list, not a failure.
    if (!book)
        return std::vector<books::DueBill>{};
    return books::billsWithDues(books, *book, account);
}

}  // namespace lekha::vouchers
