/*
 * Reads and writes the settings row RPT and empties the restaurant's tables. Reading goes through
 * registerSettings, which keeps three outcomes apart: a failure, no row, and a row with its
 * figures; defaultVatPercent builds on it and turns only the missing row into 0. Writing checks
 * every box first and touches the table last.
 */
#include "engine/registers/register_admin.h"

#include "engine/base/typed_number.h"
#include "engine/db/database.h"
#include "engine/db/rows.h"
#include "engine/shell/passwords.h"

#include <QSqlQuery>

namespace lekha::registers {

namespace {

db::Failure notANumber(const char* box, const QString& text)
{
    return {QStringLiteral("The %1 box holds \"%2\", which is not a number.")
                .arg(QString::fromLatin1(box), text)};
}

}  // namespace

db::Result<std::optional<RegisterSettings>> registerSettings(const db::Books& books)
{
    // Kept prepared: the voucher windows read the VAT per cent at every open.
    db::Rows q(books.db(), QStringLiteral("SELECT DDISp, VATP FROM RPT LIMIT 1"));
    // next() is false for a missing row and for a failed read alike, so ok() has to be asked
    // before `found` is taken to mean no row.
    const bool found = q.next();
    if (!q.ok())
        return db::failureOf(QStringLiteral("The register settings"), q.failure());
    if (!found)
        return std::optional<RegisterSettings>();
    // A column that yields no number counts as 0 here, while the row itself still counts as found.
    return std::optional(RegisterSettings{q.number(0).value_or(0.0), q.number(1).value_or(0.0)});
}

db::Result<double> defaultVatPercent(const db::Books& books)
{
    const db::Result<std::optional<RegisterSettings>> settings = registerSettings(books);
    if (!settings)
        return settings.failure();
    // Two layers are opened here: the result, already checked for failure, and inside it the
    // optional that is empty when RPT has no row.
    return settings->has_value() ? (*settings)->vat : 0.0;
}

db::Result<bool> isAdminPassword(const db::Books& books, const QString& typed)
{
    QSqlQuery q(books.db());
    const db::Result<bool> found = db::firstRow(q, QStringLiteral("SELECT DPASS FROM RPT LIMIT 1"));
    if (!found)
        return db::failureOf(QStringLiteral("The administrator's password"), found.failure());
    // `found` carries a failure or a yes or no; only the yes leaves a row in `q` for the value
    // read below.
    if (!*found)
        return false;
    const QString stored = q.value(0).toString();
    return !stored.isEmpty() && shell::verifyTypedPassword(typed, stored);
}

db::Result<void> updateRegisterSettings(const db::Books& books, const QString& discountText,
                                        const QString& password, const QString& vatText)
{
    // The checks run in a fixed order, password, discount, VAT, and the first one that fails gives
    // the message.
    if (shell::storedPasswordText(password).isEmpty())
        return db::Failure{QStringLiteral("PASSWORD is NOT mentioned")};
    const std::optional<double> discount = shell::wholeTextNumber(discountText);
    if (!discount)
        return notANumber("discount", discountText);
    const std::optional<double> vat = shell::wholeTextNumber(vatText);
    if (!vat)
        return notANumber("VAT %", vatText);
    // A text that is a number can still be refused as a rate; an empty problem text means it is
    // accepted.
    if (QString problem = shell::taxRateProblem(QStringLiteral("VAT %"), vatText, *vat);
        !problem.isEmpty())
        return db::Failure{problem};
    const QString hash = shell::hashTypedPassword(password);
    if (hash.isEmpty())
        return db::Failure{QStringLiteral("The password could not be stored.")};
    QString error;
    if (!db::exec(QStringLiteral("UPDATE RPT SET DDISp = ?, DPASS = ?, VATP = ?"),
                  {*discount, hash, *vat}, &error, books.db()))
        return db::Failure{QStringLiteral("ERROR ") + error};
    return {};
}

db::Result<void> clearRestaurantData(const db::Books& books)
{
    db::Transaction t(books.db());
    if (!t.ok())
        return db::Failure{t.error()};
    QString error;
    // A table name cannot be bound as a value, so it goes into the text quoted. The names do not
    // pass through books.table(), which keeps the year's own tables out of reach.
    for (const char* table : {"SALES", "DSALE", "kot"})
        if (!db::exec(QStringLiteral("DELETE FROM %1").arg(db::quoted(QString::fromLatin1(table))),
                      {}, &error, books.db()))
            return db::Failure{error};
    if (!t.commit())
        return db::Failure{t.error()};
    return {};
}

}  // namespace lekha::registers
