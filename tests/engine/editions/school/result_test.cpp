// The school result: the layout from the subject and exam lists, the exam totals, grading by
// the bands of FRMU, the check before saving and the store of RESULT and RESULTA.

#include "engine/editions/school/result.h"
#include "engine/db/database.h"
#include "engine/editions/school/result_grid_keys.h"
#include "support/code_masters.h"
#include "support/deleted_masters.h"
#include "support/process_books.h"
#include "support/store_rows.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::school;
using lekha::test::TestDataFile;

namespace {

// The marks of a row go into its mark columns only, the i-th (from 0) into column 2 * i + 1: the
// first three into 1, 3 and 5 and a fourth into 7, the total of part A. The grade columns between
// them stay empty, and the END row is added last, as in a real layout.
Result marksOf(std::initializer_list<std::pair<const char*, std::vector<const char*>>> rows)
{
    Result r;
    r.exams = {"UNIT 1", "UNIT 2", "UNIT 3", "TOTAL A", "UNIT 5", "UNIT 6", "UNIT 7", "TOTAL B",
               "A+B"};
    for (const auto& [subject, marks] : rows) {
        ResultRow line{QString::fromLatin1(subject), {}};
        for (int i = 0; i < int(marks.size()); ++i)
            line.cell(2 * i + 1) = QString::fromLatin1(marks[i]);
        r.rows.push_back(line);
    }
    r.rows.push_back({QString::fromLatin1(kResultEnd), {}});
    return r;
}

// The unprefixed result tables as stored.
QStringList resultRows(TestDataFile& file)
{
    // Both tables are read in rowid order, so two readings of unchanged tables compare equal as
    // lists.
    return test::queryRows(file.db(), "SELECT * FROM RESULT ORDER BY rowid", {}, "RESULT") +
           test::queryRows(file.db(), "SELECT * FROM RESULTA ORDER BY rowid", {}, "RESULTA");
}

// The rows come from the subjects stored at the time of the call, so a test must add its subjects
// first. If the layout cannot be read, the result has no rows, and indexing rows[0] afterwards
// would be out of range.
Result student(const char* adno)
{
    Result r = resultLayout(test::workingBooks()).value_or(Result());
    r.ADNO = QString::fromLatin1(adno);
    r.ADATE = "05/03/2019";
    r.ROLL = "12A";
    r.CLASS = "BCA";
    r.SECTION = "A";
    r.NAME = "Ravi";
    // The apostrophe would break a statement that pasted the name between quotes; the store test
    // reads it back.
    r.FNAME = "D'Souza";
    return r;
}

// A subject as the school's subject list saves it: a bill sundry of the year.
void addSubject(int no, const char* name)
{
    test::addSundry(QString::fromLatin1(name), "Additive", "Absolute", 0, no);
}

// ENGLISH alone, and A12's result saved with 40 in its first exam.
Result savedEnglish(TestDataFile& file)
{
    // The subject must exist before student() is called, as rows[0] is its row. The caller gets
    // the result as it was saved and can change it and save it again.
    addSubject(1, "ENGLISH");
    Result r = student("A12");
    r.rows[0].cell(1) = "40";
    EXPECT_TRUE(saveResult(test::workingBooks(), r).saved);
    return r;
}

}  // namespace

TEST(ResultLayout, SubjectsInNumberOrderThenEndAndExamsHeadTheirMarkColumns)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // The subjects are added as 2, 1, 3, so an order by time of entry would put HINDI first.
    for (auto [no, name] : {std::pair{2, "HINDI"}, {1, "ENGLISH"}, {3, "TOTAL"}})
        addSubject(no, name);
    // The exam names are kept in the district list. Four are stored, so columns 1, 3, 5 and 7 get
    // EXAM 1 to EXAM 4 by (col + 1) / 2, and column 9 has no heading.
    for (int k = 1; k <= 4; ++k)
        test::addDistrict(k, QString("EXAM %1").arg(k), "29", "Karnataka");
    const auto layout = resultLayout(test::workingBooks());
    ASSERT_TRUE(layout.ok()) << layout.error().toStdString();
    const Result& r = *layout;
    ASSERT_EQ(r.rows.size(), 4u);
    EXPECT_EQ(r.rows[0].subject, "ENGLISH");
    EXPECT_EQ(r.rows[1].subject, "HINDI");
    EXPECT_EQ(r.rows[2].subject, "TOTAL");
    EXPECT_EQ(r.rows[3].subject, "END");
    for (int col : {1, 3, 5, 7})
        EXPECT_EQ(r.exam(col), QString("EXAM %1").arg((col + 1) / 2));
    EXPECT_EQ(r.exam(9), "");
}

