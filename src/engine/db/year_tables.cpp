#include "engine/db/year_tables.h"

#include "engine/db/database.h"

#include <QSql>
#include <QSqlQuery>
#include <QStringList>

namespace lekha::db {

const std::vector<YearTable>& yearTables()
{
    static const std::vector<YearTable> tables = {
        {"ACCOUNT", false},  // the balance transfer fills it
        {"CONTRA", false},
        {"DPRR", false},
        {"DPUR", false},
        {"ST_DPUR", false},
        {"DREC", false},
        {"DSALE", false},
        {"ST_DRET", false},
        {"DSRR", false},
        {"FCAT", true},
        {"FEEN", true},
        {"JOURNAL", false},
        {"KOT", true},
        {"KOT_WR", true},
        {"LEDGER", false},
        {"PAY", false},
        {"PAYMENT", false},
        {"PRR", false},
        {"PRSUND", false},
        {"PSUND", false},
        {"ST_PSUND", false},
        {"PUR", false},
        {"ST_PUR", false},
        {"PURCHASE", false},
        {"RECEIVE", false},
        {"SALES", false},
        {"ST_RET", false},
        {"ST_RETsund", false},
        {"SC", true},
        {"SCHEEM", false},  // the balance transfer fills it
        {"SCHEEM_SL", true},
        {"SRR", false},
        {"SRSUND", false},
        {"SUND", false},
        {"SAMPS", true},
        {"SUBM", true},
        {"CCAT", true},
        {"CR_NOTE", false},
        {"CR_NT", false},
        {"DR_NOTE", false},
        {"DR_NT", false},
        {"BILL_INFO", false},
        {"DNOTE_SALE", false},
        {"DNOTE_PUR", false},
        {"DNOTE_PRR", false},
        {"DNOTE_SRR", false},
        {"DNOTE_ST_PUR", false},
        {"DNOTE_ST_RET", false},
        // Batch stock: every document save and the stock update write it under the working
        // year's code, so the first sale of a new year needs the table to be there; it starts
        // empty.
        {"SCHEEMS", false},
        // Serial movements go with the serial rows: a new year starts with the same history.
        {"SL_MOVE", true},
    };
    return tables;
}

const std::vector<YearTable>& schoolYearTables()
{
    // The students and their courses' fees go on into the next year; its fee bills start afresh.
    static const std::vector<YearTable> tables = {
        {"AGEN", true}, {"AGENO", true}, {"FEED", true}, {"FEESALE", false}, {"NFEE", false},
    };
    return tables;
}

bool tableExists(QSqlDatabase& db, const QString& name)
{
    if (name.isEmpty() || !db.isOpen())
        return false;
    // tables() answers an empty list when the catalogue cannot be read.
    return db.tables(QSql::Tables).contains(name, Qt::CaseInsensitive);
}

QString yearSetProblem(QSqlDatabase& db)
{
    QList<int> years;
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("SELECT YCODE FROM FFYR ORDER BY YCODE")))
        while (q.next())
            years << q.value(0).toInt();
    if (QString error; !allRead(q, &error))
        return QStringLiteral("Its financial years cannot be read: ") + error;
    if (years.isEmpty())
        return QStringLiteral("It lists no financial year.");
    const QStringList present = db.tables(QSql::Tables);
    for (int year : years)
        for (const YearTable& table : yearTables()) {
            const QString name = QString::number(year) + QLatin1String(table.base);
            if (!present.contains(name, Qt::CaseInsensitive))
                return QStringLiteral("The year %1 has no %2 table.").arg(year).arg(name);
        }
    return {};
}

Result<bool> yearExists(QSqlDatabase& db, int code)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const Result<bool> found =
        firstRow(q, QStringLiteral("SELECT 1 FROM FFYR WHERE YCODE = ?"), {code});
    if (!found)
        return failureOf(QStringLiteral("The financial years"), found.failure());
    return found;
}

}  // namespace lekha::db
