#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include "engine/db/books.h"
#include "engine/db/result.h"

namespace lekha::years {

// Maintenance actions of the create-year window, which no user sees.

inline constexpr const char* kTableExists = "table is already exsist";
inline constexpr const char* kDropWorkingYear = "THE WORKING YEAR'S TABLES CANNOT BE DELETED";
inline constexpr const char* kDropListedYear =
    "THIS YEAR IS IN THE YEAR LIST; ITS TABLES CANNOT BE DELETED";

// The master copy: an unprefixed table for each of a fixed list of base names, shaped like the
// template year's table, empty except the fee list. A table that is there already is left alone
// and reported with "table is already exsist". One transaction: a missing template leaves
// nothing made. `messages` are what to show in order; the last is the closing text (empty
// after a complete run, the error otherwise).
struct [[nodiscard]] MasterCopyResult {
    bool ok = false;
    QStringList messages;
};
MasterCopyResult makeMasterCopy(const db::Books& books);

// Drops every table of year `code` that the data file holds: the year set and the other base
// names a year's code may prefix (school and older tables). Refuses the working year and any
// year of the year list, so only the leftovers of a year never created can go; an unprefixed
// table is never touched. One transaction; the refusal or the failure to show.
db::Result<void> dropYearTables(const db::Books& books, qint16 code);

}  // namespace lekha::years
