#pragma once

// Where each label of the result card's second section stands as its layout is described: the
// 27 rows of the ruled sheet, an area label, a grade and an indicator on each, all in the page
// header.
#include "label_places.h"

#include <QByteArray>

#include <utility>
#include <vector>

namespace lekha::print::places {

// The heading rows of the second section: their area label alone, at its own width.
inline bool headingRow(int row)
{
    return row == 5 || row == 10 || row == 17 || row == 22;
}

// RPTRESULT2's rows: the area label's top of each row, rows 1 to 27.
inline constexpr int kRowTops[] = {550,  950,  1300, 1650, 2000, 2450, 2850, 3250,  3600,
                                   4000, 4500, 4850, 5200, 5550, 5900, 6250, 6650,  7050,
                                   7450, 7900, 8300, 8670, 9150, 9550, 9900, 10300, 10650};

// The grade and indicator labels of a row: rows 1 to 15 by the row's number with _G1/_D1,
// rows 16 to 27 by the number less 15 with _G2/_D2.
inline QByteArray rowLabel(int row, const char* column)
{
    const bool first = row <= 15;
    return "lblw" + QByteArray::number(first ? row : row - 15) + "_" + column + (first ? "1" : "2");
}

// Every label of the second section as its description places it, all 255 high and in the
// page header; the grade and indicator labels of a heading row are none.
inline std::vector<LabelPlace> section2Rows(std::vector<QByteArray>& names)
{
    names.reserve(27 * 3);
    std::vector<LabelPlace> rows;
    auto add = [&](QByteArray name, int left, int top, int width, Look look = Black) {
        names.push_back(std::move(name));
        rows.push_back({PH, names.back().constData(), left, top, width, 255, look});
    };
    const std::pair<int, int> headingWidths[] = {{5, 2400}, {10, 4800}, {17, 4245}, {22, 5370}};
    for (int row = 1; row <= 27; ++row) {
        const int top = kRowTops[row - 1];
        int width = row == 11 ? 2400 : 2401;
        for (const auto& [r, w] : headingWidths)
            if (r == row)
                width = w;
        add("lblw" + QByteArray::number(row), 200, top, width);
        if (headingRow(row)) {
            add(rowLabel(row, "g"), -1, -1, -1, Absent);
            add(rowLabel(row, "d"), -1, -1, -1, Absent);
            continue;
        }
        // Rows 18 and 19 stand their grade and indicator 50 below the area label.
        const int besideTop = row == 18 ? 7100 : row == 19 ? 7500 : top;
        add(rowLabel(row, "g"), 4736, besideTop, row == 12 ? 1260 : 1267);
        add(rowLabel(row, "d"), 6437, besideTop, row == 26 || row == 27 ? 2401 : 4200);
    }
    return rows;
}

}  // namespace lekha::print::places
