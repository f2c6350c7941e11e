// The keys of the bill-sundry and payment grids, their entry boxes and their pick lists, as
// the entry windows drive them.
#include "engine/entry/payment_keys.h"
#include "engine/entry/sundry_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace lekha::entry {
namespace {

using P = EditPlace;

EditKey ch(char c)
{
    return EditKey::character(QLatin1Char(c));
}

const EditKey kEnter{EditKey::Enter};
const EditKey kBackspace{EditKey::Backspace};

// Types each character of `text` at `where`.
template <class Keys>
void typeAt(Keys& keys, P where, const char* text)
{
    for (const char* c = text; *c; ++c)
        keys.key(where, ch(*c));
}

SundryKeys sundries()
{
    SundryKeys keys;
    keys.setEntries({QStringLiteral("PACKING"), QStringLiteral("POSTAGE")});
    return keys;
}

TEST(SundryKeys, TheNameColumnOnlyTakesTextASundryBeginsWith)
{
    struct Case {
        const char* typed;
        const char* kept;
        int highlighted;
    };
    const Case cases[] = {
        {"p", "p", 0},     {"po", "po", 1}, {"pz", "p", 0},        {"PAC", "PAC", 0},
        {"pac", "pac", 0}, {"x", "", 0},    {"post ", "post ", 1},
    };
    for (const Case& c : cases) {
        SundryKeys keys = sundries();
        keys.key(P::Grid, kEnter);  // opens the box on the empty name cell
        typeAt(keys, P::Box, c.typed);
        EXPECT_EQ(keys.text(), QLatin1String(c.kept)) << c.typed;
        EXPECT_EQ(keys.highlighted(), c.highlighted) << c.typed;
        EXPECT_TRUE(keys.listShown()) << c.typed;
    }
}

TEST(SundryKeys, BackspaceKeepsTheTrimmedTextLessOneCharacter)
{
    struct Case {
        const char* text;
        const char* left;
    };
    for (const Case& c : {Case{"AB", "A"}, Case{" A", ""}, Case{"AB  ", "A"}, Case{"", ""}}) {
        SundryKeys keys;
        keys.setText(QLatin1String(c.text));
        keys.setCell(1, 2);
        keys.key(P::Box, kBackspace);
        EXPECT_EQ(keys.text(), QLatin1String(c.left)) << c.text;
    }
}

// Backspace on a value cell opens the box; the sales return's keys cut the typed text first, the
// others keep it, the key dropped. On a name cell it only cuts.
TEST(SundryKeys, BackspaceOnAValueCellOpensTheBoxCuttingTheTextWhereTheKindSays)
{
    struct Case {
        int col;
        bool cuts;
        const char* left;
        bool boxShown;
    };
    const Case cases[] = {
        {1, false, "A", false}, {1, true, "A", false}, {2, false, "AB", true}, {2, true, "A", true},
        {3, false, "AB", true}, {3, true, "A", true},  {4, false, "AB", true}, {4, true, "A", true},
    };
    for (const Case& c : cases) {
        SundryKeys keys = sundries();
        keys.setBackspaceCutsValue(c.cuts);
        keys.setText(QStringLiteral("AB"));
        keys.setCell(1, c.col);
        keys.key(P::Grid, kBackspace);
        EXPECT_EQ(keys.text(), QLatin1String(c.left)) << c.col << c.cuts;
        EXPECT_EQ(keys.boxShown(), c.boxShown) << c.col << c.cuts;
        EXPECT_EQ(keys.focus(), c.boxShown ? P::Box : P::Grid) << c.col << c.cuts;
    }
}

TEST(SundryKeys, EnterMovesAlongTheRowAndOnToTheNextName)
{
    struct Case {
        int row, col;
        bool cellEmpty;
        int toRow, toCol;
        bool boxShown;
    };
    const Case cases[] = {
        {1, 1, false, 1, 2, false},      // a named cell goes on to the rate
        {1, 1, true, 1, 1, true},        // an empty one opens the box and the list
        {3, 2, false, 3, 3, false},      //
        {3, 3, false, 3, 4, false},      //
        {3, 4, false, 4, 1, false},      // the amount of row 3 leads to row 4's name
        {104, 4, false, 104, 1, false},  // the last row has no next one
    };
    for (const Case& c : cases) {
        SundryKeys keys = sundries();
        keys.setCell(c.row, c.col);
        EXPECT_EQ(keys.key(P::Grid, kEnter, c.cellEmpty), EditCommand{});
        EXPECT_EQ(keys.row(), c.toRow) << c.row << "," << c.col;
        EXPECT_EQ(keys.col(), c.toCol) << c.row << "," << c.col;
        EXPECT_EQ(keys.boxShown(), c.boxShown) << c.row << "," << c.col;
    }
}

// A box opened on a cell and left open by a click back into the grid: the grid's Enter and
// Backspace hide it and drop its text, whichever way the kind takes keys on its value cells;
// the key then does what it does on the grid (Backspace on a value cell opens the box afresh).
TEST(SundryKeys, EnterAndBackspaceOnTheGridHideABoxLeftOpen)
{
    struct Case {
        int openCol;   // the box opened by a typed key on row 1: 1 the name (Manual), 4 the amount
        int row, col;  // the cell clicked
        bool cellEmpty;
        EditKey key;
        int toRow, toCol;
        bool boxShown;
    };
    const Case cases[] = {
        {4, 1, 2, false, kEnter, 1, 3, false},     // on to the "%" cell, its mark kept
        {4, 1, 3, false, kEnter, 1, 4, false},     //
        {4, 2, 4, false, kEnter, 3, 1, false},     //
        {4, 2, 1, false, kEnter, 2, 2, false},     // a named row goes on to its rate
        {4, 2, 1, true, kEnter, 2, 1, true},       // an empty name opens the box, empty
        {1, 2, 1, true, kBackspace, 2, 1, false},  // the name column shows nothing
        {1, 1, 2, false, kBackspace, 1, 2, true},  // a value cell opens the box, empty
    };
    for (const bool cuts : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << cuts << " " << c.openCol << " " << c.row << "," << c.col);
            SundryKeys keys = sundries();
            keys.setBackspaceCutsValue(cuts);
            keys.setCell(1, c.openCol);
            keys.key(P::Grid, ch('p'));
            ASSERT_TRUE(keys.boxShown());
            ASSERT_EQ(keys.text(), "p");
            keys.setCell(c.row, c.col);
            keys.key(P::Grid, c.key, c.cellEmpty);
            EXPECT_EQ(keys.row(), c.toRow);
            EXPECT_EQ(keys.col(), c.toCol);
            EXPECT_EQ(keys.boxShown(), c.boxShown);
            EXPECT_EQ(keys.text(), "");
            EXPECT_EQ(keys.focus(), c.boxShown ? P::Box : P::Grid);
        }
    }
}

