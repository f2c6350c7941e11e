// The bill edit windows' grid cells by keys: how a picked product's figures are written in each
// window, the amount a quantity then makes from the rate as its cell shows it, a typed amount
// and the total after it, and the serial a product pick leaves alone.
#include "engine/entry/number_text.h"
#include "support/deleted_masters.h"
#include "ui/entry/bill_edit_fixture.h"

namespace lekha::test {
namespace {

class BillEditCells : public BillEditEntry {
protected:
    // A product P<n> priced `price`, picked into row 1 of the mode's window by its name.
    void pickPriced(const entry::EditMode& mode, const char* price)
    {
        const auto held = masters::productByName(test::workingBooks(), QStringLiteral("PRICED"));
        ASSERT_TRUE(held) << held.error().toStdString();
        if (!*held)
            addPricedProduct("P9", "PRICED", 0, 0);
        if (price[0] == '-')  // the master's check puts 0 into a price below 0
            file.exec(QStringLiteral("UPDATE \"4SCHEEM\" SET PRICE = %1 WHERE SG_NAME = 'PRICED'")
                          .arg(QString::fromLatin1(price)));
        else
            changeProduct(QStringLiteral("PRICED"),
                          [&](masters::ProductEntry& e) { e.price = QString::fromLatin1(price); });
        openEdit(mode);
        window = edit;
        onItems(1, 1);
        keys("pr");
        enter();
        ASSERT_EQ(cell(1, 1), "PRICED");
    }
};

// The sale return's rate cell after a pick: from one lakh up the fraction is dropped, and a
// value just above 99,999 stays as it stands.
TEST_F(BillEditCells, TheSaleReturnWritesAPickedPriceCutFromOneLakhUp)
{
    const struct {
        const char *price, *rate;
    } cases[] = {
        {"450", "450"},
        {"12.5", "12.5"},
        {"999", "999"},
        {"1234.5", "1,235"},
        {"45000", "45,000"},
        {"99999", "99,999"},
        {"100000", "1,00,000"},
        {"123456", "1,23,456"},
        {"123456.75", "1,23,456"},
        {"9999999", "99,99,999"},
        {"99999999", "9,99,99,999"},
        {"99999.5", "99999.5"},
        {"123456789", "123456789"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        pickPriced(entry::kSalesReturnEdit, c.price);
        EXPECT_EQ(cell(1, 3), c.rate);
        EXPECT_EQ(cell(1, 2), "0");
        EXPECT_EQ(cell(1, 4), "0");
        ui::Windows::closeAll();
    }
}

// A price below 0 is written as it stands, whatever its size, in every window.
TEST_F(BillEditCells, APickedPriceBelowZeroIsWrittenAsItStands)
{
    for (const ModeParty& mp : kModeParties)
        for (const char* price : {"-5000", "-5", "-123456"}) {
            SCOPED_TRACE(std::string(mp.mode->windowName) + " " + price);
            pickPriced(*mp.mode, price);
            EXPECT_EQ(cell(1, 3), price);
            EXPECT_EQ(cell(1, 4), "0");
            ui::Windows::closeAll();
        }
}

// A quantity or rate above 99,999,999 leaves its cell as typed, and the other figure's cell as
// it was, in every window; a typed amount above it stays as typed too.
TEST_F(BillEditCells, AQuantityRateOrAmountAboveTheCellsRangeStaysAsTyped)
{
    for (const ModeParty& mp : kModeParties) {
        SCOPED_TRACE(mp.mode->windowName);
        openEdit(*mp.mode);
        window = edit;
        typeLine(1, "c3", "1", "10");
        onItems(1, 3);
        keys("100000000\n");
        EXPECT_EQ(cell(1, 3), "100000000");
        onItems(1, 2);
        keys("100000000\n");
        EXPECT_EQ(cell(1, 2), "100000000");
        EXPECT_EQ(cell(1, 3), "100000000") << "the rate as it was";
        onItems(1, 2);
        keys("2\n");
        EXPECT_EQ(cell(1, 2), "2");
        EXPECT_EQ(cell(1, 3), "100000000") << "the rate as it was";
        onItems(1, 4);
        keys("123456789\n");
        EXPECT_EQ(cell(1, 4), "123456789");
        ui::Windows::closeAll();
    }
}

// The purchase return rounds the same prices to whole rupees.
TEST_F(BillEditCells, ThePurchaseReturnWritesAPickedPriceInWholeRupees)
{
    const struct {
        const char *price, *rate;
    } cases[] = {{"999.5", "999.5"},
                 {"1234.5", "1,235"},
                 {"123456.75", "1,23,457"},
                 {"12345678", "1,23,45,678"},
                 {"123456789", "123456789"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        pickPriced(entry::kPurchaseReturnEdit, c.price);
        EXPECT_EQ(cell(1, 3), c.rate);
        ui::Windows::closeAll();
    }
}

// A quantity prices the line from the rate as its cell shows it, in each window's form of a
// picked price: the sale return's fraction dropped from one lakh up, the others' whole rupees.
TEST_F(BillEditCells, AQuantityPricesTheLineFromTheRateItsCellShows)
{
    const struct {
        const entry::EditMode* mode;
        const char *price, *rate, *amount;
        double AMOUNT;
    } cases[] = {
        {&entry::kSalesReturnEdit, "123456.75", "1,23,456.00", "3,70,368.00", 370368},
        {&entry::kSalesReturnEdit, "1234.5", "1,235.00", "3,705.00", 3705},
        {&entry::kPurchaseEdit, "123456.75", "1,23,457.00", "3,70,371.00", 370371},
        {&entry::kPurchaseEdit, "1234.5", "1,235.00", "3,705.00", 3705},
        {&entry::kPurchaseReturnEdit, "123456.75", "1,23,457.00", "3,70,371.00", 370371},
        {&entry::kPurchaseReturnEdit, "1234.5", "1,235.00", "3,705.00", 3705},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode->windowName) + " " + c.price);
        pickPriced(*c.mode, c.price);
        onItems(1, 2);
        keys("3\n");
        EXPECT_EQ(cell(1, 3), c.rate);
        EXPECT_EQ(cell(1, 4), c.amount);
        EXPECT_EQ(edit->document().lines[0].AMOUNT, c.AMOUNT);
        ui::Windows::closeAll();
    }

    // The sale return's code picked from the list: one at the rate its cell shows.
    pickPriced(entry::kSalesReturnEdit, "123456.75");
    onItems(2, 1);
    keys("pr");
    key(Qt::Key_Down);
    ASSERT_EQ(highlighted(editCtl().products), "P9");
    enter();
    EXPECT_EQ(cell(2, 2), "1");
    EXPECT_EQ(cell(2, 3), "1,23,456");
    EXPECT_EQ(cell(2, 4), "1,23,456");
    EXPECT_EQ(edit->document().lines[1].AMOUNT, 123456);
    EXPECT_EQ(editCtl().footer.total->text(), "1,23,456");
}

// A typed amount keeps its whole rupees, the paise cut, in the cell and in the total after it.
TEST_F(BillEditCells, ATypedAmountIsCutToWholeRupeesAndTheTotalFollowsTheCell)
{
    const struct {
        const char *typed, *amount, *total;
    } cases[] = {{"1234.5", "1,234.00", "1,234.00"},
                 {"12.75", "12.00", "12.00"},
                 {"99999.99", "99,999.00", "99,999.00"},
                 {"123456.5", "1,23,456.00", "1,23,456"}};
    for (const entry::EditMode* mode :
         {&entry::kPurchaseReturnEdit, &entry::kSalesReturnEdit, &entry::kPurchaseEdit}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(mode->windowName) + " " + c.typed);
            openEdit(*mode);
            window = edit;
            typeLine(1, "c3", "1", "10");
            onItems(1, 4);
            keys(QString::fromLatin1(c.typed) + "\n");
            EXPECT_EQ(cell(1, 4), c.amount);
            EXPECT_EQ(editCtl().footer.total->text(), c.total);
            EXPECT_EQ(edit->document().lines[0].AMOUNT, entry::filteredNumber(c.amount));
            ui::Windows::closeAll();
        }
    }
}

