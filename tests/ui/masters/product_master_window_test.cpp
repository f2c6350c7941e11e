/*
 * Drives the product master window through simulated keys, clicks and direct calls, then checks
 * the box texts, the focus, the messages and the rows left in the working books. A test opens the
 * window from the menu, on a picked name or for an asking window, keeps it in `master`, and
 * activates it before any key is sent. Boxes and buttons are reached by their object names, and
 * the shared helpers fill the pick boxes, load a code or press a button. Most of the outcomes
 * depend on where the focus lands, so the order of keys within a test matters.
 */
#include "ui/masters/product_master_window.h"

#include "engine/masters/product.h"
#include "master_window_fixture.h"
#include "support/code_masters.h"
#include "support/products.h"
#include "support/typed_controls.h"
#include "support/working_books.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/product_taker.h"
#include "ui/masters/code_master_window.h"
#include "ui/masters/search_dialog.h"
#include "ui/shell/menu_tree.h"

#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;

namespace {

// The shared helpers work on an open, active window, so they are of use only after a test has set
// and activated `master`.
class ProductMaster : public MasterWindowTest {
protected:
    // Looked up again on each call instead of being kept, because some tests close the window and
    // open a second one.
    ProductMasterWindow::Controls controls() const
    {
        return controlsOf<ProductMasterWindow>(window);
    }
    // Null until a test opens the window, and not owned here. Once a closed window's deferred
    // delete has run, the pointer must be set again before use, as openFromMenu() does.
    ProductMasterWindow* master = nullptr;

    ProductMaster()
    {
        // Tests lean on this exact set: they count five units and two brands, and KG with KGS
        // gives two units sharing a prefix. The list does not keep this order, since BOX is
        // highlighted first.
        addCodes(masters::CodeMaster::Unit, {"PCS", "BOX", "KG", "KGS", "LTR"});
        // Only one brand begins with s, so typing that letter and Enter is enough to pick Sunrise.
        addCodes(masters::CodeMaster::BrandName, {"Sunrise", "MOTHER'S"});
    }

