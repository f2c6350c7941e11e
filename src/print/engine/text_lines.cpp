/*
 * Wraps text greedily by measured width: breakLines splits at the text's own line breaks, then
 * breakParagraph puts as many whole words on each line as fit, measuring the whole run from the
 * line's start each time.
 */
#include "print/engine/text_lines.h"

#include <QStringList>

namespace lekha::print {

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar::Nbsp;
}

QString chopBlanks(QString s)
{
    while (!s.isEmpty() && isBlank(s.back()))
        s.chop(1);
    return s;
}

void breakParagraph(const QString& p, const QFontMetricsF& m, double width,
                    std::vector<TextLine>& out)
{
    const qsizetype n = p.size();
    qsizetype start = 0;
    do {
        if (m.horizontalAdvance(p.mid(start)) <= width) {
            out.push_back({chopBlanks(p.mid(start)), false});
            return;
        }
        // The longest run of whole words from `start` that fits.
        qsizetype fit = -1;
        qsizetype firstEnd = -1;
        for (qsizetype i = start + 1; i < n; ++i) {
            // Only a blank right after a non-blank ends a word: in "ab  cd" that is index 2, not
            // 3.
            if (!isBlank(p[i]) || isBlank(p[i - 1]))
                continue;
            if (firstEnd < 0)
                firstEnd = i;
            if (m.horizontalAdvance(p.mid(start, i - start)) > width)
                break;
            fit = i;
        }
        const bool tooWide = fit < 0;
        // When not even the first word fits, the line ends after it, or at the paragraph's end if
        // no blank follows; end is thus past start and the loop advances.
        const qsizetype end = tooWide ? (firstEnd < 0 ? n : firstEnd) : fit;
        out.push_back({chopBlanks(p.mid(start, end - start)), tooWide});
        start = end;
        // Blanks at the break are skipped so the next line starts with a word.
        while (start < n && isBlank(p[start]))
            ++start;
    } while (start < n);
}

}  // namespace

std::vector<TextLine> breakLines(const QString& text, const QFontMetricsF& metrics, double width)
{
    const bool breaks = text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (!breaks && metrics.horizontalAdvance(text) <= width)
        return {{text, false}};
    QString t = text;
    // The pair goes first; otherwise "\r\n" would turn into two breaks and add an empty line.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    std::vector<TextLine> out;
    for (const QString& paragraph : t.split(QLatin1Char('\n'))) {
        if (chopBlanks(paragraph).isEmpty())
            out.push_back({QString(), false});
        else
            breakParagraph(paragraph, metrics, width, out);
    }
    return out;
}

}  // namespace lekha::print
