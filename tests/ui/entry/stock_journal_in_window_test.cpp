// The stock-journal-in window driven by keys: opened from the menu, its entry types, the
// party, products by entry type, the grid and its dialogs, sundries, serials, the earlier
// journals, and the stored side (save with or without the challan posting, recall, delete).
#include "ui/entry/stock_journal_in_window.h"

#include "engine/db/database.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/doc_serials.h"
#include "engine/entry/entry_type_left.h"
#include "engine/masters/product_figures.h"
#include "print/fills/amount_words.h"
#include "print/fills/fee_receipt_print.h"
#include "print/fills/invoice_style.h"
#include "print/fills/sale_bill_print.h"
#include "print/pdf_words.h"
#include "support/code_masters.h"
#include "support/master_waits.h"
#include "support/stocked_serials.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/dialogs/pick_batch_dialog.h"
#include "ui/dialogs/price_discount_dialog.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/item_grid.h"
#include "ui/entry/open_document.h"
#include "ui/kit/date_box.h"
#include "ui/kit/grid.h"
#include "ui/kit/twips.h"
#include "ui/masters/product_master_window.h"
#include "ui/shell/menu_tree.h"

#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <functional>
#include <initializer_list>
#include <tuple>

namespace lekha::test {
namespace {

using ui::Grid;
using ui::StockJournalInWindow;

class StockJournalEntry : public EntryWindowTest {
protected:
    StockJournalInWindow* journal = nullptr;

    StockJournalEntry()
    {
        test::session().USER_TYPE = QStringLiteral("ADM");
        test::settings().D_flex = 4;
        test::settings().D_BL_TX_SHOW = 0;
        test::settings().D_Sale_un = 0;
        test::settings().D_batch_w_s = 0;
        test::settings().D_CH_RM = 0;
        // The data file comes with CASH and the accounts the postings use.
        for (const char* name : {"ALPHA TRADERS", "CITY MART", "GAMMA AND SONS"})
            addAccount(name, "Sundry Creditors");
    }

