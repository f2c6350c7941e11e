#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"

#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <vector>

// NOLINTBEGIN(readability-identifier-naming)
namespace lekha::shell {

// User types; rights checks compare USER_TYPE with them exactly.
inline const QString kTypeSuadm = QStringLiteral("SUADM");
inline const QString kTypeSadm = QStringLiteral("SADM");
inline const QString kTypeAdm = QStringLiteral("ADM");
inline const QString kTypeOrdinary = QStringLiteral("    ");  // what new users get

// One row of usm.
struct UserRow {
    QString USER_NAME;
    QString PASS;  // stored hash
    QString P_TYPE;
};

// A usm row with its 28 permission flags md1 to md28; an empty column reads as 0.
struct FlaggedUserRow {
    UserRow user;
    std::array<qint16, 28> md{};
};

// The first usm row whose name is `typedName` without its surrounding blanks. The data file
// compares names ignoring case, so "admin" finds "ADMIN"; a caller that wants the exact name
// compares USER_NAME itself. No row: nothing; the failure when the users cannot be read.
db::Result<std::optional<UserRow>> findUser(const db::Books& books, const QString& typedName);

// The first usm row whose name is `name` as given, blanks included (the data file still ignores
// case). For the windows that look a name up as typed; since names are stored without
// surrounding blanks, a name typed with them finds nobody there.
db::Result<std::optional<FlaggedUserRow>> findUserAsTyped(const db::Books& books,
                                                          const QString& name);

// Whether usm holds any row; the failure when the table cannot be read.
db::Result<bool> hasUsers(const db::Books& books);

// A login or an action whose user cannot be read: told, never as a wrong name or password.
inline constexpr const char* kUsersUnreadable = "THE USERS COULD NOT BE READ";

struct NewUser {
    QString name;
    QString password;
    QString type;
};

// The outcome of making users: an empty error on success, else the text for the user and the
// index of the user it is about (-1 when about none in particular).
struct [[nodiscard]] UsersResult {
    UsersResult() = default;
    UsersResult(QString text, int about = -1, QString dbText = {})
        : error(std::move(text)), user(about), failure(std::move(dbText))
    {
    }

    QString error;
    int user = -1;
    QString failure;  // the data file's own text, when a statement failed (else a refusal)
    bool ok() const { return error.isEmpty(); }
};

// The first users of a new data file: one "SUADM" and one "SADM", optionally one "ADM", all
// in one transaction, and only while usm is empty. Names and passwords are stored without
// their surrounding blanks, as the login compares them, and names must differ even in case
// alone, since the lookup ignores case.
UsersResult createFirstUsers(const db::Books& books, const std::vector<NewUser>& users);

// One more user (the administration window's CREATE), of the ordinary type: no window makes a
// user with a reserved type. Refused when the name is taken (case aside).
UsersResult createUser(const db::Books& books, const QString& name, const QString& password);

// Gives every user named `name` whose password is `password` (both as given, the name compared
// as the data file compares) the new name and password, stored as createUser stores them;
// the type stays. One transaction. Refused when another user has the new name (case aside).
// When no user matches, nothing changes and that is no error; `changed` tells how many did.
// A user of type "ADM" so changed is the register hub's administrator: the hub's password
// (DPASS of the RPT row) becomes the same new password, stored the same way.
UsersResult changeUser(const db::Books& books, const QString& name, const QString& password,
                       const QString& newName, const QString& newPassword, int* changed = nullptr);

// The session's user, as a login found him. `remindersDue`: the reminder list is still to show
// (the first login of the program, not a change of user).
void logIn(const QString& userName, const QString& userType, bool remindersDue);
// A name the data file does not hold: nobody is logged in, and the type matches no user type.
void logOut();
// The reminder list has been shown after the login.
void remindersShown();

}  // namespace lekha::shell
// NOLINTEND(readability-identifier-naming)
