#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace lekha::db {

// Texts read from many rows, each distinct text held once: a report keeps the index of a value
// in its rows and makes a string only for a text it has not seen. Index 0 is the null text.
class TextPool {
public:
    TextPool();
    const QString& operator[](quint32 index) const { return m_texts[index]; }
    size_t size() const { return m_texts.size(); }

private:
    friend class Rows;
    quint32 add(const char* utf8, int size);
    std::vector<QString> m_texts;
    std::vector<QByteArray> m_bytes;  // as stored, to know a text again
    QHash<QByteArray, quint32> m_index;
};

}  // namespace lekha::db