TEST(ResultTotals, MarksAddByTheirLeadingNumbers)
{
    // "12abc" counts as 12 and "AB" as nothing. A sum that is not above zero leaves the total
    // empty instead of showing a number: no marks at all, or -30 + 10.
    const struct {
        std::vector<const char*> marks;
        const char* total;
    } cases[] = {
        {{"40", "35.5", "20"}, "95.5"}, {{"45.5", "30", ""}, "75.5"}, {{"AB", "12abc", ""}, "12"},
        {{"AB", "", " "}, ""},          {{"-30", "10", ""}, ""},
    };
    for (const auto& c : cases) {
        Result r = marksOf({{"MATHS", c.marks}});
        totalA(r, 1);
        EXPECT_EQ(r.rows[0].cell(7), c.total) << c.marks[0];
    }
    Result r = marksOf({{"A", {"10"}}, {"B", {"20"}}, {"C", {"30"}}, {"D", {"AB"}}, {"E", {"5"}},
                        {"TOTAL", {}}});
    // Column 15 is the total of part B. With part A's 10 in column 7, A+B in column 17 is 14.
    r.rows[0].cell(15) = "4";
    totalA(r, 1);
    totalAB(r);
    EXPECT_EQ(r.rows[0].cell(17), "14");
    totalsIntoTotalRow(r);
    // The TOTAL row adds column 1 over the subjects above it: 10 + 20 + 30 + 5 = 65, with D's "AB"
    // adding nothing.
    EXPECT_EQ(r.rows[5].cell(1), "65");
    // Only row 1 had its part total worked out, so its 10 is the whole sum of column 7.
    EXPECT_EQ(r.rows[5].cell(7), "10");
}

TEST(ResultGrading, BandsHoldTheirBoundsAndTheFirstBandReadWins)
{
    // The bands overlap on purpose. 59 lies in both B and X and gets B; 60 lies in both X and A
    // and gets X, since in each pair the first in the list wins.
    const std::vector<GradeBand> bands = {
        {"MATHS", "UNIT 1", 0, 32, QString("D")},   {"MATHS", "UNIT 1", 33, 59, QString("B")},
        {"MATHS", "UNIT 1", 55, 100, QString("X")}, {"MATHS", "UNIT 1", 60, 100, QString("A")},
        {"maths", "UNIT 1", 0, 100, QString("lower")}};
    // The mark is rounded to a whole number before the bands are searched, and a half goes to the
    // even one: 32.5 becomes 32 (D), 33.5 becomes 34 (B), 59.5 becomes 60 (X) and 100.5 becomes
    // 100 (X).
    const struct {
        double mark;
        const char* grade;
    } cases[] = {{0, "D"}, {32, "D"}, {32.4, "D"}, {32.5, "D"}, {33, "B"}, {33.5, "B"},
                 {59, "B"}, {59.5, "X"}, {60, "X"}, {100, "X"}, {100.5, "X"}};
    for (const auto& c : cases) {
        const GradeBand* b = bandOf(bands, "MATHS", "UNIT 1", c.mark);
        ASSERT_NE(b, nullptr) << c.mark;
        EXPECT_EQ(*b->grade, c.grade) << c.mark;
    }
    EXPECT_EQ(bandOf(bands, "MATHS", "UNIT 1", 101), nullptr);
    // 100.6 rounds up to 101, above every band, while 100.5 was still held.
    EXPECT_EQ(bandOf(bands, "MATHS", "UNIT 1", 100.6), nullptr);
    EXPECT_EQ(bandOf(bands, "MATHS ", "UNIT 1", 50), nullptr) << "subjects compare exactly";
}

