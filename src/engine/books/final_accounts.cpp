#include "engine/books/final_accounts.h"

#include "engine/base/money.h"
#include "engine/books/stock.h"
#include "engine/books/trial_balance.h"
#include "engine/db/database.h"
#include "engine/db/rows.h"

#include <QSqlQuery>
#include <QVariant>

namespace lekha::books {

namespace {

double ratio(double amount, double quantity)
{
    return quantity != 0 ? amount / quantity : 0;
}

// The lines a layout table fills from one grouped statement: rows (slot, debit, credit).
bool readSlots(const db::Books& books, const QString& sql, const QVariantList& values, int first,
               qint64* lines, int count, bool creditSide(int), QString* error)
{
    db::Rows r(books.db(), sql, values);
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

// The postings up to a day (bound) summed by their group in `column`, letter case ignored:
// first by account and group, in the order of the ledger's (NAME, group) index and from it
// alone, then by group.
QString postedByGroup(const db::Books& books, const char* column)
{
    return QStringLiteral(
               "SELECT grp COLLATE NOCASE AS grp, SUM(d) AS d, SUM(c) AS c FROM "
               "(SELECT %1 AS grp, SUM(DEBIT) AS d, SUM(CREDIT) AS c FROM %2 "
               "WHERE LRDATE < ? GROUP BY NAME, %1) GROUP BY 1")
        .arg(QLatin1String(column), books.table(QStringLiteral("LEDGER")));
}

// The profit and loss account over postings whose groups are fresh.
std::optional<ProfitAndLoss> profitAndLossOfFreshGroups(const db::Books& books,
                                                        const Period& period, QString* error)
{
    const auto stock = closingStock(books, period, error);
    if (!stock)
        return std::nullopt;
    ProfitAndLoss pl;
    pl.openingStock = stock->opening;
    pl.closingStock = stock->closing;
    const QString sql =
        QStringLiteral(
            "WITH posted AS (%1) "
            "SELECT l.D_GP_SL, SUM(COALESCE(p.d, 0)), SUM(COALESCE(p.c, 0)) FROM PL_DATA l "
            "LEFT JOIN posted p ON p.grp = l.GP_NAME COLLATE NOCASE GROUP BY l.D_GP_SL")
            .arg(postedByGroup(books, "M_GROUP"));
    // Sales and incomes are worth their credits less their debits.
    auto income = [](int slot) { return slot % 2 == 0; };
    if (!readSlots(books, sql, {period.to.addDays(1)}, 1, pl.lines.data(), 6, income, error))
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

std::optional<ClosingStock> closingStock(const db::Books& books, const Period& period,
                                         QString* error)
{
    const auto products = stockProducts(books, QStringLiteral("ALL ITEM"), QString(), error);
    if (!products)
        return std::nullopt;
    const auto valuations = stockValuations(books, *products, period, error);
    if (!valuations)
        return std::nullopt;
    ClosingStock stock;
    stock.products.reserve(products->size());
    for (size_t i = 0; i < products->size(); ++i) {
        const StockProduct& p = (*products)[i];
        ProductStock s{p.name, money::paise(p.openingValue), closingValuePaise((*valuations)[i])};
        stock.opening += s.openingValue;
        stock.closing += s.closingValue;
        stock.products.push_back(s);
    }
    return stock;
}

std::optional<ProfitAndLoss> profitAndLoss(const db::Books& books, const Period& period,
                                           QString* error)
{
    if (!refreshPostingGroups(books, {GroupColumn::Group}).ok(error))
        return std::nullopt;
    return profitAndLossOfFreshGroups(books, period, error);
}

std::optional<BalanceSheet> balanceSheet(const db::Books& books, const Period& period,
                                         QString* error)
{
    if (!refreshPostingGroups(books, {GroupColumn::Group, GroupColumn::PrimaryGroup}).ok(error))
        return std::nullopt;
    const auto result = profitAndLossOfFreshGroups(books, period, error);
    if (!result)
        return std::nullopt;
    BalanceSheet bs;
    bs.result = *result;
    const QString sql =
        QStringLiteral(
            "WITH posted AS (%1), "
            "opening AS (SELECT UN_GROUP COLLATE NOCASE AS grp, SUM(OP_BAL) AS d, "
            "SUM(OP_BAL_CR) AS c FROM %2 GROUP BY 1) "
            "SELECT b.D_GP_SL, SUM(COALESCE(p.d, 0) + COALESCE(o.d, 0)), "
            "SUM(COALESCE(p.c, 0) + COALESCE(o.c, 0)) FROM bL_DATA b "
            "LEFT JOIN posted p ON p.grp = b.GP_NAME COLLATE NOCASE "
            "LEFT JOIN opening o ON o.grp = b.GP_NAME COLLATE NOCASE GROUP BY b.D_GP_SL")
            .arg(postedByGroup(books, "UN_GROUP"), books.table(QStringLiteral("ACCOUNT")));
    // Capital and liabilities stand on the credit side.
    auto liability = [](int slot) { return slot == 2 || slot == 4; };
    if (!readSlots(books, sql, {period.to.addDays(1)}, 2, bs.lines.data(), 4, liability, error))
        return std::nullopt;
    return bs;
}

}  // namespace lekha::books
