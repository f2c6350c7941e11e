#pragma once

#include <algorithm>
#include <vector>

namespace lekha::entry {

// Takes out the row at `index` of a grid-ordered set of rows: the filled rows below it, up to
// the first empty one, move up and the row they leave becomes empty; rows below that gap stay
// where they are. Trailing empty rows are dropped. An index past the rows changes nothing.
template <typename Row>
void closeGap(std::vector<Row>& rows, int index)
{
    const int size = static_cast<int>(rows.size());
    if (index < 0 || index >= size)
        return;
    int vacated = index + 1;
    while (vacated < size && !rows[vacated].isEmpty())
        ++vacated;
    std::rotate(rows.begin() + index, rows.begin() + index + 1, rows.begin() + vacated);
    rows[vacated - 1] = Row();
    while (!rows.empty() && rows.back().isEmpty())
        rows.pop_back();
}

}  // namespace lekha::entry