    void addProduct(const QString& name, double price = 200, const char* unit = "KG",
                    double factor = 0.5)
    {
        const auto held = masters::productByName(test::workingBooks(), name);
        ASSERT_TRUE(held) << held.error().toStdString();
        if (*held)
            return;
        // The name's first three letters, or the code the master proposes once they are taken.
        const auto taken = masters::productByCode(test::workingBooks(), name.left(3));
        ASSERT_TRUE(taken) << taken.error().toStdString();
        MadeProduct p = *taken ? nextProduct("") : madeProduct(name.left(3), name);
        p.name = name;
        p.price = price;
        p.discount = 10;
        p.tax = 18;
        p.unit = QString::fromLatin1(unit);
        p.altUnit = QStringLiteral("PCS");
        p.factor = factor;
        p.convType = QStringLiteral("PCS/KG");
        p.mrp = 250;
        p.reorder = 5;
        p.hsn = QStringLiteral("1006");
        test::addProduct(p);
    }
    // Products in KG at 5 % tax: each name with its price and discount %.
    static void addKiloProducts(std::initializer_list<std::tuple<const char*, double, double>> rows)
    {
        for (const auto& [name, price, discount] : rows) {
            MadeProduct p = nextProduct(name);
            p.price = price;
            p.discount = discount;
            p.tax = 5;
            p.unit = QStringLiteral("KG");
            test::addProduct(p);
        }
    }
    void openJournal() { journal = openEntry<StockJournalInWindow>(); }
    const entry::Document& doc() const { return journal->document(); }
    // The entry type typed into its box and taken with Enter.
    void takeType(const QString& typed)
    {
        ctl().type->setFocus();
        keys(typed);
        enter();
    }
    // On row `row` of the items: Enter opens the product box, `typed` finds the product.
    void takeProduct(int row, const QString& typed)
    {
        onItems(row, 1);
        takeThroughBox(typed);
    }
    // A stored journal of CITY MART: 10 Rice at 100 under SGST, 400 paid in cash.
    void storeJournal(qint64 number)
    {
        addProduct("Rice", 100);
        entry::Line l = typedLine(QStringLiteral("Rice"), 10, 100);
        l.BATCH = QStringLiteral("R1");
        l.IST_UNIT = QStringLiteral("KG");
        entry::Document d = todays(number, QStringLiteral("CITY MART"), {l});
        d.payments = {{"CASH", 400, "Cash in Hands"}};
        storeDocument(entry::kStockInKind, d);
    }
    void recall(qint64 number) { journal = recallEntry<StockJournalInWindow>(number); }
    // The cell editor on DESCRIPTION of `row`, empty: the mouse left it open there.
    void editorOnDescription(int row)
    {
        onItems(row, 2);
        keys("x");
        onItems(row, 1);
        ctl().items.editor->setFocus();
        key(Qt::Key_Backspace);
    }
};

TEST_F(StockJournalEntry, TheMenuOpensTheJournalForTheNextNumber)
{
    storeJournal(41);
    addAccount("SHOP RENT", "Income(Revenue)");
    // The stored bill shown and closed first: the menu's ADD still draws the next number.
    ASSERT_NE(ui::openDocument(entry::kStockInKind, 41), nullptr);
    ui::Windows::closeAll();
    ASSERT_EQ(ui::runCommand("STAD"), ui::CommandResult::Opened);
    journal = ui::Windows::find<StockJournalInWindow>();
    ASSERT_NE(journal, nullptr);
    activate(journal);
    EXPECT_EQ(journal->windowTitle(), "STOCK JOURNAL ENTRY SYSTEM");
    EXPECT_EQ(journal->objectName(), "FRMST_J");
    EXPECT_EQ(ctl().number->text(), "42");
    EXPECT_FALSE(ctl().number->isEnabled());
    EXPECT_EQ(focusName(), "txtdt");
    EXPECT_EQ(ctl().date->dateText(), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_EQ(oneBoxCtl().numberCaption->text(), "SL No.");
    EXPECT_EQ(oneBoxCtl().typeCaption->text(), "ENTRY TYPE");
    EXPECT_EQ(oneBoxCtl().partyBillCaption->text(), "PARTY BILL NO");
    const QStringList heads{"DESCRIPTION", "M R P", "SERIAL NO", "QTY.", "UNIT", "RATE",
                            "AMOUNT",      "IGST",  "FREE",      "CGST", "SGST"};
    for (int c = 1; c <= 11; ++c)
        EXPECT_EQ(cell(0, c), heads[c - 1]) << c;
    EXPECT_EQ(cell(104, 0), "104");
    EXPECT_EQ(entries(ctl().types), QStringList({"OPENING BALANCE", "CHALLAN"})) << "CCAT is empty";
    EXPECT_EQ(entries(ctl().payModes), QStringList({"  ", "CASH"}));
    EXPECT_TRUE(entries(ctl().names).contains("CITY MART"));
    EXPECT_FALSE(entries(ctl().names).contains("SHOP RENT")) << "no Income(Revenue) account";
    for (const char* hidden : {"List1", "List2", "tlist", "wlist", "SUNDLIST"})
        EXPECT_FALSE(list(hidden)->isVisible()) << hidden;
}

TEST_F(StockJournalEntry, TheItemGridsFirstFocusStandsOnTheFirstProductCell)
{
    openJournal();
    ctl().items.grid->setFocus();
    EXPECT_EQ(ctl().items.grid->row(), 1);
    EXPECT_EQ(ctl().items.grid->col(), 1);
}

TEST_F(StockJournalEntry, ItTakesItsSizeAndItsGridsTheirWidths)
{
    openJournal();
    EXPECT_EQ(journal->frameGeometry().size(), ui::pxSize(20500, 11000));
    expectOneBoxGridWidths(1500);
}

TEST_F(StockJournalEntry, TheEntryTypeIsTheJournalsAndSetsItsTaxPath)
{
    addCodes(masters::CodeMaster::SaleType, {"IGST INTER", "SGST LOCAL"});
    struct Case {
        const char* keys;  // typed into the empty box; "" : Enter opens the list, Enter takes
        const char* taken;
        const char* first;  // the tax summary's headings
        const char* second;
    };
    for (const Case& c :
         {Case{"", "IGST INTER", "IGST", ""}, Case{"ch", "CHALLAN", "CGST", "SGST"},
          Case{"op", "OPENING BALANCE", "CGST", "SGST"}, Case{"s", "SGST LOCAL", "CGST", "SGST"}}) {
        SCOPED_TRACE(c.keys);
        entry::leaveEntryType(QString());  // each on a program just started
        openJournal();
        ctl().type->setFocus();
        if (QString(c.keys).isEmpty()) {
            enter();
            EXPECT_TRUE(ctl().types->isVisible());
            EXPECT_EQ(focusName(), "txtclp");
        }
        keys(QString::fromLatin1(c.keys));
        enter();
        EXPECT_EQ(doc().header.saleType, c.taken);
        EXPECT_EQ(ctl().type->text(), c.taken);
        EXPECT_EQ(ctl().summary.firstTax->text(), c.first);
        EXPECT_EQ(ctl().summary.secondTax->text(), c.second);
        EXPECT_EQ(focusName(), "TXTNAME");
        EXPECT_FALSE(ctl().types->isVisible());
        ui::Windows::closeAll();
    }

    // "CHALLAN" picked in the list is the same as typed.
    openJournal();
    takeType("ig");
    ctl().type->setFocus();
    for (int i = 0; i < 10; ++i)
        key(Qt::Key_Backspace);
    keys("c");
    ctl().types->setFocus();
    enter();
    EXPECT_EQ(doc().header.saleType, "CHALLAN");
    EXPECT_EQ(ctl().summary.firstTax->text(), "CGST");
    EXPECT_EQ(ctl().summary.secondTax->text(), "SGST");

    // Typed and left without a type taken: the box shows the journal's type again.
    ctl().type->setFocus();
    for (int i = 0; i < 7; ++i)
        key(Qt::Key_Backspace);
    keys("o");
    key(Qt::Key_Up);
    EXPECT_EQ(focusName(), "TXTNAME");
    EXPECT_EQ(ctl().type->text(), "CHALLAN");
    EXPECT_EQ(doc().header.saleType, "CHALLAN");
}

TEST_F(StockJournalEntry, ThePartyIsFoundByWhatItHoldsAndTakenWithItsWholeRow)
{
    openJournal();
    ctl().party.name->setFocus();
    keys("ma");
    EXPECT_EQ(highlighted(ctl().names), "CITY MART") << "the first holding ma";
    keys("z");
    EXPECT_EQ(ctl().party.name->text(), "ma") << "no name holds maz";
    EXPECT_EQ(highlighted(ctl().names), "CITY MART");
    enter();
    const entry::Party& p = doc().party;
    EXPECT_EQ(p.name, "CITY MART");
    EXPECT_EQ(p.PARTY_GSTIN, "GST-CIT");
    EXPECT_EQ(p.PARTY_MOBILE, "98450");
    EXPECT_EQ(ctl().party.address[0]->text(), "CITY MART HOUSE");
    EXPECT_EQ(ctl().party.address[2]->text(), "TOWN");
    EXPECT_FALSE(ctl().names->isVisible());
    EXPECT_EQ(focusName(), "MF2");
    EXPECT_EQ(ctl().items.grid->row(), 1);
    EXPECT_EQ(ctl().items.grid->col(), 1);

    ctl().code->setFocus();
    keys("GAMMA AND SONS");
    enter();
    EXPECT_EQ(doc().party.name, "GAMMA AND SONS");
    EXPECT_EQ(doc().party.PARTY_GSTIN, "GST-GAM") << "the code box takes the whole row too";
    EXPECT_EQ(ctl().party.address[0]->text(), "GAMMA AND SONS HOUSE");
    EXPECT_EQ(focusName(), "MF2");
}

// A new account saved from F3 is stored; the master then clears itself for the next account
// and the journal's boxes keep what they held (the one-box windows' table holds it).
TEST_F(StockJournalEntry, F3SavesTheNewAccountAndTheJournalKeepsItsBoxes)
{
    struct Case {
        const char* from;
        const char* name;
        const char* group;  // typed into the master's group box
        const char* stored;
    };
    for (const Case& c : {Case{"TXTNAME", "DELTA AGENCIES", "sun", "Sundry Creditors"},
                          Case{"TXTPAYMOD", "HDFC Bank", "ban", "Bank Accounts"}}) {
        SCOPED_TRACE(c.from);
        openJournal();
        const QString before = box(c.from)->text();
        box(c.from)->setFocus();
        key(Qt::Key_F3);
        ASSERT_NO_FATAL_FAILURE(saveNewAccount(c.name, c.group));
        EXPECT_EQ(stored("AC_GROUP", c.name).toString(), c.stored);
        activate(journal);
        EXPECT_EQ(box(c.from)->text(), before);
        ui::Windows::closeAll();
    }
}

TEST_F(StockJournalEntry, AProductTakesItsPriceLessDiscountAndTheRatesOfTheEntryType)
{
    addCodes(masters::CodeMaster::SaleType, {"IGST INTER", "SGST LOCAL", "igst low"});
    addProduct("Rice");
    struct Case {
        const char* keys;  // typed into the entry type
        const char* type;
        qint16 taxShown;  // D_BL_TX_SHOW
        const char* igst;
        const char* cgst;
        const char* hsn;
    };
    for (const Case& c :
         {Case{"s", "SGST LOCAL", 0, "18", "9", "1006"},
          Case{"i", "IGST INTER", 0, "18", "9", "1006"}, Case{"c", "CHALLAN", 1, "0", "0", " "},
          Case{"igst l", "igst low", 1, "0", "0", " "}}) {
        SCOPED_TRACE(c.type);
        test::settings().D_BL_TX_SHOW = c.taxShown;
        entry::leaveEntryType(QString());  // each on a program just started
        openJournal();
        takeType(QString::fromLatin1(c.keys));
        ASSERT_EQ(doc().header.saleType, c.type);
        takeProduct(1, "ri");
        EXPECT_EQ(cell(1, 1), "Rice");
        EXPECT_EQ(cell(1, 2), "250") << "the M R P cell";
        EXPECT_EQ(cell(1, 5), "KG");
        EXPECT_EQ(cell(1, 6), "180") << "price 200 less its 10 %, as the fill writes it";
        EXPECT_EQ(cell(1, 7), "0");
        EXPECT_EQ(cell(1, 8), c.igst);
        EXPECT_EQ(cell(1, 10), c.cgst);
        EXPECT_EQ(cell(1, 11), c.cgst);
        const entry::Line& l = doc().lines[0];
        EXPECT_EQ(l.HSN_CODE, c.hsn);
        EXPECT_EQ(l.PACKING, "1X0.5 KG");
        EXPECT_EQ(ctl().items.grid->col(), 4) << "D_flex 4: on to QTY.";
        ui::Windows::closeAll();
    }
}

TEST_F(StockJournalEntry, TheGridKeepsItsLinesInOrderAndHandsALineToItsDialogs)
{
    addProduct("Rice");
    addProduct("Sugar", 50, "BOX", 12);
    openJournal();
    messages->clear();
    onItems(3, 1);
    keys("r");
    EXPECT_EQ(shown(), QStringList{"INVALID SL.NO1"}) << "row 2 holds no product";
    EXPECT_EQ(ctl().items.grid->row(), 2);
    EXPECT_FALSE(ctl().items.productFrame->isVisible());

    takeProduct(1, "ri");
    takeProduct(2, "su");
    struct Case {
        qint16 batchFirst;  // D_batch_w_s
        bool inStock;       // Rice has a batch in stock
        const char* shown;  // the dialog UNIT Enter shows
    };
    for (const Case& c :
         {Case{0, true, "FRMDIS"}, Case{1, false, "FRMBATCH"}, Case{1, true, "FRMITMRP"}}) {
        SCOPED_TRACE(c.shown);
        test::settings().D_batch_w_s = c.batchFirst;
        file.exec("DELETE FROM \"4SCHEEMS\"");
        if (c.inStock)
            addPricedBatch({QStringLiteral("Rice"), QStringLiteral("B7"), 4});
        onItems(1, 5);
        enter();
        QWidget* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == c.shown)
                dialog = w;
        ASSERT_NE(dialog, nullptr);
        if (auto* batch = dialog->findChild<QLineEdit*>("TXTBATCH")) {
            EXPECT_EQ(batch->text(), "") << "the line has no batch";
        }
        EXPECT_EQ(ctl().items.grid->col(), 5);
        dialog->close();
        activate(journal);
    }

    onItems(1, 4);
    key(Qt::Key_F7);
    EXPECT_EQ(cell(1, 1), "Sugar") << "the later line moves up";
    EXPECT_EQ(ctl().items.grid->row(), 1) << "Sugar has no amount yet: the totals stop on it";
    EXPECT_EQ(ctl().items.grid->col(), 7);
    EXPECT_EQ(cell(2, 1), "");
    EXPECT_EQ(cell(104, 1), "");
    EXPECT_EQ(doc().lineCount(), 1);
}

// Enter on QTY. checks the quantity against the stock the label shows, unless the setting
// NEGATIVE STOCK BILLING lets it pass; the line entry box takes any quantity.
TEST_F(StockJournalEntry, EnterOnQtyRefusesAQuantityAboveTheStockShown)
{
    addProduct("Rice", 100);
    storeDocument(entry::kStockInKind, todays(1, QStringLiteral("CITY MART"),
                                              {typedLine(QStringLiteral("Rice"), 5, 100)}));
    const struct {
        qint16 d_n_stock_bill;
        const char* qty;
        bool refused;
    } cases[] = {{0, "6", true}, {0, "5", false}, {1, "6", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.d_n_stock_bill) + " " + c.qty);
        test::settings().d_n_stock_bill = c.d_n_stock_bill;
        openJournal();
        takeType("c");
        takeProduct(1, "ri");
        EXPECT_EQ(ctl().items.stock->text(), "STOCK   5");
        onItems(1, 4);
        messages->clear();
        keys(QString::fromLatin1(c.qty));
        enter();
        EXPECT_TRUE(shown().isEmpty()) << "the line entry box takes any quantity";
        EXPECT_EQ(items()->col(), 5);
        onItems(1, 4);
        enter();
        EXPECT_EQ(shown(), c.refused ? QStringList{"QTY MUST BE LESS THAN OR EQUAL TO STOCK"}
                                     : QStringList{});
        EXPECT_EQ(items()->col(), c.refused ? 2 : 5) << "refused: back to M R P";
        EXPECT_EQ(focusName(), "MF2");
        EXPECT_EQ(doc().lines[0].QTY, QString::fromLatin1(c.qty).toDouble()) << "the line kept";
        ui::Windows::closeAll();
    }
}

TEST_F(StockJournalEntry, F7OnAFullGridTakesOutOneLineAndEmptiesTheLastRow)
{
    std::vector<entry::Line> lines;
    for (int i = 1; i <= 104; ++i) {
        const QString name = QStringLiteral("Item %1").arg(i, 3, 10, QLatin1Char('0'));
        addProduct(name, 10);
        lines.push_back(typedLine(name, i, 10));
    }
    storeDocument(entry::kStockInKind, todays(1, QStringLiteral("CITY MART"), lines));
    for (const int row : {50, 104}) {
        SCOPED_TRACE(row);
        recall(1);
        ASSERT_EQ(doc().lineCount(), 104);
        onItems(row, 4);
        key(Qt::Key_F7);
        EXPECT_EQ(doc().lineCount(), 103);
        EXPECT_EQ(cell(49, 1), "Item 049");
        EXPECT_EQ(cell(50, 1), row == 50 ? "Item 051" : "Item 050");
        EXPECT_EQ(cell(103, 1), row == 50 ? "Item 104" : "Item 103");
        // A line moved up by F7 keeps its cells' texts as they stood.
        EXPECT_EQ(cell(103, 4), row == 50 ? "104.00" : "103.00");
        EXPECT_EQ(cell(49, 7), "490.00");
        for (int c = 1; c <= 11; ++c)
            EXPECT_EQ(cell(104, c), "") << c;
        EXPECT_EQ(cell(104, 0), "104");
        // The cursor stands where the totals stop: the first row without an amount.
        EXPECT_EQ(ctl().items.grid->row(), 104);
        EXPECT_EQ(ctl().items.grid->col(), 7);
        ui::Windows::closeAll();
    }
}

TEST_F(StockJournalEntry, TheCellEditorTakesAQuantityWithDigitsOnlyAndFindsAProductAnywhere)
{
    addCodes(masters::CodeMaster::SaleType, {"SGST LOCAL"});
    addProduct("Rice");
    addKiloProducts({{"CASHEW", 900, 0}, {"GUM", 40, 10}, {"SUGAR", 45, 0}});
    openJournal();
    takeType("s");
    for (int row = 1; row <= 3; ++row)
        takeProduct(row, "ri");
    struct Case {
        const char* typed;
        const char* shows;  // the QTY. cell afterwards
        double qty;
    };
    // Letters are told and stay in the cell to be put right; a minus is dropped with every
    // character that is no digit.
    for (const Case& c :
         {Case{"abc", "abc", 0}, Case{"-5", "5.00", 5}, Case{"1200", "1,200.00", 1200}}) {
        SCOPED_TRACE(c.typed);
        onItems(3, 4);
        keys(QString::fromLatin1(c.typed));
        EXPECT_EQ(ctl().items.editor->text(), c.typed) << "the editor opens with the key alone";
        enter();
        EXPECT_EQ(cell(3, 4), c.shows);
        EXPECT_EQ(doc().lines[2].QTY, c.qty);
        EXPECT_FALSE(doc().lines[2].QTY_SIN);
    }
    EXPECT_EQ(ctl().items.grid->col(), 5) << "on to UNIT";
    EXPECT_EQ(cell(3, 7), "0") << "the line's price comes from the price dialog";
    onItems(3, 6);
    keys("150");
    enter();
    EXPECT_EQ(cell(3, 6), "150") << "the typed rate stands as typed";
    EXPECT_EQ(cell(3, 7), "1,80,000.00") << "and reprices the line: 1,200 at 150";
    EXPECT_EQ(doc().lines[2].AMOUNT, 180000);
    onItems(3, 7);
    keys("9");
    EXPECT_TRUE(ctl().items.editor->isVisible()) << "AMOUNT is typed";
    key(Qt::Key_Backspace);

    // The editor reaches the description only when the mouse left it open there.
    editorOnDescription(4);
    keys("gar");
    EXPECT_EQ(highlighted(ctl().products), "SUGAR") << "found anywhere in a name";
    keys("x");
    EXPECT_EQ(ctl().items.editor->text(), "gar");
    EXPECT_EQ(highlighted(ctl().products), "SUGAR");
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Backspace);
    keys("gum");
    enter();
    const QStringList filled{"GUM", "KG", "40", "0", "5", "2.5", "2.5"};
    const int columns[] = {1, 5, 6, 7, 8, 10, 11};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(cell(4, columns[i]), filled[i]) << columns[i];
    EXPECT_EQ(ctl().items.grid->col(), 2);
}

