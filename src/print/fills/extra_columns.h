#pragma once

#include "print/engine/layout_instance.h"
#include "print/engine/record_set.h"
#include "print/fills/print_input.h"

#include <QString>
#include <QStringList>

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

// The page-header headings of the four slots, in slot order: LBL_COMP, LBL_PACK, LBL_BATCH,
// LBL_EXP; with `keepCompany` the first is left out (an empty name), so its heading stays.
const QStringList& extraColumnHeadings(bool keepCompany = false);

// Heads the layout's slots: a slot a field took shows that field's caption (D_OTH_FLDn), except
// field 1, which keeps the heading the layout stores; a free slot's heading is emptied. An empty
// name in `headings` leaves its slot's heading as the layout has it.
void fillExtraColumnHeadings(LayoutInstance& layout, const ExtraColumns& columns,
                             const BillPrintSettings& settings,
                             const QStringList& headings = extraColumnHeadings());

// The item rows under the four slots (fields MFG, EXP_DT, MFG_DT, PACKING of the line set, in
// slot order): each slot shows what its heading names. A slot a field 2 to 7 took shows that
// field (MRP, RATE, STOCK_IST, BATCH, EXP_DT, MFG_DT, PACKING for fields 1 to 7); slot 1 taken by
// field 1 keeps its "Company" column (MFG); a free slot prints nothing.
void fillExtraColumnData(RecordSet& rows, const ExtraColumns& columns);

}  // namespace lekha::print
