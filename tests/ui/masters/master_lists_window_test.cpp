/*
 * Checks the account list and the product list as a user meets them: what a fill writes in the
 * grid, how searches and first-letter jumps narrow or move, what the exports put in a sheet, and
 * what Enter and Esc lead to. Coming to the front is what fills a list, so masters are stored
 * before it is activated, or comeBack is called after them. The inherited activate also records
 * the window, and the helpers for the controls, the grid and the names read the one recorded last,
 * so a list must be activated before they are used.
 */
#include "master_window_fixture.h"
#include "support/deleted_masters.h"
#include "support/exports.h"
#include "support/ledger_fixture.h"
#include "support/made_masters.h"
#include "support/test_settings.h"
#include "support/typed_controls.h"
#include "ui/kit/grid.h"
#include "ui/kit/pick_box.h"
#include "ui/masters/account_list_window.h"
#include "ui/masters/account_master_window.h"
#include "ui/masters/product_list_window.h"
#include "ui/masters/product_master_window.h"
#include "ui/shell/menu_tree.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;

namespace {

class MasterLists : public MasterWindowTest {
protected:
    // Fits only while window is the account list, as productList fits only the product list;
    // grid() tells the two apart by the window's type.
    AccountListWindow::Controls accountList() const
    {
        return controlsOf<AccountListWindow>(window);
    }
    ProductListWindow::Controls productList() const
    {
        return controlsOf<ProductListWindow>(window);
    }
    // The grid of whichever list is active.
    Grid* grid() const
    {
        // Controls comes back by value, but its grid is a reference, or its address could not be
        // taken here; the pointer is to the window's own grid and outlives the temporary.
        if (qobject_cast<ProductListWindow*>(window))
            return &productList().grid;
        return &accountList().grid;
    }
    // Column 1 of the first rows, counted from 1 because row 0 holds the column titles.
    QStringList names(int rows) const
    {
        QStringList n;
        for (int r = 1; r <= rows; ++r)
            n << grid()->text(r, 1);
        return n;
    }
    // Another window comes forward and goes again, as when the user returns to the list.
    void comeBack(QWidget* w)
    {
        // The first activate points window at this local widget, so the second must follow before
        // it is destroyed at the end of the function.
        QWidget other;
        other.show();
        activate(&other);
        activate(w);
    }
    // In place of the file's accounts, each saved by the account master's save with its
    // openings, district, product group and mobile as given.
    struct Listed {
        const char* name;
        // Debit and credit openings stand apart: {1000, 0} is 1000 debit and {0, 400} is 400
        // credit.
        double opBal, opBalCr;
        const char *district, *group, *mobile;
    };
    void accounts(std::initializer_list<Listed> rows)
    {
        // Deleting first lets the row numbers and totals in a test follow from its own rows alone.
        test::deleteAccounts();
        for (const Listed& r : rows) {
            masters::Account a = newAccount(QString::fromLatin1(r.name));
            a.OP_BAL = r.opBal;
            a.OP_BAL_CR = r.opBalCr;
            a.add3 = QString::fromLatin1(r.district);
            a.d_prd_group = QString::fromLatin1(r.group);
            a.mobile = QString::fromLatin1(r.mobile);
            storeAccount(a);
        }
    }
};

}  // namespace

// With n accounts the fill leaves row n + 1 empty, keeps row n + 2 for the difference and writes
// END on row n + 3. With none, rows 1 and 2 are blank and END is on row 3.
TEST_F(MasterLists, AnEmptyYearListsNothingButTheEndRowAndZeroTotals)
{
    test::deleteAccounts();
    ASSERT_EQ(runCommand("ACLISTA"), CommandResult::Opened);
    activate(Windows::find<AccountListWindow>());
    EXPECT_EQ(window->windowTitle(), "REPORT");
    EXPECT_EQ(accountList().heading.text(), "LIST OF ACCOUNTS");
    EXPECT_EQ(names(4), QStringList({"", "", "END", ""}));
    EXPECT_EQ(grid()->text(0, 4), "OP BAL(Dr.)");
    EXPECT_EQ(grid()->text(1999, 0), "1999");
    EXPECT_EQ(accountList().debitTotal.text(), "0.00");
    EXPECT_EQ(accountList().creditTotal.text(), "0.00");
}

// 1000 debit against 400 credit leaves 600, which goes in column 5, the credit side, and counts in
// the credit total, so both totals read 1,000.00. Zed is saved first but listed second: a fill
// sorts by name.
TEST_F(MasterLists, TheDifferenceOfTheOpeningBalancesStandsOnTheSmallerSide)
{
    accounts({{"Zed", 1000, 0, "Mysuru", "Rice", "1"}, {"Abe", 0, 400, "Salem", "Oil", "2"}});
    activate(AccountListWindow::open());
    EXPECT_EQ(names(5), QStringList({"Abe", "Zed", "", "DIFFRENCE IN OPENING BALANCE", "END"}));
    EXPECT_EQ(grid()->text(4, 5), "600.00");
    EXPECT_EQ(grid()->text(4, 4), "");
    EXPECT_EQ(accountList().debitTotal.text(), "1,000.00");
    EXPECT_EQ(accountList().creditTotal.text(), "1,000.00");
    EXPECT_EQ(grid()->row(), 1);
    EXPECT_EQ(grid()->cellColour(1, 1), QColor(125, 125, 255));
}

