#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"

#include <QString>

#include <optional>

namespace lekha::registers {

// The register hub's settings in the one RPT row: the discount percentage and the default VAT
// percentage. Nothing when there is no row, the failure when it cannot be read.
struct RegisterSettings {
    double discount = 0;  // DDISp
    double vat = 0;       // VATP
};
db::Result<std::optional<RegisterSettings>> registerSettings(const db::Books& books);
// The default VAT percentage the bills start from: VATP, 0 when there is no row.
db::Result<double> defaultVatPercent(const db::Books& books);
inline constexpr const char* kRegisterSettingsUnreadable =
    "THE REGISTER SETTINGS COULD NOT BE READ";

// Whether `typed`, exactly as typed (case and blanks count), is the administrator's password,
// against the value RPT holds now. No row, or a NULL or empty stored value, matches nothing; a
// row that cannot be read is the failure, never a wrong password.
db::Result<bool> isAdminPassword(const db::Books& books, const QString& typed);

// UPDATE: the discount, the password (stored as the hash of the text as typed) and the VAT
// percentage into every RPT row, in one statement. Nothing is written, and the reason is given
// back, when the password is empty or the discount or the VAT percentage is not a number.
db::Result<void> updateRegisterSettings(const db::Books& books, const QString& discountText,
                                        const QString& password, const QString& vatText);

// CLEAR DATA: the restaurant's table bills and kitchen order tickets (the unprefixed SALES,
// DSALE and kot), in one transaction: all three are emptied or none is. The year's tables are
// not touched. The failure is the database's text.
db::Result<void> clearRestaurantData(const db::Books& books);

}  // namespace lekha::registers