// The cell editor on DESCRIPTION, where the mouse left it open: the product list stands under
// its cell while it types, Esc answered No goes on searching, Down steps into the list.
TEST_F(StockJournalEntry, TheCellEditorsSearchShowsTheProductListUnderItsCell)
{
    addCodes(masters::CodeMaster::SaleType, {"SGST LOCAL"});
    addKiloProducts(
        {{"BROWN SUGAR", 50, 0}, {"CASHEW", 900, 0}, {"GUM", 40, 10}, {"SUGAR", 45, 0}});
    openJournal();
    takeType("s");
    editorOnDescription(1);
    struct Step {
        const char* pressed;
        std::function<void()> press;
        const char* highlighted;
        const char* editor;  // the editor's text
        const char* focus;
    };
    const Step steps[] = {
        {"gar", [] { keys("gar"); }, "BROWN SUGAR", "gar", "Text2"},
        {"Esc answered No",
         [this] {
             messages->answer(false);
             key(Qt::Key_Escape);
         },
         "BROWN SUGAR", "gar", "Text2"},
        {"Backspace thrice",
         [] {
             for (int i = 0; i < 3; ++i)
                 key(Qt::Key_Backspace);
         },
         "BROWN SUGAR", "", "Text2"},
        {"Down", [] { key(Qt::Key_Down); }, "CASHEW", "", "List1"},
    };
    QLineEdit* editor = ctl().items.editor;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.pressed);
        step.press();
        const QWidget* products = ctl().products;
        ASSERT_TRUE(products->isVisible());
        EXPECT_EQ(products->mapTo(journal, QPoint(0, 0)),
                  editor->geometry().topLeft() + QPoint(0, ui::px(350)));
        EXPECT_EQ(products->width(), editor->width());
        EXPECT_EQ(highlighted(ctl().products), step.highlighted);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->text(), step.editor);
        EXPECT_EQ(focusName(), step.focus);
    }
}

// A product taken by the cell editor, by Enter or from its list, never lands under an empty
// row: refused as the grid refuses a key there.
TEST_F(StockJournalEntry, TheCellEditorTakesNoProductUnderAnEmptyRow)
{
    addCodes(masters::CodeMaster::SaleType, {"SGST LOCAL"});
    addProduct("GUM", 40);
    for (const bool fromList : {false, true}) {
        SCOPED_TRACE(fromList ? "from the list" : "by Enter");
        openJournal();
        takeType("s");
        takeProduct(1, "gu");
        editorOnDescription(3);
        keys("gu");
        if (fromList)
            key(Qt::Key_Down);
        messages->clear();
        enter();
        EXPECT_EQ(shown(), QStringList{"INVALID SL.NO1"});
        EXPECT_EQ(cell(3, 1), "");
        EXPECT_EQ(cell(3, 6), "");
        EXPECT_EQ(items()->row(), 2);
        EXPECT_EQ(items()->col(), 1);
        EXPECT_FALSE(ctl().items.editor->isVisible());
        EXPECT_FALSE(ctl().products->isVisible());
        EXPECT_EQ(focusName(), "MF2");
        ASSERT_EQ(doc().lines.size(), 1u);
        EXPECT_EQ(doc().lines[0].ITEM, "GUM");
        ui::Windows::closeAll();
    }
}