TEST_F(MasterLists, TakingADistrictAndAProductGroupNarrowsTheListUntilTheUserComesBack)
{
    accounts({{"Zed", 1000, 0, "Mysuru", "Rice", "1"},
              {"Abe", 0, 400, "Salem", "Oil", "2"},
              {"Cat", 5, 0, "Mysuru", "Oil", "3"}});
    AccountListWindow* listWindow = AccountListWindow::open();
    activate(listWindow);
    accountList().district.setFocus();
    // Mandya begins with m too, so the second letter is needed to reach Mysuru.
    type("my");
    enter();
    EXPECT_EQ(accountList().district.text(), "Mysuru");
    EXPECT_EQ(accountList().state.text(), "Karnataka");
    EXPECT_FALSE(accountList().districts.list()->isVisible());
    EXPECT_EQ(names(3), QStringList({"Zed", "Cat", ""})) << "as the table yields them";
    EXPECT_EQ(accountList().debitTotal.text(), "1,005.00") << "the whole list's totals stay";

    // Both filters hold at once: Zed is in Mysuru but of Rice, Abe is of Oil but in Salem, so Cat
    // alone is left.
    accountList().productGroup.setFocus();
    type("o");
    enter();
    EXPECT_EQ(accountList().productGroup.text(), "Oil");
    EXPECT_EQ(names(2), QStringList({"Cat", ""}));

    // The fresh fill takes no notice of the text left in the filter boxes. It brings all three
    // accounts back in name order, where the search gave Zed before Cat, the order they were saved
    // in.
    comeBack(listWindow);
    EXPECT_EQ(names(5), QStringList({"Abe", "Cat", "Zed", "", "DIFFRENCE IN OPENING BALANCE"}));
    EXPECT_EQ(accountList().district.text(), "Mysuru") << "the filters keep their text";
}

// The whole list puts grid row r on sheet row r + 6 and stops short of END: with three accounts
// the difference, on grid row 5, is on sheet row 11. The picked list has two heading rows and puts
// grid row r on sheet row r + 2, so grid row 1999 is sheet row 2001.
TEST_F(MasterLists, TheAccountListExportsWholeAndByThePlaceAndGroupPicked)
{
    accounts({{"Zed", 1000, 0, "Mysuru", "Rice", "1"},
              {"Abe", 0, 400, "Salem", "Oil", "2"},
              {"Cat", 5, 0, "Mysuru", "Oil", " 3 "}});
    test::session().COMP_N = QStringLiteral("Ganesh Stores");
    OpenedExports exports;
    AccountListWindow* listWindow = AccountListWindow::open();
    activate(listWindow);
    QTest::mouseClick(&accountList().exportGrid, Qt::LeftButton);
    exchange::Sheet sheet = exports.last();
    EXPECT_EQ(sheet.cell(2, 3).text, "Ganesh Stores");
    EXPECT_EQ(sheet.cell(3, 3).text, "ACCOUNT LIST");
    EXPECT_EQ(sheet.cell(7, 1).text, " Abe");
    EXPECT_EQ(sheet.cell(10, 1).text, " ") << "the row the fill leaves empty";
    EXPECT_EQ(sheet.cell(11, 1).text, " DIFFRENCE IN OPENING BALANCE");
    EXPECT_EQ(sheet.rows.rbegin()->first, 11) << "down to the END row";

    accountList().district.setFocus();
    type("my");
    enter();
    accountList().productGroup.setFocus();
    type("o");
    enter();
    QTest::mouseClick(&accountList().areaExport, Qt::LeftButton);
    sheet = exports.last();
    EXPECT_TRUE(exports.paths.last().contains("/exports/QVACM "));
    EXPECT_EQ(sheet.cell(1, 1).text, "PLACE : Mysuru ( Karnataka)");
    EXPECT_EQ(sheet.cell(1, 3).text, "PRODUCT GROUP : Oil");
    EXPECT_EQ(sheet.cell(2, 2).text, " MOBILE NO.");
    EXPECT_EQ(sheet.cell(3, 1).text, " Cat");
    // The mobile was stored with a space on both sides; the cell has no trailing space and the
    // same single leading one as the name.
    EXPECT_EQ(sheet.cell(3, 2).text, " 3");
    EXPECT_EQ(sheet.cell(3, 3).text, "");
    EXPECT_EQ(sheet.rows.rbegin()->first, 2001) << "a search writes no END: every grid row";
}

