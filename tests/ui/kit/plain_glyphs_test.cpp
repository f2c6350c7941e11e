#include "ui/kit/plain_glyphs.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>

using namespace lekha::ui;

namespace {

// The text on a white picture in the font, drawn by the painter or from the font's glyphs (the
// painter's drawing where those are refused); whether the glyphs were taken.
QImage drawn(const QString& text, const QFont& font, const QPointF& at, bool glyphs,
             bool* taken = nullptr)
{
    QImage image(320, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(QColor(0, 0, 128));
    const bool own = glyphs && drawPlainGlyphs(p, at, text);
    if (!own)
        p.drawText(at, text);
    if (taken)
        *taken = own;
    return image;
}

QFont fontOf(double points, bool bold)
{
    QFont f;
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

}  // namespace

// A cell's text drawn from the font's glyphs stands on the pixels the painter's own shaping puts
// it on: pairs a font may kern or join, letters beyond ASCII, places between pixels.
TEST(PlainGlyphs, DrawsEachLetterWhereThePaintersShapingPutsIt)
{
    const QString texts[] = {
        QStringLiteral("Busy Account"),       QStringLiteral("1,00,000.50 Dr"),
        QStringLiteral("AVAWAY To Ta Yo LT"), QStringLiteral("office affluent ff fi fl"),
        QStringLiteral("counter sale"),       QString::fromUtf8("CAFÉ Ñandú ±½ ÆØÅ ß"),
        QStringLiteral("  blanks  around  "), QStringLiteral("01-04-2024"),
    };
    const QPointF places[] = {{4, 25}, {10.5, 24.25}, {3.3, 26.7}, {-3.3, 25}, {-10.5, 24.5}};
    int taken = 0;
    for (const QFont& font : {fontOf(9.75, true), fontOf(8.25, false), fontOf(12, true)})
        for (const QString& text : texts)
            for (const QPointF& at : places) {
                bool own = false;
                EXPECT_EQ(drawn(text, font, at, true, &own), drawn(text, font, at, false))
                    << text.toStdString() << " at " << at.x() << "," << at.y() << " in "
                    << font.toString().toStdString();
                taken += own;
            }
    EXPECT_GT(taken, 0) << "the glyphs are taken for plain texts";
}

TEST(PlainGlyphs, LeavesOtherScriptsAndScaledPaintersToThePainter)
{
    QImage image(100, 40, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setFont(fontOf(9.75, true));
    EXPECT_FALSE(drawPlainGlyphs(p, {4, 25}, QString::fromUtf8("नमस्ते")));
    EXPECT_FALSE(drawPlainGlyphs(p, {4, 25}, QStringLiteral("two\nlines")));
    p.scale(2, 2);
    EXPECT_FALSE(drawPlainGlyphs(p, {4, 25}, QStringLiteral("Busy Account")));
}
