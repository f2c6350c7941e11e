/*
 * Adds up the fields that a layout's sum controls name, in vectors indexed by record field. The
 * constructor fills the grand total from all rows at once, while add() raises the report, page and
 * group totals row by row, so text() shows those three as of the last row added. The records are
 * held by pointer and must outlive this object.
 */
#include "print/engine/running_sums.h"

#include "print/engine/number_format.h"

#include <algorithm>

namespace lekha::print {

RunningSums::RunningSums(const Layout& layout, const RecordSet& records) : m_rows(&records)
{
    for (const Section& s : layout.sections) {
        for (const Control& c : s.controls) {
            const int field = c.kind == ControlKind::Sum ? records.fieldIndex(c.field) : -1;
            // Two sums on one field share an entry; listed twice, the field would be added twice
            // for each row.
            if (field >= 0 && std::find(m_fields.begin(), m_fields.end(), field) == m_fields.end())
                m_fields.push_back(field);
        }
    }
    // Without summed fields the vectors stay empty, which text() tests before indexing them.
    const std::size_t n = m_fields.empty() ? 0 : records.fieldCount();
    m_report.assign(n, 0.0);
    m_page.assign(n, 0.0);
    m_group.assign(n, 0.0);
    m_all.assign(n, 0.0);
    for (int row = 0; row < (n ? records.rowCount() : 0); ++row)
        for (const int field : m_fields)
            if (const std::optional<double> v = figureValue(records.value(row, field)))
                m_all[field] += *v;
}

// Call once per printed row; a repeated row counts again.
void RunningSums::add(int row)
{
    for (const int field : m_fields) {
        if (const std::optional<double> v = figureValue(m_rows->value(row, field))) {
            m_report[field] += *v;
            m_page[field] += *v;
            m_group[field] += *v;
        }
    }
}

QString RunningSums::text(const Control& sum) const
{
    const int field = m_rows->fieldIndex(sum.field);
    if (field < 0 || m_report.empty())
        return {};
    const std::vector<double>& totals = sum.over == SumOver::Page    ? m_page
                                        : sum.over == SumOver::Group ? m_group
                                        : sum.over == SumOver::All   ? m_all
                                                                     : m_report;
    // Fifteen significant digits, so that the binary dust of adding paise never shows.
    const double total = QString::number(totals[field], 'g', 15).toDouble();
    return formatValue(total, sum.format);
}

bool holdsSums(const Section& section)
{
    return std::any_of(section.controls.begin(), section.controls.end(),
                       [](const Control& c) { return c.kind == ControlKind::Sum; });
}

}  // namespace lekha::print
