/*
 * Covers the way from a tag text to a row of a master table. searchTag turns the text into a
 * pointer to a tag entry, or null; searchList gives the names in that entry's table; pickRow
 * fetches the row behind a chosen name. The PickedRow it returns is shared by all tags, and the
 * same field carries different things from one tag to another, so a reader of it must know which
 * tag was used.
 */
#include "engine/masters/search_tags.h"

#include "support/code_masters.h"
#include "support/found.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::masters;
using lekha::test::TestDataFile;

TEST(SearchTags, EveryMasterHasItsTagAndNoOtherTextNamesATable)
{
    for (const char* tag : {"FRMSC", "FRMFNA", "FRMWR", "FRMWTM", "FRMGM", "FRMCLA", "FRMFCAT",
                            "FRMCAT", "FRMSUBA", "FRMUNM"})
        EXPECT_NE(searchTag(QString::fromLatin1(tag)), nullptr) << tag;
    // The match is exact: small letters and a trailing space are refused like an unknown text.
    // Callers must test for null before they use the entry.
    for (const char* other : {"", "SUNDRY", "frmcat", "FRMCC", "FRMUNM "})
        EXPECT_EQ(searchTag(QString::fromLatin1(other)), nullptr) << other;
}

TEST(SearchTags, TheListHoldsEveryRowInNameOrder)
{
    TestDataFile file;
    // Units differing in letter case only, which the unit master refuses and older files hold.
    file.exec("INSERT INTO \"4SAMPS\" VALUES (1, 'PCS'), (2, 'box'), (3, 'BOX'), (4, 'Kg')");
    const QStringList names = searchList(test::workingBooks(), *searchTag("FRMUNM"), nullptr);
    ASSERT_EQ(names.size(), 4);
    // Only the last two places are fixed, since box and BOX tie when letter case is ignored and
    // may come in either order. A plain byte order would give BOX, Kg, PCS, box and fail here.
    EXPECT_EQ(names.mid(2), QStringList({"Kg", "PCS"}));
    EXPECT_TRUE(searchList(test::workingBooks(), *searchTag("FRMCAT"), nullptr).isEmpty())
        << "an empty table lists nothing";
}

TEST(SearchTags, APickFindsItsOwnRowLetterCaseCounting)
{
    TestDataFile file;
    // Units in letter case only apart and one twice, as older files hold them.
    file.exec("INSERT INTO \"4SAMPS\" VALUES (1, 'box'), (2, 'BOX'), (3, 'PCS'), (4, 'PCS')");
    const SearchTag& units = *searchTag("FRMUNM");
    // A missing row becomes a readable text, so a failed expectation prints it and the empty
    // optional is not dereferenced.
    auto code = [&](const char* chosen) {
        const std::optional<PickedRow> picked =
            test::found(pickRow(test::workingBooks(), units, chosen));
        return picked ? picked->PICKED_CODE : QStringLiteral("(no row)");
    };
    EXPECT_EQ(code("BOX"), "2");
    EXPECT_EQ(code("box"), "1");
    EXPECT_EQ(code("PCS"), "3") << "two equal names give the first row";
    EXPECT_FALSE(test::found(pickRow(test::workingBooks(), units, "Bag")))
        << "a row deleted since the list was built";
    // The chosen name is not trimmed, so it has to be passed on exactly as the list gave it.
    EXPECT_FALSE(test::found(pickRow(test::workingBooks(), units, "PCS ")));
}

TEST(SearchTags, EachTagHandsBackItsOwnFields)
{
    TestDataFile file;
    test::addProductGroup("Grocery", {}, 6);
    test::addProductGroup("Dairy", "Grocery", 7);
    test::addSundry("Freight", "Additive", "Absolute", 2.5, 3);
    test::addDistrict(5, "Mysore", "29", "Karnataka");

    const std::optional<PickedRow> group =
        test::found(pickRow(test::workingBooks(), *searchTag("FRMFNA"), "Dairy"));
    ASSERT_TRUE(group);
    // Groups turn the usual places round: the name is in PICKED_CODE and the number, 7, in
    // PICKED_NAME. PICKED_FIELD7 holds the group that Dairy was added under.
    EXPECT_EQ(group->PICKED_CODE, "Dairy") << "a group comes back with its name as the code";
    EXPECT_EQ(group->PICKED_NAME, "7");
    EXPECT_EQ(group->PICKED_FIELD6, "N");
    EXPECT_EQ(group->PICKED_FIELD7, "Grocery");

    const std::optional<PickedRow> sundry =
        test::found(pickRow(test::workingBooks(), *searchTag("FRMSUBA"), "Freight"));
    ASSERT_TRUE(sundry);
    EXPECT_EQ(sundry->PICKED_CODE, "3");
    EXPECT_EQ(sundry->PICKED_FIELD3, "Additive");
    EXPECT_EQ(sundry->PICKED_FIELD4, "Absolute");
    EXPECT_DOUBLE_EQ(sundry->PICKED_AMOUNT, 2.5);

    const std::optional<PickedRow> district =
        test::found(pickRow(test::workingBooks(), *searchTag("FRMWTM"), "Mysore"));
    ASSERT_TRUE(district);
    EXPECT_EQ(district->PICKED_CODE, "5");
    EXPECT_EQ(district->PICKED_FIELD4, "Karnataka");
    // The text 29 given to the district comes back as a number, in the field that holds the
    // sundry's 2.5 above.
    EXPECT_DOUBLE_EQ(district->PICKED_AMOUNT, 29);
}

TEST(SearchTags, AProductComesBackWhole)
{
    TestDataFile file;
    // A product row of an older file: no price or tax, a half in the alternate opening.
    file.exec(
        "INSERT INTO \"4SCHEEM\" VALUES ('12', 'Soap', 'Toiletry', NULL, NULL, 40, 2, 'PCS', "
        "'Sunrise', 5, 'BOX', 12, 'BOX/PCS', 2.5, 800, '3401', 9, 9, 'Y', 25)");
    const std::optional<PickedRow> product =
        test::found(pickRow(test::workingBooks(), *searchTag("FRMSC"), "Soap"));
    ASSERT_TRUE(product);
    EXPECT_EQ(product->PICKED_CODE, "12");
    EXPECT_EQ(product->PICKED_FIELD3, "Toiletry");
    // The NULL price becomes 0 because the field is a number; productByCode shows such a column as
    // an empty box instead.
    EXPECT_DOUBLE_EQ(product->PICKED_AMOUNT, 0) << "a price that holds no value comes back as 0";
    EXPECT_DOUBLE_EQ(product->PICKED_TAX, 0);
    EXPECT_DOUBLE_EQ(product->PICKED_OP_BAL, 40);
    EXPECT_DOUBLE_EQ(product->PICKED_REORDER, 5);
    EXPECT_DOUBLE_EQ(product->PICKED_CNV_FACTOR, 12);
    // The stored 2.5 becomes 2, where rounding halves up would give 3. The fraction is lost on
    // this path, while productByCode keeps it.
    EXPECT_EQ(product->PICKED_ALT_OP_BAL, 2) << "halves go to the even whole number";
    EXPECT_EQ(product->PICKED_FIELD6, "BOX");
    EXPECT_EQ(product->PICKED_FIELD7, "BOX/PCS");
    EXPECT_DOUBLE_EQ(product->PICKED_OP_AMOUNT, 800);
    EXPECT_EQ(product->DHSN, "3401");
    EXPECT_DOUBLE_EQ(product->PICKED_MRP, 25);
}
