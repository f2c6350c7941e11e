#pragma once

#include "engine/entry/entry_flow.h"
#include "engine/vouchers/voucher.h"
#include "engine/vouchers/voucher_entry_store.h"

namespace lekha::vouchers {

// A voucher window's flow around its voucher: the number box, the next number, the save with
// its print, REPRINT, DELETE, the quit question, the year picked and a restore, by the kind's
// row of choices. Its grid stays the kind's own machine (VoucherGridKeys).
using VoucherEntryFlow = entry::EntryFlowOf<Voucher>;
using VoucherEntryHost = entry::EntryHostOf<Voucher>;

// The row of the kind's window.
const entry::EntryChoices& voucherChoices(VoucherKindId id);

}  // namespace lekha::vouchers
