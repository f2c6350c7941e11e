#include "engine/masters/product_import.h"

#include "engine/db/database.h"
#include "engine/masters/product_figures.h"
#include "engine/shell/money.h"
#include "engine/shell/names.h"
#include "engine/shell/typed_number.h"

#include <QSet>
#include <QSqlQuery>

#include <algorithm>

namespace lekha::masters {

namespace {

// A workbook has at most this many rows.
constexpr double kLastSheetRow = 1048576;

enum Cell { Name, Code, Price, Mrp, OpStock, Unit, Tax, Hsn, Group, Brand };

const char* const kCaptions[] = {"NAME",  "CODE", "PRICE", "MRP",   "OPENING STOCK",
                                 "UNIT",  "TAX",  "HSN",   "GROUP", "BRAND"};

QString withoutLeadingBlanks(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return text.mid(i);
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

// What the data file holds now: the stored names and codes, each by the key under which the
// data file's own look-ups, and so the writes, find it.
struct Stored {
    QSet<QString> names;
    QSet<QString> codes;
    QString error;
};

Stored storedProducts()
{
    Stored s;
    QSqlQuery q(db::connection());
    if (!db::run(q, QStringLiteral("SELECT SG_NAME, SG_CODE FROM %1").arg(db::yt("SCHEEM")), {},
                 &s.error))
        return s;
    while (q.next()) {
        s.names.insert(db::noCaseKey(q.value(0).toString()));
        s.codes.insert(db::noCaseKey(q.value(1).toString()));
    }
    return s;
}

struct Accepted {
    ImportProduct product;
    bool isNew = false;
};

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
    p.price = money::r2(*price);
    p.mrp = money::r2(n[Mrp]);
    for (const auto& [amount, c] : {std::pair{p.price, Price}, std::pair{p.mrp, Mrp}})
        if (const QString problem = shell::amountLimitProblem(QString::fromLatin1(kCaptions[c]),
                                                              t[c], amount);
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

ImportReport importProducts(const ImportRange& range,
                            const std::function<ImportCells(int row)>& rowAt)
{
    ImportReport report;
    if (!range.ok()) {
        report.message = range.message;
        return report;
    }
    db::Transaction tx;
    if (!tx.ok()) {
        report.message = nothingImported(tx.error());
        return report;
    }
    Stored stored = storedProducts();
    if (!stored.error.isEmpty()) {
        report.message = nothingImported(stored.error);
        return report;
    }

    // Checked in workbook order against the file and the rows above, before anything is written.
    std::vector<Accepted> accepted;
    for (int row = range.start; row <= range.end; ++row) {
        const ImportCells cells = rowAt(row);
        if (endsImport(cells))
            break;
        ImportProduct p = importProduct(cells);
        const QString name = db::noCaseKey(p.entry.name);
        const bool isNew = p.refusal.isEmpty() && !stored.names.contains(name);
        if (isNew && stored.codes.contains(db::noCaseKey(p.entry.code)))
            p.refusal = QStringLiteral("CODE \"%1\" IS HELD BY ANOTHER PRODUCT").arg(p.entry.code);
        if (!p.refusal.isEmpty()) {
            report.refused << QStringLiteral("ROW %1: %2").arg(row).arg(p.refusal);
            continue;
        }
        if (isNew) {
            stored.names.insert(name);
            stored.codes.insert(db::noCaseKey(p.entry.code));
        }
        accepted.push_back({std::move(p), isNew});
    }

    // New names first: a later row's change of a name this import adds then finds its row,
    // and the rows' changes of one name keep their workbook order.
    std::vector<ProductEntry> added;
    std::vector<PriceChange> changed;
    for (const Accepted& a : accepted) {
        const ImportProduct& p = a.product;
        if (a.isNew)
            added.push_back(p.entry);
        else
            changed.push_back({p.entry.name, p.entry.group, p.price, p.mrp});
    }
    ProductResult r = insertProductsStep(added, PriceStorage::Paise);
    if (r.outcome == Outcome::Done)
        r = updateProductPricesStep(changed);
    if (r.outcome != Outcome::Done) {
        report.message = nothingImported(r.error);
        return report;
    }
    report.added = int(added.size());
    report.updated = int(changed.size());
    if (!tx.commit()) {
        report.message = nothingImported(tx.error());
        return report;
    }
    report.ok = true;
    report.message = QStringLiteral("%1\n%2 UPDATED, %3 ADDED, %4 REFUSED")
                         .arg(QString::fromLatin1(kImportDone))
                         .arg(report.updated)
                         .arg(report.added)
                         .arg(report.refused.size());
    for (const QString& line : report.refused)
        report.message += u'\n' + line;
    return report;
}

}  // namespace lekha::masters
