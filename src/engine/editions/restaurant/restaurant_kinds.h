#pragma once

#include "engine/entry/doc_kinds.h"
#include "engine/entry/order_kind.h"

namespace lekha::restaurant {

// The kitchen order ticket (window FRMKOT): lines for a table and a waiter in the unprefixed
// kot, one number series for every year; its open lines mark the table in TBL until a table
// bill takes them. Served by the order's store and grid keys.
extern const entry::OrderKind kKotKind;

// The restaurant's table bill (window fmsale): lines in the unprefixed SALES, the header in
// DSALE, one discount per cent and one VAT per cent on the taxed lines, nothing posted. Its
// lines come from the table's open tickets (kot), which its save marks billed.
extern const entry::DocKind kTableBillKind;

// The table bill's item grid (MF2 of fmsale): the order grid and its keys over the item,
// quantity, rate, amount and tax columns; nothing is stored through this row.
extern const entry::OrderKind kTableBillLines;

inline constexpr const char* kKotCancelled = "KOT HASBEEN CANCELLED SUCCESFULLY";
// A data file without tables or waiters: the ticket's two lists come from these masters.
inline constexpr const char* kNoTables =
    "NO TABLE IS MADE YET: ADD ONE FROM Master > PAYMENT TYPE > ADD";
inline constexpr const char* kNoWaiters =
    "NO WAITER IS MADE YET: ADD ONE FROM Master > DISTRICT/AREA > ADD";
inline constexpr const char* kNoBillLine = "NO LINE TO SAVE";

}  // namespace lekha::restaurant
