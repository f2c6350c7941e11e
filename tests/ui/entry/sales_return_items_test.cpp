// The sales-return window driven by keys from its header to its payment: the lists it opens
// with, the return type, a new party from the account master, products and their lines, the
// unit dialogs, the sundries, the payment, and a recall over unsaved edits.
#include "ui/entry/sales_return_window.h"

#include "engine/base/money.h"
#include "engine/db/data_folder.h"
#include "engine/db/database.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/entry_type_left.h"
#include "engine/registers/lists/transaction_list.h"
#include "exchange/sms/sms_gateway.h"
#include "support/answered_save.h"
#include "support/changed_masters.h"
#include "support/code_masters.h"
#include "support/deleted_masters.h"
#include "support/fake_gateway.h"
#include "support/ledger_fixture.h"
#include "support/master_waits.h"
#include "support/page_texts.h"
#include "support/sale_books.h"
#include "support/store_rows.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/entry/document_host.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/item_grid.h"
#include "ui/entry/purchase_window.h"
#include "ui/kit/grid.h"
#include "ui/kit/product_taker.h"

#include <QDate>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>

#include <memory>

namespace lekha::test {
namespace {

using ui::Grid;
using ui::SalesReturnWindow;

class SalesReturnItems : public EntryWindowTest {
protected:
    SalesReturnWindow* window = nullptr;

