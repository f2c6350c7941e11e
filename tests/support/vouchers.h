#pragma once

#include "engine/db/database.h"
#include "engine/vouchers/voucher.h"
#include "support/ledger_fixture.h"
#include "support/test_data_file.h"

#include <utility>
#include <vector>

namespace lekha::test {

// A voucher line as the grid gives it: the amount goes to the side's column.
inline vouchers::VoucherLine voucherLine(const char* side, const char* account, double amount,
                                         const char* reference = "", const char* narration = "")
{
    vouchers::VoucherLine l;
    l.side = QString::fromLatin1(side);
    l.account = QString::fromLatin1(account);
    (l.isDebit() ? l.debit : l.credit) = amount;
    l.reference = QString::fromLatin1(reference);
    l.narration = QString::fromLatin1(narration);
    return l;
}

inline vouchers::Voucher makeVoucher(vouchers::VoucherKindId kind, qint64 number, const QDate& date,
                                     std::vector<vouchers::VoucherLine> lines)
{
    vouchers::Voucher v;
    v.kind = kind;
    v.number = number;
    v.date = date;
    v.lines = std::move(lines);
    return v;
}

// Accounts by name and group, with no opening balance.
inline void addAccounts(TestDataFile& file,
                        const std::vector<std::pair<const char*, const char*>>& accounts)
{
    for (const auto& [name, group] : accounts)
        addAccount(file, QString::fromLatin1(name), 0, 0, QString::fromLatin1(group));
}

}  // namespace lekha::test
