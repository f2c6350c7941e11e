// Course fee heads: the save's row check, the replacement of a course's heads, the total and
// the heads proposed to a student's fee bill.

#include "engine/editions/school/course_fees.h"
#include "engine/db/database.h"
#include "support/store_rows.h"
#include "support/students.h"
#include "support/test_data_file.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::school;
using lekha::test::TestDataFile;

namespace {

// The braces fill FeeRow by position and all five values are QStrings, so a change in the order of
// its members would still compile and put texts in the wrong fields. Mode and category left out
// become empty texts.
FeeRow row(const char* name, const char* fp, const char* amount, const char* mode = "",
           const char* category = "")
{
    return {QString::fromLatin1(name), QString::fromLatin1(fp), QString::fromLatin1(amount),
            QString::fromLatin1(mode), QString::fromLatin1(category)};
}

}  // namespace

TEST(CourseFees, TheTotalIsTheSumOfTheFilledRows)
{
    // Heads marked N and O count alike, whatever their mode: 1000 + 0 + 500 = 1500.
    EXPECT_EQ(courseFeeTotal(
                  {row("TUITION", "N", "1000"), row("LAB", "N", "0", "M"), row("BUS", "O", "500")}),
              1500);
    // The comma is read as grouping, while "abc" and "-5" add nothing; if the negative amount
    // counted, the sum would be 1495.
    EXPECT_EQ(courseFeeTotal({row("A", "N", "1,500"), row("B", "N", "abc"), row("C", "N", "-5")}),
              1500);
    // The total is more lenient than the save: "12 days" counts as its leading 12, so 150000.50 +
    // 12 = 150012.5. The half is exact in binary, so comparing with == is reliable here.
    EXPECT_EQ(courseFeeTotal({row("A", "N", "1,50,000.50"), row("B", "N", "12 days")}), 150012.5);
}

TEST(CourseFees, SaveReplacesTheCoursesHeadsAndRecallBringsThemBack)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // OLD has to disappear with the save below, while KEEP, under another course, shows that the
    // replacement is limited to the course named.
    lekha::test::addCourseFees("BCA", {{"OLD", "N", "10", "M", "GEN"}});
    lekha::test::addCourseFees("BCOM", {{"KEEP", "N", "20", "M", "GEN"}});
    ASSERT_EQ(test::told(saveCourseFees(test::workingBooks(), QStringLiteral("BCA"),
                                        {row("TUITION", " N ", "400", " Y "),
                                         row("D'SOUZA FUND", "O", "600"), row("", "", "")})),
              QString());
    // The mark and mode lose their surrounding blanks, an empty mode or category is stored as one
    // blank, and the wholly empty third row is not written. The apostrophe in the fee name must
    // come through unchanged.
    EXPECT_EQ(lekha::test::tableRows(file, {"FEED"}),
              (QStringList{QStringLiteral("FEED|KEEP|BCOM|N|20|M|GEN"),
                           QStringLiteral("FEED|TUITION|BCA|N|400|Y| "),
                           QStringLiteral("FEED|D'SOUZA FUND|BCA|O|600| | ")}));
    // The heads were saved under "BCA", so this recall also shows that the course is matched
    // without regard to case.
    const auto read = loadCourseFees(test::workingBooks(), QStringLiteral("bca"));
    ASSERT_TRUE(read.ok()) << read.error().toStdString();
    const std::vector<FeeRow>& back = *read;
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].amount, QStringLiteral("400"));
    EXPECT_EQ(courseFeeTotal(back), 1000);
}

TEST(CourseFees, AnIncompleteRowOrABlankCourseRefusesTheSaveAndDeletesNothing)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    lekha::test::addCourseFees("BCA", {{"OLD", "N", "10", "M", "GEN"}});
    // Row numbers in the messages start at 1 and count empty rows too: in the third case the empty
    // row 2 is passed over and the fault is told for row 3. A comma is accepted only as grouping,
    // so "12,50" and "1,2" are refused, not read as decimals or with the comma dropped.
    const struct {
        const char* course;
        std::vector<FeeRow> rows;
        QString message;
    } cases[] = {
        {"", {row("TUITION", "N", "100")}, QString::fromLatin1(kCourseBlank)},
        {"BCA",
         {row("TUITION", "N", "100"), row("LAB", "O", "")},
         QString::fromLatin1(kFeeRowIncomplete) + u'2'},
        {"BCA",
         {row("TUITION", "N", "100"), row("", "", ""), row("", "", "50")},
         QString::fromLatin1(kFeeRowIncomplete) + u'3'},
        {"BCA",
         {row("TUITION", "N", "100"), row("LAB", "N", "12,50")},
         "ROW 2: The AMOUNT box holds \"12,50\", which is not a number."},
        {"BCA",
         {row("TUITION", "N", "1,2", "M")},
         "ROW 1: The AMOUNT box holds \"1,2\", which is not a number."},
        {"BCA",
         {row("TUITION", "N", "10.005")},
         "ROW 1: The AMOUNT box holds \"10.005\": an amount has at most two decimals (paise)."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            test::told(saveCourseFees(test::workingBooks(), QString::fromLatin1(c.course), c.rows)),
            c.message);
    // One check after the loop covers all cases: they share the file and nothing puts OLD back, so
    // a refused save that had already deleted it would show here.
    EXPECT_EQ(lekha::test::tableRows(file, {"FEED"}),
              QStringList{QStringLiteral("FEED|OLD|BCA|N|10|M|GEN")});
}

