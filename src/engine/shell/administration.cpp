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
QString emptyTables(const QStringList& tables, const QString& what)
{
    db::Transaction t;
    if (!t.ok())
        return QStringLiteral("%1 could not be deleted.\n%2").arg(what, t.error());
    for (const QString& table : tables) {
        QString error;
        if (!db::exec(QStringLiteral("DELETE FROM %1").arg(table), {}, &error))
            return QStringLiteral("%1 could not be deleted: nothing was deleted.\n%2")
                .arg(what, error);
    }
    if (!t.commit())
        return QStringLiteral("%1 could not be deleted.\n%2").arg(what, t.error());
    return {};
}

QStringList voucherTables(int yearCode)
{
    return {db::yt(QStringLiteral("PAYMENT"), yearCode),
            db::yt(QStringLiteral("RECEIVE"), yearCode),
            db::yt(QStringLiteral("LEDGER"), yearCode)};
}

}  // namespace

AdminSignInResult adminSignIn(const QString& name, const QString& password)
{
    QSqlQuery probe(db::connection());
    QString error;
    if (!db::run(probe, QStringLiteral("SELECT 1 FROM usm LIMIT 1"), {}, &error))
        return {AdminSignIn::Unreadable, error};
    probe.finish();

    const db::Result<std::optional<FlaggedUserRow>> found = findUserAsTyped(name);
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
            break;
    }
    return QStringLiteral("The users cannot be read.\n%1").arg(result.error);
}

db::Result<std::optional<QString>> reportFooter()
{
    const db::Result<std::optional<QString>> found =
        db::firstText(QStringLiteral("SELECT RPTS_TY FROM RPT LIMIT 1"));
    if (!found)
        return db::failureOf(QStringLiteral("The report footer"), found.failure());
    return *found;
}

db::Result<QStringList> monthNames()
{
    return db::firstColumnTexts("The months",
                                QStringLiteral("SELECT month FROM MONTHD ORDER BY month"));
}

QString cleanData(int yearCode)
{
    if (yearCode < 1)
        return QStringLiteral("please select finiancial year");
    QStringList tables;
    for (const char* table : {"SGP", "SCHEEM", "EMPMAST", "PAY"})
        tables << db::quoted(QString::fromLatin1(table));
    return emptyTables(tables + voucherTables(yearCode), QStringLiteral("The data"));
}

bool payMonthChosen(const QString& year, const QString& month)
{
    return leadingNumber(year) > 0 && !month.isEmpty();
}

QString deletePay(const QString& year, const QString& month)
{
    if (!payMonthChosen(year, month))
        return {};
    db::Transaction t;
    QString error;
    if (!t.ok() ||
        !db::exec(QStringLiteral("DELETE FROM PAY WHERE SYEAR = ? AND SMONTH = ?"), {year, month},
                  &error) ||
        !t.commit())
        return QStringLiteral("The salaries of %1 %2 could not be deleted.\n%3")
            .arg(month, year, error.isEmpty() ? t.error() : error);
    return {};
}

QString deleteSchemes()
{
    return emptyTables({db::quoted(QStringLiteral("SCHEEM"))}, QStringLiteral("The products"));
}

QString deleteGroups()
{
    return emptyTables({db::quoted(QStringLiteral("GP"))}, QStringLiteral("The groups"));
}

QString deleteVouchers(int yearCode)
{
    return emptyTables(voucherTables(yearCode), QStringLiteral("The vouchers"));
}

}  // namespace lekha::shell
