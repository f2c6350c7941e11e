#include "engine/db/rows_digest.h"

#include "engine/db/rows.h"

#include <QtEndian>

namespace lekha::db {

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
    put("R", 1);
    for (int c = 0, n = r.columnCount(); c < n; ++c) {
        const Rows::Stored type = r.stored(c);
        put(&"NIRTB"[int(type)], 1);
        switch (type) {
            case Rows::Stored::Null:
                break;
            case Rows::Stored::Integer:
                putNumber(quint64(r.integer(c)));
                break;
            case Rows::Stored::Real: {
                const double real = r.real(c);
                quint64 bits = 0;
                static_assert(sizeof bits == sizeof real);
                std::memcpy(&bits, &real, sizeof bits);
                putNumber(bits);
                break;
            }
            case Rows::Stored::Text:
            case Rows::Stored::Blob: {
                const QByteArrayView bytes = r.utf8(c);
                putNumber(quint64(bytes.size()));
                put(bytes.data(), size_t(bytes.size()));
                break;
            }
        }
    }
}

void RowsDigest::append(const RowsDigest& later)
{
    put(later.m_bytes.data(), later.m_bytes.size());
    m_rows += later.m_rows;
}

void RowsDigest::put(const char* bytes, size_t size)
{
    if (!m_checks) {
        m_bytes.append(bytes, size);
        return;
    }
    m_same = m_same && size <= size_t(m_kept.size() - m_at) &&
             std::memcmp(m_kept.constData() + m_at, bytes, size) == 0;
    if (m_same)
        m_at += qsizetype(size);
}

void RowsDigest::putNumber(quint64 bits)
{
    const quint64 little = qToLittleEndian(bits);
    put(reinterpret_cast<const char*>(&little), sizeof little);
}

}  // namespace lekha::db
