#pragma once

namespace lekha::masters {

// The windows that take a newly saved account back, by what their boxes read of it (the
// purchase-style payment boxes take it into their own box).
enum class AccountCaller { Order, Sale, SalePayMode, PurchasePayMode, Party, Voucher, Receipt };

}  // namespace lekha::masters
