#include "engine/years/balance_transfer.h"

#include "engine/db/database.h"
#include "engine/db/year_tables.h"
#include "engine/shell/format.h"
#include "engine/shell/globals.h"
#include "engine/years/working_year.h"

#include <QSqlQuery>
#include <QVariantList>

#include <vector>

namespace lekha::years {

namespace {

// The account table's columns in stored order; every one is carried.
constexpr const char* kAccountColumns[] = {
    "NAME", "CODE", "AC_GROUP", "OP_BAL",   "ADC",       "add1",      "add2",       "add3",
    "add4", "tel",  "fax",      "mobile",   "email",     "cp",        "it_PAN",     "lst",
    "cst",  "TIN",  "ENTRY_TY", "UN_GROUP", "OP_BAL_CR", "D_EN_TYPE", "d_prd_group"};
constexpr int kName = 0;
constexpr int kOpBal = 3;
constexpr int kAdc = 4;
constexpr int kOpBalCr = 20;

QString columnList()
{
    QStringList names;
    for (const char* c : kAccountColumns)
        names << QString::fromLatin1(c);
    return names.join(QStringLiteral(", "));
}

QString carryOpeningBalances(QSqlDatabase& db, qint16 target)
{
    QString error;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!db::run(
            q,
            QStringLiteral("SELECT %1 FROM %2 ORDER BY NAME").arg(columnList(), db::yt("ACCOUNT")),
            {}, &error))
        return error;
    std::vector<QVariantList> accounts;
    while (q.next()) {
        QVariantList row;
        for (int i = 0; i < int(std::size(kAccountColumns)); ++i) {
            const QVariant v = q.value(i);
            const bool text = i != kName && i != kOpBal && i != kOpBalCr && !v.isNull();
            row << (text ? QVariant(format::trimBlanks(v.toString())) : v);
        }
        accounts.push_back(row);
    }
    q.finish();

