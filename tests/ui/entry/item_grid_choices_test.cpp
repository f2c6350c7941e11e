// The item grid's choices that differ between the six entry windows, a table over every window:
// what an emptied QTY. box leaves in its cell, and which product Enter in the product box takes
// while the list shows the product codes.
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/entry_windows.h"

namespace lekha::test {
namespace {

class ItemGridChoices : public EntryWindowTest {
protected:
    ItemGridChoices()
    {
        adminTypesLines();
        test::settings().d_n_stock_bill = 1;  // no stock test between the keys and the cell
        addAccount(QStringLiteral("RAVI STORES"), QStringLiteral("Sundry Debtors"));
    }
};

// Rice just put on row 1 (quantity 0), its QTY. box typed "1", emptied, and Enter: the line keeps
// its quantity 0. Only the purchase writes the empty text into the cell as it was typed; every
// other window writes the quantity it keeps, as a typed quantity shows.
TEST_F(ItemGridChoices, AnEmptiedQuantityBoxLeavesTheCellAsEachWindowWritesIt)
{
    addBoxedProduct(QStringLiteral("1"), QStringLiteral("Rice"), 250, 0, 12, 10, 50, "PCS/BOX");
    const char* const shows[] = {
        "0.00",  // sale
        "",      // purchase
        "0.00",  // sales return
        "0.00",  // purchase return
        "0.00",  // stock journal in
        "0.00",  // breakage and expiry
    };
    int n = 0;
    for (const EntryWindow& w : kEntryWindows) {
        SCOPED_TRACE(w.window);
        QWidget* window = w.open();
        activate(window);
        onItems(1, 1);
        takeThroughBox(QStringLiteral("ri"));
        ASSERT_EQ(cell(1, 1), "Rice");
        onItems(1, 4);
        messages->clear();
        keys("1");
        key(Qt::Key_Backspace);
        enter();
        EXPECT_EQ(cell(1, 4), QString::fromLatin1(shows[n++]));
        EXPECT_EQ(entryDocument(window).lines[0].QTY, 0) << "the line keeps its quantity";
        EXPECT_EQ(shown(), QStringList());
        ui::Windows::closeAll();
    }
}

// With the codes listed, a code typed highlights the first entry that begins with it, and Enter
// takes that entry's product in every window, never the product the typed text is the code of.
TEST_F(ItemGridChoices, WithCodesListedEnterTakesTheHighlightedEntryInEveryWindow)
{
    test::settings().PD_CODE_V_YN = QStringLiteral("Y");
    addBoxedProduct(QStringLiteral("1234"), QStringLiteral("Alpha"), 10, 0, 12, 10, 50, "PCS/BOX");
    addBoxedProduct(QStringLiteral("12"), QStringLiteral("Beta"), 10, 0, 12, 10, 50, "PCS/BOX");
    const struct {
        const char* typed;
        const char* highlighted;
        const char* taken;
    } cases[] = {{"12", "1234", "Alpha"}, {"1234", "1234", "Alpha"}, {"be", "Beta", "Beta"}};
    for (const EntryWindow& w : kEntryWindows) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(w.window) + " " + c.typed);
            activate(w.open());
            onItems(1, 1);
            enter();
            keys(QString::fromLatin1(c.typed));
            EXPECT_EQ(highlighted("List1"), c.highlighted);
            enter();
            EXPECT_EQ(cell(1, 1), QString::fromLatin1(c.taken));
            ui::Windows::closeAll();
        }
    }
}

}  // namespace
}  // namespace lekha::test
