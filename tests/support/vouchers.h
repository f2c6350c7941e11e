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

// A voucher of the kind its store saves, against the party or between the accounts
// addStorableAccounts gives the file.
inline vouchers::Voucher storableVoucher(vouchers::VoucherKindId kind, qint64 number,
                                         const QDate& date)
{
    using vouchers::VoucherKindId;
    vouchers::Voucher v = makeVoucher(kind, number, date, {});
    switch (kind) {
        case VoucherKindId::Payment:
            v.lines = {voucherLine("D", "Rent", 500, "", "RENT"), voucherLine("C", "CASH", 500)};
            break;
        case VoucherKindId::Journal:
            v.lines = {voucherLine("D", "Rent", 500, "", "RENT"), voucherLine("C", "SBI", 500)};
            break;
        case VoucherKindId::Contra:
            v.lines = {voucherLine("D", "SBI", 500, "", "DEPOSIT"), voucherLine("C", "CASH", 500)};
            break;
        case VoucherKindId::Receipt:
        case VoucherKindId::DebitNote:
        case VoucherKindId::CreditNote:
            v.lines = {vouchers::receiptLine(QStringLiteral("CASH"), 500)};
            // A note's line is raised against a bill.
            if (vouchers::voucherKind(kind).linesNeedBill)
                v.lines[0].reference = QStringLiteral("1");
            v.receipt.party = kind == VoucherKindId::DebitNote ? QStringLiteral("MEHTA & CO")
                                                               : QStringLiteral("RAVI TRADERS");
            v.receipt.address1 = QStringLiteral("MAIN ROAD");
            v.receipt.payMode = kind == VoucherKindId::Receipt ? QStringLiteral("CASH")
                                                               : QStringLiteral("Discount Allowed");
            v.receipt.received = 500;
            break;
    }
    return v;
}

// What a window's user types over the voucher: a narration or an address of its own.
inline void retypeVoucher(vouchers::Voucher& v, const QString& text)
{
    if (vouchers::voucherKind(v.kind).againstPayMode)
        v.receipt.address1 = text;
    else
        v.lines[0].narration = text;
}

// Accounts by name and group, with no opening balance.
inline void addAccounts(TestDataFile& file,
                        const std::vector<std::pair<const char*, const char*>>& accounts)
{
    for (const auto& [name, group] : accounts)
        addAccount(file, QString::fromLatin1(name), 0, 0, QString::fromLatin1(group));
}

// The accounts storableVoucher's vouchers name beside the file's own cash.
inline void addStorableAccounts(TestDataFile& file)
{
    addAccounts(file, {{"Rent", "Expence(Indirect)"},
                       {"SBI", "Bank Accounts"},
                       {"Discount Allowed", "Expence(Indirect)"},
                       {"MEHTA & CO", "Sundry Creditors"},
                       {"RAVI TRADERS", "Sundry Debtors"}});
}

}  // namespace lekha::test
