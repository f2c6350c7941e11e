/*
 * Reads and writes the payroll company's one record over a short-lived SQLite connection, apart
 * from the one the main data file uses. Both public functions add the connection, hand it to
 * read() or write(), then close and remove it, so the name is free for the next call. write() goes
 * through read() first, which opens the file and lays out its tables when it was absent.
 */
#include "engine/db/payroll_file.h"

#include "engine/db/data_folder.h"
#include "engine/db/database.h"
#include "engine/db/schema.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace lekha::db {

namespace {

constexpr const char* kConnection = "lekha-payroll-company";

// Runs the embedded layout and adds the blank row in one transaction, so a failing statement takes
// back the tables made before it. An empty text means success.
QString makeFile(QSqlDatabase& db)
{
    QFile f(QStringLiteral(":/db/schema_payroll/empl.sql"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("the company file's layout is missing from the program");
    QSqlQuery q(db);
    if (!db.transaction())
        return db.lastError().text();
    for (const QString& statement : splitStatements(QString::fromUtf8(f.readAll())))
        if (!q.exec(statement)) {
            db.rollback();
            return q.lastError().text();
        }
    if (!q.exec(QStringLiteral("INSERT INTO COMPANY (comp_name, compa_code, group_code, esi_code) "
                               "VALUES ('', '', '', '')")) ||
        !db.commit()) {
        const QString error = q.lastError().text();
        db.rollback();
        return error;
    }
    return {};
}

// Leaves `db` open on return, which write() relies on; closing it is up to the public functions. A
// table without rows gives a company of four empty texts, not nullopt.
std::optional<PayrollCompany> read(QSqlDatabase& db, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = QString::fromLatin1(kPayrollFileUnreadable) + why;
        return std::nullopt;
    };
    const QString path = payrollFilePath();
    // Asked before open(), because SQLite creates a missing file and the answer would then be
    // lost.
    const bool fresh = !QFile::exists(path);
    db.setDatabaseName(path);
    if (!db.open())
        return fail(db.lastError().text());
    if (fresh)
        if (const QString made = makeFile(db); !made.isEmpty())
            return fail(made);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const Result<bool> found = firstRow(
        q, QStringLiteral("SELECT comp_name, compa_code, group_code, esi_code FROM COMPANY"));
    if (!found)
        return fail(found.error());
    PayrollCompany c;
    if (*found)
        c = {q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
             q.value(3).toString()};
    return c;
}

QString write(QSqlDatabase& db, const PayrollCompany& c)
{
    QString error;
    if (!read(db, &error))
        return error;
    if (!db.transaction())
        return db.lastError().text();
    QSqlQuery q(db);
    auto run = [&](const QString& sql) {
        if (!q.prepare(sql))
            return false;
        for (const QString& value : {c.name, c.code, c.groupCode, c.esiCode})
            q.addBindValue(value);
        return q.exec();
    };
    // With no row in COMPANY, MIN(rowid) is NULL and the UPDATE succeeds but touches 0 rows; the
    // INSERT then adds the record. Both statements take the four values in the same order, so one
    // lambda binds for either.
    const bool ok =
        run(QStringLiteral("UPDATE COMPANY SET comp_name = ?, compa_code = ?, group_code = ?, "
                           "esi_code = ? WHERE rowid = (SELECT MIN(rowid) FROM COMPANY)")) &&
        (q.numRowsAffected() > 0 ||
         run(QStringLiteral("INSERT INTO COMPANY (comp_name, compa_code, group_code, esi_code) "
                            "VALUES (?, ?, ?, ?)")));
    if (!ok) {
        error = q.lastError().text();
        db.rollback();
        return error;
    }
    return db.commit() ? QString() : db.lastError().text();
}

}  // namespace

Result<void> savePayrollCompany(const PayrollCompany& company)
{
    QString error;
    {
        // The inner block ends the life of `db` before removeDatabase(), which needs that no
        // QSqlDatabase object still holds the connection.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QString::fromLatin1(kConnection));
        error = write(db, company);
        db.close();
    }
    QSqlDatabase::removeDatabase(QString::fromLatin1(kConnection));
    if (!error.isEmpty())
        return Failure{error};
    return {};
}

std::optional<PayrollCompany> payrollCompany(QString* error)
{
    std::optional<PayrollCompany> company;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QString::fromLatin1(kConnection));
        company = read(db, error);
        db.close();
    }
    QSqlDatabase::removeDatabase(QString::fromLatin1(kConnection));
    return company;
}

}  // namespace lekha::db
