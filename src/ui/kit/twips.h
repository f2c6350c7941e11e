#pragma once

#include <QRect>
#include <QSize>

namespace lekha::ui {

// Window sizes and places are given in twips (1440 to the inch); the screen has 96 pixels to
// the inch, so 15 twips make a pixel.
inline constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips)
{
    return twips / kTwipsPerPixel;
}

constexpr int twips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

constexpr QSize pxSize(int widthTwips, int heightTwips)
{
    return {px(widthTwips), px(heightTwips)};
}

constexpr QRect pxRect(int leftTwips, int topTwips, int widthTwips, int heightTwips)
{
    return {px(leftTwips), px(topTwips), px(widthTwips), px(heightTwips)};
}

}  // namespace lekha::ui
