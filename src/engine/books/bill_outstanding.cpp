#include "engine/books/bill_outstanding.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/books/bills.h"
#include "engine/db/database.h"

#include "engine/db/rows.h"

#include <QHash>

#include <memory>
#include <vector>

namespace lekha::books {

OwingParties readOwingParties(const db::Books& books, const Period& period, const QString& party)
{
    OwingParties result;
    // Only an empty box means every debtor: blanks name an account, normally none.
    const QString which = party.isEmpty() ? QStringLiteral("A.AC_GROUP = 'Sundry Debtors'")
                                          : QStringLiteral("A.NAME = ?");
    QVariantList values{period.to};
    if (!party.isEmpty())
        values << format::trimBlanks(party);
    // A bill goes to the first party of its name, letters' case aside; the names are hashed:
    // a wholesaler's debtors are thousands, and a name only needs finding. A bill's party is
    // found by its name as the text columns compare it, once for each account of that name:
    // the accounts read here, not the master searched again for every bill.
    QHash<QString, size_t> at;
    struct Named {
        size_t party = 0;
        int accounts = 0;
    };
    QHash<QString, Named> ofName;
    {
        db::Rows r(
            books.db(),
            QStringLiteral("SELECT A.NAME, COALESCE(A.OP_BAL, 0) - COALESCE(A.OP_BAL_CR, 0), "
                           "COALESCE(SUM(L.CREDIT), 0) FROM %1 A LEFT JOIN %2 L "
                           "ON L.NAME = A.NAME AND L.LRDATE <= ? WHERE %3 "
                           "GROUP BY A.rowid ORDER BY A.NAME, A.rowid")
                .arg(books.table(QStringLiteral("ACCOUNT")), books.table(QStringLiteral("LEDGER")),
                     which),
            values);
        while (r.next()) {
            const bool named = !r.isNull(0);
            const QString account = r.valueText(0);
            const QString folded = account.toCaseFolded();
            auto first = at.constFind(folded);
            if (first == at.constEnd())
                first = at.insert(folded, result.parties.size());
            if (named) {
                Named& n = ofName[db::noCaseKey(account)];
                n.party = *first;
                ++n.accounts;
            }
            result.parties.push_back({account, r.valueReal(1), r.valueReal(2), {}});
        }
        if (!r.ok()) {
            result.error = r.error();
            return result;
        }
    }
    if (result.parties.empty())
        return result;
    // Every bill to the period's end (of the one party's name when one is asked for), with what
    // vouchers settled on it: the rest of its PAYMENT was paid at the counter. A cancelled bill
    // keeps its payment and is no bill of the party's.
    db::Rows r(
        books.db(),
        QStringLiteral("SELECT D.WT_NAME, D.BILL_NO, D.BILL_DT, COALESCE(D.NET_AMOUNT, 0), "
                       "COALESCE(D.PAYMENT, 0), COALESCE(R.settled, 0) FROM %1 D "
                       "LEFT JOIN (%2) R ON R.bill = D.BILL_NO WHERE D.BILL_DT <= ?%3 "
                       "AND COALESCE(D.BREMARK, '') <> 'CANCEL' ORDER BY D.BILL_NO")
            .arg(books.table(QStringLiteral("DSALE")), settledByBillSql(books, BillBook::Sale),
                 party.isEmpty() ? QString() : QStringLiteral(" AND D.WT_NAME = ?")),
        values);
    // A year's bills fall on few days and few names: each date and each name is read once.
    db::TextPool dates;
    std::vector<QDate> dayOf;
    db::TextPool names;
    std::vector<Named> partyOf(1);  // the pool's first: no name, no party
    while (r.next()) {
        const quint32 name = r.pooled(0, names);
        while (partyOf.size() < names.size())
            partyOf.push_back(ofName.value(db::noCaseKey(names[quint32(partyOf.size())])));
        const Named& to = partyOf[name];
        if (to.accounts == 0)
            continue;
        const quint32 date = r.pooled(2, dates);
        while (dayOf.size() < dates.size())
            dayOf.push_back(QDate::fromString(dates[quint32(dayOf.size())].left(10), Qt::ISODate));
        // What its save posted to the party; the settlements are among the credits.
        const double own = money::r2(r.valueReal(4) - r.valueReal(5));
        const double net = r.valueReal(3);
        const OwingBill bill{r.valueInteger(1), dayOf[date], billDues(net, own > 0 ? own : 0),
                             issuedAmount(net)};
        for (int i = 0; i < to.accounts; ++i)
            result.parties[to.party].bills.push_back(bill);
    }
    if (!r.ok())
        result.error = r.error();
    return result;
}

namespace {

qint64 ageOf(const OwingBill& b, const Period& period)
{
    return std::abs(b.date.daysTo(period.to));
}

// A bill of the period younger than the minimum age is not asked for yet: it takes no share of
// the credits and no place in the party's total.
bool tooYoung(const OwingBill& b, const Period& period, double minimumAge)
{
    return b.date >= period.from && double(ageOf(b, period)) < minimumAge;
}

}  // namespace

std::vector<OutstandingBill> outstandingBills(const OwingParty& party, const Period& period,
                                              double minimumAge)
{
    double credits = party.credits - party.opening;
    // Once something is left owing the credits are used up, and from there on a bill of nothing
    // is listed as well; before that it counts as paid.
    bool owing = credits < 0;
    std::vector<OutstandingBill> listed;
    listed.reserve(party.bills.size());
    for (const OwingBill& b : party.bills) {
        const qint64 age = ageOf(b, period);
        const bool inPeriod = b.date >= period.from;
        if (tooYoung(b, period, minimumAge))
            continue;
        const double covered = std::max(0.0, std::min(credits, b.duesAtBilling));
        credits -= covered;
        const double remaining = money::r2(b.duesAtBilling - covered);
        if (inPeriod && (remaining > 0 || (owing && b.net == 0)))
            listed.push_back({b.number, b.date, std::max(remaining, 0.0), age, b.net});
        owing = owing || remaining > 0;
    }
    return listed;
}

double partyBillTotal(const OwingParty& party, const Period& period, double minimumAge)
{
    double total = 0;
    for (const OwingBill& b : party.bills)
        if (b.date >= period.from && !tooYoung(b, period, minimumAge))
            total += b.net;
    return money::r2(total);
}

namespace {

// The list's rows as read; a row's texts are made when it is painted.
class OutstandingRows : public RowSource {
public:
    struct Row {
        enum Kind : quint8 { Bill, Total, Empty } kind = Empty;
        bool first = false;  // a party's first bill, which names it
        qint32 party = 0;
        qint64 number = 0;
        QDate date;
        double amount = 0;  // the bill's net amount, or the party's total
        qint64 age = 0;
    };
    std::vector<QString> names;
    std::vector<Row> rows;

