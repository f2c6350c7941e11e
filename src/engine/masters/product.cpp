/*
 * Checks, stores, renames, deletes and looks up products in the SCHEEM table. The kColumns table
 * drives both directions: storedValues turns an entry into bound values and entryOf turns a row
 * back into an entry. checkProductFields goes before a save or an update, since it fills the empty
 * number boxes that storedValues has to read. saveProduct, updateProduct and deleteProduct each
 * open a transaction and return before the commit when something is refused or fails, while the
 * functions named Step open none and rely on the caller's. Changes to the opening stock or the
 * name are passed on to the batch rows through master_opening.
 */
#include "engine/masters/product.h"

#include "engine/base/money.h"
#include "engine/base/names.h"
#include "engine/base/typed_number.h"
#include "engine/db/database.h"
#include "engine/masters/master_opening.h"
#include "engine/masters/product_figures.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace lekha::masters {

namespace {

QString table(const db::Books& books)
{
    return books.table(QStringLiteral("SCHEEM"));
}

// The description follows "ERROR" without a space, which is why the texts made by storedValues
// start with a colon: "ERROR: the TAX box holds ...". The bare description is kept beside the
// message.
ProductResult failed(const QString& description)
{
    return {Outcome::Failed, QStringLiteral("ERROR") + description, ProductBox::Name, false,
            description};
}

ProductResult refused(const char* text, ProductBox focus, bool information = true)
{
    return {Outcome::Refused, QString::fromLatin1(text), focus, information};
}

ProductResult result(Outcome outcome, const char* text, ProductBox focus = ProductBox::Name)
{
    return {outcome, QString::fromLatin1(text), focus};
}

// How far a number box reaches: a single-precision column holds no figure beyond that type's
// range, yet keeps every digit typed within it.
enum class Precision { Single, Double };

// A text column, or a number box read as a whole (the checks have already put 0 or 1 into an
// empty box), with the caption its error names.
struct StoredColumn {
    // Goes into the SQL text as it stands and is also the name entryOf looks for in a row that was
    // read.
    const char* column;
    QString ProductEntry::*box;  // null: worked out from TAX
    const char* caption;
    std::optional<Precision> number;  // none: stored as text
};

// The order carries meaning. SG_CODE must stay first, because updateProduct leaves out index 0,
// and TAX must stand before DCGSTP and DSGSTP, because storedValues meets the rate on its way to
// them. The INSERT's column list and its values pair up by position in this table.
const StoredColumn kColumns[] = {
    {"SG_CODE", &ProductEntry::code, "PRODUCT CODE", std::nullopt},
    {"SG_NAME", &ProductEntry::name, "PRODUCT NAME", std::nullopt},
    {"GR_NAME", &ProductEntry::group, "GROUP", std::nullopt},
    {"PRICE", &ProductEntry::price, "PRICE", Precision::Single},
    {"TAX", &ProductEntry::tax, "TAX", Precision::Single},
    {"OP_BAL", &ProductEntry::opStock, "OP STOCK (MAIN UNIT)", Precision::Single},
    {"SDISP", &ProductEntry::discount, "DISCOUNT %", Precision::Single},
    {"DUN", &ProductEntry::unit, "MAIN UNIT", std::nullopt},
    {"DBRAND", &ProductEntry::brand, "BRAND", std::nullopt},
    {"DRDL", &ProductEntry::reorder, "REORDER LABLE", Precision::Single},
    {"DAUN", &ProductEntry::altUnit, "ALTERNET UNIT", std::nullopt},
    {"DCNVF", &ProductEntry::factor, "CONV. FACTOR", Precision::Single},
    {"DCNV_TY", &ProductEntry::convType, "CONV. TYPE", std::nullopt},
    {"DALT_OP_BAL", &ProductEntry::altOpStock, "OP STOCK (ALT UNIT)", Precision::Single},
    // The stock's value is money: kept whole on UPDATE as on SAVE.
    {"DOP_AMT", &ProductEntry::opValue, "OP STOCK (VALUE)", Precision::Double},
    {"DHSN", &ProductEntry::hsn, "HSN/SAC CODE FOR GST", std::nullopt},
    {"DCGSTP", nullptr, "TAX", Precision::Single},
    {"DSGSTP", nullptr, "TAX", Precision::Single},
    {"D_PD_TY", &ProductEntry::stockItem, "STOCK ITEM", std::nullopt},
    {"D_MRP", &ProductEntry::mrp, "M R P", Precision::Double},
};

// The master's words for a number box it cannot keep, after the "ERROR" its SAVE shows.
QString notANumber(const QString& box, const QString& text)
{
    // Brings its own leading colon, while tooLarge below is a plain sentence to which the callers
    // add one.
    return QStringLiteral(": the %1 box holds \"%2\", which is not a number").arg(box, text);
}

QString tooLarge(const QString& box, const QString& text)
{
    return QStringLiteral("The %1 box holds \"%2\", which is too large.").arg(box, text);
}

// A NaN fails both tests, since no comparison with it is true and it is not finite; an infinity
// fails both as well.
bool inRange(double value, Precision precision)
{
    return precision == Precision::Single ? std::abs(value) <= std::numeric_limits<float>::max()
                                          : std::isfinite(value);
}

// Money stays below 10^13, a tax rate within 0 to 100, and nothing is stored beyond its
// column's range.
QString rangeProblem(const StoredColumn& c, const QString& text, double stored)
{
    const QString box = QString::fromLatin1(c.caption);
    // The box a column points to picks its check. The tax and the three money boxes have limits of
    // their own, so their Precision is not looked at; the remaining number columns are held to
    // their type's range. The caller has passed over text columns by now, so c.number has a value.
    if (c.box == &ProductEntry::tax)
        return shell::taxRateProblem(box, text, stored);
    if (c.box == &ProductEntry::price || c.box == &ProductEntry::opValue ||
        c.box == &ProductEntry::mrp)
        return shell::amountLimitProblem(box, text, stored);
    if (!inRange(stored, *c.number))
        return tooLarge(box, text);
    return {};
}

// The 20 values of a row in stored order, numbers bound as numbers; the error names the box
// whose text is no number.
std::optional<QVariantList> storedValues(const ProductEntry& e, QString* error)
{
    // Gives exactly one value per kColumns entry, so that index i here belongs to column i there;
    // updateProduct depends on that. On failure the error is set and nothing is returned, so no
    // half-filled row reaches a statement.
    QVariantList values;
    std::optional<double> tax;
    for (const StoredColumn& c : kColumns) {
        if (!c.number) {
            values << QVariant(e.*c.box);
            continue;
        }
        // DCGSTP and DSGSTP have no box: both get the same halfRate of the tax read earlier in
        // this loop, so they cannot drift from TAX. This test must come before the box is read, as
        // the member pointer is null here.
        if (!c.box) {
            values << QVariant(halfRate(tax.value_or(0)));
            continue;
        }
        // checkProductFields judges number boxes by leadingNumber, whereas this reads the text as
        // a whole, so a box can pass those checks and still be refused here.
        const std::optional<double> n = shell::wholeTextNumber(e.*c.box);
        if (!n) {
            *error = notANumber(QString::fromLatin1(c.caption), e.*c.box);
            return std::nullopt;
        }
        const double stored = *n;
        if (const QString problem = rangeProblem(c, e.*c.box, stored); !problem.isEmpty()) {
            *error = QStringLiteral(": ") + problem;
            return std::nullopt;
        }
        // Remembered for the two derived columns further down the table.
        if (c.box == &ProductEntry::tax)
            tax = stored;
        values << QVariant(stored);
    }
    return values;
}

ProductEntry entryOf(const QSqlQuery& q)
{
    ProductEntry e;
    const QSqlRecord r = q.record();
    for (const StoredColumn& c : kColumns) {
        // Columns are found by name, so their order in the table does not matter, and a column the
        // table lacks leaves its box empty. The two derived rates have no box and are passed over.
        const int i = r.indexOf(QString::fromLatin1(c.column));
        if (c.box && i >= 0)
            e.*c.box = textOf(q.value(i));
    }
    // A stored value that is null or empty shows as 0, the same figure checkProductFields puts
    // into an empty value box.
    if (e.opValue.isEmpty())
        e.opValue = QStringLiteral("0");
    return e;
}

// There are three endings: a failure when the table cannot be read, an empty optional when no row
// matches, and otherwise the match with the lowest rowid, so that duplicates give the same product
// each time. The column name is put into the SQL text, so callers pass fixed names and bind only
// the value.
db::Result<std::optional<ProductEntry>> firstProduct(const db::Books& books, const char* column,
                                                     const QString& value)
{
    QSqlQuery q(books.db());
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY rowid LIMIT 1")
                            .arg(table(books), QString::fromLatin1(column));
    const db::Result<bool> found = db::firstRow(q, sql, {value});
    if (!found)
        return found.failure();
    if (!*found)
        return std::optional<ProductEntry>();
    return std::optional(entryOf(q));
}

// Whether a product other than `except` (none: any product) has `value` in `column`.
db::Result<bool> taken(const db::Books& books, const char* column, const QString& value,
                       const QString* except)
{
    QSqlQuery q(books.db());
    QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?")
                      .arg(table(books), QString::fromLatin1(column));
    QVariantList values{value};
    // Leaves out the rows under the product's own name, so an update that keeps the name does not
    // run into itself.
    if (except) {
        sql += QStringLiteral(" AND SG_NAME <> ?");
        values << *except;
    }
    return db::firstRow(q, sql + QStringLiteral(" LIMIT 1"), values);
}

bool empty(const QString& text)
{
    return text.isEmpty();
}

}  // namespace

