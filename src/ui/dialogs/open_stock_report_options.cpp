/*
 * Reads the answers of the stock report options window while it is open, and otherwise gives
 * default-constructed options.
 */
#include "ui/dialogs/open_stock_report_options.h"

#include "ui/dialogs/stock_report_options_window.h"
#include "ui/kit/windows.h"

namespace lekha::ui {

dialogs::StockReportOptions openStockReportOptions()
{
    const StockReportOptionsWindow* open = Windows::find<StockReportOptionsWindow>();
    return open ? open->answers() : dialogs::StockReportOptions{};
}

}  // namespace lekha::ui
