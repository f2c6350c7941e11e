#include "engine/db/database.h"
#include "engine/db/schema.h"
#include "support/test_data_file.h"
#include "support/written.h"

#include <gtest/gtest.h>

using namespace lekha;

// The bill-wise register on fixed rates reads TAX_MAST: an older file without it, or without a
// row in it, gets one row of rates at 0; a file that has its rates keeps them.
TEST(Migration, AnOlderFileGetsOneRowOfFixedRatesAtZeroAndAFileWithRatesKeepsThem)
{
    for (const bool dropped : {true, false}) {
        test::TestDataFile file;
        ASSERT_TRUE(file.ok());
        if (dropped)
            file.exec("DROP TABLE TAX_MAST");
        else
            file.exec(
                "UPDATE TAX_MAST SET dtx1_per = 5, dtx2_per = 12, dtx3_per = 18, "
                "DTx4_PER = 28");
        file.exec("UPDATE schema_version SET version = 17");
        db::close();
        ASSERT_EQ(test::told(db::open(file.path())), QString());
        EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM TAX_MAST").toInt(), 1) << dropped;
        EXPECT_EQ(file.scalar("SELECT dtx1_per || '|' || dtx2_per || '|' || dtx3_per || '|' || "
                              "DTx4_PER FROM TAX_MAST")
                      .toString(),
                  dropped ? "0.0|0.0|0.0|0.0" : "5.0|12.0|18.0|28.0");
    }
}
