#include "engine/registers/lists/transaction_list.h"

#include "engine/books/signed_lines.h"
#include "engine/db/database.h"
#include "engine/db/rows.h"
#include "engine/entry/bill_rows.h"
#include "engine/entry/document.h"
#include "engine/registers/lists/list_kinds.h"
#include "engine/shell/format.h"
#include "engine/shell/money.h"

#include <QSqlError>
#include <QSqlQuery>

#include <memory>

namespace lekha::registers {

namespace {

constexpr int kCells = 9;  // DATE to AMOUNT

struct Line {
    qint64 number = 0;
    QDate date;
    QString remark;
    QString party;
    QString item;
    double qty = 0;
    QString unit;
    std::optional<double> taxRate;  // none for a null
    std::optional<double> tax;
    double rate = 0;
    double amount = 0;                // signed, on the kind's side or at the rate before discount
    double discount = 0;              // what the document's net takes off `amount`
    double lineDiscount = 0;          // the line's own discount, whichever side it falls on
    std::optional<double> storedNet;  // the document's NET_AMOUNT; none without a header
};

struct Sundry {
    QString name;
    QString text;  // DES4 as stored
    double amount = 0;
    bool adds = false;
};

QString plainOrBlank(const std::optional<double>& v)
{
    return v ? QString::number(*v, 'g', 15) : QStringLiteral(" ");
}

QString plain(double v)
{
    return QString::number(v + 0.0, 'g', 15);
}

// A total as plain number text; nothing for a total that holds no value yet.
QString plainTotal(const std::optional<double>& v)
{
    return v ? money::plainText(*v) : QString();
}

// The list's rows: a line's row keeps the line and makes its texts when read; the closing and
// summary rows hold their texts.
class ListRows : public books::RowSource {
public:
    size_t size() const override { return m_rows.size(); }

    QStringList cells(size_t row) const override { return cellsOf(row, kCells); }

    QString cell(size_t row, int col) const override
    {
        if (row >= m_rows.size() || col < 0 || col >= kCells)
            return {};
        const Row& r = m_rows[row];
        if (r.line < 0)
            return r.texts.value(col);
        const Line& l = m_lines[size_t(r.line)];
        switch (col) {
            case 0:
                return r.first && l.date.isValid() ? l.date.toString(QStringLiteral("dd-MM-yyyy"))
                                                   : QString();
            case 1:
                return r.first ? numberCell(l.remark, l.number) : QString();
            case 2:
                return r.first ? l.party : QString();
            case 3:
                return l.item;
            case 4:
                return wholeGrouped(l.qty) + u' ' + l.unit;
            case 5:
                return plainOrBlank(l.taxRate);
            case 6:
                return plainOrBlank(l.tax);
            case 7:
                return format::threesMaskText(l.rate);
            default:
                return format::threesMaskText(l.amount);
        }
    }

    std::optional<books::DocumentRef> document(size_t) const override { return std::nullopt; }

    void grow(int rows)
    {
        if (int(m_rows.size()) < rows)
            m_rows.resize(size_t(rows));
    }
    QStringList& texts(int r)
    {
        QStringList& t = m_rows[size_t(r - 1)].texts;
        while (t.size() < kCells)
            t << QString();
        return t;
    }
    void line(int r, Line l, bool first)
    {
        m_rows[size_t(r - 1)].line = qint32(m_lines.size());
        m_rows[size_t(r - 1)].first = first;
        m_lines.push_back(std::move(l));
    }

private:
    struct Row {
        qint32 line = -1;  // else a closing or summary row
        bool first = false;
        QStringList texts;
    };
    std::vector<Row> m_rows;
    std::vector<Line> m_lines;
};

class Builder {
public:
    explicit Builder(ListSheet& out) : m_out(out), m_rows(std::make_shared<ListRows>()) {}

    void set(int r, int col, const QString& text)
    {
        grow(r);
        m_rows->texts(r)[col - 1] = text;
    }
    void line(int r, Line l, bool first)
    {
        grow(r);
        m_rows->line(r, std::move(l), first);
    }
    void opens(int r, qint64 number)
    {
        grow(r);
        m_out.opens[size_t(r - 1)] = number;
    }
    // The rows into the list, once they are all laid out.
    void finish() { m_out.sheet.rows.append(std::move(m_rows)); }

private:
    void grow(int r)
    {
        m_rows->grow(r);
        if (int(m_out.opens.size()) < r)
            m_out.opens.resize(size_t(r), 0);
    }

