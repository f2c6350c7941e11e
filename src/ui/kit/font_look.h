#pragma once

#include <QFont>

namespace lekha::ui {

// A control's font as its window's design gives it: the size in points and the weight. The
// design names its own face; the program writes in the window's.
struct FontLook {
    double points = 0;  // 0: the window's own size
    bool bold = false;
};

// `font` at the look's size and weight.
inline QFont withLook(QFont font, const FontLook& look)
{
    if (look.points > 0)
        font.setPointSizeF(look.points);
    font.setBold(look.bold);
    return font;
}

}  // namespace lekha::ui
