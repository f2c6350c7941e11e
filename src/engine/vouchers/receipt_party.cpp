#include "engine/vouchers/receipt_party.h"

#include "engine/db/database.h"
#include "engine/db/rows.h"
#include "engine/vouchers/voucher_kind.h"

#include <QSqlQuery>
#include <QVariant>

namespace lekha::vouchers {

namespace {

QStringList names(const db::Books& books, const QString& where, const QVariantList& values, const char* order)
{
    // Read through db::Rows: a list of thousands of accounts costs no variant for each.
    QStringList list;
    db::Rows r(books.db(),
               QStringLiteral("SELECT NAME FROM %1%2 ORDER BY %3")
                   .arg(books.table(QStringLiteral("ACCOUNT")), where, QString::fromLatin1(order)),
               values);
    while (r.next())
        list << r.text(0);
    // A list read in part would offer part of the master as all of it; the save reads every
    // name again.
    if (!r.ok())
        return {};
    return list;
}

}  // namespace

QStringList receiptParties(const db::Books& books, const QString& setting)
{
    // "Y" is what the configuration's own caption suggests for "all"
    if (setting == QLatin1String("A") || setting == QLatin1String("a") ||
        setting == QLatin1String("Y") || setting == QLatin1String("y"))
        return names(books, {}, {}, "NAME");
    if (setting == QLatin1String("N") || setting == QLatin1String("n"))
        return names(books, QStringLiteral(" WHERE AC_GROUP IS NULL OR AC_GROUP <> ?"),
                     {QStringLiteral("Sundry Creditors")}, "NAME");
    return {};
}

QStringList payModeAccounts(const db::Books& books, const VoucherKind& kind)
{
    if (kind.payModeGroups.isEmpty())
        return names(books, {}, {}, "NAME");
    QStringList marks;
    QVariantList groups;
    for (const QString& group : kind.payModeGroups) {
        marks << QStringLiteral("AC_GROUP = ?");
        groups << group;
    }
    return names(books, QStringLiteral(" WHERE ") + marks.join(QStringLiteral(" OR ")), groups, "rowid");
}

db::Result<std::optional<QString>> accountWithMobile(const db::Books& books, const QString& mobile)
{
    return db::firstText(QStringLiteral("SELECT NAME FROM %1 WHERE MOBILE = ? ORDER BY rowid LIMIT 1")
                             .arg(books.table(QStringLiteral("ACCOUNT"))),
                         {mobile}, books.db());
}

}  // namespace lekha::vouchers
