/*
 * Turns rows into one exact run of bytes, not a hash, and either keeps it in m_bytes or, when
 * m_checks is set, compares it piece by piece with m_kept. add() feeds each row to addRow, and
 * check() moves m_at along the kept bytes, so rows must come in the same order both times.
 */
#include "engine/db/rows_digest.h"

#include "engine/db/rows.h"

#include <QtEndian>

#include <cstring>

namespace lekha::db {

Result<qint64> RowsDigest::add(QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    Rows r(db, sql, values);
    const qint64 before = m_rows;
    while (r.next())
        addRow(r);
    // Rows taken before the failure stay in the digest and its count.
    if (!r.ok())
        return r.failure();
    return m_rows - before;
}

namespace {

void addNumber(std::string& bytes, quint64 bits)
{
    // A fixed byte order gives the same bytes on every machine.
    const quint64 little = qToLittleEndian(bits);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

}  // namespace

void RowsDigest::addRow(Rows& r)
{
    ++m_rows;
    // A digest that checks compares a row at a time; one that keeps writes in place.
    std::string& bytes = m_checks ? m_row : m_bytes;
    if (m_checks)
        m_row.clear();
    // Each row and each value begins with a mark of its own, so that no values of one row
    // read as those of two.
    bytes.push_back('R');
    for (int c = 0, n = r.columnCount(); c < n; ++c) {
        const Rows::Stored type = r.stored(c);
        // The letters follow the order of Rows::Stored, so Blob, the fifth, gives B.
        bytes.push_back("NIRTB"[int(type)]);
        switch (type) {
            case Rows::Stored::Null:
                break;
            case Rows::Stored::Integer:
                addNumber(bytes, quint64(r.integer(c)));
                break;
            case Rows::Stored::Real: {
                const double real = r.real(c);
                quint64 bits = 0;
                static_assert(sizeof bits == sizeof real);
                std::memcpy(&bits, &real, sizeof bits);
                addNumber(bytes, bits);
                break;
            }
            case Rows::Stored::Text:
            case Rows::Stored::Blob: {
                const QByteArrayView text = r.utf8(c);
                // The length first keeps "ab", "c" apart from "a", "bc".
                addNumber(bytes, quint64(text.size()));
                bytes.append(text.data(), size_t(text.size()));
                break;
            }
        }
    }
    if (m_checks)
        check(m_row);
}

void RowsDigest::append(const RowsDigest& later)
{
    // Only the kept bytes of `later` are read, so it must be a digest that keeps.
    if (m_checks)
        check(later.m_bytes);
    else
        m_bytes += later.m_bytes;
    m_rows += later.m_rows;
}

void RowsDigest::check(const std::string& bytes)
{
    // The size is tested first so that memcmp stays within m_kept; after one difference m_same
    // stays false.
    m_same = m_same && bytes.size() <= size_t(m_kept.size() - m_at) &&
             std::memcmp(m_kept.constData() + m_at, bytes.data(), bytes.size()) == 0;
    if (m_same)
        m_at += qsizetype(bytes.size());
}

}  // namespace lekha::db
