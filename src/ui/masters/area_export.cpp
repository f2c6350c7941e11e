/*
 * Builds the export layout for accounts of one place, heading it with the district and state.
 */
#include "ui/masters/area_export.h"

namespace lekha::ui {

exchange::ExportSpec areaExport(const QString& district, const QString& state,
                                const QString& productGroup)
{
    // District "Pune" and state "MH" give "PLACE : Pune ( MH)".
    exchange::ExportSpec layout{
        QStringLiteral("QVACM"),
        {{1, 1, QStringLiteral("PLACE : ") + district + QStringLiteral(" ( ") + state + u')'}},
        2};
    // Without a product group no second heading appears.
    if (!productGroup.isEmpty())
        layout.headings.push_back({1, 3, QStringLiteral("PRODUCT GROUP : ") + productGroup});
    layout.picked = {{1, 1}, {6, 2}, {8, 4}, {9, 5}};
    return layout;
}

}  // namespace lekha::ui
