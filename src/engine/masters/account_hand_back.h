#pragma once

#include <QString>

#include <optional>

namespace lekha::masters {

// The windows that take a newly saved account back, by what their boxes read of it (the
// purchase-style payment boxes take it into their own box).
enum class AccountCaller { Order, Sale, SalePayMode, PurchasePayMode, Party, Voucher, Receipt };

// The caller of that tag, compared exactly; none for any other tag.
std::optional<AccountCaller> accountCaller(const QString& callerTag);

// The caller tags under which the window that opened the account master takes a newly saved
// account back (a party box, a payment-mode box, a voucher grid's account cell). Compared
// exactly; any other tag leaves the account master open for the next account.
bool takesAccountBack(const QString& callerTag);

}  // namespace lekha::masters