const QStringList& productLineTables()
{
    // The tables whose ITEM column holds a product's name. updateProduct renames in them and
    // productInUse searches them, so a table added here takes part in both, and one left out would
    // keep the old name after a rename.
    static const QStringList tables{
        QStringLiteral("SALES"),   QStringLiteral("PUR"),     QStringLiteral("PRR"),
        QStringLiteral("SRR"),     QStringLiteral("ST_PUR"),  QStringLiteral("ST_RET"),
        QStringLiteral("KOT"),     QStringLiteral("KOT_WR"),  QStringLiteral("CR_NOTE"),
        QStringLiteral("DR_NOTE"), QStringLiteral("PURCHASE")};
    return tables;
}

// The checks run in a fixed order and the first refusal ends them. Boxes already corrected by then
// stay corrected in the entry, even though the result is a refusal.
ProductResult checkProductFields(ProductEntry& e)
{
    const QString zero = QStringLiteral("0");
    // Both "" and "-5" become "0"; a box with a number of zero or more keeps its text as typed.
    auto zeroWhenNegative = [&](QString& box) {
        if (empty(box) || shell::leadingNumber(box) < 0)
            box = zero;
    };
    if (empty(e.code))
        return refused("Product code shound not be empty", ProductBox::Code, false);
    if (empty(e.name))
        return refused("Product Name is NOT mentioned", ProductBox::Name);
    if (QString problem = shell::nameProblem(QStringLiteral("PRODUCT NAME"), e.name);
        !problem.isEmpty())
        return {Outcome::Refused, problem, ProductBox::Name};
    // Done before the unit, brand and group are looked at, so these six boxes are filled even when
    // one of those is refused.
    for (QString* box : {&e.opStock, &e.opValue, &e.price, &e.mrp, &e.tax, &e.discount})
        zeroWhenNegative(*box);
    if (empty(e.unit))
        return refused("UNIT IS NOT mentioned", ProductBox::Unit);
    if (empty(e.brand))
        return refused("BRAND is NOT mentioned", ProductBox::Brand);
    if (empty(e.group))
        return refused("GROUP is NOT mentioned", ProductBox::Group);
    if (empty(e.altUnit))
        return refused("ALT UNIT IS NOT mentioned", ProductBox::AltUnit);
    // Written as "not above 0" so that a NaN would be caught too. An empty box, "0" and "-2" all
    // end as "1", while "12" stays, so the stored conversion factor is above zero.
    if (!(shell::leadingNumber(e.factor) > 0))
        e.factor = QStringLiteral("1");
    if (empty(e.convType))
        e.convType = QStringLiteral(" ");
    // Unlike the boxes above, this one is also rewritten when it holds zero in another form:
    // "0.00" becomes "0".
    if (!(shell::leadingNumber(e.altOpStock) > 0))
        e.altOpStock = zero;
    zeroWhenNegative(e.reorder);
    if (empty(e.hsn))
        e.hsn = QStringLiteral(" ");
    if (empty(e.stockItem))
        return refused("STOCK ITEM IS NOT MENTIONED", ProductBox::StockItem);
    // Capital letters only: a typed "y" is refused here, although isStockItem accepts either case
    // when it reads a stored row.
    if (e.stockItem != QLatin1String("Y") && e.stockItem != QLatin1String("N"))
        return refused("STOCK ITEM MUST BE Y/N", ProductBox::StockItem);
    return {};
}

