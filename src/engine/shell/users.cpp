/*
 * Looks up, creates and changes the users in table usm, and keeps who is logged in within the live
 * session. New users pass through prepare, which checks and hashes the whole list, and then
 * insert, which writes it in one transaction. changeUser keeps the same order, with the slow
 * hashing before the transaction. The lookups hand out PASS as stored and test no password
 * themselves.
 */
#include "engine/shell/users.h"

#include "engine/base/names.h"
#include "engine/base/session.h"
#include "engine/db/database.h"
#include "engine/shell/passwords.h"

#include <QSqlQuery>

#include <algorithm>
#include <limits>

namespace lekha::shell {

namespace {

const QString kNotSaved = QStringLiteral("The users could not be saved.\n%1");

// `user` is the index in the caller's list, or -1 when the failure belongs to no single user. The
// database's text is returned twice, inside the message and on its own.
UsersResult storeFailed(const QString& dbText, int user = -1)
{
    return {kNotSaved.arg(dbText), user, dbText};
}

// Hashes are made before the transaction starts, so the write lock is not held for them.
struct Prepared {
    QString name;
    QString pass;
    QString type;
};

// Stops at the first user with a problem and returns that user's index. `out` may then already
// hold the users before it, so it is of use only when the result is ok.
UsersResult prepare(const std::vector<NewUser>& users, std::vector<Prepared>& out)
{
    for (size_t i = 0; i < users.size(); ++i) {
        const int index = int(i);
        const QString name = users[i].name.trimmed();
        const QString password = storedPasswordText(users[i].password);
        if (name.isEmpty())
            return {QStringLiteral("Type a name for the user."), index};
        if (QString problem = nameProblem(QStringLiteral("USER NAME"), name); !problem.isEmpty())
            return {problem, index};
        if (password.isEmpty())
            return {QStringLiteral("Type a password for the user %1.").arg(name), index};
        // Compares with the names accepted so far, without case: "Shop" followed by "SHOP" is
        // refused at index 1.
        for (const Prepared& p : out)
            if (p.name.compare(name, Qt::CaseInsensitive) == 0)
                return {QStringLiteral("The name %1 is given twice; each user needs a name of "
                                       "his own.")
                            .arg(name),
                        index};
        const QString hash = hashPassword(password);
        // The password is known not to be empty here, so an empty hash means that the hashing
        // itself failed.
        if (hash.isEmpty())
            return {QStringLiteral("The password of %1 could not be stored.").arg(name), index};
        out.push_back({name, hash, users[i].type});
    }
    return {};
}

// Returns false only when the query failed; whether the name exists is told by `taken`. Within
// insert's transaction it also sees the rows inserted just before.
bool nameTaken(const db::Books& books, const QString& name, bool& taken, QString& error)
{
    QSqlQuery q(books.db());
    const db::Result<bool> counted =
        db::firstRow(q, QStringLiteral("SELECT COUNT(*) FROM usm WHERE USER_NAME = ?"), {name});
    if (!counted.ok(&error))
        return false;
    taken = *counted && q.value(0).toInt() > 0;
    return true;
}

UsersResult insert(const db::Books& books, const std::vector<Prepared>& users,
                   bool onlyIntoEmptyTable)
{
    // All the users are written or none, since every refusal below returns before the commit. The
    // index i is also the index in the caller's list, because prepare adds one entry per user in
    // order.
    db::Transaction t(books.db());
    if (!t.ok())
        return storeFailed(t.error());
    QString error;
    if (onlyIntoEmptyTable) {
        // The count shares the transaction with the inserts; one taken earlier could be out of
        // date by the time they run.
        QSqlQuery q(books.db());
        const db::Result<bool> counted =
            db::firstRow(q, QStringLiteral("SELECT COUNT(*) FROM usm"));
        if (!counted)
            return storeFailed(counted.error());
        if (*counted && q.value(0).toInt() > 0)
            return {QStringLiteral("The first users have been made already.")};
    }
    for (size_t i = 0; i < users.size(); ++i) {
        bool taken = false;
        if (!nameTaken(books, users[i].name, taken, error))
            return storeFailed(error, int(i));
        if (taken)
            return {QStringLiteral("A user named %1 exists already.").arg(users[i].name), int(i)};
        if (!db::exec(QStringLiteral("INSERT INTO usm (USER_NAME, PASS, P_TYPE) VALUES (?, ?, ?)"),
                      {users[i].name, users[i].pass, users[i].type}, &error, books.db()))
            return storeFailed(error, int(i));
    }
    if (!t.commit())
        return storeFailed(t.error());
    return {};
}

qint16 flag(const QVariant& value)
{
    const int n = value.toInt();  // an empty column gives 0
    // Clamped, not cast: 40000 becomes 32767, where a cast to 16 bits would give -25536.
    return qint16(std::clamp(n, int(std::numeric_limits<qint16>::min()),
                             int(std::numeric_limits<qint16>::max())));
}

// A row that passed the password test, as it was when tested.
struct Matched {
    qint64 rowid;
    // The stored hash, which changeUser compares again when it updates the row.
    QString pass;
    bool hubAdministrator;  // of type "ADM"
};

}  // namespace

db::Result<std::optional<UserRow>> findUser(const db::Books& books, const QString& typedName)
{
    QSqlQuery q(books.db());
    // rowid order makes "the first row" the first one made, whatever index the query uses.
    const db::Result<bool> found =
        db::firstRow(q,
                     QStringLiteral("SELECT USER_NAME, PASS, P_TYPE FROM usm WHERE USER_NAME = ? "
                                    "ORDER BY rowid LIMIT 1"),
                     {typedName.trimmed()});
    if (!found)
        return db::failureOf(QStringLiteral("The users"), found.failure());
    if (!*found)
        return std::optional<UserRow>();
    return std::optional(
        UserRow{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
}

// Takes the name without trimming it, unlike findUser.
db::Result<std::optional<FlaggedUserRow>> findUserAsTyped(const db::Books& books,
                                                          const QString& name)
{
    QString columns = QStringLiteral("USER_NAME, PASS, P_TYPE");
    for (int i = 1; i <= 28; ++i)
        columns += QStringLiteral(", md%1").arg(i);
    QSqlQuery q(books.db());
    const db::Result<bool> found = db::firstRow(
        q,
        QStringLiteral("SELECT %1 FROM usm WHERE USER_NAME = ? ORDER BY rowid LIMIT 1").arg(columns),
        {name});
    if (!found)
        return db::failureOf(QStringLiteral("The users"), found.failure());
    if (!*found)
        return std::optional<FlaggedUserRow>();
    FlaggedUserRow row;
    row.user = {q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
    // The first three columns are the user's own, so md1 is column 3 and goes to row.md[0], and
    // md28 is column 30 and goes to row.md[27].
    for (int i = 0; i < 28; ++i)
        row.md[size_t(i)] = flag(q.value(3 + i));
    return std::optional(row);
}

db::Result<bool> hasUsers(const db::Books& books)
{
    QSqlQuery q(books.db());
    const db::Result<bool> found = db::firstRow(q, QStringLiteral("SELECT EXISTS (SELECT 1 FROM usm)"));
    if (!found)
        return db::failureOf(QStringLiteral("The users"), found.failure());
    return *found && q.value(0).toInt() != 0;
}

UsersResult createFirstUsers(const db::Books& books, const std::vector<NewUser>& users)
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
    // An empty list is refused here too, as both required counts are then 0.
    if (suadm != 1 || sadm != 1 || adm > 1)
        return {
            QStringLiteral("The first users are one SUADM user, one SADM user and at most "
                           "one ADM user.")};

    std::vector<Prepared> prepared;
    UsersResult result = prepare(users, prepared);
    return result.ok() ? insert(books, prepared, true) : result;
}

// The type is fixed to kTypeOrdinary, so the caller cannot choose another.
UsersResult createUser(const db::Books& books, const QString& name, const QString& password)
{
    std::vector<Prepared> prepared;
    UsersResult result = prepare({{name, password, kTypeOrdinary}}, prepared);
    return result.ok() ? insert(books, prepared, false) : result;
}

// Gives the new name and password to the rows of `name` whose stored hash fits `password`. When
// none fits, the result is still ok and only `changed` at 0 tells it, so a caller has to look at
// the count.
UsersResult changeUser(const db::Books& books, const QString& name, const QString& password,
                       const QString& newName, const QString& newPassword, int* changed)
{
    if (changed)
        *changed = 0;
    const QString cleanName = newName.trimmed();
    // prepare makes these two tests as well, but runs only after a password has matched; made
    // here, they answer the same way whether the old password is right or wrong.
    if (cleanName.isEmpty())
        return {QStringLiteral("Type a name for the user.")};
    if (storedPasswordText(newPassword).isEmpty())
        return {QStringLiteral("Type a password for the user %1.").arg(cleanName)};

    // The password tests and the new hash take time: done before the write lock is taken.
    std::vector<Matched> matched;
    {
        // The query ends with this block, so it is not still open when the transaction starts.
        QSqlQuery q(books.db());
        QString error;
        if (!db::run(q,
                     QStringLiteral("SELECT rowid, PASS, P_TYPE FROM usm WHERE USER_NAME = ? "
                                    "ORDER BY rowid"),
                     {name}, &error))
            return storeFailed(error);
        while (q.next()) {
            const QString stored = q.value(1).toString();
            // Several rows may carry the same name; each is tested against its own hash.
            if (verifyPassword(password, stored))
                matched.push_back(
                    {q.value(0).toLongLong(), stored, q.value(2).toString() == kTypeAdm});
        }
        // next() also returns false on an error, so without this test a broken read would pass for
        // a shorter list.
        if (!db::allRead(q, &error))
            return storeFailed(error);
    }
    if (matched.empty())
        return {};
    std::vector<Prepared> prepared;
    // The type is left empty because the UPDATE below does not write it; each row keeps its
    // P_TYPE.
    UsersResult result = prepare({{cleanName, newPassword, QString()}}, prepared);
    if (!result.ok())
        return result;

    db::Transaction t(books.db());
    if (!t.ok())
        return storeFailed(t.error());
    QString error;
    {
        QSqlQuery q(books.db());
        if (!db::run(q, QStringLiteral("SELECT rowid FROM usm WHERE USER_NAME = ?"), {cleanName},
                     &error))
            return storeFailed(error);
        while (q.next()) {
            const qint64 rowid = q.value(0).toLongLong();
            // Rows about to be changed do not block the name, so a user may keep it and change
            // only the password. Others do: if rows 4 and 9 share a name and only row 4 matched,
            // keeping that name is refused because of row 9.
            if (std::none_of(matched.begin(), matched.end(),
                             [&](const Matched& m) { return m.rowid == rowid; }))
                return {QStringLiteral("A user named %1 exists already.").arg(cleanName)};
        }
        if (!db::allRead(q, &error))
            return storeFailed(error);
    }
    int count = 0;
    bool hubAdministrator = false;
    for (const Matched& m : matched) {
        QSqlQuery q(books.db());
        // A password changed meanwhile by someone else no longer counts as tested.
        if (!db::run(q,
                     QStringLiteral("UPDATE usm SET USER_NAME = ?, PASS = ? WHERE rowid = ? AND "
                                    "PASS = ?"),
                     {prepared.front().name, prepared.front().pass, m.rowid, m.pass}, &error))
            return storeFailed(error);
        // A row whose PASS has changed since the test adds 0, so two matched rows can end in a
        // count of 1.
        count += q.numRowsAffected();
        // Counts only a row that was really updated; otherwise DPASS would take the new hash while
        // the administrator's row kept another.
        hubAdministrator = hubAdministrator || (m.hubAdministrator && q.numRowsAffected() > 0);
    }
    // The register hub's administration opens with its administrator's password: a file
    // gets its first one here.
    if (hubAdministrator && !db::exec(QStringLiteral("UPDATE RPT SET DPASS = ?"),
                                      {prepared.front().pass}, &error, books.db()))
        return storeFailed(error);
    if (!t.commit())
        return storeFailed(t.error());
    // Set after the commit, so a failed commit leaves the caller's count at 0.
    if (changed)
        *changed = count;
    return {};
}

void logIn(const QString& userName, const QString& userType, bool remindersDue)
{
    detail::live->USER_NAME = userName;
    detail::live->USER_TYPE = userType;
    // A false `remindersDue` leaves the flag as it was; remindersShown is what clears it.
    if (remindersDue)
        detail::live->JUST_LOGGED_IN = true;
}

void logOut()
{
    detail::live->USER_NAME.clear();
    // A lone apostrophe equals none of the types that isType is asked about in the rights checks,
    // so they all refuse it.
    detail::live->USER_TYPE = QStringLiteral("'");
}

void remindersShown()
{
    // opensReminderList needs this flag, so the list stays closed until a login sets it again.
    detail::live->JUST_LOGGED_IN = false;
}

}  // namespace lekha::shell
