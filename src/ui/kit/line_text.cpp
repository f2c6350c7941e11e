#include "ui/kit/line_text.h"

#include "ui/kit/font_tables.h"
#include "ui/kit/plain_glyphs.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <array>
#include <memory>
#include <vector>

namespace lekha::ui {

namespace {

// Runs of this many blanks or more are stepped over; shorter ones are laid out with their words.
constexpr int kLongRun = 8;

constexpr int kCoveredFlags = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter |
                              Qt::AlignAbsolute | Qt::AlignTop | Qt::AlignBottom |
                              Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip |
                              Qt::TextForceLeftToRight | Qt::TextShowMnemonic |
                              Qt::TextHideMnemonic | Qt::TextExpandTabs;  // a tab is never covered

// What the painter would do differently to a font with these set.
constexpr uint kSpacingSet =
    QFont::LetterSpacingResolved | QFont::WordSpacingResolved | QFont::CapitalizationResolved;

// A font's blank and its line, and whether it sets a blank beside a letter at their two widths
// (a font may kern a blank against some letters, which the laid-out line would show).
struct Blanks {
    Blanks(const QFont& font, const QPaintDevice* device)
    {
        const QFontMetricsF metrics(font, device);
        blank = metrics.horizontalAdvance(QStringLiteral(" "));
        ascent = metrics.ascent();
        height = metrics.ascent() + metrics.descent();
    }

    qreal blank = 0;
    qreal ascent = 0;
    qreal height = 0;
    signed char blankBlank = 0;  // 0 not measured yet, 1 at their widths, -1 closer or wider
    std::array<signed char, 256> letterBlank{};
    std::array<signed char, 256> blankLetter{};
};

bool covered(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x20 && u < 0x7f) || (u >= 0xa0 && u <= 0xff && u != 0xad);
}

// Whether the font sets `a` and `b` side by side at their two widths.
signed char apart(const QFontMetricsF& metrics, QChar a, QChar b)
{
    const QChar both[] = {a, b};
    const qreal pair = metrics.horizontalAdvance(QString(both, 2));
    return pair == metrics.horizontalAdvance(QString(a)) + metrics.horizontalAdvance(QString(b))
               ? 1
               : -1;
}

bool blankBeside(Blanks& b, const QFontMetricsF& metrics, QChar before, QChar after)
{
    if (!b.blankBlank)
        b.blankBlank = apart(metrics, u' ', u' ');
    signed char& lb = b.letterBlank[before.unicode()];
    if (before != u' ' && !lb)
        lb = apart(metrics, before, u' ');
    signed char& bl = b.blankLetter[after.unicode()];
    if (after != u' ' && !bl)
        bl = apart(metrics, u' ', after);
    return b.blankBlank > 0 && (before == u' ' || lb > 0) && (after == u' ' || bl > 0);
}

// A stretch of the text laid out alone, and the blanks stepped over after it (the trailing ones
// count in the line's advance too).
struct Piece {
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype blanksAfter = 0;
    qreal x = 0;
    QString letters;
    // Drawn from the font's own glyphs, else laid out; neither for letters past the right edge
    // of a cut line.
    bool plain = false;
    std::unique_ptr<QTextLayout> layout;
};

// Lays the piece out as the painter lays out a line, and gives its advance.
qreal layOut(Piece& p, const QString& text, QPainter& painter)
{
    p.letters = text.mid(p.start, p.length);
    if (const qreal width = plainGlyphsWidth(painter, p.letters); width >= 0) {
        p.plain = true;
        return width;
    }
    p.layout = std::make_unique<QTextLayout>(p.letters, painter.font(), painter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    option.setTextDirection(Qt::LeftToRight);
    p.layout->setTextOption(option);
    p.layout->setCacheEnabled(true);
    p.layout->beginLayout();
    QTextLine line = p.layout->createLine();
    line.setLineWidth(1e6);
    p.layout->endLayout();
    return line.horizontalAdvance();
}

}  // namespace

bool drawLineOfText(QPainter& painter, const QRect& rect, int flags, const QString& text)
{
    if (text.isEmpty() || (flags & ~kCoveredFlags) ||
        painter.deviceTransform().type() > QTransform::TxTranslate)
        return false;
    if (!(flags & Qt::TextForceLeftToRight) && painter.layoutDirection() != Qt::LeftToRight)
        return false;
    const bool mnemonics = flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic);
    for (QChar c : text)
        if (!covered(c) || (mnemonics && c == u'&'))
            return false;
    const QFont& font = painter.font();
    if ((font.resolveMask() & kSpacingSet) || font.underline() || font.overline() ||
        font.strikeOut())
        return false;