    // Master > PRODUCT > ADD.
    void openFromMenu()
    {
        ASSERT_EQ(runCommand("PDA"), CommandResult::Opened);
        master = ProductMasterWindow::find();
        // A failed ASSERT returns from this helper alone and does not end the test that called it.
        ASSERT_NE(master, nullptr);
        activate(master);
    }
    // Two products with their lines in every book: a soap sold by the box of 12 pieces and tea.
    void seedTwoProducts()
    {
        // Fields not set here keep what product() gives, and later expectations count on it: Tea,
        // for one, is stored with price 45, tax 5, HSN 1006 and MRP 50.
        masters::ProductEntry soap = product("1", "Soap Cake");
        soap.unit = "BOX";
        soap.altUnit = "PCS";
        soap.factor = "12";
        soap.convType = "PCS/BOX";
        soap.tax = "18";
        ASSERT_EQ(masters::saveProduct(test::workingBooks(), soap).outcome, masters::Outcome::Done);
        ASSERT_EQ(masters::saveProduct(test::workingBooks(), product("2", "Tea")).outcome,
                  masters::Outcome::Done);
        // Lines under both names let a test see whether a rename reached the books or a refused
        // one left them alone.
        seedProductLines(file, "Soap Cake", 1);
        seedProductLines(file, "Tea", 2);
    }
    // Types a code into the code box and leaves it with Enter, which loads that product.
    void loadCode(const QString& code)
    {
        // A code that no product has may be given too: the boxes then stand for a new product and
        // the focus goes to TXTNAME.
        controls().code.setFocus();
        retype(code);
        enter();
    }
    // Main unit KG with no second unit, brand Sunrise, group Rice, all by keys.
    void fillPicks()
    {
        // Only the first box is focused by hand. Each Enter moves on by itself, from unit to
        // switch, brand, group and then TXTREOD, so a change in that order would send the letters
        // to the wrong boxes.
        controls().unit.setFocus();
        type("kg");
        enter();
        key(Qt::Key_Backspace);  // the switch may still say Y from the product before
        type("N");
        enter();
        type("s");
        enter();
        type("r");
        enter();
    }
    // PCS typed over the main unit BOX copied into the second unit box, 12 to the box; the
    // focus ends in the conversion type.
    void takePiecesByTheDozen()
    {
        controls().altUnit.setFocus();
        // BOX has three letters, so three Backspaces empty the box. With a main unit of another
        // length the copy would not be cleared exactly.
        for (int i = 0; i < 3; ++i)
            key(Qt::Key_Backspace);
        type("pcs");
        enter();
        // Enter on the unit has moved the focus to the factor box, which already holds a figure,
        // so it is retyped and not added to.
        retype("12");
        enter();
    }
    void retypeIn(const char* name, const QString& text)
    {
        box(name)->setFocus();
        retype(text);
    }
    void press(const char* name)
    {
        // Moving the focus to the button first makes the box typed in last lose it, so whatever
        // that box does on being left happens before the button acts.
        button(name)->setFocus();
        enter();
    }
    // The FIND dialog the master opened: `name` clicked in its list, the master active again.
    void clickInSearch(const char* name)
    {
        // The checks here can stop the helper halfway, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to end the test as well.
        SearchDialog* dialog = SearchDialog::find();
        ASSERT_NE(dialog, nullptr);
        activate(dialog);
        QListWidget* names = dialog->list();
        const auto items = names->findItems(QString::fromLatin1(name), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        // An item view takes its mouse events on the viewport, and visualItemRect() answers in
        // viewport coordinates, so the centre of that rectangle hits the entry.
        QTest::mouseClick(names->viewport(), Qt::LeftButton, {},
                          names->visualItemRect(items.front()).center());
        activate(master);
    }
    QString text(const char* name) { return box(name)->text(); }
    QString label(const char* name) { return find<QLabel>(name)->text(); }
    // isVisible() is also false while the window around the frame is hidden, so the answer tells
    // about the frame only when the master is on screen.
    bool frame2Shown() { return controls().altFrame.isVisible(); }
};

// Stands in for a sale window that opened the master with F3 from its item box.
struct SaleItemBox : QWidget, ProductTaker {
    // Stays empty until a product is handed back, which lets a test read an empty text as no
    // hand-back.
    QString taken;
    // Starts false, so finding it true proves that the call came and asked for the frame to be
    // hidden.
    bool hidFrame = false;
    void takeProduct(const QString& name, bool hideProductFrame) override
    {
        taken = name;
        hidFrame = hideProductFrame;
    }
};

}  // namespace

TEST_F(ProductMaster, AProductWithTwoUnitsAConversionAndGstIsMadeByKeys)
{
    // With no product stored yet, the whole path from the code box to the save button is walked by
    // Enter alone, and the focus is checked along the way.
    openFromMenu();
    EXPECT_EQ(focusName(), "TXTCODE");
    EXPECT_EQ(text("TXTCODE"), "1") << "an empty table proposes code 1";
    EXPECT_EQ(text("TXTAL_YN"), "N");
    EXPECT_EQ(text("TXT_PD_TY"), "Y");
    EXPECT_FALSE(frame2Shown());

    enter();
    EXPECT_EQ(focusName(), "TXTNAME");
    type("Soap Cake");
    enter();
    type("5");  // opening stock: 5 boxes
    enter();
    type("500");
    enter();
    type("110");
    enter();
    EXPECT_EQ(focusName(), "TXT_MRP");
    type("120");
    enter();
    type("3401");
    enter();
    EXPECT_EQ(focusName(), "txttx");
    type("18");
    enter();  // leaving the tax box shows the split
    // The tax of 18 is halved into 9 and 9, while the third label carries the full 18.
    EXPECT_EQ(controls().cgst.text(), "9 %");
    EXPECT_EQ(controls().sgst.text(), "9 %");
    EXPECT_EQ(controls().igst.text(), "18 %");
    enter();  // no discount
    EXPECT_EQ(focusName(), "TXTUN");

    type("bo");
    EXPECT_EQ(highlighted(controls().units.list()), "BOX");
    enter();
    EXPECT_EQ(text("TXTUN"), "BOX");
    EXPECT_EQ(text("TXTAUN"), "BOX") << "the main unit is the alternate one until one is given";
    EXPECT_FALSE(controls().units.list()->isVisible());
    EXPECT_EQ(focusName(), "TXTAL_YN");

    // A capital Y opens the frame at the key press itself and moves the focus into it, with no
    // Enter needed.
    key(Qt::Key_Y, Qt::ShiftModifier);
    EXPECT_TRUE(frame2Shown());
    EXPECT_EQ(focusName(), "TXTAUN");
    // The box still holds the copied BOX, which has to go before the second unit can be typed.
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Backspace);
    type("p");
    enter();
    EXPECT_EQ(text("TXTAUN"), "PCS");
    // The factor starts at 1, so the second unit's opening stock first equals the main one: 5 x 1
    // = 5. The proposed type reads second unit over main unit.
    EXPECT_EQ(text("TXTCNVF"), "1");
    EXPECT_EQ(text("TXTCNV_TY"), "PCS/BOX");
    EXPECT_EQ(text("TXTALT_OP"), "5");
    EXPECT_EQ(entryCount(&controls().conversionTypes), 2);
    EXPECT_EQ(focusName(), "TXTCNVF");
    retype("12");
    enter();
    EXPECT_EQ(text("TXTALT_OP"), "60") << "12 pieces to the box, 5 boxes";
    EXPECT_EQ(focusName(), "TXTCNV_TY");
    enter();
    EXPECT_EQ(focusName(), "TXTALT_OP");
    enter();
    EXPECT_EQ(focusName(), "TXTBRAND");
    type("s");
    enter();
    EXPECT_EQ(text("TXTBRAND"), "Sunrise");
    EXPECT_EQ(focusName(), "TXTGROUP");
    type("o");
    enter();
    EXPECT_EQ(text("TXTGROUP"), "Oil");
    EXPECT_EQ(focusName(), "TXTREOD");
    type("2");
    enter();
    EXPECT_EQ(focusName(), "TXT_PD_TY");
    enter();
    EXPECT_EQ(focusName(), "Command1");
    enter();

