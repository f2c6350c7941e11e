#include "engine/registers/hsn_register.h"

#include "engine/db/database.h"
#include "engine/db/rows.h"
#include "engine/entry/sale_type.h"
#include "engine/registers/register_kinds.h"
#include "engine/shell/format.h"
#include "engine/shell/money.h"
#include "engine/shell/typed_number.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>

namespace lekha::registers {

namespace {

constexpr int kCells = 9;  // HSN to State Tax Amount

struct Key {
    double codeValue;  // codes in the order of the number they begin with
    QString code;
    int path;  // CGST/SGST first
    double rate;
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

StoredValue storedValue(db::Rows& r, int c)
{
    if (r.isNull(c))
        return {};
    if (const auto n = r.number(c); n && !r.isText(c))
        return {StoredValue::Number, *n, {}};
    return {StoredValue::Text, 0, r.text(c)};
}

// A SUM as SQLite adds: every value in doubles beside the whole numbers' exact sum, which is
// the result while every value is a whole number; NULL when every value was null.
class StoredSum {
public:
    void add(db::Rows& r, int c)
    {
        if (r.isNull(c))
            return;
        m_any = true;
        if (r.isInteger(c)) {
            const qint64 v = r.integer(c);
            m_real += double(v);
            if (m_whole && qAddOverflow(m_integer, v, &m_integer))
                m_whole = false;
            return;
        }
        m_real += r.real(c);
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

QString money2(double amount)
{
    return QString::number(money::r2(amount) + 0.0, 'f', 2);
}

// The first product's name of each HSN code, in the master's order.
std::optional<QHash<QString, QString>> descriptions(QSqlDatabase& db, QString* error)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!db::run(q,
                 QStringLiteral("SELECT DHSN, SG_NAME FROM %1 ORDER BY rowid")
                     .arg(db::yt(QStringLiteral("SCHEEM"))),
                 {}, error))
        return std::nullopt;
    QHash<QString, QString> names;
    while (q.next()) {
        const QString code = q.value(0).toString();
        if (!names.contains(code))
            names.insert(code, q.value(1).toString());
    }
    return names;
}

bool hasRegister(ReportType kind)
{
    return billKindOf(kind).has_value();
}

}  // namespace

RegisterSheet hsnRegister(QSqlDatabase& db, ReportType kind, const books::Period& period,
                          const QString& item)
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
    if (hasRegister(kind)) {
        const entry::DocKind& k = *docKindOf(kind);
        const QString product = format::trimBlanks(item);
        // Summed by code, the sale type's first four letters and the rate as stored (the path
        // rule reads the letters), in C++: a grouping sort over a year's lines costs more than
        // the scan. The stored groups then add up in the order a grouped query gives them.
        const QString sql =
            QStringLiteral(
                "SELECT D_HSN_CODE, substr(DCLASS, 1, 4), TAX, QTY, DPR_EX_TX_AMT, DTAX_AMT, "
                "D_CGST_AMT, D_SGST_AMT FROM %1 WHERE BILL_DT BETWEEN ? AND ? "
                "AND (COALESCE(?, '') = '' OR ITEM = ?)")
                .arg(db::yt(QString::fromLatin1(k.lineTable)));
        db::Rows r(db, sql, {period.from, period.to, product, product});
        std::unordered_map<StoredGroup, StoredSums, StoredGroupHash> groups;
        while (r.next()) {
            StoredSums& g = groups[{r.text(0), r.text(1), storedValue(r, 2)}];
            g.qty.add(r, 3);
            g.taxable.add(r, 4);
            g.igst.add(r, 5);
            g.cgst.add(r, 6);
            g.sgst.add(r, 7);
        }
        if (!r.ok()) {
            sheet.error = r.error();
            return sheet;
        }
        std::vector<const std::pair<const StoredGroup, StoredSums>*> ordered;
        ordered.reserve(groups.size());
        for (const auto& g : groups)
            ordered.push_back(&g);
        std::sort(ordered.begin(), ordered.end(),
                  [](const auto* a, const auto* b) { return groupedBefore(a->first, b->first); });
        for (const auto* g : ordered) {
            const QString code = g->first.code;
            const entry::TaxPath path = entry::taxPath(g->first.type);
            const StoredSums& t = g->second;
            Sums& s = sums[{shell::leadingNumber(code), code,
                            path == entry::TaxPath::CgstSgst ? 0 : 1, g->first.rate.number()}];
            s.qty += t.qty.value();
            s.taxable += t.taxable.value();
            if (path == entry::TaxPath::Igst) {
                s.igst += t.igst.value();
            } else {
                s.cgst += t.cgst.value();
                s.sgst += t.sgst.value();
            }
        }
    }
    QHash<QString, QString> names;
    if (!sums.empty()) {
        QString error;
        auto read = descriptions(db, &error);
        if (!read) {
            sheet.error = error;
            return sheet;
        }
        names = std::move(*read);
    }
    for (const auto& [key, s] : sums) {
        if (money::r2(s.taxable) <= 0)
            continue;
        books::StatementRow row = emptyRow(kCells);
        const bool igst = key.path == 1;
        row.cells[0] = key.code;
        row.cells[1] = names.value(key.code);
        row.cells[2] = QString::number(s.qty, 'g', 15);
        row.cells[3] = money2(s.taxable + (igst ? s.igst : s.cgst + s.sgst));
        row.cells[4] = QString::number(key.rate, 'g', 15);
        row.cells[5] = money2(s.taxable);
        if (igst) {
            row.cells[6] = money2(s.igst);
        } else {
            row.cells[7] = money2(s.cgst);
            row.cells[8] = money2(s.sgst);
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
