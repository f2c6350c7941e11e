#include "engine/registers/hsn_register.h"

#include "engine/base/money.h"
#include "engine/base/sale_type.h"
#include "engine/base/typed_number.h"
#include "engine/db/database.h"
#include "engine/db/rows.h"
#include "engine/entry/signed_lines.h"
#include "engine/registers/register_kinds.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <tuple>
#include <unordered_map>

namespace lekha::registers {

namespace {

constexpr int kCells = 9;  // HSN to State Tax Amount

struct Key {
    double codeValue;  // codes in the order of the number they begin with
    QString code;
    int path;     // CGST/SGST first
    double rate;  // the lines' own, for a code no product carries; else 0
    bool operator<(const Key& o) const
    {
        return std::tie(codeValue, code, path, rate) <
               std::tie(o.codeValue, o.code, o.path, o.rate);
    }
};

struct Sums {
    double qty = 0;
    double taxable = 0;
    double igst = 0;
    double cgst = 0;
    double sgst = 0;
};

// A stored value as a grouping sees it: null, a number or a text.
struct StoredValue {
    enum Class { Null, Number, Text } kind = Null;
    double value = 0;
    QString text;
    bool operator==(const StoredValue&) const = default;
    // What the value reads as a number: a text by QString::toDouble.
    double number() const { return kind == Number ? value : kind == Text ? text.toDouble() : 0.0; }
};

// A cell's text as the Qt driver gives it; a number (which a text column never holds) as
// SQLite writes it.
QString textOf(const db::Rows::Cell& c)
{
    switch (c.type) {
        case db::Rows::Stored::Null:
            return {};
        case db::Rows::Stored::Integer:
            return QString::number(c.integer);
        case db::Rows::Stored::Real:
            return QString::number(c.real, 'g', 15);
        default:
            return QString::fromUtf8(c.bytes);
    }
}

StoredValue storedValue(const db::Rows::Cell& c)
{
    switch (c.type) {
        case db::Rows::Stored::Null:
            return {};
        case db::Rows::Stored::Integer:
        case db::Rows::Stored::Real:
            return {StoredValue::Number, c.real, {}};
        case db::Rows::Stored::Text:
            return {StoredValue::Text, 0, textOf(c)};
        case db::Rows::Stored::Blob:
            break;
    }
    bool ok = false;
    const QString text = textOf(c);
    const double n = text.toDouble(&ok);
    return ok ? StoredValue{StoredValue::Number, n, {}} : StoredValue{StoredValue::Text, 0, text};
}

// One line's value of a summed column as SQLite's SUM takes it: nothing for a null, a whole
// number kept whole, anything else as a double.
class Addend {
public:
    Addend() = default;
    explicit Addend(const db::Rows::Cell& c)
    {
        if (c.type == db::Rows::Stored::Null)
            return;
        if (c.type == db::Rows::Stored::Integer) {
            m_kind = Whole;
            m_whole = c.integer;
            return;
        }
        m_kind = Real;
        m_real = db::Rows::numberIn(c);
    }
    bool isNull() const { return m_kind == Null; }
    bool isWhole() const { return m_kind == Whole; }
    qint64 whole() const { return m_whole; }
    double real() const { return m_real; }

private:
    enum Class : quint8 { Null, Whole, Real } m_kind = Null;
    union {
        qint64 m_whole = 0;
        double m_real;
    };
};

// A SUM as SQLite adds: every value in doubles beside the whole numbers' exact sum, which is
// the result while every value is a whole number; NULL when every value was null.
class StoredSum {
public:
    void add(const Addend& a)
    {
        if (a.isNull())
            return;
        m_any = true;
        if (a.isWhole()) {
            m_real += double(a.whole());
            if (m_whole && qAddOverflow(m_integer, a.whole(), &m_integer))
                m_whole = false;
            return;
        }
        m_real += a.real();
        m_whole = false;
    }
    double value() const { return !m_any ? 0.0 : m_whole ? double(m_integer) : m_real; }

private:
    bool m_any = false;
    bool m_whole = true;
    qint64 m_integer = 0;
    double m_real = 0;
};

struct StoredGroup {
    QString code;  // null for a null code
    QString type;  // the first four letters of the sale type
    StoredValue rate;
    bool operator==(const StoredGroup& o) const
    {
        // A null code or type is a group apart from an empty one.
        return code == o.code && code.isNull() == o.code.isNull() && type == o.type &&
               type.isNull() == o.type.isNull() && rate == o.rate;
    }
};

struct StoredGroupHash {
    size_t operator()(const StoredGroup& g) const
    {
        return qHashMulti(0, g.code, g.type, int(g.rate.kind), g.rate.value, g.rate.text);
    }
};

struct StoredSums {
    StoredSum qty, taxable, igst, cgst, sgst;
};

// The columns the register reads, in the order of its statement.
enum Column { RowId, Code, Type, Rate, Qty, Taxable, Igst, Cgst, Sgst, kColumns };
constexpr int kSummed = kColumns - Qty;

// A line of a group and its place in the table.
struct GroupLine {
    qint64 rowid;
    std::array<Addend, kSummed> values;  // Qty to Sgst
    const Addend& operator[](Column c) const { return values[size_t(c - Qty)]; }
};

// A group's lines as they came; a grouped query adds them in the order of the table.
struct StoredLines {
    std::vector<GroupLine> lines;
    bool inTableOrder = true;