TEST(SundryKeys, ValuesTypedInTheBoxAreHandedOverAndTheCursorMovesOn)
{
    struct Case {
        int row, col;
        EditCommand::Kind command;
        int toRow, toCol;
        const char* taken;
    };
    const Case cases[] = {
        {2, 2, EditCommand::TakeRate, 2, 4, "10"},   // the amount follows from the rate
        {3, 3, EditCommand::TakeAmount, 3, 4, "0"},  // the "%" column drops the opening key
        {3, 4, EditCommand::TakeAmount, 4, 1, "10"},
        {104, 4, EditCommand::TakeAmount, 104, 1, "10"},
    };
    for (const Case& c : cases) {
        SundryKeys keys = sundries();
        keys.setCell(c.row, c.col);
        typeAt(keys, P::Grid, "1");  // opens the box with the character
        ASSERT_TRUE(keys.boxShown());
        ASSERT_EQ(keys.focus(), P::Box);
        typeAt(keys, P::Box, "0");
        const EditCommand got = keys.key(P::Box, kEnter);
        EXPECT_EQ(got, (EditCommand{c.command, c.row, c.col, QString::fromLatin1(c.taken)}));
        EXPECT_EQ(keys.row(), c.toRow);
        EXPECT_EQ(keys.col(), c.toCol);
        EXPECT_FALSE(keys.boxShown());
        EXPECT_TRUE(keys.text().isEmpty());
        EXPECT_EQ(keys.focus(), P::Grid);
    }
}

