#include "exchange/textprint/grid_report.h"

#include "engine/base/format.h"
#include "exchange/textprint/text_file.h"

#include <algorithm>
#include <cmath>

namespace lekha::exchange {

namespace {

using format::trimBlanks;
using format::trimTrailingBlanks;

constexpr int kPageLines = 83;  // a page breaks before a row once this many lines are used
constexpr int kColumnWidth = 15;
const QString kMargin(10, u' ');

QString cellOf(const QStringList& cells, int c)
{
    return c < cells.size() ? cells[c] : QString();
}

// The rows printed: those before the first whose first cell is blank.
int printedRows(const GridReport& r)
{
    if (r.everyRow)
        return int(r.rows.size());
    int n = 0;
    while (n < int(r.rows.size()) && !trimBlanks(cellOf(r.rows[n], 0)).isEmpty())
        ++n;
    return n;
}

// The first column is as wide as the longest first cell down to the first empty one (a cell
// of blanks goes on), trailing blanks not counted.
int firstColumnWidth(const GridReport& r)
{
    int width = 0;
    for (const QStringList& row : r.rows) {
        const QString first = cellOf(row, 0);
        if (first.isEmpty() && !r.everyRow)
            break;
        width = std::max(width, int(trimTrailingBlanks(first).size()));
    }
    return width;
}

class Layout {
public:
    explicit Layout(const GridReport& r) : m_report(r), m_printed(printedRows(r))
    {
        const int columns = std::max(1, int(r.headings.size()));
        m_widths.assign(columns, kColumnWidth);
        m_widths[0] = firstColumnWidth(r);
        widen(r.headings);
        for (int i = 0; i < m_printed; ++i)
            widen(r.rows[i]);
        widen(totalsCells());
        m_rule = 3;
        for (int c = 0; c < columns; ++c)
            m_rule += m_widths[c] + (c > 0 ? 3 : 0);
    }

    QStringList lines() const
    {
        QStringList out;
        heading(out);
        int count = 10;
        int page = 1;
        for (int i = 0;; ++i) {
            if (count > kPageLines) {
                out << doubleRule()
                    << blanks(60) + QStringLiteral("Cont...on Page ") + QString::number(++page)
                    << QString();
                heading(out);
                count = 10;
            }
            if (i == m_printed)
                break;
            const QStringList& row = m_report.rows[i];
            if (trimBlanks(cellOf(row, 0)) == QLatin1String("TOTAL")) {
                out << doubleRule() << rowLine(row) << doubleRule();
                count += 3;
            } else {
                out << rowLine(row);
            }
            out << kMargin + u'|' + blanks(m_rule + 1) + u'|'
                << kMargin + u'|' + QString(m_rule + 1, u'-') + u'|';
            count += 3;
        }
        out << totalsLine() << doubleRule();
        return out;
    }

private:
    QStringList totalsCells() const
    {
        return QStringList{QStringLiteral("TOTAL")} + m_report.totals;
    }

    void widen(const QStringList& cells)
    {
        for (int c = 0; c < int(m_widths.size()); ++c)
            m_widths[c] = std::max(m_widths[c], int(trimBlanks(cellOf(cells, c)).size()));
    }

    QString doubleRule() const { return kMargin + QString(m_rule + 3, u'='); }

    // "TOTAL" and every total, though the totals be more than the printed columns after the
    // first: a total past them stands in a column of its own, 15 wide or as wide as its text.
    QString totalsLine() const
    {
        const QStringList cells = totalsCells();
        QString line = rowLine(cells);
        line.chop(3);
        for (qsizetype c = qsizetype(m_widths.size()); c < cells.size(); ++c) {
            const QString text = trimBlanks(cells[c]);
            line += QStringLiteral(" | ") + text +
                    blanks(std::max(kColumnWidth, int(text.size())) - text.size());
        }
        return line + QStringLiteral("  |");
    }

    QString rowLine(const QStringList& cells) const
    {
        QString line = kMargin + QStringLiteral("|  ");
        for (int c = 0; c < int(m_widths.size()); ++c) {
            if (c > 0)
                line += QStringLiteral(" | ");
            const QString text = trimBlanks(cellOf(cells, c));
            line += text + blanks(m_widths[c] - text.size());
        }
        return line + QStringLiteral("  |");
    }

    QString centred(const QString& text) const
    {
        const QString trimmed = trimBlanks(text);
        // nearbyint rounds a half to the even number.
        const double pad = std::nearbyint(double(m_rule - trimmed.size()) / 2.0);
        return kMargin + blanks(qsizetype(pad)) + trimmed;
    }

    void heading(QStringList& out) const
    {
        out << centred(m_report.company) << QString() << centred(m_report.title) << QString()
            << centred(QStringLiteral("From ") + m_report.fromText + QStringLiteral(" to ") +
                       m_report.toText)
            << QString() << kMargin + m_report.scope << doubleRule() << rowLine(m_report.headings)
            << doubleRule();
    }

    const GridReport& m_report;
    int m_printed;
    std::vector<int> m_widths;
    int m_rule = 0;  // W: what lies between the frame's outer bars, less one
};

}  // namespace

QStringList gridReportLines(const GridReport& report)
{
    return Layout(report).lines();
}

QString writeGridReport(const GridReport& report, const QString& path)
{
    return writeTextLines(gridReportLines(report), path);
}

QString gridReportPath()
{
    return trailPath();
}

}  // namespace lekha::exchange
