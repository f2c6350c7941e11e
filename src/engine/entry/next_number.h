#pragma once

#include "engine/db/result.h"
#include "engine/entry/entry_lists.h"
#include "engine/entry/entry_store.h"

namespace lekha::entry {

// The next number as its store read it; a read that failed is told as one.
inline NextNumber nextNumberOf(const db::Result<qint64>& next)
{
    if (!next)
        return {.number = 0,
                .message =
                    db::unreadableMessage(QString::fromLatin1(kNumbersUnreadable), next.failure()),
                .failure = true};
    return {.number = *next, .message = {}, .failure = false};
}

// The same, for a book whose numbers start at 1 whatever its store reads.
inline NextNumber nextNumberFromOne(const db::Result<qint64>& next)
{
    NextNumber n = nextNumberOf(next);
    if (!n.failure && n.number <= 0)
        n.number = 1;
    return n;
}

}  // namespace lekha::entry