TEST(SundryKeys, TheFirstEnterInTheEmptyBoxOpensTheListAndTheSecondTakesItsEntry)
{
    SundryKeys keys = sundries();
    keys.setCell(2, 1);
    keys.key(P::Grid, kEnter);
    EXPECT_EQ(keys.key(P::Box, kEnter), EditCommand{});
    EXPECT_TRUE(keys.openedByEnter());
    EXPECT_EQ(keys.key(P::Box, kEnter),
              (EditCommand{EditCommand::Take, 2, 1, QStringLiteral("PACKING"), QString()}));
    keys.taken(true);
    EXPECT_FALSE(keys.boxShown());
    EXPECT_FALSE(keys.listShown());
    EXPECT_EQ(keys.focus(), P::Grid);

    // Not found: the box and the list stay, the grid has the focus on the row's name.
    keys.setCell(3, 1);
    keys.key(P::Grid, ch('p'));
    keys.key(P::Box, kEnter);
    keys.taken(false);
    EXPECT_TRUE(keys.boxShown());
    EXPECT_TRUE(keys.listShown());
    EXPECT_EQ(keys.focus(), P::Grid);
    EXPECT_EQ(keys.row(), 3);
    EXPECT_EQ(keys.col(), 1);
}

TEST(SundryKeys, TheFirstEnterWithNothingTypedOnlyShowsTheListInTheBoxAndInTheList)
{
    // Wherever the first Enter with an empty text comes, the box or the list, it shows the list
    // on its first entry; the next one, in either, takes the highlighted sundry.
    const struct {
        P first, second;
    } cases[] = {{P::Box, P::Box}, {P::List, P::List}, {P::Box, P::List}, {P::List, P::Box}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.first) * 10 + int(c.second));
        SundryKeys keys = sundries();
        keys.setCell(2, 1);
        keys.key(P::Grid, kEnter);  // the list under the empty name and the box over it
        keys.setHighlighted(1);     // moved in the list
        EXPECT_EQ(keys.key(c.first, kEnter), EditCommand{});
        EXPECT_TRUE(keys.listShown());
        EXPECT_EQ(keys.highlighted(), 0);
        EXPECT_TRUE(keys.openedByEnter());
        EXPECT_EQ(keys.key(c.second, kEnter),
                  (EditCommand{EditCommand::Take, 2, 1, QStringLiteral("PACKING"), QString()}));
    }
    // A recalled document's names count as picked: the list's first Enter takes.
    SundryKeys keys = sundries();
    keys.markOpenedByEnter();
    keys.key(P::Grid, kEnter);
    keys.setHighlighted(1);
    EXPECT_EQ(keys.key(P::List, kEnter),
              (EditCommand{EditCommand::Take, 1, 1, QStringLiteral("POSTAGE"), QString()}));
}

TEST(SundryKeys, BarcodeStartsTheNameAfreshWithoutSearching)
{
    SundryKeys keys = sundries();
    keys.setText(QStringLiteral("zz"));
    keys.key(P::Grid, ch('o'), true, /*barcode=*/true);
    EXPECT_EQ(keys.text(), QStringLiteral("o"));
    EXPECT_TRUE(keys.listShown());
    EXPECT_EQ(keys.highlighted(), -1);
}

