/*
 * Drives the grid widget and its list keys, then checks them in two ways: by reading back texts,
 * colours and the cursor's place, and by comparing rendered pixels with a reference built another
 * way. The reference is a plain table, a grid with its numbers typed in, a heading coloured by
 * style sheet, or the same window with its background filled. Rows are counted with the heading as
 * row 0, so data row r of a grid is row r - 1 of the underlying model. Both sides of a pixel
 * comparison must get the same size, texts and state before they are painted, or the images differ
 * for reasons not under test.
 */
#include "ui/kit/grid.h"
#include "support/qt_print.h"
#include "ui/kit/grid_list_keys.h"
#include "ui/kit/report_grid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QScreen>
#include <QTest>

using namespace lekha::ui;

namespace {

// Handed to the grid as the colour of an entered cell and expected back from it, so its value only
// has to differ from white and from the fixed column's colour.
const QColor kEnter(125, 125, 255);

// Eight rows with the heading give data rows 1 to 7. The names stand in column 1, and column 0
// holds the row numbers.
struct ListGrid {
    Grid grid{8, 3};
    ListGrid()
    {
        // The order matters to the letter search: "ravi" stands before "Ravi Traders" so that case
        // decides between them, and the blank last row 7 is where a failed search lands.
        const char* names[] = {"Anand", "ravi", "Ravi Traders", "Suresh", "", "END", ""};
        for (int r = 1; r <= 7; ++r)
            grid.setText(r, 1, QString::fromLatin1(names[r - 1]));
        grid.numberRows();
        grid.setCellColours(kEnter, Qt::white);
    }
};

}  // namespace

TEST(Grid, TheCursorPaintsTheCellItEntersAndWhitensTheOneItLeaves)
{
    ListGrid g;
    g.grid.setCurrentCell(2, 1);
    EXPECT_EQ(g.grid.cellColour(2, 1), kEnter);
    g.grid.setCurrentCell(3, 2);
    EXPECT_EQ(g.grid.cellColour(2, 1), QColor(Qt::white));
    EXPECT_EQ(g.grid.cellColour(3, 2), kEnter);
    // The cursor passes over the heading row and then enters the fixed column. It must still
    // arrive, with row 4 current and the number readable, though the entered colour is not applied
    // there.
    g.grid.setCurrentCell(0, 2);
    g.grid.setCurrentCell(4, 0);
    EXPECT_NE(g.grid.cellColour(4, 0), kEnter) << "the fixed column keeps its colour";
    EXPECT_EQ(g.grid.row(), 4);
    EXPECT_EQ(g.grid.text(4, 0), "4");
}

TEST(GridListKeys, ATypedLetterFindsTheFirstNameBeginningWithIt)
{
    ListGrid g;
    struct Case {
        // 'R' stops at row 2 because "ravi" comes before "Ravi Traders". 's' passes over "Suresh"
        // and ends at row 7.
        char typed;
        int row;
    };
    // An upper-case letter finds either case, a lower-case one only its own; none: last row.
    for (const Case& c :
         {Case{'R', 2}, Case{'r', 2}, Case{'S', 4}, Case{'s', 7}, Case{'E', 6}, Case{'x', 7}})
        EXPECT_EQ(GridListKeys::rowFor(g.grid, QChar(c.typed)), c.row) << c.typed;
    // Row 2 held the one name with a small r. With it capitalised, 'r' matches nothing and falls
    // through to the last row, while 'R' would still have stopped here.
    g.grid.setText(2, 1, "Ravi");
    EXPECT_EQ(GridListKeys::rowFor(g.grid, QChar('r')), 7);
}

TEST(GridListKeys, EnterTakesColumnOneOfTheRowAndEscCloses)
{
    ListGrid g;
    QString handed;
    bool closed = false;
    // The first callback reads whatever cell is current when it runs, so it shows where the key
    // handler has put the cursor by then. Both callbacks hold references to locals of this test.
    GridListKeys::install(
        &g.grid, [&] { handed = g.grid.text(g.grid.row(), g.grid.col()); }, [&] { closed = true; },
        true);
    g.grid.setCurrentCell(1, 2);
    QTest::keyClick(&g.grid, 'S');
    EXPECT_EQ(g.grid.row(), 4);
    // Column 2 is empty in this row. "Suresh" can only be handed over if Enter moves the cursor to
    // column 1 before it calls back.
    g.grid.setCurrentCell(4, 2);
    QTest::keyClick(&g.grid, Qt::Key_Return);
    EXPECT_EQ(handed, "Suresh");
    QTest::keyClick(&g.grid, Qt::Key_Escape);
    EXPECT_TRUE(closed);
}

