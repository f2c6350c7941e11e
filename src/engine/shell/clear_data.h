#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"

#include <QString>

#include <optional>

namespace lekha::shell {

struct ClearChoice {
    bool accounts = false;      // the year's accounts replaced by the starting accounts
    bool products = false;      // products, serial numbers, brands, product groups, sundries
    bool transactions = false;  // every document and posting of the year, and the bill counter
};

// The year code typed into the clear-data window: the number the text begins with, to the
// nearest whole number, naming an existing year. Returns the code, or nothing with the reason
// in `error`.
std::optional<int> clearYearCode(const db::Books& books, const QString& typed, QString* error);

// Empties the chosen groups of tables of the year of `year` (the same file in the year to clear,
// not necessarily the working one) in one transaction: either everything chosen is cleared or
// nothing is. The working year is not changed.
db::Result<void> clearYear(const db::Books& year, const ClearChoice& choice);

}  // namespace lekha::shell
