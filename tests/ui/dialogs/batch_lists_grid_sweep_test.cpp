// The highlight bar of the batch lists, a table over the line's batch pick, the list of every
// item's batches and the list of one item's batches: where the bar stands after the fill, Down,
// a click far below and Up, each cell in the bar's colour, the colour of a row the bar left, or
// the list's plain colour; and a fill that finds no batch.
#include "engine/masters/product.h"
#include "support/products.h"
#include "support/stored_masters.h"
#include "support/working_books.h"
#include "ui/dialogs/line_owner.h"
#include "ui/dialogs/pick_batch_dialog.h"
#include "ui/dialogs/stock_pick_list.h"
#include "ui/dialogs/stock_report_options_window.h"
#include "ui/kit/pick_box.h"

#include "ui/kit/grid.h"
#include "ui/kit/windows.h"
#include "ui/masters/master_window_fixture.h"

#include <functional>

namespace lekha::test {
namespace {

const QColor kBar(255, 100, 100);
const QColor kLeft(255, 255, 200);
const QColor kPlain(255, 255, 192);

// An entry window holding one line of Pen.
struct PenLine : QWidget, ui::LineOwner {
    entry::Document doc;
    PenLine()
    {
        entry::Line pen;
        pen.ITEM = QStringLiteral("Pen");
        doc.lines = {pen};
        show();
    }
    entry::Document& lineDocument() override { return doc; }
    const entry::DocKind& lineKind() const override { return entry::kSaleKind; }
    void lineFinished(int) override {}
    void lineLeft() override {}
};

struct BatchList {
    const char* name;
    int paintedColumns;  // the bar's columns, 1 to this
    bool shownWithNoBatch;  // the line's pick gives way to the batch dialog instead
    std::function<QWidget*(PenLine&)> open;
};

// The one item's list lists the product the stock report options name.
QWidget* openPensBatches()
{
    auto* options = ui::StockReportOptionsWindow::open(dialogs::StockScope::Product);
    options->controls().names.setText(QStringLiteral("Pen"));
    return ui::StockPickList::open(ui::StockPickList::Scope::OneItem);
}

const BatchList kLists[] = {
    {"the line's batch pick", 10, false,
     [](PenLine& line) -> QWidget* {
         return ui::PickBatchDialog::open({&line, &line, 1}, {});
     }},
    {"every item's batches", 8, true,
     [](PenLine&) -> QWidget* {
         return ui::StockPickList::open(ui::StockPickList::Scope::AllItems);
     }},
    {"one item's batches", 7, true, [](PenLine&) { return openPensBatches(); }},
};

class BatchListsGridSweep : public MasterWindowTest {
protected:
    // Twelve batches of Pen in stock.
    BatchListsGridSweep()
    {
        EXPECT_EQ(masters::saveProduct(test::workingBooks(), product("1", "Pen")).outcome,
                  masters::Outcome::Done);
        for (int b = 1; b <= 12; ++b)
            test::addStockBatch("Pen", {.batch = QStringLiteral("B%1").arg(b),
                                        .stock = 5,
                                        .expiry = "12/28",
                                        .made = "01/26",
                                        .mrp = 10,
                                        .salePrice = 9});
    }
    void expectRow(const char* action, ui::Grid* grid, int row, int columns,
                   const QColor& colour) const
    {
        for (int c = 1; c <= columns; ++c)
            EXPECT_EQ(grid->cellColour(row, c), colour)
                << action << ": row " << row << " col " << c;
    }
};

}  // namespace

TEST_F(BatchListsGridSweep, TheBarMovesOneRowAtATimeAndPaintsTheRowItLeft)
{
    for (const BatchList& l : kLists) {
        SCOPED_TRACE(l.name);
        PenLine line;
        QWidget* w = l.open(line);
        ASSERT_NE(w, nullptr);
        activate(w);
        auto* grid = find<ui::Grid>("MF2");
        const int n = l.paintedColumns;

        EXPECT_EQ(grid->row(), 1);
        EXPECT_EQ(grid->col(), 1);
        expectRow("filled", grid, 1, n, kBar);
        expectRow("filled", grid, 2, n, kPlain);

        QTest::keyClick(grid, Qt::Key_Down);
        EXPECT_EQ(grid->row(), 2);
        EXPECT_EQ(grid->col(), 1);
        expectRow("Down", grid, 1, n, kLeft);
        expectRow("Down", grid, 2, n, kBar);

        // A click on row 10 moves the bar one row only.
        const QRect far = grid->visualRect(grid->model()->index(9, 4));  // grid row 10
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, far.center());
        EXPECT_EQ(grid->row(), 3);
        expectRow("click on row 10", grid, 2, n, kLeft);
        expectRow("click on row 10", grid, 3, n, kBar);
        expectRow("click on row 10", grid, 10, n, kPlain);

        QTest::keyClick(grid, Qt::Key_Up);
        EXPECT_EQ(grid->row(), 2);
        expectRow("Up", grid, 2, n, kBar);
        expectRow("Up", grid, 3, n, kLeft);
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// No batch in stock: the lists of every item's and of one item's batches show their numbered
// empty rows in the plain colour, and entering a cell paints no bar.
TEST_F(BatchListsGridSweep, AFillThatFindsNoBatchPaintsNoBar)
{
    file.exec("DELETE FROM \"4SCHEEMS\"");
    PenLine line;
    for (const BatchList& l : kLists) {
        if (!l.shownWithNoBatch)
            continue;
        SCOPED_TRACE(l.name);
        activate(l.open(line));
        auto* grid = find<ui::Grid>("MF2");
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->text(1, 2), "");
        expectRow("empty", grid, 1, l.paintedColumns, kPlain);
        QTest::keyClick(grid, Qt::Key_Down);
        expectRow("empty, Down", grid, 1, l.paintedColumns, kPlain);
        expectRow("empty, Down", grid, 2, l.paintedColumns, kPlain);
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace lekha::test
