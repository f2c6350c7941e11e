#pragma once

#include <QString>

namespace lekha::entry {

// The type the entry windows share: the one the last of them took in its type box or brought
// back with a recalled document, empty when the program starts. A newly opened window whose
// kind carries the type over starts with it.
QString entryTypeLeft();
void leaveEntryType(const QString& type);

}  // namespace lekha::entry
