#pragma once

#include "engine/vouchers/voucher_kind.h"

namespace lekha::vouchers {

// Each kind's row, in the kind's own file; voucherKind is the way to them.
VoucherKind paymentVoucher();
VoucherKind receiptVoucher();
VoucherKind journalVoucher();
VoucherKind contraVoucher();
VoucherKind debitNoteVoucher();
VoucherKind creditNoteVoucher();

}  // namespace lekha::vouchers
