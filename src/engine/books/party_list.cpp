/*
 * Reads account balances and contacts from the working year's tables for the party lists. Debtors
 * and creditors share one query and differ in the group and in whether credit balances are
 * dropped. A failed read yields an error and no parties, never a partial list.
 */
#include "engine/books/party_list.h"

#include "engine/base/money.h"
#include "engine/db/database.h"

#include <QSqlQuery>

namespace lekha::books {

namespace {

// Every account of the group with its sides, in one grouped statement.
PartyList partiesOf(const db::Books& books, const char* group, bool owingOnly)
{
    PartyList list;
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    // The left join keeps accounts without postings, whose balance is then their openings: an
    // opening debit of 500 with debits of 200 gives 700. Grouping by rowid keeps accounts of the
    // same name apart.
    const QString sql =
        QStringLiteral(
            "SELECT A.NAME, A.mobile, COALESCE(A.OP_BAL, 0) + COALESCE(SUM(L.DEBIT), 0), "
            "COALESCE(A.OP_BAL_CR, 0) + COALESCE(SUM(L.CREDIT), 0) "
            "FROM %1 A LEFT JOIN %2 L ON L.NAME = A.NAME "
            "WHERE A.AC_GROUP = ? GROUP BY A.rowid ORDER BY A.NAME, A.rowid")
            .arg(books.table(QStringLiteral("ACCOUNT")), books.table(QStringLiteral("LEDGER")));
    if (!db::run(q, sql, {QString::fromLatin1(group)}, &list.error))
        return list;
    double total = 0;
    while (q.next()) {
        // Set before the filter below, so an empty list still tells a group without accounts from
        // one with nothing to list.
        list.groupHasAccounts = true;
        const Sides sides{q.value(2).toDouble(), q.value(3).toDouble()};
        const Balance b = closingBalance(sides);
        if (b.amount <= 0 || (owingOnly && !b.debit))
            continue;
        QString mobile = q.value(1).toString();
        // Only NULL becomes a blank; an empty stored text stays empty.
        if (q.value(1).isNull())
            mobile = QStringLiteral(" ");
        list.parties.push_back({q.value(0).toString(), mobile, b});
        total += b.amount;
    }
    // Part of the parties would show part of the total as the whole.
    if (!db::allRead(q, &list.error)) {
        list.parties.clear();
        return list;
    }
    list.total = money::r2(total);
    return list;
}

}  // namespace

db::Result<std::vector<PartyContact>> partiesWithMobile(const db::Books& books)
{
    std::vector<PartyContact> parties;
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    QString error;
    // NULL fails the comparison too, so it is left out like an empty mobile.
    if (!db::run(q,
                 QStringLiteral("SELECT NAME, mobile FROM %1 WHERE mobile <> '' ORDER BY NAME")
                     .arg(books.table(QStringLiteral("ACCOUNT"))),
                 {}, &error))
        return db::failureOf(QStringLiteral("The accounts"), {error});
    while (q.next())
        parties.push_back({q.value(0).toString(), q.value(1).toString()});
    // The loop ends alike on the last row and on a failure; this check tells them apart.
    if (!db::allRead(q, &error))
        return db::failureOf(QStringLiteral("The accounts"), {error});
    return parties;
}

PartyList debtors(const db::Books& books)
{
    return partiesOf(books, "Sundry Debtors", true);
}

PartyList creditors(const db::Books& books)
{
    return partiesOf(books, "Sundry Creditors", false);
}

}  // namespace lekha::books
