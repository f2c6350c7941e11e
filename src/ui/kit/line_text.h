#pragma once

#include <QRect>
#include <QString>

class QPainter;

namespace lekha::ui {

// Draws `text` in `rect` where QPainter::drawText(rect, flags, text) would put each letter,
// stepping over its long runs of blanks instead of laying them out: a report's captions carry up
// to 190 blanks before their words, which the painter shapes again at every paint. False, and
// nothing drawn, for what it does not cover: several lines, tabs, a mnemonic, letters outside
// Latin-1, a font that sets a blank closer to a letter than their widths, a scaled painter.
bool drawLineOfText(QPainter& painter, const QRect& rect, int flags, const QString& text);

}  // namespace lekha::ui