// A rate typed over RATE stands in its cell as typed and reprices the line, so that its rate,
// quantity and amount agree; an amount typed over AMOUNT then stands as the line's and enters
// the totals at once. The journal stores and recalls both as the cells showed them.
TEST_F(StockJournalEntry, ATypedRateRepricesTheLineAndATypedAmountEntersTheTotals)
{
    addProduct("Rice", 100);  // 10 % off: a rate of 90
    openJournal();
    takeType("c");
    takeProduct(1, "ri");
    takeProduct(2, "ri");
    for (const int row : {1, 2}) {
        onItems(row, 4);
        keys(row == 1 ? "10" : "1");
        enter();
    }
    // The lines take no price from the product: it comes from the price dialog.
    ASSERT_EQ(cell(1, 7), "0");
    ASSERT_EQ(ctl().summary.subTotal->text(), "0.00");
    const struct {
        int col;
        const char* typed;
        const char* rate;    // RATE afterwards
        const char* amount;  // AMOUNT afterwards
        const char* total;   // LBLSBTOT
    } cases[] = {
        {6, "150", "150", "1,500.00", "1,500.00"},
        {7, "500", "150", "500", "500.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.col);
        onItems(1, c.col);
        keys(QString::fromLatin1(c.typed));
        EXPECT_TRUE(ctl().items.editor->isVisible()) << "the cell editor takes the key";
        enter();
        EXPECT_EQ(cell(1, 6), c.rate);
        EXPECT_EQ(cell(1, 7), c.amount);
        EXPECT_EQ(ctl().summary.subTotal->text(), c.total);
        EXPECT_EQ(items()->col(), c.col + 1);
        EXPECT_EQ(focusName(), "MF2");
        EXPECT_EQ(doc().lines[0].BFD_RATE, 150) << "the typed rate is the line's";
    }
    saveFromPayment();
    ASSERT_EQ(shown(), QStringList({"SAVE INVOICE", "PRINT INVOICE"}));
    const QString line1 = QStringLiteral(" FROM \"4ST_PUR\" WHERE BILL_NO = 1 AND SL = 1");
    EXPECT_EQ(file.scalar("SELECT RATE" + line1).toDouble(), 150);
    EXPECT_EQ(file.scalar("SELECT AMOUNT" + line1).toDouble(), 500);
    EXPECT_EQ(file.scalar("SELECT DBFD_RATE" + line1).toDouble(), 150);
    recall(1);
    EXPECT_EQ(cell(1, 6), "150.00");
    EXPECT_EQ(cell(1, 7), "500.00");
    EXPECT_EQ(ctl().summary.subTotal->text(), "500.00");
}

// An older journal kept a rate typed into its cell apart from the line's price (10 at 150 for
// 500, its price 0): recalled, the line shows them as stored, and a quantity typed then is
// priced at that rate, so the line's figures agree.
TEST_F(StockJournalEntry, AnOlderJournalsRateKeptInItsCellIsReadAsTheLinesRate)
{
    addProduct("Rice", 100);
    entry::Line l = typedLine(QStringLiteral("Rice"), 10, 0);
    l.IST_UNIT = QStringLiteral("KG");
    l.typedRate = 150;
    l.typedAmount = 500;
    storeDocument(entry::kStockInKind, todays(1, QStringLiteral("CITY MART"), {l}));
    const QString line1 = QStringLiteral(" FROM \"4ST_PUR\" WHERE BILL_NO = 1 AND SL = 1");
    ASSERT_EQ(file.scalar("SELECT RATE" + line1).toDouble(), 150);
    ASSERT_EQ(file.scalar("SELECT DBFD_RATE" + line1).toDouble(), 0);
    recall(1);
    EXPECT_EQ(cell(1, 6), "150.00");
    EXPECT_EQ(cell(1, 7), "500.00");
    EXPECT_EQ(ctl().summary.subTotal->text(), "500.00");
    onItems(1, 4);
    keys("2");
    enter();
    EXPECT_EQ(cell(1, 6), "150.00");
    EXPECT_EQ(cell(1, 7), "300.00");
    EXPECT_EQ(ctl().summary.subTotal->text(), "300.00");
}

TEST_F(StockJournalEntry, ASundryIsFoundByItsStartAndWorksOnTheItemTotal)
{
    storeJournal(1);
    addSundry("CARTAGE", "Additive", "Absolute", 30);
    addSundry("DISCOUNT", "Substractive", "Percentage", 5);
    recall(1);
    ASSERT_EQ(doc().totals.TOT, 1000);
    onCell(ctl().sundries.grid, 1, 1);
    keys("di");
    keys("x");
    EXPECT_EQ(ctl().sundries.box->text(), "di") << "no sundry begins with dix";
    EXPECT_EQ(highlighted(ctl().sundries.list), "DISCOUNT");
    enter();
    EXPECT_EQ(cell(ctl().sundries.grid, 1, 1), "DISCOUNT");
    EXPECT_EQ(cell(ctl().sundries.grid, 1, 4), "50.00");
    for (const auto& [rate, amount] : {std::pair{"12.5", "125.00"}, std::pair{"0", "0.00"},
                                       std::pair{"-3", "0.00"}, std::pair{"abc", "0.00"}}) {
        SCOPED_TRACE(rate);
        onCell(ctl().sundries.grid, 1, 2);
        keys(QString::fromLatin1(rate));
        enter();
        EXPECT_EQ(cell(ctl().sundries.grid, 1, 4), amount);
    }
    onCell(ctl().sundries.grid, 2, 1);
    keys("ca");
    enter();
    EXPECT_EQ(cell(ctl().sundries.grid, 2, 1), "CARTAGE");
    EXPECT_EQ(cell(ctl().sundries.grid, 2, 4), "")
        << "an absolute sundry waits for its typed amount";
    EXPECT_DOUBLE_EQ(doc().totals.NETTOT, 1000);
    onCell(ctl().sundries.grid, 2, 4);
    keys("30");
    enter();
    EXPECT_EQ(cell(ctl().sundries.grid, 2, 4), "30");
    EXPECT_DOUBLE_EQ(doc().totals.NETTOT, 1030);

    // Enter on an empty name opens the list: there the first letter finds the sundry, and a
    // sundry picked in the list waits for its amount as a typed one does.
    onCell(ctl().sundries.grid, 3, 1);
    enter();
    EXPECT_TRUE(ctl().sundries.list->isVisible());
    EXPECT_EQ(highlighted(ctl().sundries.list), "CARTAGE");
    keys("D");
    EXPECT_EQ(highlighted(ctl().sundries.list), "DISCOUNT");
    keys("x");
    EXPECT_EQ(ctl().sundries.box->text(), "D") << "no sundry begins with dx";
    EXPECT_EQ(highlighted(ctl().sundries.list), "DISCOUNT");
    for (int i = 0; i < 2; ++i)
        key(Qt::Key_Backspace);
    key(Qt::Key_Down);
    ASSERT_EQ(focusName(), "SUNDLIST");
    key(Qt::Key_Up);
    EXPECT_EQ(highlighted(ctl().sundries.list), "CARTAGE");
    enter();
    EXPECT_EQ(cell(ctl().sundries.grid, 3, 1), "CARTAGE");
    EXPECT_EQ(cell(ctl().sundries.grid, 3, 4), "") << "picked in the list";
    EXPECT_DOUBLE_EQ(doc().totals.NETTOT, 1030);
}

TEST_F(StockJournalEntry, TheSundryListsFirstEnterOnlyShowsItUntilANameIsPicked)
{
    // Enter on an empty name opens the list, Down steps into it, Up back on its first entry:
    // in a new journal the list's first Enter shows it and the next one picks; a recalled
    // journal's names count as picked, so its first Enter picks.
    addSundry("CARTAGE", "Additive", "Absolute", 30);
    addSundry("DISCOUNT", "Substractive", "Percentage", 5);
    const struct {
        bool recalled;
        int entersToPick;
    } cases[] = {{true, 1}, {false, 2}};
    storeJournal(1);  // Rice in the product master too
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recalled);
        if (c.recalled) {
            recall(1);
        } else {
            openJournal();
            takeProduct(1, "ri");
        }
        onCell(ctl().sundries.grid, 1, 1);
        enter();
        ASSERT_TRUE(ctl().sundries.list->isVisible());
        key(Qt::Key_Down);
        ASSERT_EQ(focusName(), "SUNDLIST");
        key(Qt::Key_Up);
        ASSERT_EQ(highlighted(ctl().sundries.list), "CARTAGE");
        for (int n = 1; n < c.entersToPick; ++n) {
            enter();
            EXPECT_EQ(cell(ctl().sundries.grid, 1, 1), "") << "the first Enter picks nothing";
            EXPECT_TRUE(ctl().sundries.list->isVisible());
            EXPECT_EQ(highlighted(ctl().sundries.list), "CARTAGE");
        }
        enter();
        EXPECT_EQ(cell(ctl().sundries.grid, 1, 1), "CARTAGE");
        EXPECT_FALSE(ctl().sundries.list->isVisible());
        EXPECT_EQ(focusName(), "MF6");
        ui::Windows::closeAll();
    }
}

TEST_F(StockJournalEntry, ARateMarkOrAmountTypedOverASundryGoesOnFromTheFirstRowWithoutOne)
{
    storeJournal(1);
    addSundry("CARTAGE", "Additive", "Absolute", 30);
    addSundry("DISCOUNT", "Substractive", "Percentage", 5);
    recall(1);
    QTest::mouseClick(ctl().items.manual, Qt::LeftButton);  // "Manual"
    for (int row = 1; row <= 3; ++row) {
        onCell(ctl().sundries.grid, row, 1);
        keys(row == 2 ? "d" : "c");
        enter();
    }
    ASSERT_EQ(cell(ctl().sundries.grid, 3, 1), "CARTAGE");
    struct Case {
        int col;
        const char* typed;
        int row, toCol;  // where the cursor stands after Enter
    };
    // The sums leave the cursor on row 4, the first without a sundry; from the mark the
    // cursor then moves on to its amount, from the amount to a column past the grid's last.
    for (const Case& c : {Case{2, "5", 4, 1}, Case{3, "%", 4, 4}, Case{4, "40", 4, 1}}) {
        SCOPED_TRACE(c.col);
        onCell(ctl().sundries.grid, 2, c.col);
        keys(QString::fromLatin1(c.typed));
        enter();
        EXPECT_EQ(ctl().sundries.grid->row(), c.row);
        EXPECT_EQ(ctl().sundries.grid->col(), c.toCol);
    }
}

