#pragma once

#include "engine/vouchers/voucher_grid_keys.h"

#include <QMap>

namespace lekha::test {

// Lists and accounts of a voucher grid without a data file: every side lists `accounts` in
// the order given, each with its group and GSTIN.
class FakeGridSource : public vouchers::VoucherGridSource {
public:
    struct Entry {
        QString name;
        QString group;
        QString gstin;
    };
    QList<Entry> accountRows;
    QStringList types;    // payment types listed
    QStringList unknown;  // listed names that have no stored row
    QStringList unreadable;  // listed names whose stored row cannot be read
    // What a window just opened lists; none: the same as every side.
    std::optional<QStringList> opening;

    QStringList accounts(vouchers::VoucherKindId, const QString&) override
    {
        QStringList names;
        for (const Entry& e : accountRows)
            names << e.name;
        return names;
    }
    QStringList openingAccounts(vouchers::VoucherKindId kind) override
    {
        return opening ? *opening : accounts(kind, QString());
    }
    db::Result<std::optional<vouchers::GridAccount>> account(const QString& name) override
    {
        if (unreadable.contains(name, Qt::CaseInsensitive))
            return db::Failure{QStringLiteral("disk I/O error")};
        for (const Entry& e : accountRows)
            if (!unknown.contains(e.name) && e.name.compare(name, Qt::CaseInsensitive) == 0)
                return std::optional(vouchers::GridAccount{e.name, e.group, e.gstin});
        return std::optional<vouchers::GridAccount>();
    }
    QStringList paymentTypes() override { return types; }
    std::optional<QString> paymentType(const QString& name) override
    {
        if (name.isEmpty() || !types.contains(name) || unknown.contains(name))
            return std::nullopt;
        return name;
    }
};

inline FakeGridSource fakeAccounts(std::initializer_list<const char*> names,
                                   const char* group = "Bank Accounts")
{
    FakeGridSource s;
    for (const char* n : names)
        s.accountRows << FakeGridSource::Entry{
            QString::fromLatin1(n), QString::fromLatin1(group), {}};
    return s;
}

// Sends each character of `keys` where the focus is, as the window does, and answers the last
// reaction that asked the window for something (else the last one): '\n' is Enter,
// '\b' Backspace, '\x1b' Esc, '2', '3' and '7' after '\x01' are F2, F3 and F7, '\x02' Down.
inline vouchers::GridReaction press(vouchers::VoucherGridKeys& grid, const char* keys)
{
    using entry::EditKey;
    vouchers::GridReaction last;
    for (const char* c = keys; *c; ++c) {
        EditKey k;
        switch (*c) {
            case '\n':
                k = {EditKey::Enter, {}};
                break;
            case '\b':
                k = {EditKey::Backspace, {}};
                break;
            case '\x1b':
                k = {EditKey::Escape, {}};
                break;
            case '\x02':
                k = {EditKey::Down, {}};
                break;
            case '\x01':
                ++c;
                k = {*c == '2' ? EditKey::F2 : *c == '3' ? EditKey::F3 : EditKey::F7, {}};
                break;
            default:
                k = EditKey::character(QLatin1Char(*c));
        }
        const vouchers::GridReaction r = grid.key(grid.focus(), k);
        if (r.kind != vouchers::GridReaction::None || last.kind == vouchers::GridReaction::None)
            last = r;
    }
    return last;
}

}  // namespace lekha::test
