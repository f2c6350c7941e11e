#include "engine/shell/users.h"

#include "engine/db/database.h"
#include "engine/shell/passwords.h"

#include <QSqlQuery>

namespace lekha::shell {

namespace {

// Hashes are made before the transaction starts, so the write lock is not held for them.
struct Prepared {
    QString name;
    QString pass;
    QString type;
};

UsersResult prepare(const std::vector<NewUser>& users, std::vector<Prepared>& out)
{
    for (size_t i = 0; i < users.size(); ++i) {
        const int index = int(i);
        const QString name = users[i].name.trimmed();
        const QString password = users[i].password.trimmed();
        if (name.isEmpty())
            return {QStringLiteral("Type a name for the user."), index};
        if (password.isEmpty())
            return {QStringLiteral("Type a password for the user %1.").arg(name), index};
        for (const Prepared& p : out)
            if (p.name.compare(name, Qt::CaseInsensitive) == 0)
                return {QStringLiteral("The name %1 is given twice; each user needs a name of "
                                       "his own.")
                            .arg(name),
                        index};
        const QString hash = hashPassword(password);
        if (hash.isEmpty())
            return {QStringLiteral("The password of %1 could not be stored.").arg(name), index};
        out.push_back({name, hash, users[i].type});
    }
    return {};
}

bool nameTaken(const QString& name, bool& taken, QString& error)
{
    QSqlQuery q(db::connection());
    if (!db::run(q, QStringLiteral("SELECT COUNT(*) FROM usm WHERE USER_NAME = ?"), {name}, &error))
        return false;
    taken = q.next() && q.value(0).toInt() > 0;
    return true;
}

UsersResult insert(const std::vector<Prepared>& users, bool onlyIntoEmptyTable)
{
    db::Transaction t;
    if (!t.ok())
        return {QStringLiteral("The users could not be saved.\n%1").arg(t.error())};
    QString error;
    if (onlyIntoEmptyTable) {
        QSqlQuery q(db::connection());
        if (!db::run(q, QStringLiteral("SELECT COUNT(*) FROM usm"), {}, &error))
            return {QStringLiteral("The users could not be saved.\n%1").arg(error)};
        if (q.next() && q.value(0).toInt() > 0)
            return {QStringLiteral("The first users have been made already.")};
    }
    for (size_t i = 0; i < users.size(); ++i) {
        bool taken = false;
        if (!nameTaken(users[i].name, taken, error))
            return {QStringLiteral("The users could not be saved.\n%1").arg(error), int(i)};
        if (taken)
            return {QStringLiteral("A user named %1 exists already.").arg(users[i].name), int(i)};
        if (!db::exec(QStringLiteral("INSERT INTO usm (USER_NAME, PASS, P_TYPE) VALUES (?, ?, ?)"),
                      {users[i].name, users[i].pass, users[i].type}, &error))
            return {QStringLiteral("The users could not be saved.\n%1").arg(error), int(i)};
    }
    if (!t.commit())
        return {QStringLiteral("The users could not be saved.\n%1").arg(t.error())};
    return {};
}

}  // namespace

std::optional<UserRow> findUser(const QString& typedName)
{
    QSqlQuery q(db::connection());
    // rowid order makes "the first row" the first one made, whatever index the query uses.
    if (!db::run(q,
                 QStringLiteral("SELECT USER_NAME, PASS, P_TYPE FROM usm WHERE USER_NAME = ? "
                                "ORDER BY rowid LIMIT 1"),
                 {typedName.trimmed()}) ||
        !q.next())
        return std::nullopt;
    return UserRow{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
}

std::optional<bool> hasUsers()
{
    QSqlQuery q(db::connection());
    if (!db::run(q, QStringLiteral("SELECT EXISTS (SELECT 1 FROM usm)")) || !q.next())
        return std::nullopt;
    return q.value(0).toInt() != 0;
}

UsersResult createFirstUsers(const std::vector<NewUser>& users)
{
    int suadm = 0;
    int sadm = 0;
    int adm = 0;
    for (const NewUser& u : users) {
        if (u.type == kTypeSuadm)
            ++suadm;
        else if (u.type == kTypeSadm)
            ++sadm;
        else if (u.type == kTypeAdm)
            ++adm;
        else
            return {QStringLiteral("The first users are of the types SUADM, SADM and ADM only.")};
    }
    if (suadm != 1 || sadm != 1 || adm > 1)
        return {
            QStringLiteral("The first users are one SUADM user, one SADM user and at most "
                           "one ADM user.")};

    std::vector<Prepared> prepared;
    UsersResult result = prepare(users, prepared);
    return result.ok() ? insert(prepared, true) : result;
}

UsersResult createUser(const QString& name, const QString& password)
{
    std::vector<Prepared> prepared;
    UsersResult result = prepare({{name, password, kTypeOrdinary}}, prepared);
    return result.ok() ? insert(prepared, false) : result;
}

}  // namespace lekha::shell
