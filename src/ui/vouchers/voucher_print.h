#pragma once

#include "engine/vouchers/voucher.h"

namespace lekha::ui {

// Prints the stored version of `voucher` (its kind and number), never what a window shows: the
// text voucher of a payment, journal or contra written into TRAIL.txt and shown in the text
// viewer, the receipt on its layout in the preview. A failure is told and nothing is shown.
void printVoucher(const vouchers::Voucher& voucher);

}  // namespace lekha::ui
