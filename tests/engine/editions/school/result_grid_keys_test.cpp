// The marks grid's keys: Enter walks the cells, a character on a marks column opens the cell
// editor, and Enter in the editor stores, grades, totals and moves on.

#include "engine/editions/school/result_grid_keys.h"

#include <gtest/gtest.h>

using namespace lekha::school;

namespace {

struct Marks {
    Result result;
    std::vector<GradeBand> bands;
    ResultGridKeys keys{result, bands};

    Marks()
    {
        result.exams = {"UNIT 1", "UNIT 2", "UNIT 3", "PART A", "UNIT 5",
                        "UNIT 6", "UNIT 7", "PART B", "A+B"};
        result.rows = {{"ENGLISH", {}}, {"TOTAL", {}}, {kResultEnd, {}}};
        bands = {{"ENGLISH", "UNIT 1", 0, 32, "C"}, {"ENGLISH", "UNIT 1", 33, 49, "B"},
                 {"ENGLISH", "UNIT 1", 30, 40, "never"}, {"ENGLISH", "PART A", 0, 300, "P"},
                 {"ENGLISH", "UNIT 7", 0, 100, "S"}, {"ENGLISH", "", 0, 100, "X"}};
    }
    QString cell(int row, int col) const { return result.rows[row - 1].cell(col); }
};

}  // namespace

TEST(ResultGridKeys, EnterOnTheGridWalksEveryColumnThenTheNextRowsFirst)
{
    const struct {
        int row, col, toRow, toCol;
    } cases[] = {{1, 1, 1, 2}, {1, 2, 1, 3}, {1, 20, 1, 21}, {1, 21, 2, 1}, {104, 21, 104, 1}};
    for (const auto& c : cases) {
        Marks m;
        m.keys.setCell(c.row, c.col);
        m.keys.gridEnter();
        EXPECT_EQ(m.keys.row(), c.toRow) << c.row << "," << c.col;
        EXPECT_EQ(m.keys.col(), c.toCol) << c.row << "," << c.col;
        EXPECT_FALSE(m.keys.editorShown());
        EXPECT_EQ(m.keys.focus(), ResultGridKeys::Focus::Grid);
    }
}

TEST(ResultGridKeys, ACharacterOnAMarksColumnOpensTheEditorWithTheCellsTextAndIt)
{
    Marks m;
    m.result.rows[0].cell(1) = "4";
    m.keys.setCell(1, 2);
    m.keys.gridCharacter(u'7');
    EXPECT_FALSE(m.keys.editorShown()) << "grades cannot be typed";
    m.keys.setCell(1, 1);
    m.keys.gridCharacter(u'7');
    EXPECT_TRUE(m.keys.editorShown());
    EXPECT_EQ(m.keys.editorText(), "47");
    EXPECT_EQ(m.keys.focus(), ResultGridKeys::Focus::Editor);
    EXPECT_EQ(m.cell(1, 1), "4") << "the cell keeps its text until Enter";
}

TEST(ResultGridKeys, EnterInTheEditorGradesTheMarkTotalsItsPartAndMovesToTheNextMarks)
{
    const struct {
        int col;
        const char* typed;
        const char* grade;  // in the column beside it
        int said;           // "Grade not found" messages
        int toRow, toCol;
    } cases[] = {
        {1, "32", "C", 0, 1, 3},        // a band's upper bound holds
        {1, "33", "B", 0, 1, 3},        // and its lower bound
        {1, "32.5", "C", 0, 1, 3},      // a half goes to the even mark, 32
        {1, "33.5", "B", 0, 1, 3},      // and 34
        {1, "AB", "", 0, 1, 3},         // an absence mark clears the grade
        {1, "70", "", 1, 1, 3},         // no band holds it
        {3, "20", "", 1, 1, 5},         // no band for the exam at all
        {7, "75", "P", 0, 1, 9},        // a total typed is graded like a mark
        {17, "5", "", 1, 1, 19},
        {19, "5", "X", 0, 1, 21},       // a column without heading, graded under none
        {21, "5", "", 0, 2, 1},         // no grade column beside it
    };
    for (const auto& c : cases) {
        Marks m;
        m.result.rows[0].cell(c.col + (c.col < 21 ? 1 : 0)) = "old";
        m.keys.setCell(1, c.col);
        m.keys.gridCharacter(u'x');
        const QStringList said = m.keys.editorEnter(QString::fromLatin1(c.typed));
        EXPECT_EQ(m.cell(1, c.col), c.typed) << c.col << " " << c.typed;
        if (c.col < 21) {
            EXPECT_EQ(m.cell(1, c.col + 1), c.grade) << c.col << " " << c.typed;
        }
        EXPECT_EQ(said.size(), c.said) << c.col << " " << c.typed;
        EXPECT_EQ(m.keys.row(), c.toRow) << c.col;
        EXPECT_EQ(m.keys.col(), c.toCol) << c.col;
        EXPECT_FALSE(m.keys.editorShown());
        EXPECT_TRUE(m.keys.editorText().isEmpty());
        EXPECT_EQ(m.keys.focus(), ResultGridKeys::Focus::Grid);
    }
}

TEST(ResultGridKeys, APartsTotalFollowsEachOfItsMarksEvenWithoutAGrade)
{
    Marks m;
    for (auto [col, typed] : {std::pair{1, "40"}, {3, "35.5"}, {5, "AB"}, {9, "10"}, {11, "5"},
                              {13, "20"}}) {
        m.keys.setCell(1, col);
        m.keys.editorEnter(QString::fromLatin1(typed));
    }
    EXPECT_EQ(m.cell(1, 7), "75.5");
    EXPECT_EQ(m.cell(1, 15), "35");
    m.keys.setCell(1, 7);
    m.keys.editorEnter("12");
    EXPECT_EQ(m.cell(1, 7), "12") << "a total typed recomputes no total";
    m.keys.setCell(1, 17);
    m.keys.editorEnter("9");
    EXPECT_EQ(m.cell(1, 15), "35");
}

TEST(ResultGridKeys, TheEditorsTextGoesIntoWhateverCellIsCurrentAtEnter)
{
    Marks m;
    m.keys.setCell(1, 1);
    m.keys.gridCharacter(u'4');
    m.keys.setCell(6, 3);  // a click below "END" while the editor stays open
    EXPECT_TRUE(m.keys.editorShown());
    EXPECT_EQ(m.keys.editorRow(), 1) << "the editor stays where it was laid";
    m.keys.editorEnter("45");
    EXPECT_EQ(m.cell(1, 1), "");
    EXPECT_EQ(m.cell(6, 3), "45");
    EXPECT_EQ(m.result.rows[2].subject, kResultEnd);
    EXPECT_EQ(m.keys.row(), 6);
    EXPECT_EQ(m.keys.col(), 5);
}