    SalesReturnItems()
    {
        adminTypesLines();
        {
            masters::Account a =
                newAccount(QStringLiteral("RAVI STORES"), QStringLiteral("Sundry Debtors"));
            a.add1 = QStringLiteral("RAVI HOUSE");
            a.mobile = QStringLiteral("9876543210");
            a.OP_BAL = 0;
            a.OP_BAL_CR = 0;
            storeAccount(a);
        }
        {
            masters::Account a =
                newAccount(QStringLiteral("Commission"), QStringLiteral("Income(Revenue)"));
            a.add1 = QStringLiteral("");
            a.mobile = QStringLiteral("");
            a.OP_BAL = 0;
            a.OP_BAL_CR = 0;
            storeAccount(a);
        }
        addCodes(masters::CodeMaster::SaleType, {"IGST-TAXINCL.", "SGST-TAXINCL.", "igstwide"});
    }
    // Price 250 less 4 %, 12 % tax; the box of 10 pieces is the first unit.
    void addProduct(const QString& code, const QString& name, const char* conversion = "PCS/BOX",
                    double stock = 0)
    {
        addBoxedProduct(code, name, 250, 4, 12, 10, stock, conversion);
    }
    // A stored return of RAVI STORES: `qty` Rice at 100 without tax.
    void storeReturn(qint64 number, double qty)
    {
        storeDocument(entry::kSalesReturnKind,
                      todays(number, QStringLiteral("RAVI STORES"),
                             {typedLine(QStringLiteral("Rice"), qty, 100)}));
    }
    void openWindow() { window = openEntry<SalesReturnWindow>(); }
    void recall(qint64 number)
    {
        ctl().number->setEnabled(true);
        ctl().number->setFocus();
        retype(QString::number(number));
        enter();
    }
    const entry::Line& line(int row) const { return window->document().lines[size_t(row - 1)]; }
    // Return 1 of 2,500 brought back, with Freight (150), Freight Insurance (10 %) and Packing
    // (20) in the sundry master, in that order.
    void recallWithSundries()
    {
        addSundry("Freight", "Additive", "Absolute", 150);
        addSundry("Freight Insurance", "Additive", "Percentage", 10);
        addSundry("Packing", "Additive", "Absolute", 20);
        storeReturn(1, 25);
        openWindow();
        recall(1);
    }
};

TEST_F(SalesReturnItems, TheListsLeaveOutIncomeAccountsAndShowCodesOnlyForY)
{
    addProduct("P1", "Pen");
    for (const char* setting : {"y", "N"}) {
        SCOPED_TRACE(setting);
        test::settings().PD_CODE_V_YN = QString::fromLatin1(setting);
        openWindow();
        EXPECT_EQ(entries(ctl().products),
                  *setting == 'y' ? QStringList({"Pen", "P1"}) : QStringList({"Pen"}));
        EXPECT_EQ(entries(ctl().payModes).value(0), "  ");
        EXPECT_TRUE(entries(ctl().payModes).contains("CASH"));
        EXPECT_TRUE(entries(ctl().names).contains("RAVI STORES"));
        EXPECT_FALSE(entries(ctl().names).contains("Commission")) << "an income account";
        ui::Windows::closeAll();
    }
}

TEST_F(SalesReturnItems, TheTypeTakenSetsTheTaxHeadsAndLeadsToTheName)
{
    struct Case {
        const char* typed;  // nullptr: Enter on the empty box, then Enter again
        const char* taken;
        const char* first;
        const char* second;
    };
    for (const Case& c :
         {Case{nullptr, "IGST-TAXINCL.", "IGST", ""}, Case{"s", "SGST-TAXINCL.", "CGST", "SGST"},
          Case{"ig", "IGST-TAXINCL.", "IGST", ""}, Case{"igstw", "igstwide", "CGST", "SGST"}}) {
        SCOPED_TRACE(c.typed ? c.typed : "Enter");
        // Each case types into an empty search text, as at the program's start: no entry
        // window has left a type for the new window to show.
        entry::leaveEntryType(QString());
        openWindow();
        enters(2);  // the date, then the empty code box: on to the type
        ASSERT_EQ(focusName(), "txtclp");
        if (c.typed) {
            keys(QString::fromLatin1(c.typed));
        } else {
            enter();
            EXPECT_TRUE(ctl().types->isVisible());
            EXPECT_EQ(focusName(), "txtclp");
            EXPECT_EQ(entries(ctl().types).count(c.taken), 1) << "no type listed twice";
            EXPECT_EQ(entries(ctl().types).value(0), c.taken) << "the second Enter takes the first";
        }
        enter();
        EXPECT_EQ(ctl().type->text(), c.taken);
        EXPECT_EQ(window->document().header.saleType, c.taken);
        EXPECT_EQ(ctl().summary.firstTax->text(), c.first);
        EXPECT_EQ(ctl().summary.secondTax->text(), c.second);
        EXPECT_EQ(focusName(), "TXTNAME");
        ui::Windows::closeAll();
    }
}

// A new window's type box shows the type the last entry window took, in its own type box or in
// another entry window's; Enter at once takes it by its name, adds it once more at the end of
// the list and goes on to the party.
TEST_F(SalesReturnItems, ANewWindowShowsTheTypeLastTakenAndEnterTakesItByName)
{
    openWindow();
    EXPECT_EQ(ctl().type->text(), "") << "no entry window has left a type yet";
    ui::Windows::closeAll();
    const struct {
        bool inPurchaseWindow;
        const char* typed;
        const char* carried;
        const char* first;  // the tax heads the carried type sets
        const char* second;
    } cases[] = {{false, "s", "SGST-TAXINCL.", "CGST", "SGST"},
                 {true, "ig", "IGST-TAXINCL.", "IGST", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_EQ(c.inPurchaseWindow ? leaveTypeFrom<ui::PurchaseWindow>(c.typed)
                                     : leaveTypeFrom<SalesReturnWindow>(c.typed),
                  c.carried);
        openWindow();
        ctl().type->setFocus();
        EXPECT_EQ(ctl().type->text(), c.carried);
        const QStringList before = entries(ctl().types);
        enter();
        EXPECT_EQ(ctl().type->text(), c.carried);
        EXPECT_EQ(window->document().header.saleType, c.carried);
        EXPECT_EQ(ctl().summary.firstTax->text(), c.first);
        EXPECT_EQ(ctl().summary.secondTax->text(), c.second);
        EXPECT_EQ(entries(ctl().types), before + QStringList{c.carried}) << "listed once more";
        EXPECT_EQ(focusName(), "TXTNAME");
        ui::Windows::closeAll();
    }
}

TEST_F(SalesReturnItems, ANewPartyFromTheAccountMasterComesBackIntoTheNameBox)
{
    openWindow();
    ctl().party.name->setFocus();
    key(Qt::Key_F3);
    ASSERT_NO_FATAL_FAILURE(saveNewAccount(
        "Orbit Traders", "sun", {{"TXTAD1", "9 ORBIT ROAD"}, {"TXTMOBILE", "9845000010"}}));
    activate(window);
    EXPECT_EQ(ctl().party.name->text(), "Orbit Traders");
    EXPECT_EQ(ctl().party.address[0]->text(), "9 ORBIT ROAD");
    EXPECT_EQ(ctl().sms.mobile->text(), "9845000010");
    EXPECT_EQ(focusName(), "TXTAD1");
    EXPECT_EQ(entries(ctl().names).last(), "Orbit Traders") << "at the end of the party list";
    EXPECT_EQ(entries(ctl().names).count("Orbit Traders"), 1);
    enters(3);
    EXPECT_EQ(focusName(), "MF2");
}

TEST_F(SalesReturnItems, AProductComesInPricedAsTheSaleAndTheLineBoxFormatsItsNumbers)
{
    addProduct("8", "Pencil");
    addProduct("9", "Pens");
    openWindow();
    onItems(1, 1);
    keys("8");
    EXPECT_EQ(ctl().items.productBox->text(), "8") << "Barcode: the scanned code in the box";
    enter();
    EXPECT_EQ(cell(1, 1), "Pencil");
    EXPECT_EQ(line(1).BFD_RATE, 250);
    EXPECT_EQ(line(1).SDISP, 4);
    EXPECT_EQ(line(1).AFD_RATE, 240) << "250 less 4 %";
    EXPECT_EQ(cell(1, 7), "0") << "AMOUNT: no quantity yet, as the cell editor writes it";
    EXPECT_EQ(line(1).AMOUNT, 0);
    EXPECT_EQ(cell(0, 4), "QTY.");
    EXPECT_EQ(items()->col(), 4) << "D_flex 4";

    struct Case {
        const char* typed;
        const char* shown;
        const char* told;
    };
    for (const Case& c :
         {Case{"12.5", "12.50", nullptr}, Case{"1,250", "1,250.00", nullptr},
          Case{"abc", "abc", "The QTY. box holds \"abc\", which is not a number."}}) {
        SCOPED_TRACE(c.typed);
        onItems(1, 4);
        messages->clear();
        keys(QString::fromLatin1(c.typed));
        enter();
        EXPECT_EQ(cell(1, 4), c.shown);
        EXPECT_EQ(shown(), c.told ? QStringList{c.told} : QStringList());
    }
    EXPECT_EQ(line(1).QTY, 1250) << "no stock test: the goods come in";

    ctl().items.manual->setChecked(true);  // "Manual"
    onItems(2, 1);
    keys("pE");
    EXPECT_EQ(highlighted(ctl().products), "Pencil") << "the first entry beginning with pe";
    ctl().items.barcode->setChecked(true);
    onItems(2, 1);
    enter();
    test::deleteProduct(QStringLiteral("Pens"));
    key(Qt::Key_Down);
    ASSERT_EQ(focusName(), "List1");
    ASSERT_EQ(highlighted(ctl().products), "Pens");
    messages->clear();
    enter();
    EXPECT_EQ(shown(), QStringList{"OTHER CHARGES NOT FOUND"}) << "deleted since the load";
    EXPECT_EQ(cell(2, 1), "");

    messages->clear();
    onItems(6, 1);
    keys("x");
    EXPECT_EQ(shown(), QStringList{"INVALID SL.NO4"});
    EXPECT_EQ(items()->row(), 5);
}

TEST_F(SalesReturnItems, TheUnitOpensThePriceOrTheBatchListAndCountsTheSecondUnit)
{
    addProduct("1", "Pen");
    addBatch(file, QStringLiteral("Pen"), QStringLiteral("P1"), 100);
    struct Dialog {
        qint16 D_batch_w_s;
        const char* name;
        const char* priceCaption;  // nullptr: no price box
    };
    for (const Dialog& d : {Dialog{0, "FRMDIS", "SALE PRICE"}, Dialog{1, "FRMITMRP", nullptr}}) {
        SCOPED_TRACE(d.D_batch_w_s);
        test::settings().D_batch_w_s = d.D_batch_w_s;
        openWindow();
        onItems(1, 1);
        takeThroughBox(QStringLiteral("1"));
        keys("5");
        enter();
        enter();  // UNIT
        EXPECT_EQ(otherWindows(), QStringList{d.name});
        if (d.priceCaption) {
            auto* price = opened<ui::PriceDiscountDialog>();
            ASSERT_NE(price, nullptr);
            EXPECT_EQ(price->findChild<QLabel*>("LBL1")->text(), d.priceCaption);
        }
        ui::Windows::closeAll();
    }

    // A unit typed over UNIT stands in its cell alone: the quantity stays as typed and the line
    // keeps the product's units, whichever way the units convert.
    test::settings().D_batch_w_s = 0;
    struct Case {
        const char* conversion;
        const char* unit;
    };
    for (const Case& c : {Case{"PCS/BOX", "PCS"}, Case{"BOX/PCS", "PCS"}, Case{"PCS/BOX", "BOX"},
                          Case{"PCS/BOX", "KG"}}) {
        SCOPED_TRACE(std::string(c.conversion) + " " + c.unit);
        test::deleteProducts();
        addProduct("1", "Pen", c.conversion);
        openWindow();
        onItems(1, 1);
        takeThroughBox(QStringLiteral("1"));
        keys("5");
        enter();
        keys(QString::fromLatin1(c.unit));
        enter();
        EXPECT_EQ(cell(1, 4), "5.00");
        EXPECT_EQ(cell(1, 5), c.unit);
        EXPECT_EQ(items()->col(), 6) << "on to RATE";
        EXPECT_EQ(line(1).QTY, 5);
        EXPECT_FALSE(line(1).SALE_2ND);
        EXPECT_EQ(line(1).IST_UNIT, "BOX");
        EXPECT_EQ(line(1).UNIT_2ND, "PCS");
        EXPECT_EQ(cell(1, 7), "1,250.00") << "5 at 250, before the discount";
        ui::Windows::closeAll();
    }
}

// With D_Sale_un 2 only the product box puts the line in the alternate unit; the list and the
// product master's hand-back write the first unit.
TEST_F(SalesReturnItems, OnlyTheProductBoxTakesTheAlternateUnit)
{
    test::settings().D_Sale_un = 2;
    addProduct("1", "Pen");
    addProduct("2", "Ink");
    enum class From { Box, List, Master };
    const struct {
        From from;
        const char* unit;
    } cases[] = {{From::Box, "PCS"}, {From::List, "BOX"}, {From::Master, "BOX"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.from));
        openWindow();
        onItems(1, 1);
        if (c.from == From::Box) {
            takeThroughBox(QStringLiteral("1"));
        } else if (c.from == From::List) {
            enter();  // the empty product box, the list's first entry highlighted
            key(Qt::Key_Down);
            ASSERT_EQ(focusName(), "List1");
            ASSERT_FALSE(highlighted(ctl().products).isEmpty());
            enter();
        } else {
            key(Qt::Key_F3);
            static_cast<ui::ProductTaker*>(window->findChild<ui::ItemGrid*>())
                ->takeProduct(QStringLiteral("Ink"), true);
        }
        ASSERT_FALSE(cell(1, 1).isEmpty());
        EXPECT_EQ(cell(1, 5), c.unit);
        EXPECT_EQ(line(1).SALE_2ND, c.from == From::Box);
        ui::Windows::closeAll();
    }
}

// Enter on QTY. checks the quantity against the stock shown for the product; the line entry
// box and the setting NEGATIVE STOCK BILLING let it pass.
TEST_F(SalesReturnItems, EnterOnQtyRefusesAQuantityAboveTheStockShown)
{
    addProduct("1", "Pen", "PCS/BOX", 3);
    const struct {
        qint16 d_n_stock_bill;
        const char* qty;
        bool refused;
    } cases[] = {{0, "5", true}, {1, "5", false}, {0, "3", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.d_n_stock_bill) + " " + c.qty);
        test::settings().d_n_stock_bill = c.d_n_stock_bill;
        openWindow();
        onItems(1, 1);
        takeThroughBox(QStringLiteral("1"));
        EXPECT_EQ(ctl().items.stock->text(), "STOCK   3");
        messages->clear();
        keys(QString::fromLatin1(c.qty));
        enter();
        EXPECT_TRUE(shown().isEmpty()) << "the line entry box takes any quantity";
        EXPECT_EQ(items()->col(), 5);
        onItems(1, 4);
        enter();
        EXPECT_EQ(shown(), c.refused ? QStringList{"QTY MUST BE LESS THAN OR EQUAL TO STOCK"}
                                     : QStringList{});
        EXPECT_EQ(items()->col(), c.refused ? 2 : 5) << "refused: on to M R P";
        EXPECT_EQ(focusName(), "MF2");
        EXPECT_EQ(line(1).QTY, QString::fromLatin1(c.qty).toDouble()) << "the line unchanged";
        ui::Windows::closeAll();
    }
}

// Enter in RATE or a column right of it finishes the line: on to the next row's DESCRIPTION,
// and on the last row to its own.
TEST_F(SalesReturnItems, FinishingALineGoesToTheNextRowsDescriptionOrStaysOnTheLastRow)
{
    openWindow();
    const struct {
        int row, col, toRow;
    } cases[] = {{5, 6, 6}, {5, 11, 6}, {104, 7, 104}, {104, 11, 104}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        onItems(c.row, c.col);
        enter();
        EXPECT_EQ(items()->row(), c.toRow);
        EXPECT_EQ(items()->col(), 1);
    }
}

// The item and sundry grids wear light green fixed cells, the earlier sales light blue and the
// serials the window's own colour.
TEST_F(SalesReturnItems, EachGridWearsItsOwnFixedCellColour)
{
    addProduct("1", "Rice", "PCS/BOX", 10);
    openWindow();
    activate(window);
    onItems(1, 1);
    takeThroughBox(QStringLiteral("1"));
    key(Qt::Key_F6);  // the earlier sales
    onItems(1, 3);
    keys("S");  // the serial panel
    const QColor green(192, 255, 192);
    const struct {
        const char* grid;
        QColor fixed;
    } cases[] = {{"MF2", green},
                 {"MF6", green},
                 {"MF3", QColor(128, 128, 255)},
                 {"MF15", QColor(233, 191, 221)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid);
        ASSERT_NE(grid(c.grid), nullptr);
        EXPECT_EQ(grid(c.grid)->fixedCellColour(), c.fixed);
    }
}

TEST_F(SalesReturnItems, F6ShowsTheEarlierSalesToThePartyOfTheProductPutOnALineLast)
{
    addProduct("1", "Rice", "PCS/BOX", 100);
    addProduct("2", "Wheat", "PCS/BOX", 100);
    for (qint64 n = 1; n <= 7; ++n)
        storeEarlier(entry::kSaleKind, n, "RAVI STORES",
                     n <= 2 ? QStringList{"Rice", "Wheat"} : QStringList{"Rice"});
    storeEarlier(entry::kSalesReturnKind, 9, "RAVI STORES", {"Rice"});
    openWindow();
    ctl().party.name->setFocus();
    keys("ravi");
    enter();
    takeThroughBox(QStringLiteral("1"));
    Grid* history = ctl().earlier;
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(history->text(r, 1), QString::number(8 - r)) << "sales, the newest first";
    onItems(2, 1);
    takeThroughBox(QStringLiteral("2"));
    EXPECT_EQ(history->text(1, 1), "2") << "Wheat's own sales";
    EXPECT_EQ(history->text(3, 1), "");
    history->hide();
    onItems(1, 4);
    key(Qt::Key_F6);
    EXPECT_TRUE(history->isVisible());
    EXPECT_EQ(history->text(1, 1), "2") << "F6 on Rice's row: Wheat's, the product taken last";
    EXPECT_EQ(history->text(3, 1), "");
}

TEST_F(SalesReturnItems, AProductMadeWithF3ComesIntoTheRowWhereF3WasPressed)
{
    test::settings().D_BL_TX_SHOW = 0;
    addProduct("1", "Rice");
    openWindow();
    onItems(1, 1);
    takeThroughBox(QStringLiteral("1"));
    onItems(2, 1);
    takeThroughBox(QStringLiteral("1"));
    onItems(3, 1);
    key(Qt::Key_F3);
    EXPECT_EQ(productMasterWaitsFor(), masters::ProductCallerId::SaleReturn);
    addProduct("2", "Ink");
    changeProduct(QStringLiteral("Ink"),
                  [](masters::ProductEntry& e) { e.mrp = QStringLiteral("300"); });
    static_cast<ui::ProductTaker*>(window->findChild<ui::ItemGrid*>())
        ->takeProduct(QStringLiteral("Ink"), true);
    EXPECT_EQ(cell(3, 1), "Ink");
    EXPECT_EQ(cell(3, 2), "") << "the M R P cell as it was";
    // The product's rates whatever D_BL_TX_SHOW says.
    EXPECT_EQ(QStringList({cell(3, 8), cell(3, 10), cell(3, 11)}), QStringList({"12", "6", "6"}));
    EXPECT_EQ(cell(2, 1), "Rice");
    EXPECT_EQ(line(3).ITEM, "Ink");
    EXPECT_EQ(line(3).PACKING, "1X10 BOX");
    EXPECT_EQ(cell(3, 6), "240") << "250 less 4 %";
    EXPECT_EQ(items()->row(), 3);
    EXPECT_EQ(window->document().lineCount(), 3);
}

// The return's lines are priced as the sale's: the amount is the quantity at the price before
// the discount, which the net takes off; the rate cell keeps the price less the discount the
// fill wrote until the line is priced in the price dialog, a typed rate as typed.
TEST_F(SalesReturnItems, TheAmountIsBeforeTheDiscountAndTheRateCellStandsAsWritten)
{
    addProduct("8", "Pencil");
    openWindow();
    onItems(1, 1);
    keys("8");
    enter();
    EXPECT_EQ(cell(1, 6), "240") << "250 less 4 %, as the fill writes it";
    EXPECT_EQ(cell(1, 7), "0");
    EXPECT_EQ(line(1).BFD_RATE, 250);

    struct Case {
        int col;
        const char* typed;
        const char *qty, *rate, *amount, *total;
        double BFD_RATE, DIS_TOT;
    };
    const Case cases[] = {
        {4, "2", "2.00", "240", "500.00", "500.00", 250, 20},      // the rate cell stands
        {6, "230", "2.00", "230", "460.00", "460.00", 230, 18.4},  // its 4 % still off
        {4, "-3", "3.00", "230", "690.00", "690.00", 230, 27.6},   // the minus dropped
        {4, "3", "3.00", "230", "690.00", "690.00", 230, 27.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        onItems(1, c.col);
        keys(QString::fromLatin1(c.typed));
        enter();
        EXPECT_EQ(cell(1, 4), c.qty);
        EXPECT_EQ(cell(1, 6), c.rate);
        EXPECT_EQ(cell(1, 7), c.amount);
        EXPECT_EQ(ctl().summary.subTotal->text(), c.total);
        EXPECT_EQ(line(1).BFD_RATE, c.BFD_RATE);
        EXPECT_EQ(line(1).SDISP, 4);
        EXPECT_FALSE(line(1).QTY_SIN);
        EXPECT_DOUBLE_EQ(window->document().totals.DIS_TOT, c.DIS_TOT);
        EXPECT_DOUBLE_EQ(
            window->document().totals.NETTOT,
            money::r2(window->document().totals.TOT - c.DIS_TOT + window->document().totals.TOT_TX))
            << "the discount off the net";
    }
}

// A figure typed over AMOUNT opens the line entry box and stands, as typed, as the line's
// amount in the item total until the quantity or the rate is typed again; stored so, it comes
// back so.
TEST_F(SalesReturnItems, AnAmountTypedStandsAsTheLinesAmount)
{
    addProduct("8", "Pencil");
    openWindow();
    onItems(1, 1);
    keys("8");
    enter();
    struct Step {
        int col;
        const char* typed;  // nullptr: Enter in the grid, which finishes the line
        const char *amount, *total;
    };
    const Step steps[] = {
        {4, "2", "500.00", "500.00"},   // 2 at 250, before the discount
        {7, "500", "500", "500.00"},    // typed: as typed, on to IGST
        {7, nullptr, "500", "500.00"},  // the totals worked out again keep it
        {4, "3", "750.00", "750.00"},   // a quantity typed: 3 at 250
        {7, "650.5", "650.5", "650.50"}, {6, "230", "690.00", "690.00"},  // a rate typed: 3 at 230
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.col) + " " + (s.typed ? s.typed : "Enter"));
        onItems(1, s.col);
        messages->clear();
        if (s.typed) {
            keys(QString::fromLatin1(s.typed));
            ASSERT_EQ(focusName(), "Text2");
            EXPECT_EQ(ctl().items.editor->text(), s.typed);
        }
        enter();
        EXPECT_TRUE(shown().isEmpty());
        EXPECT_EQ(cell(1, 7), s.amount);
        EXPECT_EQ(ctl().summary.subTotal->text(), s.total);
        if (s.typed && s.col == 7) {
            EXPECT_EQ(items()->col(), 8) << "on to IGST";
        }
    }