TEST(Grid, NumberedRowsReadAndPaintAsNumbersWrittenIntoTheFixedColumn)
{
    Grid numbered(6, 2);
    numbered.numberRows();
    Grid written(6, 2);
    for (int r = 1; r <= 5; ++r)
        written.setText(r, 0, QString::number(r));
    // Size and text are given to both grids alike, which leaves the source of the numbers as the
    // one difference between the two images.
    for (Grid* g : {&numbered, &written}) {
        g->resize(200, 200);
        g->setText(2, 1, "Ravi");
    }
    EXPECT_EQ(numbered.grab().toImage(), written.grab().toImage());
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(numbered.text(r, 0), QString::number(r));
        EXPECT_EQ(numbered.cellColour(r, 0), written.cellColour(r, 0));
    }
    // Numbering starts at row 1 and leaves the corner cell of the heading empty.
    EXPECT_EQ(numbered.text(0, 0), "");

    // A write over a number replaces it; a colour keeps it.
    numbered.setText(1, 0, "");
    numbered.setText(2, 0, "SL");
    numbered.setCellColour(3, 0, Qt::red);
    // An empty text counts as a write too: it hides the number and does not let it show through.
    EXPECT_EQ(numbered.text(1, 0), "");
    EXPECT_EQ(numbered.text(2, 0), "SL");
    EXPECT_EQ(numbered.text(3, 0), "3");
    EXPECT_EQ(numbered.cellColour(3, 0), QColor(Qt::red));

    // Rows cut off and made again come back empty; cleared cells lose their numbers.
    numbered.setRows(5);
    // Five rows are rows 0 to 4, so row 5 is dropped and then added again. Numbering covers the
    // rows present when it was asked for, so row 4 keeps its number and the new row 5 has none.
    numbered.setRows(6);
    EXPECT_EQ(numbered.text(4, 0), "4");
    EXPECT_EQ(numbered.text(5, 0), "");
    numbered.clearCells();
    EXPECT_EQ(numbered.text(4, 0), "");
    // Clearing takes the fixed column's own colour as well, leaving it like an ordinary cell.
    EXPECT_EQ(numbered.cellColour(4, 0), numbered.cellColour(4, 1));
    // Numbering again reaches the row added later, and also row 1, whose number had been
    // overwritten with an empty text.
    numbered.numberRows();
    EXPECT_EQ(numbered.text(5, 0), "5");
    EXPECT_EQ(numbered.text(1, 0), "1");
}

