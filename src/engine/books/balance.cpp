#include "engine/books/balance.h"

#include "engine/db/database.h"
#include "engine/shell/format.h"
#include "engine/shell/money.h"

#include <QSqlQuery>

namespace lekha::books {

QString Balance::text() const
{
    return format::amountText(amount) + QLatin1String(side());
}

QString Balance::maskedText() const
{
    return format::threesMaskText(amount) + QLatin1String(side());
}

Balance closingBalance(const Sides& sides)
{
    // Compared in paise: sums of doubles leave binary noise that must not turn a side.
    const double difference = money::r2(sides.debit - sides.credit);
    if (difference >= 0)
        return {true, difference};
    return {false, -difference};
}

std::optional<AccountTotals> accountTotals(QSqlDatabase& db, const QString& account,
                                           const std::optional<PostingOwner>& except,
                                           QString* error)
{
    AccountTotals totals;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!db::run(q,
                 QStringLiteral("SELECT COALESCE(SUM(OP_BAL), 0), COALESCE(SUM(OP_BAL_CR), 0) "
                                "FROM %1 WHERE NAME = ?")
                     .arg(db::yt(QStringLiteral("ACCOUNT"))),
                 {account}, error) ||
        !q.next())
        return std::nullopt;
    totals.openingDebit = q.value(0).toDouble();
    totals.openingCredit = q.value(1).toDouble();

    QString sql = QStringLiteral(
                      "SELECT COALESCE(SUM(DEBIT), 0), COALESCE(SUM(CREDIT), 0) FROM %1 "
                      "WHERE NAME = ?")
                      .arg(db::yt(QStringLiteral("LEDGER")));
    QVariantList values{account};
    if (except) {
        // Rows of another kind under the same number are the party's too; a null column is
        // nobody's document (a bare NOT over a null would drop the row).
        sql += QStringLiteral(" AND NOT (COALESCE(%1, 0) = ? AND COALESCE(ETYPE, '') = ?)")
                   .arg(QString::fromLatin1(keyColumn(except->key)));
        values << except->number << except->etype;
    }
    if (!db::run(q, sql, values, error) || !q.next())
        return std::nullopt;
    totals.postedDebit = q.value(0).toDouble();
    totals.postedCredit = q.value(1).toDouble();
    return totals;
}

}  // namespace lekha::books
