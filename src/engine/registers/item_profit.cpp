/*
 * Gathers each product's purchases, sales and returns into sums before and within the period, and
 * derives its rates, closing stock and profit from them. The line sums and tax rates are held in
 * maps keyed by the case-folded product name, so the product list drives the report and each
 * product looks up its own share. One layout choice then decides which figures fill the fifteen
 * cells of a row. The reads share one error text, which is checked before any row is built. The
 * sale price calculation stands apart: it works on cell texts alone and reads no data.
 */
#include "engine/registers/item_profit.h"

#include "engine/base/format.h"
#include "engine/base/typed_number.h"
#include "engine/books/stock.h"
#include "engine/books/stock_report_options.h"
#include "engine/db/database.h"
#include "engine/db/rows.h"
#include "engine/entry/signed_lines.h"

#include <QHash>

#include <array>

namespace lekha::registers {

namespace {

constexpr int kCells = 15;  // ITEM DETAILS to GROSS PROFIT

// The sums of one line table for a product: quantity, amount and free quantity, before the
// period and within it.
struct Sums {
    double qty = 0, amount = 0, free = 0;
};
struct TableSums {
    Sums before;
    Sums within;
};
// The values index ProductSums, so their count must match the size of that array.
enum Table { Purchase, Sale, PurchaseReturn, SaleReturn };
// Each kind's lines, and where its minus lines count: a minus line of a sale is a sales return
// and one of a purchase a purchase return, as the stock statements take them.
struct Source {
    const entry::DocKind* kind;
    Table table;
    Table minus;
};
// A return kind names the same table twice, so lines of either sign stay in its own sums; only
// sales and purchases send their minus lines elsewhere.
const Source kSources[] = {
    {&entry::kPurchaseKind, Purchase, PurchaseReturn},
    {&entry::kSaleKind, Sale, SaleReturn},
    {&entry::kPurchaseReturnKind, PurchaseReturn, PurchaseReturn},
    {&entry::kSalesReturnKind, SaleReturn, SaleReturn},
};

using ProductSums = std::array<TableSums, 4>;

// The same fold the data file compares names with.
QString key(const QString& name)
{
    // The maps here are both filled and read through this fold; a look-up by the plain name would
    // miss items typed in another letter case.
    return name.toCaseFolded();
}

void add(Sums& to, const Sums& s)
{
    to.qty += s.qty;
    to.amount += s.amount;
    to.free += s.free;
}

// Runs one grouped statement for each source. The first failing read returns nothing but the
// error, so half-gathered sums never reach the figures.
std::optional<QHash<QString, ProductSums>> tableSums(const db::Books& books, const books::Period& p,
                                                     QString* error)
{
    QHash<QString, ProductSums> sums;
    for (const Source& source : kSources) {
        // One scan yields both halves of the split, which is why the WHERE clause has only an
        // upper date. The bound values follow the placeholders: the period's start six times, then
        // its end.
        db::Rows r(books.db(),
                   QStringLiteral("SELECT ITEM, LINE_SIGN, "
                                  "SUM(CASE WHEN BILL_DT < ? THEN QTY END), "
                                  "SUM(CASE WHEN BILL_DT < ? THEN AMOUNT END), "
                                  "SUM(CASE WHEN BILL_DT < ? THEN DIT_SL END), "
                                  "SUM(CASE WHEN BILL_DT >= ? THEN QTY END), "
                                  "SUM(CASE WHEN BILL_DT >= ? THEN AMOUNT END), "
                                  "SUM(CASE WHEN BILL_DT >= ? THEN DIT_SL END) "
                                  "FROM %1 WHERE BILL_DT <= ? GROUP BY ITEM, LINE_SIGN")
                       .arg(books::signedLines(*source.kind)),
                   {p.from, p.from, p.from, p.from, p.from, p.from, p.to});
        while (r.next()) {
            // The entry starts at zero when a product is first met. Rows are added and not
            // assigned because several can meet in one place: the minus lines of sales and the
            // sales return lines both land in SaleReturn.
            TableSums& s = sums[key(r.text(0))][r.real(1) < 0 ? source.minus : source.table];
            add(s.before, {r.real(2), r.real(3), r.real(4)});
            add(s.within, {r.real(5), r.real(6), r.real(7)});
        }
        if (!r.ok()) {
            *error = r.error();
            return std::nullopt;
        }
    }
    return sums;
}

// A zero divisor gives 0, so a product without movement shows zero rates instead of infinity or
// NaN.
double quotient(double a, double b)
{
    return b == 0 ? 0 : a / b;
}

// Worked example without unit conversion or free quantity: an opening of 10 worth 100, then 10
// bought for 200 and 5 sold for 150 in the period. The base rate is 10 and the closing rate (100 +
// 200) / (10 + 10) = 15, so the closing stock of 15 is worth 225. The average sale is 30 against
// an average purchase of 15. The gross profit is 150 - 300 = -150, since the whole opening and
// purchase value is set against the sales.
ProductProfit figuresOf(const books::StockProduct& p, double tax, const ProductSums& s,
                        const QString& unit)
{
    auto inUnit = [&](double q) { return books::inReportUnit(q, p, unit); };
    const Sums& pb = s[Purchase].before;
    const Sums& sb = s[Sale].before;
    const Sums& prb = s[PurchaseReturn].before;
    const Sums& srb = s[SaleReturn].before;
    ProductProfit f;
    f.startQty = inUnit(p.opening + pb.qty + srb.qty + pb.free + srb.free -
                        (sb.qty + sb.free + prb.qty + prb.free));
    // Every quantity of the row in the one unit it shows.
    const double baseQty = inUnit(p.opening + pb.qty);
    // Earlier sales and returns enter neither this value nor its quantity, so the base rate is the
    // average cost of the opening stock and the purchases billed before the period.
    f.baseValue = p.openingValue + pb.amount;
    f.baseRate = quotient(f.baseValue, baseQty);

    // A period quantity with its free quantity, in the report's unit.
    auto moved = [&](const Sums& w) { return inUnit(w.qty + w.free); };
    const Sums& pw = s[Purchase].within;
    const Sums& sw = s[Sale].within;
    const Sums& prw = s[PurchaseReturn].within;
    const Sums& srw = s[SaleReturn].within;
    // The purchases that price the closing stock: converted with their free quantity, as the
    // alternate unit counts them; in the main unit the billed quantity alone.
    const double purchaseQty = books::convertsUnit(p, unit) ? moved(pw) : pw.qty;
    f.inQty = moved(pw) + moved(srw);
    f.outQty = moved(sw) + moved(prw);
    f.saleValue = sw.amount + prw.amount;
    f.purchaseValue = pw.amount + srw.amount;
    f.averageSale = quotient(f.saleValue, f.outQty);
    f.inRate = quotient(f.purchaseValue, f.inQty);
    f.closingQty = f.startQty + f.inQty - f.outQty;
    // Without a value coming in during the period the base rate carries on. Otherwise the rate is
    // a weighted average of the base and the period's purchases; sales returns raise the closing
    // quantity but have no say in its rate.
    f.closingRate =
        f.inRate == 0 ? f.baseRate : quotient(f.baseValue + pw.amount, baseQty + purchaseQty);
    f.closingValue = f.closingQty * f.closingRate;
    f.totalPurchaseQty = baseQty + f.inQty;
    f.totalPurchaseValue = f.baseValue + f.purchaseValue;
    f.averagePurchase = quotient(f.totalPurchaseValue, f.totalPurchaseQty);
    // Tax is a per cent on top of the average: 100 at a tax of 18 becomes 118.
    f.netPurchase = f.averagePurchase + f.averagePurchase * tax / 100;
    f.netSale = f.averageSale + f.averageSale * tax / 100;
    f.perUnit = f.netSale - f.netPurchase;
    f.profitPercent = quotient(100 * f.perUnit, f.netPurchase);
    f.grossProfit = f.saleValue - f.totalPurchaseValue;
    return f;
}

// GROSS PROFIT: a gain as its amount; anything else as "-" and the shortfall, so an even
// product shows "-0.00".
QString grossProfitText(const ProductProfit& f)
{
    if (f.saleValue > f.totalPurchaseValue)
        return format::amountText(f.saleValue - f.totalPurchaseValue);
    return QStringLiteral("-") + format::amountText(f.totalPurchaseValue - f.saleValue);
}

}  // namespace

ItemRows itemProfit(const db::Books& books, const ProfitChoice& choice, const books::Period& period)
{
    ItemRows out;
    QString error;
    const auto products = books::stockProducts(books.db(), choice.scope, choice.name, &error);
    std::optional<QHash<QString, ProductSums>> sums;
    if (products)
        sums = tableSums(books, period, &error);
    // The tax rate of each product by name; a name stored twice takes its first row's.
    QHash<QString, double> taxes;
    if (sums) {
        // Reading in descending rowid lets each assignment overwrite the one before it, so the
        // lowest rowid is written last and wins.
        db::Rows t(books.db(), QStringLiteral("SELECT SG_NAME, TAX FROM %1 ORDER BY rowid DESC")
                                   .arg(books.table(QStringLiteral("SCHEEM"))));
        while (t.next())
            taxes[key(t.text(0))] = t.real(1);
        if (!t.ok())
            error = t.error();
    }
    // Below this check the products and sums are dereferenced untested, so a read that gives
    // nothing must have left a text in the error.
    if (!error.isEmpty()) {
        out.sheet.error = error;
        return out;
    }
    const bool stockLayout = dialogs::isYes(choice.stockLayout);
    const bool mainUnit = choice.unit == QLatin1String("MAIN UNIT");
    // Added from the unformatted figures, so the total can differ slightly from the sum of the
    // cell texts.
    double totals[3] = {0, 0, 0};  // the PROFT, PURCHASE VALUE and SALE VALUE cells
    for (const books::StockProduct& p : *products) {
        // A product missing from the tax map counts as 0 per cent, and one without lines gets
        // all-zero sums, so it still has a row from its opening.
        const double tax = taxes.value(key(p.name));
        const ProductProfit f = figuresOf(p, tax, sums->value(key(p.name)), choice.unit);
        std::array<double, kCells> v{};
        QString unitCell;
        if (stockLayout) {
            unitCell = mainUnit ? p.mainUnit : p.altUnit;
            v = {0,          0,           f.startQty, f.baseRate,      f.baseValue,
                 f.inQty,    f.inRate,    f.purchaseValue, f.outQty,   0,
                 f.inQty,    f.saleValue, f.closingQty,    f.closingRate, f.closingValue};
        } else {
            v = {0,           f.profitPercent,      f.averagePurchase, tax,       f.netPurchase,
                 f.averageSale, tax,                f.netSale,         f.perUnit, 0,
                 f.totalPurchaseQty, f.totalPurchaseValue, f.outQty, f.saleValue, f.grossProfit};
        }
        books::StatementRow row = emptyRow(kCells);
        row.cells[0] = p.name;
        // Columns count from 1 here while cells count from 0. Column 10 is the empty SALE PRICE.
        // The last or the second cell is replaced just below, depending on the layout.
        for (int c = 2; c <= kCells; ++c)
            if (c != 10)
                row.cells[c - 1] = format::amountText(v[size_t(c - 1)]);
        if (stockLayout)
            row.cells[1] = unitCell;
        else
            row.cells[14] = grossProfitText(f);
        totals[0] += v[8];
        totals[1] += v[11];
        totals[2] += v[13];
        // Pushed in step with the sheet's rows, so the same index finds a row and its product; the
        // closing rows have no entry.
        out.products.push_back({p.name, books::reportUnit(p, choice.unit)});
        out.sheet.rows.push_back(std::move(row));
    }
    out.sheet.rows.push_back(emptyRow(kCells));
    books::StatementRow total = emptyRow(kCells);
    total.cells[0] = QStringLiteral("TOTAL");
    total.cells[8] = format::amountText(totals[0]);
    total.cells[11] = format::amountText(totals[1]);
    total.cells[13] = format::amountText(totals[2]);
    out.sheet.rows.push_back(std::move(total));
    books::StatementRow end = emptyRow(kCells);
    end.cells[0] = QStringLiteral("END");
    out.sheet.rows.push_back(std::move(end));
    return out;
}

// The per cent applies first and the tax on the raised price: a net purchase of 100 with 10 per
// cent and a tax of 18 gives 110, then 129.8.
std::optional<QString> salePrice(const QString& taxCell, const QString& netPurchaseCell,
                                 const QString& percentText)
{
    const auto t = shell::groupedNumber(format::trimBlanks(taxCell));
    const auto n = shell::groupedNumber(format::trimBlanks(netPurchaseCell));
    const auto p = shell::groupedNumber(format::trimBlanks(percentText));
    if (!t || !n || !p)
        return std::nullopt;
    const double c = *n + *n * *p / 100;
    return format::amountText(c + c * *t / 100);
}

}  // namespace lekha::registers
