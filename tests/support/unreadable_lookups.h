#pragma once

// A table of look-ups, each tried over the table it reads made unreadable: missing, as a
// migration that missed it leaves it, and failing part way, as a damaged page does.

#include "engine/db/result.h"
#include "support/hidden_table.h"
#include "support/test_data_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <span>
#include <string>

namespace lekha::test {

// Whether the look-up found its row; the failure when it could not read.
template <class T>
db::Result<bool> foundIn(const db::Result<std::optional<T>>& read)
{
    if (!read)
        return read.failure();
    return read->has_value();
}

struct LookUpCase {
    const char* what;
    const char* table;
    bool yearTable;
    // Whether the look-up found the row `store` wrote for it; the failure when it could not read.
    std::function<db::Result<bool>()> lookUp;
};

// Each look-up on a fresh file holding `store`'s rows: found, read whole; a failure with its
// reason while its table cannot be read, never "none" or "found"; found again after.
inline void expectEachTellsATableItCannotRead(std::span<const LookUpCase> cases,
                                              const std::function<void(TestDataFile&)>& store)
{
    for (const bool partWay : {false, true}) {
        for (const LookUpCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (partWay ? ", failing part way" : ", missing"));
            TestDataFile file;
            ASSERT_TRUE(file.ok());
            store(file);
            ASSERT_EQ(c.lookUp(), true) << "read whole, the stored row is found";
            db::Result<bool> read = false;
            {
                HiddenTable hidden(file, c.table, c.yearTable, partWay);
                read = c.lookUp();
            }
            EXPECT_FALSE(read.ok()) << "taken as " << (read.ok() && *read ? "found" : "none");
            EXPECT_FALSE(read.error().isEmpty());
            EXPECT_EQ(c.lookUp(), true) << "read whole again";
        }
    }
}

}  // namespace lekha::test
