#pragma once

#include "engine/db/result.h"
#include "engine/entry/entry_lists.h"

namespace lekha::entry {

// The next number as its store read it; a read that failed is told under kNumbersUnreadable.
inline db::Result<qint64> nextNumberOf(const db::Result<qint64>& next)
{
    if (!next)
        return db::Failure{
            db::unreadableMessage(QString::fromLatin1(kNumbersUnreadable), next.failure())};
    return next;
}

// The same, for a book whose numbers start at 1 whatever its store reads.
inline db::Result<qint64> nextNumberFromOne(const db::Result<qint64>& next)
{
    db::Result<qint64> n = nextNumberOf(next);
    if (n && *n <= 0)
        return qint64(1);
    return n;
}

}  // namespace lekha::entry
