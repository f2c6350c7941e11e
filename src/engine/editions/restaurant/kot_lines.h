#pragma once

#include "engine/entry/order.h"

#include <optional>
#include <utility>

namespace lekha::restaurant {

// The kitchen ticket grid's column of the line numbers, where a new line's cursor stands.
inline constexpr int kKotSerialColumn = 0;

// Where the cursor goes once it has moved onto (row, col) of a ticket's lines.
struct KotCursor {
    bool lineAdded = false;  // a line was added at the end, at 0 in every figure
    // The cell the cursor goes on to; none: it stays where it moved.
    std::optional<std::pair<int, int>> cell;
};

// A move of the cursor onto a cell of the line numbered `lineToAdd`, whose amount is above 0,
// adds a line at the end of the ticket's lines and takes the cursor onto its number,
// `lineToAdd` counting on by one; a move onto the tax column `taxCol` of any other line takes
// the cursor back to that line's number. A row past the ticket's lines has no amount.
KotCursor kotCursorMoved(entry::Order& ticket, int& lineToAdd, int row, int col, int taxCol);

}  // namespace lekha::restaurant
