#include "engine/books/statement_rows.h"

#include "engine/shell/format.h"
#include "engine/shell/money.h"

namespace lekha::books {

namespace {

QString dayText(const QDate& d)
{
    return d.toString(QStringLiteral("dd-MM-yyyy"));
}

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

// Most postings leave one side at zero: its text needs no working out.
QString amountCell(double amount)
{
    static const QString zero = format::amountText(0);
    return amount == 0 ? zero : format::amountText(amount);
}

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
    for (const PostedRow& p : s.postings) {
        running += {p.debit, p.credit};
        v.rows.push_back(
            postingRow(p, {dayText(p.date), p.type, QString::number(p.voucher), p.opposite,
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
    for (const PostedRow& p : s.postings) {
        running += {p.debit, p.credit};
        v.rows.push_back(postingRow(p, {dayText(p.date), p.type, QString::number(p.voucher),
                                        p.opposite, bookAmount(p.debit), bookAmount(p.credit),
                                        closingBalance(running).maskedText(), p.account}));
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
    for (const PostedRow& p : s.statement.postings) {
        running += {p.debit, p.credit};
        QStringList cells = emptyCells(12);
        cells[0] = dayText(p.date);
        cells[1] = p.type;
        cells[2] = QString::number(p.voucher);
        cells[3] = p.opposite;
        cells[8] = bookAmount(p.debit);
        cells[9] = bookAmount(p.credit);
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