TEST_F(StockJournalEntry, SerialsOfTheProductAreRefusedWhenHeldElsewhereAndTheQuantityIsTheirCount)
{
    addProduct("TV", 20000, "PCS", 1);
    addProduct("Radio", 900, "PCS", 1);
    storeSerialLines(entry::kPurchaseKind, 3, QStringLiteral("ALPHA TRADERS"),
                     {{QStringLiteral("Radio"), {QStringLiteral("R-1")}},
                      {QStringLiteral("TV"), {QStringLiteral("T-7")}}},
                     QDate::currentDate());
    openJournal();
    const qint64 number = doc().header.number;
    takeProduct(1, "tv");
    onItems(1, 3);
    keys("1");
    ASSERT_EQ(focusName(), "TXT_SL");
    enter();
    for (const char* serial : {"2", "3"}) {
        keys(QString::fromLatin1(serial));
        enter();
    }
    EXPECT_EQ(doc().lines[0].QTY, 3);
    for (const char* serial : {"2", "T-7"}) {
        keys(QString::fromLatin1(serial));
        enter();
        ctl().serials.box->clear();
    }
    EXPECT_EQ(shown(),
              QStringList({QString::fromLatin1(entry::kSerialRecorded) + QString::number(number),
                           QString::fromLatin1(entry::kSerialRecorded) + "3"}));
    keys("R-1");
    enter();
    EXPECT_EQ(shown().size(), 2) << "the radio's serial passes without a word";
    Grid* mf15 = ctl().serials.grid;
    EXPECT_EQ(mf15->text(4, 1), "R-1");
    EXPECT_EQ(mf15->text(999, 0), "999");
    mf15->setFocus();
    mf15->setCurrentCell(1, 1);
    key(Qt::Key_F7);
    EXPECT_EQ(mf15->text(1, 1), "2");
    EXPECT_EQ(mf15->text(2, 1), "3");
    EXPECT_EQ(mf15->text(3, 1), "R-1");
    EXPECT_EQ(mf15->text(4, 1), "");
    EXPECT_EQ(doc().lines[0].QTY, 4) << "F7 leaves the quantity until the next serial counts";
    click(ctl().serials.save);
    EXPECT_EQ(doc().lines[0].serials, (QStringList{"2", "3", "R-1"}));

    saveFromPayment();
    const QString recorded = QStringLiteral("J_IN_NO = %1 AND SG_NAME = 'TV'").arg(number);
    // One row per serial number: R-1 keeps the row another product's document gave it.
    EXPECT_EQ(count("SCHEEM_SL", recorded), 2);

    // Recalled, the journal may list again a serial it recorded itself, and is saved again
    // as it was the first time (no party named, nothing paid).
    recall(number);
    onItems(1, 3);
    keys("9");
    ASSERT_EQ(focusName(), "TXT_SL");
    mf15 = ctl().serials.grid;
    EXPECT_EQ(mf15->text(1, 1), "2");
    mf15->setFocus();
    mf15->setCurrentCell(1, 1);
    key(Qt::Key_F7);
    ASSERT_EQ(doc().lines[0].QTY, 3) << "saved as its three serials; F7 alone counts nothing";
    messages->clear();
    ctl().serials.box->setText("2");
    QTest::keyClick(ctl().serials.box, Qt::Key_Return);
    EXPECT_EQ(shown(), QStringList{}) << "its own serial passes";
    EXPECT_EQ(doc().lines[0].QTY, 3);
    click(ctl().serials.save);
    saveFromPayment();
    EXPECT_EQ(shown(), QStringList({"SAVE INVOICE", "PRINT INVOICE"}));
    EXPECT_EQ(count("SCHEEM_SL", recorded), 2);
}

TEST_F(StockJournalEntry, F6ShowsTheFiveNewestJournalsOfTheParty)
{
    addProduct("Rice");
    addProduct("Sugar");
    for (qint64 n = 1; n <= 7; ++n)
        storeEarlier(entry::kStockInKind, n, "CITY MART", {"Rice"});
    storeEarlier(entry::kStockInKind, 8, "GAMMA AND SONS", {"Sugar"});
    openJournal();
    ctl().party.name->setFocus();
    keys("city");
    enter();
    takeProduct(1, "ri");
    takeProduct(2, "su");
    Grid* history = ctl().earlier;
    EXPECT_EQ(history->text(1, 6), "GAMMA AND SONS") << "none of this party: everyone's";
    EXPECT_EQ(history->columnCount(), 7);
    const int width = history->width();
    takeProduct(3, "ri");
    history->hide();
    onItems(2, 4);
    key(Qt::Key_F6);
    EXPECT_TRUE(history->isVisible()) << "on Sugar's row, Rice's: the product taken last";
    EXPECT_EQ(history->columnCount(), 6);
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(history->text(r, 1), QString::number(8 - r)) << "newest first";
    EXPECT_EQ(history->width() + ui::px(3000), width)
        << "everyone's view is 3000 twips wider, for the party's column";
}

TEST_F(StockJournalEntry, TheChallanIsPostedOnlyWhenAskedForAndARecalledJournalKeepsOneSetOfRows)
{
    storeJournal(1);
    ASSERT_GT(count("LEDGER", "PBILL_NO = 1 AND ETYPE = 'CHALLAN'"), 0);
    struct Case {
        double remind;  // D_CH_RM
        bool post;      // the answer to POST CHALLAN IN LEDGER
        qint16 format;  // RPT_NO: 3, 5 and 6 have no layout for a journal: Yes prints nothing
        QStringList asked;
    };
    for (const Case& c :
         {Case{1, true, 0, {"SAVE INVOICE", "POST CHALLAN IN LEDGER", "PRINT INVOICE"}},
          Case{0, true, 0, {"SAVE INVOICE", "PRINT INVOICE"}},
          Case{1, false, 0, {"SAVE INVOICE", "POST CHALLAN IN LEDGER", "PRINT INVOICE"}},
          Case{1, true, 0, {"SAVE INVOICE", "POST CHALLAN IN LEDGER", "PRINT INVOICE"}},
          Case{1, true, 5, {"SAVE INVOICE", "POST CHALLAN IN LEDGER", "PRINT INVOICE"}},
          Case{0, true, 3, {"SAVE INVOICE", "PRINT INVOICE"}},
          Case{0, true, 6, {"SAVE INVOICE", "PRINT INVOICE"}}}) {
        SCOPED_TRACE(testing::Message() << c.remind << c.post << c.format);
        test::settings().D_CH_RM = c.remind;
        test::settings().RPT_NO = c.format;
        recall(1);
        EXPECT_TRUE(ctl().number->isEnabled()) << "a stored document is on the screen";
        EXPECT_EQ(ctl().party.name->text(), "CITY MART");
        EXPECT_EQ(ctl().payMode->text(), "CASH");
        EXPECT_EQ(ctl().paid->text(), "400.00");
        EXPECT_EQ(cell(1, 1), "Rice");
        ctl().paid->setFocus();
        messages->clear();
        messages->answer(true);  // SAVE INVOICE
        if (c.remind > 0)
            messages->answer(c.post);
        if (c.asked.contains("PRINT INVOICE"))
            messages->answer(false);
        enter();
        EXPECT_EQ(shown(), c.asked);
        EXPECT_EQ(count("ST_PUR", "BILL_NO = 1"), 1);
        EXPECT_EQ(count("ST_DPUR", "BILL_NO = 1"), 1);
        const int postings = count("LEDGER", "PBILL_NO = 1 AND ETYPE = 'CHALLAN'");
        if (c.remind > 0 && c.post)
            EXPECT_GT(postings, 0);
        else
            EXPECT_EQ(postings, 0);
        EXPECT_EQ(ctl().number->text(), "2") << "the next journal";
        ui::Windows::closeAll();
    }
}