TEST(ResultGrading, AMarkWithAHalfIsGradedAtTheEvenWholeMarkTypedOrTotalled)
{
    // Bands 0 to 32 D and 33 to 100 B for the typed mark, the part total and the TOTAL row.
    std::vector<GradeBand> bands;
    // Every place the mark ends up in needs its own pair of bands, since a band is found by
    // subject and exam together.
    for (const char* subject : {"MATHS", "TOTAL"})
        for (const char* exam : {"UNIT 1", "TOTAL A"}) {
            bands.push_back({subject, exam, 0, 32, QString("D")});
            bands.push_back({subject, exam, 33, 100, QString("B")});
        }
    // 32.5 and 31.5 both become 32 and get D, while 32.6 becomes 33 and gets B. 100.5 becomes 100
    // and so stays within the upper band.
    const struct {
        const char* mark;
        const char* grade;
    } cases[] = {{"32", "D"},   {"32.4", "D"}, {"32.5", "D"}, {"32.6", "B"}, {"33", "B"},
                 {"33.5", "B"}, {"31.5", "D"}, {"99.5", "B"}, {"100.5", "B"}};
    for (const auto& c : cases) {
        Result r = marksOf({{"MATHS", {}}, {"TOTAL", {}}});
        // The keys work on r itself, so the marks, grades and totals they store are read from r
        // below.
        ResultGridKeys keys(r, bands);
        keys.setCell(1, 1);
        // The blank only opens the editor; what is stored is the text given to editorEnter.
        keys.gridCharacter(u' ');
        EXPECT_TRUE(keys.editorEnter(QString::fromLatin1(c.mark)).isEmpty()) << c.mark;
        EXPECT_EQ(r.rows[0].cell(1), c.mark) << "the mark is kept as typed";
        EXPECT_EQ(r.rows[0].cell(2), c.grade) << "typed " << c.mark;
        // With one mark in the part, its total is the same number, and with one subject the TOTAL
        // row's sum is too. One expected grade therefore serves all four places.
        EXPECT_EQ(r.rows[0].cell(7), c.mark) << "the part total";

        EXPECT_TRUE(generateTotalA(r, bands).isEmpty()) << c.mark;
        EXPECT_EQ(r.rows[0].cell(8), c.grade) << "part total " << c.mark;
        EXPECT_EQ(r.rows[1].cell(1), c.mark) << "the TOTAL row's sum";
        EXPECT_EQ(r.rows[1].cell(2), c.grade) << "TOTAL row, exam " << c.mark;
        EXPECT_EQ(r.rows[1].cell(8), c.grade) << "TOTAL row, part total " << c.mark;
    }
}

TEST(ResultGrading, AMarkNoRangeHoldsLosesItsGradeWithOneMessageAndTheWalkGoesOn)
{
    // C's band ends at 50, below its mark of 70, and D has no band. A comes last in the rows, so
    // its grade shows that the walk went on after both misses.
    const std::vector<GradeBand> bands = {{"A", "TOTAL A", 0, 100, QString("P")},
                                          {"C", "TOTAL A", 0, 50, QString("P")},
                                          {"TOTAL", "TOTAL A", 0, 500, QString("T")}};
    // The marks go straight into column 7 with the three exams before it empty; the button grades
    // the part totals as they stand and does not work them out again.
    Result r = marksOf({{"C", {"", "", "", "70"}},
                        {"D", {"", "", "", "40"}},
                        {"A", {"", "", "", "100"}},
                        {"TOTAL", {}}});
    r.rows[0].cell(8) = "old";
    const QStringList said = generateTotalA(r, bands);
    EXPECT_EQ(r.rows[0].cell(8), "") << "no band holds 70";
    EXPECT_EQ(r.rows[1].cell(8), "") << "D has no range at all";
    EXPECT_EQ(r.rows[2].cell(8), "P") << "the rows after them are still graded";
    EXPECT_EQ(said, (QStringList{kGradeNotFound, kGradeNotFound}))
        << "C's mark and D's, each without a range holding it, said once each";
    // The sum takes in the marks that found no grade: 70 + 40 + 100 = 210.
    EXPECT_EQ(r.rows[3].cell(7), "210");
    EXPECT_EQ(r.rows[3].cell(8), "T");
}

