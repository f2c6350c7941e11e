#include "print/fills/extra_columns.h"

namespace lekha::print {

ExtraColumns allocateExtraColumns(const BillPrintSettings& settings)
{
    ExtraColumns columns;
    int next = 0;
    for (int f = 1; f <= int(settings.D_OTH_FLD_P.size()) && next < ExtraColumns::kSlots; ++f) {
        if (settings.D_OTH_FLD_P[f - 1] > 0)
            columns.field[next++] = f;
    }
    return columns;
}

const QStringList& extraColumnHeadings(bool keepCompany)
{
    static const QStringList headings = {QStringLiteral("LBL_COMP"), QStringLiteral("LBL_PACK"),
                                         QStringLiteral("LBL_BATCH"), QStringLiteral("LBL_EXP")};
    static const QStringList withoutCompany = {QString(), headings[1], headings[2], headings[3]};
    return keepCompany ? withoutCompany : headings;
}

void fillExtraColumnHeadings(LayoutInstance& layout, const ExtraColumns& columns,
                             const BillPrintSettings& settings, const QStringList& headings)
{
    for (int slot = 1; slot <= ExtraColumns::kSlots && slot <= headings.size(); ++slot) {
        const int f = columns.field[slot - 1];
        const QString& heading = headings.at(slot - 1);
        if (heading.isEmpty())
            continue;  // a heading the layout keeps
        if (f == 0)
            layout.setCaption(heading, QString());
        else if (f > 1)
            layout.setCaption(heading, settings.D_OTH_FLD[f - 1]);
    }
}

void fillExtraColumnData(RecordSet& rows, const ExtraColumns& columns)
{
    static const QString slotFields[ExtraColumns::kSlots] = {
        QStringLiteral("MFG"), QStringLiteral("EXP_DT"), QStringLiteral("MFG_DT"),
        QStringLiteral("PACKING")};
    static const QString fieldSources[7] = {QStringLiteral("MRP"),       QStringLiteral("RATE"),
                                            QStringLiteral("STOCK_IST"), QStringLiteral("BATCH"),
                                            QStringLiteral("EXP_DT"),    QStringLiteral("MFG_DT"),
                                            QStringLiteral("PACKING")};
    QString sources[ExtraColumns::kSlots];
    for (int slot = 0; slot < ExtraColumns::kSlots; ++slot) {
        const int f = columns.field[slot];
        sources[slot] = f == 1 && slot == 0 ? slotFields[0]
                        : f > 0             ? fieldSources[f - 1]
                                            : QString();
    }
    for (int r = 0; r < rows.rowCount(); ++r) {
        QVariant values[ExtraColumns::kSlots];
        for (int slot = 0; slot < ExtraColumns::kSlots; ++slot) {
            if (!sources[slot].isEmpty())
                values[slot] = rows.value(r, sources[slot]);
        }
        for (int slot = 0; slot < ExtraColumns::kSlots; ++slot)
            rows.set(r, slotFields[slot], values[slot]);
    }
}

}  // namespace lekha::print