    const QString ledger = db::yt("LEDGER");
    const QString targetAccounts = db::yt("ACCOUNT", target);
    QString placeholders = QStringLiteral("?");
    for (size_t i = 1; i < std::size(kAccountColumns); ++i)
        placeholders += QStringLiteral(", ?");
    for (QVariantList& row : accounts) {
        const QString side = row[kAdc].toString();
        const double od = side == u"D" ? row[kOpBal].toDouble() : 0;
        const double oc = side == u"C" ? row[kOpBalCr].toDouble() : 0;
        if (!db::run(q,
                     QStringLiteral("SELECT COALESCE(SUM(DEBIT), 0), COALESCE(SUM(CREDIT), 0) "
                                    "FROM %1 WHERE NAME = ?")
                         .arg(ledger),
                     {row[kName]}, &error) ||
            !q.next())
            return error;
        const Balance closing =
            closingBalance(od, oc, q.value(0).toDouble(), q.value(1).toDouble());
        q.finish();

        const QString adc = closing.debit ? QStringLiteral("D") : QStringLiteral("C");
        const double debit = closing.debit ? closing.amount : 0;
        const double credit = closing.debit ? 0 : closing.amount;
        if (!db::run(q,
                     QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NAME = ?").arg(targetAccounts),
                     {row[kName]}, &error) ||
            !q.next())
            return error;
        const bool present = q.value(0).toInt() > 0;
        q.finish();
        bool ok;
        if (present) {
            ok = db::run(q,
                         QStringLiteral("UPDATE %1 SET ADC = ?, OP_BAL = ?, OP_BAL_CR = ? "
                                        "WHERE NAME = ?")
                             .arg(targetAccounts),
                         {adc, debit, credit, row[kName]}, &error);
        } else {
            row[kAdc] = adc;
            row[kOpBal] = debit;
            row[kOpBalCr] = credit;
            ok = db::run(q,
                         QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                             .arg(targetAccounts, columnList(), placeholders),
                         row, &error);
        }
        if (!ok)
            return error;
    }
    return {};
}

// Each product's closing stock over all its batches: its opening stock and what every kind of
// document moved, free quantities with the paid ones.
QString carryClosingStock(QSqlDatabase& db, qint16 target)
{
    struct Lines {
        const char* table;
        int sign;
    };
    constexpr Lines kLines[] = {{"ST_PUR", 1}, {"PUR", 1}, {"SALES", -1},
                                {"PRR", -1},   {"SRR", 1}, {"ST_RET", -1}};
    QStringList arms;
    for (const Lines& l : kLines) {
        const QString base = QString::fromLatin1(l.table);
        if (!db::tableExists(db, QString::number(G().YEAR_CODE) + base))
            continue;
        arms << QStringLiteral(
                    "SELECT ITEM, %1 * (COALESCE(QTY, 0) + COALESCE(DIT_SL, 0)) AS q "
                    "FROM %2")
                    .arg(l.sign)
                    .arg(db::yt(base));
    }
    if (arms.isEmpty())
        return {};
    // The target's products are the working year's just copied, so their opening stock is the
    // working year's.
    const QString products = db::yt("SCHEEM", target);
    QSqlQuery q(db);
    QString error;
    db::run(q,
            QStringLiteral("UPDATE %1 SET OP_BAL = COALESCE(%1.OP_BAL, 0) + m.net FROM "
                           "(SELECT ITEM, SUM(q) AS net FROM (%2) AS lines GROUP BY ITEM) AS m "
                           "WHERE %1.SG_NAME = m.ITEM")
                .arg(products, arms.join(QStringLiteral(" UNION ALL "))),
            {}, &error);
    return error;
}

QString carryMasters(QSqlDatabase& db, qint16 target, bool withStock)
{
    const QString statements[] = {
        QStringLiteral("DELETE FROM %1").arg(db::yt("SCHEEM", target)),
        QStringLiteral("INSERT INTO %1 SELECT * FROM %2")
            .arg(db::yt("SCHEEM", target), db::yt("SCHEEM")),
        QStringLiteral("DELETE FROM %1").arg(db::yt("SCHEEM_SL", target)),
        // A serial sold this year is gone; one still in stock goes on into the next.
        QStringLiteral("INSERT INTO %1 SELECT * FROM %2 WHERE S_BILL_NO = 0")
            .arg(db::yt("SCHEEM_SL", target), db::yt("SCHEEM_SL")),
    };
    QSqlQuery q(db);
    QString error;
    for (const QString& sql : statements)
        if (!db::run(q, sql, {}, &error))
            return error;
    return withStock ? carryClosingStock(db, target) : QString();
}

}  // namespace

Balance closingBalance(double openingDebit, double openingCredit, double postedDebit,
                       double postedCredit)
{
    const double s = (openingDebit - openingCredit) + (postedDebit - postedCredit);
    if (s > 0)
        return {true, s};
    if (s < 0)
        return {false, -s};
    return {openingDebit == openingCredit && postedDebit == postedCredit, 0};
}

QString refuseTarget(QSqlDatabase& db, qint16 targetCode)
{
    if (targetCode == G().YEAR_CODE)
        return QString::fromLatin1(kTargetIsWorkingYear);
    if (!yearExists(db, targetCode))
        return QString::fromLatin1(kChooseTargetYear);
    return {};
}

TransferResult transferBalances(QSqlDatabase& db, qint16 targetCode, const TransferOptions& options)
{
    if (const QString refusal = refuseTarget(db, targetCode); !refusal.isEmpty())
        return {false, {refusal}};

    db::Transaction t(db);
    QString error = t.error();
    if (error.isEmpty() && options.openingBalances)
        error = carryOpeningBalances(db, targetCode);
    if (error.isEmpty() && options.masters)
        error = carryMasters(db, targetCode, options.withStock);
    if (error.isEmpty() && !t.commit())
        error = t.error();
    if (!error.isEmpty())
        return {false, {error}};

    TransferResult result{true, {}};
    if (options.masters && options.withStock)
        result.messages << QString::fromLatin1(kStockTransferred);
    result.messages << QString::fromLatin1(kDataTransferred);
    return result;
}

}  // namespace lekha::years
