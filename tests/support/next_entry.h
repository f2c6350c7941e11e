#pragma once

// A key table's place in a list after a name: "+name" is the entry that follows `name` in the
// list as it stood before the key, or `name` itself when it is the last.

#include "support/pick_keys.h"

namespace lekha::test {

inline QString entryAfterName(const char* name, const QStringList& before)
{
    if (!name || name[0] != '+')
        return name ? namedEntry(name, before) : QString();
    const qsizetype at = before.indexOf(QString::fromLatin1(name + 1));
    return before.value(qMin(at + 1, before.size() - 1));
}

// `seen` with its "+name" places written out as the entries they stand for; `texts` keeps them.
inline Seen resolvedAfterNames(Seen seen, const QStringList& before, QByteArray (&texts)[2])
{
    texts[0] = entryAfterName(seen.highlighted, before).toUtf8();
    texts[1] = entryAfterName(seen.text, before).toUtf8();
    if (seen.highlighted)
        seen.highlighted = texts[0].constData();
    if (seen.text)
        seen.text = texts[1].constData();
    return seen;
}

}  // namespace lekha::test
