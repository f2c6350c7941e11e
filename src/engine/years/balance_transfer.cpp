#include "engine/years/balance_transfer.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/books/balance.h"
#include "engine/books/final_accounts.h"
#include "engine/books/serial_places.h"
#include "engine/books/stock_formula.h"
#include "engine/db/database.h"
#include "engine/db/year_tables.h"
#include "engine/years/working_year.h"

#include <QSet>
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

QString carryOpeningBalances(const db::Books& source, const db::Books& target)
{
    QString error;
    QSqlQuery q(source.db());
    q.setForwardOnly(true);
    if (!db::run(q,
                 QStringLiteral("SELECT %1 FROM %2 ORDER BY NAME")
                     .arg(columnList(), source.table("ACCOUNT")),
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
    // Part of the accounts carried would open the next year without the rest.
    if (!db::allRead(q, &error))
        return error;
    q.finish();

    const QString ledger = source.table("LEDGER");
    const QString targetAccounts = target.table("ACCOUNT");
    const QString placeholders = db::placeholders(qsizetype(std::size(kAccountColumns)));
    for (QVariantList& row : accounts) {
        const books::Sides opening{row[kOpBal].toDouble(), row[kOpBalCr].toDouble()};
        // A sum that cannot be read stops the carry with the reason, never as carried.
        const db::Result<bool> summed =
            db::firstRow(q,
                         QStringLiteral("SELECT COALESCE(SUM(DEBIT), 0), COALESCE(SUM(CREDIT), 0) "
                                        "FROM %1 WHERE NAME = ?")
                             .arg(ledger),
                         {row[kName]});
        if (!summed)
            return summed.error();
        const books::Sides postings{q.value(0).toDouble(), q.value(1).toDouble()};
        books::Balance closing = books::closingBalance(opening + postings);
        q.finish();
        // An account that comes to nothing opens on the debit side only when neither its
        // opening nor its postings leaned to a side; one whose balance was cleared opens on
        // the credit side.
        if (closing.amount == 0)
            closing.debit = money::r2(opening.debit - opening.credit) == 0 &&
                            money::r2(postings.debit - postings.credit) == 0;

        const QString adc = closing.debit ? QStringLiteral("D") : QStringLiteral("C");
        const double debit = closing.debit ? closing.amount : 0;
        const double credit = closing.debit ? 0 : closing.amount;
        const db::Result<bool> counted = db::firstRow(
            q, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NAME = ?").arg(targetAccounts),
            {row[kName]});
        if (!counted)
            return counted.error();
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

// What every kind of document moved in the working year by the one movement rule, one signed
// quantity a line, free goods with the paid ones: rows of ITEM, D_batch and q. Empty when the
// year has no line table.
QString signedLines(const db::Books& source)
{
    const QString movements = stockMovementsSql(source, QString(), nullptr);
    if (movements.isEmpty())
        return {};
    QStringList receiving;
    for (StockLines kind : kAllStockLines)
        if (receives(kind))
            receiving << QString::number(int(kind));
    return QStringLiteral(
               "SELECT ITEM, D_batch, CASE WHEN k IN (%1) THEN 1 ELSE -1 END * "
               "(COALESCE(QTY, 0) + COALESCE(DIT_SL, 0)) AS q FROM (%2) AS moved")
        .arg(receiving.join(u','), movements);
}

// Each product's closing stock over all its batches: its opening stock and what every kind of
// document moved.
QString carryClosingStock(const db::Books& source, const db::Books& target, const QString& lines)
{
    if (lines.isEmpty())
        return {};
    // The target's products are the working year's just copied, so their opening stock is the
    // working year's.
    const QString products = target.table("SCHEEM");
    QSqlQuery q(source.db());
    QString error;
    db::run(q,
            QStringLiteral("UPDATE %1 SET OP_BAL = COALESCE(%1.OP_BAL, 0) + m.net FROM "
                           "(SELECT ITEM, SUM(q) AS net FROM (%2) AS lines GROUP BY ITEM) AS m "
                           "WHERE %1.SG_NAME = m.ITEM")
                .arg(products, lines),
            {}, &error);
    return error;
}

// Each batch's closing stock (its typed opening stock and what the documents moved) becomes the
// opening stock of the target's batch row, so a carried batch can be sold by batch; a batch the
// target lacks is copied from the working year first. The target's batch rows are then counted
// again by the stock formula. The working year's batch rows are only read.
QString carryBatchStock(const db::Books& source, const db::Books& target, const QString& lines)
{
    const QString batchesNow = source.table("SCHEEMS");
    const QString batches = target.table("SCHEEMS");
    const QString moved =
        lines.isEmpty() ? QStringLiteral("SELECT NULL AS ITEM, NULL AS D_batch, 0 AS q") : lines;
    QSqlQuery q(source.db());
    q.setForwardOnly(true);
    QString error;
    if (!db::run(q,
                 QStringLiteral("SELECT s.rowid, s.SG_NAME, s.BATCH, "
                                "COALESCE(s.D_OP_STOCK, 0) + COALESCE(m.net, 0) FROM %1 AS s "
                                "LEFT JOIN (SELECT ITEM, D_batch, SUM(q) AS net FROM (%2) AS lines "
                                "GROUP BY ITEM, D_batch) AS m "
                                "ON s.SG_NAME = m.ITEM AND s.BATCH IS m.D_batch "
                                "WHERE s.SG_NAME IN (SELECT SG_NAME FROM %3) ORDER BY s.rowid")
                     .arg(batchesNow, moved, target.table("SCHEEM")),
                 {}, &error))
        return error;
    struct Closing {
        QVariant rowid, name, batch;
        double stock;
    };
    std::vector<Closing> closing;
    QSet<QString> seen;  // a batch stored twice is carried once
    while (q.next()) {
        const QString key =
            q.value(1).toString().toCaseFolded() + u'\n' +
            (q.value(2).isNull() ? QStringLiteral("\n") : q.value(2).toString().toCaseFolded());
        if (seen.contains(key))
            continue;
        seen.insert(key);
        closing.push_back({q.value(0), q.value(1), q.value(2), q.value(3).toDouble()});
    }
    if (!db::allRead(q, &error))
        return error;
    q.finish();

    const QString setOpening =
        QStringLiteral("UPDATE %1 SET D_OP_STOCK = ? WHERE SG_NAME = ? AND BATCH IS ?")
            .arg(batches);
    for (const Closing& c : closing) {
        if (!db::run(q, setOpening, {c.stock, c.name, c.batch}, &error))
            return error;
        if (q.numRowsAffected() > 0)
            continue;
        if (!db::run(q,
                     QStringLiteral("INSERT INTO %1 SELECT * FROM %2 WHERE rowid = ?")
                         .arg(batches, batchesNow),
                     {c.rowid}, &error) ||
            !db::run(q, setOpening, {c.stock, c.name, c.batch}, &error))
            return error;
    }
    if (const db::Result<void> recounted = recountBatchStock(target); !recounted)
        return recounted.error();
    return {};
}

// Each product's closing value, as the final accounts value the stock at the year's end,
// becomes the target's opening value, so that one year's closing stock is the next one's
// opening stock. Every line of the year counts, as in the carried quantity.
QString carryClosingValue(const db::Books& source, const db::Books& target)
{
    const QDate first = source.from().isValid() ? source.from() : QDate(1900, 1, 1);
    QString error;
    const auto stock = books::closingStock(source, {first, QDate(9999, 12, 31)}, &error);
    if (!stock)
        return error;
    QSqlQuery q(source.db());
    const QString sql =
        QStringLiteral("UPDATE %1 SET DOP_AMT = ? WHERE SG_NAME = ?").arg(target.table("SCHEEM"));
    for (const books::ProductStock& p : stock->products)
        if (!db::run(q, sql, {double(p.closingValue) / 100.0, p.name}, &error))
            return error;
    return {};
}

// Whether the source year's latest movement of the serial of row `row` brought it in.
QString inStockNow(const db::Books& source, const QString& row)
{
    return QStringLiteral(
               "EXISTS (SELECT 1 FROM (%1) p WHERE p.SL_NO = %2.SL_NO AND "
               "p.SG_NAME = %2.SG_NAME AND p.MV_IN = 1)")
        .arg(books::serialPlacesSql(source), row);
}

QString carryMasters(const db::Books& source, const db::Books& target, bool withStock)
{
    const QString statements[] = {
        QStringLiteral("DELETE FROM %1").arg(target.table("SCHEEM")),
        QStringLiteral("INSERT INTO %1 SELECT * FROM %2")
            .arg(target.table("SCHEEM"), source.table("SCHEEM")),
        QStringLiteral("DELETE FROM %1").arg(target.table("SCHEEM_SL")),
        QStringLiteral("DELETE FROM %1").arg(target.table("SL_MOVE")),
        // Every serial no sale took goes on, with its record; so does one a sale took and a
        // return brought back, which is in stock. The next year's history of each starts with
        // it carried in, in stock or not as it stands now.
        QStringLiteral("INSERT INTO %1 SELECT s.* FROM %2 s WHERE COALESCE(s.S_BILL_NO, 0) = 0 "
                       "OR %3")
            .arg(target.table("SCHEEM_SL"), source.table("SCHEEM_SL"),
                 inStockNow(source, QStringLiteral("s"))),
        QStringLiteral("INSERT INTO %1 (MV_KIND, DOC_NO, LINE_NO, SG_NAME, SL_NO, MV_DT, MV_IN) "
                       "SELECT '', 0, 0, t.SG_NAME, t.SL_NO, ' ', CASE WHEN %3 THEN 1 ELSE 0 END "
                       "FROM %2 t")
            .arg(target.table("SL_MOVE"), target.table("SCHEEM_SL"),
                 inStockNow(source, QStringLiteral("t"))),
    };
    QSqlQuery q(source.db());
    QString error;
    for (const QString& sql : statements)
        if (!db::run(q, sql, {}, &error))
            return error;
    if (!withStock)
        return {};
    const QString lines = signedLines(source);
    error = carryClosingStock(source, target, lines);
    if (error.isEmpty())
        error = carryClosingValue(source, target);
    return error.isEmpty() ? carryBatchStock(source, target, lines) : error;
}

}  // namespace

QString refuseTarget(const db::Books& books, qint16 targetCode)
{
    if (targetCode == books.yearCode())
        return QString::fromLatin1(kTargetIsWorkingYear);
    const db::Result<bool> exists = db::yearExists(books.db(), targetCode);
    if (!exists)
        return exists.error();
    if (!*exists)
        return QString::fromLatin1(kChooseTargetYear);
    return {};
}

TransferResult transferBalances(const db::Books& source, qint16 targetCode,
                                const TransferOptions& options)
{
    if (const QString refusal = refuseTarget(source, targetCode); !refusal.isEmpty())
        return {false, {refusal}};

    const db::Books target = source.inYear(targetCode);
    db::Transaction t(source.db());
    QString error = t.error();
    if (error.isEmpty() && options.openingBalances)
        error = carryOpeningBalances(source, target);
    if (error.isEmpty() && options.masters)
        error = carryMasters(source, target, options.withStock);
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
