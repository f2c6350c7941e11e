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

// Whether `typed` is the administrator's password, by the sign-in's hash rule, against the
// value RPT holds now. No row, or a NULL or empty stored value, matches nothing.
bool isAdminPassword(const QString& typed);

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
