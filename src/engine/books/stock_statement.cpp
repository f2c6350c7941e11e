/*
 * Makes the rows of two stock statements from products and their figures, which are paired by
 * index. The plain statement filters on the closing stock, keeps the figures and makes its texts
 * only when a cell is asked for. The valued one also sums amounts and quantities from the bill
 * tables per product, derives prices from them and builds all its rows at once, with a total
 * below. Figures from stockFigures are already in the report's unit, whereas quantities summed
 * here are in the stored unit and must be converted before they divide an amount.
 */
#include "engine/books/stock.h"
#include "engine/books/stock_detail.h"

#include "engine/base/format.h"
#include "engine/books/final_accounts.h"
#include "engine/books/stock_formula.h"
#include "engine/books/stock_report_options.h"
#include "engine/db/database.h"
#include "engine/db/rows.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <memory>

// The stock statement: a row for each product, its texts made for the rows painted, and the
// statement valued at the closing stock's prices.
namespace lekha::books {

using namespace stock_detail;
using years::StockLines;

namespace {

// The rows of the products a statement shows, their texts made when a row is read: a window
// pays for the rows it paints.
class StockStatementSource : public RowSource {
public:
    // Holds its own copies, so the rows stay readable after the caller's products and figures are
    // gone. The figures are shown as they are, without a conversion, so they must already be in
    // `unit`.
    struct Shown {
        QString name;
        QString unit;
        StockFigures figures;
    };
    explicit StockStatementSource(std::vector<Shown> rows) : m_rows(std::move(rows)) {}

