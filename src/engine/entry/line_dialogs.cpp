/*
 * Works out what the line dialogs show of a document line and writes their answers back into it.
 * handOver fills the boxes when a dialog opens; finishPrice, keepAlternatePrice, writeBatchFields
 * and pickBatch carry typed or picked values into the line, reading numbers through boxNumber. The
 * batch functions read the SALES and SCHEEMS tables of the books, and report a failed read apart
 * from an empty answer. saveBatchStock is the one that writes to the database, with its checks and
 * writes inside one transaction.
 */
#include "engine/entry/line_dialogs.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/base/typed_number.h"
#include "engine/books/stock_formula.h"
#include "engine/config/settings.h"
#include "engine/db/database.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/doc_rows.h"
#include "engine/entry/number_text.h"
#include "engine/masters/master_opening.h"
#include "engine/masters/product.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

namespace lekha::dialogs {

using entry::DocKind;
using entry::Line;

namespace {

// "#.##" with a 0 put before a figure below 1.
QString maskedWithZero(double value)
{
    // The mask writes no digit before the point, so 8 / 12 comes as ".67" and leaves here as
    // "0.67".
    const QString text = format::pointMaskText(value);
    return value < 1 ? QStringLiteral("0") + text : text;
}

}  // namespace

double boxNumber(const QString& text)
{
    // The commas go before the number is read, so "1,234.50" gives 1234.5.
    return shell::leadingNumber(QString(text).remove(u','));
}

void keepAlternatePrice(Line& line, double price)
{
    // The price is rounded by way of its text and read back, so the number stored is the number
    // shown: 12.346 becomes "12.35" and then 12.35. The text is kept beside the rate for handOver
    // to show again.
    const QString kept = format::amountText(price);
    line.RATE_2ND_UN = boxNumber(kept);
    line.shownRate2nd = {line.RATE_2ND_UN, kept};
}

QString alternateQuantityText(const Line& line)
{
    // Written as a negation so that a factor that is not a number is caught along with zero and
    // negative ones, before the division below.
    if (!(line.CNVF > 0))
        return QStringLiteral("0");
    // CNVF_TY names the direction of the factor as second unit, slash, first unit. Any other text,
    // a blank one included, takes the division.
    if (line.CNVF_TY ==
        format::trimBlanks(line.UNIT_2ND) + u'/' + format::trimBlanks(line.IST_UNIT))
        return money::plainText(line.QTY * line.CNVF);
    return maskedWithZero(line.QTY / line.CNVF);
}

QString mainUnitPriceText(const Line& line, double price, double factor)
{
    // The factor is the caller's and may differ from line.CNVF, but its direction is still read
    // from the line's CNVF_TY.
    if (!(factor > 0))
        return QStringLiteral("0");
    if (line.CNVF_TY ==
        format::trimBlanks(line.UNIT_2ND) + u'/' + format::trimBlanks(line.IST_UNIT))
        return money::plainText(price * factor);
    return maskedWithZero(price / factor);
}

HandOver handOver(const DocKind& kind, const Line& line, int gridRow)
{
    HandOver h;
    // Units compare as stored, blanks and all; a missing one as the kind says.
    const bool missingUnit = kind.handOver.missingUnit == entry::MissingUnit::Differs &&
                             (line.UNIT_2ND.isNull() || line.IST_UNIT.isNull());
    // A null and an empty QString compare equal, so the inequality alone would not notice a
    // missing unit beside an empty one; missingUnit covers that where the kind asks for it.
    h.twoUnits = missingUnit || line.UNIT_2ND != line.IST_UNIT;
    // A line of two units leaves the price dialog its caption: its unit is named by the
    // alternate-unit dialog, which the price follows.
    if (!h.twoUnits)
        h.priceCaption = QStringLiteral("Price/ ") + line.IST_UNIT;
    h.TXTPRICE = money::plainText(line.BFD_RATE);
    h.TXTDIS = money::plainText(line.SDISP);
    if (kind.handOver.schemeHanded) {
        h.TXT_SCH1 = money::plainText(line.DEALS);
        h.TXT_SCH2 = money::plainText(line.DQTY);
    }
    // For a line of one unit the alternate-unit texts stay null.
    if (!h.twoUnits)
        return h;
    h.TXTCNVF = money::plainText(line.CNVF);
    h.LBL1 = QStringLiteral("No Of ") + line.UNIT_2ND + QStringLiteral(" per ") + line.IST_UNIT;
    h.LBL2 = QStringLiteral("Qty. in  ") + line.UNIT_2ND;
    // Where the kind does not ask for the cell's form, or cellAmountText gives none, the caption
    // falls back to the plain digits of QTY.
    const std::optional<QString> shownQuantity =
        kind.handOver.quantityAsShown ? entry::cellAmountText(line.QTY) : std::nullopt;
    h.LBL3 = QStringLiteral("Qty. in ") + line.IST_UNIT + QStringLiteral(" = ") +
             shownQuantity.value_or(money::plainText(line.QTY));
    h.LBL4 = QStringLiteral("Price/ ") + line.UNIT_2ND;
    h.TXTAQTY = alternateQuantityText(line);
    // The text kept by keepAlternatePrice is offered first; plain digits are the fallback.
    h.TXTAPR = line.shownRate2nd.textFor(line.RATE_2ND_UN, money::plainText(line.RATE_2ND_UN));
    return h;
}

std::optional<QString> finishPrice(Line& line, const QString& price, const QString& sch1,
                                   const QString& sch2, const QString& discount,
                                   const entry::PricingRules& rules)
{
    // All changes go into a copy, which replaces the line only after priceLine has accepted it.
    // Writing straight into the line would leave a refused discount standing there.
    Line priced = line;
    priced.BFD_RATE = boxNumber(price);
    priced.BFD_SCHEME = priced.BFD_RATE;
    priced.DEALS = shell::leadingNumber(sch1);
    priced.DQTY = shell::leadingNumber(sch2);
    priced.SDISP = boxNumber(discount);
    if (auto refused = entry::priceLine(priced, rules))
        return refused;
    line = priced;
    return std::nullopt;
}

BatchFields batchFieldsOf(const Line& line)
{
    // A price of 0 shows as an empty box, and writeBatchFields reads an empty box back as 0, so
    // opening and finishing the dialog keeps it.
    return {line.BATCH,
            line.EXP_DT,
            line.MFG_DT,
            line.MRP > 0 ? money::plainText(line.MRP) : QString(),
            line.sale_price > 0 ? money::plainText(line.sale_price) : QString(),
            line.PACKING};
}

db::Result<std::optional<BatchFields>> soldBatch(const db::Books& books, const QString& item,
                                                 const QString& batch, const QString& party)
{
    if (batch.isEmpty())
        return std::optional<BatchFields>();
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    // The ordering makes the latest sale win: if the party bought the batch on bills 12 and 15,
    // the last matching line of bill 15 is taken. The table name goes in by arg because a
    // placeholder can stand only for a value.
    const db::Result<bool> found = db::firstRow(
        q,
        QStringLiteral("SELECT D_exp_dt, D_MFG_DT, D_MRP, D_SALE_PR, D_PACKING FROM %1 "
                       "WHERE ITEM = ? AND D_batch = ? AND WT_NAME = ? "
                       "ORDER BY BILL_NO DESC, SL DESC LIMIT 1")
            .arg(books.table(QStringLiteral("SALES"))),
        {item, batch, party});
    if (!found)
        return db::failureOf(QStringLiteral("The sales of the batch"), found.failure());
    // Finding no sale is a normal answer, an empty optional, and is kept apart from the failure
    // above.
    if (!*found)
        return std::optional<BatchFields>();
    // Columns are read by position, so the SELECT list and the numbers below must change together.
    auto text = [&q](int i) { return q.value(i).toString(); };
    return std::optional<BatchFields>{
        BatchFields{batch, text(0), text(1), money::plainText(q.value(2).toDouble()),
                    money::plainText(q.value(3).toDouble()), text(4)}};
}

void writeBatchFields(Line& line, const BatchFields& f)
{
    auto orBlank = [](const QString& t) { return t.isEmpty() ? QStringLiteral(" ") : t; };
    line.BATCH = orBlank(f.BATCH);
    line.EXP_DT = orBlank(f.EXP_DT);
    line.MFG_DT = orBlank(f.MFG_DT);
    line.MRP = boxNumber(f.MRP);
    line.sale_price = boxNumber(f.SALE_PRICE);
    line.PACKING = orBlank(f.PACKING);
}

db::Result<std::vector<BatchRow>> batchesInStock(const db::Books& books,
                                                 const std::optional<QString>& item)
{
    // The loop below reads these columns by position; a column added anywhere but at the end
    // shifts the numbers there.
    QString sql = QStringLiteral(
                      "SELECT SG_NAME, MRP, SALE_PRICE, STOCK, BATCH, EXPIRY, MFGDT, PACK, "
                      "D_PUR_PRICE, D_SCH_DEALS, D_SCH_QTY FROM %1 WHERE STOCK > 0")
                      .arg(books.table(QStringLiteral("SCHEEMS")));
    QVariantList values;
    if (item) {
        sql += QStringLiteral(" AND SG_NAME = ? ORDER BY rowid");
        values << *item;
    } else {
        sql += QStringLiteral(" ORDER BY SG_NAME, rowid");
    }
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    std::vector<BatchRow> rows;
    QString error;
    if (!db::run(q, sql, values, &error))
        return db::failureOf(QStringLiteral("The batch stock"), {error});
    auto text = [&q](int i) { return q.value(i).toString(); };
    while (q.next()) {
        BatchRow r;
        r.SG_NAME = text(0);
        r.MRP = text(1);
        r.SALE_PRICE = text(2);
        r.STOCK = text(3);
        r.stock = q.value(3).toDouble();
        r.BATCH = text(4);
        r.EXPIRY = text(5);
        r.MFGDT = text(6);
        r.PACK = text(7);
        r.D_PUR_PRICE = text(8);
        // The two scheme figures join into one text: 10 and 1 show as "10 + 1".
        r.scheme = text(9) + QStringLiteral(" + ") + text(10);
        rows.push_back(std::move(r));
    }
    // next() returns false both at the end of the rows and on a read error. Without this check a
    // list cut short would pass for the whole stock, and takeOnlyBatch could take a batch as the
    // only one.
    if (!db::allRead(q, &error))
        return db::failureOf(QStringLiteral("The batch stock"), {error});
    return rows;
}

void pickBatch(Line& line, const BatchRow& batch)
{
    // The MRP is overwritten even when the batch has none, unlike the price below. The line is not
    // priced here.
    line.MRP = boxNumber(batch.MRP);
    // A batch stored without a sale price (a purchase line without batch data) keeps the
    // price the line has, as a product without batches does: never a 0.00 line.
    if (const double price = boxNumber(batch.SALE_PRICE); price > 0)
        line.BFD_RATE = line.sale_price = price;
    line.BATCH = batch.BATCH;
    line.EXP_DT = batch.EXPIRY;
    line.MFG_DT = batch.MFGDT;
    line.PACKING = batch.PACK;
}

db::Result<bool> takeOnlyBatch(const db::Books& books, Line& line)
{
    const db::Result<std::vector<BatchRow>> rows =
        batchesInStock(books, format::trimBlanks(line.ITEM));
    if (!rows)
        return rows.failure();
    // A batch the line already names is looked for among those in stock, ignoring case; when
    // found, the line stays untouched and the answer is true.
    for (const BatchRow& r : *rows)
        if (r.BATCH.compare(entry::storedText(format::trimBlanks(line.BATCH)),
                            Qt::CaseInsensitive) == 0)
            return true;
    if (rows->size() != 1)
        return false;
    pickBatch(line, rows->front());
    return true;
}

db::Result<bool> batchToPick(const db::Books& books, const entry::DocKind& kind, Line& line)
{
    // Nothing is to be picked where the kind makes its own batch rows, takes no quantity from
    // batches, or the line is empty; the stock is then not read.
    if (kind.stock.createsBatchRows || !kind.stock.batch.quantity || line.isEmpty())
        return false;
    const db::Result<bool> taken = takeOnlyBatch(books, line);
    if (!taken)
        return taken.failure();
    if (*taken)
        return false;
    // A false from takeOnlyBatch means either no batch or several, so the rows are read again to
    // tell them apart: none gives false, two give true.
    const db::Result<std::vector<BatchRow>> rows =
        batchesInStock(books, format::trimBlanks(line.ITEM));
    if (!rows)
        return rows.failure();
    return rows->size() > 1;
}

bool nearReorder(double stock, double reorderLevel)
{
    // A level of 0 counts as not set. With a level of 5, a stock of 5 is already near and 6 is
    // not.
    return reorderLevel > 0 && stock <= reorderLevel;
}

bool shortExpiry(const QString& expiry, const QDate& today, int d_exp_mn)
{
    const QString t = format::trimBlanks(expiry);
    bool monthOk = false;
    bool yearOk = false;
    // The month needs two digits: "03/25" reads as 3 and 25, while "3/25" yields "3/", which is no
    // number, so the expiry is not reported as short.
    const int month = t.left(2).toInt(&monthOk);
    const int year = t.right(2).toInt(&yearOk);
    if (!monthOk || !yearOk || t.size() < 4)
        return false;
    // With today in November 2024 and d_exp_mn 3 the limit is February 2025: "12/24" and "02/25"
    // are short, "03/25" is not. Years are compared by their last two digits, which lets "MM/YY"
    // and "MM/YYYY" work alike.
    const QDate limit = QDate(today.year(), today.month(), 1).addMonths(d_exp_mn);
    const int limitYear = limit.year() % 100;
    return year < limitYear || (year == limitYear && month <= limit.month());
}

namespace {

QString batchOpeningProblem(const db::Books& books, const QString& caption, const QString& item,
                            double stock)
{
    const QString box = caption.trimmed().isEmpty() ? QStringLiteral("STOCK QTY") : caption;
    // The figure as the box held it; no box holds "nan" or "inf", but a caller may hand them.
    const QString typed = std::isfinite(stock) ? money::plainText(stock) : QString::number(stock);
    // The typed stock is tested alone first, so a figure that is no number never reaches the sum
    // below.
    QString problem = masters::openingStockProblem(box, typed, stock);
    if (!problem.isEmpty())
        return problem;
    const db::Result<double> opening = years::masterOpening(books, format::trimBlanks(item));
    // A failed read comes back as a problem text, so the caller refuses the save instead of going
    // on without the total.
    if (!opening)
        return QStringLiteral("ERROR ") + opening.error();
    // With an opening of 10 and 5 typed, 15 is tested, while the text handed over stays the typed
    // "5".
    return masters::openingStockProblem(box, typed, *opening + stock);
}

}  // namespace

QString batchOpeningProblem(const Context& context, const QString& item, double stock)
{
    return batchOpeningProblem(context.books(), context.settings().D_OTH_FLD3, item, stock);
}

std::optional<QString> saveBatchStock(const Context& context, const QString& typedItem,
                                      const BatchFields& f, double stock, double factor,
                                      bool minusLine)
{
    const db::Books books = context.books();
    const QString table = books.table(QStringLiteral("SCHEEMS"));
    // Stored as every other writer stores them, so the lines that name the batch find it.
    const QString item = format::trimBlanks(typedItem);
    const QString batch = format::trimBlanks(f.BATCH);
    if (batch.isEmpty())
        return QString::fromLatin1(kInvalidBatch);
    // The transaction opens before the opening is read, so the check and the writes that rely on
    // it belong together. Every return before the commit leaves it uncommitted.
    db::Transaction t(books.db());
    if (!t.ok())
        return t.error();
    if (const QString problem =
            batchOpeningProblem(books, context.settings().D_OTH_FLD3, item, stock);
        !problem.isEmpty())
        return problem;
    QString error;
    QSqlQuery q(books.db());
    const db::Result<bool> counted = db::firstRow(
        q, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SG_NAME = ? AND BATCH = ?").arg(table),
        {item, batch});
    if (!counted)
        return counted.error();
    const bool exists = *counted && q.value(0).toInt() > 0;
    // Ends the SELECT before the same query object is used for the write.
    q.finish();
    const double salePrice = boxNumber(f.SALE_PRICE);
    const double mrp = boxNumber(f.MRP);
    bool ok = true;
    // The typed stock goes in as OP_BAL, STOCK and D_OP_STOCK alike, and the factor into packing2.
    // addBatchOpening runs only if the insert succeeded. A minus line whose batch is not stored
    // yet comes here too.
    if (!exists) {
        // every movement 0: the batch starts from its typed opening stock
        ok = db::run(q,
                     QStringLiteral("INSERT INTO %1 (SG_NAME, OP_BAL, SALE_PRICE, PTR, MRP, "
                                    "PUR_PRICE, MANUF, BATCH, EXPIRY, STOCK, PACK, MFGDT, PUR, "
                                    "SALE, PUR_RET, SALE_RET, packing2, PUR_FREE, SALE_FREE, "
                                    "PUR_RET_FREE, SALE_RET_FREE, D_QTY_OUT, D_PUR_PRICE, "
                                    "D_SCH_DEALS, D_SCH_QTY, D_OP_STOCK) VALUES (?, ?, ?, 0, "
                                    "?, 0, ' ', ?, ?, ?, ?, ?, 0, 0, 0, 0, ?, 0, 0, 0, 0, 0, 0, "
                                    "0, 0, ?)")
                         .arg(table),
                     {item, stock, salePrice, mrp, batch, f.EXP_DT, stock, f.PACKING, f.MFG_DT,
                      factor, stock},
                     &error) &&
             years::addBatchOpening(books, item, stock).ok(&error);
    } else if (!minusLine) {
        // The typed stock and factor are not written to an existing batch; its stock is worked out
        // by updateBatchStock, which runs after the row has taken the typed fields.
        ok = db::run(q,
                     QStringLiteral("UPDATE %1 SET SALE_PRICE = ?, MRP = ?, EXPIRY = ?, MFGDT = ?, "
                                    "PACK = ? WHERE SG_NAME = ? AND BATCH = ?")
                         .arg(table),
                     {salePrice, mrp, f.EXP_DT, f.MFG_DT, f.PACKING, item, batch}, &error) &&
             years::updateBatchStock(books, item, batch, {years::StockLines::Purchase}).ok(&error);
    } else {
        // A minus line on an existing batch writes none of the typed fields; only its purchase
        // returns and stock are brought up to date.
        ok = years::updateBatchStock(books, item, batch, {years::StockLines::PurchaseReturn})
                 .ok(&error);
    }
    // The commit is tried only when every write succeeded. A failed commit sets no text in error,
    // so the plain "ERROR" stands in and the caller does not take an empty text for an answer.
    if (!ok || !t.commit())
        return error.isEmpty() ? QStringLiteral("ERROR") : error;
    return std::nullopt;
}

}  // namespace lekha::dialogs
