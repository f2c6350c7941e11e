#pragma once

#include "engine/vouchers/voucher_grid_cells.h"
#include "engine/vouchers/voucher_kind.h"
#include "engine/vouchers/voucher_look.h"

namespace lekha::vouchers {

// Every row of a voucher kind, side by side in the kind's own file: what its vouchers do, how
// its grid is laid out and how its window looks.
struct VoucherRows {
    VoucherKind kind;
    VoucherGridLayout grid;
    VoucherLook look;
};

// The rows of the id; voucherKind, voucherGridLayout and voucherLook are the ways to each.
const VoucherRows& voucherRows(VoucherKindId id);

VoucherRows paymentRows();
VoucherRows receiptRows();
VoucherRows journalRows();
VoucherRows contraRows();
VoucherRows debitNoteRows();
VoucherRows creditNoteRows();

}  // namespace lekha::vouchers
