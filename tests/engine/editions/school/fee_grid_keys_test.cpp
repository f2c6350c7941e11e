// The course fee grid's keys: the row check, the two pick lists with their type-ahead, the
// editor's Enter and the row delete, on the cells alone.

#include "engine/editions/school/fee_grid_keys.h"

#include <gtest/gtest.h>

using namespace lekha::school;
using Key = FeeGridKeys::Key;

namespace {

// Each pick list offers one entry that its finder does not know, BUS among the names and SC among
// the categories, so a test can highlight a listed entry and still have Enter refuse it.
FeeGridKeys grid()
{
    const QStringList names{"ADMISSION", "ANNUAL", "BUS"};
    const QStringList categories{"GENERAL", "SC"};
    // The returned lambda keeps its own copy of the stored names, because it is called long after
    // grid() has returned. It ignores case but hands back the stored spelling.
    auto finder = [](QStringList stored) {
        return [stored](const QString& name) -> std::optional<QString> {
            for (const QString& s : stored)
                if (s.compare(name, Qt::CaseInsensitive) == 0)
                    return s;
            return std::nullopt;
        };
    };
    // BUS was taken out of the table after the list was filled.
    return FeeGridKeys(names, categories, finder({"ADMISSION", "ANNUAL"}), finder({"GENERAL"}));
}

// With inEditor false each character goes to the grid, where the first one opens the editor; the
// characters after it must therefore be sent with inEditor true. The keys' return values are
// dropped, so a test that expects a message has to send that key itself.
void type(FeeGridKeys& g, const char* text, bool inEditor)
{
    for (const char* p = text; *p; ++p)
        inEditor ? g.editorKey(Key::Character, QChar(*p)) : g.gridKey(Key::Character, QChar(*p));
}

}  // namespace

TEST(FeeGridKeys, TypingSearchesTheFeeNamesAndEnterTakesTheHighlightedName)
{
    FeeGridKeys g = grid();
    type(g, "a", false);
    EXPECT_TRUE(g.editorShown());
    EXPECT_EQ(g.list(), FeeGridKeys::List::Names);
    EXPECT_EQ(g.highlighted(), 0);
    type(g, "n", true);
    EXPECT_EQ(g.highlighted(), 1) << "an: ANNUAL";
    // No fee name begins with "anx", so the key changes neither the text nor the highlight, and
    // the Enter below still takes ANNUAL.
    type(g, "x", true);
    EXPECT_EQ(g.highlighted(), 1);
    EXPECT_EQ(g.editorText(), "an") << "the x is refused";
    EXPECT_EQ(g.editorKey(Key::Enter), "");
    EXPECT_EQ(g.cell(1, 1), "ANNUAL");
    EXPECT_EQ(g.col(), 2);
    EXPECT_FALSE(g.editorShown());
    EXPECT_TRUE(g.typed().isEmpty());
}

TEST(FeeGridKeys, NamesAndCategoriesNotInTheirTablesAreRefusedAndTheCursorMovesOn)
{
    FeeGridKeys g = grid();
    type(g, "b", false);
    EXPECT_EQ(g.editorKey(Key::Enter), kFeeNameNotFound);
    EXPECT_EQ(g.cell(1, 1), "");
    EXPECT_EQ(g.col(), 2);

    // Column 5 is the last one, so after this refusal the cursor moves on to row 2, column 1,
    // where a refused name in column 1 only moved it to column 2.
    g.setCell(1, 5);
    type(g, "s", false);
    EXPECT_EQ(g.highlighted(), 1);
    EXPECT_EQ(g.editorKey(Key::Enter), kFeeCategoryNotFound);
    EXPECT_EQ(g.cell(1, 5), "");
    EXPECT_EQ(g.row(), 2);
    EXPECT_EQ(g.col(), 1);

    g.setCell(1, 5);
    g.gridKey(Key::Enter);  // empty: the category list on its first entry
    EXPECT_EQ(g.list(), FeeGridKeys::List::Categories);
    EXPECT_EQ(g.listEnter(), "");
    EXPECT_EQ(g.cell(1, 5), "GENERAL");
}

TEST(FeeGridKeys, AFeeNameBelowAnEmptyRowIsRefusedWithTheRowAbove)
{
    FeeGridKeys g = grid();
    g.setCellText(1, 1, "ADMISSION");
    // Row 2 is empty between the filled row 1 and the cursor. The refusal ends in "1", opens no
    // editor and puts the cursor on row 2, column 1, the row to be filled next.
    g.setCell(3, 1);
    EXPECT_EQ(g.gridKey(Key::Character, u'a'), QString::fromLatin1(kInvalidSerial) + "1");
    EXPECT_EQ(g.row(), 2);
    EXPECT_EQ(g.col(), 1);
    EXPECT_FALSE(g.editorShown());
    g.setCell(1, 1);
    EXPECT_EQ(g.gridKey(Key::Enter), "") << "row 1 never";
    g.setCell(3, 3);
    EXPECT_EQ(g.gridKey(Key::Character, u'7'), "") << "other columns take keys anywhere";
    EXPECT_EQ(g.editorKey(Key::Enter), "");
    EXPECT_EQ(g.cell(3, 3), "7");
}