    EXPECT_TRUE(shown().isEmpty()) << shown().join(", ").toStdString();
    // Fields count from 0: the tax 18 is at 4 and its halves at 16 and 17, the opening stock 5 is
    // at 5 and its 60 pieces at 13, HSN is at 15 and MRP at 19. The discount left empty is stored
    // as 0.
    EXPECT_EQ(productRows(),
              QStringList{"1|Soap Cake|Oil|110|18|5|0|BOX|Sunrise|2|PCS|12|PCS/BOX|60|500|3401|9|9|"
                          "Y|120"});
    // Opened from the menu: the window stays for the next product, keeping HSN and MRP.
    EXPECT_TRUE(master->isVisible());
    EXPECT_EQ(text("TXTCODE"), "2");
    EXPECT_EQ(text("TXTNAME"), "");
    EXPECT_EQ(text("TXTHSN"), "3401");
    EXPECT_EQ(text("TXT_MRP"), "120");
    EXPECT_EQ(focusName(), "TXTCODE");
}

// The MRP and HSN kept from the product saved last are selected whole when their box is entered,
// by Enter, Tab or a click: what the next product types replaces them, and Enter through them
// keeps them.
TEST_F(ProductMaster, TheKeptMrpAndHsnGiveWayToWhatTheNextProductTypes)
{
    // The first save leaves 12 and 3004 in the two boxes. The cases then vary only how a box is
    // entered and what is typed.
    openFromMenu();
    retypeIn("TXTNAME", "Rusk");
    retypeIn("TXT_MRP", "12");
    retypeIn("TXTHSN", "3004");
    fillPicks();
    press("Command1");
    ASSERT_TRUE(shown().isEmpty()) << shown().join(", ").toStdString();
    ASSERT_EQ(text("TXT_MRP"), "12");
    ASSERT_EQ(text("TXTHSN"), "3004");

    // The key pressed in the box before it, the same one in the Enter and the Tab order.
    const auto byKey = [this](Qt::Key k) {
        // The focus is put in the box just before the wanted one and the key does the move,
        // because calling setFocus() on the box itself would not show what Enter or Tab does.
        return [this, k](const char* name) {
            box(QString::fromLatin1(name) == "TXTHSN" ? "TXT_MRP" : "txtpr")->setFocus();
            key(k);
        };
    };
    // Had the text not been selected whole, typing 55 into a box holding 12 would leave a mix such
    // as 1255. The last case types nothing, so the kept 12 and 3004 must survive.
    const struct {
        const char* how;
        std::function<void(const char*)> enterBox;
        const char* typedMrp;
        const char* typedHsn;
        const char* mrp;
        const char* hsn;
    } cases[] = {
        {"Enter", byKey(Qt::Key_Return), "55", "3401", "55", "3401"},
        {"Tab", byKey(Qt::Key_Tab), "55", "3401", "55", "3401"},
        {"a click", [this](const char* name) { QTest::mouseClick(box(name), Qt::LeftButton); },
         "55", "3401", "55", "3401"},
        {"Enter through", byKey(Qt::Key_Return), "", "", "12", "3004"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Puts the kept values back by hand, since the case before may have left 55 and 3401 here.
        controls().mrp.setText("12");
        controls().hsn.setText("3004");
        c.enterBox("TXT_MRP");
        ASSERT_EQ(focusName(), "TXT_MRP");
        type(QString::fromLatin1(c.typedMrp));
        c.enterBox("TXTHSN");
        ASSERT_EQ(focusName(), "TXTHSN");
        type(QString::fromLatin1(c.typedHsn));
        EXPECT_EQ(text("TXT_MRP"), c.mrp);
        EXPECT_EQ(text("TXTHSN"), c.hsn);
    }

    // Typed by Enter, the next product stores what was typed.
    retypeIn("TXTNAME", "Soap");
    // Starting in the price box, each Enter enters the next box with its kept text selected, so 55
    // and 3401 replace what was there.
    controls().price.setFocus();
    enter();
    type("55");
    enter();
    type("3401");
    enter();
    fillPicks();
    press("Command1");
    ASSERT_TRUE(shown().isEmpty()) << shown().join(", ").toStdString();
    const QStringList rows = productRows();
    ASSERT_EQ(rows.size(), 2);
    const QStringList soap = rows.at(1).split(u'|');
    // Fields 15 and 19 of a row, counted from 0, are HSN and MRP.
    EXPECT_EQ(soap.value(15), "3401");
    EXPECT_EQ(soap.value(19), "55");
}

TEST_F(ProductMaster, AProductLoadedByItsCodeIsRepricedAndRenamedThroughTheBooks)
{
    seedTwoProducts();
    openFromMenu();
    loadCode("1");
    EXPECT_EQ(text("TXTNAME"), "Soap Cake");
    EXPECT_EQ(text("TXTUN"), "BOX");
    EXPECT_EQ(text("TXTAUN"), "PCS");
    EXPECT_EQ(text("TXTCNVF"), "12");
    EXPECT_EQ(text("TXTAL_YN"), "Y");
    EXPECT_EQ(controls().cgst.text(), "9 %");
    EXPECT_TRUE(frame2Shown());
    EXPECT_EQ(focusName(), "TXTAUN") << "a product with a second unit lands in its box";
    EXPECT_EQ(master->loadedName(), "Soap Cake");

    // Both the price and the name differ from the stored ones when UPDATE is pressed, so the row
    // cannot be found by the name now in the box.
    retypeIn("txtpr", "115");
    retypeIn("TXTNAME", "Soap Bar");
    press("Command2");
    EXPECT_EQ(shown(), QStringList{"DATA UPDATED"});
    EXPECT_EQ(productRows(),
              QStringList({"1|Soap Bar|Grocery|115|18|10|0|BOX|Sunrise|2|PCS|12|PCS/BOX|0|450|"
                           "1006|9|9|Y|50",
                           "2|Tea|Grocery|45|5|10|0|KG|Sunrise|2|KG|1| |0|450|1006|2.5|2.5|Y|50"}));
    // The rename has to reach the lines in every book too, or they would go on naming a product
    // that is no longer there.
    EXPECT_EQ(productNamesInBooks(), everyBookNames("Soap Bar,Tea"));
    // Cleared for the next product, with the next code.
    EXPECT_EQ(text("TXTNAME"), "");
    // Codes 1 and 2 are taken, so 3 is proposed.
    EXPECT_EQ(text("TXTCODE"), "3");
    EXPECT_EQ(master->loadedName(), "");
}

TEST_F(ProductMaster, ATakenNameOrCodeIsRefusedAndNothingChanges)
{
    seedTwoProducts();
    // Taken before any attempt, so each refusal can be compared with the untouched state.
    const QStringList rows = productRows();
    const QStringList books = productNamesInBooks();
    openFromMenu();

    // A new product under code 3 with the name of another, in other letters.
    loadCode("3");
    EXPECT_EQ(focusName(), "TXTNAME");
    // The stored name is Tea: names that differ only in the case of their letters count as the
    // same.
    type("tea");
    fillPicks();
    press("Command1");
    EXPECT_EQ(shown(), QStringList{"PRODUCT NAME ALREADY EXSIT"});
    EXPECT_EQ(productRows(), rows);

    // Soap's code under a new name: the code belongs to another product.
    loadCode("1");
    retypeIn("TXTNAME", "Coffee");
    press("Command1");
    // last() picks the newest message, as the refusal before this one has left its own.
    EXPECT_EQ(shown().last(), masters::kProductCodeTaken);
    EXPECT_EQ(focusName(), "TXTCODE");
    EXPECT_EQ(productRows(), rows);

    // Renaming soap to tea would merge the two products' lines.
    loadCode("1");
    retypeIn("TXTNAME", "TEA");
    press("Command2");
    EXPECT_EQ(shown().last(), "PRODUCT NAME ALREADY EXSIT");
    EXPECT_EQ(focusName(), "TXTNAME");
    EXPECT_EQ(productRows(), rows);
    EXPECT_EQ(productNamesInBooks(), books);
}

TEST_F(ProductMaster, UpdateChangesTheProductShownAndNoOther)
{
    seedTwoProducts();
    openFromMenu();
    loadCode("1");
    retypeIn("txtpr", "99");
    retypeIn("TXTNAME", "Soap Bar");
    press("Command2");
    EXPECT_EQ(shown(), QStringList{"DATA UPDATED"});
    // The price and name are read from the start of each row, so this shows that 99 went to soap
    // while Tea kept 45.
    EXPECT_TRUE(productRows().at(0).startsWith("1|Soap Bar|Grocery|99|"));
    EXPECT_TRUE(productRows().at(1).startsWith("2|Tea|Grocery|45|"));
    EXPECT_EQ(productNamesInBooks(), everyBookNames("Soap Bar,Tea"));

    // A code no product has: the boxes hold a new product, and UPDATE has nothing to change.
    loadCode("7");
    retypeIn("TXTNAME", "Green Tea");
    fillPicks();
    press("Command2");
    EXPECT_EQ(shown().last(), masters::kProductNotLoaded);
    EXPECT_TRUE(productRows().at(1).startsWith("2|Tea|"));
    EXPECT_EQ(productNamesInBooks(), everyBookNames("Soap Bar,Tea"));
    press("Command3");
    EXPECT_EQ(shown().last(), masters::kProductNotLoaded);
    EXPECT_EQ(productRows().size(), 2);
}

TEST_F(ProductMaster, DeleteRemovesTheProductShownAndProposesTheNextCode)
{
    seedTwoProducts();
    openFromMenu();
    loadCode("2");
    press("Command3");
    EXPECT_EQ(shown(), QStringList{"DATA DELETED"});
    ASSERT_EQ(productRows().size(), 1);
    EXPECT_TRUE(productRows().front().startsWith("1|Soap Cake|"));
    // Deleting removes the product's own row only; its name stays on the lines already in the
    // books.
    EXPECT_EQ(productNamesInBooks(), everyBookNames("Soap Cake,Tea")) << "the lines keep the name";
    // With only code 1 left, code 2 is proposed again.
    EXPECT_EQ(text("TXTCODE"), "2");
    EXPECT_EQ(focusName(), "TXTCODE");
}

TEST_F(ProductMaster, OpenedOnAPickedProductItShowsThatProductWithTheFrameHidden)
{
    seedTwoProducts();
    // Lower case on purpose: the product is still found, and loadedName() gives the stored
    // spelling, not the one asked for.
    master = ProductMasterWindow::open("soap cake");
    activate(master);
    EXPECT_EQ(text("TXTCODE"), "1");
    EXPECT_EQ(text("TXTNAME"), "Soap Cake");
    EXPECT_EQ(master->loadedName(), "Soap Cake") << "the stored name";
    EXPECT_EQ(text("TXTAL_YN"), "Y");
    // Here the frame stays hidden although the switch says Y, unlike loading the same product
    // through the code box, which shows the frame and puts the focus in it.
    EXPECT_FALSE(frame2Shown());
    EXPECT_EQ(focusName(), "TXTCODE");
    EXPECT_EQ(entryCount(controls().units.list()), 5);
    EXPECT_EQ(entryCount(controls().brands.list()), 2);
    EXPECT_EQ(entryCount(controls().groups.list()), 2);

    // Opened again while open: it comes forward as it is.
    EXPECT_EQ(ProductMasterWindow::open("Tea"), master);
    EXPECT_EQ(text("TXTNAME"), "Soap Cake");
}

TEST_F(ProductMaster, OpenedOnAPickedProductItsHsnAndRatesWaitForTheCodeBoxToBeLeft)
{
    seedTwoProducts();
    master = ProductMasterWindow::open("Tea");  // tax 5, HSN 1006
    activate(master);
    EXPECT_EQ(text("txttx"), "5");
    EXPECT_EQ(text("TXT_MRP"), "50");
    EXPECT_EQ(text("TXTHSN"), "") << "as the clearing left it";
    for (const char* rate : {"LBLCGSTP", "LBLSGSTP", "LBLIGSTP"})
        EXPECT_EQ(label(rate), "") << rate;
    ASSERT_EQ(focusName(), "TXTCODE");
    // Leaving the code box is what fills these in: HSN 1006, and the tax of 5 shown as 2.5, 2.5
    // and 5.
    enter();
    EXPECT_EQ(text("TXTHSN"), "1006");
    EXPECT_EQ(controls().cgst.text(), "2.5 %");
    EXPECT_EQ(controls().sgst.text(), "2.5 %");
    EXPECT_EQ(controls().igst.text(), "5 %");
}

TEST_F(ProductMaster, FindBringsBackTheStoredFigures)
{
    masters::ProductEntry oil = product("5", "Oil Tin");
    oil.altUnit = "LTR";
    // A fraction, so that a figure cut to a whole number on the way would show up.
    oil.altOpStock = "2.5";
    oil.stockItem = "N";
    ASSERT_EQ(masters::saveProduct(test::workingBooks(), oil).outcome, masters::Outcome::Done);
    openFromMenu();
    press("Command5");
    ASSERT_NO_FATAL_FAILURE(clickInSearch("Oil Tin"));
    EXPECT_EQ(text("TXTCODE"), "5");
    EXPECT_EQ(text("TXTNAME"), "Oil Tin");
    EXPECT_EQ(text("TXTALT_OP"), "2.5") << "not the whole number the pick carries";
    EXPECT_EQ(text("TXT_PD_TY"), "N");
    EXPECT_EQ(controls().igst.text(), "5 %");
    EXPECT_EQ(master->loadedName(), "Oil Tin");
    // Nothing is retyped before UPDATE, so the stored 2.5 must survive being loaded and written
    // back.
    press("Command2");
    EXPECT_EQ(shown(), QStringList{"DATA UPDATED"});
    // The two columns are joined into one text, 2.5 and N giving 2.5N. No WHERE is needed, as this
    // is the only product.
    EXPECT_EQ(file.scalar("SELECT DALT_OP_BAL || D_PD_TY FROM \"4SCHEEM\""), "2.5N");
}

TEST_F(ProductMaster, FiguresOfEightDigitsAreStoredAndBroughtBackAsTyped)
{
    // Each figure has eight digits, more than the six that Qt's default number formatting keeps;
    // 12345678 would turn into 1.23457e+07 there.
    const struct {
        const char* box;
        const char* column;
        const char* typed;
    } figures[] = {
        {"txtpr", "PRICE", "12345678"},    {"TXTOPBAL", "OP_BAL", "1234567.5"},
        {"TXTDISP", "SDISP", "12.345678"}, {"txttx", "TAX", "17.777777"},
        {"TXTREOD", "DRDL", "12345678"},
    };
    openFromMenu();
    retypeIn("TXTNAME", "Rice");
    for (const auto& f : figures)
        retypeIn(f.box, QString::fromLatin1(f.typed));
    fillPicks();
    press("Command1");
    EXPECT_TRUE(shown().isEmpty()) << shown().join(", ").toStdString();
    // Compared as numbers, since the database may write the same value in another form. The boxes
    // further down are compared as text.
    for (const auto& f : figures)
        EXPECT_EQ(
            file.scalar(QStringLiteral("SELECT %1 FROM \"4SCHEEM\"").arg(f.column)).toDouble(),
            QString::fromLatin1(f.typed).toDouble())
            << f.column;

    press("Command5");
    ASSERT_NO_FATAL_FAILURE(clickInSearch("Rice"));
    for (const auto& f : figures)
        EXPECT_EQ(text(f.box), f.typed) << f.box;
    // 17.777777 halved is 8.8888885, one digit longer than what was typed, and it must not be
    // rounded either.
    EXPECT_EQ(controls().cgst.text(), "8.8888885 %");
    EXPECT_EQ(controls().igst.text(), "17.777777 %");
}

TEST_F(ProductMaster, ANewProductGoesBackToTheEntryWindowThatAskedForIt)
{
    SaleItemBox sale;
    // The same object is passed twice because it is both the asking window and the taker of the
    // product.
    master = ProductMasterWindow::openFor(&sale, &sale, masters::ProductCallerId::Sale);
    // After these two calls the focus starts in TXTNAME, where a master opened from the menu
    // starts in TXTCODE.
    master->CLEAR_FIELDS();
    master->BILLGEON();
    activate(master);
    EXPECT_EQ(focusName(), "TXTNAME");
    type("Rusk");
    fillPicks();
    press("Command1");
    EXPECT_TRUE(shown().isEmpty()) << shown().join(", ").toStdString();
    EXPECT_EQ(sale.taken, "Rusk");
    EXPECT_TRUE(sale.hidFrame);
    // A deferred delete happens only when its event is delivered, and the test runs no event loop,
    // so it is delivered by hand before looking for the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ProductMasterWindow::find(), nullptr) << "the master closes after the hand-back";
}

TEST_F(ProductMaster, BroughtForwardByTheMenuTheMasterNoLongerHandsBack)
{
    SaleItemBox sale;
    master = ProductMasterWindow::openFor(&sale, &sale, masters::ProductCallerId::Sale);
    // The command finds the window already open and brings it forward without making a second one;
    // from then on the sale box is no longer the one to answer.
    ASSERT_EQ(runCommand("PDA"), CommandResult::Opened);
    EXPECT_EQ(ProductMasterWindow::find(), master);
    // Must be in place before the save, as a spy records only what is emitted after it is made.
    QSignalSpy unasked(master, &ProductMasterWindow::savedForNoWindow);
    activate(master);
    retypeIn("TXTNAME", "Rusk");
    fillPicks();
    press("Command1");
    EXPECT_TRUE(sale.taken.isEmpty());
    EXPECT_TRUE(master->isVisible()) << "it stays for the next product";
    ASSERT_EQ(unasked.size(), 1) << "and says which product it saved for no window";
    EXPECT_EQ(unasked[0][0].toString(), "Rusk");
}

TEST_F(ProductMaster, WithTheAskingWindowClosedTheMasterStaysForTheNextProduct)
{
    // Made on the heap so that it can be destroyed while the master is still open. The save must
    // then notice that its taker is gone and not call it.
    auto* sale = new SaleItemBox;
    master = ProductMasterWindow::openFor(sale, sale, masters::ProductCallerId::Sale);
    delete sale;
    activate(master);
    retypeIn("TXTNAME", "Rusk");
    fillPicks();
    press("Command1");
    EXPECT_TRUE(master->isVisible());
    // The table was empty, so Rusk took code 1 and the window has moved on to 2.
    EXPECT_EQ(text("TXTCODE"), "2");
}

TEST_F(ProductMaster, TheSwitchAndTheConversionTypeListWorkTheFrame)
{
    openFromMenu();
    controls().unit.setFocus();
    type("box");
    enter();
    type("y");
    EXPECT_EQ(text("TXTAL_YN"), "y") << "a small y stays small";
    EXPECT_TRUE(frame2Shown());
    EXPECT_EQ(focusName(), "TXTAUN");
    key(Qt::Key_Up);
    EXPECT_EQ(focusName(), "TXTAL_YN");
    enter();
    EXPECT_FALSE(frame2Shown()) << "Enter opens the frame on a capital Y only";
    EXPECT_EQ(focusName(), "TXTBRAND");

    controls().altYn.setFocus();
    // Down opens the frame whatever the switch holds; it still says a small y here.
    key(Qt::Key_Down);
    EXPECT_TRUE(frame2Shown());
    EXPECT_EQ(focusName(), "TXTAUN");
    retypeIn("TXTOPBAL", "2");
    takePiecesByTheDozen();
    // 2 boxes at 12 pieces each make 24.
    EXPECT_EQ(text("TXTALT_OP"), "24");
    EXPECT_EQ(focusName(), "TXTCNV_TY");
    type("x");  // any key opens the list of the two types
    QAbstractItemView* types = &controls().conversionTypes;
    ASSERT_TRUE(types->isVisible());
    EXPECT_EQ(focusName(), "CON_TY");
    EXPECT_EQ(entries(types), QStringList({"PCS/BOX", "BOX/PCS"}));
    key(Qt::Key_Down);
    enter();
    EXPECT_EQ(text("TXTCNV_TY"), "BOX/PCS");
    EXPECT_FALSE(types->isVisible());
    // With the type turned round the factor divides: 2 / 12, shown to 15 significant digits.
    EXPECT_EQ(text("TXTALT_OP"), "0.166666666666667");
    EXPECT_EQ(focusName(), "TXTALT_OP");
    key(Qt::Key_Up);
    EXPECT_EQ(focusName(), "TXTALT_OP") << "the arrows do not leave this box";
}

// Tab visits the column, the buttons but LIST, the frame's four boxes while it is shown, then
// LIST; it types nothing, so it neither works the switch nor opens the conversion-type list.
TEST_F(ProductMaster, TabGoesThroughTheColumnTheButtonsAndTheShownFrameWithoutTypingIntoThem)
{
    openFromMenu();
    retypeIn("TXTNAME", "Soap Cake");
    controls().unit.setFocus();
    type("box");
    enter();
    type("Y");
    ASSERT_TRUE(frame2Shown());
    takePiecesByTheDozen();
    ASSERT_EQ(focusName(), "TXTCNV_TY");
    // The walk starts on the switch, so the first Tab must land in TXTBRAND and not step into the
    // frame, although the frame is shown.
    controls().altYn.setFocus();
    const QStringList expected = {"TXTBRAND", "TXTGROUP",  "TXTREOD",   "TXT_PD_TY", "Command1",
                                  "Command2", "Command3",  "Command4",  "Command5",  "TXTAUN",
                                  "TXTCNVF",  "TXTCNV_TY", "TXTALT_OP", "Command6"};
    QStringList walked;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        key(Qt::Key_Tab);
        walked << focusName();
    }
    EXPECT_EQ(walked, expected);
    EXPECT_TRUE(frame2Shown()) << "Tab through the switch is no key typed into it";
    EXPECT_FALSE(controls().conversionTypes.isVisible()) << "nor into the conversion type";
    // Passing through the boxes, pick boxes included, must leave each text as it was.
    EXPECT_EQ(text("TXTCNV_TY"), "PCS/BOX");
    EXPECT_EQ(text("TXTAL_YN"), "Y");
    EXPECT_EQ(text("TXTNAME"), "Soap Cake");
    EXPECT_EQ(text("TXTUN"), "BOX");
    EXPECT_EQ(text("TXTAUN"), "PCS");
}

