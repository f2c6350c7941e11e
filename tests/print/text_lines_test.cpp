/*
 * Checks how text is broken into lines for a given width and which texts count as figures. The
 * breaking cases run through one table that compares both the lines and whether any of them is
 * marked too wide. The figure test lists texts that must pass and texts that must not.
 */
#include "print/engine/text_lines.h"
#include "print/engine/fonts.h"
#include "print/engine/number_format.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QStringList>

using namespace lekha::print;

namespace {

QStringList texts(const std::vector<TextLine>& lines)
{
    QStringList out;
    for (const TextLine& l : lines)
        out << l.text;
    return out;
}

}  // namespace

TEST(TextLines, WordsBreakOnlyBetweenWordsAndAFigureNeverBreaks)
{
    // Some widths below are measured with these same metrics, so those cases hold whatever font
    // the machine supplies.
    const QFontMetricsF m(printFont({QStringLiteral("Calibri"), 8.25}));
    const double rateBox = 564;  // the compact bill's rate column
    struct Case {
        const char* text;
        double width;
        QStringList lines;
        bool tooWide;
    };
    // A piece without spaces stays whole and is marked too wide, as "14/233,NEAR,OLD" is. "\r\n"
    // is one break and a lone "\r" another, hence the empty line before FOUR. Empty text still
    // gives one line.
    const Case cases[] = {
        {"1,23,456.50", rateBox, {"1,23,456.50"}, true},
        {"-12,34,56,789.00", rateBox, {"-12,34,56,789.00"}, true},
        {"50.00", rateBox, {"50.00"}, false},
        {"RICE, SUGAR",
         m.horizontalAdvance(QStringLiteral("SUGAR")) + 1,
         {"RICE,", "SUGAR"},
         false},
        {"DOOR NO 14/233,NEAR,OLD BUS STAND",
         m.horizontalAdvance(QStringLiteral("BUS STAND")) + 1,
         {"DOOR NO", "14/233,NEAR,OLD", "BUS STAND"},
         true},
        {"ONE\nTWO  THREE\r\n\rFOUR", 5000, {"ONE", "TWO  THREE", "", "FOUR"}, false},
        {"", 100, {""}, false},
    };
    for (const Case& c : cases) {
        const std::vector<TextLine> lines = breakLines(QString::fromLatin1(c.text), m, c.width);
        EXPECT_EQ(texts(lines), c.lines) << c.text;
        bool tooWide = false;
        for (const TextLine& l : lines)
            tooWide = tooWide || l.tooWide;
        EXPECT_EQ(tooWide, c.tooWide) << c.text;
    }
}

TEST(TextLines, AFigureIsASignedGroupedNumberAndNothingElse)
{
    for (const char* yes : {"1,23,456.50", "123456", "-0.50", ".5", "+1,000", " 12.00 "})
        EXPECT_TRUE(isFigure(QString::fromLatin1(yes))) << yes;
    // A comma needs digits on both sides, and a sign alone is no number.
    for (const char* no :
         {"1,", ",123", "1,,2", "12/2025", "Rs.100", "1.2.3", "-", "", "ITEM 7", "10 + 1"})
        EXPECT_FALSE(isFigure(QString::fromLatin1(no))) << no;
}
