#pragma once

#include "exchange/xlsx/grid_export.h"

#include <QString>

namespace lekha::ui {

// The account list by place: the place and product group picked, names, mobiles, addresses.
exchange::ExportSpec areaExport(const QString& district, const QString& state,
                                const QString& productGroup);

}  // namespace lekha::ui
