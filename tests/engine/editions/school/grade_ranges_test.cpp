// The grade ranges the result window grades by: the save's checks and the replacement of FRMU.

#include "engine/editions/school/grade_ranges.h"
#include "support/working_books.h"

#include "engine/db/database.h"
#include "engine/editions/school/result.h"
#include "support/found.h"
#include "support/result_layout.h"
#include "support/test_data_file.h"
#include "support/written.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::school;
using lekha::test::TestDataFile;

namespace {

// The layout gives the two subjects and two exams that a saved range may name. A failed assertion
// in SetUp keeps the test body from running, so the tests need not check the file again.
struct GradeRangeFile : ::testing::Test {
    TestDataFile file;
    void SetUp() override
    {
        ASSERT_TRUE(file.ok());
        test::resultLayout(file, {"ENGLISH", "TOTAL"}, {"UNIT 1", "PART A"});
    }
    int ranges() { return file.scalar("SELECT COUNT(*) FROM FRMU").toInt(); }
};

}  // namespace

TEST_F(GradeRangeFile, SavedRangesReplaceTheOldAndComeBackInOrder)
{
    // A range of a subject no longer in the layout, as an older file holds it.
    file.exec("INSERT INTO FRMU VALUES ('OLD', 'UNIT 1', 0, 10, 'Z')");
    // The input mixes what the save has to tidy: " A " loses its blanks, the wholly blank row is
    // skipped and "1,000" is stored as 1000. Five rows go in and four come back, without the OLD
    // range.
    EXPECT_EQ(saveGradeRanges(test::workingBooks(), {{"ENGLISH", "UNIT 1", "50", "100", " A "},
                                                     {"", "", "", "", ""},
                                                     {"ENGLISH", "UNIT 1", "0", "49", "C"},
                                                     {"ENGLISH", "PART A", "0", "1,000", "P"},
                                                     {"TOTAL", "UNIT 1", "0", "200", "T1"}}),
              kGradeRangesSaved);
    const auto read = loadGradeRanges(test::workingBooks());
    ASSERT_TRUE(read.ok()) << read.error().toStdString();
    const std::vector<GradeRangeRow>& back = *read;
    // The order is by subject, then exam, then the marks from: PART A comes before UNIT 1, and
    // UNIT 1's range from 0 before the one from 50, though it was given after it.
    ASSERT_EQ(back.size(), 4u);
    EXPECT_EQ(back[0].subject, "ENGLISH");
    EXPECT_EQ(back[0].exam, "PART A");
    EXPECT_EQ(back[0].to, "1000");
    EXPECT_EQ(back[1].from, "0");
    EXPECT_EQ(back[2].grade, "A");
    const std::vector<GradeBand> bands = test::readValue(gradeBands(test::workingBooks()));
    // 49.4 is graded as the whole mark 49, so it falls in 0 to 49 and not in the gap before 50.
    const GradeBand* band = bandOf(bands, "ENGLISH", "UNIT 1", 49.4);
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->grade, "C") << "the grading reads what the window saved";
}

TEST_F(GradeRangeFile, ARowThatCannotGradeIsRefusedByNumberAndNothingIsWritten)
{
    // One range is stored first, so a refused save must leave the count at 1: neither 0, from
    // clearing the old ranges, nor more, from writing the new ones.
    ASSERT_EQ(saveGradeRanges(test::workingBooks(), {{"ENGLISH", "UNIT 1", "0", "10", "Z"}}),
              kGradeRangesSaved);
    const GradeRangeRow good{"ENGLISH", "UNIT 1", "0", "49", "C"};
    // The good range is row 1 in each save, so every message names row 2. Subjects compare with
    // their case, and both bounds belong to a range: 49 to 60 overlaps 0 to 49 by the single mark
    // 49, and 10 to 20 lies wholly inside it.
    const struct {
        GradeRangeRow row;
        const char* said;
    } cases[] = {
        {{"english", "UNIT 1", "50", "60", "B"}, "ROW 2: \"english\" is no subject of the result"},
        {{"ENGLISH", "UNIT 9", "50", "60", "B"}, "ROW 2: \"UNIT 9\" is no exam of the result"},
        {{"ENGLISH", "UNIT 1", "50.5", "60", "B"}, "ROW 2: the marks from and to are whole numbers from 0 to 32767"},
        {{"ENGLISH", "UNIT 1", "", "60", "B"}, "ROW 2: the marks from and to are whole numbers from 0 to 32767"},
        {{"ENGLISH", "UNIT 1", "50", "40000", "B"}, "ROW 2: the marks from and to are whole numbers from 0 to 32767"},
        {{"ENGLISH", "UNIT 1", "60", "50", "B"}, "ROW 2: the marks from are above the marks to"},
        {{"ENGLISH", "UNIT 1", "50", "60", " "}, "ROW 2: the grade is blank"},
        {{"ENGLISH", "UNIT 1", "49", "60", "B"}, "ROW 2: the marks 49 to 60 overlap row 1 (0 to 49)"},
        {{"ENGLISH", "UNIT 1", "10", "20", "B"}, "ROW 2: the marks 10 to 20 overlap row 1 (0 to 49)"},
    };
    for (const auto& c : cases) {
        const db::Result<QString> saved = saveGradeRanges(test::workingBooks(), {good, c.row});
        EXPECT_EQ(test::told(saved), QString::fromLatin1(c.said));
        EXPECT_FALSE(saved);
        EXPECT_EQ(ranges(), 1) << c.said;
    }
    EXPECT_EQ(saveGradeRanges(test::workingBooks(), {good,
                                                     {"ENGLISH", "PART A", "0", "49", "C"},
                                                     {"TOTAL", "UNIT 1", "0", "49", "C"}}),
              kGradeRangesSaved)
        << "the same marks of another exam or subject do not overlap";
    // The three new ranges have taken the place of the one stored at the start.
    EXPECT_EQ(ranges(), 3);
}
