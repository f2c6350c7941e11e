#pragma once

// What the files of the read path share inside engine/db: the QtSql statement a reader falls
// back on off SQLite, the data file's SQLite handle and the error text.

#include "engine/db/rows.h"

#include <sqlite3.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

namespace lekha::db {

struct Rows::Query {
    QSqlQuery q;
    QString sql;
    Query(QSqlDatabase& db, const QString& text) : q(db), sql(text) { q.setForwardOnly(true); }
};

namespace internal {

// The connection's SQLite handle; none off the SQLite driver or on a closed connection.
sqlite3* sqliteHandle(const QSqlDatabase& db);

// The driver's text and SQLite's together, as QtSql words a failure.
QString errorText(const QString& driverText, const char* databaseText);

// Whether `db` is the program's own connection to the data file, the one whose statements are
// kept prepared and which is given the row functions.
bool isDataFileConnection(const QSqlDatabase& db);

// The connection closes: the next one is given the row functions again.
void forgetRowFunctions();

}  // namespace internal

}  // namespace lekha::db