// Names are ordered without regard to case, so ravi is on row 2 and Ravi Traders on row 3; in
// plain character order the capital would come first. A typed capital R finds the small-letter
// name as well.
TEST_F(MasterLists, AFirstLetterJumpsAndEnterOpensTheRowInTheAccountMaster)
{
    accounts({{"Anand", 0, 0, " ", " ", " "},
              {"ravi", 0, 0, " ", " ", " "},
              {"Ravi Traders", 0, 0, " ", " ", " "}});
    activate(AccountListWindow::open());
    type("r");
    EXPECT_EQ(grid()->row(), 2);
    // The cursor is already on a match and stays there; a repeated letter does not step on to row
    // 3.
    type("R");
    EXPECT_EQ(grid()->row(), 2);
    type("q");
    EXPECT_EQ(grid()->row(), 1999);
    // From row 1999 the search still finds row 2, so it is not limited to the rows below the
    // cursor.
    type("R");
    enter();
    auto* master = Windows::find<AccountMasterWindow>();
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->loadedName(), "ravi");
}

TEST_F(MasterLists, EnterOnTheEndRowOpensAnEmptyAccountMaster)
{
    test::deleteAccounts();
    activate(AccountListWindow::open());
    // Row 3 is the END row when there are no accounts.
    grid()->setCurrentCell(3, 1);
    enter();
    auto* master = Windows::find<AccountMasterWindow>();
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->loadedName(), "") << "no account of that name";
}

TEST_F(MasterLists, EscClosesTheAccountList)
{
    AccountListWindow* listWindow = AccountListWindow::open();
    activate(listWindow);
    key(Qt::Key_Escape);
    EXPECT_FALSE(listWindow->isVisible());
    EXPECT_TRUE(shown().isEmpty());
}

// The product list has no row for a difference, so with n products END is on row n + 2: row 2 when
// empty, row 5 with three.
TEST_F(MasterLists, TheProductListEndsBelowAnEmptyRowAndMenuBuildsThePriceList)
{
    ASSERT_EQ(runCommand("PDL"), CommandResult::Opened);
    ProductListWindow* products = Windows::find<ProductListWindow>();
    activate(products);
    EXPECT_EQ(names(2), QStringList({"", "END"}));

    // Under code 0, before the file's groups.
    masters::CodeEntry dal;
    dal.code = "0";
    dal.name = "Dal";
    dal.primary = "Y";
    addCode(masters::CodeMaster::ProductGroup, dal);
    // The first element names std::tuple so that the type of the list can be deduced; bare braces
    // throughout would not compile.
    for (auto [code, name, group, price, tax, opening] :
         {std::tuple{"10", "Toor", "Dal", 120.0, 5.0, 12.5},
          {"2", "Moong", "Dal", 0.0, 0.0, 0.0},
          {"1", "Basmati", "Rice", 90.0, 5.0, 3.0}}) {
        MadeProduct p = madeProduct(code, name);
        p.group = group;
        p.price = price;
        p.tax = tax;
        p.opening = opening;
        addProduct(p);
    }
    // The list was open before these products were stored, so it must be filled again to show
    // them.
    comeBack(products);
    EXPECT_EQ(names(5), QStringList({"Basmati", "Moong", "Toor", "", "END"}));
    EXPECT_EQ(grid()->text(2, 4), "0");
    EXPECT_EQ(grid()->text(2, 5), ".00");
    EXPECT_EQ(grid()->text(3, 4), "12.5");
    EXPECT_EQ(grid()->text(3, 5), "120.00");

    // The price list goes by group code: Dal on row 2 with its name in column 2, its products on
    // rows 3 and 4 in column 1, then Rice on row 6.
    QTest::mouseClick(&productList().menu, Qt::LeftButton);
    EXPECT_EQ(productList().heading.text(), "List of Product");
    EXPECT_EQ(grid()->text(0, 3), "PRICE");
    EXPECT_EQ(grid()->text(2, 2), "Dal");
    EXPECT_EQ(names(4), QStringList({"", "", "Moong", "Toor"}));
    EXPECT_EQ(grid()->text(6, 2), "Rice");

    // The price list lasts until the window next comes forward; the heading and the title of
    // column 3 then change back.
    comeBack(products);
    EXPECT_EQ(productList().heading.text(), "List of Items");
    EXPECT_EQ(grid()->text(0, 3), "ALIAS/CODE");
    EXPECT_FALSE(productList().excelRows.isVisible());
}

// The product master is never passed to activate, so window still names the list, and grid() reads
// the list's cursor after Enter has moved it from column 1 to column 2.
TEST_F(MasterLists, EnterOnAProductHandsItsNameAndCodeOverAndEscCloses)
{
    addProduct(madeProduct("7", "Sugar"));
    ProductListWindow* products = ProductListWindow::open();
    activate(products);
    enter();
    ASSERT_NE(ProductMasterWindow::find(), nullptr);
    EXPECT_EQ(ProductMasterWindow::find()->loadedName(), "Sugar");
    EXPECT_EQ(grid()->col(), 2);
    key(Qt::Key_Escape);
    EXPECT_FALSE(products->isVisible());
}
