#include "engine/db/rows_digest.h"

#include "engine/db/rows.h"

#include <QtEndian>

namespace lekha::db {

namespace {

void addNumber(std::string& bytes, quint64 bits)
{
    const quint64 little = qToLittleEndian(bits);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

}  // namespace

Result<qint64> RowsDigest::add(QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    Rows r(db, sql, values);
    const qint64 before = m_rows;
    while (r.next())
        addRow(r);
    if (!r.ok())
        return r.failure();
    return m_rows - before;
}

void RowsDigest::addRow(Rows& r)
{
    ++m_rows;
    // Each row and each value begins with a mark of its own, so that no values of one row
    // read as those of two.
    m_bytes.push_back('R');
    for (int c = 0, n = r.columnCount(); c < n; ++c) {
        const Rows::Stored type = r.stored(c);
        m_bytes.push_back("NIRTB"[int(type)]);
        switch (type) {
            case Rows::Stored::Null:
                break;
            case Rows::Stored::Integer:
                addNumber(m_bytes, quint64(r.integer(c)));
                break;
            case Rows::Stored::Real: {
                const double real = r.real(c);
                quint64 bits = 0;
                static_assert(sizeof bits == sizeof real);
                std::memcpy(&bits, &real, sizeof bits);
                addNumber(m_bytes, bits);
                break;
            }
            case Rows::Stored::Text:
            case Rows::Stored::Blob: {
                const QByteArrayView bytes = r.utf8(c);
                addNumber(m_bytes, quint64(bytes.size()));
                m_bytes.append(bytes.data(), size_t(bytes.size()));
                break;
            }
        }
    }
}

void RowsDigest::append(const RowsDigest& later)
{
    m_bytes += later.m_bytes;
    m_rows += later.m_rows;
}

}  // namespace lekha::db
