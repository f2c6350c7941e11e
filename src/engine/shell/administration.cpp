/*
 * Serves the administration window: its sign-in, two lookups and the deletes of data. The sign-in
 * ends in one outcome, which adminSignInMessage puts into words; it stores nothing, so the window
 * decides what follows. Deletes of whole tables share one helper and differ only in the tables and
 * the words they pass, while the delete of one month's salaries runs its own transaction.
 */
#include "engine/shell/administration.h"

#include "engine/base/typed_number.h"
#include "engine/db/database.h"
#include "engine/shell/passwords.h"
#include "engine/shell/rights.h"
#include "engine/shell/users.h"

#include <QSqlQuery>

namespace lekha::shell {

namespace {

// Empties the tables (quoted names) in one transaction; any failure leaves every table as it
// was.
db::Result<void> emptyTables(const db::Books& books, const QStringList& tables, const QString& what)
{
    db::Transaction t(books.db());
    if (!t.ok())
        return db::Failure{QStringLiteral("%1 could not be deleted.\n%2").arg(what, t.error())};
    for (const QString& table : tables) {
        QString error;
        // A table name cannot be bound as a value, so it becomes part of the statement's text and
        // has to arrive quoted.
        if (!db::exec(QStringLiteral("DELETE FROM %1").arg(table), {}, &error, books.db()))
            return db::Failure{QStringLiteral("%1 could not be deleted: nothing was deleted.\n%2")
                                   .arg(what, error)};
    }
    if (!t.commit())
        return db::Failure{QStringLiteral("%1 could not be deleted.\n%2").arg(what, t.error())};
    return {};
}

// Shared by cleanData and deleteVouchers: a table added here is emptied by both. The names are
// those of the books' own year, so other years keep their vouchers.
QStringList voucherTables(const db::Books& books)
{
    return {books.table(QStringLiteral("PAYMENT")), books.table(QStringLiteral("RECEIVE")),
            books.table(QStringLiteral("LEDGER"))};
}

}  // namespace

AdminSignInResult adminSignIn(const db::Books& books, const QString& name, const QString& password)
{
    QSqlQuery probe(books.db());
    QString error;
    // An empty users table passes this probe; one that cannot be read ends as Unreadable instead
    // of as an unknown name.
    if (!db::run(probe, QStringLiteral("SELECT 1 FROM usm LIMIT 1"), {}, &error))
        return {AdminSignIn::Unreadable, error};
    // Ends the probe's read, which would otherwise stay open on its one row during the lookup.
    probe.finish();

    const db::Result<std::optional<FlaggedUserRow>> found = findUserAsTyped(books, name);
    if (!found)
        return {AdminSignIn::Unreadable, found.error()};
    const std::optional<FlaggedUserRow>& row = *found;
    if (!row)
        return {AdminSignIn::NameNotFound, {}};
    const QString& type = row->user.P_TYPE;
    if (!isType(type, kSuperAdmin) && !isType(type, kDeleter))
        return {AdminSignIn::NotAuthorised, {}};
    if (!verifyPassword(password, row->user.PASS))
        return {AdminSignIn::WrongPassword, {}};
    return {AdminSignIn::SignedIn, {}};
}

QString adminSignInMessage(const AdminSignInResult& result)
{
    switch (result.outcome) {
        case AdminSignIn::SignedIn:
            return {};
        case AdminSignIn::NameNotFound:
            return QStringLiteral("USER NAME NOT FOUND");
        case AdminSignIn::WrongPassword:
            return QStringLiteral("PASSWORD IS NOT CORRECT");
        case AdminSignIn::NotAuthorised:
            return QStringLiteral("YOU ARE NOT AUTHORISED");
        case AdminSignIn::Unreadable:
            // Leaves the switch for the return below, which adds the database's text. Without a
            // default, the compiler can warn when a new outcome has no case.
            break;
    }
    return QStringLiteral("The users cannot be read.\n%1").arg(result.error);
}

db::Result<std::optional<QString>> reportFooter(const db::Books& books)
{
    const db::Result<std::optional<QString>> found =
        db::firstText(QStringLiteral("SELECT RPTS_TY FROM RPT LIMIT 1"), {}, books.db());
    if (!found)
        return db::failureOf(QStringLiteral("The report footer"), found.failure());
    return *found;
}

db::Result<QStringList> monthNames(const db::Books& books)
{
    // The order is alphabetical, not that of the calendar: April would come before January.
    return db::firstColumnTexts(
        "The months", QStringLiteral("SELECT month FROM MONTHD ORDER BY month"), {}, books.db());
}

db::Result<void> cleanData(const db::Books& books)
{
    // Checked before any delete, so without a chosen year the tables that carry no year code stay
    // full too.
    if (books.yearCode() < 1)
        return db::Failure{QStringLiteral("please select finiancial year")};
    QStringList tables;
    // These names carry no year code, so their rows go whichever year is chosen.
    for (const char* table : {"SGP", "SCHEEM", "EMPMAST", "PAY"})
        tables << db::quoted(QString::fromLatin1(table));
    return emptyTables(books, tables + voucherTables(books), QStringLiteral("The data"));
}

bool payMonthChosen(const QString& year, const QString& month)
{
    return leadingNumber(year) > 0 && !month.isEmpty();
}

db::Result<void> deletePay(const db::Books& books, const QString& year, const QString& month)
{
    // This counts as success though nothing was deleted; a caller that must tell the two apart
    // asks payMonthChosen first.
    if (!payMonthChosen(year, month))
        return {};
    db::Transaction t(books.db());
    QString error;
    // The chain stops at the first step that fails. Only the DELETE fills error, so when it is
    // empty the begin or the commit failed and the transaction's own text is shown.
    if (!t.ok() ||
        !db::exec(QStringLiteral("DELETE FROM PAY WHERE SYEAR = ? AND SMONTH = ?"), {year, month},
                  &error, books.db()) ||
        !t.commit())
        return db::Failure{QStringLiteral("The salaries of %1 %2 could not be deleted.\n%3")
                               .arg(month, year, error.isEmpty() ? t.error() : error)};
    return {};
}

db::Result<void> deleteSchemes(const db::Books& books)
{
    return emptyTables(books, {db::quoted(QStringLiteral("SCHEEM"))},
                       QStringLiteral("The products"));
}

db::Result<void> deleteGroups(const db::Books& books)
{
    return emptyTables(books, {db::quoted(QStringLiteral("GP"))}, QStringLiteral("The groups"));
}

db::Result<void> deleteVouchers(const db::Books& books)
{
    return emptyTables(books, voucherTables(books), QStringLiteral("The vouchers"));
}

}  // namespace lekha::shell
