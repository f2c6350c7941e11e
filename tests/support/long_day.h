#pragma once

// A busy day at the counter: bill 1 saved again and again, each time with the other quantity,
// and a new bill after each, long past the point where the log beside the data file is written
// afresh from its start.

#include "engine/db/data_folder.h"
#include "support/copied_file.h"
#include "support/killed_saves.h"

#include <gtest/gtest.h>

#include <functional>

namespace lekha::test {

// Runs `afterEach` after each pair of saves (a failed save or a fatal failure ends the day);
// returns how many times the log was written afresh meanwhile.
inline int saveALongDay(SettledBooks& books, const std::function<void()>& afterEach)
{
    const QString dataFile = db::dataFilePath();
    int freshLogs = 0;
    quint32 generation = logGeneration(dataFile);
    for (int save = 0; save < 40; ++save) {
        SCOPED_TRACE(save);
        const bool saved = books.saveBill(entry::kSaleKind, killed::billOneOfTheDay(save)).saved &&
                           books.saveBill(entry::kSaleKind, killed::newBill(save + 2)).saved;
        EXPECT_TRUE(saved);
        if (!saved)
            return freshLogs;
        afterEach();
        if (::testing::Test::HasFatalFailure())
            return freshLogs;
        if (const quint32 now = logGeneration(dataFile); now != generation) {
            ++freshLogs;
            generation = now;
        }
    }
    return freshLogs;
}

}  // namespace lekha::test
