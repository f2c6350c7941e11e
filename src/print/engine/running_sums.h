#pragma once

#include "print/engine/layout.h"
#include "print/engine/record_set.h"

#include <QString>

#include <vector>

namespace lekha::print {

// The running totals behind a layout's sum controls: for every field a sum names, the total of
// the records printed so far in the report, on the current page and in the current group, and
// of every record. An absent value, or one that is not a number, adds nothing.
class RunningSums {
public:
    RunningSums(const Layout& layout, const RecordSet& records);

    bool any() const { return !m_fields.empty(); }
    void add(int row);
    void startPage() { std::fill(m_page.begin(), m_page.end(), 0.0); }
    void startGroup() { std::fill(m_group.begin(), m_group.end(), 0.0); }

    // What a sum control shows now, through its number format; empty for a field the records
    // lack.
    QString text(const Control& sum) const;

private:
    const RecordSet* m_rows;
    std::vector<int> m_fields;                      // the summed fields' indices in the records
    std::vector<double> m_report, m_page, m_group, m_all;  // by field index
};

// True when a section holds a sum, so that it shows the totals of the moment it is laid out.
bool holdsSums(const Section& section);

}  // namespace lekha::print
