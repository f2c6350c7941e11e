#include "engine/books/final_accounts.h"

#include "engine/books/stock.h"
#include "engine/books/trial_balance.h"
#include "engine/db/database.h"
#include "engine/db/rows.h"
#include "engine/shell/globals.h"
#include "engine/shell/money.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>

namespace lekha::books {

namespace {

QString iso(const QDate& d)
{
    return d.toString(Qt::ISODate);
}

bool hasTable(QSqlDatabase& db, const char* base)
{
    return db.tables(QSql::Tables)
        .contains(QString::number(G().YEAR_CODE) + QString::fromLatin1(base), Qt::CaseInsensitive);
}

// Each product's purchases before and within the period, quantity and free quantity by the
// movement rule (a minus line is a return, so no purchase).
struct Purchases {
    double qtyBefore = 0, qtyWithin = 0, amountBefore = 0, amountWithin = 0;
};
std::optional<QHash<QString, Purchases>> purchases(QSqlDatabase& db, const Period& period,
                                                   QString* error)
{
    QHash<QString, Purchases> sums;
    if (!hasTable(db, "PUR"))
        return sums;
    // A stored date may carry a time: its day is what counts.
    const QString day = QStringLiteral("substr(BILL_DT, 1, 10)");
    const QString qty = QStringLiteral("COALESCE(QTY, 0) + COALESCE(DIT_SL, 0)");
    db::Rows r(db,
               QStringLiteral("SELECT ITEM, SUM(CASE WHEN %1 < ? THEN %2 ELSE 0 END), "
                              "SUM(CASE WHEN %1 BETWEEN ? AND ? THEN %2 ELSE 0 END), "
                              "SUM(CASE WHEN %1 < ? THEN AMOUNT ELSE 0 END), "
                              "SUM(CASE WHEN %1 BETWEEN ? AND ? THEN AMOUNT ELSE 0 END) "
                              "FROM %3 WHERE COALESCE(D_QTY_SIN, '') <> '-' GROUP BY ITEM")
                   .arg(day, qty, db::yt(QStringLiteral("PUR"))),
               {iso(period.from), iso(period.from), iso(period.to), iso(period.from),
                iso(period.from), iso(period.to)});
    while (r.next()) {
        Purchases& p = sums[r.text(0).toCaseFolded()];
        p.qtyBefore += r.real(1);
        p.qtyWithin += r.real(2);
        p.amountBefore += r.real(3);
        p.amountWithin += r.real(4);
    }
    if (!r.ok()) {
        if (error)
            *error = r.error();
        return std::nullopt;
    }
    return sums;
}

double ratio(double amount, double quantity)
{
    return quantity != 0 ? amount / quantity : 0;
}

// The lines a layout table fills from one grouped statement: rows (slot, debit, credit).
bool readSlots(QSqlDatabase& db, const QString& sql, const QVariantList& values, int first,
               qint64* lines, int count, bool creditSide(int), QString* error)
{
    db::Rows r(db, sql, values);
    while (r.next()) {
        const qint64 slot = r.integer(0);
        if (slot < first || slot >= first + count)
            continue;
        const qint64 debit = money::paise(r.real(1));
        const qint64 credit = money::paise(r.real(2));
        lines[slot - first] += creditSide(int(slot)) ? credit - debit : debit - credit;
    }
    if (!r.ok()) {
        if (error)
            *error = r.error();
        return false;
    }
    return true;
}

// The profit and loss account over postings whose groups are fresh.
std::optional<ProfitAndLoss> profitAndLossOfFreshGroups(QSqlDatabase& db, const Period& period,
                                                        QString* error)
{
    const auto stock = closingStock(db, period, error);
    if (!stock)
        return std::nullopt;
    ProfitAndLoss pl;
    pl.openingStock = stock->opening;
    pl.closingStock = stock->closing;
    const QString sql =
        QStringLiteral(
            "WITH posted AS (SELECT M_GROUP COLLATE NOCASE AS grp, SUM(DEBIT) AS d, "
            "SUM(CREDIT) AS c FROM %1 WHERE LRDATE < ? GROUP BY 1) "
            "SELECT l.D_GP_SL, SUM(COALESCE(p.d, 0)), SUM(COALESCE(p.c, 0)) FROM PL_DATA l "
            "LEFT JOIN posted p ON p.grp = l.GP_NAME COLLATE NOCASE GROUP BY l.D_GP_SL")
            .arg(db::yt(QStringLiteral("LEDGER")));
    // Sales and incomes are worth their credits less their debits.
    auto income = [](int slot) { return slot % 2 == 0; };
    if (!readSlots(db, sql, {period.to.addDays(1)}, 1, pl.lines.data(), 6, income, error))
        return std::nullopt;
    return pl;
}

}  // namespace

double closingRate(const StockValuation& v)
{
    // The opening stock is debited at its value: valuing the closing stock without it would
    // show a loss on goods that never left.
    return ratio(v.openingValue + v.amountBefore + v.amountWithin,
                 v.opening + v.purchasedBefore + v.purchasedWithin);
}

qint64 closingValuePaise(const StockValuation& v)
{
    return money::paise(v.closing * closingRate(v));
}

std::optional<ClosingStock> closingStock(QSqlDatabase& db, const Period& period, QString* error)
{
    const auto products = stockProducts(db, QStringLiteral("ALL ITEM"), QString(), error);
    if (!products)
        return std::nullopt;
    const auto figures = stockFigures(db, *products, period, QString(), error);
    if (!figures)
        return std::nullopt;
    const auto bought = purchases(db, period, error);
    if (!bought)
        return std::nullopt;
    ClosingStock stock;
    stock.products.reserve(products->size());
    for (size_t i = 0; i < products->size(); ++i) {
        const StockProduct& p = (*products)[i];
        const StockFigures& f = (*figures)[i];
        const Purchases b = bought->value(p.name.toCaseFolded());
        const StockValuation v{p.opening,      b.qtyBefore, b.qtyWithin, b.amountBefore,
                               b.amountWithin, f.in,        f.closing(), p.openingValue};
        ProductStock s{p.name, money::paise(p.openingValue), closingValuePaise(v)};
        stock.opening += s.openingValue;
        stock.closing += s.closingValue;
        stock.products.push_back(s);
    }
    return stock;
}

std::optional<ProfitAndLoss> profitAndLoss(QSqlDatabase& db, const Period& period, QString* error)
{
    if (!refreshPostingGroups(db, {GroupColumn::Group}, error))
        return std::nullopt;
    return profitAndLossOfFreshGroups(db, period, error);
}

std::optional<BalanceSheet> balanceSheet(QSqlDatabase& db, const Period& period, QString* error)
{
    if (!refreshPostingGroups(db, {GroupColumn::Group, GroupColumn::PrimaryGroup}, error))
        return std::nullopt;
    const auto result = profitAndLossOfFreshGroups(db, period, error);
    if (!result)
        return std::nullopt;
    BalanceSheet bs;
    bs.result = *result;
    const QString sql =
        QStringLiteral(
            "WITH posted AS (SELECT UN_GROUP COLLATE NOCASE AS grp, SUM(DEBIT) AS d, "
            "SUM(CREDIT) AS c FROM %1 WHERE LRDATE < ? GROUP BY 1), "
            "opening AS (SELECT UN_GROUP COLLATE NOCASE AS grp, SUM(OP_BAL) AS d, "
            "SUM(OP_BAL_CR) AS c FROM %2 GROUP BY 1) "
            "SELECT b.D_GP_SL, SUM(COALESCE(p.d, 0) + COALESCE(o.d, 0)), "
            "SUM(COALESCE(p.c, 0) + COALESCE(o.c, 0)) FROM bL_DATA b "
            "LEFT JOIN posted p ON p.grp = b.GP_NAME COLLATE NOCASE "
            "LEFT JOIN opening o ON o.grp = b.GP_NAME COLLATE NOCASE GROUP BY b.D_GP_SL")
            .arg(db::yt(QStringLiteral("LEDGER")), db::yt(QStringLiteral("ACCOUNT")));
    // Capital and liabilities stand on the credit side.
    auto liability = [](int slot) { return slot == 2 || slot == 4; };
    if (!readSlots(db, sql, {period.to.addDays(1)}, 2, bs.lines.data(), 4, liability, error))
        return std::nullopt;
    return bs;
}

}  // namespace lekha::books
