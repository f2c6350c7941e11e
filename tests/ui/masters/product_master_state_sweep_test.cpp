// What the product master shows after each thing the shop does to it: opened for a new
// product, opened on a stored one or on a name no product has, the code box left on a stored
// code or a new one, a product picked with FIND, SAVE, UPDATE and DELETE, Esc answered No, and
// the return from the unit, brand-name and group masters that F3 opened. Each box's text,
// whether it takes keys, whether it is shown, and where the cursor stands.
#include "engine/masters/product.h"
#include "master_window_fixture.h"
#include "support/code_masters.h"
#include "support/control_states.h"
#include "support/products.h"
#include "support/typed_controls.h"
#include "support/working_books.h"
#include "ui/masters/code_master_window.h"
#include "ui/masters/product_master_window.h"
#include "ui/masters/search_dialog.h"
#include "ui/shell/menu_tree.h"

#include <QGroupBox>
#include <QListWidget>

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;

namespace {

class ProductMasterStateSweep : public MasterWindowTest {
protected:
    ProductMasterWindow::Controls controls() const
    {
        return controlsOf<ProductMasterWindow>(window);
    }
    ProductMasterWindow* master = nullptr;

    ProductMasterStateSweep()
    {
        addCodes(masters::CodeMaster::Unit, {"PCS", "BOX", "KG"});
        addCodes(masters::CodeMaster::BrandName, {"Sunrise"});
        // Soap by the box of 12 pieces at 18 %, tea by the kilogram at 5 %.
        masters::ProductEntry soap = product("1", "Soap Cake");
        soap.unit = "BOX";
        soap.altUnit = "PCS";
        soap.factor = "12";
        soap.convType = "PCS/BOX";
        soap.tax = "18";
        soap.hsn = "3401";
        soap.mrp = "60";
        soap.group = "Oil";
        EXPECT_EQ(masters::saveProduct(test::workingBooks(), soap).outcome, masters::Outcome::Done);
        masters::ProductEntry tea = product("2", "Tea");
        tea.group = "Rice";
        tea.stockItem = "N";
        EXPECT_EQ(masters::saveProduct(test::workingBooks(), tea).outcome, masters::Outcome::Done);
    }
    void openFromMenu()
    {
        ASSERT_EQ(runCommand("PDA"), CommandResult::Opened);
        master = ProductMasterWindow::find();
        ASSERT_NE(master, nullptr);
        activate(master);
    }
    void closeMaster()
    {
        Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProductMasterWindow::forgetListsOpened();
    }
    void loadCode(const QString& code)
    {
        controls().code.setFocus();
        retype(code);
        enter();
    }
    void press(const char* name)
    {
        button(name)->setFocus();
        enter();
    }
    void pickInSearch(const char* name)
    {
        press("Command5");
        SearchDialog* dialog = SearchDialog::find();
        ASSERT_NE(dialog, nullptr);
        activate(dialog);
        QListWidget* names = dialog->list();
        const auto items = names->findItems(QString::fromLatin1(name), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        QTest::mouseClick(names->viewport(), Qt::LeftButton, {},
                          names->visualItemRect(items.front()).center());
        activate(master);
    }
    QStringList texts() const { return boxTexts(kBoxes); }
    static constexpr const char* kBoxes[] = {
        "TXTCODE",   "TXTNAME", "TXTOPBAL", "TXT_OP_AMT", "txtpr",    "TXT_MRP",  "TXTHSN",
        "txttx",     "TXTDISP", "TXTUN",    "TXTAL_YN",   "TXTBRAND", "TXTGROUP", "TXTREOD",
        "TXT_PD_TY", "TXTAUN",  "TXTCNVF",  "TXTCNV_TY",  "TXTALT_OP"};
};

// The buttons, the hidden lists and the frame as an opening leaves them.
void expectOpened(const QWidget* w, const char* action)
{
    expectShows(w, action,
                {{"Command1", "SAVE"},
                 {"Command2", "UPDATE"},
                 {"Command3", "DELETE"},
                 {"Command4", "EXIT"},
                 {"Command5", "FIND"},
                 {"Command6", "LIST"},
                 {"Frame2", nullptr, kOn, kHidden},
                 {"ULIST", nullptr, kOn, kHidden},
                 {"BLIST", nullptr, kOn, kHidden},
                 {"GLIST", nullptr, kOn, kHidden},
                 {"LBLCGSTP", ""},
                 {"LBLSGSTP", ""},
                 {"LBLIGSTP", ""}});
}

// The boxes a clearing empties, as one table: every box but the code, the HSN, the MRP and the
// unit switch, which each row names, and the stock-item flag, which goes back to "Y".
std::vector<Shows> clearedBut(const char* code, const char* hsn, const char* mrp, const char* alYn)
{
    return {{"TXTCODE", code},
            {"TXTNAME", ""},
            {"TXTOPBAL", ""},
            {"TXT_OP_AMT", ""},
            {"txtpr", ""},
            {"TXT_MRP", mrp},
            {"TXTHSN", hsn},
            {"txttx", ""},
            {"TXTDISP", ""},
            {"TXTUN", ""},
            {"TXTAL_YN", alYn},
            {"TXTBRAND", ""},
            {"TXTGROUP", ""},
            {"TXTREOD", ""},
            {"TXT_PD_TY", "Y"},
            {"TXTAUN", "", kOn, kEither},
            {"TXTCNVF", "", kOn, kEither},
            {"TXTCNV_TY", "", kOn, kEither},
            {"TXTALT_OP", "", kOn, kEither},
            {"LBLCGSTP", ""},
            {"LBLSGSTP", ""},
            {"LBLIGSTP", ""}};
}

void expectRows(const QWidget* w, const char* action, const std::vector<Shows>& rows)
{
    for (const Shows& r : rows)
        expectShows(w, action, {r});
}

}  // namespace

// Each opening: from the menu the next code and nothing else but the switch "N" and the stock
// flag "Y"; on a stored product its figures with the HSN and the rates waiting for the code box
// to be left and the frame hidden even for two units; on a name no product has, no code.
TEST_F(ProductMasterStateSweep, EachOpeningShowsWhatItsOpenerNames)
{
    {
        SCOPED_TRACE("menu ADD");
        openFromMenu();
        expectRows(master, "menu ADD", clearedBut("3", "", "", "N"));
        expectOpened(master, "menu ADD");
        EXPECT_EQ(focusName(), "TXTCODE");
        EXPECT_EQ(master->windowTitle(), "PRODUCT MASTER");
        closeMaster();
    }
    {
        SCOPED_TRACE("the list on Soap Cake");
        master = ProductMasterWindow::open("Soap Cake");
        activate(master);
        expectShows(master, "Soap Cake",
                    {{"TXTCODE", "1"},
                     {"TXTNAME", "Soap Cake"},
                     {"TXTOPBAL", "10"},
                     {"TXT_OP_AMT", "450"},
                     {"txtpr", "45"},
                     {"TXT_MRP", "60"},
                     {"TXTHSN", ""},
                     {"txttx", "18"},
                     {"TXTDISP", "0"},
                     {"TXTUN", "BOX"},
                     {"TXTAL_YN", "Y"},
                     {"TXTBRAND", "Sunrise"},
                     {"TXTGROUP", "Oil"},
                     {"TXTREOD", "2"},
                     {"TXTAUN", "PCS", kOn, kEither},
                     {"TXTCNVF", "12", kOn, kEither},
                     {"TXTCNV_TY", "PCS/BOX", kOn, kEither},
                     {"TXTALT_OP", "0", kOn, kEither}});
        expectOpened(master, "Soap Cake");
        EXPECT_EQ(focusName(), "TXTCODE");
        closeMaster();
    }
    {
        SCOPED_TRACE("the list on Tea, one unit");
        master = ProductMasterWindow::open("Tea");
        activate(master);
        expectShows(master, "Tea",
                    {{"TXTCODE", "2"}, {"TXTNAME", "Tea"}, {"TXTUN", "KG"}, {"TXTAL_YN", "N"}});
        expectOpened(master, "Tea");
        closeMaster();
    }
    {
        SCOPED_TRACE("a name no product has");
        master = ProductMasterWindow::open("Nothing");
        activate(master);
        expectRows(master, "Nothing", clearedBut("", "", "", "N"));
        expectOpened(master, "Nothing");
        EXPECT_EQ(focusName(), "TXTCODE");
        closeMaster();
    }
}

// Leaving the code box: a stored product with two units fills every box, works out its rates,
// shows the frame and sends the cursor to the second unit; one with one unit leaves the frame
// hidden and goes on to the name; a code no product has empties all but the code, the HSN, the
// MRP and the switch.
TEST_F(ProductMasterStateSweep, LeavingTheCodeBoxShowsTheStoredProductOrEmptiesForANewOne)
{
    openFromMenu();
    loadCode("1");
    expectShows(master, "code 1",
                {{"TXTNAME", "Soap Cake"},
                 {"TXTHSN", "3401"},
                 {"TXT_MRP", "60"},
                 {"TXTAL_YN", "Y"},
                 {"TXTAUN", "PCS", kOn, kEither},
                 {"Frame2", nullptr, kOn, kShown},
                 {"LBLCGSTP", "9 %"},
                 {"LBLSGSTP", "9 %"},
                 {"LBLIGSTP", "18 %"}});
    EXPECT_EQ(focusName(), "TXTAUN");
    closeMaster();

    openFromMenu();
    loadCode("2");
    expectShows(master, "code 2",
                {{"TXTNAME", "Tea"},
                 {"TXTHSN", "1006"},
                 {"TXTAL_YN", "N"},
                 {"TXT_PD_TY", "N"},
                 {"Frame2", nullptr, kOn, kHidden},
                 {"LBLCGSTP", "2.5 %"},
                 {"LBLIGSTP", "5 %"}});
    EXPECT_EQ(focusName(), "TXTNAME");

    loadCode("77");
    expectRows(master, "code 77 after Tea", clearedBut("77", "1006", "50", "N"));
    EXPECT_EQ(master->loadedName(), "") << "an UPDATE now changes no earlier product";
}

// FIND: the picked product's figures, its rates, the cursor in the name box; the switch, the
// stock flag and the frame as they were.
TEST_F(ProductMasterStateSweep, AProductPickedWithFindFillsTheBoxesAndMovesToTheName)
{
    openFromMenu();
    ASSERT_NO_FATAL_FAILURE(pickInSearch("Soap Cake"));
    expectShows(master, "FIND Soap Cake",
                {{"TXTCODE", "1"},
                 {"TXTNAME", "Soap Cake"},
                 {"TXTOPBAL", "10"},
                 {"TXT_OP_AMT", "450"},
                 {"txtpr", "45"},
                 {"txttx", "18"},
                 {"TXTGROUP", "Oil"},
                 {"TXTDISP", "0"},
                 {"TXTUN", "BOX"},
                 {"TXTBRAND", "Sunrise"},
                 {"TXTREOD", "2"},
                 {"TXTAUN", "PCS", kOn, kEither},
                 {"TXTCNVF", "12", kOn, kEither},
                 {"TXTCNV_TY", "PCS/BOX", kOn, kEither},
                 {"TXTALT_OP", "0", kOn, kEither},
                 {"TXTHSN", "3401"},
                 {"TXT_MRP", "60"},
                 {"LBLCGSTP", "9 %"},
                 {"LBLSGSTP", "9 %"},
                 {"LBLIGSTP", "18 %"},
                 // The pick leaves the switch as the menu's opening set it.
                 {"TXTAL_YN", "N"},
                 {"Frame2", nullptr, kOn, kHidden}});
    EXPECT_EQ(focusName(), "TXTNAME");
}

// SAVE from the menu, UPDATE and DELETE: each empties the window for the next product and
// proposes the next code; SAVE and DELETE leave the cursor in the code box, UPDATE in the name
// box. The HSN, the MRP and the switch stay as they were; DELETE's clearing keeps them too.
TEST_F(ProductMasterStateSweep, SaveUpdateAndDeleteEmptyTheWindowForTheNextProduct)
{
    {
        SCOPED_TRACE("SAVE");
        openFromMenu();
        controls().name.setFocus();
        retype("Rusk");
        controls().mrp.setFocus();
        retype("12");
        controls().hsn.setFocus();
        retype("1905");
        controls().unit.setFocus();
        type("kg");
        enter();
        key(Qt::Key_Backspace);
        type("N");
        enter();
        type("s");
        enter();
        type("r");
        enter();
        messages->clear();
        press("Command1");
        ASSERT_TRUE(shown().isEmpty()) << shown().join(", ").toStdString();
        expectRows(master, "SAVE", clearedBut("4", "1905", "12", "N"));
        EXPECT_EQ(focusName(), "TXTCODE");
        EXPECT_TRUE(master->isVisible());
        closeMaster();
    }
    {
        SCOPED_TRACE("UPDATE");
        openFromMenu();
        loadCode("2");
        messages->clear();
        press("Command2");
        ASSERT_EQ(shown(), QStringList{"DATA UPDATED"});
        expectRows(master, "UPDATE", clearedBut("4", "1006", "50", "N"));
        EXPECT_EQ(focusName(), "TXTNAME");
        closeMaster();
    }
    {
        SCOPED_TRACE("DELETE");
        openFromMenu();
        loadCode("1");
        messages->clear();
        press("Command3");
        ASSERT_EQ(shown(), QStringList{"DATA DELETED"});
        expectRows(master, "DELETE", clearedBut("4", "3401", "60", "Y"));
        EXPECT_EQ(focusName(), "TXTCODE");
        closeMaster();
    }
}

// Esc answered No, in a box and on a button: every box as it was, the cursor where it stood.
TEST_F(ProductMasterStateSweep, EscAnsweredNoLeavesEveryBoxAsItWas)
{
    openFromMenu();
    loadCode("2");
    const QStringList before = texts();
    for (const char* from : {"TXTNAME", "txtpr", "TXTREOD", "Command1", "Command2", "Command4"}) {
        SCOPED_TRACE(from);
        find<QWidget>(from)->setFocus(Qt::TabFocusReason);
        messages->clear();
        messages->answer(false);
        key(Qt::Key_Escape);
        EXPECT_EQ(shown(), QStringList{"DO WANT TO QUIT "});
        EXPECT_TRUE(master->isVisible());
        EXPECT_EQ(texts(), before);
        EXPECT_EQ(focusName(), from);
    }
}

// Back from the master F3 opened, a new name saved there: the box that asked shows it, its list
// ends with it and is hidden, the cursor goes on as each master's return says.
TEST_F(ProductMasterStateSweep, TheReturnFromEachMasterOpenedByF3FillsTheBoxThatAsked)
{
    const struct {
        const char* box;
        masters::CodeMaster kind;
        const char* name;
        std::vector<const char*> filled;  // the boxes that show the name
        std::vector<const char*> lists;   // the lists that end with it, hidden
        const char* focus;
    } returns[] = {
        {"TXTUN",
         masters::CodeMaster::Unit,
         "DOZ",
         {"TXTUN", "TXTAUN"},
         {"ULIST", "AULIST"},
         "TXTAL_YN"},
        {"TXTBRAND", masters::CodeMaster::BrandName, "Dawn", {"TXTBRAND"}, {"BLIST"}, "TXTGROUP"},
        {"TXTGROUP",
         masters::CodeMaster::ProductGroup,
         "Bakery",
         {"TXTGROUP"},
         {"GLIST"},
         "TXTREOD"},
    };
    for (const auto& r : returns) {
        SCOPED_TRACE(r.box);
        openFromMenu();
        box(r.box)->setFocus();
        key(Qt::Key_F3);
        CodeMasterWindow* code = CodeMasterWindow::find(r.kind);
        ASSERT_NE(code, nullptr);
        activate(code);
        code->nameBox()->setFocus();
        type(QString::fromLatin1(r.name));
        code->saveButton()->setFocus(Qt::TabFocusReason);
        enter();
        EXPECT_FALSE(code->isVisible());
        activate(master);
        for (const char* b : r.filled)
            EXPECT_EQ(box(b)->text(), r.name) << b;
        for (const char* l : r.lists) {
            EXPECT_EQ(lastEntry(list(l)), r.name) << l;
            EXPECT_FALSE(list(l)->isVisible()) << l;
        }
        EXPECT_EQ(focusName(), r.focus);
        closeMaster();
    }
}
