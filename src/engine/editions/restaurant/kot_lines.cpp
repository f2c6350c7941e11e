#include "engine/editions/restaurant/kot_lines.h"

#include <algorithm>

namespace lekha::restaurant {

KotCursor kotCursorMoved(entry::Order& ticket, int& lineToAdd, int row, int col, int taxCol)
{
    const bool priced =
        row >= 1 && size_t(row) <= ticket.lines.size() && ticket.lines[size_t(row - 1)].AMOUNT > 0;
    // The new line goes at the end of the lines, however many a recall left below.
    const int end = std::max(int(ticket.lines.size()), row) + 1;
    if (row == lineToAdd && priced && end <= entry::Order::kMaxLines) {
        ++lineToAdd;
        ticket.lines.resize(size_t(end));
        ticket.lines[size_t(end - 1)].startsAtNought = true;
        return {true, std::pair{end, kKotSerialColumn}};
    }
    if (col == taxCol)
        return {false, std::pair{row, kKotSerialColumn}};
    return {};
}

}  // namespace lekha::restaurant
