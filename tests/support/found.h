#pragma once

// What a look-up of one stored row found, for a test that means the read to work: a read that
// failed is a failure of the test, and finds nothing.

#include "engine/db/result.h"

#include <gtest/gtest.h>

#include <optional>

namespace lekha::test {

template <class T>
std::optional<T> found(const db::Result<std::optional<T>>& read)
{
    if (!read) {
        ADD_FAILURE() << "the read failed: " << read.error().toStdString();
        return std::nullopt;
    }
    return *read;
}

// The stored value a read found, for a test that means it to be there: nothing found, or a read
// that failed, is a failure of the test, and gives an empty value.
template <class T>
T loaded(const db::Result<std::optional<T>>& read)
{
    if (!read) {
        ADD_FAILURE() << "the read failed: " << read.error().toStdString();
        return T{};
    }
    if (!*read) {
        ADD_FAILURE() << "nothing is stored";
        return T{};
    }
    return **read;
}

// What a read gave, for a test that means it to work: a failed read is a failure of the test,
// and gives an empty value.
template <class T>
T readValue(const db::Result<T>& read)
{
    if (!read) {
        ADD_FAILURE() << "the read failed: " << read.error().toStdString();
        return T{};
    }
    return *read;
}

}  // namespace lekha::test
