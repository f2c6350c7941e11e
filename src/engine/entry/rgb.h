#pragma once

namespace lekha::entry {

// A colour of a window's row of values, as its red, green and blue (0 to 255).
struct Rgb {
    int red;
    int green;
    int blue;
    bool operator==(const Rgb&) const = default;
};

}  // namespace lekha::entry
