#pragma once

#include "engine/db/result.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace lekha::db {

// Base names of which the data file also holds a table without a year prefix, shaped like the
// template year's table of that name: the starting chart of accounts that clear data copies into
// a year, the tables the older windows and the school and payroll windows use unprefixed, and
// the rest of the new-company copies.
const QStringList& unprefixedCopies();

// Creates the table `to` with the columns of the existing table `from` exactly as declared
// (types, collations, defaults, keys; not its indexes) and, when withRows, with its rows.
// The failure when it was not made.
Result<void> copyTable(QSqlDatabase& db, const QString& from, const QString& to, bool withRows);

// Makes each unprefixed copy that the data file lacks from the template year's table, rows
// included. A copy that exists already is left alone, and one whose template is missing is
// passed over.
Result<void> makeUnprefixedCopies(QSqlDatabase& db);

}  // namespace lekha::db