TEST_F(ProductMaster, EveryBoxOpensLightVioletThePickBoxesToo)
{
    openFromMenu();
    // All but the code box, which has the focus as the window opens.
    for (const char* name :
         {"TXTNAME", "TXTOPBAL", "TXT_OP_AMT", "txtpr", "TXT_MRP", "TXTHSN", "txttx", "TXTDISP",
          "TXTUN", "TXTAL_YN", "TXTAUN", "TXTCNVF", "TXTCNV_TY", "TXTALT_OP", "TXTBRAND",
          "TXTGROUP", "TXTREOD", "TXT_PD_TY"})
        EXPECT_EQ(FocusPaint::colour(box(name)), QColor(192, 192, 255)) << name;
}

TEST_F(ProductMaster, EscWithTheBrandListOpenHidesItAndStillAsks)
{
    openFromMenu();
    controls().brand.setFocus();
    type("s");
    ASSERT_TRUE(controls().brands.list()->isVisible());
    // The answer is set before the key, because the question is asked and answered while Esc is
    // being handled.
    messages->answer(false);
    key(Qt::Key_Escape);
    EXPECT_EQ(shown(), QStringList{"DO WANT TO QUIT "});
    EXPECT_TRUE(master->isVisible());
    EXPECT_EQ(focusName(), "TXTBRAND");
    // The list closes without taking its highlighted entry, so the box keeps the typed s and does
    // not become Sunrise.
    EXPECT_EQ(text("TXTBRAND"), "s");

    messages->answer(true);
    controls().price.setFocus();
    key(Qt::Key_Escape);
    EXPECT_FALSE(master->isVisible());
}

