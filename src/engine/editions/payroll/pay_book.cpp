/*
 * Rewrites saved PAY months, and the BONUS table built from them, directly in the database. Each
 * of the three entry points opens its own transaction and commits last, so a return before the
 * commit gives up the whole change. Later statements read what earlier ones wrote, so their order
 * matters. The arithmetic sits in helpers such as loanChain, roundOff and bonusAmount; the code
 * here fetches their input and stores their results.
 */
#include "engine/editions/payroll/pay_book.h"

#include "engine/base/typed_number.h"
#include "engine/db/database.h"
#include "engine/editions/payroll/salary_month.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <vector>

namespace lekha::payroll {

namespace {

const QString kFailed = QStringLiteral("ERROR :");

std::optional<double> figure(const QVariant& v)
{
    return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
}

// An empty list is a valid answer for an empty master, so a failure shows only in error, which the
// caller has to test.
std::vector<qint64> employeeCodes(const db::Books& books, QString& error)
{
    std::vector<qint64> codes;
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    if (!db::run(q, QStringLiteral("SELECT EMP_CODE FROM EMPMAST ORDER BY EMP_CODE"), {}, &error))
        return {};
    while (q.next())
        codes.push_back(q.value(0).toLongLong());
    // next() returns false at the end and on a failed step alike; this check keeps a list cut
    // short from passing as the whole master.
    if (!db::allRead(q, &error))
        return {};
    return codes;
}

}  // namespace

// Outside January, month only picks the branch: the whole year is recomputed for each employee in
// the master.
db::Result<QString> updateLoans(const db::Books& books, const QString& yearText,
                                const QString& month)
{
    db::Transaction tx(books.db());
    if (!tx.ok())
        return db::Failure{kFailed + tx.error()};
    QString error;
    const std::vector<qint64> codes = employeeCodes(books, error);
    if (!error.isEmpty())
        return db::Failure{kFailed + error};
    const bool january = month == QLatin1String("January");
    if (!january) {
        for (qint64 code : codes) {
            // Months in calendar order: a row saved without its number takes it from its name.
            QSqlQuery q(books.db());
            q.setForwardOnly(true);
            if (!db::run(q, QStringLiteral("SELECT rowid, nm, SMONTH, loan_balance, loan_grant, "
                                           "LOAN_DEDUCT FROM PAY WHERE EMP_CODE = ? AND SYEAR = ?"),
                         {code, yearText}, &error))
                return db::Failure{kFailed + error};
            // The rowid travels with each month, so a balance goes back to the very row it was
            // computed from.
            std::vector<std::pair<qint64, LoanMonth>> rows;
            while (q.next()) {
                LoanMonth m;
                m.nm = q.value(1).toInt();
                // A NULL number reads as 0 and lands here too. A row whose name gives no number
                // either stays out of the chain and keeps its stored balance.
                if (m.nm <= 0) {
                    const auto n = monthNumber(q.value(2).toString());
                    if (!n)
                        continue;
                    m.nm = *n;
                }
                m.balance = figure(q.value(3));
                m.grant = figure(q.value(4));
                m.deduct = figure(q.value(5));
                rows.push_back({q.value(0).toLongLong(), m});
            }
            if (!db::allRead(q, &error))
                return db::Failure{kFailed + error};
            // The select names no order, so the chain depends on this sort: months read as 3, 1, 2
            // go in as 1, 2, 3.
            std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
                return a.second.nm < b.second.nm;
            });
            std::vector<LoanMonth> months;
            for (const auto& r : rows)
                months.push_back(r.second);
            const auto balances = loanChain(months);
            // balances[i] belongs to rows[i], as months was filled from the sorted rows. A month
            // without a computed balance is not written.
            for (size_t i = 0; i < rows.size(); ++i)
                if (balances[i] &&
                    !db::exec(QStringLiteral("UPDATE PAY SET loan_balance = ? WHERE rowid = ?"),
                              {*balances[i], rows[i].first}, &error, books.db()))
                    return db::Failure{kFailed + error};
        }
    } else {
        // The year is bound as text, so the result is turned back into text: "2024" gives "2023".
        const QString yearBefore = QString::number(qint64(shell::leadingNumber(yearText)) - 1);
        for (qint64 code : codes) {
            QSqlQuery q(books.db());
            // A false december is a failed read, a false *december means no such row. In the
            // second case January starts from the balance it already holds.
            const db::Result<bool> december =
                db::firstRow(q, QStringLiteral("SELECT loan_balance FROM PAY WHERE EMP_CODE = ? AND "
                                               "SYEAR = ? AND SMONTH = 'December'"),
                             {code, yearBefore});
            if (!december)
                return db::Failure{kFailed + december.error()};
            if (*december &&
                !db::exec(QStringLiteral("UPDATE PAY SET loan_balance = ? WHERE EMP_CODE = ? AND "
                                         "SYEAR = ? AND SMONTH = 'January'"),
                          {q.value(0), code, yearText}, &error, books.db()))
                return db::Failure{kFailed + error};
        }
        // Must follow the loop, since it works on the balance just copied in: December's 5000 with
        // a grant of 1000 and a deduction of 500 leaves 5500.
        if (!db::exec(QStringLiteral("UPDATE PAY SET loan_balance = loan_balance + loan_grant - "
                                     "LOAN_DEDUCT WHERE SYEAR = ? AND SMONTH = 'January'"),
                      {yearText}, &error, books.db()))
            return db::Failure{kFailed + error};
    }
    if (!tx.commit())
        return db::Failure{kFailed + tx.error()};
    return QString::fromLatin1(codes.empty() ? kNoEmployee : kLoansUpdated);
}

