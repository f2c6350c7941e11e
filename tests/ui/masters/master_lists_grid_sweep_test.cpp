// Where the cursor stands in the grid of the account list and of the product list, and which
// cell is painted, after each fill, search, jump and Enter: a table over both lists.
#include "engine/masters/account.h"
#include "engine/masters/account_entry.h"
#include "engine/masters/code_master.h"
#include "engine/masters/product.h"
#include "master_window_fixture.h"
#include "support/control_states.h"
#include "support/deleted_masters.h"
#include "support/products.h"
#include "support/typed_controls.h"
#include "support/working_books.h"
#include "support/written.h"
#include "ui/kit/grid.h"
#include "ui/masters/account_list_window.h"
#include "ui/masters/account_master_window.h"
#include "ui/masters/product_list_window.h"
#include "ui/masters/product_master_window.h"
#include "ui/shell/menu_tree.h"

#include <QPushButton>

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;

namespace {

const QColor kCursor(125, 125, 255);
const QColor kWhite(255, 255, 255);

class MasterListsGridSweep : public MasterWindowTest {
protected:
    MasterListsGridSweep()
    {
        test::deleteAccounts();
        addAccount("Anand", "Mysuru", "Rice");
        addAccount("Bharat", "Salem", "Oil");
        addAccount("chitra", "Salem", "Rice");
        masters::ProductEntry soap = product("1", "Soap");
        soap.group = "Oil";
        EXPECT_EQ(masters::saveProduct(test::workingBooks(), soap).outcome, masters::Outcome::Done);
        masters::ProductEntry tea = product("2", "Tea");
        tea.group = "Rice";
        EXPECT_EQ(masters::saveProduct(test::workingBooks(), tea).outcome, masters::Outcome::Done);
    }
    static void addAccount(const char* name, const char* district, const char* productGroup)
    {
        masters::AccountEntry e;
        e.name = name;
        e.group = "Sundry Debtors";
        e.district = district;
        e.productGroup = productGroup;
        e.entryTy = "ACCOUNT";
        ASSERT_EQ(
            test::told(masters::saveAccount(
                test::workingBooks(), masters::accountFromEntry(masters::preparedForSave(e)), {})),
            QString());
    }
    // The grid of whichever list is active.
    Grid* grid() const
    {
        if (auto* products = qobject_cast<ProductListWindow*>(window))
            return &products->controls().grid;
        return &controlsOf<AccountListWindow>(window).grid;
    }
    QString current() const
    {
        return QStringLiteral("%1,%2").arg(grid()->row()).arg(grid()->col());
    }
    // The cursor's cell in the cursor's colour; the other cells named white.
    void expectPainted(const char* action, int row, int col,
                       std::initializer_list<std::pair<int, int>> white) const
    {
        EXPECT_EQ(current(), QStringLiteral("%1,%2").arg(row).arg(col)) << action;
        if (row > 0 && col > 0) {
            EXPECT_EQ(grid()->cellColour(row, col), kCursor) << action;
        }
        for (const auto& [r, c] : white)
            EXPECT_EQ(grid()->cellColour(r, c), kWhite) << action << " " << r << "," << c;
    }
    void comeBack(QWidget* w)
    {
        QWidget other;
        other.show();
        activate(&other);
        activate(w);
    }
    void openAccountList()
    {
        ASSERT_EQ(runCommand("ACLISTA"), CommandResult::Opened);
        activate(Windows::find<AccountListWindow>());
    }
    void openProductList()
    {
        ProductListWindow* w = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<ProductListWindow*>(top))
                w = p;
        if (!w) {
            ASSERT_EQ(runCommand("PDL"), CommandResult::Opened);
            w = Windows::find<ProductListWindow>();
        }
        ASSERT_NE(w, nullptr);
        activate(w);
    }
};

}  // namespace

