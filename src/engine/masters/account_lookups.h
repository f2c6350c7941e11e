#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// NOLINTBEGIN(readability-identifier-naming)
namespace lekha::masters {

// The lists and look-ups behind the account master's and the account list's pick boxes. A read
// that fails gives an empty list or no row; the boxes then simply find nothing.

// An account group of GP: its normal balance side and the primary group it is reported under.
struct AccountGroup {
    QString NAME;
    QString a_group;
    QString O_GROUP;
};
QStringList accountGroupNames();  // in name order
std::optional<AccountGroup> findAccountGroup(const QString& name);

// A district of WTM with the state it lies in.
struct District {
    QString WT_NAME;
    QString WR_NAME;
    QString WR_NO;  // the GST state code
};
QStringList districtNames();  // in name order
std::optional<District> findDistrict(const QString& name);

// The working year's product groups (FEEN).
QStringList productGroupNames();                               // in name order
std::optional<QString> findProductGroup(const QString& name);  // the stored FEENAME

}  // namespace lekha::masters
// NOLINTEND(readability-identifier-naming)
