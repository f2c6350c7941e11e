#pragma once

#include "engine/books/stock_report_options.h"

namespace lekha::ui {

// The open stock report options window's answers, asked at each fill; a new window's when it
// is closed.
dialogs::StockReportOptions openStockReportOptions();

}  // namespace lekha::ui
