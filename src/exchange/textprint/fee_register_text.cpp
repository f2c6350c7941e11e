/*
 * Lays out the fee register grid as fixed-width text lines for a paged printout. feeRegisterLines
 * measures the name column first, because the heading and the bill lines both depend on that
 * width, then walks the rows, counting lines to decide where a page ends. Row 0 supplies the
 * headings and also fixes how many columns the other rows print. Text in column 1 steers the walk:
 * it marks the totals row and the end of the data.
 */
#include "exchange/textprint/fee_register_text.h"

#include "engine/base/typed_number.h"
#include "engine/db/data_folder.h"
#include "exchange/textprint/text_file.h"

#include <algorithm>

namespace lekha::exchange {

namespace {

constexpr int kWidth = 160;
constexpr int kPageFull = 67;
const QString kBar = QStringLiteral(" | ");
const QString kShortBar = QStringLiteral("| ");
const QString kBlank = QStringLiteral("  ");

// Only the space character is taken off, never other blanks.
QString leftSpaces(const QString& t)
{
    qsizetype i = 0;
    while (i < t.size() && t[i] == u' ')
        ++i;
    return t.mid(i);
}

QString rightSpaces(const QString& t)
{
    qsizetype n = t.size();
    while (n > 0 && t[n - 1] == u' ')
        --n;
    return t.left(n);
}

QString bothSpaces(const QString& t)
{
    return rightSpaces(leftSpaces(t));
}

// The pad is worked from the trimmed length, though the text goes in untrimmed. "DCR (FEES)" has
// 10 characters and gets (160 - 10) / 2 = 75 blanks.
QString centred(const QString& text)
{
    const double pad = (kWidth - bothSpaces(text).size()) / 2.0;
    return blanks(qsizetype(shell::roundHalfEven(pad))) + text;
}

// A row shorter than the heading row yields empty cells, so the line builders can walk the
// heading's columns without checking each row's length.
QString cellOf(const std::vector<QStringList>& grid, int row, int col)
{
    return row < int(grid.size()) && col < grid[row].size() ? grid[row][col] : QString();
}

int lastColumn(const std::vector<QStringList>& grid)
{
    return grid.empty() ? -1 : int(grid[0].size()) - 1;
}

int headingWidth(int col, int nameWidth)
{
    switch (col) {
    case 0: return 4;
    case 1: return 10;
    case 2: return nameWidth;
    case 3: return 7;
    case 14: return 7;
    default: return 6;
    }
}

QString headingLine(const std::vector<QStringList>& grid, int nameWidth)
{
    QString line;
    for (int c = 0; c <= std::min(lastColumn(grid), 14); ++c) {
        const QString t = cellOf(grid, 0, c);
        line += t + blanks(headingWidth(c, nameWidth) - bothSpaces(t).size()) + kBar;
    }
    return line;
}

// In the first three columns the printed text and the counted length differ: trailing spaces count
// against the padding in columns 0 and 1, leading ones in column 2. "5 " in column 0 prints as "5"
// and 4 - 2 = 2 blanks. Later cells print as they are.
QString billLine(const std::vector<QStringList>& grid, int row, int nameWidth)
{
    QString line;
    for (int c = 0; c <= std::min(lastColumn(grid), 14); ++c) {
        const QString t = cellOf(grid, row, c);
        const int width = headingWidth(c, nameWidth);
        if (c <= 1)
            line += bothSpaces(t) + blanks(width - leftSpaces(t).size());
        else if (c == 2)
            line += bothSpaces(t) + blanks(width - rightSpaces(t).size());
        else
            line += t + blanks(width - t.size());
        line += kBar;
    }
    return line;
}

QString totalsLine(const std::vector<QStringList>& grid, int row)
{
    const int last = lastColumn(grid);
    QString line;
    for (int c = 1; c <= std::min(last, 15); ++c) {
        // A grid that ends before column 14 prints its totals without the last column: with last =
        // 9 the line stops after column 8.
        if (c < 14 && c == last)
            break;
        const int width = c == 1 ? 17 : c == 2 ? 25 : c == 3 ? 8 : c <= 13 ? 7 : 10;
        const QString& sep = c <= 2 ? kBar : c == 3 ? kShortBar : kBlank;
        const QString t = cellOf(grid, row, c);
        line += t + blanks(width - bothSpaces(t).size()) + sep;
    }
    return line;
}

}  // namespace

QStringList feeRegisterLines(const FeeRegisterText& text)
{
    const std::vector<QStringList>& grid = text.grid;
    int nameWidth = 0;
    for (int r = 1; r < int(grid.size()); ++r) {
        const QString name = cellOf(grid, r, 2);
        // The first empty name ends the measuring, so names below it do not widen the column; a
        // name of blanks only does not end it.
        if (name.isEmpty())
            break;
        nameWidth = std::max(nameWidth, int(rightSpaces(name).size()));
    }
    const QString doubleRule(kWidth, u'=');
    const QString singleRule(kWidth, u'-');
    const QString company = centred(text.company);
    const QString period =
        centred(QStringLiteral("From ") + text.fromText + QStringLiteral(" to ") + text.toText);

    QStringList lines;
    auto headingBlock = [&] {
        lines << company << QString() << centred(QStringLiteral("DCR (FEES)")) << QString()
              << period << doubleRule << headingLine(grid, nameWidth) << doubleRule;
    };
    headingBlock();
    int page = 1;
    // Each bill adds 3, so the first page is full after 21 of them (5 + 63 = 68, past 67). Later
    // pages start at 8 and are full after 20 (8 + 60 = 68). A TOTAL row adds 6, for its two double
    // rules and its blank line and rule.
    int count = 5;
    for (int r = 1; r < int(grid.size()); ++r) {
        // The page is checked before the row is looked at, so a full page followed by END still
        // gets the continuation line and a new heading block.
        if (count >= kPageFull) {
            lines << doubleRule;
            ++page;
            lines << blanks(100) + QStringLiteral("Cont...on Page ") + QString::number(page);
            headingBlock();
            count = 8;
        }
        const QString first = bothSpaces(cellOf(grid, r, 1));
        if (first == QLatin1String("END"))
            break;
        if (first == QLatin1String("TOTAL")) {
            lines << doubleRule << totalsLine(grid, r) << doubleRule;
            count += 3;
        } else {
            lines << billLine(grid, r, nameWidth);
        }
        lines << QString() << singleRule;
        count += 3;
    }
    return lines;
}

QString feeRegisterPath()
{
    return db::dataPath(QStringLiteral("BILL.txt"));
}

}  // namespace lekha::exchange
