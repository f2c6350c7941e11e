/*
 * Decides which extra item fields get the four invoice columns, then writes their headings. The
 * allocation comes first, and its field numbers count from 1, so array lookups subtract 1.
 */
#include "print/fills/extra_columns.h"

namespace lekha::print {

ExtraColumns allocateExtraColumns(const BillPrintSettings& settings)
{
    ExtraColumns columns;
    int next = 0;
    // With fields 2, 5 and 6 switched on the slots become 2, 5, 6, 0.
    for (int f = 1; f <= int(settings.D_OTH_FLD_P.size()) && next < ExtraColumns::kSlots; ++f) {
        if (settings.D_OTH_FLD_P[f - 1] > 0)
            columns.field[next++] = f;
    }
    return columns;
}

void fillExtraColumnHeadings(LayoutInstance& layout, const ExtraColumns& columns,
                             const BillPrintSettings& settings, InvoiceStyle::FirstColumn first)
{
    static const QString headings[ExtraColumns::kSlots] = {
        QStringLiteral("LBL_COMP"), QStringLiteral("LBL_PACK"), QStringLiteral("LBL_BATCH"),
        QStringLiteral("LBL_EXP")};
    for (int slot = 1; slot <= ExtraColumns::kSlots; ++slot) {
        const int f = columns.field[slot - 1];
        const QString caption = f > 0 ? settings.D_OTH_FLD[f - 1] : QString();
        const bool lateField = f == 6 || f == 7;
        // Slot 1 keeps the layout's heading when neither branch applies. As slots fill in field
        // order, it holds field 6 or 7 only when fields 1 to 5 are off.
        if (slot > 1 || first == InvoiceStyle::FirstColumn::Captioned ||
            (first == InvoiceStyle::FirstColumn::StoredUnlessSixOrSeven && lateField))
            layout.setCaption(headings[slot - 1], caption);
        else if (first == InvoiceStyle::FirstColumn::StoredWhenTaken && f == 0)
            layout.setCaption(headings[0], QString());
    }
}

}  // namespace lekha::print
