#include "engine/masters/search_tags.h"

#include "engine/shell/globals.h"
#include "support/test_data_file.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::masters;
using lekha::test::TestDataFile;

TEST(SearchTags, EveryMasterHasItsTagAndNoOtherTextNamesATable)
{
    for (const char* tag : {"FRMSC", "FRMFNA", "FRMWR", "FRMWTM", "FRMGM", "FRMCLA", "FRMFCAT",
                            "FRMCAT", "FRMSUBA", "FRMUNM"})
        EXPECT_NE(searchTag(QString::fromLatin1(tag)), nullptr) << tag;
    for (const char* other : {"", "SUNDRY", "frmcat", "FRMCC", "FRMUNM "})
        EXPECT_EQ(searchTag(QString::fromLatin1(other)), nullptr) << other;
}

TEST(SearchTags, TheListHoldsEveryRowInNameOrder)
{
    TestDataFile file;
    file.exec("INSERT INTO \"4SAMPS\" VALUES (1, 'PCS'), (2, 'box'), (3, 'BOX'), (4, 'Kg')");
    const QStringList names = searchList(*searchTag("FRMUNM"));
    ASSERT_EQ(names.size(), 4);
    EXPECT_EQ(names.mid(2), QStringList({"Kg", "PCS"}));
    EXPECT_TRUE(searchList(*searchTag("FRMCAT")).isEmpty()) << "an empty table lists nothing";
}

TEST(SearchTags, APickFindsItsOwnRowLetterCaseCounting)
{
    TestDataFile file;
    file.exec("INSERT INTO \"4SAMPS\" VALUES (1, 'box'), (2, 'BOX'), (3, 'PCS'), (4, 'PCS')");
    const SearchTag& units = *searchTag("FRMUNM");
    ASSERT_TRUE(pickRow(units, "BOX", G()));
    EXPECT_EQ(G().PICKED_CODE, "2");
    ASSERT_TRUE(pickRow(units, "box", G()));
    EXPECT_EQ(G().PICKED_CODE, "1");
    ASSERT_TRUE(pickRow(units, "PCS", G()));
    EXPECT_EQ(G().PICKED_CODE, "3") << "two equal names give the first row";

    G().PICKED_CODE = "kept";
    EXPECT_FALSE(pickRow(units, "Bag", G())) << "a row deleted since the list was built";
    EXPECT_FALSE(pickRow(units, "PCS ", G()));
    EXPECT_EQ(G().PICKED_CODE, "kept");
}

TEST(SearchTags, EachTagHandsBackItsOwnFields)
{
    TestDataFile file;
    file.exec("INSERT INTO \"4FEEN\" VALUES ('Dairy', 'N', 'Grocery', 0, 7)");
    file.exec("INSERT INTO \"4SUBM\" VALUES (3, 'Freight', 'Additive', 'Absolute', 2.5)");
    file.exec("INSERT INTO WTM VALUES (5, 'Mysore', 29, 'Karnataka')");

    ASSERT_TRUE(pickRow(*searchTag("FRMFNA"), "Dairy", G()));
    EXPECT_EQ(G().PICKED_CODE, "Dairy") << "a group comes back with its name as the code";
    EXPECT_EQ(G().PICKED_NAME, "7");
    EXPECT_EQ(G().PICKED_FIELD6, "N");
    EXPECT_EQ(G().PICKED_FIELD7, "Grocery");

    ASSERT_TRUE(pickRow(*searchTag("FRMSUBA"), "Freight", G()));
    EXPECT_EQ(G().PICKED_CODE, "3");
    EXPECT_EQ(G().PICKED_FIELD3, "Additive");
    EXPECT_EQ(G().PICKED_FIELD4, "Absolute");
    EXPECT_DOUBLE_EQ(G().PICKED_AMOUNT, 2.5);

    ASSERT_TRUE(pickRow(*searchTag("FRMWTM"), "Mysore", G()));
    EXPECT_EQ(G().PICKED_CODE, "5");
    EXPECT_EQ(G().PICKED_FIELD4, "Karnataka");
    EXPECT_DOUBLE_EQ(G().PICKED_AMOUNT, 29);
}

TEST(SearchTags, AProductComesBackWhole)
{
    TestDataFile file;
    file.exec(
        "INSERT INTO \"4SCHEEM\" VALUES ('12', 'Soap', 'Toiletry', NULL, NULL, 40, 2, 'PCS', "
        "'Sunrise', 5, 'BOX', 12, 'BOX/PCS', 2.5, 800, '3401', 9, 9, 'Y', 25)");
    G().PICKED_AMOUNT = 99;
    G().PICKED_TAX = 99;
    ASSERT_TRUE(pickRow(*searchTag("FRMSC"), "Soap", G()));
    EXPECT_EQ(G().PICKED_CODE, "12");
    EXPECT_EQ(G().PICKED_FIELD3, "Toiletry");
    EXPECT_DOUBLE_EQ(G().PICKED_AMOUNT, 0) << "a price that holds no value comes back as 0";
    EXPECT_DOUBLE_EQ(G().PICKED_TAX, 0);
    EXPECT_DOUBLE_EQ(G().PICKED_OP_BAL, 40);
    EXPECT_DOUBLE_EQ(G().PICKED_REORDER, 5);
    EXPECT_DOUBLE_EQ(G().PICKED_CNV_FACTOR, 12);
    EXPECT_EQ(G().PICKED_ALT_OP_BAL, 2) << "halves go to the even whole number";
    EXPECT_EQ(G().PICKED_FIELD6, "BOX");
    EXPECT_EQ(G().PICKED_FIELD7, "BOX/PCS");
    EXPECT_DOUBLE_EQ(G().PICKED_OP_AMOUNT, 800);
    EXPECT_EQ(G().DHSN, "3401");
    EXPECT_DOUBLE_EQ(G().PICKED_MRP, 25);
}
