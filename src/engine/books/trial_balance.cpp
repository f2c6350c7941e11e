#include "engine/books/trial_balance.h"

#include "engine/base/money.h"
#include "engine/db/database.h"
#include "engine/db/rows.h"

#include <QSqlError>
#include <QSqlQuery>

namespace lekha::books {

namespace {

// One row per account name with its group (empty for none): the join that files a posting
// under its account's present group.
QString accountGroups(const db::Books& books, const char* column)
{
    return QStringLiteral("SELECT NAME, COALESCE(MAX(%1), '') AS grp FROM %2 GROUP BY NAME")
        .arg(QLatin1String(column), books.table(QStringLiteral("ACCOUNT")));
}

BalanceList readLines(const db::Books& books, const QString& sql, const QVariantList& values)
{
    BalanceList list;
    db::Rows r(books.db(), sql, values);
    while (r.next())
        list.lines.push_back({r.text(0), {r.real(1), r.real(2)}, {r.real(3), r.real(4)}});
    if (!r.ok())
        return {r.error(), {}};
    return list;
}

// The groups that have accounts, with their openings and the postings `dates` selects (its
// values bound three times). The postings are summed by account from the (NAME, LRDATE) index
// alone and filed under the account's present group; an account that has left the master has
// its postings summed by the group they carry. The sums are added up in account order, as the
// refreshed postings would give them. `stale` tells whether any posting's group differs from
// its account's, from the distinct name and group pairs of the exact-group index (one for each
// account that has postings, not a seek for every account of the master), so that a refresh with
// nothing to rewrite reads no more.
BalanceList groupList(const db::Books& books, const QString& dates, const QVariantList& values,
                      bool withOpenings, bool* stale = nullptr)
{
    const QString account = books.table(QStringLiteral("ACCOUNT"));
    const QString ledger = books.table(QStringLiteral("LEDGER"));
    // The master is read only for the names that postings carry: a year of a few postings on
    // a master of many accounts costs the postings, not the master. Of names stored twice the
    // largest group, as the master's groups by name give it.
    const QString groupOf = QStringLiteral(
        "(SELECT COALESCE(MAX(AC_GROUP), '') FROM %1 a "
        "WHERE a.NAME = %2.NAME)");
    const QString known = QStringLiteral("EXISTS (SELECT 1 FROM %1 a WHERE a.NAME = %2.NAME)");
    const QString sql =
        QStringLiteral(
            "WITH opening AS (SELECT AC_GROUP COLLATE NOCASE AS grp, SUM(OP_BAL) AS od, "
            "SUM(OP_BAL_CR) AS oc FROM %1 GROUP BY 1), "
            "named AS MATERIALIZED (SELECT NAME, SUM(DEBIT) AS ld, SUM(CREDIT) AS lc FROM %2 "
            "WHERE %3 GROUP BY NAME), "
            "acc AS MATERIALIZED (SELECT n.NAME, %5 AS grp FROM named n WHERE %6), "
            "gone AS (SELECT NAME FROM named n WHERE NOT EXISTS "
            "(SELECT 1 FROM acc WHERE acc.NAME = n.NAME COLLATE NOCASE)), "
            "sums AS MATERIALIZED ("
            "SELECT n.NAME, NULL AS M_GROUP, n.ld, n.lc FROM named n WHERE EXISTS "
            "(SELECT 1 FROM acc WHERE acc.NAME = n.NAME COLLATE NOCASE) "
            "UNION ALL SELECT NAME, M_GROUP, SUM(DEBIT), SUM(CREDIT) FROM %2 WHERE %3 "
            "AND NAME IN (SELECT NAME FROM gone) GROUP BY NAME, M_GROUP "
            "UNION ALL SELECT NAME, M_GROUP, SUM(DEBIT), SUM(CREDIT) FROM %2 WHERE %3 "
            "AND NAME IS NULL GROUP BY NAME, M_GROUP "
            "ORDER BY 1 COLLATE NOCASE, 2 COLLATE NOCASE), "
            "posted AS (SELECT (CASE WHEN acc.NAME IS NULL THEN s.M_GROUP ELSE acc.grp END) "
            "COLLATE NOCASE AS grp, SUM(s.ld) AS ld, SUM(s.lc) AS lc FROM sums s "
            "LEFT JOIN acc ON acc.NAME = s.NAME COLLATE NOCASE GROUP BY 1) "
            "SELECT g.NAME, %4, COALESCE(p.ld, 0), COALESCE(p.lc, 0), "
            "(SELECT EXISTS (SELECT 1 FROM (SELECT DISTINCT NAME, M_GROUP COLLATE BINARY AS mg "
            "FROM %2) d WHERE %7 AND (d.mg IS NULL OR d.mg COLLATE BINARY <> %8))) FROM GP g "
            "JOIN opening o ON o.grp = g.NAME COLLATE NOCASE "
            "LEFT JOIN posted p ON p.grp = g.NAME COLLATE NOCASE ORDER BY g.NAME")
            .arg(account, ledger, dates,
                 withOpenings ? QStringLiteral("COALESCE(o.od, 0), COALESCE(o.oc, 0)")
                              : QStringLiteral("0, 0"),
                 groupOf.arg(account, QStringLiteral("n")), known.arg(account, QStringLiteral("n")),
                 known.arg(account, QStringLiteral("d")),
                 groupOf.arg(account, QStringLiteral("d")));
    BalanceList list;
    bool anyStale = false;
    db::Rows r(books.db(), sql, values + values + values);
    while (r.next()) {
        list.lines.push_back({r.text(0), {r.real(1), r.real(2)}, {r.real(3), r.real(4)}});
        anyStale = r.integer(5) != 0;
    }
    if (!r.ok())
        return {r.error(), {}};
    if (stale)
        // With no group listed the pass told nothing.
        *stale = anyStale || list.lines.empty();
    return list;
}

// The list after the posting groups are brought up to date: the figures do not depend on the
// groups the postings carry while their accounts are in the master, so the refresh may follow.
BalanceList refreshedGroupList(const db::Books& books, const QString& dates,
                               const QVariantList& values, bool withOpenings)
{
    bool stale = false;
    BalanceList list = groupList(books, dates, values, withOpenings, &stale);
    if (!list.error.isEmpty() || !stale)
        return list;
    QString error;
    if (!refreshPostingGroups(books, {GroupColumn::Group}).ok(&error))
        return {error, {}};
    return list;
}

// Accounts (one line a name) whose rows `where` selects, with the postings up to `to`.
BalanceList accountList(const db::Books& books, const QString& where, QVariantList values,
                        const QDate& to)
{
    const QString account = books.table(QStringLiteral("ACCOUNT"));
    QString postedNames;
    QVariantList all{to.addDays(1)};
    if (!where.isEmpty()) {
        // Only the listed accounts' postings are summed.
        postedNames =
            QStringLiteral(" AND NAME IN (SELECT NAME FROM %1 WHERE %2)").arg(account, where);
        all << values;
    }
    all << values;
    const QString sql =
        QStringLiteral(
            "WITH posted AS (SELECT NAME, SUM(DEBIT) AS ld, SUM(CREDIT) AS lc FROM %1 "
            "WHERE LRDATE < ?%2 GROUP BY NAME) "
            "SELECT a.NAME, a.od, a.oc, COALESCE(p.ld, 0), COALESCE(p.lc, 0) FROM "
            "(SELECT NAME, COALESCE(SUM(OP_BAL), 0) AS od, COALESCE(SUM(OP_BAL_CR), 0) AS oc "
            "FROM %3%4 GROUP BY NAME) a "
            "LEFT JOIN posted p ON p.NAME = a.NAME COLLATE NOCASE ORDER BY a.NAME")
            .arg(books.table(QStringLiteral("LEDGER")), postedNames, account,
                 where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
    return readLines(books, sql, all);
}

}  // namespace

BalanceList groupBalances(const db::Books& books, const QDate& to)
{
    // The day after, so that a posting stored with a time of day on `to` counts too.
    return groupList(books, QStringLiteral("LRDATE < ?"), {to.addDays(1)}, true);
}

BalanceList groupMovements(const db::Books& books, const Period& period)
{
    return groupList(books, QStringLiteral("LRDATE >= ? AND LRDATE < ?"),
                     {period.from, period.to.addDays(1)}, false);
}

BalanceList refreshedGroupBalances(const db::Books& books, const QDate& to)
{
    return refreshedGroupList(books, QStringLiteral("LRDATE < ?"), {to.addDays(1)}, true);
}

BalanceList refreshedGroupMovements(const db::Books& books, const Period& period)
{
    return refreshedGroupList(books, QStringLiteral("LRDATE >= ? AND LRDATE < ?"),
                              {period.from, period.to.addDays(1)}, false);
}

BalanceList accountBalances(const db::Books& books, const QDate& to)
{
    return accountList(books, {}, {}, to);
}

BalanceList groupAccountBalances(const db::Books& books, const QString& group, GroupColumn column,
                                 const QDate& to)
{
    const QString where = column == GroupColumn::Group ? QStringLiteral("AC_GROUP = ?")
                                                       : QStringLiteral("UN_GROUP = ?");
    // An empty name (an empty row's) asks for the accounts stored with an empty group; bound as
    // no value it would match none.
    return accountList(books, where, {group.isNull() ? QStringLiteral("") : group}, to);
}

db::Result<void> refreshPostingGroups(const db::Books& books,
                                      const std::vector<GroupColumn>& columns)
{
    db::Transaction t(books.db());
    if (!t.ok())
        return db::Failure{t.error()};
    QString error;
    const QString ledger = books.table(QStringLiteral("LEDGER"));
    for (GroupColumn c : columns) {
        const char* name = c == GroupColumn::Group ? "M_GROUP" : "UN_GROUP";
        const char* source = c == GroupColumn::Group ? "AC_GROUP" : "UN_GROUP";
        QSqlQuery q(books.db());
        // Compared exactly, so that a group renamed only in its letters' case follows too; the
        // rows that differ are found in the (NAME, M_GROUP) index, account by account.
        if (!db::run(q,
                     QStringLiteral(
                         "WITH acc AS (%3) UPDATE %1 SET %2 = (SELECT grp FROM acc "
                         "WHERE acc.NAME = %1.NAME COLLATE NOCASE) WHERE rowid IN (SELECT L.rowid "
                         "FROM acc JOIN %1 L ON L.NAME = acc.NAME COLLATE NOCASE "
                         "WHERE L.%2 IS NOT acc.grp COLLATE BINARY)")
                         .arg(ledger, QLatin1String(name), accountGroups(books, source)),
                     {}, &error))
            return db::Failure{error};
    }
    if (!t.commit())
        return db::Failure{t.error()};
    return {};
}

Balance trialBalanceOf(const BalanceLine& line)
{
    const Balance b = closingBalance(line.sides());
    if (b.amount != 0)
        return b;
    const bool balanced = money::paise(line.opening.debit - line.opening.credit) == 0 &&
                          money::paise(line.posted.debit - line.posted.credit) == 0;
    return {balanced, 0};
}

}  // namespace lekha::books