TEST_F(ProductMaster, ChecksRefuseWhatIsMissingBeforeAnyWrite)
{
    openFromMenu();
    retypeIn("TXTNAME", "Rusk");
    press("Command1");
    EXPECT_EQ(shown(), QStringList{"UNIT IS NOT mentioned"});
    EXPECT_EQ(focusName(), "TXTUN");
    EXPECT_EQ(text("txtpr"), "0") << "the empty figures are shown as the save takes them";
    fillPicks();
    // A small y is refused: the check wants a capital Y or N.
    retypeIn("TXT_PD_TY", "y");
    press("Command1");
    EXPECT_EQ(shown().last(), "STOCK ITEM MUST BE Y/N");
    EXPECT_EQ(focusName(), "TXT_PD_TY");
    // With the units picked and the stock switch set to N, the earlier checks pass, so the bad
    // price alone stops this save.
    retypeIn("txtpr", "12abc");
    retypeIn("TXT_PD_TY", "N");
    press("Command1");
    EXPECT_TRUE(shown().last().startsWith("ERROR")) << shown().last().toStdString();
    EXPECT_TRUE(productRows().isEmpty());
}

TEST_F(ProductMaster, ANewUnitFromTheUnitMasterComesBackIntoBothUnitBoxes)
{
    openFromMenu();
    controls().unit.setFocus();
    key(Qt::Key_F3);
    EXPECT_NE(CodeMasterWindow::find(masters::CodeMaster::Unit), nullptr);
    // Called directly, in place of a save in the unit master. UnitBox::Main fills the second unit
    // box too, as picking a main unit does.
    master->unitSaved("DOZ", UnitBox::Main);
    EXPECT_EQ(text("TXTUN"), "DOZ");
    EXPECT_EQ(text("TXTAUN"), "DOZ");
    // The new unit goes to the end of both lists and is not sorted in.
    EXPECT_EQ(lastEntry(controls().units.list()), "DOZ");
    EXPECT_EQ(lastEntry(controls().altUnits.list()), "DOZ");
    master->brandNameSaved("Dawn");
    EXPECT_EQ(text("TXTBRAND"), "Dawn");
    master->productGroupSaved("Bakery");
    EXPECT_EQ(text("TXTGROUP"), "Bakery");
}

