#pragma once

#include <QString>

#include <optional>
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

// The first usm row whose name is `typedName` without its surrounding blanks. The data file
// compares names ignoring case, so "admin" finds "ADMIN"; a caller that wants the exact name
// compares USER_NAME itself. No row, or a data file that cannot be read: nothing.
std::optional<UserRow> findUser(const QString& typedName);

// Whether usm holds any row; nothing when the table cannot be read.
std::optional<bool> hasUsers();

struct NewUser {
    QString name;
    QString password;
    QString type;
};

// The outcome of making users: an empty error on success, else the text for the user and the
// index of the user it is about (-1 when about none in particular).
struct UsersResult {
    QString error;
    int user = -1;
    bool ok() const { return error.isEmpty(); }
};

// The first users of a new data file: one "SUADM" and one "SADM", optionally one "ADM", all
// in one transaction, and only while usm is empty. Names and passwords are stored without
// their surrounding blanks, as the login compares them, and names must differ even in case
// alone, since the lookup ignores case.
UsersResult createFirstUsers(const std::vector<NewUser>& users);

// One more user (the administration window's CREATE), of the ordinary type: no window makes a
// user with a reserved type. Refused when the name is taken (case aside).
UsersResult createUser(const QString& name, const QString& password);

}  // namespace lekha::shell
// NOLINTEND(readability-identifier-naming)