    entry::Line typed = typedLine(QStringLiteral("Rice"), 2, 100);
    typed.typedAmount = 150;
    storeDocument(entry::kSalesReturnKind,
                  todays(1, QStringLiteral("RAVI STORES"), {typed, typedLine("Wheat", 1, 40)}));
    EXPECT_EQ(file.scalar("SELECT AMOUNT FROM \"4SRR\" WHERE SL = 1").toDouble(), 150);
    ui::Windows::closeAll();
    openWindow();
    recall(1);
    EXPECT_EQ(cell(1, 7), "150.00");
    onItems(2, 6);
    enter();  // the line finished: the totals worked out again
    EXPECT_EQ(cell(1, 7), "150.00");
    EXPECT_EQ(ctl().summary.subTotal->text(), "190.00");
}

// The rate cell holds the number the line entry box wrote: a product's price less its discount
// as worked out, a typed rate as typed; from 1,000 up the whole rupees grouped in lakhs.
TEST_F(SalesReturnItems, TheRateCellKeepsTheNumberAsTheLineEntryBoxWritesIt)
{
    addBoxedProduct("8", "Pencil", 86.625, 0, 12, 10, 0, "PCS/BOX");
    addBoxedProduct("9", "Pen", 1250, 2.5, 12, 10, 0, "PCS/BOX");  // 1218.75
    openWindow();
    struct Fill {
        int row;
        const char* code;
        const char* rate;
    };
    for (const Fill& f : {Fill{1, "8", "86.625"}, Fill{2, "9", "1,219"}}) {
        SCOPED_TRACE(f.code);
        onItems(f.row, 1);
        takeThroughBox(QString::fromLatin1(f.code));
        EXPECT_EQ(cell(f.row, 6), f.rate);
        onItems(f.row, 4);
        keys("2");
        enter();
        EXPECT_EQ(cell(f.row, 6), f.rate) << "a quantity typed leaves the rate as it stood";
    }

    struct Typed {
        const char* typed;
        const char* shown;
    };
    const Typed typed[] = {
        {"12.5", "12.5"},         {"86.625", "86.625"},        {"999.99", "999.99"},
        {"1000", "1,000"},        {"1234.4", "1,234"},         {"1234.5", "1,235"},
        {"12345", "12,345"},      {"99999.4", "99,999"},       {"123456.78", "1,23,457"},
        {"1234567", "12,34,567"}, {"12345678", "1,23,45,678"}, {"123456789", "123456789"},
    };
    for (const Typed& t : typed) {
        SCOPED_TRACE(t.typed);
        onItems(1, 6);
        keys(QString::fromLatin1(t.typed));
        enter();
        EXPECT_EQ(cell(1, 6), t.shown);
        EXPECT_EQ(items()->col(), 7) << "on to AMOUNT";
    }
}