    qsizetype lead = 0;
    while (lead < text.size() && text[lead] == u' ')
        ++lead;
    if (lead == text.size())
        return true;  // blanks alone show nothing

    std::vector<Piece> pieces;
    bool longRun = lead >= kLongRun;
    for (qsizetype start = lead; start < text.size();) {
        qsizetype runAt = text.size();
        qsizetype runEnd = text.size();
        for (qsizetype k = start; k < text.size();) {
            if (text[k] != u' ') {
                ++k;
                continue;
            }
            qsizetype e = k;
            while (e < text.size() && text[e] == u' ')
                ++e;
            if (e == text.size() || e - k >= kLongRun) {
                runAt = k;
                runEnd = e;
                break;
            }
            k = e;
        }
        longRun = longRun || runEnd - runAt >= kLongRun;
        Piece& p = pieces.emplace_back();
        p.start = start;
        p.length = runAt - start;
        p.blanksAfter = runEnd - runAt;
        start = runEnd;
    }
    if (!longRun)
        return false;  // the painter's own line costs no more
    Blanks& b = fontTable<Blanks>(font, painter.device());
    const QFontMetricsF metrics(font, painter.device());
    if (lead > 0 && !blankBeside(b, metrics, u' ', text[lead]))
        return false;
    for (const Piece& p : pieces) {
        const qsizetype end = p.start + p.length;
        if (end < text.size() &&
            !blankBeside(b, metrics, text[end - 1],
                         end + p.blanksAfter < text.size() ? text[end + p.blanksAfter] : u' '))
            return false;
    }

    const bool clips = !(flags & Qt::TextDontClip);
    // Letters that start past the right edge of a line cut there show nothing: left unlaid.
    const bool cutAtTheEdge = clips && !(flags & (Qt::AlignRight | Qt::AlignHCenter));
    qreal x = qreal(lead) * b.blank;
    bool pastTheEdge = false;
    for (Piece& p : pieces) {
        p.x = x;
        if (cutAtTheEdge && x >= rect.width()) {
            pastTheEdge = true;
            break;
        }
        x += layOut(p, text, painter) + qreal(p.blanksAfter) * b.blank;
    }
    const qreal advance = x;

    qreal xoff = 0;
    if (flags & Qt::AlignRight)
        xoff = rect.width() - advance;
    else if (flags & Qt::AlignHCenter)
        xoff = (rect.width() - advance) / 2;
    qreal yoff = 0;
    if (flags & Qt::AlignBottom)
        yoff = rect.height() - b.height;
    else if (flags & Qt::AlignVCenter)
        yoff = (rect.height() - b.height) / 2;
    const bool fits = !pastTheEdge && xoff >= 0 && xoff + advance <= rect.width() && yoff >= 0 &&
                      yoff + b.height <= rect.height();
    const bool clip = clips && !fits;
    if (clip) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    for (const Piece& p : pieces) {
        if ((!p.plain && !p.layout) || (clip && xoff + p.x >= rect.width()))
            break;
        const QPointF at(rect.x() + xoff + p.x, rect.y() + yoff);
        if (p.plain)
            drawPlainGlyphs(painter, at + QPointF(0, b.ascent), p.letters);
        else
            p.layout->lineAt(0).draw(&painter, at);
    }
    if (clip)
        painter.restore();
    return true;
}

}  // namespace lekha::ui
