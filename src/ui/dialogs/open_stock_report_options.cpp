#include "ui/dialogs/open_stock_report_options.h"

#include "engine/shell/globals.h"

namespace lekha::ui {

dialogs::StockReportOptions openStockReportOptions()
{
    return dialogs::stockReportOptions(G());
}

}  // namespace lekha::ui