// A figure typed over M R P shows as the cell editor writes it: from 1,000 up in whole rupees
// grouped in lakhs, any other text as typed.
TEST_F(SalesReturnItems, AnMrpTypedShowsInTheCellEditorsForm)
{
    addProduct("8", "Pencil");
    openWindow();
    onItems(1, 1);
    keys("8");
    enter();
    struct Case {
        const char* typed;
        const char* shown;
    };
    for (const Case& c :
         {Case{"12.5", "12.5"}, Case{"999.99", "999.99"}, Case{"1234.5", "1,235"},
          Case{"123456.78", "1,23,457"}, Case{"123456789", "123456789"}, Case{"-1500", "-1500"}}) {
        SCOPED_TRACE(c.typed);
        onItems(1, 2);
        keys(QString::fromLatin1(c.typed));
        enter();
        EXPECT_EQ(cell(1, 2), c.shown);
        EXPECT_EQ(line(1).tooth_no, c.shown);
        EXPECT_EQ(items()->col(), 3) << "on to SERIAL NO";
    }
}

TEST_F(SalesReturnItems, SundriesAreTakenByTheirBeginningAndWorkOnTheTotal)
{
    recallWithSundries();
    ASSERT_EQ(window->document().totals.TOT, 2500);
    onCell(ctl().sundries.grid, 1, 1);
    keys("fR");
    EXPECT_EQ(highlighted(ctl().sundries.list), "Freight");
    keys("eight i");
    EXPECT_EQ(highlighted(ctl().sundries.list), "Freight Insurance");
    keys("z");
    EXPECT_EQ(ctl().sundries.box->text(), "fReight i") << "no sundry goes on with z";
    enter();
    EXPECT_EQ(cell(ctl().sundries.grid, 1, 1), "Freight Insurance");
    EXPECT_EQ(cell(ctl().sundries.grid, 1, 4), "250.00") << "10 % of 2,500";
    onCell(ctl().sundries.grid, 2, 1);
    keys("fr");
    enter();
    EXPECT_EQ(cell(ctl().sundries.grid, 2, 4), "150") << "the master's amount as it stands";
    EXPECT_EQ(window->document().totals.SNDNETTOT, 400);
    EXPECT_EQ(ctl().summary.netTotal->text(), "2,900.00");
    onCell(ctl().sundries.grid, 3, 1);
    key(Qt::Key_F2);
    EXPECT_EQ(focusName(), "TXTPAYMOD") << "no party bill box on a return";
}

