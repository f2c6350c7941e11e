#pragma once

#include "engine/db/result.h"

#include <QSqlDatabase>
#include <QString>

#include <vector>

namespace lekha::db {

// One base table of a financial year. A new year gets the table under its own code, with the
// working year's rows when copiesRows is set, else empty.
struct YearTable {
    const char* base;
    bool copiesRows;
};

// The base tables that make up one year, in the order a new year is given them.
const std::vector<YearTable>& yearTables();

// The school's year tables (students, fee heads, fee bills). A new year gets each that the year
// it is made from holds; a data file made before they were given to new years lacks them in
// some years, so they are no part of a usable year set.
const std::vector<YearTable>& schoolYearTables();

// Whether the data file holds a table of that name, letter case ignored. False as well when the
// question cannot be answered (closed connection, failed lookup); never reports anything.
bool tableExists(QSqlDatabase& db, const QString& name);

// Whether the year table FFYR holds a row for the year `code`; the failure when it cannot be
// read.
Result<bool> yearExists(QSqlDatabase& db, int code);

// Why the years of a data file are not usable: FFYR lists no year, or a year it lists lacks one
// of its tables. Empty when every listed year has its whole set.
QString yearSetProblem(QSqlDatabase& db);

}  // namespace lekha::db