TEST(FeeGridKeys, EnterOnTheLastColumnOfTheLastRowStaysOnTheLastRow)
{
    FeeGridKeys g = grid();
    // The cell is filled first because Enter on an empty category cell opens the category list
    // instead of moving on.
    g.setCellText(kFeeRows, 5, "GENERAL");
    g.setCell(kFeeRows, 5);
    g.gridKey(Key::Enter);
    EXPECT_EQ(g.row(), kFeeRows);
    EXPECT_EQ(g.col(), 1);
}

TEST(FeeGridKeys, F7MovesTheRowsBelowUpUnchangedAndTheTotalFollows)
{
    FeeGridKeys g = grid();
    std::vector<FeeRow> rows;
    // The amounts 100 to 500 add up to 1500. Only row 4 has "N" in column 2, so its arrival in row
    // 3 shows that the other columns move along with the name.
    for (int i = 1; i <= 5; ++i)
        rows.push_back({QString("FEE %1").arg(i), i == 4 ? "N" : "O", QString::number(i * 100),
                        "M", "GENERAL"});
    g.setRows(rows);
    EXPECT_EQ(g.total(), 1500);
    g.setCell(2, 3);
    g.gridKey(Key::F7);
    // rows() counts from 0, so rows()[r - 1] is grid row r, while rows[r] is what stood in grid
    // row r + 1 before the delete.
    for (int r = 2; r <= 4; ++r)
        EXPECT_EQ(g.rows()[r - 1].feeName, rows[r].feeName);
    EXPECT_EQ(g.cell(3, 2), "N");
    EXPECT_EQ(g.cell(4, 5), "GENERAL");
    EXPECT_EQ(g.cell(5, 1), "");
    EXPECT_EQ(g.cell(5, 3), "");
    // The deleted row 2 held 200, and 1500 - 200 = 1300.
    EXPECT_EQ(g.total(), 1300);
    EXPECT_EQ(g.col(), 5);

    g.setCell(7, 1);
    g.gridKey(Key::F7);
    EXPECT_EQ(g.cell(4, 1), "FEE 5") << "an empty row below the filled ones moves nothing";
}

TEST(FeeGridKeys, TheTotalCountsEveryFilledRow)
{
    FeeGridKeys g = grid();
    // The 0 in the middle row must not end the sum: 1000 + 0 + 500.
    g.setRows({{"A", "N", "1000", "M", ""}, {"B", "N", "0", "M", ""}, {"C", "N", "500", "M", ""}});
    EXPECT_EQ(g.total(), 1500);
}

TEST(FeeGridKeys, AnAmountWithCommasOutOfPlaceIsRefusedWhereItIsTypedAndStaysInTheEditor)
{
    // Commas pass in thousands (1,250) and in lakhs (1,50,000.50), but a last group of one or two
    // digits is refused, and so are letters and a third decimal. An empty amount is taken.
    const struct {
        const char* typed;
        bool taken;
    } cases[] = {{"12,50", false},   {"1,2", false},         {"12 days", false}, {"abc", false},
                 {"10.005", false},  {"1,250", true},        {"1,50,000.50", true},
                 {"1250", true},     {"", true}};
    for (const auto& c : cases) {
        FeeGridKeys g = grid();
        g.setCellText(1, 1, "ADMISSION");
        g.setCell(1, 3);
        // The editor opens only on a character, so an x opens it and Backspace removes it again.
        // Each case then starts from an empty editor, including the one that types nothing.
        g.gridKey(Key::Character, u'x');
        g.editorKey(Key::Backspace);
        type(g, c.typed, true);
        const QString said = g.editorKey(Key::Enter);
        if (c.taken) {
            EXPECT_EQ(said, "") << c.typed;
            EXPECT_EQ(g.cell(1, 3), c.typed);
            EXPECT_EQ(g.col(), 4) << c.typed;
            EXPECT_FALSE(g.editorShown()) << c.typed;
            continue;
        }
        EXPECT_TRUE(said.startsWith(QStringLiteral("The AMOUNT box holds \"%1\"").arg(c.typed)))
            << said.toStdString();
        EXPECT_EQ(g.cell(1, 3), "") << "nothing stored for " << c.typed;
        EXPECT_EQ(g.col(), 3) << c.typed;
        EXPECT_TRUE(g.editorShown()) << c.typed;
        EXPECT_EQ(g.editorText(), c.typed);
        EXPECT_EQ(g.focus(), FeeGridKeys::Focus::Editor);
        EXPECT_EQ(g.total(), 0);
    }
}
