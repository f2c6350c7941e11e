#include "engine/registers/register_admin.h"

#include "engine/db/database.h"
#include "engine/shell/passwords.h"
#include "engine/shell/rights.h"
#include "engine/shell/typed_number.h"

#include <QSqlQuery>

namespace lekha::registers {

namespace {

QString notANumber(const char* box, const QString& text)
{
    return QStringLiteral("The %1 box holds \"%2\", which is not a number.")
        .arg(QString::fromLatin1(box), text);
}

}  // namespace

std::optional<RegisterSettings> registerSettings()
{
    QSqlQuery q(db::connection());
    if (!db::run(q, QStringLiteral("SELECT DDISp, VATP FROM RPT LIMIT 1")) || !q.next())
        return std::nullopt;
    return RegisterSettings{q.value(0).toDouble(), q.value(1).toDouble()};
}

double defaultVatPercent()
{
    const std::optional<RegisterSettings> settings = registerSettings();
    return settings ? settings->vat : 0;
}

bool isAdminPassword(const QString& typed)
{
    QSqlQuery q(db::connection());
    if (!db::run(q, QStringLiteral("SELECT DPASS FROM RPT LIMIT 1")) || !q.next())
        return false;
    const QString stored = q.value(0).toString();
    return !stored.isEmpty() && shell::verifyPassword(typed, stored);
}

bool hasAdminPassword()
{
    QSqlQuery q(db::connection());
    return db::run(q,
                   QStringLiteral("SELECT 1 FROM RPT WHERE COALESCE(DPASS, '') <> '' LIMIT 1")) &&
           q.next();
}

QString firstAdminPasswordProblem(const QString& userType, const QString& password)
{
    if (!shell::isAdmin(userType))
        return QStringLiteral("YOUR ARE NOT AUTHORISED");
    if (shell::storedPasswordText(password).isEmpty())
        return QStringLiteral("PASSWORD is NOT mentioned");
    return {};
}

QString setFirstAdminPassword(const QString& userType, const QString& password,
                              const QString& again)
{
    if (QString problem = firstAdminPasswordProblem(userType, password); !problem.isEmpty())
        return problem;
    if (shell::storedPasswordText(password) != shell::storedPasswordText(again))
        return QString::fromLatin1(kPasswordsDiffer);
    const QString hash = shell::hashPassword(password);
    if (hash.isEmpty())
        return QStringLiteral("The password could not be stored.");
    db::Transaction t;
    if (!t.ok())
        return QStringLiteral("ERROR ") + t.error();
    QSqlQuery q(db::connection());
    QString error;
    if (!db::run(q, QStringLiteral("SELECT COUNT(*), COALESCE(MAX(DPASS <> ''), 0) FROM RPT"), {},
                 &error) ||
        !q.next())
        return QStringLiteral("ERROR ") + error;
    const bool rows = q.value(0).toLongLong() > 0;
    const bool stored = q.value(1).toLongLong() > 0;
    q.finish();
    if (stored)
        return QStringLiteral("A PASSWORD IS ALREADY SET");
    if (!db::exec(rows ? QStringLiteral("UPDATE RPT SET DPASS = ?")
                       : QStringLiteral("INSERT INTO RPT (DPASS) VALUES (?)"),
                  {hash}, &error))
        return QStringLiteral("ERROR ") + error;
    if (!t.commit())
        return QStringLiteral("ERROR ") + t.error();
    return {};
}

QString updateRegisterSettings(const QString& discountText, const QString& password,
                               const QString& vatText)
{
    if (shell::storedPasswordText(password).isEmpty())
        return QStringLiteral("PASSWORD is NOT mentioned");
    const std::optional<double> discount = shell::wholeTextNumber(discountText);
    if (!discount)
        return notANumber("discount", discountText);
    const std::optional<double> vat = shell::wholeTextNumber(vatText);
    if (!vat)
        return notANumber("VAT %", vatText);
    if (QString problem = shell::taxRateProblem(QStringLiteral("VAT %"), vatText, *vat);
        !problem.isEmpty())
        return problem;
    const QString hash = shell::hashPassword(password);
    if (hash.isEmpty())
        return QStringLiteral("The password could not be stored.");
    QString error;
    if (!db::exec(QStringLiteral("UPDATE RPT SET DDISp = ?, DPASS = ?, VATP = ?"),
                  {*discount, hash, *vat}, &error))
        return QStringLiteral("ERROR ") + error;
    return {};
}

QString clearRestaurantData()
{
    db::Transaction t;
    if (!t.ok())
        return t.error();
    QString error;
    for (const char* table : {"SALES", "DSALE", "kot"})
        if (!db::exec(QStringLiteral("DELETE FROM %1").arg(db::quoted(QString::fromLatin1(table))),
                      {}, &error))
            return error;
    if (!t.commit())
        return t.error();
    return {};
}

}  // namespace lekha::registers