// Each button's walk down the rows ends at the first part total below 1: that row and the ones
// under it keep the grades they had, and nothing is said for them, even where a range begins
// at 0.
TEST(ResultGrading, EachButtonsWalkEndsAtTheFirstTotalBelowOneLeavingTheRowsUnderIt)
{
    using Generate = QStringList (*)(Result&, const std::vector<GradeBand>&);
    // For A+B the marks are put into part A's total while part B's stays empty, so the sum the
    // button writes into column 17 is the same number and the same expectations hold for all three
    // buttons.
    const struct {
        const char* button;
        Generate generate;
        int typedCol;  // where the row's marks are put
        int totalCol;  // the total the walk grades
    } buttons[] = {
        {"GENERATE TOTAL (A)", &generateTotalA, 7, 7},
        {"GENERATE TOTAL (B)", &generateTotalB, 15, 15},
        {"GENERATE TOTAL  (A+B)", &generateTotalAB, 7, 17},
    };
    // The limit of 1 is met after rounding: 0.5 goes to the even 0 and ends the walk, while 0.7
    // becomes 1 and is graded. "40 marks" counts by its leading 40, and "AB" has no number and
    // ends the walk.
    const struct {
        const char* third;  // MATHS's total in row 3
        bool graded;        // rows 3 and 4 graded
    } thirds[] = {{"", false},   {"0", false}, {"AB", false}, {"0.5", false}, {"-3", false},
                  {"0.7", true}, {"1", true},  {"40 marks", true}};
    for (const auto& b : buttons)
        for (const auto& t : thirds) {
            SCOPED_TRACE(std::string(b.button) + " with MATHS '" + t.third + "'");
            Result r = marksOf({{"ENGLISH", {}}, {"HINDI", {}}, {"MATHS", {}}, {"SCI", {}}});
            std::vector<GradeBand> bands;
            // Each band starts at 0, so a total of 0 would find a grade if it were looked up; the
            // old grade staying shows that it was not.
            for (const char* subject : {"ENGLISH", "HINDI", "MATHS", "SCI"})
                bands.push_back({subject, r.exam(b.totalCol), 0, 100, QString("P")});
            // The 7 in the last row could be graded by itself, so when it keeps "old", the walk
            // has ended at the row above.
            const char* marks[] = {"10", "5", t.third, "7"};
            for (int row = 0; row < 4; ++row) {
                r.rows[row].cell(b.typedCol) = QString::fromLatin1(marks[row]);
                r.rows[row].cell(b.totalCol + 1) = "old";
            }
            EXPECT_TRUE(b.generate(r, bands).isEmpty());
            EXPECT_EQ(r.rows[0].cell(b.totalCol + 1), "P");
            EXPECT_EQ(r.rows[1].cell(b.totalCol + 1), "P");
            const char* below = t.graded ? "P" : "old";
            EXPECT_EQ(r.rows[2].cell(b.totalCol + 1), below);
            EXPECT_EQ(r.rows[3].cell(b.totalCol + 1), below);
        }
}

// The TOTAL row's own gradings end at a sum below 1 as well: an exam column empty in every row
// leaves the row's sum and grade as they were.
TEST(ResultGrading, ATotalRowMarkBelowOneIsNotGraded)
{
    std::vector<GradeBand> bands;
    for (const char* exam : {"UNIT 1", "UNIT 2", "UNIT 3", "TOTAL A"})
        bands.push_back({"TOTAL", exam, 0, 900, QString("T")});
    // Subject A needs a band for its own total of 30, or its missing grade would add a message.
    bands.push_back({"A", "TOTAL A", 0, 100, QString("P")});
    // Only A has marks, 30 in UNIT 2 and 30 as part total. The TOTAL row starts with a 0 in UNIT
    // 3, which has no marks to replace it.
    Result r = marksOf({{"A", {"", "30", "", "30"}}, {"TOTAL", {"", "", "0", ""}}});
    for (int col : {2, 4, 6, 8})
        r.rows[1].cell(col) = "old";
    EXPECT_TRUE(generateTotalA(r, bands).isEmpty());
    EXPECT_EQ(r.rows[1].cell(2), "old") << "no marks in UNIT 1";
    // UNIT 2 is graded although UNIT 1 before it was not: along the TOTAL row a sum below 1 passes
    // over its own column only, where in the walk down the rows it ends everything after it.
    EXPECT_EQ(r.rows[1].cell(4), "T") << "UNIT 2's sum, 30";
    EXPECT_EQ(r.rows[1].cell(5), "0") << "UNIT 3 keeps the 0 it had";
    EXPECT_EQ(r.rows[1].cell(6), "old") << "and its 0 is not graded";
    EXPECT_EQ(r.rows[1].cell(8), "T");
}

