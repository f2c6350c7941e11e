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
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace lekha::books {

namespace stock_detail {

QString iso(const QDate& d)
{
    return d.toString(Qt::ISODate);
}

// A stored date may carry a time: its day is what counts.
const char* kDay = "substr(BILL_DT, 1, 10)";

QString key(const QString& name)
{
    return name.toCaseFolded();
}

QString text(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

const QString kEnd = QStringLiteral("END");

StatementRow endRow()
{
    return {{kEnd}, std::nullopt};
}

StockProduct productOf(db::Rows& r)
{
    StockProduct p;
    p.name = r.text(0);
    p.mainUnit = r.text(1);
    p.altUnit = r.text(2);
    p.convType = r.text(3);
    p.factor = r.number(4).value_or(0);
    p.opening = r.number(5).value_or(0);
    p.openingValue = r.number(6).value_or(0);
    p.reorderLevel = r.number(7).value_or(0);
    return p;
}

const char* kProductColumns =
    "SG_NAME, DUN, DAUN, DCNV_TY, DCNVF, COALESCE(OP_BAL, 0), COALESCE(DOP_AMT, 0), "
    "COALESCE(DRDL, 0)";

// The price of an amount over a quantity; 0 without a quantity.
double priceOf(double amount, double quantity)
{
    return quantity != 0 ? amount / quantity : 0;
}

}  // namespace stock_detail

using namespace stock_detail;

namespace {

using years::StockLines;

// What the alternate-unit rule does to a product's quantities, read once for all of them.
enum class Conversion { None, Divide, Multiply };

// Whether `type` reads `first` "/" `second`, exactly.
bool spells(const QString& type, QStringView first, QStringView second)
{
    return type.size() == first.size() + 1 + second.size() && type.at(first.size()) == u'/' &&
           QStringView(type).startsWith(first) && QStringView(type).endsWith(second);
}

Conversion conversionOf(const StockProduct& p, const QString& unitChoice)
{
    if (!showsAltUnit(unitChoice))
        return Conversion::None;
    // Read for every product of a statement: no string is made.
    const QStringView main = format::withoutTrailingBlanks(p.mainUnit);
    const QStringView alt = format::withoutTrailingBlanks(p.altUnit);
    if (spells(p.convType, main, alt))
        return p.factor != 0 ? Conversion::Divide : Conversion::None;
    if (spells(p.convType, alt, main))
        return Conversion::Multiply;
    return Conversion::None;
}

double inReportUnit(double quantity, const StockProduct& p, Conversion c)
{
    return c == Conversion::Divide     ? quantity / p.factor
           : c == Conversion::Multiply ? quantity * p.factor
                                       : quantity;
}

// The sums of one product's lines: before the period and within it, per kind they count as;
// with the purchases' amounts when asked for (the lines that count as purchases).
struct KindSums {
    std::array<double, 6> before{};
    std::array<double, 6> within{};
    double amountBefore = 0;
    double amountWithin = 0;
    double in(const std::array<double, 6>& s) const
    {
        return s[int(StockLines::Purchase)] + s[int(StockLines::StockJournalIn)] +
               s[int(StockLines::SaleReturn)];
    }
    double out(const std::array<double, 6>& s) const
    {
        return s[int(StockLines::Sale)] + s[int(StockLines::PurchaseReturn)];
    }
};

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// The UTF-8 of a name's case folding (QString::toCaseFolded) at the end of `to`: plain ASCII
// folds by its letters alone, without decoding.
void appendFolded(QByteArrayView utf8, QByteArray& to)
{
    if (std::all_of(utf8.begin(), utf8.end(), [](char b) { return (b & 0x80) == 0; })) {
        const qsizetype at = to.size();
        to.resize(at + utf8.size());
        std::transform(utf8.begin(), utf8.end(), to.begin() + at, asciiLower);
        return;
    }
    to.append(QString::fromUtf8(utf8).toCaseFolded().toUtf8());
}

// Bytes compared as SQLite's NOCASE collation orders texts without a NUL byte: ASCII letter
// case ignored, byte by byte, a prefix first.
int compareIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    const size_t n = std::min(a.size(), b.size());
    size_t i = 0;
    // Names mostly share a long start: it is passed over eight bytes at a time.
    for (quint64 x = 0, y = 0; i + 8 <= n; i += 8) {
        std::memcpy(&x, a.data() + i, 8);
        std::memcpy(&y, b.data() + i, 8);
        if (x != y)
            break;
    }
    for (; i < n; ++i) {
        if (a[i] == b[i])
            continue;
        const auto x = static_cast<unsigned char>(asciiLower(a[i]));
        const auto y = static_cast<unsigned char>(asciiLower(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

// The UTF-8 of a byte-order mark. A name's bytes that begin with one decode without it, so
// such a name is found by its folding alone.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The products' names as UTF-8, each with the sum of the names that fold alike. A line table
// comes in its item index's order and the products mostly in their name's: a line's product is
// found by walking the names beside the lines, by its stored bytes; only when that fails by the
// tables of names, made the first time they are needed, and folded when its bytes name no
// product exactly.
class NameIndex {
public:
    explicit NameIndex(const std::vector<StockProduct>& products)
    {
        qsizetype length = 0;
        for (const StockProduct& p : products)
            length += p.name.size();
        m_names.reserve(length);
        m_folds.reserve(length);
        m_nameAt.reserve(products.size() + 1);
        m_foldAt.reserve(products.size() + 1);
        for (const StockProduct& p : products) {
            m_nameAt.push_back(m_names.size());
            m_foldAt.push_back(m_folds.size());
            if (std::all_of(p.name.cbegin(), p.name.cend(),
                            [](QChar c) { return c.unicode() < 0x80; })) {
                const qsizetype start = m_names.size();
                m_names.resize(start + p.name.size());
                std::transform(p.name.cbegin(), p.name.cend(), m_names.begin() + start,
                               [](QChar c) { return char(c.unicode()); });
                appendFolded(QByteArrayView(m_names).sliced(start), m_folds);
            } else {
                m_names.append(p.name.toUtf8());
                m_folds.append(p.name.toCaseFolded().toUtf8());
            }
        }
        m_nameAt.push_back(m_names.size());
        m_foldAt.push_back(m_folds.size());
        m_sumOf.reserve(products.size());
        // Names that fold alike stand together when the foldings come in order.
        bool together = true;
        for (size_t i = 1; i < products.size() && together; ++i)
            together = fold(i - 1) <= fold(i);
        if (together) {
            for (size_t i = 0; i < products.size(); ++i)
                m_sumOf.push_back(i > 0 && fold(i) == fold(i - 1) ? m_sumOf.back() : m_sums++);
            return;
        }
        makeFolded();
    }
    // How many sums the products need, and the sum of each product in their order.
    qsizetype sums() const { return m_sums; }
    const std::vector<qsizetype>& sumOf() const { return m_sumOf; }
    // The walk starts again from the first name, for the next line table.
    void rewind() { m_next = 0; }
    // The sum a line naming `utf8` counts in; -1 when it names no product. The walk passes the
    // names that order before the line: the lines come in order.
    qsizetype find(QByteArrayView utf8)
    {
        const std::string_view item(utf8.data(), size_t(utf8.size()));
        const size_t count = m_sumOf.size();
        if (!item.starts_with(kByteOrderMark)) {
            for (; m_next < count; ++m_next) {
                const std::string_view at = name(m_next);
                if (at == item)
                    return m_sumOf[m_next];
                if (compareIgnoringAsciiCase(at, item) >= 0)
                    break;
            }
            // Names equal but for letter case stand together, in any order among themselves.
            for (size_t i = m_next + 1;
                 i < count && compareIgnoringAsciiCase(name(i), item) == 0; ++i)
                if (name(i) == item)
                    return m_sumOf[i];
        }
        if (!m_hashed) {
            m_hashed = true;
            if (m_folded.isEmpty())
                makeFolded();
            m_exact.reserve(qsizetype(count));
            for (size_t i = 0; i < count; ++i)
                if (!name(i).starts_with(kByteOrderMark))
                    m_exact.insert(view(name(i)), m_sumOf[i]);
        }
        if (const auto at = m_exact.constFind(utf8); at != m_exact.cend())
            return *at;
        m_folding.clear();
        appendFolded(utf8, m_folding);
        return m_folded.value(QByteArrayView(m_folding), -1);
    }

private:
    std::string_view name(size_t i) const
    {
        return {m_names.constData() + m_nameAt[i], size_t(m_nameAt[i + 1] - m_nameAt[i])};
    }
    std::string_view fold(size_t i) const
    {
        return {m_folds.constData() + m_foldAt[i], size_t(m_foldAt[i + 1] - m_foldAt[i])};
    }
    static QByteArrayView view(std::string_view s) { return {s.data(), qsizetype(s.size())}; }
    // One sum for the names that fold alike, numbered as their first product comes.
    void makeFolded()
    {
        const size_t count = m_nameAt.size() - 1;
        const bool numbered = m_sumOf.size() == count;
        m_folded.reserve(qsizetype(count));
        for (size_t i = 0; i < count; ++i) {
            auto at = m_folded.constFind(view(fold(i)));
            if (at == m_folded.cend())
                at = m_folded.insert(view(fold(i)), numbered ? m_sumOf[i] : m_sums++);
            if (!numbered)
                m_sumOf.push_back(*at);
        }
    }

    QByteArray m_names;
    QByteArray m_folds;
    std::vector<qsizetype> m_nameAt;  // where each name starts, and the end
    std::vector<qsizetype> m_foldAt;
    std::vector<qsizetype> m_sumOf;
    qsizetype m_sums = 0;
    size_t m_next = 0;
    bool m_hashed = false;
    QHash<QByteArrayView, qsizetype> m_exact;
    QHash<QByteArrayView, qsizetype> m_folded;
    QByteArray m_folding;
};

// A GROUP BY key as SQLite compares it under a NOCASE column: nulls alike; texts alike when of
// one length and equal but for ASCII letter case (up to a NUL byte, where the comparison stops).
class GroupKey {
public:
    bool sameAs(db::Rows& r, int column) const
    {
        using Stored = db::Rows::Stored;
        const Stored type = r.stored(column);
        if (!m_set)
            return false;
        const auto number = [](Stored t) { return t == Stored::Integer || t == Stored::Real; };
        if (number(type) && number(m_type))
            return type == Stored::Integer && m_type == Stored::Integer
                       ? r.integer(column) == m_whole
                       : r.real(column) == m_number;
        if (type != m_type)
            return false;
        if (type == Stored::Null)
            return true;
        const QByteArrayView bytes = r.utf8(column);
        if (bytes.size() != qsizetype(m_bytes.size()))
            return false;
        if (type == Stored::Blob)
            return bytes == this->bytes();
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const char c = m_bytes[size_t(i)];
            if (asciiLower(c) != asciiLower(bytes[i]))
                return false;
            if (c == 0)
                return true;
        }
        return true;
    }
    // The bytes of a text or blob key.
    QByteArrayView bytes() const
    {
        return QByteArrayView(m_bytes.data(), qsizetype(m_bytes.size()));
    }
    void take(db::Rows& r, int column)
    {
        m_set = true;
        m_type = r.stored(column);
        m_bytes.clear();
        m_number = 0;
        m_whole = 0;
        if (m_type == db::Rows::Stored::Text || m_type == db::Rows::Stored::Blob) {
            const QByteArrayView bytes = r.utf8(column);
            m_bytes.assign(bytes.begin(), bytes.end());
        } else if (m_type != db::Rows::Stored::Null) {
            m_number = r.real(column);
            m_whole = r.integer(column);
        }
    }

private:
    bool m_set = false;
    db::Rows::Stored m_type = db::Rows::Stored::Null;
    std::string m_bytes;
    double m_number = 0;
    qint64 m_whole = 0;
};

// The lines of one line table (ITEM, sign text, k, the part of the period a line falls in: 0
// before it, 1 within it, null after it; its quantity and, with `bought`, its amount) added to
// the sums of the products they name. They come in the
// order of the table's item index: each run of an item and sign text is summed as SUM() over
// that GROUP BY sums it, then counted in its product's sums, so that every figure is the same
// sum in the same order as the grouped statement gave, without the cost of its groups.
bool addLines(const db::Books& books, const years::ItemLines& lines, const QVariantList& values,
              bool bought, NameIndex& names, std::vector<KindSums>& sums, QString* error)
{
    db::Rows r(books.db(), lines.sql, values);
    names.rewind();
    const bool signs = lines.signs;
    GroupKey item, sign;
    qint64 k = -1;
    bool open = false;
    std::array<db::Sum, 4> run{};  // before, within; the amounts before, within
    const auto close = [&] {
        if (!open)
            return true;
        open = false;
        if (std::any_of(run.begin(), run.end(), [](const db::Sum& s) { return s.overflow; }))
            return false;
        if (k >= 0 && k < 6) {
            if (const qsizetype at = names.find(item.bytes()); at >= 0) {
                KindSums& s = sums[size_t(at)];
                s.before[size_t(k)] += run[0].value();
                s.within[size_t(k)] += run[1].value();
                // A minus purchase line is a return: its amount buys nothing.
                if (bought && k == int(StockLines::Purchase)) {
                    s.amountBefore += run[2].value();
                    s.amountWithin += run[3].value();
                }
            }
        }
        run = {};
        return true;
    };
    const auto overflow = [&] {
        if (error)
            *error = db::Sum::overflowError();
        return false;
    };
    while (r.next()) {
        // The grouped sums added 0 for a line outside their part, which changes no sum: such a
        // line is passed over, as is the group of such lines alone.
        if (r.isNull(3))
            continue;
        if (!open || !item.sameAs(r, 0) || (signs && !sign.sameAs(r, 1))) {
            if (!close())
                return overflow();
            item.take(r, 0);
            if (signs)
                sign.take(r, 1);
            k = r.integer(2);
            open = true;
        }
        const auto part = size_t(r.integer(3));
        r.addTo(4, run[part]);
        if (bought)
            r.addTo(5, run[2 + part]);
    }
    if (!r.ok()) {
        if (error)
            *error = r.error();
        return false;
    }
    return close() || overflow();
}

// Quantity and free quantity of every line of the working year that names one of `products`
// (letter case ignored), the period split on the bill date, for each product in their order;
// `product` narrows the lines to those the database finds by that name. One read of each line
// table for every report that reads stock figures.
std::optional<std::vector<KindSums>> kindSums(const db::Books& books,
                                              const std::vector<StockProduct>& products,
                                              const Period& period,
                                              const std::optional<QString>& product, bool amounts,
                                              QString* error)
{
    // One sum for the names that fold alike.
    NameIndex names(products);
    std::vector<KindSums> sums(size_t(names.sums()));
    const std::vector<qsizetype>& sumOf = names.sumOf();
    auto figuresInOrder = [&] {
        // Sums are numbered as their first product comes: with a sum for each product they
        // are in the products' order already.
        if (sums.size() == products.size())
            return std::move(sums);
        std::vector<KindSums> ordered;
        ordered.reserve(products.size());
        for (qsizetype at : sumOf)
            ordered.push_back(sums[size_t(at)]);
        return ordered;
    };
    const QString from = iso(period.from);
    QString to = iso(period.to);
    QString before = QStringLiteral("%1 < ?").arg(QString::fromLatin1(kDay));
    QString within = QStringLiteral("%1 BETWEEN ? AND ?").arg(QString::fromLatin1(kDay));
    if (from.size() == 10 && to.size() == 10) {
        // A day's texts are those that begin with it: with ISO days for bounds the whole text
        // compares as its day does, uncut, and is up to the last day when below the text that
        // follows every text of that day (its last character one higher).
        before = QStringLiteral("BILL_DT COLLATE BINARY < ?");
        within = QStringLiteral("BILL_DT COLLATE BINARY >= ? AND BILL_DT COLLATE BINARY < ?");
        to[9] = QChar(char16_t(to[9].unicode() + 1));
    }
    // Which part of the period a line falls in (none after it), then what it adds there.
    const QString quantities = QStringLiteral(
                                   "CASE WHEN %1 THEN 0 WHEN %2 THEN 1 END, COALESCE(QTY, 0) + "
                                   "COALESCE(DIT_SL, 0)")
                                   .arg(before, within);
    const QString purchaseAmounts = quantities + QStringLiteral(", AMOUNT");
    const auto statements = years::stockItemLinesSql(
        books,
        [&](StockLines own) {
            return amounts && own == StockLines::Purchase ? purchaseAmounts : quantities;
        },
        product ? QStringLiteral("ITEM = ?") : QString());
    for (const years::ItemLines& lines : statements) {
        const bool bought = amounts && lines.own == StockLines::Purchase;
        QVariantList values{from, from, to};
        if (product)
            values << *product;
        if (!addLines(books, lines, values, bought, names, sums, error))
            return std::nullopt;
    }
    return figuresInOrder();
}

StockFigures figuresOf(const StockProduct& p, const KindSums& s, const QString& unitChoice)
{
    const Conversion c = conversionOf(p, unitChoice);
    auto unit = [&](double q) { return inReportUnit(q, p, c); };
    StockFigures f;
    f.opening =
        unit(p.opening + s.in(s.before) - s.out(s.before) - s.before[int(StockLines::StockOut)]);
    f.in = unit(s.in(s.within));
    f.out = unit(s.out(s.within));
    f.breakage = unit(s.within[int(StockLines::StockOut)]);
    return f;
}

}  // namespace

bool showsAltUnit(const QString& unitChoice)
{
    return unitChoice == QLatin1String("ALT. UNIT");
}

double inReportUnit(double quantity, const StockProduct& p, const QString& unitChoice)
{
    return inReportUnit(quantity, p, conversionOf(p, unitChoice));
}

bool convertsUnit(const StockProduct& p, const QString& unitChoice)
{
    return conversionOf(p, unitChoice) != Conversion::None;
}

QString reportUnit(const StockProduct& p, const QString& unitChoice)
{
    return showsAltUnit(unitChoice) ? p.altUnit : p.mainUnit;
}

QString stockText(double quantity)
{
    return format::amountText(quantity);
}

std::optional<std::vector<StockProduct>> stockProducts(const db::Books& books, const QString& scope,
                                                       const QString& name, QString* error)
{
    QString where;
    if (scope == QLatin1String("PRODUCT"))
        where = QStringLiteral(" WHERE SG_NAME = ?");
    else if (scope == QLatin1String("BRAND"))
        where = QStringLiteral(" WHERE DBRAND = ?");
    else if (scope == QLatin1String("GROUP"))
        where = QStringLiteral(" WHERE GR_NAME = ?");
    db::Rows r(books.db(),
               QStringLiteral("SELECT %1 FROM %2%3 ORDER BY SG_NAME")
                   .arg(QString::fromLatin1(kProductColumns), books.table(QStringLiteral("SCHEEM")),
                        where),
               where.isEmpty() ? QVariantList{} : QVariantList{name});
    std::vector<StockProduct> products;
    if (where.isEmpty()) {
        // Room for every product first: a list of thousands is not copied as it grows.
        db::Rows count(
            books.db(),
            QStringLiteral("SELECT count(*) FROM %1").arg(books.table(QStringLiteral("SCHEEM"))));
        if (count.next())
            products.reserve(size_t(std::max<qint64>(count.integer(0), 0)));
        if (!count.ok()) {
            if (error)
                *error = count.error();
            return std::nullopt;
        }
    }
    while (r.next())
        products.push_back(productOf(r));
    if (!r.ok()) {
        if (error)
            *error = r.error();
        return std::nullopt;
    }
    return products;
}

std::optional<std::vector<StockFigures>> stockFigures(const db::Books& books,
                                                      const std::vector<StockProduct>& products,
                                                      const Period& period,
                                                      const QString& unitChoice, QString* error)
{
    const std::optional<QString> one =
        products.size() == 1 ? std::optional<QString>(products.front().name) : std::nullopt;
    const auto sums = kindSums(books, products, period, one, false, error);
    if (!sums)
        return std::nullopt;
    std::vector<StockFigures> figures;
    figures.reserve(products.size());
    for (size_t i = 0; i < products.size(); ++i)
        figures.push_back(figuresOf(products[i], (*sums)[i], unitChoice));
    return figures;
}

std::optional<std::vector<StockValuation>> stockValuations(
    const db::Books& books, const std::vector<StockProduct>& products, const Period& period,
    QString* error)
{
    const auto sums = kindSums(books, products, period, std::nullopt, true, error);
    if (!sums)
        return std::nullopt;
    std::vector<StockValuation> valuations;
    valuations.reserve(products.size());
    for (size_t i = 0; i < products.size(); ++i) {
        const StockProduct& p = products[i];
        const KindSums& s = (*sums)[i];
        const StockFigures f = figuresOf(p, s, QString());
        valuations.push_back({p.opening, s.before[int(StockLines::Purchase)],
                              s.within[int(StockLines::Purchase)], s.amountBefore, s.amountWithin,
                              f.in, f.closing(), p.openingValue});
    }
    return valuations;
}

}  // namespace lekha::books