    size_t size() const override { return m_rows.size(); }
    QStringList cells(size_t row) const override { return cellsOf(row, kWidth); }
    qsizetype width(size_t) const override { return kWidth; }
    QString cell(size_t row, int col) const override
    {
        // A row past the end gives an empty text, as does a column outside 0 to 7.
        if (row >= m_rows.size())
            return {};
        const Shown& r = m_rows[row];
        const StockFigures& f = r.figures;
        switch (col) {
            case 0:
                return r.name;
            case 1:
                return r.unit;
            case 2:
                return stockText(f.opening);
            case 3:
                return stockText(f.in);
            case 4:
                return stockText(f.opening + f.in);
            case 5:
                return stockText(f.out);
            case 6:
                return stockText(f.breakage);
            case 7:
                return stockText(f.closing());
            default:
                return {};
        }
    }
    std::optional<DocumentRef> document(size_t) const override { return std::nullopt; }

private:
    static constexpr int kWidth = 8;
    std::vector<Shown> m_rows;
};

}  // namespace

StatementRows stockStatementRows(const std::vector<StockProduct>& products,
                                 const std::vector<StockFigures>& figures,
                                 const QString& unitChoice, const QString& zeroStock,
                                 const QString& negativeStock)
{
    std::vector<StockStatementSource::Shown> shown;
    // If the two lists differ in length, the surplus of the longer one is left out.
    const size_t count = std::min(products.size(), figures.size());
    shown.reserve(count);
    const bool all = dialogs::isYes(zeroStock);
    const bool negatives = dialogs::isYes(negativeStock);
    for (size_t i = 0; i < count; ++i) {
        const StockFigures& f = figures[i];
        const double closing = f.closing();
        // A yes to zero stock wins and keeps everything, negative closings included. Otherwise a
        // yes to negative stock keeps only closings below 0, and two noes keep only those above 0.
        // A closing of exactly 0 thus appears only with the first answer.
        const bool kept = all ? true : negatives ? closing < 0 : closing > 0;
        if (kept)
            shown.push_back({products[i].name, reportUnit(products[i], unitChoice), f});
    }
    StatementRows rows;
    rows.append(std::make_shared<StockStatementSource>(std::move(shown)));
    rows.push_back(endRow());
    return rows;
}

std::optional<std::vector<StatementRow>> valuedStockRows(const db::Books& books,
                                                         const std::vector<StockProduct>& products,
                                                         const Period& period,
                                                         const QString& unitChoice,
                                                         const QString& zeroStock, QString* error)
{
    const auto figures = stockFigures(books, products, period, unitChoice, error);
    if (!figures)
        return std::nullopt;

    // Amounts, and the bills' own quantities for the prices, from the four bill tables: the
    // prices are of goods bought and sold, so journals and breakage divide none of them.
    struct Amounts {
        // "Before" is before the first day of the period, "within" runs from the first to the last
        // day, both included. The purchase quantities leave free goods out; the billed ones
        // include them.
        double purBefore = 0, purWithin = 0, purQtyBefore = 0, purQtyWithin = 0;
        double returnsIn = 0, out = 0;
        double billedIn = 0, billedOut = 0;  // within, quantity and free quantity
    };
    QHash<QString, Amounts> amounts;
    const QStringList tables = books.db().tables(QSql::Tables);
    QStringList arms;
    QVariantList values;
    const QString day = QString::fromLatin1(kDay);
    for (const char* base : {"PUR", "SALES", "PRR", "SRR"}) {
        const QString table = books.table(QString::fromLatin1(base));
        // A year may lack one of the tables, and naming it would fail the whole union, so its arm
        // and its values are both left out.
        if (!tables.contains(QString::number(books.yearCode()) + QString::fromLatin1(base),
                             Qt::CaseInsensitive))
            continue;
        // Each arm has eight placeholders, filled by the eight dates below in the same order, so a
        // sum added here needs its dates added at the same place there. A line dated after the
        // period adds 0 to every sum.
        arms << QStringLiteral(
                    "SELECT '%1', ITEM, "
                    "SUM(CASE WHEN %2 < ? THEN AMOUNT ELSE 0 END), "
                    "SUM(CASE WHEN %2 BETWEEN ? AND ? THEN AMOUNT ELSE 0 END), "
                    "SUM(CASE WHEN %2 < ? THEN QTY ELSE 0 END), "
                    "SUM(CASE WHEN %2 BETWEEN ? AND ? THEN QTY ELSE 0 END), "
                    "SUM(CASE WHEN %2 BETWEEN ? AND ? "
                    "THEN COALESCE(QTY, 0) + COALESCE(DIT_SL, 0) ELSE 0 END) "
                    "FROM %3 GROUP BY ITEM")
                    .arg(QString::fromLatin1(base), day, table);
        values << iso(period.from) << iso(period.from) << iso(period.to) << iso(period.from)
               << iso(period.from) << iso(period.to) << iso(period.from) << iso(period.to);
    }
    if (!arms.isEmpty()) {
        QSqlQuery q(books.db());
        q.setForwardOnly(true);
        if (!db::run(q, arms.join(QStringLiteral(" UNION ALL ")), values, error))
            return std::nullopt;
        while (q.next()) {
            const QString table = q.value(0).toString();
            // Several arms feed one product's entry, so everything is added and not assigned:
            // sales and purchase returns share `out`, purchases and sales returns share
            // `billedIn`. The same key() is used for the lookup below.
            Amounts& a = amounts[key(q.value(1).toString())];
            if (table == QLatin1String("PUR")) {
                a.purBefore += q.value(2).toDouble();
                a.purWithin += q.value(3).toDouble();
                a.purQtyBefore += q.value(4).toDouble();
                a.purQtyWithin += q.value(5).toDouble();
                a.billedIn += q.value(6).toDouble();
            } else if (table == QLatin1String("SRR")) {
                a.returnsIn += q.value(3).toDouble();
                a.billedIn += q.value(6).toDouble();
            } else {
                a.out += q.value(3).toDouble();
                a.billedOut += q.value(6).toDouble();
            }
        }
        if (!db::allRead(q, error))
            return std::nullopt;
    }

    std::vector<StatementRow> rows;
    double totals[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < products.size(); ++i) {
        const StockProduct& p = products[i];
        const StockFigures& f = (*figures)[i];
        // A product without bill lines gets an entry of zeros.
        const Amounts a = amounts.value(key(p.name));
        auto unit = [&](double q) { return inReportUnit(q, p, unitChoice); };
        const double openingAmount = p.openingValue + a.purBefore;
        // The divisor is what was received, the typed opening plus earlier purchases, and not the
        // opening stock left after sales. An opening of 10 worth 1000 and an earlier purchase of 5
        // for 600 give 1600 over 15, or 106.67 each.
        const double openingPrice = priceOf(openingAmount, unit(p.opening + a.purQtyBefore));
        const double qtyIn = f.in;
        const double amountIn = a.purWithin + a.returnsIn;
        const double priceIn = priceOf(a.purWithin, unit(a.billedIn));
        const double qtyOut = f.out + f.breakage;
        const double priceOut = priceOf(a.out, unit(a.billedOut));
        // All three are in the report's unit: an opening of 10 with 5 in, 6 out and 1 broken
        // closes at 8.
        const double closing = f.opening + qtyIn - qtyOut;
        // the rate the final accounts value the closing stock at, in the report's unit
        const double valued = p.opening + a.purQtyBefore + a.purQtyWithin;
        // The rate is per stored unit, so it is turned into a value and divided by the same
        // quantity in the report's unit. With a rate of 5 and 100 stored units that make 10 report
        // units, 500 over 10 gives a price of 50.
        const double closingPrice =
            priceOf(valued * closingRate({p.opening, a.purQtyBefore, a.purQtyWithin, a.purBefore,
                                          a.purWithin, qtyIn, closing, p.openingValue}),
                    unit(valued));
        const double closingAmount = closing * closingPrice;
        // Added before the filter below, so the totals cover every product, also those not listed,
        // and can differ from the sum of the visible rows.
        totals[0] += openingAmount;
        totals[1] += amountIn;
        totals[2] += a.out;
        totals[3] += closingAmount;
        // Without the zero stock answer a product closing at 0 or below gets no row.
        if (!dialogs::isYes(zeroStock) && !(closing > 0))
            continue;
        rows.push_back(
            {{p.name, reportUnit(p, unitChoice), stockText(f.opening), stockText(openingPrice),
              stockText(openingAmount), stockText(qtyIn), stockText(priceIn), stockText(amountIn),
              stockText(qtyOut), stockText(priceOut), stockText(a.out), stockText(closing),
              stockText(closingPrice), stockText(closingAmount)},
             std::nullopt});
    }
    rows.push_back({});
    // The empty cells place each total under its amount column: 4 opening, 7 in, 10 out and 13
    // closing. Quantities and prices are not totalled, as they differ in unit from product to
    // product.
    rows.push_back({{QStringLiteral("TOTAL"),
                     {},
                     {},
                     {},
                     stockText(totals[0]),
                     {},
                     {},
                     stockText(totals[1]),
                     {},
                     {},
                     stockText(totals[2]),
                     {},
                     {},
                     stockText(totals[3])},
                    std::nullopt});
    rows.push_back(endRow());
    return rows;
}

}  // namespace lekha::books
