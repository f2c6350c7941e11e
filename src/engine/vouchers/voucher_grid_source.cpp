/*
 * Builds the account and payment-type lists a voucher grid offers and looks up single entries,
 * querying the context's books at each call. For an account list, the voucher kind, the line's
 * side and SD_V_PAY_YN are first turned into an AccountFilter, which accountsOf then turns into
 * SQL. The two filter functions read no data, so the rules can be tried without a data file. No
 * list is kept here between calls.
 */
#include "engine/vouchers/voucher_grid_source.h"

#include "engine/config/settings.h"
#include "engine/db/database.h"
#include "engine/db/rows.h"
#include "engine/masters/account.h"
#include "engine/vouchers/bill_lines.h"

#include <QVariant>

namespace lekha::vouchers {

namespace {

// Compared with AC_GROUP inside the query, so it must match the group's name as the accounts store
// it.
const QString kDebtors = QStringLiteral("Sundry Debtors");

// The letter in either case and nothing else ("A" or "a", never "A " or "All").
bool isLetter(const QString& text, char letter)
{
    return text.size() == 1 && text.at(0).toUpper() == QLatin1Char(letter);
}

// Read through db::Rows: a list of thousands of accounts costs no variant for each.
QStringList names(const db::Books& books, const QString& sql, const QVariantList& values)
{
    QStringList list;
    db::Rows r(books.db(), sql, values);
    while (r.next())
        if (const QString name = r.text(0); !name.isEmpty())
            list << name;
    // A list read in part would offer part of the master as all of it; the save reads every
    // name again.
    if (!r.ok())
        return {};
    return list;
}

}  // namespace

AccountFilter accountFilter(VoucherKindId kind, const QString& side, const QString& payList)
{
    const QStringList money = {QString::fromLatin1(kCashGroup), QString::fromLatin1(kBankGroup)};
    switch (voucherKind(kind).accounts) {
        case AccountList::BySetting:
            // The side is tested before the setting: a credit line gets cash and bank whatever
            // SD_V_PAY_YN holds. Any other side, the empty one included, follows the setting, so
            // "D" with "n" leaves out three groups: debtors, cash and bank.
            if (isLetter(side, 'C'))
                return {AccountFilter::In, money};
            if (isLetter(payList, 'A'))
                return {AccountFilter::NotIn, money};
            if (isLetter(payList, 'N'))
                return {AccountFilter::NotIn, QStringList{kDebtors} + money};
            return {};
        case AccountList::AllButCash:
            return {AccountFilter::NotIn, {QString::fromLatin1(kCashGroup)}};
        case AccountList::CashAndBank:
            return {AccountFilter::In, money, true};
        case AccountList::None:
            break;
    }
    return {};
}

AccountFilter openingFilter(VoucherKindId kind, const QString& payList)
{
    switch (voucherKind(kind).accounts) {
        case AccountList::BySetting:
            // No side is known yet, so cash and bank stay in the list here; accountFilter drops
            // them for "A" once the side is "D".
            if (isLetter(payList, 'A'))
                return {AccountFilter::All, {}};
            if (isLetter(payList, 'N'))
                return {AccountFilter::NotIn, {kDebtors}};
            return {};
        case AccountList::AllButCash:
        case AccountList::CashAndBank:
            return {AccountFilter::All, {}};
        case AccountList::None:
            break;
    }
    return {};
}

namespace {

QStringList accountsOf(const db::Books& books, const AccountFilter& filter)
{
    const QString table = books.table(QStringLiteral("ACCOUNT"));
    const QString order = filter.storedOrder ? QStringLiteral("rowid") : QStringLiteral("NAME");
    if (filter.mode == AccountFilter::All)
        return names(books, QStringLiteral("SELECT NAME FROM %1 ORDER BY %2").arg(table, order), {});
    // A filter without groups lists nothing, even for NotIn, where excluding no group might be
    // expected to list every account.
    if (filter.mode == AccountFilter::Nothing || filter.groups.isEmpty())
        return {};
    QStringList marks;
    QVariantList values;
    // One mark is added with each value, which keeps the two in step: three groups give "NOT IN
    // (?,?,?)" and three bound values.
    for (const QString& g : filter.groups) {
        marks << QStringLiteral("?");
        values << g;
    }
    const QString op =
        filter.mode == AccountFilter::In ? QStringLiteral("IN") : QStringLiteral("NOT IN");
    // Table and column names cannot be bound as SQL parameters, so they go into the text; the
    // group names are bound.
    return names(books, QStringLiteral("SELECT NAME FROM %1 WHERE AC_GROUP %2 (%3) ORDER BY %4")
                     .arg(table, op, marks.join(u','), order),
                 values);
}

}  // namespace

QStringList DataFileGridSource::accounts(VoucherKindId kind, const QString& side)
{
    return accountsOf(m_context.books(),
                      accountFilter(kind, side, m_context.settings().SD_V_PAY_YN));
}

QStringList DataFileGridSource::openingAccounts(VoucherKindId kind)
{
    return accountsOf(m_context.books(), openingFilter(kind, m_context.settings().SD_V_PAY_YN));
}

db::Result<std::optional<GridAccount>> DataFileGridSource::account(const QString& name)
{
    if (name.isEmpty())
        return std::optional<GridAccount>();
    // A failed read is passed on as a failure, apart from the empty optional that means no account
    // has the name.
    const auto stored = masters::loadAccount(m_context.books(), name);
    if (!stored)
        return stored.failure();
    if (!*stored)
        return std::optional<GridAccount>();
    const masters::Account& a = (*stored)->row;
    return std::optional(GridAccount{a.NAME, a.AC_GROUP, a.lst});
}

QStringList DataFileGridSource::paymentTypes()
{
    return names(m_context.books(), QStringLiteral("SELECT TBL_NAME FROM TBL ORDER BY TBL_NAME"),
                 {});
}

std::optional<QString> DataFileGridSource::paymentType(const QString& name)
{
    if (name.isEmpty())
        return std::nullopt;
    // names gives an empty list for a failed read too, so the caller sees that as a payment type
    // not found.
    const QStringList found = names(
        m_context.books(), QStringLiteral("SELECT TBL_NAME FROM TBL WHERE TBL_NAME = ?"), {name});
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

QString DataFileGridSource::billRefusal(const Voucher& voucher, int line)
{
    // The whole voucher is worked out, not the one line, and if that fails its error is returned
    // as the refusal. `line` counts from 0 and must be an existing line.
    const db::Result<BillLines> bills = billLines(m_context.books(), voucher);
    if (!bills)
        return bills.error();
    // Another line's refusal is that line's to tell.
    const VoucherLine& mine = voucher.lines.at(size_t(line));
    return bills->refusedBill == mine.billNumber() ? bills->refusal : QString();
}

}  // namespace lekha::vouchers
