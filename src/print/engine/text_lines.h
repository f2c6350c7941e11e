#pragma once

#include <QFontMetricsF>
#include <QString>

#include <vector>

namespace lekha::print {

struct TextLine {
    QString text;
    bool tooWide = false;  // one word wider than the box, kept whole on its line
};

// Breaks a text into lines no wider than `width`, at its own line breaks and between words
// only (at blanks): a word, and so a figure, is never split. A word wider than the box stands
// alone on its line. Blanks at a line's end are dropped; an empty text gives one empty line.
std::vector<TextLine> breakLines(const QString& text, const QFontMetricsF& metrics, double width);

}  // namespace lekha::print