// Backspace on a sundry's rate or amount cell opens the box on what is left of the typed text;
// on the name cell it opens nothing.
TEST_F(SalesReturnItems, BackspaceOnASundrysRateOrAmountOpensItsBox)
{
    recallWithSundries();
    const struct {
        int col;
        const char* focus;
    } cases[] = {{1, "MF6"}, {2, "TEXT6"}, {4, "TEXT6"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.col);
        onCell(ctl().sundries.grid, 1, c.col);
        key(Qt::Key_Backspace);
        EXPECT_EQ(focusName(), c.focus);
        EXPECT_EQ(ctl().sundries.box->isVisible(), c.col != 1);
        EXPECT_EQ(ctl().sundries.box->text(), "") << "an empty buffer: the box opens empty";
        if (ctl().sundries.box->isVisible())
            enter();  // the empty box closes
    }
}

TEST_F(SalesReturnItems, EverySundryCellShowsWhatWroteItAndIsStoredAndPrintedSo)
{
    recallWithSundries();
    struct Cells {
        const char *rate, *mark, *amount;
    };
    const auto rowOf = [this](int r) {
        return QStringList{cell(ctl().sundries.grid, r, 2), cell(ctl().sundries.grid, r, 3),
                           cell(ctl().sundries.grid, r, 4)};
    };
    const auto expect = [&](std::initializer_list<Cells> rows) {
        int r = 0;
        for (const Cells& c : rows) {
            ++r;
            EXPECT_EQ(rowOf(r), QStringList({c.rate, c.mark, c.amount})) << "row " << r;
        }
    };
    // Each step: the cell it starts on, the keys (Enter after them), what the rows then show.
    struct Step {
        int row, col;
        const char* keys;
    };
    for (const Step& step :
         {Step{1, 1, "pa"}, Step{1, 4, "1,500"}, Step{2, 1, "freight i"}, Step{3, 1, "fr"},
          Step{3, 2, "5abc"}, Step{4, 1, "fr"}, Step{4, 2, "x"}}) {
        onCell(ctl().sundries.grid, step.row, step.col);
        keys(QString::fromLatin1(step.keys));
        enter();
    }
    const std::initializer_list<Cells> typed = {
        {"", "", "1,500"},       // the master's 20, typed over as 1,500
        {"10", "%", "250.00"},   // a rate's amount in amount text
        {"5abc", "", "125.00"},  // a rate as typed, worked out from its leading number
        {"x", "", "0.00"},       // no rate: no amount
    };
    expect(typed);
    EXPECT_EQ(ctl().summary.netTotal->text(), "4,375.00");

    saveFromPayment();
    EXPECT_EQ(queryRows(file.db(), QStringLiteral("SELECT DES2, DES3, DES4 FROM \"4SRSUND\" WHERE "
                                                  "BILL_NO = 1 ORDER BY SUND_SL")),
              QStringList({" | |1,500", "10|%|250.00", "5abc| |125.00", "x| |0.00"}));
    // The recall fills the cells with the stored texts: an empty "%" cell holds its stored blank.
    recall(1);
    expect(
        {{"", " ", "1,500"}, {"10", "%", "250.00"}, {"5abc", " ", "125.00"}, {"x", " ", "0.00"}});

    test::settings().RPT_NO = 1;  // layout 1's retail invoice: every foot line prints
    test::settings().D_ST_AD_SALE = 1;
    test::settings().D_RPT_PV = 1;
    click(ctl().reprint);
    ASSERT_EQ(printer.previewed.size(), 1u);
    const QStringList printed = pageTexts(printer.previewed.front());
    for (const char* value : {"1,500", "250.00", "125.00", "0.00"})
        EXPECT_TRUE(printed.contains(QString::fromLatin1(value))) << value;
    EXPECT_TRUE(printed.contains(QStringLiteral("Add Freight 5abc")) ||
                printed.contains(QStringLiteral("Add Freight 5abc ")))
        << "the rate as its cell shows it: " << printed.join('|').toStdString();

    // A delete moves the rows below up, their rate and amount in plain numbers; the rate's
    // amount is worked out again.
    onCell(ctl().sundries.grid, 1, 1);
    key(Qt::Key_F7);
    expect({{"10", "%", "250.00"}, {"5", " ", "125.00"}, {"0", " ", "0"}, {"", "", ""}});
}

