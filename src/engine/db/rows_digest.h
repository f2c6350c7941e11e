#pragma once

#include "engine/db/result.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include <string>

namespace lekha::db {

// A digest of stored rows: every value of every row in the order read, with its type, kept
// whole, so that two readings give the same digest only where the rows hold the same values. A
// store keeps one of the rows it read a document from, to tell at the document's save whether
// another window or counter changed them since. The values are kept rather than hashed: a
// document's rows are a few pages, and a hash of them cost a save more than reading them.
class RowsDigest {
public:
    // The rows `sql` reads with `values` bound, into the digest: how many there were, or why
    // the read failed.
    Result<qint64> add(QSqlDatabase& db, const QString& sql, const QVariantList& values);
    QByteArray result() const { return QByteArray::fromStdString(m_bytes); }

private:
    std::string m_bytes;
};

}  // namespace lekha::db