db::Result<qint64> nextProductCode(const db::Books& books)
{
    // The codes are bound as text, so the largest is sought here by number: with "9" and "10"
    // stored the next is 11, where comparing texts would put "9" on top. The search starts from 0,
    // so an empty table gives 1 and negative codes have no effect.
    QSqlQuery q(books.db());
    QString error;
    if (!db::run(q, QStringLiteral("SELECT SG_CODE FROM %1").arg(table(books)), {}, &error))
        return db::failureOf(QStringLiteral("The product codes"), {error});
    double largest = 0;
    while (q.next())
        largest = std::max(largest, shell::leadingNumber(q.value(0).toString()));
    // The loop also ends when a read breaks off. Without this test a partial list could lead to a
    // code that is already in use.
    if (!db::allRead(q, &error))
        return db::failureOf(QStringLiteral("The product codes"), {error});
    // Codes are whole numbers; a stray fraction counts as its nearest one.
    return qint64(shell::roundHalfEven(largest)) + 1;
}

namespace {

// Whether the stored product `name` is a stock item.
db::Result<bool> isStockItem(const db::Books& books, const QString& name)
{
    QSqlQuery q(books.db());
    // No row under the name reads as "not a stock item", not as a failure.
    const db::Result<bool> found = db::firstRow(
        q, QStringLiteral("SELECT D_PD_TY FROM %1 WHERE SG_NAME = ?").arg(table(books)), {name});
    if (!found)
        return found;
    return *found && q.value(0).toString().compare(u"Y", Qt::CaseInsensitive) == 0;
}

// Runs `sql` once for each set of values on one prepared statement.
ProductResult runForEach(const db::Books& books, const QString& sql,
                         const std::vector<QVariantList>& rows)
{
    QSqlQuery q(books.db());
    // Prepared once and run again with new values. Each set must have as many values as the
    // statement has marks, because a bound position keeps its last value until it is bound again.
    if (!q.prepare(sql))
        return failed(q.lastError().text());
    for (const QVariantList& values : rows) {
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values[i]);
        // Stops at the first set that fails. The sets before it are already written, so the caller
        // must not commit after a failure.
        if (!q.exec())
            return failed(q.lastError().text());
    }
    return {};
}

}  // namespace

