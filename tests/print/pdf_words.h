#pragma once

#include "print/engine/fonts.h"
#include "print/engine/pdf_backend.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QSizeF>
#include <QStringList>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <vector>

namespace lekha::test {

// A word of a PDF as pdftotext -bbox reads it back, in twips from the page's corner
// (points x 20).
struct PdfWord {
    QString text;
    int page;
    double left, top, right, bottom;
};

inline std::vector<PdfWord> pdfWords(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression tag(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<PdfWord> words;
    int page = -1;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0) == QLatin1String("<page ")) {
            ++page;
            continue;
        }
        words.push_back({m.captured(5), page, m.captured(1).toDouble() * 20,
                         m.captured(2).toDouble() * 20, m.captured(3).toDouble() * 20,
                         m.captured(4).toDouble() * 20});
    }
    return words;
}

// The words of a laid-out document written to a PDF and read back.
inline std::vector<PdfWord> printedWords(const print::PageDocument& doc)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("bill.pdf"));
    EXPECT_EQ(print::writePdf(doc, pdf), QString());
    return pdfWords(pdf);
}

inline const PdfWord* findWord(const std::vector<PdfWord>& words, const QString& text, int page = 0)
{
    for (const PdfWord& w : words) {
        if (w.text == text && w.page == page)
            return &w;
    }
    return nullptr;
}

// The print's words on any page.
inline bool printsWord(const std::vector<PdfWord>& words, const QString& text)
{
    return std::ranges::any_of(words, [&](const PdfWord& w) { return w.text == text; });
}

// Those of `expected` that are not among the words of page `page`.
inline QStringList missingWords(const std::vector<PdfWord>& words,
                                const std::vector<const char*>& expected, int page = 0)
{
    QStringList missing;
    for (const char* word : expected) {
        if (!findWord(words, QString::fromLatin1(word), page))
            missing << QString::fromLatin1(word);
    }
    return missing;
}

// Two prints read back alike: the same words at the same places.
inline void expectSameWords(const std::vector<PdfWord>& a, const std::vector<PdfWord>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].text, b[i].text) << i;
        EXPECT_EQ(a[i].left, b[i].left) << i;
        EXPECT_EQ(a[i].top, b[i].top) << i;
    }
}

// The first page's size as pdfinfo reads it, in twips (points x 20); empty when unread.
inline QSizeF pdfPageSize(const QString& pdf, int* pages = nullptr)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(p.waitForFinished(20000));
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    const auto size =
        QRegularExpression(QStringLiteral(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)")).match(info);
    const auto count = QRegularExpression(QStringLiteral(R"(Pages:\s+(\d+)\n)")).match(info);
    if (pages)
        *pages = count.hasMatch() ? count.captured(1).toInt() : -1;
    if (!size.hasMatch())
        return {};
    return QSizeF(size.captured(1).toDouble() * 20, size.captured(2).toDouble() * 20);
}

// Where pdftotext puts the top of a word drawn at the top of a box. A line's baseline lies the
// face's ascent below the box top (as the screen lays it out), but pdftotext measures the word
// up from the baseline by the ascent of the PDF's font descriptor, which Qt writes from the
// face's hhea table. The two agree for Liberation Sans; for Carlito the hhea ascent is smaller
// than the one lines are laid out with, so its words read back lower.
inline double pdfWordTop(double boxTop, const print::FontSpec& face)
{
    const QFont font = print::printFont(face);
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray hhea = raw.fontTable("hhea");
    if (hhea.size() < 6 || raw.unitsPerEm() <= 0)
        return boxTop;
    const qint16 ascender = qFromBigEndian<qint16>(hhea.constData() + 4);
    return boxTop + QFontMetricsF(font).ascent() - ascender / raw.unitsPerEm() * font.pixelSize();
}

}  // namespace lekha::test
