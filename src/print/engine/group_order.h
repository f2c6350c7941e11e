#pragma once

#include "print/engine/record_set.h"

#include <QString>

#include <vector>

namespace lekha::print {

// The groups of a layout that groups its records on a field. Keys order as numbers when every
// present key is one, else as texts without regard to letter case; an absent key comes first.
class GroupKeys {
public:
    // A field the records lack (or none) makes no groups.
    GroupKeys(const RecordSet& records, const QString& field);

    bool groups() const { return m_field >= 0; }
    int compare(int rowA, int rowB) const;

    // The order the records print in: as they come, or group by group in the order of their
    // keys, each group's records in the order they came.
    std::vector<int> printOrder() const;

private:
    const RecordSet& m_rows;
    int m_field = -1;
    bool m_numbers = true;
};

}  // namespace lekha::print
