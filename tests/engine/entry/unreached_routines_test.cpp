#include "engine/entry/unreached_routines.h"
#include "engine/db/database.h"
#include "support/code_masters.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::entry;

TEST(TableList, ANumbersNameInTheCodeMaster)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    test::addCoded(masters::CodeMaster::PaymentType, {{12, "CARD"}, {3, "O'Brien"}, {5, "CASH"}});
    EXPECT_EQ(TABLE_NO_CHECK(test::workingBooks(), 3), "O'Brien");
    EXPECT_EQ(TABLE_NO_CHECK(test::workingBooks(), 12), "CARD");
    EXPECT_EQ(TABLE_NO_CHECK(test::workingBooks(), 9), QString())
        << "a number TBL does not hold empties the name";
}

// The sale window's payment list refilled from the payment types: their codes in number order,
// a row without a code left out; none when TBL is empty.
TEST(TableList, ThePaymentListRefillHoldsTheCodesInNumberOrder)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    EXPECT_EQ(TBLREF(test::workingBooks()), QStringList());
    test::addCoded(masters::CodeMaster::PaymentType, {{2, "CARD"}, {10, "UPI"}});
    // A row without a code, which the code master never saves.
    file.exec(QStringLiteral("INSERT INTO TBL (TBL_NO, TBL_NAME, BNR) VALUES (NULL, 'NONE', 0)"));
    test::addCoded(masters::CodeMaster::PaymentType, {{1, "CASH"}});
    EXPECT_EQ(TBLREF(test::workingBooks()), (QStringList{"1", "2", "10"}));
}

// The purchase bill edit window's item list search (ITSEL): on the item-name column only, the
// list laid 300 twips under the cell at its width, then one key's type-ahead over the entries
// from the second on. List1 holds each product's name, then its code.
TEST(ItemListSearch, OneKeysStepFromTheStateItLeaves)
{
    const QStringList list = {"SALT", "S1", "SUGAR", "SU2", "SUJI", "SJ3"};
    struct Case {
        const char* what;
        ItemListSearch before;
        int key;
        const char* XX;
        const char* XXX;
        int L2;
        int I1;
        int CHFI;
        int selected;                       // -1: nothing selected
        std::optional<const char*> editor;  // what the cell editor is given
        bool focusEditor;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"first letter, from the second entry on", {}, 's', "s", "s", 1, 1, 1, 1, {}, false},
        {"second letter", {"s", "s", 1, 1, 1, 1, 0, 1}, 'u', "su", "su", 2, 2, 1, 2, {}, false},
        {"any case", {"S", "S", 1, 1, 1, 1, 0, 1}, 'J', "SJ", "SJ", 2, 5, 1, 5, {}, false},
        {"trailing blank", {"su", "su", 2, 2, 0, 2, 0, 1}, ' ', "su ", "su", 2, 2, 1, 2, {}, false},
        {"taken back", {"su", "su", 2, 2, 0, 2, 0, 1}, 'z', "su", "su", 3, 2, 0, 2, "su", true},
        {"the first entry never found", {}, 'a', "", "", 1, 0, 0, 0, "", true},
        {"Backspace", {"su", "su", 2, 2, 0, 2, 0, 1}, 8, "s", "s", 2, 2, 1, -1, {}, false},
        {"Backspace on blanks", {"  ", "", 0, 0, 0, 2, 0, 1}, 8, "", "", 0, 2, 1, -1, {}, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemListSearch s = c.before;
        const ItemListStep step =
            ITSEL(s, 1, {100, 2150, 15700, 3500}, {500, 250, 6000, 240}, list, c.key);
        ASSERT_TRUE(step.list);
        EXPECT_EQ(std::tuple(step.list->left, step.list->top, step.list->width),
                  std::tuple(600, 2700, 6000));
        EXPECT_EQ(s.XX, c.XX);
        EXPECT_EQ(s.XXX, c.XXX);
        EXPECT_EQ(s.L2, c.L2);
        EXPECT_EQ(s.I1, c.I1);
        EXPECT_EQ(s.CHFI, c.CHFI);
        EXPECT_EQ(step.selected, c.selected);
        EXPECT_EQ(step.editorText, c.editor ? std::optional<QString>(*c.editor) : std::nullopt);
        EXPECT_EQ(step.focusEditor, c.focusEditor);
    }
}

TEST(ItemListSearch, AMatchSetsTheCounterAndOtherColumnsOrAnEmptyListDoNothingElse)
{
    const QStringList list = {"SALT", "S1", "SUGAR"};
    ItemListSearch s;
    s.KK = 1;
    ITSEL(s, 1, {}, {}, list, 'u');
    EXPECT_EQ(s.KK, 1) << "no match";
    ITSEL(s, 1, {}, {}, list, 'S');
    EXPECT_EQ(s.KK, 0);
    EXPECT_EQ(s.L1, 1);

    for (int col : {0, 2, 3, 6}) {
        ItemListSearch other{"su", "su", 2, 2, 2, 2, 1, 1};
        const ItemListStep step = ITSEL(other, col, {}, {}, list, 'g');
        EXPECT_FALSE(step.list) << col;
        EXPECT_EQ(other.XX, "su") << col;
        EXPECT_EQ(step.selected, -1) << col;
    }

    // Nothing beyond the first entry: nothing compared, the last outcome stands.
    ItemListSearch alone{"s", "s", 1, 1, 1, 0, 0, 1};
    const ItemListStep step = ITSEL(alone, 1, {}, {}, {"SALT"}, 'u');
    EXPECT_EQ(step.selected, 0);
    EXPECT_EQ(alone.XX, "s") << "back to what matched";
    EXPECT_EQ(step.editorText, std::optional<QString>("s"));
    EXPECT_FALSE(step.focusEditor);
}
