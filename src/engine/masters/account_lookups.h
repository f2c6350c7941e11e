#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"

#include <QString>
#include <QStringList>

#include <optional>

// NOLINTBEGIN(readability-identifier-naming)
namespace lekha::masters {

// The lists and look-ups behind the account master's and the account list's pick boxes. A list
// or a look-up that cannot read gives the failure, never "no rows" or "no row".

// An account group of GP: its normal balance side and the primary group it is reported under.
struct AccountGroup {
    QString NAME;
    QString a_group;
    QString O_GROUP;
};
db::Result<QStringList> accountGroupNames(const db::Books& books);  // in name order
db::Result<std::optional<AccountGroup>> findAccountGroup(const db::Books& books,
                                                         const QString& name);
inline constexpr char kAccountGroupUnreadable[] = "THE ACCOUNT GROUP COULD NOT BE READ";

// A district of WTM with the state it lies in.
struct District {
    QString WT_NAME;
    QString WR_NAME;
    QString WR_NO;  // the GST state code
};
db::Result<QStringList> districtNames(const db::Books& books);  // in name order
db::Result<std::optional<District>> findDistrict(const db::Books& books, const QString& name);
inline constexpr char kDistrictUnreadable[] = "THE DISTRICT COULD NOT BE READ";

// The working year's product groups (FEEN).
db::Result<QStringList> productGroupNames(const db::Books& books);  // in name order
// The stored FEENAME.
db::Result<std::optional<QString>> findProductGroup(const db::Books& books, const QString& name);
inline constexpr char kProductGroupUnreadable[] = "THE PRODUCT GROUP COULD NOT BE READ";

}  // namespace lekha::masters
// NOLINTEND(readability-identifier-naming)
