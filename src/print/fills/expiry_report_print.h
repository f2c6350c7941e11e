#pragma once

#include "engine/dialogs/expiry_report.h"
#include "print/engine/layout_instance.h"
#include "print/engine/page_document.h"
#include "print/engine/record_set.h"

#include <QDate>
#include <QString>

#include <vector>

namespace lekha::print {

// The expiry report's printout: the company and the date over the listed batches, the total
// under them.
struct ExpiryPrint {
    LayoutInstance layout;
    RecordSet records;
};

ExpiryPrint fillExpiryReport(const std::vector<dialogs::ExpiryPrintRow>& rows,
                             const QString& company, const QDate& today, const QString& totalText);

}  // namespace lekha::print
