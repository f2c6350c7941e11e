/*
 * Changes a handful of the shared globals, resets them, and checks that those same fields are back
 * at zero, false, an empty text or an invalid date.
 */
#include "engine/shell/globals.h"

#include <gtest/gtest.h>

using namespace lekha;

TEST(Globals, ResetRestoresTheStartValues)
{
    G().reset();
    G().YEAR_CODE = 7;
    G().USER_TYPE = QStringLiteral("SADM");
    G().dbDl = 12.5;
    G().PRINT_ENABLED = true;
    G().FDATE1 = QDate(2025, 4, 1);
    G().DB_CONNECTED = true;
    G().reset();

    EXPECT_EQ(G().YEAR_CODE, 0);
    EXPECT_EQ(G().USER_TYPE, QString());
    EXPECT_DOUBLE_EQ(G().dbDl, 0.0);
    EXPECT_FALSE(G().PRINT_ENABLED);
    EXPECT_FALSE(G().FDATE1.isValid());
    EXPECT_FALSE(G().DB_CONNECTED);
}
