/*
 * Turns a voucher into the framed lines of its text printout and saves them. Control runs in two
 * stages: voucherText() gathers the texts from the voucher, its kind and its totals, then the
 * layout class measures the columns once and builds the pages from those measures. The widths must
 * be known before the first line is made, since headings, rules and framed lines on every page
 * share them. Saving is left to the common text writer.
 */
#include "exchange/textprint/voucher_text.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/vouchers/voucher_grid_cells.h"
#include "engine/vouchers/voucher_totals.h"
#include "exchange/textprint/text_file.h"

#include <algorithm>
#include <cmath>

namespace lekha::exchange {

namespace {

using format::trimBlanks;
using format::trimTrailingBlanks;

// The line widths below count from after this margin.
const QString kMargin(10, u' ');
const QString kSeparator = QStringLiteral(" | ");
constexpr int kAccountWidth = 28;
constexpr int kFieldWidth = 15;
// Tested before each line: 24 lines use 10 + 24 * 3 = 82 and the page goes on, 25 use 85 and it
// breaks.
constexpr int kLinesBeforeBreak = 83;
// Must equal the number of lines heading() appends, or the page count drifts.
constexpr int kHeadingLines = 10;

// Padded to `width`, never cut.
QString field(const QString& text, int width)
{
    // For a text longer than `width` the pad is negative, and blanks() then gives none.
    return text + blanks(width - text.size()) + kSeparator;
}

// A half goes to the even number (nearbyint's rounding).
qsizetype half(qsizetype n)
{
    // 5 gives 2.5 and so 2, while 7 gives 3.5 and so 4. Integer division would give 3 for the 7
    // and move a centred line by one place.
    return qsizetype(std::nearbyint(double(n) / 2.0));
}

// Holds a reference to the printout's texts, not a copy, so the VoucherText must outlive the
// object. The constructor fixes all the measures; the other methods only read them.
class Layout {
public:
    explicit Layout(const VoucherText& text) : m_text(text)
    {
        // The headings are the least widths, so a voucher with short texts still gets columns as
        // wide as its captions.
        qsizetype account = trimTrailingBlanks(text.headings.value(1)).size();
        qsizetype narration = trimTrailingBlanks(text.headings.value(5)).size();
        // The measure ends at the first line without an account, a line of blanks going on.
        for (const QStringList& row : text.rows) {
            if (row.value(1).isEmpty())
                break;
            // The full name is measured, though the column prints 28 characters at most: a name of
            // 40 counts as 40 in the heading width and, for kinds sized by the account, in the
            // NARRATION column.
            account = std::max(account, trimTrailingBlanks(row.value(1)).size());
            narration = std::max(narration, trimTrailingBlanks(row.value(5)).size());
        }
        m_narration = int(text.sizedByNarration ? narration : account);
        m_headingWidth = 63 + int(account) + int(narration);
        // Three less than the drawn rule; its users add the 3. With a narration width of 20 it is
        // 111 and the rule has 114 signs.
        m_rule = 91 + m_narration;
    }

    QStringList lines() const
    {
        QStringList out;
        heading(out);
        int used = kHeadingLines;
        int page = 1;
        // The grid's 104 rows are looked at in turn; the page test comes first, so a page
        // filled to its 25th line breaks even when no line follows.
        for (int r = 0; r < vouchers::kMaxVoucherLines; ++r) {
            if (used > kLinesBeforeBreak) {
                out << rule()
                    << blanks(60) + QStringLiteral("Cont...on Page ") + QString::number(++page)
                    << QString();
                heading(out);
                used = kHeadingLines;
            }
            // Rows past the stored ones read as empty, which ends the loop at the test below.
            const QStringList row =
                r < int(m_text.rows.size()) ? m_text.rows[size_t(r)] : QStringList();
            // The lines end at the first without a side.
            if (trimBlanks(row.value(0)).isEmpty())
                break;
            // The m_rule + 3 places between the bars put the closing bar under the last bar of a
            // row line: the fields before NARRATION take 9 + 31 + 3 * 18 = 94, then come the
            // width, a blank and the bar.
            out << rowLine(row) << kMargin + u'|' + blanks(m_rule + 3) + u'|'
                << kMargin + u'|' + QString(m_rule + 3, u'-') + u'|';
            // Row line, blank framed line and dashed line.
            used += 3;
        }
        // "|  TOTAL" with 29 blanks and the separator takes 8 + 29 + 3 = 40 places, as the side
        // and account columns do (9 + 31), so the totals stand under DEBIT and CREDIT. The last
        // separator loses its trailing blank.
        out << kMargin + QStringLiteral("|  TOTAL") + blanks(29) + kSeparator +
                   field(trimBlanks(m_text.debitTotal), kFieldWidth) +
                   field(trimBlanks(m_text.creditTotal), kFieldWidth).chopped(1)
            << rule();
        return out;
    }

private:
    QString rule() const { return kMargin + QString(m_rule + 3, u'='); }

