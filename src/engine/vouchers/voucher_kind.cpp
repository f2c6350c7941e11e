#include "engine/vouchers/voucher_kind_rows.h"

namespace lekha::vouchers {

const VoucherKind& voucherKind(VoucherKindId id)
{
    static const VoucherKind kinds[] = {paymentVoucher(), receiptVoucher(),   journalVoucher(),
                                        contraVoucher(),  debitNoteVoucher(), creditNoteVoucher()};
    return kinds[int(id)];
}

}  // namespace lekha::vouchers