// Both answers begin with a colon, ready to follow "ERROR"; an empty text means the figure can be
// kept. A NaN stock is how the caller says that the box held no number, and it is tested first
// because inRange would otherwise report it as too large.
QString openingStockProblem(const QString& box, const QString& text, double stock)
{
    if (std::isnan(stock))
        return notANumber(box, text);
    if (!inRange(stock, Precision::Single))
        return QStringLiteral(": ") + tooLarge(box, text);
    return {};
}

ProductResult insertProductsStep(const db::Books& books, const std::vector<ProductEntry>& entries)
{
    // All entries are turned into values before the first insert, so one bad box stops the batch
    // with nothing written.
    std::vector<QVariantList> rows;
    rows.reserve(entries.size());
    for (const ProductEntry& e : entries) {
        QString error;
        std::optional<QVariantList> values = storedValues(e, &error);
        if (!values)
            return failed(error);
        rows.push_back(std::move(*values));
    }
    QStringList columns;
    QStringList marks;
    for (const StoredColumn& c : kColumns) {
        columns << QString::fromLatin1(c.column);
        marks << QStringLiteral("?");
    }
    if (ProductResult r = runForEach(books,
                                     QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                         .arg(table(books), columns.join(QStringLiteral(", ")),
                                              marks.join(QStringLiteral(", "))),
                                     rows);
        r.outcome != Outcome::Done)
        return r;
    // The opening stock typed for a new product is stock its batch rows hold, and so are the
    // lines saved under its name before it was made.
    QString error;
    // Runs after the inserts because moveMasterOpening reads OP_BAL back from the stored row. With
    // 0 as the opening before, a product typed with 25 gets the full 25 in its blank batch row.
    // The lines are counted second, when that row is already there to be recounted.
    for (const ProductEntry& e : entries)
        if (!years::moveMasterOpening(books, e.name, 0).ok(&error) ||
            !years::countLinesIntoBatchRows(books, e.name).ok(&error))
            return failed(error);
    return {};
}

