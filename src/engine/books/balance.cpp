#include "engine/books/balance.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/db/database.h"
#include "engine/db/rows.h"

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

namespace {

// Rows of another kind under the same number are the party's too; a null column is nobody's
// document (a bare NOT over a null would drop the row).
QString notOwnRows(const PostingOwner& owner)
{
    return QStringLiteral(" AND NOT (COALESCE(%1, 0) = ? AND COALESCE(ETYPE, '') = ?)")
        .arg(QString::fromLatin1(keyColumn(owner.key)));
}

// The opening of the account and the sums of its postings, but `except`'s and those
// `andWhere` leaves out.
db::Result<AccountTotals> totalsWhere(const db::Books& books, const QString& account,
                                      const std::optional<PostingOwner>& except,
                                      const QString& andWhere, const QVariantList& whereValues)
{
    AccountTotals totals;
    db::Rows opening(books.db(),
                     QStringLiteral("SELECT COALESCE(SUM(OP_BAL), 0), COALESCE(SUM(OP_BAL_CR), 0) "
                                    "FROM %1 WHERE NAME = ?")
                         .arg(books.table(QStringLiteral("ACCOUNT"))),
                     {account});
    if (opening.next()) {
        totals.openingDebit = opening.valueReal(0);
        totals.openingCredit = opening.valueReal(1);
    }
    if (!opening.ok())
        return opening.failure();

    QString sql = QStringLiteral(
                      "SELECT COALESCE(SUM(DEBIT), 0), COALESCE(SUM(CREDIT), 0) FROM %1 "
                      "WHERE NAME = ?")
                      .arg(books.table(QStringLiteral("LEDGER")));
    QVariantList values{account};
    if (except) {
        sql += notOwnRows(*except);
        values << except->number << except->etype;
    }
    sql += andWhere;
    values << whereValues;
    db::Rows posted(books.db(), sql, values);
    if (posted.next()) {
        totals.postedDebit = posted.valueReal(0);
        totals.postedCredit = posted.valueReal(1);
    }
    if (!posted.ok())
        return posted.failure();
    return totals;
}

}  // namespace

db::Result<AccountTotals> accountTotalsBefore(const db::Books& books, const QString& account,
                                              const PostingOwner& before, const QDate& date)
{
    const QString ledger = books.table(QStringLiteral("LEDGER"));
    // Rows are written in the order documents are saved, so on the document's own day its
    // first row tells what came before it.
    const QString sameDay =
        QStringLiteral(
            " AND (LRDATE < ? OR (LRDATE = ? AND rowid < COALESCE((SELECT MIN(rowid) FROM %1 "
            "WHERE %2 = ? AND ETYPE = ?), 9223372036854775807)))")
            .arg(ledger, QString::fromLatin1(keyColumn(before.key)));
    return totalsWhere(books, account, before, sameDay, {date, date, before.number, before.etype});
}

db::Result<AccountTotals> accountTotals(const db::Books& books, const QString& account,
                                        const std::optional<PostingOwner>& except)
{
    return totalsWhere(books, account, except, QString(), {});
}

}  // namespace lekha::books
