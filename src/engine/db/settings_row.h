#pragma once

#include "engine/db/result.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <variant>
#include <vector>

class QSqlDatabase;

namespace lekha::config {

struct Settings;

// How a setting is held in memory; the stored column type follows from it.
enum class SettingType {
    Integer,  // 16-bit switch or count
    Single,   // fractional value (margins, line counts)
    Number,   // any numeric value, written as a double
    Text,     // never stored empty by the editors: a blank box is a single space
};

// Which window edits the column; the save of each window names only its own columns.
enum class SettingEditor { Configuration, ExtraPanel, Backup, None };

using SettingMember = std::variant<qint16 Settings::*, double Settings::*, QString Settings::*>;

struct SettingColumn {
    const char* name;
    SettingType type;
    SettingMember member;
    SettingEditor editor;
};

// The settings row `RPTSS`, every column in stored order.
const std::vector<SettingColumn>& rptssColumns();

// The screen row `SC`; its four columns are read by position, so the order is the format.
const std::vector<SettingColumn>& scColumns();

// CREATE TABLE for a one-row settings table described by `columns`.
QString createTableSql(const QString& table, const std::vector<SettingColumn>& columns);

// Reads the first row of `table` into `s`, setting every column of `columns`: a missing column,
// a null or a value that cannot be read gives 0 or empty text. A missing row leaves `s` as it
// was; a row that cannot be read fails, and `s` is left as it was.
db::Result<void> readRow(QSqlDatabase& db, const QString& table,
                         const std::vector<SettingColumn>& columns, Settings& s);

// Writes the named columns (all when `only` is empty) of the one row from `s`, in one UPDATE
// without a condition; the failure when the row was not written.
db::Result<void> writeRow(QSqlDatabase& db, const QString& table,
                          const std::vector<SettingColumn>& columns, const Settings& s,
                          const QStringList& only = {});

}  // namespace lekha::config
