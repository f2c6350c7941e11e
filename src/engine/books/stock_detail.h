#pragma once

// What the stock figures' files share: the small readings of dates, names and product rows.

#include "engine/books/stock.h"
#include "engine/db/rows.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace lekha::books::stock_detail {

QString iso(const QDate& d);
// A stored date may carry a time: its day is what counts.
extern const char* kDay;
// A name as the stock figures match it, without regard to case.
QString key(const QString& name);
// A null value as the empty text.
QString text(const QVariant& v);
extern const QString kEnd;
StatementRow endRow();
// A product read from the columns kProductColumns lists, in their order.
StockProduct productOf(db::Rows& r);
extern const char* kProductColumns;
// The price of an amount over a quantity; 0 without a quantity.
double priceOf(double amount, double quantity);

}  // namespace lekha::books::stock_detail
