#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace lekha::config {

// The columns of the settings row kept by the extra settings panel, in the order it loads and
// writes them. What it stores takes effect at the next start: the running program's settings
// are left alone.
QStringList extraSettingColumns();

// The stored value of each panel column as the panel shows it: a null or missing column is an
// empty text. None, with the message for the user in `error`, when the settings row cannot be
// read: a save then would blank every column.
std::optional<QMap<QString, QString>> loadExtraSettings(const db::Books& books, QString* error);

// Stores the typed texts (by column name). A blank text is stored as one space, a blank whole
// number as 0; a whole-number box holding anything else is refused and nothing is written.
// What was written (by column name), or the message for the user when nothing was.
db::Result<QMap<QString, QString>> saveExtraSettings(const db::Books& books,
                                                     const QMap<QString, QString>& typed);

}  // namespace lekha::config
