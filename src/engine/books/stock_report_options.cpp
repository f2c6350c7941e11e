/*
 * Maps the answers of the stock report options to a scope text and a report name, and sets the
 * stock item mark on the products.
 */
#include "engine/books/stock_report_options.h"

#include "engine/db/database.h"

namespace lekha::dialogs {

bool isYes(const QString& answer)
{
    // The text is not trimmed, so "yes" or " Y" counts as no.
    return answer == QLatin1String("Y") || answer == QLatin1String("y");
}

QString stockScopeText(StockScope scope)
{
    switch (scope) {
        case StockScope::Group:
            return QStringLiteral("GROUP");
        case StockScope::Brand:
            return QStringLiteral("BRAND");
        case StockScope::Product:
            return QStringLiteral("PRODUCT");
        case StockScope::AllItems:
            break;
    }
    return QStringLiteral("ALL ITEM");
}

QString stockReportFor(const StockReportOptions& options)
{
    // Tested first, so values win over the scope: a brand with "Y" here opens FRMSTOCKV, not
    // FRMSTOCK.
    if (isYes(options.withValue))
        return QStringLiteral("FRMSTOCKV");
    if (options.scope == StockScope::Group || options.scope == StockScope::Brand)
        return QStringLiteral("FRMSTOCK");
    return QStringLiteral("FRMCNBT");
}

db::Result<void> markEveryProductAsStockItem(const db::Books& books)
{
    db::Transaction tx(books.db());
    if (!tx.ok())
        return db::Failure{tx.error()};
    QString error;
    // There is no WHERE, so whatever D_PD_TY held before is overwritten on every row.
    if (!db::exec(QStringLiteral("UPDATE %1 SET D_PD_TY = 'Y'")
                      .arg(books.table(QStringLiteral("SCHEEM"))),
                  {}, &error, books.db()))
        return db::Failure{error};
    if (!tx.commit())
        return db::Failure{tx.error()};
    return {};
}

}  // namespace lekha::dialogs