// A typed sundry amount is stored as typed and read by one rule wherever it is read: the
// return recalled and saved unchanged keeps its net and its postings, and the returns' list
// sums the amounts its nets were worked from.
TEST_F(SalesReturnItems, ATypedSundryAmountIsReadAlikeWhenSavedRecalledAndListed)
{
    addSundry("Freight", "Additive", "Absolute", 150);
    const struct {
        const char* typed;
        double amount;
    } cases[] = {
        {"1,250", 1250}, {"12,50", 1250}, {"1,2,5,0", 1250}, {"1 250", 1}, {" 50", 0},
        {"-50", 50},     {"50-", 50},     {"12abc3", 123},   {"Rs50", 50}, {"abc", 0},
    };
    const auto stored = [this](qint64 number) {
        const QVariantList bill{number};
        return queryRows(file.db(),
                         "SELECT GROSS, NET_AMOUNT, PAYMENT, DUES FROM \"4DSRR\" WHERE BILL_NO = ?",
                         bill) +
               queryRows(file.db(), "SELECT DES1, DES4 FROM \"4SRSUND\" WHERE BILL_NO = ?", bill) +
               queryRows(file.db(),
                         "SELECT NAME, DEBIT, CREDIT FROM \"4LEDGER\" WHERE SRBILL_NO = ? "
                         "ORDER BY NAME, DEBIT, CREDIT",
                         bill);
    };
    double listed = 0;
    qint64 number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        storeReturn(++number, 25);  // 2,500 of goods
        openWindow();
        recall(number);
        onCell(ctl().sundries.grid, 1, 1);
        keys("fr");
        enter();
        onCell(ctl().sundries.grid, 1, 4);
        keys(QString::fromLatin1(c.typed));
        enter();
        ASSERT_EQ(cell(ctl().sundries.grid, 1, 4), c.typed);
        const double net = 2500 + c.amount;
        EXPECT_EQ(window->document().totals.NETTOT, net);
        saveFromPayment();
        ASSERT_EQ(shown(), QStringList({"SAVE INVOICE", "PRINT INVOICE"}));
        const QStringList saved = stored(number);
        EXPECT_EQ(saved.value(0).section(u'|', 1, 1), QString::number(net));

        recall(number);
        EXPECT_EQ(cell(ctl().sundries.grid, 1, 4), c.typed) << "as stored";
        EXPECT_EQ(window->document().totals.NETTOT, net) << "the net it was saved with";
        saveFromPayment();
        EXPECT_EQ(shown(), QStringList({"SAVE INVOICE", "PRINT INVOICE"}));
        EXPECT_EQ(stored(number), saved) << "saved unchanged, stored unchanged";
        listed += net;
        ui::Windows::closeAll();
    }

    const registers::ListSheet list = registers::transactionList(
        test::workingBooks(), &entry::kSalesReturnKind,
        {QDate::currentDate(), QDate::currentDate()}, {}, {true, false, true});
    ASSERT_TRUE(list.sheet.error.isEmpty()) << list.sheet.error.toStdString();
    // The GRAND TOTAL of the stored nets, and the NET AMOUNT of the summary under it.
    const auto amountBeside = [&](const char* caption) {
        std::optional<double> found;
        for (size_t r = 0; r < list.sheet.rows.size() && !found; ++r) {
            QStringList cells = list.sheet.rows.at(r).cells;
            if (cells.value(3) == QLatin1String(caption))
                found = cells[8].remove(u',').toDouble();
        }
        return found;
    };
    EXPECT_EQ(amountBeside("GRAND TOTAL"), listed);
    EXPECT_EQ(amountBeside("NET AMOUNT"), listed) << "the summary's net";
}

