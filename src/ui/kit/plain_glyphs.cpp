#include "ui/kit/plain_glyphs.h"

#include "ui/kit/font_tables.h"

#include <QFont>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QVarLengthArray>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace lekha::ui {

namespace {

// A font's letters as shaping draws them alone and side by side: 0 not shaped yet, 1 drawn from
// their own glyphs and widths, -1 drawn otherwise.
struct Letters {
    Letters(const QFont& f, const QPaintDevice*) : font(f), raw(QRawFont::fromFont(f)) {}

    QFont font;
    QRawFont raw;
    std::array<signed char, 256> alone{};
    std::array<quint32, 256> glyph{};
    std::array<qreal, 256> width{};
    std::vector<signed char> pairs = std::vector<signed char>(256 * 256, 0);
};

// The glyphs the painter shapes `text` into, where they are one run of the font's own; their
// places stand on the line's baseline.
struct Shaped {
    QList<quint32> glyphs;
    QList<QPointF> positions;
    qreal width = 0;
};

std::optional<Shaped> shaped(const QString& text, const Letters& l)
{
    QTextLayout layout(text, l.font);  // the painter's font is its device's already
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs.front().rawFont() != l.raw)
        return std::nullopt;
    return Shaped{runs.front().glyphIndexes(), runs.front().positions(), line.horizontalAdvance()};
}

bool alone(Letters& l, QChar c)
{
    signed char& state = l.alone[c.unicode()];
    if (!state) {
        const std::optional<Shaped> s = shaped(QString(c), l);
        state = s && s->glyphs.size() == 1 && s->positions.front().x() == 0 ? 1 : -1;
        if (state > 0) {
            l.glyph[c.unicode()] = s->glyphs.front();
            l.width[c.unicode()] = s->width;
        }
    }
    return state > 0;
}

bool sideBySide(Letters& l, QChar a, QChar b)
{
    signed char& state = l.pairs[size_t(a.unicode()) * 256 + b.unicode()];
    if (!state) {
        const QChar both[] = {a, b};
        const std::optional<Shaped> s = shaped(QString(both, 2), l);
        state = s && s->glyphs.size() == 2 && s->glyphs[0] == l.glyph[a.unicode()] &&
                        s->glyphs[1] == l.glyph[b.unicode()] && s->positions[0].x() == 0 &&
                        s->positions[1] == s->positions[0] + QPointF(l.width[a.unicode()], 0) &&
                        s->width == l.width[a.unicode()] + l.width[b.unicode()]
                    ? 1
                    : -1;
    }
    return state > 0;
}

// The text's glyphs and their places on its baseline, where it is drawn from the font's own.
struct Plain {
    Letters* letters = nullptr;
    QVarLengthArray<quint32, 64> glyphs;
    QVarLengthArray<QPointF, 64> positions;
    qreal width = 0;
};

bool plainOf(QPainter& painter, const QString& text, Plain& plain)
{
    if (text.isEmpty() || painter.deviceTransform().type() > QTransform::TxTranslate ||
        painter.layoutDirection() == Qt::RightToLeft)
        return false;
    const QFont& font = painter.font();
    if (font.underline() || font.overline() || font.strikeOut())
        return false;
    Letters& l = fontTable<Letters>(font, painter.device());
    if (!l.raw.isValid())
        return false;
    qreal x = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x20 || c.unicode() > 0xff || !alone(l, c) ||
            (i > 0 && !sideBySide(l, text[i - 1], c)))
            return false;
        plain.glyphs.append(l.glyph[c.unicode()]);
        plain.positions.append(QPointF(x, 0));
        x += l.width[c.unicode()];
    }
    plain.letters = &l;
    plain.width = x;
    return true;
}

}  // namespace

bool drawPlainGlyphs(QPainter& painter, const QPointF& baseline, const QString& text)
{
    Plain plain;
    if (!plainOf(painter, text, plain))
        return false;
    QGlyphRun run;
    run.setRawFont(plain.letters->raw);
    run.setRawData(plain.glyphs.constData(), plain.positions.constData(), int(plain.glyphs.size()));
    // The painter starts a line on its place cut to a sixty-fourth of a pixel towards zero and
    // steps on from there; glyphs placed one by one would be cut each on its own.
    painter.drawGlyphRun(QPointF(int(baseline.x() * 64) / 64.0, baseline.y()), run);
    return true;
}

qreal plainGlyphsWidth(QPainter& painter, const QString& text)
{
    Plain plain;
    return plainOf(painter, text, plain) ? plain.width : -1;
}

}  // namespace lekha::ui
