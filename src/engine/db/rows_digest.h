#pragma once

#include "engine/db/result.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include <string>

namespace lekha::db {

class Rows;

// A digest of stored rows: every value of every row in the order read, with its type, kept
// whole, so that two readings give the same digest only where the rows hold the same values. A
// store keeps one of the rows it read a document from, to tell at the document's save whether
// another window or counter changed them since. The values are kept rather than hashed: a
// document's rows are a few pages, and a hash of them cost a save more than reading them.
class RowsDigest {
public:
    RowsDigest() = default;
    // A digest that keeps none of the rows, only whether they are the rows `kept` is the
    // digest of: the check that stored rows stand as they were read, with no copy made.
    explicit RowsDigest(const QByteArray& kept) : m_kept(kept), m_checks(true) {}

    // The rows `sql` reads with `values` bound, into the digest: how many there were, or why
    // the read failed.
    Result<qint64> add(QSqlDatabase& db, const QString& sql, const QVariantList& values);
    // The row `r` stands on, for a reader that digests the rows it reads. Taken before the
    // reader reads the row's values: a number read as text may no longer tell its stored type.
    void addRow(Rows& r);
    // The rows `later` took, after those taken here.
    void append(const RowsDigest& later);
    // How many rows the digest took.
    qint64 rows() const { return m_rows; }
    QByteArray result() const { return QByteArray::fromStdString(m_bytes); }
    // Whether the rows taken so far are all the rows of `kept`; false for a digest that keeps
    // its rows.
    bool matches() const { return m_checks && m_same && m_at == m_kept.size(); }

private:
    // The bytes of rows against those of `m_kept` from where the rows before reached.
    void check(const std::string& bytes);

    std::string m_bytes;
    std::string m_row;  // the row a checking digest compares, its room kept from row to row
    qint64 m_rows = 0;
    QByteArray m_kept;  // shared with the caller's, not copied
    bool m_checks = false;
    bool m_same = true;
    qsizetype m_at = 0;  // how far into `m_kept` the rows taken reach
};

}  // namespace lekha::db
