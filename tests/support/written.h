#pragma once

// What a write told, for a test of a save, a delete or a change: its failure's text, or what the
// window tells once it is written (nothing for a write that tells nothing). A failure without a
// text is named, so that it never passes for a write that worked.

#include "engine/db/result.h"

#include <QString>

namespace lekha::test {

template <class T>
QString reasonOf(const db::Result<T>& failed)
{
    return failed.error().isEmpty() ? QStringLiteral("(it failed without a reason)")
                                    : failed.error();
}

inline QString told(const db::Result<void>& written)
{
    return written ? QString() : reasonOf(written);
}

inline QString told(const db::Result<QString>& written)
{
    return written ? *written : reasonOf(written);
}

// A write that may do nothing (false) and say nothing.
inline QString told(const db::Result<bool>& done)
{
    if (!done)
        return reasonOf(done);
    return *done ? QString() : QStringLiteral("(it did nothing)");
}

}  // namespace lekha::test
