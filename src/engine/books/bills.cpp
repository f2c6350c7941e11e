/*
 * Works out what a bill owes, lists the vouchers that settled it, and moves its stored PAYMENT and
 * DUES as vouchers are settled or taken back. The sale and purchase books share one set of
 * queries: a `BillBook` picks the bill table and, through `settlingLines`, the voucher table and
 * its columns. Settling runs from `namedBill` through `partysDues` to the checks in `settleBill`,
 * and only then to the write in `addPayment`; `unsettleBill` goes straight to that write with the
 * sign turned. Rounding to whole rupees happens in `billDues` and `issuedAmount`, while
 * settlements are kept to the paisa.
 */
#include "engine/books/bills.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/db/database.h"
#include "engine/db/rows.h"

#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

namespace lekha::books {

namespace {

QString table(const db::Books& books, BillBook book)
{
    return books.table(book == BillBook::Purchase ? QStringLiteral("DPUR")
                                                  : QStringLiteral("DSALE"));
}

// PAYMENT grows by `amount` and DUES falls by it, to the paisa: the whole-rupee rule is the
// bill's own save's dues, and what settles it afterwards comes off exactly, as the ledger takes it.
// A bill that is not there changes nothing, and neither does a cancelled one: its amounts
// stay 0.
bool addPayment(const db::Books& books, BillBook book, qint64 number, double amount,
                QString* message)
{
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    const db::Result<bool> found = db::firstRow(
        q,
        QStringLiteral("SELECT COALESCE(PAYMENT, 0), COALESCE(DUES, 0) FROM %1 "
                       "WHERE BILL_NO = ? AND COALESCE(BREMARK, '') <> 'CANCEL' LIMIT 1")
            .arg(table(books, book)),
        {number});
    if (!found.ok(message))
        return false;
    // No row is a success here, so `unsettleBill` also succeeds when its bill is gone or
    // cancelled.
    if (!*found)
        return true;
    const double paid = money::r2(q.value(0).toDouble() + amount);
    // Subtracted as whole paise, so no binary noise is stored: dues of 100.00 less 33.35 are 10000
    // - 3335 = 6665, written as 66.65.
    const double dues = double(money::paise(q.value(1).toDouble()) - money::paise(amount)) / 100;
    // Both old values are already copied out, so the same query object can be released and used
    // for the update.
    q.finish();
    return db::run(q,
                   QStringLiteral("UPDATE %1 SET PAYMENT = ?, DUES = ? WHERE BILL_NO = ?")
                       .arg(table(books, book)),
                   {paid, dues, number}, message);
}

}  // namespace

// The table and column names go into SQL as text, since identifiers cannot be bound, so they must
// stay fixed words. The last text ends in a blank because the voucher's number is appended
// straight to it.
SettlingLines settlingLines(BillBook book)
{
    return book == BillBook::Purchase
               ? SettlingLines{"PAYMENT", "M_VOUCHER", "SETTLED", "ac_NAME", "PAYMENT VOUCHER NO "}
               : SettlingLines{"RECEIVE", "D_SALE_BILL", "SETTLED", "WT_NAME", "RECEIPT NO "};
}

// Made to be embedded as a subquery: it has no placeholders, so it does not disturb the order of
// the outer query's bound values, and `readOwingParties` relies on the names `bill` and `settled`.
// A bill without settlements has no row, so a join must supply the 0.
QString settledByBillSql(const db::Books& books, BillBook book)
{
    const SettlingLines s = settlingLines(book);
    return QStringLiteral("SELECT %1 AS bill, SUM(%2) AS settled FROM %3 WHERE %2 > 0 GROUP BY %1")
        .arg(QString::fromLatin1(s.billColumn), QString::fromLatin1(s.paidColumn),
             books.table(QString::fromLatin1(s.table)));
}

double billDues(double net, double paid)
{
    // The bill prints its net in whole rupees, and whole rupees paid come off that. Paise paid
    // come off the net's own paise: the rest is taken to whole rupees once, so paying the net
    // to the paisa leaves nothing. A half rupee left goes up, below 0 too, so paying the shown
    // dues always leaves 0.
    const qint64 paidPaise = money::paise(paid);
    // For a net of 100.40, 50.00 paid starts from the rupee net and 50.25 paid from 10040 paise:
    // 10040 - 5025 + 50 = 5065, which gives 50.
    const qint64 from = paidPaise % 100 == 0 ? money::paise(money::rupees(net)) : money::paise(net);
    const qint64 paise = from - paidPaise + 50;
    // Rounds down on both sides of 0, where plain integer division would cut towards 0. Net 100
    // with 100.75 paid gives -25 here and so -1; with 100.50 paid it gives 0.
    const qint64 whole = paise >= 0 ? paise / 100 : -((-paise + 99) / 100);
    return double(whole);
}

double issuedAmount(double net)
{
    return money::rupees(net);
}

// `paid` includes `settled`, so the difference is what was paid at the counter, and only that part
// takes the whole-rupee rule. Net 100, paid 70.50, of which 20.50 settled: `billDues(100, 50)` is
// 50, less 20.50 leaves 29.50, where rounding it all at once would give 30.
double billOwing(double net, double paid, double settled)
{
    return money::r2(billDues(net, money::r2(paid - settled)) - settled);
}

// In the voucher table BILL_NO is the voucher's own number and the `billColumn` holds the bill it
// settles. Grouping makes one settlement per voucher: two lines of 100 and 50 on the same bill
// come back as 150.
db::Result<std::vector<Settlement>> settlementsOf(const db::Books& books, BillBook book,
                                                  qint64 number)
{
    const SettlingLines s = settlingLines(book);
    // Every save of a bill asks: through the kept statements.
    db::Rows q(
        books.db(),
        QStringLiteral("SELECT BILL_NO, MIN(%1), SUM(%2) FROM %3 WHERE %4 = ? AND %2 > 0 "
                       "GROUP BY BILL_NO ORDER BY BILL_NO")
            .arg(QString::fromLatin1(s.partyColumn), QString::fromLatin1(s.paidColumn),
                 books.table(QString::fromLatin1(s.table)), QString::fromLatin1(s.billColumn)),
        {number});
    std::vector<Settlement> settlements;
    while (q.next()) {
        Settlement one;
        one.number = q.valueInteger(0);
        one.voucher = QString::fromLatin1(s.words) + QString::number(one.number);
        one.party = q.queryText(1);
        one.amount = money::r2(q.valueReal(2));
        settlements.push_back(std::move(one));
    }
    // `next()` ends the loop on a failure as well as after the last row; without this check a
    // broken read would pass for a short list.
    if (!q.ok())
        return q.failure();
    return settlements;
}

double settledTotal(const std::vector<Settlement>& settlements)
{
    double total = 0;
    for (const Settlement& s : settlements)
        total += s.amount;
    return money::r2(total);
}

// An empty list gives the opening words alone, so ask only when there are settlements.
QString settledBy(const std::vector<Settlement>& settlements)
{
    QStringList vouchers;
    for (const Settlement& s : settlements)
        vouchers << s.voucher;
    return QStringLiteral("BILL IS SETTLED BY ") + vouchers.join(QStringLiteral(", "));
}

// A null DUES fails the comparison and is left out like a 0. The order by number is also the row
// order `duesRows` shows.
db::Result<std::vector<DueBill>> billsWithDues(const db::Books& books, BillBook book,
                                               const QString& party)
{
    db::Rows q(books.db(),
               QStringLiteral("SELECT BILL_NO, BILL_DT, NET_AMOUNT, DUES FROM %1 "
                              "WHERE WT_NAME = ? AND DUES > 0 ORDER BY BILL_NO")
                   .arg(table(books, book)),
               {party});
    std::vector<DueBill> bills;
    while (q.next()) {
        DueBill b;
        b.number = q.valueInteger(0);
        b.date = q.value(1).toDate();
        b.amount = issuedAmount(q.valueReal(2));
        b.dues = q.valueReal(3);
        bills.push_back(b);
    }
    if (!q.ok())
        return q.failure();
    return bills;
}

std::vector<DuesRow> duesRows(const std::vector<DueBill>& bills)
{
    constexpr int kNumberedRows = 15;
    // Room for the bills, an empty row and the total, but at least the numbered rows: 13 bills fit
    // in 15 rows, 14 need 16, and rows past the fifteenth carry no serial number.
    const int count = std::max(kNumberedRows, int(bills.size()) + 2);
    std::vector<DuesRow> rows(count);
    for (int i = 0; i < kNumberedRows; ++i)
        rows[i].sl = QString::number(i + 1);
    double amount = 0;
    double dues = 0;
    for (size_t i = 0; i < bills.size(); ++i) {
        const DueBill& b = bills[i];
        // a date that cannot be read shows as nothing rather than as some other day
        rows[i].date = b.date.isValid() ? b.date.toString(QStringLiteral("dd-MM-yyyy")) : QString();
        rows[i].bill = QString::number(b.number);
        rows[i].amount = format::amountText(b.amount);
        rows[i].dues = format::amountText(b.dues);
        amount += b.amount;
        dues += b.dues;
    }
    // Always within `count`, which is at least two more than the bills; with no bills the total
    // stands on the second row.
    DuesRow& total = rows[bills.size() + 1];
    total.bill = QStringLiteral("TOTAL");
    total.amount = format::amountText(amount);
    total.dues = format::amountText(dues);
    return rows;
}

QString notADueBill(qint64 number)
{
    return QStringLiteral("BILL NO %1 IS NOT A DUE BILL OF THIS PARTY").arg(number);
}

QString moreThanDues(qint64 number)
{
    return QStringLiteral("AMOUNT MORE THAN DUES OF BILL NO %1").arg(number);
}

db::Result<NamedBill> namedBill(const db::Books& books, BillBook book, qint64 number)
{
    db::Rows q(books.db(),
               QStringLiteral("SELECT WT_NAME, DUES, BREMARK FROM %1 WHERE BILL_NO = ? LIMIT 1")
                   .arg(table(books, book)),
               {number});
    NamedBill bill;
    // A missing bill is an answer, with `found` left false; only a failed read is a failure.
    if (!q.next())
        return q.ok() ? db::Result<NamedBill>(bill) : q.failure();
    bill.found = true;
    bill.party = format::trimBlanks(q.valueText(0));
    bill.dues = money::r2(q.valueReal(1));
    bill.cancelled = q.valueText(2) == u"CANCEL";
    return bill;
}

// A missing bill, another party's bill and dues below 0 all come back as 0, which lets
// `settleBill` refuse them with one test.
db::Result<double> partysDues(const db::Books& books, BillBook book, qint64 number,
                              const QString& party)
{
    const db::Result<NamedBill> bill = namedBill(books, book, number);
    if (!bill)
        return bill.failure();
    if (!bill->found || bill->party.compare(format::trimBlanks(party), Qt::CaseInsensitive) != 0)
        return 0.0;
    return std::max(0.0, bill->dues);
}

db::Result<void> settleBill(const db::Books& books, BillBook book, qint64 number,
                            const QString& party, double amount)
{
    const db::Result<double> dues = partysDues(books, book, number, party);
    if (!dues)
        return dues.failure();
    if (money::paise(*dues) <= 0)
        return db::Failure{notADueBill(number)};
    // Compared in paise, so paying the exact dues is not refused over binary noise: against
    // 500.00, 500.00 passes and 500.01 (50001 > 50000) does not.
    if (money::paise(amount) > money::paise(*dues))
        return db::Failure{moreThanDues(number)};
    QString error;
    return db::outcome(addPayment(books, book, number, amount, &error), error);
}

// Neither the party nor the dues are checked, so `amount` must be what was settled before: dues of
// 500 settled by 200 stand at 300, and taking back 200 restores 500.
db::Result<void> unsettleBill(const db::Books& books, BillBook book, qint64 number, double amount)
{
    QString error;
    return db::outcome(addPayment(books, book, number, -amount, &error), error);
}

// A cancelled bill still counts as existing, since BREMARK is not looked at.
db::Result<bool> billExists(const db::Books& books, BillBook book, qint64 number)
{
    db::Rows q(books.db(),
               QStringLiteral("SELECT 1 FROM %1 WHERE BILL_NO = ? LIMIT 1").arg(table(books, book)),
               {number});
    const bool found = q.next();
    if (!q.ok())
        return q.failure();
    return found;
}

}  // namespace lekha::books