TEST_F(SalesReturnItems, AKeyOnTheMarkCellGoesIntoItsBoxAndEnterWritesItAsTyped)
{
    recallWithSundries();
    onCell(ctl().sundries.grid, 1, 1);
    keys("fr");
    enter();
    ASSERT_EQ(cell(ctl().sundries.grid, 1, 1), "Freight");
    onCell(ctl().sundries.grid, 1, 3);
    keys("Q");
    EXPECT_EQ(focusName(), "TEXT6");
    EXPECT_EQ(ctl().sundries.box->text(), "Q") << "the key that opens the box is its first";
    enter();
    EXPECT_EQ(cell(ctl().sundries.grid, 1, 3), "Q");
    EXPECT_EQ(ctl().sundries.grid->row() * 10 + ctl().sundries.grid->col(), 14)
        << "on to the amount";
}

TEST_F(SalesReturnItems, ThePaymentIsGroupedAndEscInItsModeBoxAsksThenIsTyped)
{
    storeReturn(1, 10);
    openWindow();
    recall(1);
    ctl().payMode->setFocus();
    keys("ca");
    ASSERT_TRUE(ctl().payModes->isVisible());
    messages->clear();
    messages->answer(false);
    key(Qt::Key_Escape);
    EXPECT_EQ(shown(), QStringList{"DO WANT TO QUIT "});
    // After No the key is typed: it matches no account, so the list shows again on the text
    // typed before.
    EXPECT_TRUE(ctl().payModes->isVisible());
    EXPECT_EQ(ctl().payMode->text(), "ca");

    ctl().payMode->setFocus();
    enter();
    EXPECT_EQ(ctl().payMode->text(), "CASH");
    ASSERT_EQ(focusName(), "TXTPAYMENT");
    retype("451200");
    messages->clear();
    messages->answer(false);  // SAVE INVOICE: not yet
    enter();
    EXPECT_EQ(ctl().paid->text(), "4,51,200");
    EXPECT_EQ(shown(), QStringList{"SAVE INVOICE"}) << "a refund above the net is accepted";
}

TEST_F(SalesReturnItems, ARecallOverUnsavedEditsAsksFirst)
{
    storeReturn(1, 10);
    storeReturn(2, 3);
    openWindow();
    recall(1);
    ctl().party.address[0]->setFocus();
    keys("X");
    messages->clear();
    ctl().number->setFocus();
    ctl().party.address[0]->setFocus();
    EXPECT_TRUE(shown().isEmpty()) << "the focus alone recalls nothing";
    EXPECT_TRUE(ctl().party.address[0]->text().endsWith(u'X')) << "the edit stays";
    messages->answer(false);
    recall(2);
    EXPECT_EQ(shown(), QStringList{QString::fromLatin1(ui::kDropChanges) + "2"});
    EXPECT_EQ(window->document().header.number, 1) << "No keeps the edits";
    messages->answer(true);
    recall(2);
    EXPECT_EQ(window->document().header.number, 2);
    EXPECT_EQ(line(1).QTY, 3);
}