TEST(ResultGrading, WithNoRangesAtAllEveryGradedMarkSaysGradeNotFound)
{
    using Generate = QStringList (*)(Result&, const std::vector<GradeBand>&);
    // The button for part A grades the TOTAL row under each of its three exams and the part total,
    // the other two only under their own total, hence 4 against 1.
    const struct {
        const char* button;
        Generate generate;
        int said;  // the subject rows' totals, then the total row's marks
    } cases[] = {
        {"GENERATE TOTAL (A)", &generateTotalA, 2 + 4},      // A and B; UNIT 1-3 and TOTAL A
        {"GENERATE TOTAL (B)", &generateTotalB, 2 + 1},      // A and B; TOTAL B
        {"GENERATE TOTAL  (A+B)", &generateTotalAB, 2 + 1},  // A and B; A+B
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Every graded figure is at least 1, so none is passed over: the TOTAL row's sums are 50,
        // 40, 40 and 130 for part A, 35 for part B (30 + 5) and 165 for A+B (150 + 15).
        Result r = marksOf({{"A", {"40", "40", "40", "120"}}, {"B", {"10", "", "", "10"}}, {"TOTAL", {}}});
        r.rows[0].cell(15) = "30";
        r.rows[1].cell(15) = "5";
        const QStringList said = c.generate(r, {});
        EXPECT_EQ(said, QStringList(c.said, kGradeNotFound));
    }
}

TEST(ResultCheck, EachBlankRequiredBoxIsNamedInOrder)
{
    // The roll number is judged by its leading number, which must be above 0: "12A" counts as 12
    // and passes, "A12" has none and is refused, and even 0.5 passes. Two empty boxes give two
    // warnings, in the order of the boxes.
    const struct {
        void (*change)(Result&);
        QStringList said;
    } cases[] = {
        {[](Result& r) { r.ADNO.clear(); }, {kAdmissionNoBlank}},
        {[](Result& r) { r.ADATE.clear(), r.NAME.clear(); },
         {kAdmissionDateBlank, kStudentNameBlank}},
        {[](Result& r) { r.ROLL = "0"; }, {kRollBlank}},
        {[](Result& r) { r.ROLL = "-3"; }, {kRollBlank}},
        {[](Result& r) { r.ROLL = "A12"; }, {kRollBlank}},
        {[](Result& r) { r.ROLL = "12A"; }, {}},
        {[](Result& r) { r.ROLL = "0.5"; }, {}},
    };
    for (const auto& c : cases) {
        // Each case starts from a result that passes, so the warnings come from its one change
        // alone.
        Result r;
        r.ADNO = "1", r.ADATE = "05/03/2019", r.ROLL = "1", r.CLASS = "BCA", r.SECTION = "A";
        r.NAME = "Ravi";
        c.change(r);
        const StudentCheck check = checkResult(r);
        QStringList said;
        for (const StudentWarning& w : check.warnings)
            said << w.text;
        EXPECT_EQ(said, c.said);
        EXPECT_EQ(check.ready, c.said.isEmpty());
        // FNAME was left unset: it draws no warning and reads as one blank after the check.
        EXPECT_EQ(r.FNAME, " ");
    }
}