TEST_F(ProductMaster, TypingNarrowsTheUnitListAndEnterTakesTheNameAsStored)
{
    openFromMenu();
    controls().unit.setFocus();
    enter();  // the first Enter in the empty box only opens the list
    ASSERT_TRUE(controls().units.list()->isVisible());
    EXPECT_EQ(highlighted(controls().units.list()), "BOX");
    EXPECT_EQ(focusName(), "TXTUN");
    type("k");
    EXPECT_EQ(highlighted(controls().units.list()), "KG");
    // A letter that no unit continues with is dropped, so the box still reads k and gs completes
    // it to kgs, which is taken as the stored KGS.
    type("x");  // no unit goes on so
    EXPECT_EQ(text("TXTUN"), "k");
    type("gs");
    EXPECT_EQ(highlighted(controls().units.list()), "KGS");
    enter();
    EXPECT_EQ(text("TXTUN"), "KGS");
    EXPECT_EQ(text("TXTAUN"), "KGS");
    EXPECT_FALSE(controls().units.list()->isVisible());
    EXPECT_EQ(focusName(), "TXTAL_YN");

    // Down in the brand box steps into its list on the second entry.
    controls().brand.setFocus();
    key(Qt::Key_Down);
    EXPECT_EQ(focusName(), "BLIST");
    // Rows count from 0. Row 1 is Sunrise although it was added first, so the list has its own
    // order.
    EXPECT_EQ(highlightedRow(controls().brands.list()), 1);
    enter();
    EXPECT_EQ(text("TXTBRAND"), "Sunrise");
    EXPECT_EQ(focusName(), "TXTGROUP");
}