    QString centred(const QString& text) const
    {
        // The pad is worked out from the trimmed text, but the text is written with its own
        // blanks, so leading ones move it to the right. A text wider than the heading gets no pad.
        return kMargin + blanks(half(m_headingWidth - trimBlanks(text).size())) + text;
    }

    QString headingLine() const
    {
        const QStringList& h = m_text.headings;
        return kMargin + QStringLiteral("|  ") + trimBlanks(h.value(0)) + kSeparator +
               field(trimBlanks(h.value(1)).left(kAccountWidth), kAccountWidth) +
               field(trimBlanks(h.value(2)), kFieldWidth) +
               field(trimBlanks(h.value(3)), kFieldWidth) +
               field(m_text.referenceHeadingCut ? trimBlanks(h.value(4)).left(kFieldWidth)
                                                : trimBlanks(h.value(4)),
                     kFieldWidth) +
               field(m_text.narrationHeadingCut ? trimBlanks(h.value(5)).left(m_narration)
                                                : trimBlanks(h.value(5)),
                     m_narration);
    }

    QString rowLine(const QStringList& row) const
    {
        // The side is not trimmed: one letter and the two blanks after it fill three places, like
        // a three-letter heading. Amounts go straight to field(), so only the two text columns can
        // be cut by the kind's setting.
        return kMargin + QStringLiteral("|  ") + row.value(0) + QStringLiteral("  ") + kSeparator +
               field(trimTrailingBlanks(row.value(1)).left(kAccountWidth), kAccountWidth) +
               field(trimBlanks(row.value(2)), kFieldWidth) +
               field(trimBlanks(row.value(3)), kFieldWidth) +
               textCell(trimBlanks(row.value(4)), kFieldWidth) +
               textCell(trimTrailingBlanks(row.value(5)), m_narration);
    }

    QString textCell(const QString& text, int width) const
    {
        return field(m_text.textCellsCut ? text.left(width) : text, width);
    }

    void heading(QStringList& out) const
    {
        // The third centred text is empty, which leaves a line of blanks only.
        out << centred(m_text.company) << QString() << centred(m_text.title) << QString()
            << kMargin + blanks(half(m_headingWidth)) << QString()
            << kMargin + m_text.label + u' ' + m_text.number + QStringLiteral("  DATE: ") +
                   m_text.date
            << rule() << headingLine() << rule();
    }

    const VoucherText& m_text;
    int m_narration = 0;
    int m_headingWidth = 0;
    int m_rule = 0;
};

}  // namespace

QStringList voucherTextLines(const VoucherText& text)
{
    return Layout(text).lines();
}

std::optional<VoucherText> voucherText(const vouchers::Voucher& voucher, const QString& company,
                                       const char* dateForm)
{
    const vouchers::VoucherKind& kind = vouchers::voucherKind(voucher.kind);
    // Tested first, because the titles read below are used only for kinds printed this way.
    if (kind.print != vouchers::VoucherPrint::Trail)
        return std::nullopt;
    const vouchers::TrailTitles& titles = kind.trail;
    const vouchers::VoucherTotals totals = vouchers::voucherTotals(voucher);
    // The values are matched to the members by position. The four flags at the end are all bool,
    // so swapping two of them still compiles and changes the frame.
    VoucherText text{company,
                     QString::fromLatin1(titles.title),
                     QString::fromLatin1(titles.numberLabel),
                     QString::number(voucher.number),
                     voucher.date.toString(QString::fromLatin1(dateForm)),
                     vouchers::voucherGridLayout(voucher.kind).headings.mid(1, 6),
                     {},
                     money::plainText(totals.debit()),
                     money::plainText(totals.credit()),
                     titles.sizedByNarration,
                     titles.narrationHeadingCut,
                     titles.referenceHeadingCut,
                     titles.textCellsCut};
    for (int row = 1; row <= int(voucher.lines.size()); ++row) {
        QStringList cells;
        // The cells must run from side to narration without a gap, since the layout reads them by
        // position, 0 for the side to 5 for the narration.
        for (int col = vouchers::col::kSide; col <= vouchers::col::kNarration; ++col)
            cells << vouchers::voucherCellText(voucher, row, col);
        text.rows.push_back(cells);
    }
    return text;
}

QString writeVoucherText(const VoucherText& text, const QString& path)
{
    return writeTextLines(voucherTextLines(text), path);
}

}  // namespace lekha::exchange
