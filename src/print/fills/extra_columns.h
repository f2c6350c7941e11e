#pragma once

#include "print/engine/layout_instance.h"
#include "print/fills/invoice_style.h"
#include "print/fills/print_input.h"

#include <QString>

#include <array>

namespace lekha::print {

// The four extra item columns of an invoice's item table, allocated afresh for each print from
// the seven extra item fields the settings switch on (a switch above 0). Written once for every
// layout family and document kind.
struct ExtraColumns {
    static constexpr int kSlots = 4;
    // The field (1 to 7) that took each slot, 0 for a slot left free. Switched-on fields take
    // the lowest free slot in field order, so the taken slots always run on from slot 1; a field
    // that finds all four taken prints nowhere.
    std::array<int, kSlots> field{};

    bool taken(int slot) const { return field[slot - 1] != 0; }  // slot 1 to 4
};

ExtraColumns allocateExtraColumns(const BillPrintSettings& settings);

// Heads the layout's four slots (LBL_COMP, LBL_PACK, LBL_BATCH, LBL_EXP): slots 2 to 4 show the
// caption (D_OTH_FLDn) of the field that took them, or nothing when free; slot 1, over the
// maker, as `first` says. Only the headings follow the fields: the item rows keep their own
// maker, expiry, manufacturing date and packing (MFG, EXP_DT, MFG_DT, PACKING) under them.
void fillExtraColumnHeadings(LayoutInstance& layout, const ExtraColumns& columns,
                             const BillPrintSettings& settings,
                             InvoiceStyle::FirstColumn first = InvoiceStyle::FirstColumn::Stored);

}  // namespace lekha::print