ProductResult saveProduct(const db::Books& books, const ProductEntry& entry)
{
    // Only the error matters here; insertProductsStep works the values out again. Asking first
    // reports an unreadable box before a transaction is opened or a duplicate is looked for.
    QString error;
    if (!storedValues(entry, &error))
        return failed(error);
    // The two look-ups and the insert share one transaction, so the answer about the name and code
    // belongs to the same unit of work as the row that is written.
    db::Transaction tx(books.db());
    if (!tx.ok())
        return failed(tx.error());
    const db::Result<bool> nameTaken = taken(books, "SG_NAME", entry.name, nullptr);
    if (!nameTaken)
        return failed(nameTaken.error());
    if (*nameTaken)
        return result(Outcome::Duplicate, kProductNameTaken);
    // The entry windows find a product by its code: two products under one code would make
    // that look-up pick either.
    const db::Result<bool> codeTaken = taken(books, "SG_CODE", entry.code, nullptr);
    if (!codeTaken)
        return failed(codeTaken.error());
    if (*codeTaken)
        return result(Outcome::Duplicate, kProductCodeTaken, ProductBox::Code);
    if (ProductResult r = insertProductsStep(books, {entry}); r.outcome != Outcome::Done)
        return r;
    if (!tx.commit())
        return failed(tx.error());
    return {};
}

ProductResult updateProductPricesStep(const db::Books& books,
                                      const std::vector<PriceChange>& changes)
{
    std::vector<QVariantList> rows;
    rows.reserve(changes.size());
    // Both amounts of each change are checked before the first UPDATE runs, so a figure beyond the
    // limit leaves all prices as they were.
    for (const PriceChange& c : changes) {
        for (const auto& [amount, caption] :
             {std::pair{c.price, "PRICE"}, std::pair{c.mrp, "M R P"}})
            if (const QString problem = shell::amountLimitProblem(
                    QString::fromLatin1(caption), QString::number(amount, 'f', 2), amount);
                !problem.isEmpty())
                return failed(problem);
        // The order follows the marks of the UPDATE: group, price and M R P are set, and the name
        // comes last for the WHERE. A name that no product has changes nothing and does not count
        // as a failure.
        rows.push_back({c.group, c.price, c.mrp, c.name});
    }
    return runForEach(
        books,
        QStringLiteral("UPDATE %1 SET GR_NAME = ?, PRICE = ?, D_MRP = ? WHERE SG_NAME = ?")
            .arg(table(books)),
        rows);
}