// One month's closing balance is the next one's opening balance, but a run changes the PAY rows of
// its own month only. After a change to an early month, the later ones have to be run again in
// calendar order.
db::Result<QString> roundOffMonth(const db::Books& books, const QString& yearText,
                                  const QString& month)
{
    db::Transaction tx(books.db());
    if (!tx.ok())
        return db::Failure{kFailed + tx.error()};
    QString error;
    // The EXISTS keeps op_bal as it stands when the month before has no row or a NULL closing
    // balance; without it the subquery would write NULL over it.
    if (const auto before = monthBefore(month, yearText)) {
        if (!db::exec(QStringLiteral(
                          "UPDATE PAY SET op_bal = (SELECT b.closing_balance FROM PAY b WHERE "
                          "b.SYEAR = ? AND b.SMONTH = ? AND b.EMP_CODE = PAY.EMP_CODE) "
                          "WHERE SYEAR = ? AND SMONTH = ? AND EXISTS (SELECT 1 FROM PAY b WHERE "
                          "b.SYEAR = ? AND b.SMONTH = ? AND b.EMP_CODE = PAY.EMP_CODE AND "
                          "b.closing_balance IS NOT NULL)"),
                      {before->year, before->month, yearText, month, before->year, before->month},
                      &error, books.db()))
            return db::Failure{kFailed + error};
    }
    // Needs op_bal in place: NET_AMOUNT 9000, OTAMT 500 and op_bal -20 give 9480. One NULL among
    // the three makes NET_OT NULL, and the loop below passes such a row over.
    if (!db::exec(QStringLiteral("UPDATE PAY SET NET_OT = NET_AMOUNT + OTAMT + op_bal "
                                 "WHERE SYEAR = ? AND SMONTH = ?"),
                  {yearText, month}, &error, books.db()))
        return db::Failure{kFailed + error};
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    if (!db::run(q, QStringLiteral("SELECT EMP_CODE, NET_OT FROM PAY WHERE SYEAR = ? AND SMONTH = ? "
                                   "ORDER BY EMP_CODE"),
                 {yearText, month}, &error))
        return db::Failure{kFailed + error};
    std::vector<std::pair<qint64, RoundOff>> paid;
    while (q.next())
        if (!q.value(1).isNull())
            if (const auto r = roundOff(q.value(1).toDouble()))
                paid.push_back({q.value(0).toLongLong(), *r});
    if (!db::allRead(q, &error))
        return db::Failure{kFailed + error};
    // Ends the select before the loop updates the table it was reading.
    q.finish();
    // The master row is matched by year and month as well as code, so rounding an older month
    // leaves the opening balance alone once the master holds a later one.
    for (const auto& [code, r] : paid) {
        if (!db::exec(QStringLiteral("UPDATE PAY SET amount_paid = ?, closing_balance = ? "
                                     "WHERE EMP_CODE = ? AND SYEAR = ? AND SMONTH = ?"),
                      {r.paid, r.closing, code, yearText, month}, &error, books.db()) ||
            !db::exec(QStringLiteral("UPDATE EMPMAST SET op_bal = ? WHERE EMP_CODE = ? AND "
                                     "SYEAR = ? AND SMONTH = ?"),
                      {r.closing, code, yearText, month}, &error, books.db()))
            return db::Failure{kFailed + error};
    }
    if (!tx.commit())
        return db::Failure{kFailed + tx.error()};
    return QString::fromLatin1(kRoundedOff);
}

