/*
 * Keeps a table in memory: a hash finds a field's position by upper-cased name, and each row is a
 * vector in that field order. Adding a field widens the rows already there, so a position from
 * fieldIndex fits them all.
 */
#include "print/engine/record_set.h"

namespace lekha::print {

RecordSet::RecordSet(const QStringList& fields)
{
    for (const QString& f : fields)
        addField(f);
}

void RecordSet::addField(const QString& name, FieldKind kind)
{
    const QString key = name.toUpper();
    // A name already known, in whatever letter case, only changes its kind; its position and the
    // stored values stay.
    if (auto it = m_index.constFind(key); it != m_index.cend()) {
        m_kinds[*it] = kind;
        return;
    }
    m_index.insert(key, static_cast<int>(m_names.size()));
    m_names.append(name);
    m_kinds.push_back(kind);
    for (auto& row : m_rows)
        row.resize(m_names.size());
}

int RecordSet::fieldIndex(const QString& name) const
{
    return m_index.value(name.toUpper(), -1);
}

int RecordSet::addRow()
{
    m_rows.emplace_back(m_names.size());
    return static_cast<int>(m_rows.size()) - 1;
}

bool RecordSet::set(int row, const QString& field, const QVariant& value)
{
    const int f = fieldIndex(field);
    if (f < 0 || row < 0 || row >= rowCount())
        return false;
    m_rows[row][f] = value;
    return true;
}

QVariant RecordSet::value(int row, const QString& field) const
{
    const int f = fieldIndex(field);
    if (f < 0 || row < 0 || row >= rowCount())
        return {};
    return m_rows[row][f];
}

}  // namespace lekha::print
