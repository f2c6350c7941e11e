/*
 * Reads the stock report's options, chooses the window that shows it and can mark all products as
 * stock items.
 */
#include "engine/dialogs/stock_report_options.h"

#include "engine/db/database.h"
#include "engine/shell/globals.h"

namespace lekha::dialogs {

bool isYes(const QString& answer)
{
    // Just the single letter counts: Yes, or a Y with a blank beside it, is a no.
    return answer == QLatin1String("Y") || answer == QLatin1String("y");
}

StockReportOptions stockReportOptions(const shell::Globals& g)
{
    return g.STOCK_REPORT_OPTIONS ? *g.STOCK_REPORT_OPTIONS : StockReportOptions{};
}

QString stockReportFor(const StockReportOptions& options, const QString& scope)
{
    // Asked first, so a report with values goes to FRMSTOCKV whatever the scope.
    if (isYes(options.withValue))
        return QStringLiteral("FRMSTOCKV");
    if (scope != QLatin1String("PRODUCT") && scope != QLatin1String("ALL ITEM"))
        return QStringLiteral("FRMSTOCK");
    return QStringLiteral("FRMCNBT");
}

QString markEveryProductAsStockItem()
{
    db::Transaction tx;
    if (!tx.ok())
        return tx.error();
    QString error;
    // Has no condition, so products with another mark are overwritten too.
    if (!db::exec(
            QStringLiteral("UPDATE %1 SET D_PD_TY = 'Y'").arg(db::yt(QStringLiteral("SCHEEM"))), {},
            &error))
        return error;
    if (!tx.commit())
        return tx.error();
    // An empty text tells the caller that the change was committed.
    return {};
}

}  // namespace lekha::dialogs