// The grid's own lines and its empty cells against the view's own painting, on a plain table
// of the same look.
TEST(Grid, PaintsTheSamePixelsAsAPlainTableOfTheSameLook)
{
    // The marks for "none" differ because column 0 is a real column that could be hidden, while
    // row 0 is the heading and never a data row.
    struct Case {
        const char* what;
        int rows;
        QSize size;
        int scrollTo;     // data row brought into view, 0 for none
        int hiddenCol;    // -1 for none
        int hiddenRow;    // data row hidden, 0 for none
        QRegion painted;  // empty: the whole grid
        bool rightToLeft = false;
        bool emptyCellSelected = false;
    };
    const Case cases[] = {
        {"fewer rows than the view holds", 4, {300, 200}, 0, -1, 0, {}},
        {"rows past the view, scrolled", 60, {280, 180}, 40, -1, 0, {}},
        {"a column and a row hidden", 12, {320, 220}, 0, 1, 3, {}},
        {"columns narrower than the view", 30, {520, 160}, 0, -1, 0, {}},
        {"two dirty rectangles", 30, {300, 200}, 5, -1, 0,
         QRegion(10, 30, 90, 50) + QRegion(150, 100, 120, 80)},
        {"a rectangle below the last row", 3, {300, 240}, 0, -1, 0, QRegion(0, 150, 300, 90)},
        {"right to left", 12, {360, 200}, 0, 2, 0, {}, true},
        {"an empty cell selected", 8, {300, 200}, 0, -1, 0, {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grid grid(c.rows, 4);
        // The heading is a header here and not a row, so a grid of 60 rows is matched by a table
        // of 59.
        QTableWidget plain(c.rows - 1, 4);
        plain.verticalHeader()->hide();
        plain.horizontalHeader()->setHighlightSections(false);
        plain.setEditTriggers(QAbstractItemView::NoEditTriggers);
        plain.setSelectionMode(QAbstractItemView::NoSelection);
        plain.setWordWrap(false);
        // A zero leaves that column at its default width in both tables, so the defaults are
        // compared too.
        const int widths[] = {40, 90, 0, 60};
        for (int col = 0; col < 4; ++col) {
            plain.setHorizontalHeaderItem(col, new QTableWidgetItem(QString("H%1").arg(col)));
            grid.setText(0, col, QString("H%1").arg(col));
            if (widths[col]) {
                plain.setColumnWidth(col, widths[col]);
                grid.setColumnWidth(col, widths[col]);
            }
        }
        // Only odd rows get a text; the even ones keep cells with no item, whose painting is under
        // test. Grid row 3 is table row 2.
        for (int r = 1; r < c.rows; r += 2) {
            plain.setItem(r - 1, 1, new QTableWidgetItem(QString("Item %1").arg(r)));
            grid.setText(r, 1, QString("Item %1").arg(r));
        }
        // A cell with a background and no text: table row 1 is grid row 2. The table owns the item
        // once it is set.
        auto* coloured = new QTableWidgetItem;
        coloured->setBackground(QColor(200, 230, 255));
        plain.setItem(1, 3, coloured);
        grid.setCellColour(2, 3, QColor(200, 230, 255));
        // Both are handled through their common base class, in model rows, so one set of calls
        // puts them in the same state.
        for (QTableView* view : {static_cast<QTableView*>(&grid), static_cast<QTableView*>(&plain)}) {
            view->resize(c.size);
            if (c.rightToLeft)
                view->setLayoutDirection(Qt::RightToLeft);
            if (c.hiddenCol >= 0)
                view->setColumnHidden(c.hiddenCol, true);
            if (c.hiddenRow > 0)
                view->setRowHidden(c.hiddenRow - 1, true);
            if (c.emptyCellSelected) {
                view->setSelectionMode(QAbstractItemView::SingleSelection);
                // Model row 3 is grid row 4, and nothing was written to its column 2. Selecting
                // through the selection model needs no mouse or key events.
                view->selectionModel()->select(view->model()->index(3, 2),
                                               QItemSelectionModel::Select);
            }
            if (c.scrollTo > 0)
                view->scrollTo(view->model()->index(c.scrollTo - 1, 1),
                               QAbstractItemView::PositionAtTop);
        }
        ASSERT_EQ(plain.gridStyle(), Qt::SolidLine);
        auto painted = [&](QWidget& w) {
            if (c.painted.isEmpty())
                return w.grab().toImage();
            // A new image has undefined pixels. Filling it first makes the parts outside the
            // region equal on both sides, so only what was painted can differ.
            QImage image(c.size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::black);
            w.render(&image, QPoint(), c.painted);
            return image;
        };
        EXPECT_EQ(painted(grid), painted(plain));
    }
}

// A grid's fixed colour paints its heading sections as a section background-color paints them:
// sections that fill the header or leave part of it empty, disabled, in a bold font, and the
// colour changed again.
TEST(Grid, TheFixedColourPaintsTheHeadingsAsASectionBackgroundColourDoes)
{
    struct Case {
        const char* what;
        int cols;
        bool enabled;
        bool bold;
        QColor colour;
    };
    const Case cases[] = {
        {"sections filling the header", 6, true, false, QColor(128, 128, 255)},
        {"part of the header left empty", 2, true, false, QColor(128, 128, 255)},
        {"disabled", 3, false, false, QColor(255, 255, 192)},
        {"bold", 3, true, true, QColor(192, 255, 192)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grid grid(5, c.cols);
        Grid sheet(5, c.cols);
        for (Grid* g : {&grid, &sheet}) {
            g->resize(360, 160);
            for (int col = 0; col < c.cols; ++col)
                g->setText(0, col, QString("HEAD %1").arg(col));
            if (c.bold) {
                QFont f = g->font();
                f.setBold(true);
                g->setFont(f);
            }
            g->setEnabled(c.enabled);
        }
        grid.setFixedColour(QColor(10, 20, 30));  // changed below: only the last one shows
        grid.setFixedColour(c.colour);
        // The colour goes into the style sheet by its hex name: 128, 128, 255 becomes #8080ff.
        sheet.horizontalHeader()->setStyleSheet(
            QStringLiteral("QHeaderView::section { background-color: %1; }").arg(c.colour.name()));
        EXPECT_EQ(grid.grab().toImage(), sheet.grab().toImage());
        // Checked separately, since a section style could change the header's height as well as
        // its colour.
        EXPECT_EQ(grid.horizontalHeader()->height(), sheet.horizontalHeader()->height());
    }
}

// A window made at every open takes the grid one that went left made for it: the grid stands
// in the new window, shown with it, and holds nothing of what the last one wrote.
TEST(Grid, AGridMadeForAWindowOpenedAgainIsAsANewOneIs)
{
    {
        // The inner block destroys the first window before the second one asks for a grid of the
        // same shape. The pointer to the used grid must not outlive the block. The calls below
        // change each kind of state compared later: texts, numbers, colours, cursor and column
        // width.
        QWidget first;
        Grid* used = Grid::made(6, 4, &first);
        used->setText(0, 1, "AMOUNT");
        used->setText(2, 1, "CASH");
        used->numberRows();
        used->setFixedColour(QColor(0, 255, 0));
        used->setCellColours(kEnter, Qt::white);
        used->setCurrentCell(3, 2);
        used->setCellColour(2, 1, Qt::red);
        used->setColumnWidthTwips(1, 2000);
    }
    QWidget second;
    Grid* grid = Grid::made(6, 4, &second);
    // Built directly and not through made(), to serve as the measure of an untouched grid.
    const Grid fresh(6, 4);
    EXPECT_EQ(grid->parentWidget(), &second);
    EXPECT_EQ(grid->rows(), 6);
    EXPECT_EQ(grid->cols(), 4);
    for (int r = 0; r < grid->rows(); ++r)
        for (int c = 0; c < grid->cols(); ++c) {
            EXPECT_EQ(grid->text(r, c), QString()) << r << "," << c;
            EXPECT_EQ(grid->cellColour(r, c), fresh.cellColour(r, c)) << r << "," << c;
        }
    EXPECT_EQ(grid->fixedCellColour(), GridCursor::fixedColour());
    EXPECT_EQ(grid->row(), fresh.row());
    EXPECT_EQ(grid->col(), fresh.col());
    EXPECT_EQ(grid->columnWidth(1), fresh.columnWidth(1));
    second.show();
    // A child that was hidden explicitly stays hidden when its parent is shown, so a grid handed
    // on must not carry that over.
    EXPECT_TRUE(grid->isVisible());
    // Another shape is made afresh.
    Grid* other = Grid::made(105, 5, &second);
    EXPECT_EQ(other->rows(), 105);
    EXPECT_EQ(other->cols(), 5);
}

// The window leaves a grid's place unfilled: what the screen shows at its first showing is what
// it shows with the window's colour filled under the grid, with and without either scroll bar
// and heading, for both kinds of grid.
TEST(Grid, AWindowShowsTheSamePixelsWithoutFillingUnderItsGrids)
{
    struct Shape {
        const char* name;
        int rows;
        int columnTwips;
        bool heading;
    };
    // Four columns of 3000 twips make 12000, which at 96 dots an inch is 800 pixels against a view
    // 360 wide; four of 800 make about 213 and fit.
    const Shape shapes[] = {
        {"rows and columns within", 4, 800, true}, {"rows past the bottom", 60, 800, true},
        {"columns past the right", 4, 3000, true}, {"both past", 60, 3000, true},
        {"no heading", 60, 3000, false},
    };
    for (const Shape& shape : shapes) {
        for (const bool report : {false, true}) {
            QWidget window;
            window.setGeometry(40, 40, 420, 300);
            QPalette p = window.palette();
            p.setColor(QPalette::Window, QColor(220, 255, 255));
            window.setPalette(p);
            window.setAutoFillBackground(true);
            QTableView* view = nullptr;
            if (report) {
                auto* g = new ReportGrid(4, &window);
                g->setLeastRows(shape.rows);
                for (int c = 0; c < 4; ++c)
                    g->setColumnWidthTwips(c, shape.columnTwips);
                view = g;
            } else {
                auto* g = new Grid(shape.rows, 4, &window);
                for (int c = 0; c < 4; ++c)
                    g->setColumnWidthTwips(c, shape.columnTwips);
                g->setText(1, 1, QStringLiteral("Ravi Traders"));
                view = g;
            }
            view->horizontalHeader()->setVisible(shape.heading);
            view->setGeometry(20, 30, 360, 220);
            const char* kind = report ? "report grid" : "grid";
            // With this attribute set, Qt does not paint the window's background beneath the view,
            // so the view has to cover its whole area itself.
            EXPECT_TRUE(view->testAttribute(Qt::WA_OpaquePaintEvent)) << shape.name << ", " << kind;
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            QApplication::processEvents();
            // Taken from the screen before the attribute is touched, so it holds what the first
            // showing left there.
            const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
            view->setAttribute(Qt::WA_OpaquePaintEvent, false);
            // repaint() paints at once without waiting for the event loop, so the next grab
            // already has the filled background.
            window.repaint();
            const QImage filled = window.screen()->grabWindow(window.winId()).toImage();
            // Two null images compare equal, so without this check a failed grab would pass as a
            // match.
            EXPECT_FALSE(shown.isNull()) << shape.name << ", " << kind;
            EXPECT_EQ(shown, filled) << shape.name << ", " << kind;
        }
    }
}