TEST_F(StockJournalEntry, AFixedPartyIsItsNameAloneAndAFixedTypeLeavesTheTaxHeadings)
{
    addCodes(masters::CodeMaster::SaleType, {"IGST INTER"});
    addProduct("Rice");
    auto& g = test::settings();
    g.d_PUR_FIX = g.d_PUR_TY_FIX = 1;
    g.d_PUR_N_FIX = QStringLiteral("CITY MART");
    g.d_PUR_TY_N_FIX = QStringLiteral("IGST INTER");
    g.D_CH_RM = 1;
    // The fixed party is its name alone, the fixed type only the box's text and the journal's.
    const auto expectFixed = [&](const QStringList& headings) {
        EXPECT_EQ(ctl().party.name->text(), "CITY MART");
        for (const char* empty : {"TXTAD1", "TXtad2", "Txtad3"})
            EXPECT_EQ(box(empty)->text(), "") << empty << ": nothing but the name";
        const entry::Party& p = doc().party;
        EXPECT_EQ(p.name, "CITY MART");
        EXPECT_EQ(p.PARTY_GSTIN, "");
        EXPECT_EQ(p.PARTY_MOBILE, "");
        EXPECT_EQ(ctl().type->text(), "IGST INTER");
        EXPECT_EQ(doc().header.saleType, "IGST INTER");
        EXPECT_EQ(QStringList({ctl().summary.firstTax->text(), ctl().summary.secondTax->text()}),
                  headings);
    };
    openJournal();
    {
        SCOPED_TRACE("opened: the headings as designed");
        expectFixed({"CGST", "SGST"});
    }
    ctl().date->setFocus();
    enter();
    ASSERT_EQ(focusName(), "MF2") << "both fixed: on to the items";
    takeThroughBox("ri");
    ASSERT_NO_FATAL_FAILURE(typeQtyAtTen("5", 1));
    ASSERT_TRUE(QTest::qWaitForWindowActive(journal));
    EXPECT_EQ(ctl().summary.firstTax->text(), "IGST") << "the IGST line's totals caption them";
    ctl().paid->setFocus();
    messages->clear();
    messages->answer(true);   // SAVE INVOICE
    messages->answer(true);   // POST CHALLAN IN LEDGER
    messages->answer(false);  // PRINT INVOICE
    enter();
    ASSERT_EQ(shown(), QStringList({"SAVE INVOICE", "POST CHALLAN IN LEDGER", "PRINT INVOICE"}));
    // The save needs only the name: the dues go to the account of that name, in its group.
    EXPECT_EQ(file.scalar("SELECT WT_NAME FROM \"4ST_PUR\" WHERE BILL_NO = 1").toString(),
              "CITY MART");
    EXPECT_EQ(file.scalar("SELECT LST FROM \"4ST_PUR\" WHERE BILL_NO = 1").toString().trimmed(),
              "");
    const QString partyRow = QStringLiteral(
        " FROM \"4LEDGER\" WHERE PBILL_NO = 1 AND ETYPE = 'CHALLAN' AND NAME = 'CITY MART'");
    EXPECT_GT(file.scalar("SELECT CREDIT" + partyRow).toDouble(), 0);
    EXPECT_EQ(file.scalar("SELECT AC_GROUP" + partyRow).toString(), "Sundry Creditors");
    ASSERT_EQ(ctl().number->text(), "2");
    {
        SCOPED_TRACE(
            "cleared after the save: the name emptied, the headings as the lines left them");
        EXPECT_EQ(ctl().party.name->text(), "");
        EXPECT_EQ(doc().party.name, "");
        EXPECT_EQ(ctl().type->text(), "IGST INTER");
        EXPECT_EQ(QStringList({ctl().summary.firstTax->text(), ctl().summary.secondTax->text()}),
                  QStringList({"IGST", ""}));
    }
    g.d_PUR_FIX = g.d_PUR_TY_FIX = 0;
}

// The reload on the window's own focus, while a stored journal is shown: a number typed in
// between is the one loaded; a number no journal carries is told by the sale's words (the recall
// keeping the journal's own), the type and date kept and nothing of the earlier journal left.
TEST_F(StockJournalEntry, TheFocusReloadLoadsTheTypedJournalOrTellsTheSalesNotFoundText)
{
    storeJournal(3);
    entry::Document four = todays(4, QStringLiteral("CITY MART"), {typedLine("Rice", 7, 100)});
    storeDocument(entry::kStockInKind, four);
    ASSERT_NO_FATAL_FAILURE(drillDown(entry::kStockInKind, 3, journal));
    ctl().number->setText("4");
    journal->reloadOnFocus();
    EXPECT_EQ(doc().header.number, 4);
    EXPECT_EQ(cell(1, 4).toDouble(), 7.0);
    EXPECT_TRUE(shown().isEmpty());

    messages->clear();
    oneBoxCtl().partyBill->setFocus();
    keys("PB-9");
    const QString type = ctl().type->text();
    const QString date = ctl().date->dateText();
    ctl().number->setText("9");
    journal->reloadOnFocus();
    // The typed party bill number is a change not saved: asked first.
    EXPECT_EQ(shown(), QStringList({"THE BILL ON SCREEN IS NOT SAVED. LOAD BILL NO 9",
                                    "SALE BILL_NO NOT FOUND  "}));
    EXPECT_EQ(ctl().number->text(), "9");
    EXPECT_EQ(ctl().type->text(), type);
    EXPECT_EQ(ctl().date->dateText(), date);
    EXPECT_EQ(ctl().party.name->text(), "");
    EXPECT_EQ(oneBoxCtl().partyBill->text(), "PB-9") << "the party bill number stays";
    EXPECT_EQ(doc().header.partyBill, "PB-9");
    EXPECT_EQ(doc().state, entry::DocState::New);

    // The number box left by Enter keeps the journal's own words, and the party bill number.
    messages->clear();
    oneBoxCtl().partyBill->setFocus();
    key(Qt::Key_End);
    keys("0");
    ctl().number->setFocus();
    ctl().number->setText("8");
    enter();
    EXPECT_EQ(shown(), QStringList({"THE BILL ON SCREEN IS NOT SAVED. LOAD BILL NO 8",
                                    "STOCK JOURNAL ENTRY NOT FOUND  "}));
    EXPECT_EQ(oneBoxCtl().partyBill->text(), "PB-90");
    EXPECT_EQ(doc().header.partyBill, "PB-90");
}

TEST_F(StockJournalEntry, ReprintDeleteAndClearingKeepTheDateTypeAndCode)
{
    storeJournal(1);
    recall(1);
    messages->clear();
    click(ctl().reprint);
    EXPECT_TRUE(printer.printed.size() + printer.previewed.size() == 1 ||
                shown() == QStringList{print::kFormatNotBuilt})
        << "the one print dispatch";
    test::settings().RPT_NO = 5;
    const size_t output = printer.printed.size() + printer.previewed.size();
    messages->clear();
    click(ctl().reprint);
    EXPECT_EQ(shown(), QStringList()) << "nothing said";
    EXPECT_EQ(printer.printed.size() + printer.previewed.size(), output) << "nothing printed";
    test::settings().RPT_NO = 0;
    ctl().number->setText("abc");
    messages->clear();
    click(ctl().reprint);
    EXPECT_EQ(shown(), QStringList{print::notStoredMessage(entry::kStockInKind)});
    ui::Windows::closeAll();

    recall(1);
    ctl().code->setText("CITY MART");
    messages->clear();
    messages->answer(false);
    click(ctl().remove);
    const QString asked =
        QStringLiteral("ARE YOU SURE TO DELETE STOCK JOURNAL ENTRY\nBILL NO 1  DATE ") +
        QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) +
        QStringLiteral("  PARTY CITY MART  NET 1,000.00");
    EXPECT_EQ(shown(), QStringList{asked});
    EXPECT_EQ(count("ST_DPUR", "BILL_NO = 1"), 1) << "kept when the answer is No";
    messages->clear();
    click(ctl().remove);
    EXPECT_EQ(shown(), QStringList({asked, "STOCK JOURNAL ENTRY HASBEEN DELETED SUCCESSFULLY"}));
    EXPECT_EQ(count("ST_PUR"), 0);
    EXPECT_EQ(count("ST_DPUR"), 0);
    EXPECT_EQ(ctl().number->text(), "1");
    EXPECT_EQ(ctl().date->dateText(), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_EQ(ctl().type->text(), "SGST");
    EXPECT_EQ(doc().header.saleType, "SGST");
    EXPECT_EQ(ctl().code->text(), "CITY MART");
    for (const char* empty : {"TXTNAME", "TXTAD1", "TXTCHQDD", "TXTPAYMOD", "TXTPAYMENT"})
        EXPECT_EQ(box(empty)->text(), "") << empty;
    EXPECT_EQ(cell(1, 1), "");
}

