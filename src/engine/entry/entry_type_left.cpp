/*
 * Keeps one type text for the whole process, empty until leaveEntryType first replaces it.
 */
#include "engine/entry/entry_type_left.h"

namespace lekha::entry {

namespace {

QString& left()
{
    static QString type;
    return type;
}

}  // namespace

QString entryTypeLeft()
{
    return left();
}

void leaveEntryType(const QString& type)
{
    left() = type;
}

}  // namespace lekha::entry