// The account list: each fill puts the cursor on row 1, NAME, painted, with the grid holding
// the focus; a jump by a first letter moves it and the paint with it; a letter no name begins
// with ends on row 1999; a district taken lists its accounts and leaves the cursor on the last
// one's ADDRESS3 with the focus in the district box; a return to the list fills it afresh.
TEST_F(MasterListsGridSweep, TheAccountListsCursorAfterEachFillJumpAndSearch)
{
    openAccountList();
    expectPainted("opened", 1, 1, {{2, 1}, {1, 2}});
    EXPECT_EQ(focusName(), "MF2");

    const struct {
        const char* typed;
        int row;
    } jumps[] = {{"B", 2}, {"C", 3}, {"c", 3}, {"a", 1999}, {"A", 1}, {"z", 1999}};
    int before = 1;
    for (const auto& j : jumps) {
        SCOPED_TRACE(j.typed);
        grid()->setFocus();
        type(QString::fromLatin1(j.typed));
        expectPainted(j.typed, j.row, 1, {});
        if (before != j.row) {
            EXPECT_EQ(grid()->cellColour(before, 1), kWhite) << "the cell left";
        }
        before = j.row;
    }

    controlsOf<AccountListWindow>(window).district.setFocus();
    type("sa");
    enter();
    ASSERT_EQ(grid()->text(1, 1), "Bharat");
    ASSERT_EQ(grid()->text(2, 1), "chitra");
    expectPainted("district Salem", 2, 10, {{1, 1}, {1999, 1}});
    EXPECT_EQ(focusName(), "TXTAD3");

    comeBack(window);
    ASSERT_EQ(grid()->text(1, 1), "Anand");
    expectPainted("come back", 1, 1, {{2, 10}});
    EXPECT_EQ(focusName(), "MF2");

    // Enter: the cursor to NAME of its row, the account master opened on it.
    grid()->setFocus();
    type("B");
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Right);
    ASSERT_EQ(current(), "2,4");
    enter();
    auto* master = Windows::find<AccountMasterWindow>();
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->loadedName(), "Bharat");
    master->close();
}

// The product list: each fill puts the cursor on row 1, NAME, painted, the grid holding the
// focus; Enter leaves it on ALIAS/CODE of its row; MENU's group list leaves the focus where it
// was and the cursor on the last row it wrote.
TEST_F(MasterListsGridSweep, TheProductListsCursorAfterEachFillAndEnter)
{
    openProductList();
    QWidget* list = window;
    expectPainted("opened", 1, 1, {{2, 1}, {1, 2}});
    EXPECT_EQ(focusName(), "MF2");

    key(Qt::Key_Down);
    ASSERT_EQ(current(), "2,1");
    enter();
    ProductMasterWindow* master = ProductMasterWindow::find();
    ASSERT_NE(master, nullptr);
    activate(master);
    activate(list);  // back to the list, which fills afresh
    expectPainted("come back", 1, 1, {{2, 2}, {2, 1}});
    EXPECT_EQ(focusName(), "MF2");
    master->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Groups by code, Rice (1) then Oil (2): row 2 Rice, 3 Tea, 4 empty, 5 Oil, 6 Soap.
    grid()->setFocus();
    controlsOf<ProductListWindow>(window).menu.click();
    ASSERT_EQ(grid()->text(6, 1), "Soap");
    EXPECT_EQ(grid()->row(), 6) << "the last row written";
    EXPECT_EQ(focusName(), "MF2") << "the focus is not moved";

    // A last group with no product: its own row, 8, is the last written.
    masters::CodeEntry dal;
    dal.code = QStringLiteral("3");
    dal.name = QStringLiteral("Dal");
    ASSERT_EQ(masters::save(test::workingBooks(), masters::CodeMaster::ProductGroup, dal).outcome,
              masters::Outcome::Done);
    controlsOf<ProductListWindow>(window).menu.click();
    ASSERT_EQ(grid()->text(8, 2), "Dal");
    EXPECT_EQ(grid()->row(), 8) << "the group row written last";
}

// Enter in the product list: the cursor stays on ALIAS/CODE of the row.
TEST_F(MasterListsGridSweep, EnterInTheProductListLeavesTheCursorOnTheCode)
{
    openProductList();
    key(Qt::Key_Down);
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Right);
    ASSERT_EQ(current(), "2,4");
    enter();
    ASSERT_NE(ProductMasterWindow::find(), nullptr);
    EXPECT_EQ(current(), "2,2");
    EXPECT_EQ(grid()->cellColour(2, 2), kCursor);
    EXPECT_EQ(grid()->cellColour(2, 1), kWhite);
    EXPECT_EQ(grid()->cellColour(2, 4), kWhite);
}
