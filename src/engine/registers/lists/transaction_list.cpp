#include "engine/registers/lists/transaction_list.h"

#include "engine/db/database.h"
#include "engine/entry/document.h"
#include "engine/registers/lists/list_kinds.h"
#include "engine/registers/lists/mask_texts.h"
#include "engine/shell/format.h"
#include "engine/shell/money.h"
#include "engine/shell/typed_number.h"

#include <QSqlError>
#include <QSqlQuery>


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
    QVariant taxRate;
    QVariant tax;
    double rate = 0;
    double amount = 0;
    double discount = 0;
};

struct Sundry {
    QString name;
    double amount = 0;
    bool adds = false;
};

QString storedOrBlank(const QVariant& v)
{
    return v.isNull() ? QStringLiteral(" ") : QString::number(v.toDouble(), 'g', 15);
}

QString plain(double v)
{
    return QString::number(v + 0.0, 'g', 15);
}

class Builder {
public:
    explicit Builder(ListSheet& out) : m_out(out) {}

    // Row r (1 on), made when it does not exist yet.
    QStringList& row(int r)
    {
        while (int(m_out.sheet.rows.size()) < r) {
            m_out.sheet.rows.push_back(emptyRow(kCells));
            m_out.opens.push_back(0);
        }
        return m_out.sheet.rows[size_t(r - 1)].cells;
    }
    void set(int r, int col, const QString& text) { row(r)[col - 1] = text; }
    void opens(int r, qint64 number)
    {
        row(r);
        m_out.opens[size_t(r - 1)] = number;
    }

private:
    ListSheet& m_out;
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
        // A stored amount is money ("1,250.00" is 1250), else the number it begins with.
        const QString text = q.value(1).toString();
        const std::optional<double> amount = shell::groupedNumber(text);
        rows.push_back({q.value(0).toString(),
                        money::r2(amount ? *amount : shell::leadingNumber(text)),
                        q.value(2).toString() == QLatin1String(entry::kAdditive)});
    }
    return rows;
}

}  // namespace

