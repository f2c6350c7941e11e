#pragma once

#include <QString>

#include <optional>

namespace lekha::registers {

// The register hub's settings in the one RPT row: the discount percentage and the default VAT
// percentage. Nothing when there is no row or it cannot be read.
struct RegisterSettings {
    double discount = 0;  // DDISp
    double vat = 0;       // VATP
};
std::optional<RegisterSettings> registerSettings();
// The default VAT percentage the bills start from: VATP, 0 when there is no row.
double defaultVatPercent();

// Whether `typed` is the administrator's password, by the sign-in's hash rule, against the
// value RPT holds now. No row, or a NULL or empty stored value, matches nothing.
bool isAdminPassword(const QString& typed);

// Whether RPT holds a password for the administration; false when it cannot be read.
bool hasAdminPassword();

// The texts of setting the first password.
inline constexpr char kTypeNewPassword[] = "NO PASSWORD IS SET: TYPE A NEW PASSWORD";
inline constexpr char kTypePasswordAgain[] = "TYPE THE NEW PASSWORD AGAIN";
inline constexpr char kPasswordsDiffer[] = "THE TWO PASSWORDS ARE NOT THE SAME. TYPE THEM AGAIN.";

// Why `password` cannot be the first one `userType` sets (not an "SADM" user, or nothing
// typed); empty when it can.
QString firstAdminPasswordProblem(const QString& userType, const QString& password);

// A data file starts with no password, and the administration is where one is set: the first
// one is set by an "SADM" user (`userType`), typed twice, into every RPT row (a row is made
// when there is none), stored as its hash. Refused, with nothing written, for any other user,
// an empty or differing password, or once a password is stored. Empty on success.
QString setFirstAdminPassword(const QString& userType, const QString& password,
                              const QString& again);

// UPDATE: the discount, the password (stored as its hash) and the VAT percentage into every
// RPT row, in one statement. Nothing is written, and the reason is given back, when the
// password is empty or the discount or the VAT percentage is not a number. Empty on success.
QString updateRegisterSettings(const QString& discountText, const QString& password,
                               const QString& vatText);

// CLEAR DATA: the restaurant's table bills and kitchen order tickets (the unprefixed SALES,
// DSALE and kot), in one transaction: all three are emptied or none is. The year's tables are
// not touched. Empty on success, else the database's text.
QString clearRestaurantData();

}  // namespace lekha::registers