// Works on the product under loadedName, the name it had when it was loaded, since the entry may
// carry a new one. Up to the UPDATE the old name finds the rows; after the renames the new name
// does.
ProductResult updateProduct(const db::Books& books, const QString& loadedName,
                            const ProductEntry& entry)
{
    if (loadedName.isEmpty())
        return result(Outcome::NotFound, kProductNotLoaded, ProductBox::Code);
    QString error;
    const std::optional<QVariantList> all = storedValues(entry, &error);
    if (!all)
        return failed(error);
    db::Transaction tx(books.db());
    if (!tx.ok())
        return failed(tx.error());
    // The product may have been renamed or deleted since it was loaded; the UPDATE would then
    // match no row and still report success.
    const db::Result<bool> stored = taken(books, "SG_NAME", loadedName, nullptr);
    if (!stored)
        return failed(stored.error());
    if (!*stored)
        return result(Outcome::NotFound, kProductGone, ProductBox::Code);
    // Another product's name would merge the two products' lines under one name.
    const db::Result<bool> nameTaken = taken(books, "SG_NAME", entry.name, &loadedName);
    if (!nameTaken)
        return failed(nameTaken.error());
    if (*nameTaken)
        return result(Outcome::Duplicate, kProductNameTaken);
    // Must be read before the UPDATE overwrites OP_BAL, because moveMasterOpening needs the old
    // figure to work out the difference. The stock item flag below is read early for the same
    // reason.
    const db::Result<double> openingBefore = years::masterOpening(books, loadedName);
    if (!openingBefore)
        return failed(openingBefore.error());
    const db::Result<bool> stockItemBefore = isStockItem(books, loadedName);
    if (!stockItemBefore)
        return failed(stockItemBefore.error());
    // Every column but the code: a product keeps its code.
    QStringList sets;
    QVariantList values;
    // Starts at 1 to pass over SG_CODE. The same index serves the column and its value, and the
    // old name is added after the loop for the WHERE.
    for (qsizetype i = 1; i < qsizetype(std::size(kColumns)); ++i) {
        sets << QString::fromLatin1(kColumns[i].column) + QStringLiteral(" = ?");
        values << all->at(i);
    }
    values << loadedName;
    const QString update = QStringLiteral("UPDATE %1 SET %2 WHERE SG_NAME = ?")
                               .arg(table(books), sets.join(QStringLiteral(", ")));
    if (!db::exec(update, values, &error, books.db()))
        return failed(error);

    // Without a new name the lines and batch rows already match, so these statements are run for a
    // rename only.
    if (entry.name != loadedName) {
        QStringList renames;
        for (const QString& lines : productLineTables())
            renames
                << QStringLiteral("UPDATE %1 SET ITEM = ? WHERE ITEM = ?").arg(books.table(lines));
        // The product's batch stock and serial numbers go with it, or its stock would stay
        // behind under a name no product has.
        for (const char* byName : {"SCHEEMS", "SCHEEM_SL", "SL_MOVE"})
            renames << QStringLiteral("UPDATE %1 SET SG_NAME = ? WHERE SG_NAME = ?")
                           .arg(books.table(QString::fromLatin1(byName)));
        // Each statement has the same two marks, the new name to set and then the old name to
        // find. A failure in one of them returns before the commit, so the product is not left
        // with half its lines renamed.
        for (const QString& sql : renames)
            if (!db::exec(sql, {entry.name, loadedName}, &error, books.db()))
                return failed(error);
    }
    // Must follow the renames: it looks for the blank batch row under the new name, and before
    // them it would find none and insert a second one. With 10 before and 15 typed it adds 5 to
    // that row.
    if (!years::moveMasterOpening(books, entry.name, *openingBefore).ok(&error))
        return failed(error);
    // A stock item again, or a name that lines saved before carry: those lines count now.
    if ((!*stockItemBefore || entry.name != loadedName) &&
        !years::countLinesIntoBatchRows(books, entry.name).ok(&error))
        return failed(error);
    if (!tx.commit())
        return failed(tx.error());
    return result(Outcome::Done, "DATA UPDATED");
}

db::Result<bool> productInUse(const db::Books& books, const QString& name)
{
    // Builds one SELECT per table, 11 for the lines, 2 for the serial tables and 1 for the
    // batches, joined by UNION ALL inside a single EXISTS. Each has one mark for the same name, so
    // the name is bound 14 times, counted from the list itself.
    QStringList naming;
    for (const QString& lines : productLineTables())
        naming << QStringLiteral("SELECT 1 FROM %1 WHERE ITEM = ?").arg(books.table(lines));
    for (const char* serials : {"SCHEEM_SL", "SL_MOVE"})
        naming << QStringLiteral("SELECT 1 FROM %1 WHERE SG_NAME = ?")
                      .arg(books.table(QString::fromLatin1(serials)));
    // The blank batch row does not count as use, since an opening stock alone is enough to make
    // it. IS NOT also holds for a null batch, where <> would give null and miss the row.
    naming << QStringLiteral("SELECT 1 FROM %1 WHERE SG_NAME = ? AND BATCH IS NOT ' '")
                  .arg(books.table(QStringLiteral("SCHEEMS")));
    QSqlQuery q(books.db());
    const QString sql =
        QStringLiteral("SELECT EXISTS (%1)").arg(naming.join(QStringLiteral(" UNION ALL ")));
    const db::Result<bool> found = db::firstRow(q, sql, QVariantList(naming.size(), name));
    if (!found)
        return found;
    // EXISTS gives back a row either way, so the answer is the value in it and not the fact that a
    // row was found.
    return *found && q.value(0).toBool();
}