    size_t size() const override { return rows.size(); }
    qsizetype width(size_t row) const override
    {
        if (row >= rows.size())
            return 0;
        return rows[row].kind == Row::Bill ? 5 : rows[row].kind == Row::Total ? 4 : 0;
    }
    QStringList cells(size_t row) const override { return cellsOf(row, int(width(row))); }
    QString cell(size_t row, int col) const override
    {
        if (col < 0 || col >= width(row))
            return {};
        const Row& r = rows[row];
        if (r.kind == Row::Total)
            return col == 2   ? QStringLiteral("TOTAL")
                   : col == 3 ? money::plainText(r.amount)
                              : QString();
        switch (col) {
            case 0:
                return QString::number(r.number);
            case 1:
                return r.date.toString(QStringLiteral("dd/MM/yyyy"));
            case 2:
                return r.first ? names[size_t(r.party)] : QString();
            case 3:
                return money::plainText(r.amount);
            default:
                return QString::number(r.age);
        }
    }
    std::optional<DocumentRef> document(size_t) const override { return std::nullopt; }
};

}  // namespace

StatementRows outstandingRows(const std::vector<OwingParty>& parties, const Period& period,
                              double minimumAge)
{
    auto source = std::make_shared<OutstandingRows>();
    size_t bills = 0;
    for (const OwingParty& p : parties)
        bills += p.bills.size() + 2;
    source->rows.reserve(bills);
    for (const OwingParty& p : parties) {
        const std::vector<OutstandingBill> bills = outstandingBills(p, period, minimumAge);
        const auto party = qint32(source->names.size());
        source->names.push_back(p.name);
        for (size_t i = 0; i < bills.size(); ++i) {
            const OutstandingBill& b = bills[i];
            source->rows.push_back(
                {OutstandingRows::Row::Bill, i == 0, party, b.number, b.date, b.amount, b.age});
        }
        // The total is what the party was billed, paid or not; a party whose bills are all paid
        // still shows it.
        const double total = partyBillTotal(p, period, minimumAge);
        if (total <= 0)
            continue;
        source->rows.push_back({OutstandingRows::Row::Total, false, party, 0, {}, total, 0});
        source->rows.push_back({});
    }
    StatementRows rows;
    if (!source->rows.empty())
        rows.append(std::move(source));
    return rows;
}

}  // namespace lekha::books