TEST_F(StockJournalEntry, TheSaveAsksToPrintUnderEveryFormatAndReprintReadsTheStore)
{
    storeJournal(1);
    test::settings().D_CH_RM = 0;
    test::settings().D_RPT_PV = 1;
    test::settings().D_ST_AD_SALE = 1;
    // Under 3, 5 and 6 the journal has no print: Yes to the save's question and REPRINT print
    // nothing and say nothing.
    const struct {
        qint16 format;
        QStringList asked;  // by the save
        bool prints;
    } cases[] = {
        {1, {"SAVE INVOICE", "PRINT INVOICE"}, true},
        {8, {"SAVE INVOICE", "PRINT INVOICE"}, true},
        {3, {"SAVE INVOICE", "PRINT INVOICE"}, false},
        {5, {"SAVE INVOICE", "PRINT INVOICE"}, false},
        {6, {"SAVE INVOICE", "PRINT INVOICE"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        test::settings().RPT_NO = c.format;
        recall(1);
        printer.previewed.clear();
        saveFromPayment(true);
        EXPECT_EQ(shown(), c.asked);
        EXPECT_EQ(printer.previewed.size(), c.prints ? 1u : 0u);
        ui::Windows::closeAll();

        recall(1);
        printer.previewed.clear();
        messages->clear();
        click(ctl().reprint);
        EXPECT_EQ(shown(), QStringList());
        EXPECT_EQ(printer.previewed.size(), c.prints ? 1u : 0u);
        ui::Windows::closeAll();
    }

    // A name changed on the screen and never saved is not what REPRINT prints.
    test::settings().RPT_NO = 1;
    recall(1);
    ctl().party.name->setText("NEW BAZAAR");
    printer.previewed.clear();
    messages->clear();
    click(ctl().reprint);
    EXPECT_EQ(shown(), QStringList());
    ASSERT_EQ(printer.previewed.size(), 1u);
    const auto words = printedWords(printer.previewed[0]);
    EXPECT_TRUE(findWord(words, "CITY"));
    EXPECT_FALSE(findWord(words, "BAZAAR"));
    ui::Windows::closeAll();
}

TEST_F(StockJournalEntry, TheSimplePrintPreviewsTheJournalOnScreenOnTheReceiptSlip)
{
    storeJournal(1);
    recall(1);
    oneBoxCtl().partyBill->setFocus();
    keys("CHQ 77");
    ASSERT_EQ(doc().header.partyBill, "CHQ 77");
    ctl().paid->setText("1500");  // typed, not yet taken by Enter
    printer.previewed.clear();
    journal->PRT();
    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
    ASSERT_EQ(printer.previewed.size(), 1u) << "always in the preview";
    EXPECT_TRUE(printer.printed.empty());
    const auto words = printedWords(printer.previewed[0]);
    for (const char* word : {"Rice", "CITY", "CHQ", "77", "Rupees", "only."})
        EXPECT_TRUE(findWord(words, word)) << word;
    // The total as the window's label shows it (the taxable values, an untaxed line's too, and
    // the GST, "#.##": this untaxed journal's 1000.), never a mask of the print's own.
    const QString total = journal->controls().summary.total->text();
    EXPECT_EQ(total, "1000.");
    EXPECT_TRUE(findWord(words, total));
    EXPECT_FALSE(findWord(words, "400.00"));
    EXPECT_TRUE(findWord(words, "1500")) << "the payment box as it shows";
    EXPECT_EQ(doc().lines.size(), 1u) << "the window keeps its journal";

    journal->PRT(true);
    EXPECT_EQ(printer.previewed.size(), 2u);
    EXPECT_TRUE(doc().lines.empty()) << "cleared for the next journal";
    EXPECT_EQ(focusName(), "txtdt");
}

TEST_F(StockJournalEntry, TheSimplePrintFillsFifteenRowsAndLeavesANilPaymentEmpty)
{
    const db::Result<print::NumberWords> words = print::NumberWords::load(test::workingBooks());
    ASSERT_TRUE(words);
    print::PrintInput in;
    in.books = test::workingBooks();
    in.kind = &entry::kStockInKind;
    in.doc = todays(
        4, QStringLiteral("CITY MART"),
        {typedLine(QStringLiteral("Rice"), 10, 100), typedLine(QStringLiteral("Dal"), 2, 50)});
    in.doc.header.partyBill = QStringLiteral("DD 12");
    const auto rows = [&](const print::FeeReceiptPrint& p) { return p.records.rowCount(); };
    print::FeeReceiptPrint p = print::receiptStylePrint(in, *words);
    EXPECT_EQ(rows(p), print::kSimpleSlipRows);
    EXPECT_EQ(p.records.value(1, QStringLiteral("SL")).toInt(), 2);
    EXPECT_FALSE(p.records.value(2, QStringLiteral("SL")).isValid()) << "blank rows unnumbered";
    EXPECT_EQ(p.layout.control("lblchqdd")->caption, "DD 12");
    EXPECT_EQ(p.layout.control("lblpayment")->caption, "") << "nothing paid prints nothing";
    EXPECT_TRUE(p.layout.skipped().empty());

    in.doc.payment.PAY_TOT_VL = 1500;
    EXPECT_EQ(print::receiptStylePrint(in, *words).layout.control("lblpayment")->caption, "1500");
    while (in.doc.lines.size() < 18)
        in.doc.lines.push_back(typedLine(QStringLiteral("Salt"), 1, 10));
    EXPECT_EQ(rows(print::receiptStylePrint(in, *words)), 18) << "no padding past 15";
}

// A line whose M R P and SERIAL NO texts are Null in the file comes back with one blank in
// each, by the number box and by a list's drill-down alike.
TEST_F(StockJournalEntry, ANullGridTextOfAStoredLineComesBackAsOneBlank)
{
    storeJournal(2);
    file.exec("UPDATE \"4ST_PUR\" SET D_GRID_MRP = NULL, D_GRID_SLNO = NULL WHERE BILL_NO = 2");
    for (const bool listed : {false, true}) {
        SCOPED_TRACE(listed ? "drill-down" : "number box");
        if (listed)
            ASSERT_NO_FATAL_FAILURE(drillDown(entry::kStockInKind, 2, journal));
        else
            recall(2);
        ASSERT_EQ(doc().lines.size(), 1u);
        EXPECT_EQ(cell(1, 1), "Rice");
        EXPECT_EQ(cell(1, 2), " ");
        EXPECT_EQ(cell(1, 3), " ");
        EXPECT_EQ(doc().lines[0].tooth_no, " ");
        EXPECT_EQ(doc().lines[0].shade, " ");
        ui::Windows::closeAll();
    }
}

TEST_F(StockJournalEntry, ARecalledJournalShowsItsStoredPaymentAndDuesPaidOrNot)
{
    // 1,000 Rice at 100 with nothing paid: the header holds payment 0 and dues 1,00,000.
    addProduct("Rice", 100);
    entry::Line l = typedLine(QStringLiteral("Rice"), 1000, 100);
    l.BATCH = QStringLiteral("R1");
    l.IST_UNIT = QStringLiteral("KG");
    storeDocument(entry::kStockInKind, todays(1, QStringLiteral("CITY MART"), {l}));
    storeDocument(entry::kStockInKind, todays(2, QStringLiteral("CITY MART"), {l}));
    // An older file's payment in paise: the box rounds it to the rupee, as the dues beside it.
    file.exec(
        "UPDATE \"4ST_DPUR\" SET PAYMENT = 9999.6, DUES = 90000, PAY_MODE = 'CASH' "
        "WHERE BILL_NO = 2");
    const struct {
        qint64 number;
        const char* payment;
        const char* dues;
    } cases[] = {{1, "0.00", "100000"}, {2, "10,000.00", "90000"}};
    for (const auto& c : cases) {
        recall(c.number);
        EXPECT_EQ(ctl().paid->text(), QString::fromLatin1(c.payment)) << c.number;
        EXPECT_EQ(ctl().dues->text(), QString::fromLatin1(c.dues)) << c.number;
        ui::Windows::closeAll();
    }
}

TEST_F(StockJournalEntry, ARecalledPaymentShowsInLakhsWithoutDecimalsFromSixDigits)
{
    storeJournal(1);
    const struct {
        double payment;
        const char* shown;
    } cases[] = {{5, "5.00"},
                 {950, "950.00"},
                 {9999, "9,999.00"},
                 {12345, "12,345.00"},
                 {100000, "1,00,000"},
                 {123456, "1,23,456"},
                 {1234567, "12,34,567"},
                 {12345678, "1,23,45,678"},
                 {100000000, ""},
                 {1234.5, "1,234.00"},
                 {1235.5, "1,236.00"}};
    for (const auto& c : cases) {
        file.exec("UPDATE \"4ST_DPUR\" SET PAYMENT = ? WHERE BILL_NO = 1", {c.payment});
        recall(1);
        EXPECT_EQ(ctl().paid->text(), QString::fromLatin1(c.shown)) << c.payment;
        ui::Windows::closeAll();
    }
}

TEST_F(StockJournalEntry, EscHidesTheOpenListAndAsks)
{
    openJournal();
    ctl().party.name->setFocus();
    keys("ci");
    ASSERT_TRUE(ctl().names->isVisible());
    messages->answer(false);
    key(Qt::Key_Escape);
    EXPECT_FALSE(ctl().names->isVisible());
    EXPECT_EQ(shown(), QStringList{"DO WANT TO QUIT "});
    EXPECT_EQ(focusName(), "TXTNAME");
    EXPECT_TRUE(journal->isVisible());
    messages->answer(true);
    key(Qt::Key_Escape);
    EXPECT_FALSE(journal->isVisible());
}

// Esc on the item grid with the product list still open, the grid clicked meanwhile: the list
// goes first, the focus back to the grid, and No leaves it hidden.
// UNIT Enter opens the price dialog: captioned by the line's unit on a one-unit line, with
// the caption it has on a line of two units.
TEST_F(StockJournalEntry, ThePriceDialogNamesTheUnitOnlyOnAOneUnitLine)
{
    addProduct("Rice");  // KG and PCS
    MadeProduct salt = madeProduct(QStringLiteral("SAL"), QStringLiteral("Salt"));
    salt.price = 20;
    salt.tax = 5;
    salt.unit = QStringLiteral("KG");
    test::addProduct(salt);
    test::settings().D_batch_w_s = 0;
    const struct {
        const char* typed;
        const char* caption;
    } cases[] = {{"ri", "SALE PRICE"}, {"sa", "Price/ KG"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        openJournal();
        takeProduct(1, QString::fromLatin1(c.typed));
        onItems(1, 5);
        enter();
        auto* price = ui::Windows::find<ui::PriceDiscountDialog>();
        ASSERT_NE(price, nullptr);
        EXPECT_EQ(price->findChild<QLabel*>("LBL1")->text(), c.caption);
        ui::Windows::closeAll();
    }
}

// A product puts no price into the journal's line and leaves the discount it held: Enter on
// UNIT opens the price dialog on the line's own price 0 and its own discount, never the
// product's price and discount, which RATE shows.
TEST_F(StockJournalEntry, ThePriceDialogOpensOnTheLinesOwnPriceAndDiscount)
{
    addProduct("Quill", 200, "PCS", 1);  // 10 % off, one unit
    addProduct("Rice", 100, "PCS", 1);
    openJournal();
    takeType("c");
    const struct {
        const char* typed;
        const char* item;
        const char* rate;  // RATE after the product went in
        const char* TXTDIS;
    } cases[] = {{"qu", "Quill", "180", "0"},
                 {"ri", "Rice", "90", "5"}};  // then over the line priced at 5 %
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        onItems(1, 1);
        keys(QString::fromLatin1(c.typed));  // the product box, over a filled line too
        enter();
        ASSERT_EQ(doc().lines[0].ITEM, c.item);
        EXPECT_EQ(cell(1, 6), c.rate);
        EXPECT_EQ(doc().lines[0].BFD_RATE, 0);
        onItems(1, 4);
        keys("2");
        enter();
        EXPECT_EQ(cell(1, 7), "0") << "no price yet";
        enter();
        auto* price = ui::Windows::find<ui::PriceDiscountDialog>();
        ASSERT_NE(price, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(price));
        EXPECT_EQ(price->findChild<QLineEdit*>("TXTPRICE")->text(), "0");
        EXPECT_EQ(price->findChild<QLineEdit*>("TXTDIS")->text(), c.TXTDIS);
        retype(QStringLiteral("400"));
        enters(3);  // the price and the scheme
        retype(QStringLiteral("5"));
        enter();
        EXPECT_EQ(ui::Windows::find<ui::PriceDiscountDialog>(), nullptr);
        EXPECT_EQ(cell(1, 7), "760.00") << "2 at 400 less 5 %";
        ASSERT_TRUE(QTest::qWaitForWindowActive(journal));
    }
}

TEST_F(StockJournalEntry, EscOnTheItemsHidesTheOpenProductListBeforeAsking)
{
    addProduct("Rice");
    openJournal();
    onItems(1, 1);
    enter();
    ASSERT_TRUE(ctl().products->isVisible());
    ASSERT_EQ(focusName(), "TXT_PRODUCT");
    auto* items = ctl().items.grid;
    const QRect cell = items->visualRect(items->model()->index(0, 2));
    QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(focusName(), "MF2");
    ASSERT_TRUE(ctl().products->isVisible());
    messages->clear();
    messages->answer(false);
    key(Qt::Key_Escape);
    EXPECT_EQ(shown(), QStringList{"DO WANT TO QUIT "});
    EXPECT_FALSE(ctl().products->isVisible());
    EXPECT_EQ(focusName(), "MF2");
    EXPECT_TRUE(journal->isVisible());
}

// The HELP frame's six hints, top to bottom: the three F3 keys from the party to the sundry,
// then the three F2 keys.
TEST_F(StockJournalEntry, TheHelpFrameListsItsHintsTopToBottom)
{
    openJournal();
    QList<QLabel*> help = oneBoxCtl().help->findChildren<QLabel*>();
    std::sort(help.begin(), help.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
    QStringList lines;
    for (QLabel* l : help)
        lines << l->text();
    EXPECT_EQ(lines, QStringList({"PRESS F3  TO ADD CLIENT/CUSTOMER IN NAME FIELD",
                                  "PRESS F3 TO ADD PRODUCT IN ITEM WINDOW",
                                  "PRESS F3 TO ADD  BILL SUNDRY  IN BILL SUNDRY ",
                                  "PRESS F2 FINISH ITEM  AND SWITCH TO BILL SUNDRY",
                                  "PRESS F2 FOR PAYMENT MODE FROM  BILL SUNDRY ",
                                  "PRESS F2 TO SAVE & PRINT IN  PAYMENT MODE "}));
    EXPECT_EQ(oneBoxCtl().help->title(), "HELP");
}

TEST_F(StockJournalEntry, ADrillDownOpensTheStoredJournal)
{
    storeJournal(3);
    ASSERT_NO_FATAL_FAILURE(drillDown(entry::kStockInKind, 3, journal));
    EXPECT_EQ(doc().header.number, 3);
    EXPECT_EQ(ctl().party.name->text(), "CITY MART");
    EXPECT_TRUE(ctl().number->isEnabled()) << "a stored document is on the screen";

    // Coming back to the window, from another one, keeps what is typed on it.
    oneBoxCtl().partyBill->setFocus();
    keys("PB-17");
    messages->clear();
    QWidget other;
    other.show();
    activate(&other);
    activate(journal);
    EXPECT_EQ(shown(), QStringList());
    EXPECT_EQ(oneBoxCtl().partyBill->text(), "PB-17");
    EXPECT_EQ(focusName(), "TXTCHQDD");
}

TEST_F(StockJournalEntry, AListedJournalThatIsCancelledOrNoLongerStoredSaysSo)
{
    storeJournal(3);
    storeJournal(4);
    // An entry an older program cancelled carries the remark on its lines.
    file.exec("UPDATE \"4ST_PUR\" SET BL_REM = 'CANCEL' WHERE BILL_NO = 4");
    const struct {
        qint64 number;
        const char* said;  // empty: nothing
        const char* name;
    } cases[] = {
        {3, "", "CITY MART"},
        {4, "THIS BILL IS CANCELLED", "CITY MART"},
        {9, "STOCK JOURNAL ENTRY NOT FOUND  ", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        messages->clear();
        ASSERT_NO_FATAL_FAILURE(drillDown(entry::kStockInKind, c.number, journal));
        EXPECT_EQ(shown(), *c.said ? QStringList{QString::fromLatin1(c.said)} : QStringList());
        EXPECT_EQ(ctl().party.name->text(), c.name);
        EXPECT_EQ(ctl().number->text(), QString::number(c.number));
        ui::Windows::closeAll();
    }
}

TEST_F(StockJournalEntry, AHundredLineJournalTypedByKeysAloneIsSavedRecalledAndSavedAsOneSet)
{
    for (int i = 1; i <= 100; ++i)
        addProduct(QStringLiteral("Item %1").arg(i, 3, 10, QLatin1Char('0')));
    openJournal();
    ctl().party.name->setFocus();
    keys("city");
    enter();  // to row 1, column 1
    for (int i = 1; i <= 100; ++i) {
        const int row = ctl().items.grid->row();
        ASSERT_EQ(row, i);
        takeThroughBox(QStringLiteral("Item %1").arg(i, 3, 10, QLatin1Char('0')));
        ASSERT_NO_FATAL_FAILURE(typeQtyAtTen(QString::number(i), i));
        ASSERT_TRUE(QTest::qWaitForWindowActive(journal)) << i;
        enter();  // on from AMOUNT: the line is finished
        ASSERT_EQ(ctl().items.grid->col(), 1) << i;
    }
    EXPECT_EQ(doc().lineCount(), 100);
    // Each line at the dialog's 10 and the line's own discount, none.
    EXPECT_EQ(cell(100, 7), "1,000.00");
    EXPECT_EQ(ctl().summary.subTotal->text(), "50,500.00");
    EXPECT_TRUE(shown().isEmpty());

    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        if (pass == 1)
            recall(1);
        ASSERT_EQ(doc().lineCount(), 100);
        saveFromPayment();
        ASSERT_EQ(shown(), QStringList({"SAVE INVOICE", "PRINT INVOICE"}));
        EXPECT_EQ(count("ST_PUR", "BILL_NO = 1"), 100);
        EXPECT_EQ(count("ST_DPUR", "BILL_NO = 1"), 1);
        EXPECT_EQ(count("SCHEEMS"), 100) << "one batch row per product";
        EXPECT_EQ(file.scalar("SELECT SUM(OP_BAL) FROM \"4SCHEEMS\"").toInt(), 5050);
        ui::Windows::closeAll();
    }
}

TEST_F(StockJournalEntry, F3ProductsAndSundriesComeBackToTheRowF3WasPressedOn)
{
    addCodes(masters::CodeMaster::SaleType, {"SGST LOCAL"});
    addProduct("Rice");
    openJournal();
    takeType("s");
    takeProduct(1, "ri");
    onItems(2, 1);
    key(Qt::Key_F3);
    const auto caller = productMasterWaitsFor();
    ASSERT_EQ(caller, masters::ProductCallerId::StockJournal);
    EXPECT_STREQ(masters::productCaller(*caller).window, "FRMST_J")
        << "the master hands the product back here";
    if (auto* master = ui::Windows::find<ui::ProductMasterWindow>())
        master->close();
    addProduct("Wheat", 100);
    onItems(1, 6);  // the cursor moves on meanwhile
    static_cast<ui::ProductTaker*>(journal->findChild<ui::ItemGrid*>())
        ->takeProduct(QStringLiteral("Wheat"), true);
    EXPECT_EQ(cell(1, 1), "Rice");
    EXPECT_EQ(cell(2, 1), "Wheat");
    EXPECT_EQ(cell(2, 6), "90") << "price 100 less its 10 %";
    EXPECT_EQ(cell(2, 8), "18");
    EXPECT_EQ(doc().lines[1].PACKING, "1X0.5 KG");

    addSundry("CARTAGE", "Additive", "Absolute", 30);
    onCell(ctl().sundries.grid, 1, 1);
    ASSERT_NO_FATAL_FAILURE(sundryFromMaster(journal, "LOADING", 25, 3, 2));
    EXPECT_EQ(cell(ctl().sundries.grid, 1, 1), "LOADING");
    EXPECT_EQ(cell(ctl().sundries.grid, 1, 4), "")
        << "handed back as the list takes it: the amount is typed";
}

}  // namespace
}  // namespace lekha::test
