#include "ui/kit/grid.h"
#include "support/qt_print.h"
#include "ui/kit/grid_list_keys.h"

#include <gtest/gtest.h>

#include <QTest>

using namespace lekha::ui;

namespace {

const QColor kEnter(125, 125, 255);

struct ListGrid {
    Grid grid{8, 3};
    ListGrid()
    {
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
        char typed;
        int row;
    };
    // An upper-case letter finds either case, a lower-case one only its own; none: last row.
    for (const Case& c :
         {Case{'R', 2}, Case{'r', 2}, Case{'S', 4}, Case{'s', 7}, Case{'E', 6}, Case{'x', 7}})
        EXPECT_EQ(GridListKeys::rowFor(g.grid, QChar(c.typed)), c.row) << c.typed;
    g.grid.setText(2, 1, "Ravi");
    EXPECT_EQ(GridListKeys::rowFor(g.grid, QChar('r')), 7);
}

TEST(GridListKeys, EnterTakesColumnOneOfTheRowAndEscCloses)
{
    ListGrid g;
    QString handed;
    bool closed = false;
    GridListKeys::install(
        &g.grid, [&] { handed = g.grid.text(g.grid.row(), g.grid.col()); }, [&] { closed = true; },
        true);
    g.grid.setCurrentCell(1, 2);
    QTest::keyClick(&g.grid, 'S');
    EXPECT_EQ(g.grid.row(), 4);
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
    for (Grid* g : {&numbered, &written}) {
        g->resize(200, 200);
        g->setText(2, 1, "Ravi");
    }
    EXPECT_EQ(numbered.grab().toImage(), written.grab().toImage());
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(numbered.text(r, 0), QString::number(r));
        EXPECT_EQ(numbered.cellColour(r, 0), written.cellColour(r, 0));
    }
    EXPECT_EQ(numbered.text(0, 0), "");

    // A write over a number replaces it; a colour keeps it.
    numbered.setText(1, 0, "");
    numbered.setText(2, 0, "SL");
    numbered.setCellColour(3, 0, Qt::red);
    EXPECT_EQ(numbered.text(1, 0), "");
    EXPECT_EQ(numbered.text(2, 0), "SL");
    EXPECT_EQ(numbered.text(3, 0), "3");
    EXPECT_EQ(numbered.cellColour(3, 0), QColor(Qt::red));

    // Rows cut off and made again come back empty; cleared cells lose their numbers.
    numbered.setRows(5);
    numbered.setRows(6);
    EXPECT_EQ(numbered.text(4, 0), "4");
    EXPECT_EQ(numbered.text(5, 0), "");
    numbered.clearCells();
    EXPECT_EQ(numbered.text(4, 0), "");
    EXPECT_EQ(numbered.cellColour(4, 0), numbered.cellColour(4, 1));
    numbered.numberRows();
    EXPECT_EQ(numbered.text(5, 0), "5");
    EXPECT_EQ(numbered.text(1, 0), "1");
}
