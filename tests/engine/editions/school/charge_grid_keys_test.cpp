// The fee bill's charges grid keys, on the cells alone: the row check, the fee list's
// type-ahead, a head taken from the list, its from date and months, and the grid's moves.

#include "engine/editions/school/charge_grid_keys.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::school;
using entry::EditCommand;
using entry::EditKey;
using entry::EditPlace;

namespace {

const EditKey kEnter{EditKey::Enter, {}};

ChargeGridKeys grid()
{
    ChargeGridKeys g;
    g.setEntries({"HEAD", "Tuition Fee", "Transport Fee"});
    return g;
}

EditCommand typeInto(ChargeGridKeys& g, EditPlace where, const QString& text, int lines)
{
    EditCommand last;
    for (QChar c : text) {
        last = g.key(where, EditKey::character(c), lines);
        where = g.focus();
    }
    return last;
}

}  // namespace

// The first entry is never found by typing; case and trailing blanks of the typed text do not
// count; a letter that no entry follows is refused and the text keeps what matched.
TEST(ChargeGridKeys, TheFeeListIsSearchedFromItsSecondEntryByTheTypedBeginning)
{
    const struct {
        const char* typed;
        int highlighted;
        const char* kept;
    } cases[] = {
        {"t", 1, "t"},
        {"tr", 2, "tr"},
        {"trx", 2, "tr"},
        {"h", -1, ""},
        {"TUITION ", 1, "TUITION "},
        {"tuitionx", 1, "tuition"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ChargeGridKeys g = grid();
        typeInto(g, EditPlace::Grid, QString::fromLatin1(c.typed), 0);
        EXPECT_EQ(g.focus(), EditPlace::Box);
        EXPECT_TRUE(g.boxShown());
        EXPECT_TRUE(g.listShown());
        if (c.highlighted >= 0) {
            EXPECT_EQ(g.highlighted(), c.highlighted);
        }
        EXPECT_EQ(g.text(), c.kept);  // "h": HEAD, the first entry, is never found by typing
    }
}

TEST(ChargeGridKeys, AKeyInTheFeeCellBelowAnEmptyRowMovesUpAndIsRefusedNamingTheRowAbove)
{
    ChargeGridKeys g = grid();
    g.setCell(5, 1);
    EXPECT_EQ(g.key(EditPlace::Grid, EditKey::character(u't'), 3).kind, EditCommand::None);
    EXPECT_EQ(g.takeMessage(), "INVALID SL.NO3");
    EXPECT_EQ(g.row(), 4);
    EXPECT_FALSE(g.boxShown());
    EXPECT_EQ(g.takeMessage(), "") << "said once";

    g.key(EditPlace::Grid, EditKey::character(u't'), 3);
    EXPECT_EQ(g.takeMessage(), "");
    EXPECT_TRUE(g.boxShown()) << "row 4 follows the last line";

    g.setCell(1, 1);
    g.key(EditPlace::Grid, kEnter, 0);
    EXPECT_EQ(g.takeMessage(), "") << "row 1 is always taken";
}

// Enter on an empty fee cell opens the list on its first entry; the head taken is the list's
// entry, not the typed text. Its date, then for a monthly head its months, finish the line.
TEST(ChargeGridKeys, ALineGrowsFromItsHeadThroughItsDateAndMonthsToTheNextRow)
{
    ChargeGridKeys g = grid();
    g.setCell(3, 1);
    g.key(EditPlace::Grid, kEnter, 2);
    EXPECT_TRUE(g.listShown());
    EXPECT_EQ(g.highlighted(), 0);
    EXPECT_EQ(g.focus(), EditPlace::Box);
    typeInto(g, EditPlace::Box, "tu", 2);
    EditCommand take = g.key(EditPlace::Box, kEnter, 2);
    EXPECT_EQ(take, (EditCommand{EditCommand::Take, 3, 1, "Tuition Fee"}));

    g.taken(true);
    EXPECT_EQ(g.col(), ChargeGridKeys::kFromCol);
    EXPECT_TRUE(g.dateBoxShown());
    EXPECT_FALSE(g.boxShown());
    EXPECT_FALSE(g.listShown());

    g.dateTaken(false, false, "1", 3);
    EXPECT_TRUE(g.dateBoxShown()) << "a date refused keeps the box open";
    g.dateTaken(true, false, "1", 3);
    EXPECT_FALSE(g.dateBoxShown());
    EXPECT_EQ(g.col(), ChargeGridKeys::kMonthsCol);
    EXPECT_EQ(g.focus(), EditPlace::Box);
    EXPECT_EQ(g.text(), "1");
    g.key(EditPlace::Box, {EditKey::Backspace, {}}, 3);
    typeInto(g, EditPlace::Box, "2.5", 3);
    EXPECT_EQ(g.key(EditPlace::Box, kEnter, 3),
              (EditCommand{EditCommand::TakeAmount, 3, 5, "2.5"}));
    g.monthsTaken(3);
    EXPECT_EQ(g.row() * 10 + g.col(), 41) << "row 4, column 1";
    EXPECT_EQ(g.focus(), EditPlace::Grid);

    // A yearly head is complete with its date; a head from the list the same way.
    g.key(EditPlace::Grid, kEnter, 3);
    g.key(EditPlace::Box, {EditKey::Down, {}}, 3);
    EXPECT_EQ(g.focus(), EditPlace::List);
    EXPECT_EQ(g.highlighted(), 1);
    EXPECT_EQ(g.key(EditPlace::List, kEnter, 3),
              (EditCommand{EditCommand::Take, 4, 1, "Tuition Fee"}));
    g.taken(true);
    g.dateTaken(true, true, "12", 4);
    EXPECT_EQ(g.row() * 10 + g.col(), 51);
    EXPECT_FALSE(g.boxShown());

    // A name with no head: on to the from cell, no date box.
    g.key(EditPlace::Grid, kEnter, 4);
    g.key(EditPlace::Box, kEnter, 4);
    g.taken(false);
    EXPECT_EQ(g.col(), ChargeGridKeys::kFromCol);
    EXPECT_FALSE(g.dateBoxShown());
    EXPECT_EQ(g.focus(), EditPlace::Grid);
}

TEST(ChargeGridKeys, TheGridsEnterMovesOnItsFunctionKeysAreCommandsAndAFilledFeeCellGoesToItsDate)
{
    ChargeGridKeys g = grid();
    g.setCell(1, 1);
    g.key(EditPlace::Grid, kEnter, 2);
    EXPECT_EQ(g.col(), ChargeGridKeys::kFromCol) << "a filled fee cell opens nothing";
    EXPECT_FALSE(g.boxShown());
    for (int col = 3; col <= ChargeGridKeys::kCols; ++col) {
        g.key(EditPlace::Grid, kEnter, 2);
        EXPECT_EQ(g.col(), col);
    }
    g.key(EditPlace::Grid, kEnter, 2);
    EXPECT_EQ(g.row() * 10 + g.col(), 21) << "past the last column: the row the totals settle on";

    g.setCell(2, 6);
    g.key(EditPlace::Grid, EditKey::character(u'9'), 2);
    EXPECT_TRUE(g.boxShown()) << "the fee is typed over";
    EXPECT_EQ(g.text(), "9");
    g.cellTaken(true, "1");
    g.setCell(2, ChargeGridKeys::kMonthsCol);
    g.key(EditPlace::Grid, EditKey::character(u'3'), 2);
    EXPECT_TRUE(g.boxShown()) << "the months are typed over";
    EXPECT_EQ(g.text(), "3");

    g.setCell(2, 1);
    EXPECT_EQ(g.key(EditPlace::Grid, {EditKey::F2, {}}, 2).kind, EditCommand::Next);
    EXPECT_EQ(g.key(EditPlace::Grid, {EditKey::F7, {}}, 2),
              (EditCommand{EditCommand::DeleteRow, 2, 1}));
    EXPECT_EQ(g.key(EditPlace::Box, {EditKey::Escape, {}}, 2).kind, EditCommand::Quit);
}

// A key in a line's to date, FM, fee or total cell opens the editor over it; its Enter hands the
// text over, and the cursor stays on the to date, goes on to the months (their editor open on
// the months), to the total, or from the total to the next row's fee name. A cell refused
// keeps its editor; the from date and the cells of an empty row take no key.
TEST(ChargeGridKeys, TheOtherCellsOfALineAreTypedInTheEditorAndEnterMovesOnFromEach)
{
    const struct {
        int col;
        const char* typed;
        int lands;  // row * 10 + column
        bool monthsEditor;
    } cases[] = {
        {3, "30/04/2025", 23, false},
        {4, "Y", 25, true},
        {6, "250", 27, false},
        {7, "450", 31, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.col);
        ChargeGridKeys g = grid();
        g.setCell(2, c.col);
        typeInto(g, EditPlace::Grid, QString::fromLatin1(c.typed), 2);
        ASSERT_TRUE(g.boxShown());
        EXPECT_EQ(g.focus(), EditPlace::Box);
        EXPECT_EQ(g.key(EditPlace::Box, kEnter, 2),
                  (EditCommand{EditCommand::TakeAmount, 2, c.col, QString::fromLatin1(c.typed)}));
        g.cellTaken(false, "1");
        EXPECT_TRUE(g.boxShown()) << "refused: the editor stays";
        EXPECT_EQ(g.text(), QString::fromLatin1(c.typed));
        g.cellTaken(true, "1");
        EXPECT_EQ(g.row() * 10 + g.col(), c.lands);
        EXPECT_EQ(g.boxShown(), c.monthsEditor);
        EXPECT_EQ(g.text(), c.monthsEditor ? "1" : "");
    }
    ChargeGridKeys g = grid();
    for (const auto& [row, col] : {std::pair{2, ChargeGridKeys::kFromCol}, std::pair{3, 6}}) {
        g.setCell(row, col);
        g.key(EditPlace::Grid, EditKey::character(u'7'), 2);
        EXPECT_FALSE(g.boxShown()) << row << " " << col;
    }
}

// The grid's Enter on a line's last cell goes to the row the totals settle on.
TEST(ChargeGridKeys, TheGridsEnterOnTheLastCellGoesToTheRowTheTotalsSettleOn)
{
    for (const auto& [settled, lands] : {std::pair{1, 11}, std::pair{0, 11}, std::pair{4, 41}}) {
        ChargeGridKeys g = grid();
        g.setTotalsRow(settled);
        g.setCell(2, ChargeGridKeys::kCols);
        g.key(EditPlace::Grid, kEnter, 3);
        EXPECT_EQ(g.row() * 10 + g.col(), lands) << settled;
    }
}
