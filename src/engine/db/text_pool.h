#pragma once

#include <QByteArray>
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
    // Room for one more text at most half the slots full.
    void makeRoom();
    std::vector<QString> m_texts;
    std::vector<QByteArray> m_bytes;  // as stored, to know a text again
    // The texts' indexes by the hash of their bytes, each slot the index and that hash (0 an
    // empty slot), looked at in turn from the hash's own: a year's names are looked up at every
    // row, and a hash of byte arrays took a third of the row's reading.
    struct Slot {
        quint32 index = 0;
        quint32 hash = 0;
    };
    std::vector<Slot> m_slots;
};

}  // namespace lekha::db
