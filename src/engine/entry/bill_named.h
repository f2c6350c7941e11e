#pragma once

#include "engine/entry/document.h"
#include "engine/entry/fee_bill_store.h"
#include "engine/entry/order.h"

#include <QString>

namespace lekha::entry {

// A stored document as a question about it names it, so that the user sees which one a
// delete or a cancel acts on before saying Yes: "BILL NO 12  DATE 05/04/2026  PARTY RAVI
// STORES  NET 1,180.00" (the party "-" when the bill has none).
QString billNamed(const Document& doc);
// A fee bill the same way, its student as the party.
QString billNamed(const FeeBill& bill);
// An order by its number, date, customer and the total of its lines: "ORDER NO 5  DATE
// 05/04/2026  PARTY RAVI  TOTAL 162.00".
QString orderNamed(const Order& order);

// `question` with the document named on the line below it.
QString questionNaming(const char* question, const Document& doc);
QString questionNaming(const char* question, const FeeBill& bill);
QString questionNaming(const char* question, const Order& order);

}  // namespace lekha::entry
