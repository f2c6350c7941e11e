#pragma once

#include "print/fills/print_input.h"
#include "support/test_settings.h"

namespace lekha::test {

// What a test's prints of stored documents read them by: `books` (the working ones unless the
// case names a year's), and the program's session and settings, which the test seeds.
inline print::StoredSource storedSource(db::Books books = workingBooks())
{
    return {std::move(books), session(), settings()};
}

}  // namespace lekha::test
