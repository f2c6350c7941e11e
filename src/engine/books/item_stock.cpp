#include "engine/books/item_stock.h"

#include "engine/base/money.h"
#include "engine/books/stock.h"
#include "engine/db/database.h"

#include <QSqlQuery>

namespace lekha::books {

db::Result<std::optional<double>> stockOnDate(const db::Books& books, const QString& product,
                                              const QDate& date)
{
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    const db::Result<bool> found =
        db::firstRow(q,
                     QStringLiteral("SELECT SG_NAME, COALESCE(OP_BAL, 0) FROM %1 "
                                    "WHERE SG_NAME = ? AND D_PD_TY = 'Y' LIMIT 1")
                         .arg(books.table(QStringLiteral("SCHEEM"))),
                     {product});
    if (!found)
        return db::failureOf(QStringLiteral("The product's stock"), found.failure());
    if (!*found)
        return std::optional<double>();
    // The stored name is the key of the lines.
    const QString stored = q.value(0).toString();
    double stock = q.value(1).toDouble();
    q.finish();

    // The stock at the end of the day is the opening of the day after. Without a valid date
    // it is what the year opened with: the opening and the lines dated before the year.
    const QDate dayAfter = date.isValid() ? date.addDays(1) : books.from();
    StockProduct p;
    p.name = stored;
    p.opening = stock;
    QString error;
    const auto figures = stockFigures(books, {p}, Period{dayAfter, dayAfter}, QString(), &error);
    if (!figures)
        return db::failureOf(QStringLiteral("The product's stock"), {error});
    return std::optional(figures->front().opening);
}

QString stockLabel(double stock)
{
    return QStringLiteral("STOCK   ") + money::plainText(stock);
}

}  // namespace lekha::books
