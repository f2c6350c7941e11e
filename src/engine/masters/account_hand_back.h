#pragma once

namespace lekha::masters {

// The windows that take a newly saved account back, by what their boxes read of it.
enum class AccountCaller { Order, Sale, SalePayMode, Party, Voucher, Receipt, ListParty };

}  // namespace lekha::masters
