/*
 * Looks up a voucher kind's fixed values in one table indexed by the id, each accessor handing out
 * a different part of the same row.
 */
#include "engine/vouchers/voucher_flow.h"
#include "engine/vouchers/voucher_kind_rows.h"

namespace lekha::vouchers {

// Built once, on the first call, so returned references stay valid. The id is the index (Contra is
// 3): a new kind needs its row at the same position.
const VoucherRows& voucherRows(VoucherKindId id)
{
    // In the order of the ids.
    static const VoucherRows rows[] = {paymentRows(), receiptRows(),   journalRows(),
                                       contraRows(),  debitNoteRows(), creditNoteRows()};
    return rows[int(id)];
}

const VoucherKind& voucherKind(VoucherKindId id)
{
    return voucherRows(id).kind;
}

const VoucherGridLayout& voucherGridLayout(VoucherKindId id)
{
    return voucherRows(id).grid;
}

const VoucherLook& voucherLook(VoucherKindId id)
{
    return voucherRows(id).look;
}

const entry::EntryChoices& voucherChoices(VoucherKindId id)
{
    return voucherRows(id).choices;
}

}  // namespace lekha::vouchers
