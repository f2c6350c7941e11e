#pragma once

#include "engine/entry/rgb.h"

#include <QColor>

#include <optional>

namespace lekha::ui {

inline QColor colourOf(const entry::Rgb& rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// A colour the row leaves unset is the kit's own (an invalid colour).
inline QColor colourOf(const std::optional<entry::Rgb>& rgb)
{
    return rgb ? colourOf(*rgb) : QColor();
}

}  // namespace lekha::ui
