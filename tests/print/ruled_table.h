#pragma once

#include "print/engine/record_set.h"

#include "parsed_layout.h"

namespace lekha::test {

// An item table ruled in columns: each detail row carries its own column rules, from the top of
// the row to its foot, as the invoice layouts draw them.
inline print::Layout ruledTable()
{
    return parsedLayout(R"({"name": "RULED", "width": 6000,
        "margins": {"left": 720, "top": 720, "right": 720, "bottom": 720},
        "sections": {
          "page_header": {"height": 300, "controls": [
            {"name": "LineTop", "kind": "line", "left": 0, "top": 290, "width": 6000, "height": 0},
            {"name": "Label1", "kind": "label", "left": 50, "top": 0, "width": 700, "height": 250,
             "caption": "Sl."},
            {"name": "Label2", "kind": "label", "left": 850, "top": 0, "width": 3000,
             "height": 250, "caption": "Particulars"}]},
          "detail": {"height": 300, "controls": [
            {"name": "Rule0", "kind": "line", "left": 0, "top": 0, "width": 0, "height": 300},
            {"name": "Rule1", "kind": "line", "left": 800, "top": 0, "width": 0, "height": 300},
            {"name": "Rule2", "kind": "line", "left": 4000, "top": 0, "width": 0, "height": 300},
            {"name": "Rule3", "kind": "line", "left": 6000, "top": 0, "width": 0, "height": 300},
            {"name": "Text1", "kind": "text", "left": 50, "top": 30, "width": 700, "height": 240,
             "field": "SL"},
            {"name": "Text2", "kind": "text", "left": 850, "top": 30, "width": 3100,
             "height": 240, "field": "ITEM", "grows": true},
            {"name": "Text3", "kind": "text", "left": 4050, "top": 30, "width": 1900,
             "height": 240, "align": "right", "field": "AMT", "format": "#,##0.00"}]},
          "report_footer": {"height": 300, "controls": [
            {"name": "LineFoot", "kind": "line", "left": 0, "top": 0, "width": 6000,
             "height": 0}]}}})");
}

// Three items, the second with a name of two lines in the table's item column.
inline print::RecordSet ruledItems()
{
    print::RecordSet rs({QStringLiteral("SL"), QStringLiteral("ITEM"), QStringLiteral("AMT")});
    const char* const names[] = {"SUGAR 1 KG", "STAINLESS STEEL PRESSURE COOKER FIVE LITRE",
                                 "TEA POWDER 250 G"};
    for (int i = 0; i < 3; ++i) {
        const int r = rs.addRow();
        rs.set(r, QStringLiteral("SL"), i + 1);
        rs.set(r, QStringLiteral("ITEM"), QString::fromLatin1(names[i]));
        rs.set(r, QStringLiteral("AMT"), 120.5 * (i + 1));
    }
    return rs;
}

}  // namespace lekha::test
