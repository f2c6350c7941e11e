/*
 * Reads accounts for the list of accounts and lays them out as grid rows with opening balance
 * totals. Both queries go through read, which turns records into ListedAccount values or gives a
 * failure. accountListing then works on those values alone, without the database. Headings, widths
 * and cells are tied together by position, so a column added to one must be added to the others.
 */
#include "engine/masters/account_list.h"

#include "engine/base/format.h"
#include "engine/db/database.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

namespace lekha::masters {

namespace {

// Columns are fetched by name, so their order in the table does not matter. A null becomes an
// empty text or 0 through the QVariant conversions.
ListedAccount listed(const QSqlRecord& r)
{
    auto text = [&](const char* c) { return r.value(QString::fromLatin1(c)).toString(); };
    ListedAccount a;
    a.name = text("NAME");
    a.code = text("CODE");
    a.group = text("AC_GROUP");
    a.opBal = r.value(QStringLiteral("OP_BAL")).toDouble();
    a.opBalCr = r.value(QStringLiteral("OP_BAL_CR")).toDouble();
    a.mobile = text("mobile");
    a.email = text("email");
    a.add1 = text("add1");
    a.add2 = text("add2");
    a.add3 = text("add3");
    return a;
}

db::Result<std::vector<ListedAccount>> read(const db::Books& books, const QString& sql,
                                            const QVariantList& values)
{
    std::vector<ListedAccount> accounts;
    QSqlQuery q(books.db());
    // Rows are visited once and copied out, so the driver need not keep them; the setting has to
    // come before the query runs.
    q.setForwardOnly(true);
    QString error;
    if (!db::run(q, sql, values, &error))
        return db::failureOf(QStringLiteral("The accounts"), {error});
    while (q.next())
        accounts.push_back(listed(q.record()));
    // next() returns false both at the end and on an error, so a list cut short would look
    // complete without this check.
    if (!db::allRead(q, &error))
        return db::failureOf(QStringLiteral("The accounts"), {error});
    return accounts;
}

}  // namespace

db::Result<std::vector<ListedAccount>> accountsByName(const db::Books& books)
{
    return read(books, QStringLiteral("SELECT * FROM %1 ORDER BY NAME").arg(books.table("ACCOUNT")),
                {});
}

db::Result<std::vector<ListedAccount>> accountsIn(const db::Books& books, const QString& district,
                                                  const QString& productGroup)
{
    // Each condition is added together with its value, which keeps the placeholders and the bound
    // values in the same order.
    QStringList where;
    QVariantList values;
    if (!district.isEmpty()) {
        where << QStringLiteral("add3 = ?");
        values << district;
    }
    if (!productGroup.isEmpty()) {
        where << QStringLiteral("d_prd_group = ?");
        values << productGroup;
    }
    QString sql = QStringLiteral("SELECT * FROM %1").arg(books.table("ACCOUNT"));
    // With no condition the WHERE is left out entirely.
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    return read(books, sql, values);
}

const QStringList& accountListHeadings()
{
    static const QStringList headings = {
        QStringLiteral("SL"),         QStringLiteral("NAME"),        QStringLiteral("ALIAS/CODE"),
        QStringLiteral("GROUP"),      QStringLiteral("OP BAL(Dr.)"), QStringLiteral("OP BAL(Cr.)"),
        QStringLiteral("MOBILE NO."), QStringLiteral("EMAIL ID"),    QStringLiteral("ADDRESS1"),
        QStringLiteral("ADDRESS2"),   QStringLiteral("ADDRESS3"),
    };
    return headings;
}

const std::vector<int>& accountListWidths()
{
    static const std::vector<int> widths = {500,  4000, 1500, 2500, 2000, 2000,
                                            1500, 4000, 3000, 3000, 3000};
    return widths;
}

// The serial number of column 0 is not included, so cell 0 belongs to column 1.
QStringList accountCells(const ListedAccount& a)
{
    return {a.name,
            a.code,
            a.group,
            format::amountText(a.opBal),
            format::amountText(a.opBalCr),
            a.mobile,
            a.email,
            a.add1,
            a.add2,
            a.add3};
}

// Debits of 1000 and credits of 750.50 give a difference of 249.50 in the credit column, and both
// labels then show 1000. The totals in the result keep the unadjusted sums.
AccountListing accountListing(const std::vector<ListedAccount>& accounts)
{
    AccountListing l;
    for (const ListedAccount& a : accounts) {
        l.rows.push_back(accountCells(a));
        l.debitTotal += a.opBal;
        l.creditTotal += a.opBalCr;
    }
    l.rows.push_back(QStringList());  // the separator row
    // Stays empty when the sides agree but is still added as a row, so the grid has the accounts
    // plus three rows in either case.
    QStringList difference;
    double debitShown = l.debitTotal;
    double creditShown = l.creditTotal;
    // Compared in paise: sums of amounts carry binary noise below a paisa.
    const double diff = std::round(std::abs(l.debitTotal - l.creditTotal) * 100.0) / 100.0;
    if (diff > 0) {
        // Ten cells match an account row: cell 0 is the name, cell 3 the debit balance and cell 4
        // the credit balance.
        difference = QStringList(10, QString());
        difference[0] = QString::fromLatin1(kDifferenceRow);
        // The difference stands on the smaller side, so that both columns add up alike.
        if (l.debitTotal > l.creditTotal) {
            difference[4] = format::amountText(diff);
            creditShown += diff;
        } else {
            difference[3] = format::amountText(diff);
            debitShown += diff;
        }
    }
    l.rows.push_back(difference);
    l.rows.push_back(QStringList{QString::fromLatin1(kEndRow)});
    l.debitLabel = format::amountText(debitShown);
    l.creditLabel = format::amountText(creditShown);
    return l;
}

}  // namespace lekha::masters
