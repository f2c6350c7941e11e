#pragma once

#include <QPointF>
#include <QString>

class QPainter;

namespace lekha::ui {

// Draws `text` on `baseline` as QPainter::drawText(baseline, text) draws it, from the font's own
// glyphs and widths instead of shaping it afresh: a report paints a hundred cells at every open,
// and shaping was half of each. Each letter, and each pair of letters side by side, is shaped
// once for the font to prove it is drawn so; false, and nothing drawn, for a text with a letter
// outside Latin-1, a pair the font sets otherwise, or a scaled painter.
bool drawPlainGlyphs(QPainter& painter, const QPointF& baseline, const QString& text);

// The advance drawPlainGlyphs gives `text` in the painter's font, or -1 where it would refuse it.
qreal plainGlyphsWidth(QPainter& painter, const QString& text);

}  // namespace lekha::ui
