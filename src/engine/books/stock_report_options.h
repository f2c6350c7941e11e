#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"

#include <QString>

namespace lekha::dialogs {

// What a stock report is of: every product, or a group's, a brand's or one product's, by name.
enum class StockScope { AllItems, Group, Brand, Product };

// The scope as the product reading takes it ("ALL ITEM", "GROUP", "BRAND", "PRODUCT").
QString stockScopeText(StockScope scope);

// The answers of the stock report options, as the stock reports read them when they load (a
// new window's while none is open).
// A yes/no answer is free text; it counts as yes when the whole text is "Y" or "y".
struct StockReportOptions {
    QString name;  // group, brand or product name, as picked or typed
    QString unit = QStringLiteral("MAIN UNIT");
    QString zeroStock = QStringLiteral("N");
    QString negativeStock = QStringLiteral("N");
    QString withValue = QStringLiteral("N");
    QString stockItemsOnly = QStringLiteral("Y");
    StockScope scope = StockScope::AllItems;  // the one the window was opened for

    bool operator==(const StockReportOptions&) const = default;
};

bool isYes(const QString& answer);

// The report the options' OK opens: the statement with values when asked for, else the plain
// statement for a group or a brand, else the choice between statement and serial numbers.
QString stockReportFor(const StockReportOptions& options);

// Marks every product of the working year as one whose stock is counted, in one transaction.
db::Result<void> markEveryProductAsStockItem(const db::Books& books);

}  // namespace lekha::dialogs
