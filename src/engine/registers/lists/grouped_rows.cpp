/*
 * Lays rows into a GroupedSheet through one cursor, m_row. line() advances it and closes the
 * previous document when the number changes, and set() and its kin write where it stands. The
 * caller ends with finish(), or the last document is never closed.
 */
#include "engine/registers/lists/grouped_rows.h"

namespace lekha::registers {

GroupedRows::GroupedRows(GroupedSheet& out, int cells, Close close)
    : m_out(out), m_cells(cells), m_close(std::move(close))
{
}

// Rows are made on first touch, with `opens` kept at the same length, so a row passed over by
// next() comes out empty once a later one is written.
QStringList& GroupedRows::cells(int r)
{
    while (int(m_out.list.sheet.rows.size()) < r) {
        m_out.list.sheet.rows.push_back(emptyRow(m_cells));
        m_out.list.opens.push_back(0);
    }
    return m_out.list.sheet.rows.writable(size_t(r - 1)).cells;
}

bool GroupedRows::line(qint64 number, double amount)
{
    if (m_inLine)
        ++m_row;
    m_inLine = true;
    // Only the current document is compared, so lines must arrive sorted by number; a number that
    // returns later starts a new block.
    const bool first = !m_any || number != m_group.number;
    if (first) {
        if (m_any) {
            m_inLine = false;
            m_close(*this, m_group);
            m_inLine = true;
        }
        m_any = true;
        m_group = {number, 0, 0, false};
    }
    ++m_group.lines;
    m_group.total += amount;
    m_grand += amount;
    cells(m_row);
    return first;
}

void GroupedRows::finish()
{
    if (m_inLine)
        ++m_row;
    m_inLine = false;
    if (!m_any)
        return;
    m_group.last = true;
    m_close(*this, m_group);
    m_any = false;
}

void GroupedRows::set(int col, const QString& text)
{
    cells(m_row)[col - 1] = text;
}

void GroupedRows::opens(qint64 number)
{
    cells(m_row);
    m_out.list.opens[size_t(m_row - 1)] = number;
}

void GroupedRows::separator()
{
    cells(m_row);
    m_out.separators.push_back(m_row);
}

void GroupedRows::totalCell(int col, const QString& text)
{
    set(col, text);
    m_out.totalRows.push_back(m_row);
}

}  // namespace lekha::registers
