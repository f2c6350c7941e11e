#include "engine/vouchers/party_dues.h"

#include "engine/books/balance.h"
#include "engine/shell/money.h"
#include "engine/vouchers/voucher.h"

namespace lekha::vouchers {

QString PartyBalance::amountText() const
{
    return money::plainText(amount);
}

std::optional<PartyBalance> partyBalance(QSqlDatabase& db, const QString& party, QString* error)
{
    const std::optional<books::AccountTotals> totals = books::accountTotals(db, party, {}, error);
    if (!totals)
        return std::nullopt;
    const double balance = totals->balance();
    return PartyBalance{std::abs(balance),
                        balance >= 0 ? QStringLiteral("Dr.") : QStringLiteral("Cr.")};
}

std::optional<std::vector<books::DueBill>> billsForLine(QSqlDatabase& db, const VoucherKind& kind,
                                                        const QString& side, const QString& account,
                                                        QString* error)
{
    VoucherLine line;
    line.side = side;
    const std::optional<books::BillBook> book = line.isDebit()    ? kind.debitBills
                                                : line.isCredit() ? kind.creditBills
                                                                  : std::nullopt;
    if (!book)
        return std::vector<books::DueBill>{};
    return books::billsWithDues(db, *book, account, error);
}

}  // namespace lekha::vouchers
