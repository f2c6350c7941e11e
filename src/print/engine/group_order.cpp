/*
 * Decides how records are grouped: the constructor settles once whether the keys compare as
 * numbers or as texts, compare applies that choice to two rows, and printOrder sorts row indexes
 * with it. The records are held by reference, so they must outlive this object and keep their keys
 * unchanged.
 */
#include "print/engine/group_order.h"

#include "print/engine/number_format.h"

#include <algorithm>
#include <numeric>

namespace lekha::print {

namespace {

bool absent(const QVariant& v)
{
    return v.isNull() || !v.isValid();
}

}  // namespace

GroupKeys::GroupKeys(const RecordSet& records, const QString& field)
    : m_rows(records), m_field(field.isEmpty() ? -1 : records.fieldIndex(field))
{
    // Stops at the first present key that is no number. Keys 9 and 10 order as 9, 10; one further
    // key "A" makes all of them texts, and "10" then comes before "9".
    for (int r = 0; m_field >= 0 && m_numbers && r < records.rowCount(); ++r) {
        const QVariant& key = records.value(r, m_field);
        m_numbers = absent(key) || figureValue(key).has_value();
    }
}

// Needs groups() to be true, as m_field is -1 otherwise.
int GroupKeys::compare(int rowA, int rowB) const
{
    const QVariant& a = m_rows.value(rowA, m_field);
    const QVariant& b = m_rows.value(rowB, m_field);
    if (absent(a) || absent(b))
        return int(absent(b)) - int(absent(a));
    // Both keys are present here, and the constructor found a figure for each present key, so the
    // dereferences below hold.
    if (m_numbers) {
        const double x = *figureValue(a);
        const double y = *figureValue(b);
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    return a.toString().compare(b.toString(), Qt::CaseInsensitive);
}

std::vector<int> GroupKeys::printOrder() const
{
    std::vector<int> order(m_rows.rowCount());
    std::iota(order.begin(), order.end(), 0);
    if (groups())
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return compare(a, b) < 0; });
    return order;
}

}  // namespace lekha::print
