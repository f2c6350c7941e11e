#pragma once

#include "engine/base/settings_values.h"
#include "engine/db/books.h"
#include "engine/db/result.h"

#include <QString>

class QSqlDatabase;

namespace lekha::config {

// The fixed print texts and switches, set before anything is read from the data file.
void setStartValues(Settings& s);

// The start-up's read into the live settings, which it sets whole: the start values, then the
// settings row and the screen row when the data file is open. A missing row, column or null
// reads as 0 or empty text, whatever was live before; a row that cannot be read fails, naming
// it, and leaves its settings at 0 or empty.
db::Result<void> loadSettings(QSqlDatabase& db);
inline constexpr const char* kSettingsUnreadable = "THE SETTINGS COULD NOT BE READ";

// The backup window's location as the settings row holds it (a blank one as a single space);
// empty when the row or its value is missing; the failure when the row cannot be read.
db::Result<QString> storedBackupFile(const db::Books& books);
inline constexpr const char* kBackupFileUnreadable = "THE BACKUP LOCATION COULD NOT BE READ";

// Stores the backup window's location (trimmed; a blank one as a single space), then makes it
// the live one; the failure, the driver's text, when it was not stored.
db::Result<void> storeBackupFile(const db::Books& books, const QString& typed);

}  // namespace lekha::config