TEST(ResultStore, ASaveReplacesTheRowsKeepsTheSecondSectionAndComesBack)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    for (auto [no, name] : {std::pair{1, "ENGLISH"}, {2, "HINDI"}})
        addSubject(no, name);
    Result r = student("A12");
    r.rows[0].cell(1) = "40";
    r.rows[0].cell(2) = "B";
    ResultSave saved = saveResult(test::workingBooks(), r);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    EXPECT_EQ(saved.message, kResultSaved);
    // The text is put straight into the table, so r knows nothing of it. The next save replaces
    // the student's rows and has to carry the text over from the stored one.
    file.exec("UPDATE RESULTA SET W3_D1 = 'Descriptive Indicator' WHERE ADNO = 'A12'");
    r.rows[1].cell(1) = "35";
    ASSERT_TRUE(saveResult(test::workingBooks(), r).saved);

    // There is one row for each subject and none for END, and still two after the second save, so
    // the old rows were replaced and not added to.
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM RESULT WHERE ADNO = 'A12'").toInt(), 2);
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM RESULTA WHERE ADNO = 'A12'").toInt(), 1);
    EXPECT_EQ(file.scalar("SELECT W3_D1 FROM RESULTA").toString(), "Descriptive Indicator");
    // The boxes left empty are stored as one blank. A NULL in any of the three would make the
    // whole joined text NULL in SQLite, and the comparison would fail.
    EXPECT_EQ(file.scalar("SELECT FNAME || '|' || EXAM2 || '|' || hwk FROM RESULT WHERE SL = 1")
                  .toString(),
              "D'Souza| | ");
    // The admission number is found whatever its case, here a12 for the stored A12.
    const auto read = loadResult(test::workingBooks(), "a12");
    ASSERT_TRUE(read.ok()) << read.error().toStdString();
    const std::optional<Result>& back = *read;
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rows[0].cell(1), "40");
    EXPECT_EQ(back->rows[1].cell(1), "35");
    EXPECT_EQ(back->rows[2].subject, "END");
    EXPECT_EQ(loadResult(test::workingBooks(), "A13"), std::nullopt);
}

TEST(ResultStore, AFailedSecondSectionWriteLeavesTheStoredRowsAsTheyWere)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    Result r = savedEnglish(file);
    const QStringList before = resultRows(file);
    // The two rows are ENGLISH in RESULT and the student's one row in RESULTA.
    ASSERT_EQ(before.size(), 2);
    // RAISE(ABORT) undoes only the statement that fired the trigger. What the save has already
    // changed in RESULT stays unless the save rolls it back itself, which the comparison with the
    // earlier rows checks.
    file.exec("CREATE TRIGGER refuse BEFORE INSERT ON RESULTA "
              "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    r.rows[0].cell(1) = "45";
    const ResultSave failed = saveResult(test::workingBooks(), r);
    EXPECT_FALSE(failed.saved);
    EXPECT_NE(failed.message, kResultSaved);
    // The database's own words reach the user's message.
    EXPECT_TRUE(failed.message.contains("disk full"));
    EXPECT_EQ(resultRows(file), before);
}

TEST(ResultStore, TheRecallBringsTheSecondSectionAndItsSaveWritesItBackForThatStudentOnly)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    Result r = savedEnglish(file);
    file.exec("UPDATE RESULTA SET W1_G1 = 'A1', W15_D2 = 'Keen observer', W3_D1 = NULL");
    // These two columns come back as terms[1] and terms[7] below: NULL is turned into one blank,
    // but stored blanks keep their number.
    file.exec("UPDATE RESULT SET hatn = NULL, ar1 = '  '");

    const auto read = loadResult(test::workingBooks(), "a12");
    ASSERT_TRUE(read.ok()) << read.error().toStdString();
    std::optional<Result> back = *read;
    ASSERT_TRUE(back);
    ASSERT_EQ(back->section2.size(), 60);
    // section2Adno notes whose texts are held, in the stored spelling and not as the recall was
    // asked for. The save needs it to tell whether the texts belong to the student now in the
    // boxes.
    EXPECT_EQ(back->section2Adno, "A12");
    EXPECT_TRUE(back->section2.contains("A1"));
    EXPECT_TRUE(back->section2.contains("Keen observer"));
    EXPECT_EQ(back->terms[1], " ") << "a term figure without a value shows one blank";
    EXPECT_EQ(back->terms[7], "  ") << "blanks as stored";

    // The required boxes are filled from r again before the save; ADNO is left as the recall set
    // it, so the save goes to A12.
    back->ADATE = r.ADATE, back->ROLL = r.ROLL, back->CLASS = r.CLASS, back->SECTION = r.SECTION;
    back->NAME = r.NAME;
    ASSERT_TRUE(saveResult(test::workingBooks(), *back).saved);
    EXPECT_EQ(file.scalar("SELECT W1_G1 || '|' || W15_D2 FROM RESULTA WHERE ADNO = 'A12'")
                  .toString(),
              "A1|Keen observer");

    // section2 still holds A12's texts and section2Adno still says A12, so only the changed ADNO
    // tells the save to leave them out of B7's row.
    back->ADNO = "B7";  // the boxes now name another student
    ASSERT_TRUE(saveResult(test::workingBooks(), *back).saved);
    EXPECT_EQ(file.scalar("SELECT W1_G1 || W15_D2 FROM RESULTA WHERE ADNO = 'B7'").toString(), "")
        << "one student's texts never reach another's row";
}