TEST_F(SalesReturnItems, AHundredLineReturnTypedByKeysIsSavedRecalledChangedAndSavedAsOneSet)
{
    for (int i = 1; i <= 100; ++i)
        addProduct(QString::number(1000 + i), QStringLiteral("Item %1").arg(i));
    openWindow();
    ctl().party.name->setFocus();
    keys("ravi");
    enter();
    onItems(1, 1);
    for (int i = 1; i <= 100; ++i) {
        takeThroughBox(QString::number(1000 + i));
        ASSERT_NO_FATAL_FAILURE(typeQtyAtTen(QString::number(i % 5 + 1), i));
        ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << i;
        enter();  // on from RATE: the line is finished
        ASSERT_EQ(items()->row(), std::min(i + 1, 104)) << i;
        ASSERT_EQ(items()->col(), 1) << i;
    }
    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
    EXPECT_EQ(window->document().lineCount(), 100);

    const qint64 number = window->document().header.number;
    const QString rows = QStringLiteral("BILL_NO = %1").arg(number);
    saveFromPayment();  // PRINT INVOICE: No
    EXPECT_EQ(shown(), QStringList({"SAVE INVOICE", "PRINT INVOICE"}));
    EXPECT_TRUE(printer.printed.empty());
    ASSERT_EQ(count("SRR", rows), 100);
    recall(number);
    ASSERT_EQ(window->document().lineCount(), 100);
    onItems(1, 4);
    keys("9");
    enter();
    ASSERT_EQ(line(1).QTY, 9);
    saveFromPayment();
    EXPECT_EQ(shown(), QStringList({"SAVE INVOICE", "PRINT INVOICE"}));
    EXPECT_EQ(count("SRR", rows), 100);
    EXPECT_EQ(count("SRR", rows + " AND QTY = 9"), 1) << "the change is stored";
    EXPECT_EQ(count("DSRR"), 1);
}

TEST_F(SalesReturnItems, TheSavedReturnsMessageGoesToThePartysMobileInTheReturnsWords)
{
    FakeGateway gateway{"OK"};
    db::installSettings().setValue("sms/address", gateway.address());
    db::installSettings().setValue("sms/authkey", "KEY1");
    test::settings().DMSDR = QStringLiteral("LEKHAS");
    test::session().COMP_N = QStringLiteral("ABC");
    test::settings().D_AUTO_SMS = 1;
    test::settings().D_SMS_PROD = 1;
    storeReturn(1, 2);
    openWindow();
    recall(1);
    ctl().sms.mobile->setFocus();
    keys("9876543210");  // the party's mobile, typed over
    saveFromPayment();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown().contains("PRINT INVOICE"); }, 5000));
    EXPECT_EQ(shown(), QStringList({"SAVE INVOICE", exchange::kMessageSent, "PRINT INVOICE"}));
    EXPECT_TRUE(gateway.body().contains(
        "&mobiles=919876543210&message=" +
        exchange::urlEncode("Hi RAVI STORES thanks for choosing ABC your GR No 1, Product :- "
                            "Rice-2, Total GR Amount Rs.200/=") +
        "&sender=LEKHAS"))
        << gateway.body().toStdString();

    // A mobile too short for a message: the return is saved and nothing is sent; SEND SMS
    // says why.
    FakeGateway unasked{"OK"};
    db::installSettings().setValue("sms/address", unasked.address());
    recall(1);
    ctl().sms.mobile->setFocus();
    retype("98765");
    saveFromPayment();
    QTest::qWait(200);
    EXPECT_EQ(shown(), QStringList({"SAVE INVOICE", "PRINT INVOICE"}));
    EXPECT_EQ(count("DSRR"), 1);
    ctl().sms.mobile->setText("98765");
    messages->clear();
    click(ctl().sms.send);
    EXPECT_EQ(shown(), QStringList{exchange::kNoValidMobile});
    QTest::qWait(100);
    EXPECT_FALSE(unasked.asked());
    db::installSettings().remove("sms");
}

// The saved return's message goes out first and its answer is told, then PRINT INVOICE is
// asked; meanwhile the window waits for the gateway. A gateway that cannot be reached is told
// with "ERROR " and ends the save there: no print question, and the saved return stays on the
// screen instead of the next one.
TEST_F(SalesReturnItems, TheSavedReturnsMessageIsAnsweredBeforeThePrintQuestion)
{
    db::installSettings().setValue("sms/authkey", "KEY1");
    test::settings().D_AUTO_SMS = 1;
    test::session().COMP_N = QStringLiteral("ABC");
    storeReturn(1, 2);
    for (const test::AnsweredSave& c : test::kAnsweredSaves) {
        SCOPED_TRACE(c.what);
        const auto gateway = test::gatewayFor(c);
        openWindow();
        recall(1);
        ctl().sms.mobile->setFocus();
        retype(QStringLiteral("9876543210"));
        saveFromPayment();
        test::expectAnsweredBeforePrint(c, window, [this] { return shown(); });
        EXPECT_EQ(count("DSRR"), 1) << "the return stays saved";
        if (c.printAsked) {
            EXPECT_EQ(ctl().number->text(), "2") << "ready for the next return";
            EXPECT_EQ(focusName(), "txtdt");
        } else {
            EXPECT_EQ(ctl().number->text(), "1") << "the saved return stays on the screen";
            EXPECT_EQ(ctl().party.name->text(), "RAVI STORES");
            EXPECT_EQ(cell(1, 1), "Rice");
            EXPECT_EQ(ctl().sms.message->text(), "Hi RAVI STORES thanks for choosing ABC");
        }
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    db::installSettings().remove("sms");
}

// The message box opens with its own words, which SEND SMS sends as they stand; a save that
// messages nobody leaves them, and the next return starts with the box empty.
TEST_F(SalesReturnItems, TheMessageBoxOpensWithItsOwnWords)
{
    FakeGateway gateway{"OK"};
    db::installSettings().setValue("sms/address", gateway.address());
    db::installSettings().setValue("sms/authkey", "KEY1");
    test::settings().D_AUTO_SMS = 0;
    openWindow();
    EXPECT_EQ(ctl().sms.message->text(), "TYPE YOUR MESSAGE");
    EXPECT_EQ(ctl().sms.mobile->text(), "");
    ctl().sms.mobile->setText("9876543210");
    click(ctl().sms.send);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown().contains(exchange::kMessageSent); }, 5000));
    EXPECT_TRUE(gateway.body().contains("&message=TYPE+YOUR+MESSAGE&"))
        << gateway.body().toStdString();

    storeReturn(1, 2);
    recall(1);
    EXPECT_EQ(ctl().sms.message->text(), "TYPE YOUR MESSAGE") << "a recall leaves it";
    saveFromPayment();
    EXPECT_EQ(shown(), QStringList({"SAVE INVOICE", "PRINT INVOICE"}));
    EXPECT_EQ(ctl().sms.message->text(), "") << "cleared for the next return";
    db::installSettings().remove("sms");
}

}  // namespace
}  // namespace lekha::test