TEST(SundryKeys, BarcodeCanOpenTheBoxAlone)
{
    SundryKeys keys = sundries();
    keys.setBarcodeShowsList(false);
    keys.key(P::Grid, ch('o'), true, /*barcode=*/true);
    EXPECT_EQ(keys.text(), QStringLiteral("o"));
    EXPECT_TRUE(keys.boxShown());
    EXPECT_FALSE(keys.listShown());
    EXPECT_EQ(keys.focus(), P::Box);
}

TEST(SundryKeys, ListKeysSearchOnAndARefusedCharacterGoesBackToTheBox)
{
    SundryKeys keys = sundries();
    keys.key(P::Grid, ch('p'));
    keys.key(P::Box, EditKey{EditKey::Down});
    EXPECT_EQ(keys.focus(), P::List);
    EXPECT_EQ(keys.highlighted(), 1);
    keys.key(P::List, ch('z'));
    EXPECT_EQ(keys.text(), QStringLiteral("p"));
    EXPECT_EQ(keys.focus(), P::Box);
    keys.key(P::Box, EditKey{EditKey::Down});
    keys.key(P::List, ch('o'));
    EXPECT_EQ(keys.text(), QStringLiteral("po"));
    EXPECT_EQ(keys.focus(), P::List);
    EXPECT_EQ(
        keys.key(P::List, kEnter),
        (EditCommand{EditCommand::Take, 1, 1, QStringLiteral("POSTAGE"), QStringLiteral("po")}));
}

TEST(SundryKeys, FunctionKeysAndEscAreCommands)
{
    struct Case {
        P where;
        EditKey::Kind key;
        EditCommand::Kind command;
    };
    const Case cases[] = {
        {P::Grid, EditKey::F2, EditCommand::Next},
        {P::Grid, EditKey::F7, EditCommand::DeleteRow},
        {P::Grid, EditKey::F3, EditCommand::OpenMaster},
        {P::Box, EditKey::F3, EditCommand::OpenMaster},
        {P::List, EditKey::F3, EditCommand::OpenMaster},
        {P::Grid, EditKey::Escape, EditCommand::Quit},
        {P::Box, EditKey::Escape, EditCommand::Quit},
        {P::List, EditKey::Escape, EditCommand::Quit},
        {P::Box, EditKey::F2, EditCommand::None},
        {P::Box, EditKey::F7, EditCommand::None},
    };
    for (const Case& c : cases) {
        SundryKeys keys = sundries();
        keys.setCell(3, 1);
        keys.setText(QStringLiteral("p"));
        EXPECT_EQ(keys.key(c.where, EditKey{c.key}).kind, c.command) << int(c.key);
        EXPECT_EQ(keys.text(), QStringLiteral("p")) << "Esc is never typed";
    }
    SundryKeys keys = sundries();
    keys.setCell(3, 2);
    keys.key(P::Grid, EditKey{EditKey::F3});
    keys.setCell(7, 1);
    EXPECT_EQ(keys.masterRow(), 3) << "the master's sundry comes back to the row of F3";
}

PaymentKeys payments()
{
    PaymentKeys keys;
    keys.setEntries({QStringLiteral("  "), QStringLiteral("CASH"), QStringLiteral("Canara Bank"),
                     QStringLiteral("HDFC BANK")});
    return keys;
}

TEST(PaymentKeys, AccountsAreTypedAheadFromTheGridPastTheBlankEntry)
{
    struct Case {
        P first;  // where the first character goes: the grid opens the box with it
        const char* typed;
        const char* kept;
        int highlighted;
    };
    const Case cases[] = {
        {P::Grid, "c", "c", 1},  {P::Grid, "ca", "ca", 1}, {P::Grid, "can", "can", 2},
        {P::Grid, "hx", "h", 3}, {P::Grid, "H", "H", 3},   {P::Grid, " ", " ", 1},
        {P::Box, " ", " ", 0},  // from the box the blank entry is the first one looked at
    };
    for (const Case& c : cases) {
        PaymentKeys keys = payments();
        if (c.first == P::Box)
            keys.key(P::Grid, kEnter);
        keys.key(c.first, ch(c.typed[0]));
        typeAt(keys, P::Box, c.typed + 1);
        EXPECT_EQ(keys.text(), QLatin1String(c.kept)) << c.typed;
        EXPECT_EQ(keys.highlighted(), c.highlighted) << c.typed;
    }
}