namespace {

// Bound as text, never as NULL, which compares equal to nothing.
QString emptyWhenNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// A product under a code, as the look-ups by code compare codes; a code stored without a
// value is the empty code.
constexpr const char* kUnderCode = "COALESCE(SG_CODE, '') = ? COLLATE NOCASE";

}  // namespace

// An empty list means that no product has the code; no list at all means the read failed, and the
// caller must not take that for "none". Letter case does not count, so "ab1" also finds "AB1".
std::optional<QStringList> productsUnderCode(const db::Books& books, const QString& code,
                                             QString* error)
{
    QSqlQuery q(books.db());
    const QString sql = QStringLiteral("SELECT SG_NAME FROM %1 WHERE %2 ORDER BY rowid")
                            .arg(table(books), QLatin1String(kUnderCode));
    if (!db::run(q, sql, {emptyWhenNull(code)}, error))
        return std::nullopt;
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    // A read that breaks off midway is reported as a failure, so a shortened list is not taken for
    // the full one.
    if (!db::allRead(q, error))
        return std::nullopt;
    return names;
}

ProductResult removeProductsUnderCodeStep(const db::Books& books, const QString& code)
{
    QString error;
    // The blank batch rows go first, while the master still says whose they are.
    const QVariantList under{emptyWhenNull(code)};
    // Goes by name alone, so a batch row that is not blank is removed along with the blank one.
    // The inner SELECT uses the same condition as the delete of the products, which keeps the two
    // statements on the same set.
    const QString batches =
        QStringLiteral("DELETE FROM %1 WHERE SG_NAME IN (SELECT SG_NAME FROM %2 WHERE %3)")
            .arg(books.table(QStringLiteral("SCHEEMS")), table(books), QLatin1String(kUnderCode));
    const QString products =
        QStringLiteral("DELETE FROM %1 WHERE %2").arg(table(books), QLatin1String(kUnderCode));
    if (!db::exec(batches, under, &error, books.db()) ||
        !db::exec(products, under, &error, books.db()))
        return failed(error);
    return {};
}

ProductResult deleteProduct(const db::Books& books, const QString& loadedName)
{
    if (loadedName.isEmpty())
        return result(Outcome::NotFound, kProductNotLoaded, ProductBox::Code);
    db::Transaction tx(books.db());
    if (!tx.ok())
        return failed(tx.error());
    QSqlQuery q(books.db());
    QString error;
    if (!db::run(q, QStringLiteral("DELETE FROM %1 WHERE SG_NAME = ?").arg(table(books)),
                 {loadedName}, &error))
        return failed(error);
    // The statement succeeds even when it matches nothing, so the count of rows tells a product
    // that is already gone from one deleted now.
    if (q.numRowsAffected() < 1)
        return result(Outcome::NotFound, kProductGone, ProductBox::Code);
    if (!tx.commit())
        return failed(tx.error());
    return result(Outcome::Done, "DATA DELETED");
}

// The code is compared by a plain "=", without the NOCASE and the null handling that
// productsUnderCode adds, so the two can differ on which products a code names.
db::Result<std::optional<ProductEntry>> productByCode(const db::Books& books, const QString& code)
{
    return firstProduct(books, "SG_CODE", code);
}

db::Result<std::optional<ProductEntry>> productByName(const db::Books& books, const QString& name)
{
    return firstProduct(books, "SG_NAME", name);
}

}  // namespace lekha::masters
