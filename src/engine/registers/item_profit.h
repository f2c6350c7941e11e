#pragma once

#include "engine/books/period.h"
#include "engine/db/books.h"
#include "engine/registers/item_reports.h"

#include <QString>

#include <optional>

namespace lekha::registers {

// What the item-wise profit report lists: the products of a scope ("PRODUCT", "BRAND",
// "GROUP" with its name; any other scope every product), the unit choice of the stock report
// options and the stock layout ("Y"/"y") in place of the profit layout.
struct ProfitChoice {
    QString scope = QStringLiteral("ALL ITEM");
    QString name;
    QString unit;
    QString stockLayout;
};

// One product's figures over a period, from its opening and the purchase, sale and both
// return lines before and within the period (a sales return counts as a purchase, a purchase
// return as a sale; free quantity in the quantities, never in the values).
struct ProductProfit {
    double startQty = 0;  // stock at the period's first day, in the report's unit
    double baseRate = 0, baseValue = 0;
    double inQty = 0, inRate = 0, outQty = 0;
    double purchaseValue = 0, saleValue = 0;
    double closingQty = 0, closingRate = 0, closingValue = 0;
    double totalPurchaseQty = 0, totalPurchaseValue = 0;
    double averagePurchase = 0, averageSale = 0;
    double netPurchase = 0, netSale = 0;
    double perUnit = 0;        // net sale rate less net purchase rate: below 0 is a loss
    double profitPercent = 0;  // of the net purchase rate, signed as `perUnit`
    double grossProfit = 0;    // sale value less total purchase value
};

// The report's rows: a row per product in name order (ITEM DETAILS and fifteen columns of
// figures in the amount text, SALE PRICE empty), an empty row, TOTAL with the sums of the
// PROFT, PURCHASE VALUE and SALE VALUE cells above, and END. Four grouped statements, one per
// line table. Each product row keeps its product and unit.
ItemRows itemProfit(const db::Books& books, const ProfitChoice& choice,
                    const books::Period& period);

// The sale price of a row from its TAX and NET PURCHASE cells and the typed profit per cent:
// the net purchase raised by the per cent, then by the tax; nothing when a text is no number.
std::optional<QString> salePrice(const QString& taxCell, const QString& netPurchaseCell,
                                 const QString& percentText);

}  // namespace lekha::registers