TEST(PaymentKeys, AnAmountMovesToTheNextRowUnlessRefusedAndRowFiveStays)
{
    struct Case {
        int row;
        bool kept;
        int toRow, toCol;
    };
    for (const Case& c : {Case{1, true, 2, 1}, Case{5, true, 5, 1}, Case{2, false, 2, 2}}) {
        PaymentKeys keys = payments();
        keys.setCell(c.row, 2);
        keys.key(P::Grid, ch('5'));
        typeAt(keys, P::Box, "00");
        EXPECT_EQ(keys.key(P::Box, kEnter),
                  (EditCommand{EditCommand::TakeAmount, c.row, 2, QStringLiteral("500")}));
        keys.amountTaken(c.kept);
        EXPECT_EQ(keys.row(), c.toRow) << c.row;
        EXPECT_EQ(keys.col(), c.toCol) << c.row;
        EXPECT_FALSE(keys.boxShown());
    }
}

TEST(PaymentKeys, PickingAnAccountLooksUpTheEntryThenTheTypedText)
{
    PaymentKeys keys = payments();
    keys.setCell(2, 1);
    keys.key(P::Grid, kEnter);
    EXPECT_EQ(keys.key(P::Box, kEnter), EditCommand{}) << "the first Enter opens the list";
    EXPECT_EQ(keys.highlighted(), 0);
    typeAt(keys, P::Box, "hd");
    EXPECT_EQ(
        keys.key(P::Box, kEnter),
        (EditCommand{EditCommand::Take, 2, 1, QStringLiteral("HDFC BANK"), QStringLiteral("hd")}));
    keys.taken(true);
    EXPECT_EQ(keys.col(), 2) << "on to the amount";
    EXPECT_FALSE(keys.listShown());

    // The list picks its highlighted entry alone.
    keys.setCell(3, 1);
    keys.key(P::Grid, ch('c'));
    keys.key(P::Box, EditKey{EditKey::Down});
    EXPECT_EQ(keys.focus(), P::List);
    EXPECT_EQ(keys.highlighted(), 2);
    EXPECT_EQ(keys.key(P::List, kEnter),
              (EditCommand{EditCommand::Take, 3, 1, QStringLiteral("Canara Bank")}));
    keys.taken(false);
    EXPECT_FALSE(keys.listShown()) << "the list hides as the grid takes the focus";
    EXPECT_EQ(keys.focus(), P::Grid);
}

TEST(PaymentKeys, TheGroupColumnTakesNothingAndF2SavesFromEverywhere)
{
    PaymentKeys keys = payments();
    keys.setCell(1, 3);
    keys.key(P::Grid, ch('x'));
    EXPECT_TRUE(keys.boxShown());
    EXPECT_EQ(keys.key(P::Box, kEnter), EditCommand{});
    for (P where : {P::Grid, P::Box, P::List})
        EXPECT_EQ(keys.key(where, EditKey{EditKey::F2}).kind, EditCommand::Next);
    EXPECT_EQ(keys.key(P::Box, EditKey{EditKey::F3}).kind, EditCommand::None);
    EXPECT_EQ(keys.key(P::List, EditKey{EditKey::F3}).kind, EditCommand::OpenMaster);
    EXPECT_EQ(keys.key(P::Grid, EditKey{EditKey::Escape}).kind, EditCommand::Quit);
}

}  // namespace
}  // namespace lekha::entry
