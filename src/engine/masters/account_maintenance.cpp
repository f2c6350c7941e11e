/*
 * Runs bulk changes on the account table and creates the tables a new company starts with. The
 * three account repairs share one pattern: open a transaction, do the work, and commit only when
 * every statement succeeded, returning the error text otherwise. Where rows are read to decide the
 * writes, they are collected completely before the first write. createNewCompanyTables differs: it
 * uses a transaction per table and reports through two lists instead of a failure.
 */
#include "engine/masters/account_maintenance.h"

#include "engine/base/typed_number.h"
#include "engine/db/database.h"
#include "engine/db/schema.h"
#include "engine/db/table_copy.h"
#include "engine/db/year_tables.h"

#include <QSqlQuery>

#include <utility>
#include <vector>

namespace lekha::masters {

db::Result<void> zeroDebitOpeningBalances(const db::Books& books)
{
    db::Transaction t(books.db());
    if (!t.ok())
        return db::Failure{t.error()};
    QString error;
    if (!db::exec(QStringLiteral("UPDATE %1 SET OP_BAL = 0").arg(books.table("ACCOUNT")), {},
                  &error, books.db()))
        return db::Failure{error};
    if (!t.commit())
        return db::Failure{t.error()};
    return {};
}

db::Result<bool> copyAdmissionNumbersToCodes(const db::Books& books)
{
    db::Transaction t(books.db());
    if (!t.ok())
        return db::Failure{t.error()};
    QSqlQuery read(books.db());
    QString error;
    if (!db::run(read,
                 QStringLiteral("SELECT name, adno FROM %1 ORDER BY name").arg(books.table("AGEN")),
                 {}, &error))
        return db::Failure{error};
    // Names and numbers are held in memory so that the reading query is finished before the
    // updates start.
    std::vector<std::pair<QVariant, QVariant>> students;
    while (read.next())
        students.emplace_back(read.value(0), read.value(1));
    if (!db::allRead(read, &error))
        return db::Failure{error};
    // Releases the finished SELECT before another statement writes in the same transaction.
    read.finish();

    QSqlQuery write(books.db());
    const QString sql =
        QStringLiteral("UPDATE %1 SET CODE = ? WHERE NAME = ?").arg(books.table("ACCOUNT"));
    // The read order decides between namesakes: with numbers 12 and 31 under one name, the second
    // update leaves 31 if its row was read later. A null number is stored as an empty text.
    for (const auto& [name, adno] : students) {
        if (!db::run(write, sql, {adno.toString(), name}, &error))
            return db::Failure{error};
    }
    if (!t.commit())
        return db::Failure{t.error()};
    // Tells whether students were read, not whether an account matched one of them.
    return !students.empty();
}

db::Result<void> deleteStudentAccountsUpTo(const db::Books& books, double bound)
{
    db::Transaction t(books.db());
    if (!t.ok())
        return db::Failure{t.error()};
    const QString account = books.table("ACCOUNT");
    QSqlQuery q(books.db());
    QString error;
    if (!db::run(
            q, QStringLiteral("SELECT rowid, CODE FROM %1 WHERE ENTRY_TY = 'STUDENT'").arg(account),
            {}, &error))
        return db::Failure{error};
    // The code is free text; only its leading number decides, as the window reads numbers.
    QVariantList doomed;
    while (q.next()) {
        // The bound is included: with a bound of 100, code "100" is collected and code "101"
        // stays.
        if (shell::leadingNumber(q.value(1).toString()) <= bound)
            doomed << q.value(0);
    }
    if (!db::allRead(q, &error))
        return db::Failure{error};
    // The same query object is reused for the deletes, so the SELECT has to be over; the row ids
    // it gave are already in the list.
    q.finish();
    for (const QVariant& rowid : doomed) {
        if (!db::run(q, QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(account), {rowid},
                     &error))
            return db::Failure{error};
    }
    if (!t.commit())
        return db::Failure{t.error()};
    return {};
}

NewCompanyTables createNewCompanyTables(const db::Books& books)
{
    NewCompanyTables result;
    const QString templatePrefix = QString::number(db::kTemplateYear);
    for (const QString& base : db::unprefixedCopies()) {
        // An existing table is never overwritten, so a second run passes over what the first one
        // created.
        if (db::tableExists(books.db(), base) ||
            !db::tableExists(books.db(), templatePrefix + base)) {
            result.skipped << base;
            continue;
        }
        // Each copy on its own: a failed one leaves no half-made table and stops no other.
        db::Transaction t(books.db());
        // The chain stops at the first step that fails, so commit is reached only after a complete
        // copy. Each name ends up in exactly one of the two lists.
        if (t.ok() && db::copyTable(books.db(), templatePrefix + base, base, true) && t.commit())
            result.created << base;
        else
            result.skipped << base;
    }
    return result;
}

}  // namespace lekha::masters