db::Result<QString> calculateBonus(const db::Books& books, int year, bool aprilToMarch,
                                   const QString& rateText)
{
    // Matched by position with kBonusMonths: entry i is the column for month number
    // kBonusMonths[i], so both lists have to change together.
    static const char* const kColumns[12] = {"mar_net", "ap_net",  "my_net",  "jun_net",
                                             "jul_net", "aug_net", "sep_net", "oct_net",
                                             "nov_net", "dec_net", "jan_net", "feb_net"};
    db::Transaction tx(books.db());
    if (!tx.ok())
        return db::Failure{kFailed + tx.error()};
    QString error;
    if (!db::exec(QStringLiteral("DELETE FROM BONUS"), {}, &error, books.db()))
        return db::Failure{kFailed + error};
    // Each row starts as the template; the code and name are the employee's.
    QSqlQuery cols(books.db());
    // The columns are asked from the table itself, so one added to BONUS is copied without a
    // change here, provided TEMP_BONUS has a column of the same name.
    QStringList others;
    if (!db::run(cols, QStringLiteral("PRAGMA table_info(BONUS)"), {}, &error))
        return db::Failure{kFailed + error};
    while (cols.next()) {
        const QString c = cols.value(1).toString();
        if (c.compare(QLatin1String("emp_code"), Qt::CaseInsensitive) != 0 &&
            c.compare(QLatin1String("emp_name"), Qt::CaseInsensitive) != 0)
            others << books.db().driver()->escapeIdentifier(c, QSqlDriver::FieldName);
    }
    if (!db::allRead(cols, &error))
        return db::Failure{kFailed + error};
    const QString otherList = others.join(QStringLiteral(", "));
    // The cross join gives one row per employee and template row, so an empty TEMP_BONUS leaves
    // BONUS empty. A NULL pfr or esr fails the test just as 0 does. If total_net were the one
    // other column, %1 would become , "total_net" and %2 , t."total_net".
    if (!db::exec(QStringLiteral("INSERT INTO BONUS (emp_code, emp_name%1) SELECT e.EMP_CODE, "
                                 "e.EMP_NAME%2 FROM EMPMAST e CROSS JOIN TEMP_BONUS t "
                                 "WHERE e.pfr > 0 AND e.esr > 0 ORDER BY e.EMP_CODE")
                      .arg(others.isEmpty() ? QString() : QStringLiteral(", ") + otherList,
                           others.isEmpty()
                               ? QString()
                               : QStringLiteral(", t.") + others.join(QStringLiteral(", t."))),
                  {}, &error, books.db()))
        return db::Failure{kFailed + error};
    for (int i = 0; i < 12; ++i) {
        const int m = kBonusMonths[i];
        const QString source = m == 1 ? QStringLiteral("NET_AMOUNT") : QStringLiteral("current_basic");
        // The first saved row of the month, 0 without one; a blank figure keeps the template's.
        const QString pay = QStringLiteral(
            "FROM PAY WHERE SYEAR = ? AND SMONTH = ? AND EMP_CODE = BONUS.emp_code");
        const QString sql =
            QStringLiteral("UPDATE BONUS SET %1 = CASE WHEN EXISTS (SELECT 1 %3) THEN "
                           "COALESCE((SELECT %2 %3 ORDER BY rowid LIMIT 1), %1) ELSE 0 END")
                .arg(QString::fromLatin1(kColumns[i]), source, pay);
        const QString y = QString::number(bonusMonthYear(m, year, aprilToMarch));
        const QString name = monthNames().at(m - 1);
        // The text of pay stands twice in the statement, so the year and month are bound twice.
        if (!db::exec(sql, {y, name, y, name}, &error, books.db()))
            return db::Failure{kFailed + error};
    }
    QStringList sum;
    for (const char* c : kColumns)
        sum << QString::fromLatin1(c);
    // A month left NULL makes total_net NULL, and the bonus step then skips the row.
    if (!db::exec(QStringLiteral("UPDATE BONUS SET total_net = ") + sum.join(QStringLiteral(" + ")),
                  {}, &error, books.db()))
        return db::Failure{kFailed + error};
    if (const auto rate = shell::wholeTextNumber(rateText)) {
        QSqlQuery q(books.db());
        q.setForwardOnly(true);
        std::vector<std::pair<qint64, double>> bonus;
        if (!db::run(q, QStringLiteral("SELECT rowid, total_net FROM BONUS"), {}, &error))
            return db::Failure{kFailed + error};
        while (q.next())
            if (!q.value(1).isNull())
                bonus.push_back({q.value(0).toLongLong(), bonusAmount(q.value(1).toDouble(), *rate)});
        if (!db::allRead(q, &error))
            return db::Failure{kFailed + error};
        q.finish();
        for (const auto& [row, amount] : bonus)
            if (!db::exec(QStringLiteral("UPDATE BONUS SET bonus_amt = ? WHERE rowid = ?"),
                          {amount, row}, &error, books.db()))
                return db::Failure{kFailed + error};
    }
    if (!tx.commit())
        return db::Failure{kFailed + tx.error()};
    return QString::fromLatin1(kBonusReady);
}

}  // namespace lekha::payroll
