#pragma once

#include "engine/books/ledger.h"
#include "engine/vouchers/voucher.h"

#include <vector>

namespace lekha::vouchers {

// The ledger rows of a voucher, in line order. A payment, journal or contra line posts once,
// on its side, against the voucher's first account of the other side; a receipt line posts
// twice, the payment mode debited and the party credited, each against the other. The group
// is left to the writer, which takes the posted account's group from the account master.
std::vector<books::Posting> voucherPostings(const Voucher& voucher);

}  // namespace lekha::vouchers