TEST_F(ProductMaster, TheFirstEnterInAnEmptyBrandGroupOrSecondUnitBoxOpensItsListOncePerRun)
{
    const struct {
        const char* box;
        const char* list;
        const char* next;  // where Enter goes once the list was opened by Enter
    } boxes[] = {{"TXTBRAND", "BLIST", "TXTGROUP"},
                 {"TXTGROUP", "GLIST", "TXTREOD"},
                 {"TXTAUN", "AULIST", "TXTBRAND"}};
    // The second unit box sits in a frame that starts hidden, and a hidden box cannot take the
    // focus, so the frame is opened first.
    const auto reach = [this](const char* name) {
        if (QString::fromLatin1(name) == QLatin1String("TXTAUN")) {
            controls().altYn.setFocus();
            key(Qt::Key_Down);  // shows the second unit's frame
        }
        box(name)->setFocus();
    };
    // Each box has its own first time: the brand list having opened does not stop the group list
    // from opening in the next round.
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.box);
        openFromMenu();
        reach(b.box);
        enter();
        EXPECT_TRUE(list(b.list)->isVisible());
        EXPECT_EQ(focusName(), b.box);
        // The close must be carried through to the delete, or the menu command would find the old
        // window and no new one would be made.
        master->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The window opened again: the box's list was opened once already in this run.
        openFromMenu();
        reach(b.box);
        enter();
        EXPECT_FALSE(list(b.list)->isVisible());
        EXPECT_EQ(focusName(), b.next);
        EXPECT_EQ(text(b.box), "") << "a fresh list has no current entry to take";
        master->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ProductMaster, APickedNameNoProductHasOpensEmptyWithoutACode)
{
    // No code is proposed here, unlike opening from the menu on an empty table, which proposes 1.
    // The pick lists are filled all the same.
    master = ProductMasterWindow::open("Nothing Such");
    activate(master);
    EXPECT_EQ(text("TXTCODE"), "");
    EXPECT_EQ(text("TXTNAME"), "");
    EXPECT_EQ(master->loadedName(), "");
    EXPECT_EQ(entryCount(controls().units.list()), 5);
}