// A head with an amount, a fee mode or a category is written though its fee name is empty: the
// name is stored as a single blank.
TEST(CourseFees, AHeadWithoutAFeeNameIsStoredWithABlankName)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    const struct {
        std::vector<FeeRow> rows;
        QStringList stored;
    } cases[] = {
        {{row("TUITION", "N", "100"), row("", "N", "50")},
         {"FEED|TUITION|BCA|N|100| | ", "FEED| |BCA|N|50| | "}},
        {{row("", "", "", "Y"), row("", "O", "", "", "GEN")},
         {"FEED| |BCA| |0|Y| ", "FEED| |BCA|O|0| |GEN"}},
    };
    // Both cases use the same course and file without clearing it; the second list holds only its
    // own rows because each save replaces the heads before it. An empty amount is stored as 0.
    for (const auto& c : cases) {
        ASSERT_EQ(test::told(saveCourseFees(test::workingBooks(), QStringLiteral("BCA"), c.rows)),
                  QString());
        EXPECT_EQ(lekha::test::tableRows(file, {"FEED"}), c.stored);
    }
}

TEST(CourseFees, AnAmountTypedWithGroupingCommasIsStoredWhole)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // Both the 1,50,000 and the 1,234,567 style of grouping are accepted, and a decimal part
    // survives.
    for (const auto& [typed, stored] : {std::pair{"1,500", "1500"}, std::pair{"1,50,000", "150000"},
                                        std::pair{"1,234,567.5", "1234567.5"}}) {
        ASSERT_EQ(test::told(saveCourseFees(test::workingBooks(), QStringLiteral("BCA"),
                                            {row("TUITION", "N", typed)})),
                  QString());
        const auto read = loadCourseFees(test::workingBooks(), QStringLiteral("BCA"));
        ASSERT_TRUE(read.ok()) << read.error().toStdString();
        const std::vector<FeeRow>& back = *read;
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(back[0].amount, QString::fromLatin1(stored)) << typed;
    }
}

TEST(CourseFees, AStudentIsProposedTheHeadsOfItsMark)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ASSERT_EQ(test::told(saveCourseFees(
                  test::workingBooks(), QStringLiteral("BCA"),
                  {row("ADMISSION", "N", "1000", "Y"), row("TUITION", "O", "500", "M")})),
              QString());
    // The mark selects the heads: N gets ADMISSION alone, and the O head TUITION is left out.
    const db::Result<std::vector<entry::FeeLine>> read = proposedFeeLines(
        test::workingBooks(), QStringLiteral("BCA"), QStringLiteral("N"), QDate(2024, 4, 15));
    ASSERT_TRUE(read.ok()) << qPrintable(read.error());
    const std::vector<entry::FeeLine>& lines = *read;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].feeName, QStringLiteral("ADMISSION"));
    // The amount of a yearly head is for the whole period and is not multiplied by its 12 months.
    EXPECT_EQ(lines[0].total, 1000);
    EXPECT_EQ(lines[0].months, 12);
    // The period ends with a month, not on the day it began: with April 2024 as the first of
    // twelve months, the last is March 2025, so the end is 31 March and not 14 April.
    EXPECT_EQ(lines[0].to, QDate(2025, 3, 31));
    const db::Result<std::vector<entry::FeeLine>> old = proposedFeeLines(
        test::workingBooks(), QStringLiteral("BCA"), QStringLiteral("O"), QDate(2024, 4, 15));
    ASSERT_TRUE(old.ok()) << qPrintable(old.error());
    ASSERT_EQ(old->size(), 1u);
    // Mode M covers one month, so a start on 15 April ends on 30 April.
    EXPECT_EQ((*old)[0].to, QDate(2024, 4, 30));
}
