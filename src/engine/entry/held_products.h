#pragma once

// The names a document's lines give that the product master must hold: a name the data file
// holds no master of (after a restore, a rename or a delete) is never stored, and the refusal
// says which.

#include "engine/db/books.h"
#include "engine/db/result.h"

#include <QString>

#include <optional>
#include <vector>

namespace lekha::entry {

// "<master> IS NOT IN THIS DATA FILE".
QString notInFile(const QString& master);

// A line's name and its row on screen, from 1.
struct NamedRow {
    int row;
    QString name;
};
// The refusal of the first row whose product the data file does not hold ("ROW n: THE PRODUCT
// <name> IS NOT IN THIS DATA FILE"), one look-up for each name; none when every one is held.
// An older file's master may keep a name with blanks after it: that one is held.
db::Result<std::optional<QString>> productNotHeld(const db::Books& books,
                                                  const std::vector<NamedRow>& rows);

}  // namespace lekha::entry
