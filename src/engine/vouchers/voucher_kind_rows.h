#pragma once

#include "engine/entry/entry_choices.h"
#include "engine/vouchers/voucher_grid_cells.h"
#include "engine/vouchers/voucher_kind.h"
#include "engine/vouchers/voucher_look.h"

namespace lekha::vouchers {

// Every row of a voucher kind, side by side in the kind's own file: what its vouchers do, how
// its grid is laid out, how its window looks and what its window's flow does.
struct VoucherRows {
    VoucherKind kind;
    VoucherGridLayout grid;
    VoucherLook look;
    entry::EntryChoices choices;
};

// The header steps the windows' flows share. The date box is the window's own (its year check
// is the kind's); Enter in it leads to the grid, or to the mobile number or the party.
inline constexpr entry::HeaderStep kLinesHeader[] = {
    {entry::EntryField::Number, entry::EntryField::Date, entry::EntryField::None},
    {entry::EntryField::Date, entry::EntryField::Items, entry::EntryField::None},
};
inline constexpr entry::HeaderStep kMobileHeader[] = {
    {entry::EntryField::Number, entry::EntryField::Date, entry::EntryField::None},
    {entry::EntryField::Date, entry::EntryField::Mobile, entry::EntryField::Number},
};
inline constexpr entry::HeaderStep kPartyHeader[] = {
    {entry::EntryField::Number, entry::EntryField::Date, entry::EntryField::None},
    {entry::EntryField::Date, entry::EntryField::Party, entry::EntryField::Number},
};
// A new voucher keeps the date of the last.
inline constexpr entry::EntryField kDateKept[] = {entry::EntryField::Date};

// The rows of the id; voucherKind, voucherGridLayout and voucherLook are the ways to each.
const VoucherRows& voucherRows(VoucherKindId id);

VoucherRows paymentRows();
VoucherRows receiptRows();
VoucherRows journalRows();
VoucherRows contraRows();
VoucherRows debitNoteRows();
VoucherRows creditNoteRows();

}  // namespace lekha::vouchers
