/*
 * Shortens typed text and matches it against entry lists; namesEntry runs the same two searches on
 * a list of one, so both follow one matching rule.
 */
#include "engine/entry/type_ahead.h"

#include "engine/base/format.h"

namespace lekha::entry {

QString cutTrimmed(const QString& text)
{
    const QString trimmed = format::trimBlanks(text);
    // The count comes from the trimmed text but the cut is made in the untrimmed one, so " AB"
    // leaves a single blank.
    return trimmed.isEmpty() ? QString() : text.left(trimmed.size() - 1);
}

int findBeginning(const QStringList& entries, const QString& typed, int from)
{
    const QString sought = format::trimTrailingBlanks(typed);
    for (int i = std::max(from, 0); i < entries.size(); ++i)
        if (entries[i].left(sought.size()).compare(sought, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int findContaining(const QStringList& entries, const QString& typed, int from)
{
    const QString sought = format::trimTrailingBlanks(typed);
    for (int i = std::max(from, 0); i < entries.size(); ++i)
        if (entries[i].contains(sought, Qt::CaseInsensitive))
            return i;
    return -1;
}

bool namesEntry(const QString& typed, const QString& entry, bool contains)
{
    // Blank text would be sought as an empty string, which matches any entry.
    if (format::trimBlanks(typed).isEmpty())
        return false;
    const QStringList one{entry};
    return (contains ? findContaining(one, typed) : findBeginning(one, typed)) == 0;
}

}  // namespace lekha::entry
