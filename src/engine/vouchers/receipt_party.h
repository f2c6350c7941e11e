#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace lekha::vouchers {

// The parties the receipt's name list offers, by the setting SC_V_REC_YN compared exactly:
// "A"/"a" every account, "N"/"n" all but the group "Sundry Creditors", anything else none.
// In name order.
QStringList receiptParties(const QString& setting);

// The accounts money can be received into: those of "Cash in Hands" and "Bank Accounts", in
// the order they were stored.
QStringList payModeAccounts();

// The name of the first account whose mobile number is `mobile` exactly; none when no
// account has it.
std::optional<QString> accountWithMobile(const QString& mobile);

}  // namespace lekha::vouchers
