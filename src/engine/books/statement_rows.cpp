#include "engine/books/statement_rows.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/books/bills.h"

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
    v.closing = closingBalance(s.opening + v.period);  // s.closing(), the postings summed once
    v.debitTotalText = format::amountText(v.period.debit);
    v.creditTotalText = format::amountText(v.period.credit);
    return v;
}

StatementRow postingRow(const PostedRow& p, QStringList cells, LedgerTypes family)
{
    StatementRow row{std::move(cells), std::nullopt};
    if (const auto kind = documentKindOf(p.type, family))
        row.document = DocumentRef{*kind, p.voucher};
    return row;
}

// A statement's postings with their running balances; a row's texts are made when it is read.
class PostingRows : public RowSource {
public:
    // The account ledger: amounts in the amount text, the balance as an amount, the narration
    // last. The bank book: amounts "#,##,###.00", the balance with its side, the account last.
    enum class Look { Ledger, Bank };

    PostingRows(Postings postings, const Sides& opening, Look look)
        : m_postings(std::move(postings)), m_look(look)
    {
        m_marks.reserve(m_postings.size() / kMark + 1);
        Sides running = opening;
        for (size_t i = 0; i < m_postings.size(); ++i) {
            if (i % kMark == 0)
                m_marks.push_back(running);
            running += {m_postings.debit(i), m_postings.credit(i)};
        }
        m_closing = running;
    }

    const Sides& closing() const { return m_closing; }

    size_t size() const override { return m_postings.size(); }

    QStringList cells(size_t row) const override { return cellsOf(row, kCells); }

    QString cell(size_t row, int col) const override
    {
        if (row >= m_postings.size())
            return {};
        const Postings& p = m_postings;
        const bool ledger = m_look == Look::Ledger;
        switch (col) {
            case 0:
                return dayText(p.date(row));
            case 1:
                return p.type(row);
            case 2:
                return QString::number(p.voucher(row));
            case 3:
                return p.opposite(row);
            case 4:
                return ledger ? format::amountText(p.debit(row)) : bookAmount(p.debit(row));
            case 5:
                return ledger ? format::amountText(p.credit(row)) : bookAmount(p.credit(row));
            case 6: {
                const Balance b = closingBalance(runningAt(row));
                return ledger ? format::amountText(b.amount) : b.maskedText();
            }
            case 7:
                return ledger ? p.narration(row) : p.account(row);
            default:
                return {};
        }
    }

    std::optional<DocumentRef> document(size_t row) const override
    {
        if (row >= m_postings.size())
            return std::nullopt;
        const LedgerTypes family =
            m_look == Look::Ledger ? LedgerTypes::AccountLedger : LedgerTypes::ItemsAndBank;
        if (const auto kind = documentKindOf(m_postings.type(row), family))
            return DocumentRef{*kind, m_postings.voucher(row)};
        return std::nullopt;
    }

private:
    static constexpr int kCells = 8;
    // A balance is kept every kMark rows only: a year's ledger then writes no balance a row, and
    // a row's is summed on from its mark in the order of the first pass, the same to the bit.
    static constexpr size_t kMark = 64;

    Sides runningAt(size_t row) const
    {
        Sides running = m_marks[row / kMark];
        for (size_t i = row - row % kMark; i <= row; ++i)
            running += {m_postings.debit(i), m_postings.credit(i)};
        return running;
    }

    Postings m_postings;
    std::vector<Sides> m_marks;  // before each kMark-th posting, openings included
    Sides m_closing;
    Look m_look;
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

StatementView accountLedgerView(Statement s, bool totalRow)
{
    StatementView v = frame(s);
    v.openingText = v.opening.text();
    v.closingText = v.closing.text();
    auto postings =
        std::make_shared<PostingRows>(std::move(s.postings), s.opening, PostingRows::Look::Ledger);
    const Sides running = postings->closing();
    v.rows.append(std::move(postings));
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

// The total labels of the bank book and the ledger with items: "##,#0.00".
void threesTotals(StatementView& v)
{
    v.debitTotalText = format::threesText(v.period.debit);
    v.creditTotalText = format::threesText(v.period.credit);
}

StatementView bankBookView(Statement s)
{
    StatementView v = frame(s);
    threesTotals(v);
    v.openingText = v.opening.maskedText();
    v.closingText = v.closing.maskedText();
    v.rows.append(
        std::make_shared<PostingRows>(std::move(s.postings), s.opening, PostingRows::Look::Bank));
    v.postingRows = int(v.rows.size());
    return v;
}

StatementView ledgerWithItemsView(const ItemStatement& s)
{
    StatementView v = frame(s.statement);
    threesTotals(v);
    v.openingText = v.opening.maskedText();
    v.closingText = v.closing.maskedText();
    Sides running = s.statement.opening;
    auto summary = [&v](const QString& caption, const QString& amount) {
        QStringList cells = emptyCells(12);
        cells[5] = caption;
        cells[6] = amount;
        v.rows.push_back({cells, std::nullopt});
    };
    format::SharedTexts amountCell(&bookAmount);
    DayTexts day;
    for (size_t i = 0; i < s.statement.postings.size(); ++i) {
        const PostedRow p = s.statement.postings[i];
        running += {p.debit, p.credit};
        const QString balance = closingBalance(running).maskedText();

        const auto kind = documentKindOf(p.type, LedgerTypes::ItemsAndBank);
        const auto bill =
            kind && billTablesOf(*kind) ? s.bills.find({*kind, p.voucher}) : s.bills.end();
        if (bill == s.bills.end() || bill->second.lines.empty()) {
            QStringList cells = emptyCells(12);
            cells[0] = day(p.date);
            cells[1] = p.type;
            cells[2] = QString::number(p.voucher);
            cells[3] = p.opposite;
            cells[8] = amountCell(p.debit);
            cells[9] = amountCell(p.credit);
            cells[10] = balance;
            cells[11] = p.narration;
            v.rows.push_back(postingRow(p, cells, LedgerTypes::ItemsAndBank));
            continue;
        }
        // A bill's lines begin on its posting's row; the posting's amounts and the balance stand
        // on the bill's last row, its "Net Amount" row.
        const DocumentRef document{*kind, p.voucher};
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
            v.rows.push_back({l, document});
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
            summary(QStringLiteral("Net Amount"), money::plainText(issuedAmount(h->net)));
        }
        // The bill counts as its posting did in the books (a bill paid in part at the counter by
        // its dues), each side in the sums' own text.
        QStringList& last = v.rows.writable(v.rows.size() - 1).cells;
        last[8] = p.debit != 0 ? money::plainText(p.debit) : QString();
        last[9] = p.credit != 0 ? money::plainText(p.credit) : QString();
        last[10] = balance;
    }
    v.postingRows = int(v.rows.size());
    // No posting, no end row: the grid keeps its row numbers and headings only.
    if (s.statement.postings.empty())
        return v;
    QStringList end = emptyCells(12);
    end[0] = QStringLiteral("END");
    v.rows.push_back({end, std::nullopt});
    return v;
}

}  // namespace lekha::books
