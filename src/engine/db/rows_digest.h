#pragma once

#include "engine/db/result.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

namespace lekha::db {

// A digest of stored rows: every value of every row in the order read, with its type, so that
// two readings give the same digest only where the rows hold the same values. A store keeps
// one of the rows it read a document from, to tell at the document's save whether another
// window or counter changed them since.
class RowsDigest {
public:
    // The rows `sql` reads with `values` bound, into the digest: how many there were, or why
    // the read failed.
    Result<qint64> add(QSqlDatabase& db, const QString& sql, const QVariantList& values);
    QByteArray result() const { return m_hash.result(); }

private:
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
};

}  // namespace lekha::db
