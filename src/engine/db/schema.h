#pragma once

#include "engine/db/result.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace lekha::db {

// The year whose tables a new data file comes with; a new year copies its tables.
inline constexpr int kTemplateYear = 4;

// Makes every table and seed row of a new data file in one transaction, or says why not.
Result<void> createDataFile(QSqlDatabase& db);

// Runs the numbered migrations a data file made by an older build has not had yet.
Result<void> upgrade(QSqlDatabase& db);

// The version recorded in `schema_version`, 0 when the table is missing or empty; the failure
// when it cannot be read.
Result<int> schemaVersion(QSqlDatabase& db);

// The newest version this build knows; a data file is brought up to it.
int latestVersion();

// Why this build cannot take the data file as its own: no recorded version, or one newer than
// it knows. Empty when it can. open() refuses a file for the same reasons.
QString versionProblem(QSqlDatabase& db);

// The statements of a script, split at semicolons outside quotes, comments removed.
QStringList splitStatements(const QString& script);

// A schema script with {Y} replaced by the year code.
QString forYear(const QString& script, int yearCode);

}  // namespace lekha::db
