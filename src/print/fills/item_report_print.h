#pragma once

#include "engine/registers/item_reports.h"
#include "print/engine/layout_instance.h"
#include "print/engine/record_set.h"

#include <QString>

#include <vector>

namespace lekha::print {

// RPTITEM, the item-wise details: the company and the heading over the listed lines, the
// total of their amounts under them.
struct ItemReportPrint {
    LayoutInstance layout;
    RecordSet records;
};

ItemReportPrint fillItemReport(const std::vector<registers::ItemLine>& lines,
                               const QString& company, const QString& heading);

}  // namespace lekha::print
