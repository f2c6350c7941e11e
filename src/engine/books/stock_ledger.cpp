/*
 * Builds the rows of one product's ledger, of the reorder list and of the serial number windows.
 * The ledger takes an opening figure from the product or batch row, folds the movements before the
 * period into it, and then runs a balance over the rest. The reorder list compares stock figures
 * computed elsewhere with each product's level. The serial functions share one joined query, whose
 * column positions the helpers that cut a record into a purchase part and a sale part rely on. A
 * failed read gives no result, with the text in `error`.
 */
#include "engine/books/stock.h"
#include "engine/books/stock_detail.h"

#include "engine/base/format.h"
#include "engine/base/typed_date.h"
#include "engine/base/typed_number.h"
#include "engine/books/stock_formula.h"
#include "engine/db/database.h"
#include "engine/db/rows.h"

#include "engine/books/serial_places.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <memory>

// One product's movements: its stock ledger, the reorder list and the serial numbers' rows.
namespace lekha::books {

using namespace stock_detail;
using years::StockLines;

std::optional<StockLedger> stockLedger(const db::Books& books, const QString& product,
                                       const std::optional<QString>& batch, const Period& period,
                                       const QString& unitChoice, QString* error)
{
    // A product without a row keeps the asked name and an opening of 0, so its document lines can
    // still be listed.
    StockProduct p;
    p.name = product;
    bool known = false;
    {
        db::Rows r(
            books.db(),
            QStringLiteral("SELECT %1 FROM %2 WHERE SG_NAME = ? LIMIT 1")
                .arg(QString::fromLatin1(kProductColumns), books.table(QStringLiteral("SCHEEM"))),
            {product});
        known = r.next();
        if (known) {
            p = productOf(r);
            p.name = product;
        }
        if (!r.ok()) {
            if (error)
                *error = r.error();
            return std::nullopt;
        }
    }
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    // The product's own opening covers all its batches, so it counts only when no batch is asked
    // for.
    double opening = known && !batch ? p.opening : 0;
    if (batch) {
        // A batch opens with the stock typed for it; the journals come in as lines.
        if (!db::run(q,
                     QStringLiteral("SELECT COALESCE(SUM(D_OP_STOCK), 0) FROM %1 "
                                    "WHERE SG_NAME = ? AND BATCH = ?")
                         .arg(books.table(QStringLiteral("SCHEEMS"))),
                     {product, *batch}, error))
            return std::nullopt;
        if (q.next())
            opening = q.value(0).toDouble();
        if (!db::allRead(q, error))
            return std::nullopt;
        // `q` is run again for the movements, so the read of the opening is ended first.
        q.finish();
    }

    StockLedger ledger;
    // With no line table in the year `arms` stays 0, the query is skipped and the ledger is its
    // opening alone.
    int arms = 0;
    const QString where =
        batch ? QStringLiteral("ITEM = ? AND D_batch = ?") : QStringLiteral("ITEM = ?");
    const QString movements = years::stockMovementsSql(books, where, &arms);
    // The lines are held back until the whole result is read, because the opening is complete only
    // then. With a period from 1 April, a purchase of 5 April is read before a sale of 20 March,
    // as the purchase block comes first, and that sale still has to lower the opening. Quantities
    // are kept unsigned and in the stored unit.
    std::vector<std::tuple<QDate, int, int, qint64, QString, double>> lines;
    if (arms > 0) {
        QVariantList values;
        // The filter stands in every arm, so its values repeat per arm, and the end date of the
        // outer query comes last. Six arms with a batch bind 6 x 2 + 1 = 13 values; a different
        // order would bind the date to an ITEM.
        for (int i = 0; i < arms; ++i) {
            values << product;
            if (batch)
                values << *batch;
        }
        values << iso(period.to);
        // The ledger reads the kinds block by block, each in date order: purchases, journals
        // in, sales returns, sales, breakage and expiry, purchase returns. The balance runs
        // down the blocks, so a sale dated before a purchase still stands after it.
        const QString sql =
            QStringLiteral(
                "SELECT %1, k, t, BILL_NO, WT_NAME, COALESCE(QTY, 0) + COALESCE(DIT_SL, 0) "
                "FROM (%2) AS m WHERE %1 <= ? "
                "ORDER BY CASE t WHEN %3 THEN 0 WHEN %4 THEN 1 WHEN %5 THEN 2 WHEN %6 THEN 3 "
                "WHEN %7 THEN 4 ELSE 5 END, %1, BILL_NO")
                .arg(QString::fromLatin1(kDay), movements)
                .arg(int(StockLines::Purchase))
                .arg(int(StockLines::StockJournalIn))
                .arg(int(StockLines::SaleReturn))
                .arg(int(StockLines::Sale))
                .arg(int(StockLines::StockOut));
        if (!db::run(q, sql, values, error))
            return std::nullopt;
        const QString from = iso(period.from);
        while (q.next()) {
            const auto k = StockLines(q.value(1).toInt());
            const double qty = q.value(5).toDouble();
            // The direction follows k, what the line counts as, while the sorting above goes by t,
            // its own table. A sale line marked with a minus therefore stays in the sales block
            // but brings stock in.
            const double move = years::receives(k) ? qty : -qty;
            // Both sides are ISO texts, whose alphabetical order is date order: "2024-03-31" sorts
            // before "2024-04-01". A line on the first day of the period is not folded in; it gets
            // a row.
            if (q.value(0).toString() < from) {
                opening += move;
                continue;
            }
            lines.emplace_back(QDate::fromString(q.value(0).toString(), Qt::ISODate),
                               q.value(1).toInt(), q.value(2).toInt(), q.value(3).toLongLong(),
                               text(q.value(4)), qty);
        }
        if (!db::allRead(q, error))
            return std::nullopt;
    }
    // Converted only now, since the earlier movements were added in the stored unit. From here on
    // the balance and both totals are in the report's unit.
    ledger.opening = inReportUnit(opening, p, unitChoice);
    ledger.unit = reportUnit(p, unitChoice);
    double balance = ledger.opening;
    for (const auto& [date, k, t, number, party, qty] : lines) {
        const double shown = inReportUnit(qty, p, unitChoice);
        const bool in = years::receives(StockLines(k));
        // Both tables are indexed by t and so follow the order of StockLines; a kind added or
        // moved there must be added or moved here too. Journal and breakage lines have no document
        // kind, so their rows carry no document reference.
        static const char* const kCodes[] = {"CHALLAN", "PURC", "SALE", "PRRT", "SLRT", "BRKG/EXP"};
        static const std::optional<DocumentKind> kDocuments[] = {std::nullopt,
                                                                 DocumentKind::Purchase,
                                                                 DocumentKind::Sale,
                                                                 DocumentKind::PurchaseReturn,
                                                                 DocumentKind::SaleReturn,
                                                                 std::nullopt};
        StatementRow row;
        if (in) {
            balance += shown;
            ledger.in += shown;
        } else {
            balance -= shown;
            ledger.out += shown;
        }
        row.cells = {date.toString(QStringLiteral("dd-MM-yyyy")),
                     QString::fromLatin1(kCodes[t]),
                     QString::number(number),
                     party,
                     in ? stockText(shown) : QString(),
                     in ? QString() : stockText(shown),
                     stockText(balance)};
        if (kDocuments[t])
            row.document = DocumentRef{*kDocuments[t], number};
        ledger.rows.push_back(std::move(row));
    }
    // Equals the opening plus `in` less `out`, as each line changed the balance and one of the two
    // totals by the same amount.
    ledger.closing = balance;
    return ledger;
}

// Lists the products whose stock is at or below their reorder level, in the order stockProducts
// gives them. With none to list, the result is the end row alone, not an empty result.
std::optional<std::vector<StatementRow>> reorderRows(const db::Books& books, const QDate& today,
                                                     const QString& unitChoice, QString* error)
{
    const auto products = stockProducts(books, QStringLiteral("ALL ITEM"), {}, error);
    if (!products)
        return std::nullopt;
    // Everything before today is the opening of a period that starts today.
    const auto figures =
        stockFigures(books, *products, Period{today, today}, QStringLiteral("MAIN UNIT"), error);
    if (!figures)
        return std::nullopt;
    std::vector<StatementRow> rows;
    for (size_t i = 0; i < products->size(); ++i) {
        const StockProduct& p = (*products)[i];
        // A stock equal to the level is listed: with a level of 2.5, taken as 2, a stock of 2
        // appears and one of 2.5 does not.
        const double stock = (*figures)[i].opening;
        // The level is kept as a whole number: 2.5 counts as 2, 3.5 as 4.
        if (!(stock <= shell::roundHalfEven(p.reorderLevel)))
            continue;
        const double shown = inReportUnit(stock, p, unitChoice);
        // Nothing moves within this row, so opening and closing show the same stock with zeros
        // between them.
        rows.push_back({{p.name, reportUnit(p, unitChoice), stockText(shown), stockText(0),
                         stockText(0), stockText(shown)},
                        std::nullopt});
    }
    rows.push_back(endRow());
    return rows;
}

QString serialNotFound()
{
    return QStringLiteral("THIS SERAIL NO DOES NOT MATCH WITH OUR STOCK");
}

namespace {

// The order is a contract with the helpers below, which read by position: 0 to 4 are the purchase
// part, 5 to 10 the sale part, 2 and 5 the bill numbers, 3 and 6 the dates. MV_IN follows at 11.
const char* kSerialColumns =
    "s.SL_NO, s.SG_NAME, s.P_BILL_NO, s.P_DT, s.D_PUR_DES1, s.S_BILL_NO, s.S_DT, s.D_SALE_DES1, "
    "s.D_SALE_DES2, s.D_SALE_DES3, s.D_SALE_DES4";

// The serial rows with where each serial is now (serialPlacesSql), `where` on the rows.
QString serialRowsSql(const db::Books& books, const QString& where)
{
    // The left join keeps a serial for which serialPlacesSql has no row; its MV_IN is then null,
    // which the callers' filters must allow for. The match is on serial and product together, as
    // two products may carry the same number.
    return QStringLiteral(
               "SELECT %1, p.MV_IN FROM %2 s LEFT JOIN (%3) p ON p.SL_NO = "
               "s.SL_NO AND p.SG_NAME = s.SG_NAME%4")
        .arg(QString::fromLatin1(kSerialColumns), books.table(QStringLiteral("SCHEEM_SL")),
             books::serialPlacesSql(books),
             where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
}

// The row names the sale that sold the serial: a customer's return keeps it there, and who
// bought a returned unit stays readable.
bool sold(const QSqlQuery& q)
{
    // A null or non-numeric bill number reads as 0 and so counts as unsold.
    return q.value(5).toLongLong() > 0;
}

// The purchase and sale dates as the bill's date box showed them: the saves store them as
// dates, an older file as the box's text, which shows as it stands.
bool isDateColumn(int c)
{
    return c == 3 || c == 6;
}

QString cellText(const QSqlQuery& q, int c)
{
    const QString stored = text(q.value(c));
    if (!isDateColumn(c))
        return stored;
    const QDate date = QDate::fromString(stored, Qt::ISODate);
    return date.isValid() ? years::shortDateText(date) : stored;
}

StatementRow purchasePart(const QSqlQuery& q)
{
    QStringList cells;
    for (int c = 0; c < 5; ++c)
        cells << cellText(q, c);
    return {cells, std::nullopt};
}

StatementRow salePart(const QSqlQuery& q)
{
    // Five empty cells come first, so the sale fields keep columns 5 to 10 and never fall under
    // the purchase headings.
    QStringList cells(5);
    for (int c = 5; c < 11; ++c)
        cells << cellText(q, c);
    return {cells, std::nullopt};
}

}  // namespace

// Finds one serial by its number alone and takes a single record, even if several products carry
// it. A bought and sold serial gives three rows: purchase, sale, end.
std::optional<std::vector<StatementRow>> serialLookup(const db::Books& books, const QString& serial,
                                                      QString* error)
{
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    if (!db::run(q,
                 serialRowsSql(books, QStringLiteral("s.SL_NO = ?")) + QStringLiteral(" LIMIT 1"),
                 {serial}, error) ||
        !q.next()) {
        // No such serial, or the read failed: `error` tells which.
        db::allRead(q, error);
        return std::nullopt;
    }
    std::vector<StatementRow> rows;
    if (q.value(2).toLongLong() > 0)
        rows.push_back(purchasePart(q));
    // The sale part stands on the row after the purchase part (or on the first); an unsold
    // serial leaves that row empty.
    rows.push_back(sold(q) ? salePart(q) : StatementRow{});
    rows.push_back(endRow());
    return rows;
}

// Lists the serials of one product, or of every product when the name is empty. Without `all` only
// those in stock are read, and their sale part is left out.
std::optional<std::vector<StatementRow>> serialStockRows(const db::Books& books,
                                                         const QString& product, bool all,
                                                         QString* error)
{
    QStringList where;
    QVariantList values;
    if (!product.isEmpty()) {
        where << QStringLiteral("s.SG_NAME = ?");
        values << product;
    }
    // A serial with no known place has a null MV_IN, which counts as 1, in stock.
    if (!all)
        where << QStringLiteral("COALESCE(p.MV_IN, 1) = 1");
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    if (!db::run(q,
                 serialRowsSql(books, where.join(QStringLiteral(" AND "))) +
                     QStringLiteral(" ORDER BY s.SG_NAME, s.SL_NO"),
                 values, error))
        return std::nullopt;
    std::vector<StatementRow> rows;
    // Kept apart from `rows`, because a serial that was read may add no row, having no purchase
    // bill number and no sale to show. Such a list still ends normally; only a read that matched
    // nothing gives no result, with no error set by this function.
    bool found = false;
    while (q.next()) {
        found = true;
        if (q.value(2).toLongLong() > 0)
            rows.push_back(purchasePart(q));
        if (all && sold(q))
            rows.push_back(salePart(q));
    }
    if (!db::allRead(q, error))
        return std::nullopt;
    if (!found)
        return std::nullopt;
    rows.push_back(endRow());
    return rows;
}

}  // namespace lekha::books
