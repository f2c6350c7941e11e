// The item grid's choices that differ between the six entry windows, a table over every window:
// what an emptied QTY. box leaves in its cell, which product Enter in the product box takes
// while the list shows the product codes, what a product taken again over a line writes, and
// what a minus typed in QTY. does.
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
            EXPECT_EQ(highlighted(ctl().products), c.highlighted);
            enter();
            EXPECT_EQ(cell(1, 1), QString::fromLatin1(c.taken));
            ui::Windows::closeAll();
        }
    }
}

// Ink (300, 3 on the line) taken again as Pen (200 less 10 %, 18 % tax) under no entry type with
// the tax details hidden, from the pick list and from the cell editor: RATE as each window's
// routine writes it, AMOUNT 0 and the quantity kept; the editor writes the product's rates into
// the tax cells in every window, the list by its window's rule. Enter on 3 typed over QTY. then
// shows the line's own amount, and a rate it is worked from.
TEST_F(ItemGridChoices, AProductTakenAgainShowsItsRateAndAmountZeroOverTheKeptQuantity)
{
    test::settings().D_BL_TX_SHOW = 0;
    addBoxedProduct(QStringLiteral("1"), QStringLiteral("INK"), 300, 0, 18, 1, 50, "PCS/BOX");
    addBoxedProduct(QStringLiteral("2"), QStringLiteral("PEN"), 200, 10, 18, 1, 50, "PCS/BOX");
    enum class Way { List, Editor };
    struct Case {
        const char* window;
        Way way;
        const char* rate;
        bool rates;  // the tax cells show 18, 9 and 9, else 0
        const char *retypedRate, *retypedAmount;
    };
    const Case cases[] = {
        {"sale", Way::List, "180", false, "180", "600.00"},
        {"sale", Way::Editor, "180", true, "180", "600.00"},
        {"purchase", Way::List, "0", false, "0", "0"},
        {"purchase", Way::Editor, "200", true, "200", "600.00"},
        {"sales return", Way::List, "180", false, "180", "600.00"},
        {"sales return", Way::Editor, "200", true, "200", "600.00"},
        {"purchase return", Way::List, "180", false, "180", "540.00"},
        {"purchase return", Way::Editor, "200", true, "180.00", "540.00"},
        {"stock in", Way::List, "180", false, "180", "0"},
        {"stock in", Way::Editor, "200", true, "200", "0"},
        {"stock out", Way::List, "180", false, "200.00", "600.00"},
        {"stock out", Way::Editor, "180", true, "200.00", "600.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + (c.way == Way::List ? " list" : " editor"));
        QWidget* window = openEntryWindow(c.window);
        activate(window);
        ASSERT_TRUE(entryDocument(window).header.saleType.isEmpty());
        onItems(1, 1);
        takeThroughBox(QStringLiteral("in"));
        ASSERT_EQ(cell(1, 1), "INK");
        onItems(1, 4);
        keys("3");
        enter();
        const QString held = cell(1, 4);
        if (c.way == Way::List) {  // PEN found in the box, the last entry: Down stays on it
            onItems(1, 1);
            keys("pe");
            key(Qt::Key_Down);
            ASSERT_EQ(focusName(), "List1");
            ASSERT_EQ(highlighted(ctl().products), "PEN");
            enter();
        } else {  // left open over M R P, the grid's cell moved to DESCRIPTION by the mouse
            onItems(1, 2);
            keys("x");
            onItems(1, 1);
            ctl().items.editor->setFocus();
            key(Qt::Key_Backspace);
            keys("pe");
            enter();
        }
        ASSERT_EQ(cell(1, 1), "PEN");
        EXPECT_EQ(cell(1, 4), held) << "the quantity cell as it was";
        EXPECT_EQ(entryDocument(window).lines[0].QTY, 3);
        EXPECT_EQ(cell(1, 6), c.rate);
        EXPECT_EQ(cell(1, 7), "0");
        EXPECT_EQ(QStringList({cell(1, 8), cell(1, 10), cell(1, 11)}),
                  c.rates ? QStringList({"18", "9", "9"}) : QStringList({"0", "0", "0"}));

        onItems(1, 4);
        keys("3");
        enter();
        EXPECT_EQ(cell(1, 6), c.retypedRate);
        EXPECT_EQ(cell(1, 7), c.retypedAmount);
        ui::Windows::closeAll();
    }
}

// "-3" typed over QTY. and Enter: the sale makes a minus line; the purchase, both returns and
// the stock journal in drop the minus with the other characters that are no digit and go on to
// UNIT; the breakage window, whose entry keeps no sign, says so and keeps the typed text. Left by
// Tab or a click, the cell editor stays open with its text in every window, nothing written.
TEST_F(ItemGridChoices, AMinusTypedInAQuantityIsEachWindowsOwn)
{
    addBoxedProduct(QStringLiteral("1"), QStringLiteral("INK"), 300, 0, 18, 1, 50, "PCS/BOX");
    struct Case {
        const char* window;
        const char* shows;  // the QTY. cell after Enter
        bool minusLine;
        bool refused;
    };
    const Case cases[] = {
        {"sale", "-3.00", true, false},         {"purchase", "3.00", false, false},
        {"sales return", "3.00", false, false}, {"purchase return", "3.00", false, false},
        {"stock in", "3.00", false, false},     {"stock out", "-3", false, true},
    };
    enum class Leave { Enter, Tab, Click };
    for (const Case& c : cases)
        for (const Leave leave : {Leave::Enter, Leave::Tab, Leave::Click}) {
            SCOPED_TRACE(std::string(c.window) + " " + std::to_string(int(leave)));
            QWidget* window = openEntryWindow(c.window);
            activate(window);
            onItems(1, 1);
            takeThroughBox(QStringLiteral("in"));
            ASSERT_EQ(cell(1, 1), "INK");
            onItems(1, 4);
            messages->clear();
            keys("-3");
            const entry::Line& l = entryDocument(window).lines[0];
            if (leave != Leave::Enter) {
                if (leave == Leave::Tab)
                    key(Qt::Key_Tab);
                else
                    QTest::mouseClick(items()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
                EXPECT_EQ(cell(1, 4), "");
                EXPECT_EQ(l.QTY, 0);
                EXPECT_EQ(shown(), QStringList());
                EXPECT_TRUE(ctl().items.editor->isVisible());
                EXPECT_EQ(ctl().items.editor->text(), "-3");
                ui::Windows::closeAll();
                continue;
            }
            enter();
            EXPECT_EQ(cell(1, 4), c.shows);
            EXPECT_EQ(l.QTY, c.refused ? 0 : 3);
            EXPECT_EQ(l.QTY_SIN, c.minusLine);
            EXPECT_EQ(shown(), c.refused
                                   ? QStringList{QString::fromLatin1(entry::kMinusLineRefused)}
                                   : QStringList());
            EXPECT_EQ(focusName(), "MF2");
            EXPECT_EQ(items()->col(), c.refused ? 4 : 5);
            ui::Windows::closeAll();
        }
}

}  // namespace
}  // namespace lekha::test
