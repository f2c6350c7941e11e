#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace lekha::print {

// The rows a layout's detail prints: named fields, each value absent (a null QVariant) until
// set. Field names are found without regard to letter case, like the layouts' bindings.
class RecordSet {
public:
    // A code field (an HSN code, a batch) prints as it stands even where it looks like a number;
    // a value field goes through its text box's number format when it reads wholly as one.
    enum class FieldKind { Value, Code };

    RecordSet() = default;
    explicit RecordSet(const QStringList& fields);

    void addField(const QString& name, FieldKind kind = FieldKind::Value);
    int fieldIndex(const QString& name) const;  // -1 when there is no such field
    FieldKind kind(int field) const { return m_kinds[field]; }
    int fieldCount() const { return static_cast<int>(m_names.size()); }

    int addRow();  // every field absent; returns the row's index
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    void clearRows()
    {
        m_rows.clear();
        m_pageBreaks.clear();
    }

    // The row is the first of a new page, wherever the paper would have ended the page before.
    void breakPageBefore(int row) { m_pageBreaks.insert(row); }
    bool breaksPageBefore(int row) const { return m_pageBreaks.contains(row); }

    // False when the record set has no such field (nothing changes).
    bool set(int row, const QString& field, const QVariant& value);
    QVariant value(int row, const QString& field) const;
    const QVariant& value(int row, int field) const { return m_rows[row][field]; }

private:
    QStringList m_names;
    std::vector<FieldKind> m_kinds;
    QHash<QString, int> m_index;  // upper-cased name -> position
    std::vector<std::vector<QVariant>> m_rows;
    QSet<int> m_pageBreaks;
};

}  // namespace lekha::print
