#include "engine/masters/product_import.h"

#include "engine/base/money.h"
#include "engine/base/names.h"
#include "engine/base/typed_number.h"
#include "engine/db/database.h"
#include "engine/masters/product_figures.h"

#include <QSqlQuery>

#include <algorithm>

namespace lekha::masters {

namespace {

// A workbook has at most this many rows.
constexpr double kLastSheetRow = 1048576;

enum Cell { Name, Code, Price, Mrp, OpStock, Unit, Tax, Hsn, Group, Brand };

const char* const kCaptions[] = {"NAME", "CODE", "PRICE", "MRP",   "OPENING STOCK",
                                 "UNIT", "TAX",  "HSN",   "GROUP", "BRAND"};

// Never a null text: an empty cell is written as empty text, not as a column without a value.
QString withoutLeadingBlanks(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    const QString rest = text.mid(i);
    return rest.isNull() ? QStringLiteral("") : rest;
}

QString orDefault(const QString& text, const char* fallback)
{
    return text.isEmpty() ? QString::fromLatin1(fallback) : text;
}

// An empty cell is 0; anything else must be one number as a whole.
std::optional<double> numberOrZero(const QString& text)
{
    if (text.isEmpty())
        return 0.0;
    return shell::wholeTextNumber(text);
}

QString notANumber(Cell c, const QString& text)
{
    return QStringLiteral("%1 \"%2\" IS NOT A NUMBER").arg(QString::fromLatin1(kCaptions[c]), text);
}

// Why nothing was written, with the data file's own text.
QString nothingImported(const QString& error)
{
    return QStringLiteral("NOTHING WAS IMPORTED: ERROR: ") + error;
}

QString decimal(double n)
{
    return QString::number(n, 'g', 15);
}

// Whether a product of that name is stored, as the data file compares names.
db::Result<bool> nameStored(const db::Books& books, const QString& name)
{
    QSqlQuery q(books.db());
    return db::firstRow(
        q, QStringLiteral("SELECT 1 FROM %1 WHERE SG_NAME = ? LIMIT 1").arg(books.table("SCHEEM")),
        {name});
}

// Why a new product cannot take the place of those stored under its code: one of them is
// named by the books, whose bills and stock would then name a product that is gone. Empty
// when they may go; the failure when the data file cannot be read.
db::Result<QString> holderKept(const db::Books& books, const QString& code)
{
    QString error;
    const std::optional<QStringList> holders = productsUnderCode(books, code, &error);
    if (!holders)
        return db::Failure{error};
    for (const QString& holder : *holders) {
        const db::Result<bool> inUse = productInUse(books, holder);
        if (!inUse)
            return inUse.failure();
        if (*inUse)
            return QStringLiteral(
                       "CODE \"%1\" IS HELD BY \"%2\", WHICH SAVED DOCUMENTS OR STOCK "
                       "ALREADY NAME; IT IS KEPT")
                .arg(code, holder);
    }
    return QString();
}

}  // namespace

ImportRange importRange(const QString& startText, const QString& endText)
{
    const double start = shell::leadingNumber(startText);
    const double end = shell::leadingNumber(endText);
    ImportRange range;
    if (!(start > 0) || !(end > 0)) {
        range.message = QString::fromLatin1(kImportRangeNotNumbers);
        return range;
    }
    if (!(start < end)) {
        range.message = QString::fromLatin1(kImportRangeBackwards);
        return range;
    }
    range.start = int(std::min(start, kLastSheetRow));
    range.end = int(std::min(end, kLastSheetRow));
    return range;
}

bool endsImport(const ImportCells& cells)
{
    return !cells[Name].error && withoutLeadingBlanks(cells[Name].text).isEmpty();
}

ImportProduct importProduct(const ImportCells& cells)
{
    ImportProduct p;
    std::array<QString, 10> t;
    for (int c = 0; c < 10; ++c) {
        if (cells[size_t(c)].error) {
            p.refusal = QStringLiteral("THE %1 CELL HOLDS AN ERROR VALUE")
                            .arg(QString::fromLatin1(kCaptions[c]));
            return p;
        }
        t[size_t(c)] = withoutLeadingBlanks(cells[size_t(c)].text);
    }
    if (const QString problem = shell::nameProblem(QStringLiteral("PRODUCT NAME"), t[Name]);
        !problem.isEmpty()) {
        p.refusal = problem;
        return p;
    }
    const std::optional<double> price = shell::wholeTextNumber(t[Price]);
    if (!price) {
        p.refusal = notANumber(Price, t[Price]);
        return p;
    }
    std::array<double, 10> n{};
    for (Cell c : {Mrp, OpStock, Tax}) {
        const std::optional<double> v = numberOrZero(t[c]);
        if (!v) {
            p.refusal = notANumber(c, t[c]);
            return p;
        }
        n[c] = *v > 0 ? *v : 0;
    }
    // The price as a single-precision figure, the MRP as read; neither cut to the paisa.
    p.price = money::single(*price);
    p.mrp = n[Mrp];
    for (const auto& [amount, c] : {std::pair{p.price, Price}, std::pair{p.mrp, Mrp}})
        if (const QString problem =
                shell::amountLimitProblem(QString::fromLatin1(kCaptions[c]), t[c], amount);
            !problem.isEmpty()) {
            p.refusal = problem;
            return p;
        }
    if (const QString problem = shell::taxRateProblem(QStringLiteral("TAX"), t[Tax], n[Tax]);
        !problem.isEmpty()) {
        p.refusal = problem;
        return p;
    }

    ProductEntry& e = p.entry;
    e.name = t[Name];
    e.code = t[Code];
    e.group = orDefault(t[Group], "GENERAL");
    e.price = decimal(p.price);
    e.tax = decimal(n[Tax]);
    e.opStock = decimal(n[OpStock]);
    e.discount = QStringLiteral("0");
    e.unit = e.altUnit = orDefault(t[Unit], "GENERAL");
    e.brand = orDefault(t[Brand], "GENERAL");
    e.reorder = QStringLiteral("0");
    e.factor = QStringLiteral("1");
    e.convType = QStringLiteral(" ");
    e.altOpStock = QStringLiteral("0");
    e.opValue = QStringLiteral("0");
    e.hsn = orDefault(t[Hsn], " ");
    e.stockItem = QStringLiteral("Y");
    e.mrp = decimal(p.mrp);
    return p;
}

ImportReport importProducts(const db::Books& books, const ImportRange& range,
                            const std::function<ImportCells(int row)>& rowAt)
{
    ImportReport report;
    if (!range.ok()) {
        report.message = range.message;
        return report;
    }
    db::Transaction tx(books.db());
    if (!tx.ok()) {
        report.message = nothingImported(tx.error());
        return report;
    }
    // Row by row in workbook order, each seeing what the rows above wrote.
    for (int row = range.start; row <= range.end; ++row) {
        const ImportCells cells = rowAt(row);
        if (endsImport(cells))
            break;
        const ImportProduct p = importProduct(cells);
        QString refusal = p.refusal;
        bool isNew = false;
        if (refusal.isEmpty()) {
            const db::Result<bool> stored = nameStored(books, p.entry.name);
            const db::Result<QString> kept = stored && !*stored ? holderKept(books, p.entry.code)
                                                                : db::Result<QString>(QString());
            if (!stored || !kept) {
                report.message = nothingImported(stored ? kept.error() : stored.error());
                return report;
            }
            isNew = !*stored;
            refusal = *kept;
        }
        if (!refusal.isEmpty()) {
            report.refused << QStringLiteral("ROW %1: %2").arg(row).arg(refusal);
            continue;
        }
        ProductResult r;
        if (isNew) {
            // A new name takes the place of the products stored under its code.
            r = removeProductsUnderCodeStep(books, p.entry.code);
            if (r.outcome == Outcome::Done)
                r = insertProductsStep(books, {p.entry});
            ++report.added;
        } else {
            // A stored product takes both figures in single precision.
            r = updateProductPricesStep(
                books, {{p.entry.name, p.entry.group, p.price, money::single(p.mrp)}});
            ++report.updated;
        }
        if (r.outcome != Outcome::Done) {
            report.message = nothingImported(r.error);
            return report;
        }
    }
    if (!tx.commit()) {
        report.message = nothingImported(tx.error());
        return report;
    }
    report.ok = true;
    // The rows left out are named, so that an import that refused some does not read as whole.
    report.message = QString::fromLatin1(kImportDone);
    if (!report.refused.isEmpty())
        report.message +=
            u'\n' + QString::fromLatin1(kImportRowsRefused) + u'\n' + report.refused.join(u'\n');
    return report;
}

}  // namespace lekha::masters
