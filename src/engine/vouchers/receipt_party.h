#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"
#include "engine/vouchers/voucher_kind.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace lekha::vouchers {

// The parties the receipt's name list offers, by the setting SC_V_REC_YN compared exactly:
// "A"/"a" (or "Y"/"y") every account, "N"/"n" all but the group "Sundry Creditors", anything else
// none. In name order.
QStringList receiptParties(const db::Books& books, const QString& setting);

// The accounts the payment-mode box offers: those of the kind's payment-mode groups in the
// order they were stored (the receipt's cash and bank accounts), or every account of the year
// in name order.
QStringList payModeAccounts(const db::Books& books, const VoucherKind& kind);

// The name of the first account whose mobile number is `mobile` exactly; none when no
// account has it, the failure when the accounts cannot be read.
db::Result<std::optional<QString>> accountWithMobile(const db::Books& books,
                                                      const QString& mobile);

}  // namespace lekha::vouchers