ListSheet transactionList(QSqlDatabase& db, const entry::DocKind* kind, const books::Period& period,
                          const QString& party, const ListSettings& settings)
{
    ListSheet out;
    out.sheet.headings = {QStringLiteral("SL"),           QStringLiteral("DATE"),
                          QStringLiteral("VCH/BILL NO"),  QStringLiteral("PARTICULARS"),
                          QStringLiteral("ITEM DETAILS"), QStringLiteral("UNIT"),
                          QStringLiteral("TAX % "),       QStringLiteral("TAX AMOUNT"),
                          QStringLiteral("UNIT RATE"),    QStringLiteral("AMOUNT")};
    const QString who = format::trimBlanks(party);
    const QString lines = kind ? db::yt(QString::fromLatin1(kind->lineTable)) : QString();
    const QString number = kind ? QString::fromLatin1(kind->numberColumn) : QString();
    QString error;

    QSqlQuery q(db);
    q.setForwardOnly(true);
    const QString sql =
        QStringLiteral(
            "SELECT %1, BILL_DT, BL_REM, WT_NAME, ITEM, QTY, DIST_unit, TAX, DTAX_AMT, "
            "RATE, DBFD_RATE, AMOUNT, DDIS_AMT FROM %2 WHERE BILL_DT BETWEEN ? AND ? "
            "AND (COALESCE(?, '') = '' OR WT_NAME = ?) ORDER BY %1 %3")
            .arg(number, lines, settings.ascending ? QString() : QStringLiteral("DESC"));
    if (kind && !db::run(q, sql, {period.from, period.to, who, who}, &error)) {
        out.sheet.error = error;
        return out;
    }

    Builder b(out);
    MaskTexts mask;
    int r = 1;
    bool anyDocument = false;
    qint64 current = 0;
    double amountTotal = 0, discountTotal = 0, taxTotal = 0;
    double listDiscount = 0, listTax = 0, listAdded = 0, grandTotal = 0;

    // The closing rows of the document `current` from row r on; r is left on the next free row.
    auto close = [&](bool last) -> bool {
        b.set(r, 6, QStringLiteral("TOTAL"));
        b.set(r, 7, format::amountText(taxTotal));
        b.set(r, 8, QStringLiteral("TOTAL"));
        b.set(r, 9, format::amountText(amountTotal));
        if (discountTotal > 0) {
            ++r;
            b.set(r, 8, QStringLiteral("DISCOUNT"));
            b.set(r, 9, format::amountText(discountTotal));
        }
        if (taxTotal > 0) {
            ++r;
            b.set(r, 8, QStringLiteral("TAX"));
            b.set(r, 9, format::amountText(taxTotal));
        }
        ++r;
        double net = amountTotal + taxTotal - discountTotal;
        b.set(r, 8, QStringLiteral("NET AMOUNT"));
        b.set(r, 9, format::amountText(net));
        ++r;
        listDiscount += discountTotal;
        listTax += taxTotal;
        if (settings.sundries && last)
            ++r;  // the last document's sundries stand one row below
        if (settings.sundries && anyDocument) {
            const auto sundries = sundriesOf(db, *kind, current, &error);
            if (!sundries)
                return false;
            for (const Sundry& s : *sundries) {
                b.set(r, 8, s.name);
                b.set(r, 9, format::amountText(s.amount));
                ++r;
                if (s.adds) {
                    net += s.amount;
                    listAdded += s.amount;
                } else {
                    net -= s.amount;
                    listDiscount += s.amount;
                }
            }
            if (!sundries->empty()) {
                b.set(r, 8, QStringLiteral("NET AMOUNT"));
                b.set(r, 9, format::amountText(net));
                ++r;
            }
        }
        grandTotal += net;
        amountTotal = discountTotal = taxTotal = 0;
        return true;
    };

    while (kind && q.next()) {
        Line l;
        l.number = q.value(0).toLongLong();
        l.date = q.value(1).toDate();
        l.remark = q.value(2).toString();
        l.party = q.value(3).toString();
        l.item = q.value(4).toString();
        l.qty = q.value(5).toDouble();
        l.unit = q.value(6).toString();
        l.taxRate = q.value(7);
        l.tax = q.value(8);
        const double storedRate = q.value(9).toDouble();
        const double rateBefore = q.value(10).toDouble();
        l.rate = settings.rateBeforeDiscount ? rateBefore : storedRate;
        // A stored amount is already in paise; only the product is rounded.
        l.amount =
            settings.rateBeforeDiscount ? money::r2(rateBefore * l.qty) : q.value(11).toDouble();
        l.discount = q.value(12).toDouble();

        if (!anyDocument || l.number != current) {
            if (anyDocument && !close(false))
                break;
            anyDocument = true;
            current = l.number;
            b.set(r, 1,
                  l.date.isValid() ? l.date.toString(QStringLiteral("dd-MM-yyyy")) : QString());
            b.set(r, 2, numberCell(l.remark, l.number));
            b.set(r, 3, l.party);
            if (!isCancelRemark(l.remark))
                b.opens(r, l.number);
        }
        b.set(r, 4, l.item);
        b.set(r, 5, wholeGrouped(l.qty) + u' ' + l.unit);
        b.set(r, 6, storedOrBlank(l.taxRate));
        b.set(r, 7, storedOrBlank(l.tax));
        b.set(r, 8, mask(l.rate));
        b.set(r, 9, mask(l.amount));
        amountTotal += l.amount;
        discountTotal += l.discount;
        taxTotal += l.tax.toDouble();
        ++r;
    }
    if (error.isEmpty() && q.lastError().isValid())
        error = q.lastError().text();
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
    r += 2;
    const QString master = db::yt(QStringLiteral("SCHEEM"));
    const QString summary =
        QStringLiteral(
            "SELECT s.ITEM, s.q, s.f, s.a, s.t, "
            "(SELECT DHSN FROM %1 m WHERE m.SG_NAME = s.ITEM ORDER BY rowid LIMIT 1), "
            "(SELECT TAX FROM %1 m WHERE m.SG_NAME = s.ITEM ORDER BY rowid LIMIT 1), "
            "(SELECT DUN FROM %1 m WHERE m.SG_NAME = s.ITEM ORDER BY rowid LIMIT 1) "
            "FROM (SELECT ITEM, SUM(QTY) AS q, SUM(DIT_SL) AS f, "
            "SUM(DBFD_RATE * QTY) AS a, SUM(DTAX_AMT) AS t FROM %2 "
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
    b.set(r, 9, anyProduct ? format::amountText(productAmount) : QString());
    b.set(r, 7, format::amountText(productTax));
    if (listDiscount > 0) {
        ++r;
        b.set(r, 4, QStringLiteral("TOTAL DISCOUNT"));
        b.set(r, 9, format::amountText(listDiscount));
    }
    if (listTax > 0) {
        ++r;
        b.set(r, 4, QStringLiteral("TOTAL TAX"));
        b.set(r, 9, format::amountText(listTax));
    }
    ++r;
    b.set(r, 4, QStringLiteral("NET AMOUNT"));
    b.set(r, 9, format::amountText(productAmount + listTax - listDiscount + listAdded));
    ++r;
    b.set(r, 1, QStringLiteral("END"));
    return out;
}

}  // namespace lekha::registers