    ListSheet& m_out;
    std::shared_ptr<ListRows> m_rows;
};

std::optional<std::vector<Sundry>> sundriesOf(QSqlDatabase& db, const entry::DocKind& kind,
                                              qint64 number, QString* error)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!db::run(q,
                 QStringLiteral("SELECT DES1, DES4, DES5 FROM %1 WHERE %2 = ? ORDER BY rowid")
                     .arg(db::yt(QString::fromLatin1(kind.sundryTable)),
                          QString::fromLatin1(kind.numberColumn)),
                 {number}, error))
        return std::nullopt;
    std::vector<Sundry> rows;
    while (q.next()) {
        // The amount as the document's own net took it.
        const QString text = q.value(1).toString();
        rows.push_back({q.value(0).toString(), text, money::r2(entry::sundryAmount(text)),
                        q.value(2).toString() == QLatin1String(entry::kAdditive)});
    }
    return rows;
}

}  // namespace

ListSheet transactionList(QSqlDatabase& db, const entry::DocKind* kind, const books::Period& period,
                          const QString& party, const ListSettings& settings, ListBuild build)
{
    const bool rebuilt = build == ListBuild::PartyRebuild;
    ListSheet out;
    out.sheet.headings = {QStringLiteral("SL"),           QStringLiteral("DATE"),
                          QStringLiteral("VCH/BILL NO"),  QStringLiteral("PARTICULARS"),
                          QStringLiteral("ITEM DETAILS"), QStringLiteral("UNIT"),
                          QStringLiteral("TAX % "),       QStringLiteral("TAX AMOUNT"),
                          QStringLiteral("UNIT RATE"),    QStringLiteral("AMOUNT")};
    const QString who = format::trimBlanks(party);
    const QString lines = kind ? books::signedLines(*kind) : QString();
    const QString number = kind ? QString::fromLatin1(kind->numberColumn) : QString();
    const QString header = kind ? entry::kindTable(*kind, kind->headerTable) : QString();
    QString error;

    // A minus line shows and counts negative; a document's net is the one its header stores.
    // The lines of one document come in their own order, whichever way the numbers run.
    const QString columns =
        QStringLiteral(
            "l.%1, l.BILL_DT, l.BL_REM, l.WT_NAME, l.ITEM, l.SIGNED_QTY, l.DIST_unit, "
            "l.TAX, l.SIGNED_TAX, l.RATE, l.DBFD_RATE, l.SIGNED_AMOUNT, l.SIGNED_DISCOUNT, "
            "l.SIGNED_LINE_DISCOUNT, (SELECT h.NET_AMOUNT FROM %2 h WHERE h.%1 = l.%1 "
            "ORDER BY h.rowid LIMIT 1)")
            .arg(number, header);
    const QString rest =
        QStringLiteral(
            "FROM %1 l WHERE l.BILL_DT BETWEEN ? AND ? "
            "AND (COALESCE(?, '') = '' OR l.WT_NAME = ?) ORDER BY l.%2 %3, l.rowid")
            .arg(lines, number, settings.ascending ? QString() : QStringLiteral("DESC"));
    // The lines as read, one value fetch a row; laid out below in the statement's order.
    std::vector<Line> read;
    std::vector<quint32> order;
    if (kind) {
        QString lastDateText;
        QDate lastDate;
        const auto readLine = [&](db::Rows& row) {
            Line& l = read.emplace_back();
            l.number = row.integer(0);
            const QString dateText = row.text(1);
            if (dateText.isNull() || dateText != lastDateText) {
                lastDate = QVariant(dateText).toDate();
                lastDateText = dateText;
            }
            l.date = lastDate;
            l.remark = row.text(2);
            l.party = row.text(3);
            l.item = row.text(4);
            l.qty = row.number(5).value_or(0);
            l.unit = row.text(6);
            if (!row.isNull(7))
                l.taxRate = row.number(7).value_or(0);
            if (!row.isNull(8))
                l.tax = row.number(8).value_or(0);
            const double storedRate = row.number(9).value_or(0);
            const double rateBefore = row.number(10).value_or(0);
            l.rate = settings.rateBeforeDiscount ? rateBefore : storedRate;
            // A stored amount is already in paise; only the product is rounded.
            l.amount = settings.rateBeforeDiscount ? money::r2(rateBefore * l.qty)
                                                   : row.number(11).value_or(0);
            l.lineDiscount = row.number(13).value_or(0);
            // At the rate before discount every kind's discount is still to come off.
            l.discount = settings.rateBeforeDiscount ? l.lineDiscount : row.number(12).value_or(0);
            if (!row.isNull(14))
                l.storedNet = row.number(14);
        };
        if (!db::Rows::readEach(db, columns, rest, QVariantList{period.from, period.to, who, who},
                                readLine, order, &error)) {
            out.sheet.error = error;
            return out;
        }
    }

    Builder b(out);
    int r = 1;
    bool anyDocument = false;
    qint64 current = 0;
    double amountTotal = 0, discountTotal = 0, lineDiscountTotal = 0;
    // No value until a line of the first document carries a tax amount; 0 after each document.
    std::optional<double> taxTotal;
    std::optional<double> storedNet;
    double listDiscount = 0, listTax = 0, listAdded = 0, grandTotal = 0;

    // The closing rows of the document `current` from row r on; r is left on the next free row.
    auto close = [&](bool last) -> bool {
        const double tax = taxTotal.value_or(0);
        b.set(r, 6, QStringLiteral("TOTAL"));
        b.set(r, 7, plainTotal(taxTotal));
        b.set(r, 8, QStringLiteral("TOTAL"));
        // The amount total holds no value in a list without documents.
        const std::optional<double> amount =
            anyDocument ? std::optional<double>(amountTotal) : std::nullopt;
        b.set(r, 9, last && !rebuilt ? format::amountText(amountTotal) : plainTotal(amount));
        if (discountTotal > 0) {
            ++r;
            b.set(r, 8, QStringLiteral("DISCOUNT"));
            b.set(r, 9, money::plainText(discountTotal));
        }
        if (tax > 0) {
            ++r;
            b.set(r, 8, QStringLiteral("TAX"));
            b.set(r, 9, money::plainText(tax));
        }
        ++r;
        // The lines' net; the document's last NET AMOUNT is the net it stored, its sundries
        // (listed or not) and its tax as the bill rounded it in there.
        double net = amountTotal + tax - discountTotal;
        const int netRow = r;
        b.set(r, 8, QStringLiteral("NET AMOUNT"));
        ++r;
        // The summary's amounts are before every discount.
        listDiscount += lineDiscountTotal;
        listTax += tax;
        if (settings.sundries && last)
            ++r;  // the last document's sundries stand one row below
        bool sundriesListed = false;
        if (settings.sundries && anyDocument) {
            const auto sundries = sundriesOf(db, *kind, current, &error);
            if (!sundries)
                return false;
            if (!sundries->empty()) {
                b.set(netRow, 9, format::amountText(net));
                sundriesListed = true;
            }
            for (const Sundry& s : *sundries) {
                b.set(r, 8, s.name);
                b.set(r, 9, s.text);
                ++r;
                if (s.adds) {
                    net += s.amount;
                    listAdded += s.amount;
                } else {
                    net -= s.amount;
                    listDiscount += s.amount;
                }
            }
            if (sundriesListed) {
                b.set(r, 8, QStringLiteral("NET AMOUNT"));
                b.set(r, 9, format::amountText(storedNet.value_or(net)));
                ++r;
            }
        }
        if (!sundriesListed)
            b.set(netRow, 9, format::amountText(storedNet.value_or(net)));
        grandTotal += storedNet.value_or(net);
        amountTotal = discountTotal = lineDiscountTotal = 0;
        taxTotal = 0;
        storedNet.reset();
        return true;
    };

    const size_t count = order.empty() ? read.size() : order.size();
    for (size_t i = 0; i < count; ++i) {
        Line& l = read[order.empty() ? i : order[i]];
        bool first = false;
        if (!anyDocument || l.number != current) {
            if (anyDocument && !close(false))
                break;
            anyDocument = true;
            current = l.number;
            first = true;
            if (!isCancelRemark(l.remark))
                b.opens(r, l.number);
        }
        amountTotal += l.amount;
        discountTotal += l.discount;
        lineDiscountTotal += l.lineDiscount;
        if (l.tax)
            taxTotal = taxTotal.value_or(0) + *l.tax;
        storedNet = l.storedNet;
        b.line(r, std::move(l), first);
        first = false;
        ++r;
    }
    if (!error.isEmpty()) {
        out = {};
        out.sheet.error = error;
        return out;
    }
    ++r;
    if (!close(true)) {
        out = {};
        out.sheet.error = error;
        return out;
    }
    r += 2;
    b.set(r, 4, QStringLiteral("GRAND TOTAL"));
    b.set(r, 9, format::amountText(grandTotal));

    // The summary by product.
    r += 2;
    b.set(r, 3, QStringLiteral("HSN CODE"));
    b.set(r, 4, QStringLiteral("PRODUCT"));
    b.set(r, 5, QStringLiteral("QTY."));
    b.set(r, 7, QStringLiteral("TAX AMOUNT"));
    b.set(r, 8, QStringLiteral("TAX %"));
    b.set(r, 9, QStringLiteral("AMOUNT"));
    r += rebuilt ? 4 : 2;
    const QString master = db::yt(QStringLiteral("SCHEEM"));
    const QString summary =
        QStringLiteral(
            "SELECT s.ITEM, s.q, s.f, s.a, s.t, "
            "(SELECT DHSN FROM %1 m WHERE m.SG_NAME = s.ITEM ORDER BY rowid LIMIT 1), "
            "(SELECT TAX FROM %1 m WHERE m.SG_NAME = s.ITEM ORDER BY rowid LIMIT 1), "
            "(SELECT DUN FROM %1 m WHERE m.SG_NAME = s.ITEM ORDER BY rowid LIMIT 1) "
            "FROM (SELECT ITEM, SUM(SIGNED_QTY) AS q, SUM(SIGNED_FREE) AS f, "
            "SUM(SIGNED_RATE_AMOUNT) AS a, SUM(SIGNED_TAX) AS t FROM %2 "
            "WHERE BILL_DT BETWEEN ? AND ? AND (COALESCE(?, '') = '' OR WT_NAME = ?) GROUP BY "
            "ITEM) s "
            "WHERE s.q > 0 ORDER BY s.ITEM")
            .arg(master, lines);
    QSqlQuery p(db);
    p.setForwardOnly(true);
    if (kind && !db::run(p, summary, {period.from, period.to, who, who}, &error)) {
        out = {};
        out.sheet.error = error;
        return out;
    }
    double productAmount = 0, productTax = 0;
    bool anyProduct = false;
    while (kind && p.next()) {
        anyProduct = true;
        const double a = money::r2(p.value(3).toDouble());
        const double t = money::r2(p.value(4).toDouble());
        b.set(r, 3, p.value(5).toString());
        b.set(r, 4, format::trimLeadingBlanks(p.value(0).toString()));
        b.set(r, 8, p.value(6).isNull() ? QString() : plain(p.value(6).toDouble()));
        b.set(r, 5,
              plain(p.value(1).toDouble() + p.value(2).toDouble()) + QStringLiteral("  ") +
                  p.value(7).toString());
        b.set(r, 9, plain(a));
        b.set(r, 7, plain(t));
        productAmount += a;
        productTax += t;
        ++r;
    }
    ++r;
    b.set(r, 4, QStringLiteral("TOTAL"));
    b.set(r, 9, anyProduct ? money::plainText(productAmount) : QString());
    b.set(r, 7, money::plainText(productTax));
    if (listDiscount > 0) {
        ++r;
        b.set(r, 4, QStringLiteral("TOTAL DISCOUNT"));
        b.set(r, 9, money::plainText(listDiscount));
    }
    if (listTax > 0) {
        ++r;
        b.set(r, 4, QStringLiteral("TOTAL TAX"));
        b.set(r, 9, money::plainText(listTax));
    }
    ++r;
    b.set(r, 4, QStringLiteral("NET AMOUNT"));
    b.set(r, 9, money::plainText(productAmount + listTax - listDiscount + listAdded));
    for (int ends = rebuilt ? 2 : 1; ends > 0; --ends) {
        ++r;
        b.set(r, 1, QStringLiteral("END"));
    }
    b.finish();
    return out;
}

}  // namespace lekha::registers
