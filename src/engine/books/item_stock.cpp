#include "engine/books/item_stock.h"

#include "engine/db/database.h"
#include "engine/shell/money.h"
#include "engine/years/stock_formula.h"

#include <QSqlQuery>

namespace lekha::books {

std::optional<double> stockOnDate(QSqlDatabase& db, const QString& product, const QDate& date,
                                  QString* error)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!db::run(q,
                 QStringLiteral("SELECT SG_NAME, COALESCE(OP_BAL, 0) FROM %1 "
                                "WHERE SG_NAME = ? AND D_PD_TY = 'Y' LIMIT 1")
                     .arg(db::yt(QStringLiteral("SCHEEM"))),
                 {product}, error) ||
        !q.next())
        return std::nullopt;
    // The stored name is the key of the lines.
    const QString stored = q.value(0).toString();
    double stock = q.value(1).toDouble();
    q.finish();

    int arms = 0;
    const QString movements =
        years::stockMovementsSql(db, QStringLiteral("ITEM = ? AND BILL_DT <= ?"), &arms);
    if (arms == 0)
        return stock;
    QVariantList values;
    for (int i = 0; i < arms; ++i)
        values << stored << date;
    if (!db::run(q,
                 QStringLiteral("SELECT k, COALESCE(SUM(QTY), 0) + COALESCE(SUM(DIT_SL), 0) "
                                "FROM (%1) AS m GROUP BY k")
                     .arg(movements),
                 values, error))
        return std::nullopt;
    while (q.next()) {
        const auto kind = years::StockLines(q.value(0).toInt());
        stock += years::receives(kind) ? q.value(1).toDouble() : -q.value(1).toDouble();
    }
    return stock;
}

QString stockLabel(double stock)
{
    return QStringLiteral("STOCK   ") + money::plainText(stock);
}

}  // namespace lekha::books
