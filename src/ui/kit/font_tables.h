#pragma once

#include <QFont>
#include <QPaintDevice>

#include <memory>
#include <vector>

namespace lekha::ui {

// The table of type T (made from the font and the device) for a font as a device draws it, made
// once and kept for the program's life: a program draws its texts in a few fonts.
template <typename T>
T& fontTable(const QFont& font, const QPaintDevice* device)
{
    struct Kept {
        QFont font;
        int dpi;
        std::unique_ptr<T> table;
    };
    static std::vector<Kept> kept;
    const int dpi = device ? device->logicalDpiY() : 0;
    for (const Kept& k : kept)
        if (k.dpi == dpi && k.font == font)
            return *k.table;
    if (kept.size() >= 32)
        kept.clear();
    kept.push_back({font, dpi, std::make_unique<T>(font, device)});
    return *kept.back().table;
}

}  // namespace lekha::ui
