#include "engine/books/bill_outstanding.h"

#include "engine/books/bills.h"

#include "engine/db/database.h"
#include "engine/shell/format.h"
#include "engine/shell/money.h"

#include <QSqlQuery>

#include <map>

namespace lekha::books {

namespace {

QString yt(const char* base)
{
    return db::yt(QString::fromLatin1(base));
}

}  // namespace

OwingParties readOwingParties(QSqlDatabase& db, const Period& period, const QString& party)
{
    OwingParties result;
    const QString name = format::trimBlanks(party);
    const QString which = name.isEmpty() ? QStringLiteral("A.AC_GROUP = 'Sundry Debtors'")
                                         : QStringLiteral("A.NAME = ?");
    QVariantList values{period.to};
    if (!name.isEmpty())
        values << name;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!db::run(q,
                 QStringLiteral("SELECT A.NAME, COALESCE(A.OP_BAL, 0) - COALESCE(A.OP_BAL_CR, 0), "
                                "COALESCE(SUM(L.CREDIT), 0) FROM %1 A LEFT JOIN %2 L "
                                "ON L.NAME = A.NAME AND L.LRDATE <= ? WHERE %3 "
                                "GROUP BY A.rowid ORDER BY A.NAME, A.rowid")
                     .arg(yt("ACCOUNT"), yt("LEDGER"), which),
                 values, &result.error))
        return result;
    std::map<QString, size_t> at;
    while (q.next()) {
        at.emplace(q.value(0).toString().toCaseFolded(), result.parties.size());
        result.parties.push_back({q.value(0).toString(), q.value(1).toDouble(),
                                  q.value(2).toDouble(), {}});
    }
    if (result.parties.empty())
        return result;
    // Every bill of these parties to the period's end, with what vouchers settled on it: the
    // rest of its PAYMENT was paid at the counter.
    if (!db::run(q,
                 QStringLiteral(
                     "SELECT D.WT_NAME, D.BILL_NO, D.BILL_DT, COALESCE(D.NET_AMOUNT, 0), "
                     "COALESCE(D.PAYMENT, 0), COALESCE(R.settled, 0) FROM %1 D "
                     "LEFT JOIN (SELECT D_SALE_BILL AS bill, SUM(AMOUNT) AS settled FROM %2 "
                     "WHERE AMOUNT > 0 GROUP BY D_SALE_BILL) R ON R.bill = D.BILL_NO "
                     "JOIN %3 A ON A.NAME = D.WT_NAME WHERE D.BILL_DT <= ? AND %4 "
                     "ORDER BY D.BILL_NO")
                     .arg(yt("DSALE"), yt("RECEIVE"), yt("ACCOUNT"), which),
                 values, &result.error))
        return result;
    while (q.next()) {
        const auto it = at.find(q.value(0).toString().toCaseFolded());
        if (it == at.end())
            continue;
        // What its save posted to the party; the settlements are among the credits.
        const double own = money::r2(q.value(4).toDouble() - q.value(5).toDouble());
        result.parties[it->second].bills.push_back(
            {q.value(1).toLongLong(),
             QDate::fromString(q.value(2).toString().left(10), Qt::ISODate),
             billDues(q.value(3).toDouble(), own > 0 ? own : 0)});
    }
    return result;
}

std::vector<OutstandingBill> outstandingBills(const OwingParty& party, const Period& period,
                                              double minimumAge)
{
    double credits = party.credits - party.opening;
    std::vector<OutstandingBill> listed;
    for (const OwingBill& b : party.bills) {
        const qint64 age = std::abs(b.date.daysTo(period.to));
        const bool inPeriod = b.date >= period.from;
        if (inPeriod && double(age) < minimumAge)
            continue;  // too young to be asked for: it takes no share of the credits
        const double covered = std::max(0.0, std::min(credits, b.duesAtBilling));
        credits -= covered;
        const double remaining = money::r2(b.duesAtBilling - covered);
        if (inPeriod && remaining > 0)
            listed.push_back({b.number, b.date, remaining, age});
    }
    return listed;
}

std::vector<StatementRow> outstandingRows(const std::vector<OwingParty>& parties,
                                          const Period& period, double minimumAge)
{
    std::vector<StatementRow> rows;
    for (const OwingParty& p : parties) {
        const std::vector<OutstandingBill> bills = outstandingBills(p, period, minimumAge);
        if (bills.empty())
            continue;
        double total = 0;
        for (size_t i = 0; i < bills.size(); ++i) {
            const OutstandingBill& b = bills[i];
            total += b.remaining;
            rows.push_back({{QString::number(b.number), b.date.toString(QStringLiteral("dd/MM/yyyy")),
                             i == 0 ? p.name : QString(), money::plainText(b.remaining),
                             QString::number(b.age)},
                            DocumentRef{DocumentKind::Sale, b.number}});
        }
        rows.push_back({{QString(), QString(), QStringLiteral("TOTAL"),
                         money::plainText(money::r2(total))},
                        std::nullopt});
        rows.push_back({});
    }
    return rows;
}

}  // namespace lekha::books