// A product picked into a row comes with a quantity of 0 and so an amount of 0, whatever the
// row held: by the editor or by its code from the list, in each window; the sale return's code
// from the list comes with 1 at its rate.
TEST_F(BillEditCells, AProductPickedOverALineComesWithNoQuantity)
{
    const struct {
        const entry::EditMode* mode;
        bool fromList;  // Down into the list and Enter there on the code
        const char *qty, *amount;
        double QTY;
    } cases[] = {
        {&entry::kPurchaseEdit, false, "0", "0", 0},
        {&entry::kPurchaseEdit, true, "0", "0", 0},
        {&entry::kSalesReturnEdit, false, "0", "0", 0},
        {&entry::kSalesReturnEdit, true, "1", "40", 1},
        {&entry::kPurchaseReturnEdit, false, "0", "0", 0},
        {&entry::kPurchaseReturnEdit, true, "0", "0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode->windowName) + (c.fromList ? " list" : " editor"));
        openEdit(*c.mode);
        window = edit;
        // The row's quantity and rate typed before its product.
        onItems(1, 2);
        keys("5\n125.5\n");
        ASSERT_EQ(cell(1, 4), "628.00");
        onItems(1, 1);
        keys("bo");
        if (c.fromList) {
            key(Qt::Key_Down);
            ASSERT_EQ(highlighted(editCtl().products), "B1");
        }
        enter();
        EXPECT_EQ(cell(1, 1), "BOLT");
        EXPECT_EQ(cell(1, 2), c.qty);
        EXPECT_EQ(cell(1, 3), "40");
        EXPECT_EQ(cell(1, 4), c.amount);
        ASSERT_EQ(edit->document().lines.size(), 1u);
        EXPECT_EQ(edit->document().lines[0].QTY, c.QTY);
        EXPECT_EQ(edit->document().lines[0].AMOUNT, entry::filteredNumber(c.amount));
        ui::Windows::closeAll();
    }
}

// SERIAL is never touched by a pick: a serial typed before the product, or on a line whose
// product is picked again, stays with the row.
TEST_F(BillEditCells, APickLeavesTheRowsSerialAsTyped)
{
    for (const entry::EditMode* mode :
         {&entry::kPurchaseEdit, &entry::kSalesReturnEdit, &entry::kPurchaseReturnEdit}) {
        SCOPED_TRACE(mode->windowName);
        openEdit(*mode);
        window = edit;
        onItems(1, 6);
        keys("SN-1\n");
        onItems(1, 1);
        keys("cl");
        enter();
        EXPECT_EQ(cell(1, 1), "CLAMP");
        EXPECT_EQ(cell(1, 6), "SN-1") << "typed before the product";

        typeLine(2, "b1", "2", "40");
        onItems(2, 6);
        keys("SN-2\n");
        onItems(2, 1);
        keys("ax");
        enter();
        EXPECT_EQ(cell(2, 1), "AXLE");
        EXPECT_EQ(cell(2, 6), "SN-2") << "the product picked again";
        ASSERT_EQ(edit->document().lines.size(), 2u);
        EXPECT_EQ(edit->document().lines[0].shade, "SN-1");
        EXPECT_EQ(edit->document().lines[1].shade, "SN-2");
        ui::Windows::closeAll();
    }
}

// F7 on line 1 of three: the purchase and the sale return write each moved quantity, rate and
// amount back as a plain number (1,234.50 arrives as 1234.5), the purchase return moves every
// cell's text as it stood (1,234.50 stays 1,234.50); the tax percent moves as it stands in all.
TEST_F(BillEditCells, F7MovesTheLinesBelowPlainOrAsTheyStoodByWindow)
{
    struct Case {
        const entry::EditMode& mode;
        const char *qty, *rate, *amount;  // the old line 2, now in row 1
    };
    for (const Case& c : {Case{entry::kPurchaseEdit, "2", "1234.5", "2469"},
                          Case{entry::kSalesReturnEdit, "2", "1234.5", "2469"},
                          Case{entry::kPurchaseReturnEdit, "2.00", "1,234.50", "2,469.00"}}) {
        SCOPED_TRACE(c.mode.windowName);
        openEdit(c.mode);
        window = edit;
        typeLine(1, "a7", "1", "10");
        typeLine(2, "b1", "2", "1234.5");
        typeLine(3, "c3", "3", "40");
        ASSERT_EQ(cell(2, 3), "1,234.50");
        onItems(1, 1);
        key(Qt::Key_F7);
        EXPECT_EQ(cell(1, 1), "BOLT");
        EXPECT_EQ(cell(1, 2), c.qty);
        EXPECT_EQ(cell(1, 3), c.rate);
        EXPECT_EQ(cell(1, 4), c.amount);
        EXPECT_EQ(cell(1, 5), "5");
        EXPECT_EQ(cell(2, 1), "CLAMP");
        EXPECT_EQ(cell(3, 1), "") << "the row the last line left";
        EXPECT_EQ(editCtl().footer.total->text(), "2,589.00")
            << "2469 and 120: the totals keep the values";
        ui::Windows::closeAll();
    }
}

// Backspace in the DESCRIPTION editor lights the product list's first entry again, in each
// window; an Enter right after it takes that product only where the text names it: "b" names
// no AXLE, so nothing goes on the line and the window says the product is not found.
TEST_F(BillEditCells, BackspaceInTheDescriptionLightsTheListsFirstEntry)
{
    for (const entry::EditMode* mode :
         {&entry::kPurchaseEdit, &entry::kSalesReturnEdit, &entry::kPurchaseReturnEdit}) {
        SCOPED_TRACE(mode->windowName);
        openEdit(*mode);
        window = edit;
        onItems(1, 1);
        keys("bo");
        ASSERT_EQ(highlighted(editCtl().products), "BOLT");
        key(Qt::Key_Backspace);
        EXPECT_EQ(editCtl().editor->text(), "b");
        EXPECT_TRUE(editCtl().products->isVisible());
        EXPECT_EQ(highlighted(editCtl().products), "AXLE") << "the list's first entry";
        messages->clear();
        enter();
        EXPECT_EQ(cell(1, 1), "");
        EXPECT_EQ(messages->texts(), QStringList({mode->typedNotFound}));
        ui::Windows::closeAll();
    }
}

// A rate of more decimals than the cell's two stands and prices as the cell shows it, so that
// the line's figures agree on the screen: at the rate's own Enter and at a quantity's after it.
// A tax per cent stays in its cell as typed, the line taking its leading number.
TEST_F(BillEditCells, ALineIsPricedAtTheRateItsCellShowsAndATaxStaysAsTyped)
{
    for (const entry::EditMode* mode :
         {&entry::kPurchaseEdit, &entry::kSalesReturnEdit, &entry::kPurchaseReturnEdit}) {
        SCOPED_TRACE(mode->windowName);
        openEdit(*mode);
        window = edit;
        typeLine(1, "c3", "200", "10.125");
        EXPECT_EQ(cell(1, 3), "10.12");
        EXPECT_EQ(cell(1, 4), "2,024.00") << "200 at 10.12";
        onItems(1, 2);
        keys("1,000\n");
        EXPECT_EQ(cell(1, 3), "10.12");
        EXPECT_EQ(cell(1, 4), "10,120.00") << "1,000 at 10.12";
        EXPECT_EQ(edit->document().lines[0].AMOUNT, 10120);
        EXPECT_EQ(edit->document().lines[0].PR_A_F_S, 10.12);

        onItems(1, 5);
        keys("7.5x\n");
        EXPECT_EQ(cell(1, 5), "7.5x");
        EXPECT_EQ(entry::wholeTaxRate(edit->document().lines[0]), 7.5);
        onItems(1, 2);
        keys("3\n");
        EXPECT_EQ(cell(1, 5), "7.5x") << "a quantity leaves the tax as typed";
        ui::Windows::closeAll();
    }
}

// With no product made yet the product list is empty; Down in the description editor still
// gives it the focus, and Enter there finds nothing and says so in the list's own words.
TEST_F(BillEditCells, DownOnAnEmptyProductListGivesItTheFocusAndEnterThereFindsNothing)
{
    test::deleteProducts();
    const struct {
        const entry::EditMode& mode;
        const char* notFound;
    } cases[] = {
        {entry::kSalesReturnEdit, "OTHER CHARGES NOT FOUND"},
        {entry::kPurchaseReturnEdit, "OTHER CHARGES NOT FOUND"},
        {entry::kPurchaseEdit, "PRODUCT NOT FOUND"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode.windowName);
        openEdit(c.mode);
        window = edit;
        onItems(1, 1);
        enter();
        ASSERT_EQ(focusName(), "Text2");
        key(Qt::Key_Down);
        EXPECT_EQ(focusName(), "List1");
        messages->clear();
        enter();
        EXPECT_EQ(shown(), QStringList{c.notFound});
        EXPECT_EQ(cell(1, 1), "");
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace lekha::test
