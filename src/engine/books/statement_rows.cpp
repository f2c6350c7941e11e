#include "engine/books/statement_rows.h"

#include "engine/shell/format.h"
#include "engine/shell/money.h"

#include <bit>
#include <unordered_map>

namespace lekha::books {

namespace {

// "dd-MM-yyyy" written digit by digit: a format string is parsed again at every call.
QString dayText(const QDate& d)
{
    int year = 0, month = 0, day = 0;
    d.getDate(&year, &month, &day);
    if (!d.isValid() || year < 1000 || year > 9999)
        return d.toString(QStringLiteral("dd-MM-yyyy"));
    const char16_t text[10] = {char16_t(u'0' + day / 10),
                               char16_t(u'0' + day % 10),
                               u'-',
                               char16_t(u'0' + month / 10),
                               char16_t(u'0' + month % 10),
                               u'-',
                               char16_t(u'0' + year / 1000),
                               char16_t(u'0' + year / 100 % 10),
                               char16_t(u'0' + year / 10 % 10),
                               char16_t(u'0' + year % 10)};
    return QString(reinterpret_cast<const QChar*>(text), 10);
}

// The day texts of rows in date order: each day's text is made once and shared by its rows.
class DayTexts {
public:
    const QString& operator()(const QDate& d)
    {
        if (!m_set || d != m_day) {
            m_day = d;
            m_text = dayText(d);
            m_set = true;
        }
        return m_text;
    }

private:
    QDate m_day;
    QString m_text;
    bool m_set = false;
};

StatementView frame(const Statement& s)
{
    StatementView v;
    v.period = s.period();
    v.opening = closingBalance(s.opening);
    v.closing = closingBalance(s.closing());
    v.debitTotalText = format::amountText(v.period.debit);
    v.creditTotalText = format::amountText(v.period.credit);
    return v;
}

StatementRow postingRow(const PostedRow& p, QStringList cells)
{
    StatementRow row{std::move(cells), std::nullopt};
    if (const auto kind = documentKindOf(p.type))
        row.document = DocumentRef{*kind, p.voucher};
    return row;
}

// The texts of a posting's amounts, each worked out once per statement: most postings leave one
// side at zero and many amounts recur.
class AmountTexts {
public:
    explicit AmountTexts(QString (*text)(double)) : m_text(text) {}
    const QString& operator()(double amount)
    {
        // By the bits: -0.0 may read otherwise than 0.0.
        const auto key = std::bit_cast<quint64>(amount);
        auto it = m_texts.find(key);
        if (it == m_texts.end())
            it = m_texts.emplace(key, m_text(amount)).first;
        return it->second;
    }

private:
    QString (*m_text)(double);
    std::unordered_map<quint64, QString> m_texts;
};

QStringList emptyCells(int n)
{
    QStringList cells;
    for (int i = 0; i < n; ++i)
        cells << QString();
    return cells;
}

}  // namespace

QString bookAmount(double amount)
{
    if (amount > 0)
        return format::threesMaskText(amount);
    return QString::number(money::r2(amount), 'f', 2);
}

StatementView accountLedgerView(const Statement& s, bool totalRow)
{
    StatementView v = frame(s);
    v.openingText = v.opening.text();
    v.closingText = v.closing.text();
    v.rows.reserve(s.postings.size() + 3);
    Sides running = s.opening;
    AmountTexts amountCell(&format::amountText);
    DayTexts day;
    for (const PostedRow& p : s.postings) {
        running += {p.debit, p.credit};
        v.rows.push_back(
            postingRow(p, {day(p.date), p.type, QString::number(p.voucher), p.opposite,
                           amountCell(p.debit), amountCell(p.credit),
                           format::amountText(closingBalance(running).amount), p.narration}));
    }
    v.postingRows = int(v.rows.size());
    v.rows.push_back({emptyCells(8), std::nullopt});
    if (totalRow) {
        QStringList total = emptyCells(8);
        total[3] = QStringLiteral("TOTAL");
        total[4] = money::plainText(money::r2(running.debit));
        total[5] = money::plainText(money::r2(running.credit));
        v.rows.push_back({total, std::nullopt});
    }
    QStringList end = emptyCells(8);
    end[0] = QStringLiteral("END");
    v.rows.push_back({end, std::nullopt});
    return v;
}

StatementView bankBookView(const Statement& s)
{
    StatementView v = frame(s);
    v.openingText = v.opening.maskedText();
    v.closingText = v.closing.maskedText();
    Sides running = s.opening;
    AmountTexts amountCell(&bookAmount);
    DayTexts day;
    v.rows.reserve(s.postings.size());
    for (const PostedRow& p : s.postings) {
        running += {p.debit, p.credit};
        v.rows.push_back(postingRow(
            p, {day(p.date), p.type, QString::number(p.voucher), p.opposite, amountCell(p.debit),
                amountCell(p.credit), closingBalance(running).maskedText(), p.account}));
    }
    v.postingRows = int(v.rows.size());
    return v;
}

StatementView ledgerWithItemsView(const ItemStatement& s)
{
    StatementView v = frame(s.statement);
    v.openingText = v.opening.maskedText();
    v.closingText = v.closing.maskedText();
    Sides running = s.statement.opening;
    auto summary = [&v](const QString& caption, const QString& amount) {
        QStringList cells = emptyCells(12);
        cells[5] = caption;
        cells[6] = amount;
        v.rows.push_back({cells, std::nullopt});
    };
    AmountTexts amountCell(&bookAmount);
    DayTexts day;
    for (const PostedRow& p : s.statement.postings) {
        running += {p.debit, p.credit};
        QStringList cells = emptyCells(12);
        cells[0] = day(p.date);
        cells[1] = p.type;
        cells[2] = QString::number(p.voucher);
        cells[3] = p.opposite;
        cells[8] = amountCell(p.debit);
        cells[9] = amountCell(p.credit);
        cells[10] = closingBalance(running).maskedText();
        cells[11] = p.narration;
        const StatementRow posting = postingRow(p, cells);
        v.rows.push_back(posting);

        const auto kind = documentKindOf(p.type);
        if (!kind || !billTablesOf(*kind))
            continue;
        const auto bill = s.bills.find({*kind, p.voucher});
        if (bill == s.bills.end())
            continue;
        for (const BillLine& line : bill->second.lines) {
            QStringList l = emptyCells(12);
            l[0] = dayText(line.date);
            l[1] = p.type;
            l[2] = QString::number(line.billNo);
            l[3] = line.item;
            l[4] = money::plainText(line.rate);
            l[5] = money::plainText(line.qty);
            l[6] = money::plainText(line.amount);
            l[7] = line.site.value_or(QString());
            v.rows.push_back({l, posting.document});
        }
        if (const auto& h = bill->second.header) {
            summary(QStringLiteral("TOTAL"), money::plainText(h->gross));
            if (h->discount > 0)
                summary(QStringLiteral("Disc. ") + money::plainText(h->discountPercent),
                        money::plainText(h->discount));
            if (h->vat > 0)
                summary(QStringLiteral("Vat"), money::plainText(h->vat));
            if (h->freight > 0)
                summary(QStringLiteral("Freight ") + h->freightRate, money::plainText(h->freight));
            summary(QStringLiteral("Net Amount"), money::plainText(h->net));
        }
    }
    v.postingRows = int(v.rows.size());
    QStringList end = emptyCells(12);
    end[0] = QStringLiteral("END");
    v.rows.push_back({end, std::nullopt});
    return v;
}

}  // namespace lekha::books
