#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace lekha::shell {

// The user types that carry rights. Every check compares the whole text exactly, case and
// blanks included: "sadm" or "SADM " is an ordinary user, and "SUADM" is not a "SADM".
inline constexpr char kSuperAdmin[] = "SUADM";  // creates years, administers users
inline constexpr char kAdmin[] = "SADM";        // configuration, backup, the books
inline constexpr char kDeleter[] = "ADM";       // deletes saved documents

// The one type that may delete an account (and a payment voucher).
inline constexpr char kAccountDeleter[] = "HXJMA";

// The two refusal texts; each gated command uses one of them.
inline constexpr char kNotAuthorised[] = "You are not Authorised";
inline constexpr char kNotAuthorisedCaps[] = "YOU ARE NOT AUTHORISED";

bool isType(const QString& userType, const char* requiredType);

inline bool isSuperAdmin(const QString& userType)
{
    return isType(userType, kSuperAdmin);
}
inline bool isAdmin(const QString& userType)
{
    return isType(userType, kAdmin);
}
inline bool mayDeleteDocuments(const QString& userType)
{
    return isType(userType, kDeleter);
}
// The sale bill cancellation window's CANCELLED and DELETE.
inline bool mayCancelSaleBills(const QString& userType)
{
    return isAdmin(userType) || isSuperAdmin(userType);
}

// A command open to every user: its window names no right.
inline bool anyUser(const QString&)
{
    return true;
}

// A rights gate: the one user type that passes and the text shown to everybody else.
struct Gate {
    QString requiredType;
    QString refusal;
};

// The gate of a main-menu command, by the command's item name; none for an open command.
std::optional<Gate> menuGate(const QString& command);

// Every gated main-menu command, in menu order.
QStringList gatedMenuCommands();

// The text to show when this user may not run the command; empty when the user may.
QString menuRefusal(const QString& command, const QString& userType);

// The gate of a desktop button, by the button's name ("Command4"); none for an open button.
std::optional<Gate> desktopGate(const QString& button);

// The text to show when this user may not use the desktop button; empty when the user may.
QString desktopRefusal(const QString& button, const QString& userType);

}  // namespace lekha::shell
