#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"

#include <QString>

#include <array>

namespace lekha::shell {

// The words of the numbers 1 to 99 as the data file's table `num` holds them (`num1` the
// number, `num2` its word). Every document kind's amount in words reads them from there.
struct NumberWords {
    std::array<QString, 100> word;  // word[n] for n = 1..99; word[0] unused

    // The table's rows; the failure when the table, or any of its rows, cannot be read: words
    // with one missing would print an amount short of a word.
    static db::Result<NumberWords> load(const db::Books& books);
};

}  // namespace lekha::shell
