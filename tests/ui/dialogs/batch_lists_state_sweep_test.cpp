// The lists of every item's and of one item's batches, a table over the load, Tab, Shift+Tab,
// Enter and Esc: where the focus and the current cell stand, the heading labels and the caption,
// and whether the list stays open.
#include "engine/masters/product.h"
#include "support/products.h"
#include "support/tab_walk.h"
#include "support/working_books.h"
#include "ui/dialogs/stock_pick_list.h"
#include "ui/dialogs/stock_report_options_window.h"
#include "ui/kit/grid.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/report_window.h"
#include "ui/kit/windows.h"
#include "ui/masters/master_window_fixture.h"

#include <QLabel>

namespace lekha::test {
namespace {

struct ListState {
    const char* list;
    ui::StockPickList::Scope scope;
    const char* heading;  // LBLHD2 after the load
    int batchColumn;      // where Enter leaves the cursor
};

const ListState kLists[] = {
    {"FRMITMRP_S", ui::StockPickList::Scope::AllItems, " TOTAL PRODUCT :", 6},
    {"FRMITMRP_M", ui::StockPickList::Scope::OneItem, " ITEM : Pen", 5},
};

class BatchListsStateSweep : public MasterWindowTest {
protected:
    // Pen saved with its opening stock, which stands in its batch row.
    BatchListsStateSweep()
    {
        EXPECT_EQ(masters::saveProduct(test::workingBooks(), product("1", "Pen")).outcome,
                  masters::Outcome::Done);
    }
    ui::StockPickList* opened(const ListState& l)
    {
        if (l.scope == ui::StockPickList::Scope::OneItem) {
            auto* options = ui::StockReportOptionsWindow::open(dialogs::StockScope::Product);
            options->controls().names.setText(QStringLiteral("Pen"));
        }
        auto* w = ui::StockPickList::open(l.scope);
        activate(w);
        return w;
    }
};

}  // namespace

TEST_F(BatchListsStateSweep, TheLoadShowsTheHeadingsAndPutsTheCursorOnTheFirstBatch)
{
    for (const ListState& l : kLists) {
        SCOPED_TRACE(l.list);
        auto* w = opened(l);
        ui::Grid* grid = &w->controls().grid;
        EXPECT_EQ(w->windowTitle(), "Form2");
        EXPECT_EQ(w->controls().title.text(), "");
        EXPECT_EQ(w->controls().heading.text(), l.heading);
        EXPECT_EQ(w->controls().subtitle.text(), "");
        EXPECT_EQ(QApplication::focusWidget(), grid) << "the grid holds the focus";
        EXPECT_EQ(grid->row(), 1);
        EXPECT_EQ(grid->col(), 1);
        closeWindows();
    }
}

// Tab and Shift+Tab are among the grid's other keys: nothing moves.
TEST_F(BatchListsStateSweep, TabAndShiftTabLeaveTheCursorWhereItStands)
{
    for (const ListState& l : kLists) {
        for (const bool back : {false, true}) {
            SCOPED_TRACE(std::string(l.list) + (back ? " Shift+Tab" : " Tab"));
            auto* w = opened(l);
            ui::Grid* grid = &w->controls().grid;
            const QString lands = back ? backTabFrom(*w, "MF2") : tabFrom(*w, "MF2");
            EXPECT_EQ(lands, "MF2");
            EXPECT_EQ(grid->row(), 1);
            EXPECT_EQ(grid->col(), 1);
            EXPECT_EQ(w->controls().heading.text(), l.heading);
            closeWindows();
        }
    }
}

// Enter opens the batch ledger with the list left open behind it, the cursor on the batch cell.
TEST_F(BatchListsStateSweep, EnterLeavesTheListOpenWithTheCursorOnTheBatch)
{
    for (const ListState& l : kLists) {
        SCOPED_TRACE(l.list);
        auto* w = opened(l);
        ui::Grid* grid = &w->controls().grid;
        QTest::keyClick(grid, Qt::Key_Return);
        EXPECT_NE(ui::ReportWindow::find(QStringLiteral("FRMSTLED_B")), nullptr);
        auto* still = ui::Windows::findNamed<ui::StockPickList>(QString::fromLatin1(l.list));
        EXPECT_EQ(still, w) << "the list stays open";
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(grid->row(), 1);
        EXPECT_EQ(grid->col(), l.batchColumn);
        closeWindows();
    }
}

// Esc closes the list without a question.
TEST_F(BatchListsStateSweep, EscClosesTheListWithoutAQuestion)
{
    for (const ListState& l : kLists) {
        SCOPED_TRACE(l.list);
        auto* w = opened(l);
        ui::Grid* grid = &w->controls().grid;
        const int before = int(shown().size());
        QTest::keyClick(grid, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(ui::Windows::findNamed<ui::StockPickList>(QString::fromLatin1(l.list)), nullptr);
        EXPECT_EQ(int(shown().size()), before) << "no message";
        closeWindows();
    }
}

}  // namespace lekha::test
