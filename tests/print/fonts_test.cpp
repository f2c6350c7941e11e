/*
 * Checks that each face in the substitutes list resolves to a family Qt really has, and that print
 * fonts are sized in pixels at twenty to the point.
 */
#include "print/engine/fonts.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>

using namespace lekha::print;

TEST(PrintFonts, EveryLayoutFaceResolvesToAnInstalledFamily)
{
    EXPECT_TRUE(registerPrintFonts().isEmpty());
    for (const FontSubstitute& f : fontSubstitutes()) {
        const QString family = printFamily(f.named);
        EXPECT_TRUE(family == f.named || family == f.substitute) << family.toStdString();
        EXPECT_TRUE(QFontDatabase::families().contains(family)) << family.toStdString();
        // QFontInfo reports the font Qt actually picked, so a silent fallback to another family
        // fails here even when the name asked for was right.
        const QFontInfo info(printFont({f.named, 9.75}));
        EXPECT_EQ(info.family(), family) << f.named.toStdString();
    }
}

TEST(PrintFonts, SizesAreInTwipsSoTextMeasuresTheSameEverywhere)
{
    const QFont font = printFont({QStringLiteral("Arial"), 9.75, true});
    // 9.75 points times 20 twips is 195, a whole number, so nothing is lost in setting it as a
    // pixel size.
    EXPECT_EQ(font.pixelSize(), 195);
    EXPECT_TRUE(font.bold());
    // A text in the narrow face is narrower than in the plain one: the faces really differ.
    const QString text = QStringLiteral("Particulars");
    EXPECT_LT(
        QFontMetricsF(printFont({QStringLiteral("Arial Narrow"), 9.75})).horizontalAdvance(text),
        QFontMetricsF(printFont({QStringLiteral("Arial"), 9.75})).horizontalAdvance(text));
}
