#include "ui/reports/report_grid.h"

#include <gtest/gtest.h>

#include <QTest>

using namespace lekha::ui;

namespace {

const QColor kEnter(255, 100, 100);
const QColor kLeave(255, 255, 200);

}  // namespace

TEST(ReportGrid, ShowsTheRowsNumberedAndTheCursorPaintsTheCellsItEntersAndLeaves)
{
    ReportGrid g(4);
    g.setCellColours(kEnter, kLeave);
    g.fill({"SL", "NAME", "AMOUNT", "NOTE"},
           {{"Ravi", "100.00"}, {"END"}, {"a", "b", "c", "past the last column"}});
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(g.text(0, 1), "NAME");
    EXPECT_EQ(g.text(2, 0), "2");
    EXPECT_EQ(g.text(1, 2), "100.00");
    EXPECT_EQ(g.text(2, 2), "");
    EXPECT_EQ(g.text(3, 3), "c");
    EXPECT_EQ(g.text(3, 4), "");

    g.setCurrentCell(1, 1);
    EXPECT_EQ(g.cellColour(1, 1), kEnter);
    QTest::keyClick(&g, Qt::Key_Down);
    QTest::keyClick(&g, Qt::Key_Right);
    EXPECT_EQ(g.row(), 2);
    EXPECT_EQ(g.col(), 2);
    EXPECT_EQ(g.cellColour(1, 1), kLeave);
    EXPECT_EQ(g.cellColour(2, 1), kLeave);
    EXPECT_EQ(g.cellColour(2, 2), kEnter);
    EXPECT_EQ(g.cellColour(3, 0), GridCursor::fixedColour());
    EXPECT_EQ(g.cellColour(3, 2), g.palette().color(QPalette::Base));

    g.fill({}, {{"Suresh"}});
    EXPECT_EQ(g.rows(), 2);
    EXPECT_EQ(g.row(), -1) << "a new fill has no cell current";
    EXPECT_EQ(g.cellColour(1, 1), g.palette().color(QPalette::Base)) << "nor the old colours";
    EXPECT_EQ(g.text(0, 1), "");
    g.setCurrentCell(1, 1);
    EXPECT_EQ(g.cellColour(1, 1), kEnter);
}