TEST(ResultStore, SavedRowsComeBackByPositionOnTheRowsTheGridNowShows)
{
    // The marks 40, 41 and 42 were saved for ENGLISH, HINDI and MATHS. With MATHS now first it
    // shows 40, which was ENGLISH's mark. With SCIENCE alone, 41 lands beside END and 42 on a row
    // without a subject. With four subjects the last row stays empty.
    const struct {
        std::vector<const char*> subjectsNow;
        std::vector<const char*> rowSubjects;  // column 0 of grid rows 1 to 4
        int rowsFilled;                        // saved rows brought back
    } cases[] = {
        {{"MATHS", "ENGLISH", "HINDI"}, {"MATHS", "ENGLISH", "HINDI", "END"}, 3},
        {{"SCIENCE"}, {"SCIENCE", "END", ""}, 3},
        {{"SCIENCE", "ENGLISH", "HINDI", "MATHS"}, {"SCIENCE", "ENGLISH", "HINDI", "MATHS"}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subjectsNow.size());
        TestDataFile file;
        ASSERT_TRUE(file.ok());
        const QString subm = db::yt("SUBM");
        int no = 0;
        for (const char* name : {"ENGLISH", "HINDI", "MATHS"})
            addSubject(++no, name);
        Result r = student("A12");
        for (int i = 0; i < 3; ++i) {
            r.rows[i].cell(1) = QString::number(40 + i);
            r.rows[i].cell(2) = QStringLiteral("B");
        }
        ASSERT_TRUE(saveResult(test::workingBooks(), r).saved);
        // The subject list is emptied and filled again after the save, numbered from 1, so the
        // layout changes while the saved rows stay as they were.
        test::deleteCodes(masters::CodeMaster::BillSundry);
        no = 0;
        for (const char* name : c.subjectsNow)
            addSubject(++no, name);

        const auto read = loadResult(test::workingBooks(), "A12");
        ASSERT_TRUE(read.ok()) << read.error().toStdString();
        ASSERT_TRUE(*read);
        const Result& back = **read;
        // The rows are indexed below, so there must be enough of them: a recall that brings more
        // rows than the layout has must add some, as with SCIENCE alone, whose layout has two.
        ASSERT_GE(back.rows.size(), c.rowSubjects.size());
        for (std::size_t k = 0; k < c.rowSubjects.size(); ++k) {
            EXPECT_EQ(back.rows[k].subject, c.rowSubjects[k]) << k + 1;
            const bool filled = int(k) < c.rowsFilled;
            EXPECT_EQ(back.rows[k].cell(1), filled ? QString::number(40 + k) : QString()) << k + 1;
            EXPECT_EQ(back.rows[k].cell(2), filled ? QStringLiteral("B") : QString()) << k + 1;
        }
        // The card has a line for each saved row, three in every case, however many subjects the
        // grid now shows.
        ASSERT_EQ(int(back.cardLines.size()), c.rowsFilled);
        for (int k = 0; k < c.rowsFilled; ++k) {
            // A card line takes the subject now shown in its row, not the one its marks were saved
            // under.
            EXPECT_EQ(back.cardLines[k].subject, c.rowSubjects[k]) << k + 1;
            EXPECT_EQ(back.cardLines[k].cell(1), QString::number(40 + k)) << k + 1;
        }
    }
}
