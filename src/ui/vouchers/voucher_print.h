#pragma once

#include "engine/vouchers/voucher.h"

namespace lekha::ui {

// Prints a voucher that is stored as it stands: the text voucher of a payment, journal or
// contra, the receipt's own layout.
void printVoucher(const vouchers::Voucher& voucher);

// What printVoucher tells while voucher prints are not built.
inline constexpr char kVoucherPrintMissing[] = "PRINTING OF VOUCHERS IS NOT AVAILABLE YET";

}  // namespace lekha::ui