    StoredSums sums()
    {
        if (!inTableOrder)
            std::sort(lines.begin(), lines.end(),
                      [](const GroupLine& a, const GroupLine& b) { return a.rowid < b.rowid; });
        StoredSums s;
        for (const GroupLine& line : lines) {
            s.qty.add(line[Qty]);
            s.taxable.add(line[Taxable]);
            s.igst.add(line[Igst]);
            s.cgst.add(line[Cgst]);
            s.sgst.add(line[Sgst]);
        }
        return s;
    }
};

using Cells = std::span<const db::Rows::Cell>;

// The group of the line read, as a grouping reads it: the code, the sale type's first four
// letters (as substr counts letters) and the rate as stored.
StoredGroup storedGroup(Cells c)
{
    const db::Rows::Cell& type = c[Type];
    QString letters;
    if (type.type == db::Rows::Stored::Text) {
        qsizetype end = 0;
        for (int n = 0; n < 4 && end < type.bytes.size(); ++n) {
            if (uchar(type.bytes[end++]) >= 0xc0)
                while (end < type.bytes.size() && (uchar(type.bytes[end]) & 0xc0) == 0x80)
                    ++end;
        }
        letters = QString::fromUtf8(type.bytes.first(end));
    } else if (type.type == db::Rows::Stored::Blob) {
        letters = QString::fromUtf8(type.bytes.first(std::min<qsizetype>(type.bytes.size(), 4)));
    } else {
        letters = textOf(type).left(4);
    }
    return {textOf(c[Code]), letters, storedValue(c[Rate])};
}

// The code, sale type and rate of the line before, as stored: the next line with the same
// belongs to the same group without a look-up.
class LastLine {
public:
    bool same(Cells c) const
    {
        return m_group && same(c[Code], m_code) && same(c[Type], m_type) && same(c[Rate], m_rate);
    }
    void take(Cells c, StoredLines* group)
    {
        keep(c[Code], m_code);
        keep(c[Type], m_type);
        keep(c[Rate], m_rate);
        m_group = group;
    }
    StoredLines* group() const { return m_group; }

private:
    struct Kept {
        db::Rows::Stored type = db::Rows::Stored::Null;
        double real = 0;
        std::string bytes;
    };
    static bool same(const db::Rows::Cell& c, const Kept& k)
    {
        if (c.type != k.type)
            return false;
        if (c.type == db::Rows::Stored::Integer || c.type == db::Rows::Stored::Real)
            return c.real == k.real;
        return size_t(c.bytes.size()) == k.bytes.size() &&
               std::memcmp(c.bytes.data(), k.bytes.data(), k.bytes.size()) == 0;
    }
    static void keep(const db::Rows::Cell& c, Kept& k)
    {
        k.type = c.type;
        k.real = c.real;
        k.bytes.assign(c.bytes.data() ? c.bytes.data() : "", size_t(c.bytes.size()));
    }
    Kept m_code, m_type, m_rate;
    StoredLines* m_group = nullptr;
};

// Texts compared by their bytes, null first, as a grouped query orders them.
int compareBytes(const QString& a, const QString& b)
{
    if (a.isNull() || b.isNull())
        return int(b.isNull()) - int(a.isNull());
    return QString::compare(a, b, Qt::CaseSensitive);
}

int compareValues(const StoredValue& a, const StoredValue& b)
{
    if (a.kind != b.kind)
        return int(a.kind) - int(b.kind);
    if (a.kind == StoredValue::Number)
        return a.value < b.value ? -1 : b.value < a.value ? 1 : 0;
    return QString::compare(a.text, b.text, Qt::CaseSensitive);
}

bool groupedBefore(const StoredGroup& a, const StoredGroup& b)
{
    if (const int c = compareBytes(a.code, b.code))
        return c < 0;
    if (const int c = compareBytes(a.type, b.type))
        return c < 0;
    return compareValues(a.rate, b.rate) < 0;
}

// What names a code's rows: the first product carrying it, in the master's order.
struct CodeProduct {
    QString name;
    QString rate;  // its TAX as plain text; empty when it has none
};

std::optional<QHash<QString, CodeProduct>> codeProducts(const db::Books& books, QString* error)
{
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    if (!db::run(q,
                 QStringLiteral("SELECT DHSN, SG_NAME, TAX FROM %1 ORDER BY rowid")
                     .arg(books.table(QStringLiteral("SCHEEM"))),
                 {}, error))
        return std::nullopt;
    QHash<QString, CodeProduct> products;
    while (q.next()) {
        const QString code = q.value(0).toString();
        if (!products.contains(code))
            products.insert(
                code, {q.value(1).toString(),
                       q.value(2).isNull() ? QString() : money::plainText(q.value(2).toDouble())});
    }
    if (!db::allRead(q, error))
        return std::nullopt;
    return products;
}

// The row a sale type's lines count on, its tax kind as the entry reads it: 0 for CGST/SGST, 1
// for IGST.
int rowPath(const QString& saleType)
{
    return entry::taxPath(saleType) == entry::TaxPath::Igst ? 1 : 0;
}

bool hasRegister(ReportType kind)
{
    return billKindOf(kind).has_value();
}

}  // namespace

RegisterSheet hsnRegister(const db::Books& books, ReportType kind, const books::Period& period)
{
    RegisterSheet sheet;
    sheet.headings = {QStringLiteral(" SL"),
                      QStringLiteral("HSN"),
                      QStringLiteral("Description"),
                      QStringLiteral("Total Quantity"),
                      QStringLiteral("Total Value"),
                      QStringLiteral("Rate"),
                      QStringLiteral("Taxable Value"),
                      QStringLiteral("Integrated Tax Amount"),
                      QStringLiteral("Central Tax Amount"),
                      QStringLiteral("State Tax Amount")};
    std::map<Key, Sums> sums;
    QHash<QString, CodeProduct> products;
    if (hasRegister(kind)) {
        QString productError;
        auto codes = codeProducts(books, &productError);
        if (!codes) {
            sheet.error = productError;
            return sheet;
        }
        products = std::move(*codes);
        const entry::DocKind& k = *docKindOf(kind);
        // Summed by code, the sale type's first four letters and the rate as stored (the path
        // rule reads the letters), each group's lines in the order of the table, as a grouped
        // query adds them. The lines are read from the register's index, a group's lines side
        // by side, and put back in table order here: a grouping sort over a year's lines
        // costs more than the scan. The period is checked line by line: the unary plus keeps
        // the planner from seeking the dates through an index that leads with other columns,
        // row by row, which costs more over a year than this scan.
        // A minus line counts negative, as its bill counts it.
        const QString from =
            books::signedLines(k) + QStringLiteral(" WHERE +BILL_DT BETWEEN ? AND ?");
        const QVariantList values{period.from, period.to};
        std::unordered_map<StoredGroup, StoredLines, StoredGroupHash> stored;
        LastLine last;
        QString error;
        const bool read = db::Rows::forEach(
            books.db(),
            QStringLiteral("rowid, D_HSN_CODE, DCLASS, TAX, SIGNED_QTY, SIGNED_TAXABLE, "
                           "SIGNED_TAX, SIGNED_CGST, SIGNED_SGST"),
            from, values,
            [&](Cells c) {
                if (!last.same(c))
                    last.take(c, &stored[storedGroup(c)]);
                StoredLines& g = *last.group();
                GroupLine& line = g.lines.emplace_back();
                line.rowid = c[RowId].integer;
                for (int v = 0; v < kSummed; ++v)
                    line.values[size_t(v)] = Addend(c[size_t(Qty + v)]);
                if (g.lines.size() > 1 && g.lines[g.lines.size() - 2].rowid > line.rowid)
                    g.inTableOrder = false;
            },
            &error);
        if (!read) {
            sheet.error = error;
            return sheet;
        }
        std::vector<std::pair<const StoredGroup*, StoredSums>> groups;
        groups.reserve(stored.size());
        for (auto& [group, lines] : stored)
            groups.emplace_back(&group, lines.sums());
        std::sort(groups.begin(), groups.end(),
                  [](const auto& a, const auto& b) { return groupedBefore(*a.first, *b.first); });
        for (const auto& [group, t] : groups) {
            const QString& code = group->code;
            const int path = rowPath(group->type);
            // A code's lines make one row, whatever their rates; a code no product carries
            // keeps a row for each rate, which its Rate cell names.
            const double rate = products.contains(code) ? 0.0 : group->rate.number();
            Sums& s = sums[{shell::leadingNumber(code), code, path, rate}];
            s.qty += t.qty.value();
            s.taxable += t.taxable.value();
            if (path == 1) {
                s.igst += t.igst.value();
            } else {
                s.cgst += t.cgst.value();
                s.sgst += t.sgst.value();
            }
        }
    }
    for (const auto& [key, s] : sums) {
        const bool igst = key.path == 1;
        // The IGST row's value counts only where its lines carry tax.
        const double total =
            igst ? (money::r2(s.igst) > 0 ? s.taxable + s.igst : 0.0) : s.taxable + s.cgst + s.sgst;
        if (money::r2(total) <= 0)
            continue;
        books::StatementRow row = emptyRow(kCells);
        const auto product = products.constFind(key.code);
        const bool known = product != products.constEnd();
        row.cells[0] = key.code;
        row.cells[1] = known ? product->name : QString();
        row.cells[2] = money::plainText(s.qty);
        row.cells[3] = money::plainText(total);
        row.cells[4] = known ? product->rate : money::plainText(key.rate);
        row.cells[5] = money::plainText(s.taxable);
        if (igst) {
            row.cells[6] = money::plainText(s.igst);
        } else {
            row.cells[7] = money::plainText(s.cgst);
            row.cells[8] = money::plainText(s.sgst);
        }
        sheet.rows.push_back(std::move(row));
    }
    sheet.rows.push_back(emptyRow(kCells));
    sheet.rows.push_back(emptyRow(kCells));
    books::StatementRow end = emptyRow(kCells);
    end.cells[0] = QStringLiteral("END");
    sheet.rows.push_back(std::move(end));
    return sheet;
}

}  // namespace lekha::registers
