#include "ui/kit/report_grid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace lekha::ui;

namespace {

const QColor kEnter(255, 100, 100);
const QColor kLeave(255, 255, 200);

lekha::books::StatementRows rowsOf(const std::vector<QStringList>& texts)
{
    std::vector<lekha::books::StatementRow> rows;
    for (const QStringList& cells : texts)
        rows.push_back({cells, std::nullopt});
    return rows;
}

// A year of rows whose texts are counted as they are made.
class CountedRows : public lekha::books::RowSource {
public:
    size_t size() const override { return 100000; }
    QStringList cells(size_t row) const override { return {cell(row, 0), cell(row, 1)}; }
    QString cell(size_t row, int col) const override
    {
        ++made;
        return col == 0 ? QStringLiteral("Party %1").arg(row) : QString::number(row * 10);
    }
    std::optional<lekha::books::DocumentRef> document(size_t) const override
    {
        return std::nullopt;
    }
    mutable int made = 0;
};

// The grid as it looks with the style's own cells in place of its own.
QImage drawnByTheStyle(ReportGrid& g)
{
    QAbstractItemDelegate* kept = g.itemDelegate();
    QStyledItemDelegate styles;
    g.setItemDelegate(&styles);
    const QImage image = g.grab().toImage();
    g.setItemDelegate(kept);
    return image;
}

// A grid of ten rows coloured in every way a report colours one, to set beside the style's cells.
void colourForTheStyle(ReportGrid& g)
{
    g.resize(420, 200);
    g.setFixedColours(QColor(200, 220, 255), QColor(230, 230, 230));
    g.setBodyTextColour(QColor(0, 0, 128));
    g.setCellColours(kEnter, kLeave);
    g.setLeastRows(10);
}

}  // namespace

TEST(ReportGrid, ShowsTheRowsNumberedAndTheCursorPaintsTheCellsItEntersAndLeaves)
{
    ReportGrid g(4);
    g.setCellColours(kEnter, kLeave);
    g.fill({"SL", "NAME", "AMOUNT", "NOTE"},
           rowsOf({{"Ravi", "100.00"}, {"END"}, {"a", "b", "c", "past the last column"}}));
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

    g.fill({}, rowsOf({{"Suresh"}}));
    EXPECT_EQ(g.rows(), 2);
    EXPECT_EQ(g.row(), -1) << "a new fill has no cell current";
    EXPECT_EQ(g.cellColour(1, 1), g.palette().color(QPalette::Base)) << "nor the old colours";
    EXPECT_EQ(g.text(0, 1), "");
    g.setCurrentCell(1, 1);
    EXPECT_EQ(g.cellColour(1, 1), kEnter);
}

TEST(ReportGrid, MakesTheTextsOfTheRowsItShowsAndOfTheCellsReadOnly)
{
    ReportGrid g(3);
    g.resize(600, 400);
    auto source = std::make_shared<CountedRows>();
    lekha::books::StatementRows rows;
    rows.append(source);
    rows.push_back({{"END"}, std::nullopt});
    g.fill({"SL", "NAME", "AMOUNT"}, rows);
    g.show();
    QApplication::processEvents();
    EXPECT_EQ(g.rows(), 100002);
    EXPECT_GT(source->made, 0) << "the rows in view are painted";
    EXPECT_LT(source->made, 1000) << "a year of rows costs only the rows in view";

    source->made = 0;
    EXPECT_EQ(g.text(70001, 1), "Party 70000");
    EXPECT_EQ(g.text(70001, 2), "700000");
    EXPECT_EQ(g.text(100001, 1), "END");
    EXPECT_EQ(g.text(100001, 2), "");
    EXPECT_EQ(source->made, 2);
}

// The grid draws its own cells; they must look as the style's cells do, colours, elision and the
// current cell's frame included.
TEST(ReportGrid, PaintsItsCellsAsTheStylesCellsLook)
{
    ReportGrid g(4);
    colourForTheStyle(g);
    g.setLineColour(QColor(120, 120, 120));
    g.setColumnWidthTwips(2, 700);
    g.fill({"SL", "NAME", "AMOUNT", "NOTE"},
           rowsOf({{"Ravi Traders", "1,00,000.00 Dr", "paid"},
                   {"A party whose name is far wider than its column", "5.00 Cr"},
                   {"", "", "two\nlines"},
                   {"AVAWAY To Ta Yo LT", "office ff fi fl", "Ravi Traders"},
                   {QString::fromUtf8("CAFÉ Ñandú ±½ ÆØÅ ß"), "  blanks  around",
                    "TOTAL" + QString(20, u' ')},
                   {"Ravi Traders", "1,00,000.00 Dr", "paid"},
                   {"END"}}));
    g.setTextColour(2, 2, QColor(200, 0, 0));
    g.setCellColour(3, 1, QColor(255, 255, 150));
    g.show();
    g.setFocus();
    g.setCurrentCell(2, 1);
    QApplication::processEvents();

    for (const bool active : {true, false}) {
        g.setEnabled(active);
        EXPECT_EQ(g.grab().toImage(), drawnByTheStyle(g)) << (active ? "enabled" : "disabled");
    }
}

// The current cell's frame stands where the style's cells draw it, whatever the cell holds: a
// short text, one cut short, none, a coloured text or cell, the numbers' column, a text of two
// lines, in a grid with the focus and in one without.
TEST(ReportGrid, FramesTheCurrentCellAsTheStylesCellsDo)
{
    struct Current {
        const char* name;
        int row;
        int col;
    };
    const Current cells[] = {{"short text", 1, 1},    {"cut short", 2, 1},
                             {"no text", 3, 2},       {"coloured text", 1, 2},
                             {"coloured cell", 4, 1}, {"numbers' column", 2, 0},
                             {"two lines", 3, 3},     {"below the rows", 8, 2}};
    ReportGrid g(4);
    colourForTheStyle(g);
    g.setColumnWidthTwips(1, 900);
    g.fill({"SL", "NAME", "AMOUNT", "NOTE"},
           rowsOf({{"Ravi", "100.00", "paid"},
                   {"A party whose name is far wider than its column", "5.00 Cr"},
                   {"", "", "two\nlines"},
                   {"Suresh Stores", "1,00,000.00 Dr"}}));
    g.setTextColour(1, 2, QColor(200, 0, 0));
    g.show();
    for (const Current& c : cells)
        for (const bool focused : {true, false}) {
            if (focused)
                g.setFocus();
            else
                g.clearFocus();
            g.setCurrentCell(c.row, c.col);
            if (c.row == 4)
                g.setCellColour(c.row, c.col, QColor(255, 255, 150));
            QApplication::processEvents();
            EXPECT_EQ(g.grab().toImage(), drawnByTheStyle(g))
                << c.name << (focused ? ", focused" : ", not focused");
        }
}

// A cell's text is cut short with an ellipsis exactly where the style's cells cut it: in a column
// a pixel narrower than the text, as wide as it and a pixel wider, blanks after it or not.
TEST(ReportGrid, CutsACellsTextShortExactlyWhereTheStylesCellsDo)
{
    ReportGrid g(3);
    g.resize(420, 120);
    const QStringList texts = {"1,00,000.00 Dr", "AVAWAY Traders", "TOTAL   "};
    const QFontMetricsF metrics(g.font());
    // A cell's text stands inside its margins and the line between cells.
    g.fill({"SL", "TEXT"}, rowsOf({{"A"}}));
    g.setColumnWidth(1, 100);
    const int margins =
        2 * (g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1) + 100 -
        g.visualRect(g.model()->index(0, 1)).width();
    for (const QString& text : texts)
        for (const int past : {-1, 0, 1}) {
            g.fill({"SL", "TEXT", "AGAIN"}, rowsOf({{text, text}}));
            const int width = int(std::ceil(metrics.horizontalAdvance(text))) + margins + past;
            g.setColumnWidth(1, width);
            g.setColumnWidth(2, width);
            g.show();
            QApplication::processEvents();
            EXPECT_EQ(g.grab().toImage(), drawnByTheStyle(g))
                << text.toStdString() << ", " << past << " px past its width";
        }
}

// Every grid draws from one store of laid-out texts: grids of the same texts in two fonts, shown
// in turn, each cut short and placed as the style's cells are in its own font, never in the
// font the store was filled in.
TEST(ReportGrid, GridsOfTheSameTextsInOtherFontsEachDrawTheirOwn)
{
    const QStringList texts = {"1,00,000.00 Dr", "AVAWAY Traders", "TOTAL   "};
    QFont big = QApplication::font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    // The columns hold each text whole in the plain font and cut it short in the big one.
    const QFontMetricsF plainMetrics(QApplication::font());
    int width = 0;
    for (const QString& text : texts)
        width = std::max(width, int(std::ceil(plainMetrics.horizontalAdvance(text))) + 12);
    for (const std::optional<QFont>& font :
         {std::optional<QFont>(), std::optional<QFont>(big), std::optional<QFont>()}) {
        ReportGrid g(3, nullptr, font);
        g.resize(420, 120);
        g.fill({"SL", "TEXT", "AGAIN"}, rowsOf({{texts[0], texts[1]}, {texts[2], texts[0]}}));
        g.setColumnWidth(1, width);
        g.setColumnWidth(2, width);
        g.show();
        QApplication::processEvents();
        EXPECT_EQ(g.grab().toImage(), drawnByTheStyle(g)) << (font ? "big" : "plain");
    }
}

// The grid fills its lines in itself; they must stand where the view's own pen draws them, in
// its colour: the view's lines drawn over them change no pixel.
TEST(ReportGrid, DrawsItsLinesWhereTheViewsOwnPenDrawsThem)
{
    for (const bool scrolled : {false, true}) {
        ReportGrid g(4);
        g.resize(420, 200);
        g.setFixedColours(QColor(200, 220, 255), QColor(230, 230, 230));
        g.setLineColour(QColor(120, 120, 120));
        g.setColumnWidthTwips(2, 700);
        g.setLeastRows(30);
        g.fill({"SL", "NAME", "AMOUNT", "NOTE"},
               rowsOf({{"Ravi Traders", "1,00,000.00 Dr", "paid"}, {"END"}}));
        g.show();
        if (scrolled)
            g.scrollTo(g.model()->index(20, 3), QAbstractItemView::PositionAtTop);
        QApplication::processEvents();
        const QImage own = g.grab().toImage();
        ASSERT_EQ(g.gridStyle(), Qt::NoPen) << "the view's pen draws nothing of its own";
        g.setGridStyle(Qt::SolidLine);
        EXPECT_EQ(own, g.grab().toImage()) << (scrolled ? "scrolled" : "at the top");
        g.setGridStyle(Qt::NoPen);
        g.setLineColour(QColor(255, 0, 0));
        EXPECT_NE(own, g.grab().toImage()) << "the lines are drawn in the grid's colour";
    }
}

// A run of a row's cells in one colour reads as each cell coloured so; whichever of a run and a
// cell's own colour was set last is the cell's, and the next fill takes both away.
TEST(ReportGrid, ARunOfCellsTakesItsColourAsEachCellWouldAndTheLastSetWins)
{
    ReportGrid g(5);
    g.fill({"SL", "A", "B", "C", "D"}, rowsOf({{"1", "2", "3", "4"}, {"5", "6", "7", "8"}}));
    const QColor base = g.cellColour(1, 1);
    const QColor total(239, 228, 170);
    const QColor marked(255, 100, 100);
    g.setCellColour(1, 3, marked);
    g.setRunColour(1, 2, 4, total);  // after the cell: the run's
    g.setCellColour(1, 4, marked);   // after the run: the cell's
    g.setRunColour(2, 0, 9, total);  // past the last column: to the last
    const struct {
        int row;
        int col;
        QColor colour;
    } cells[] = {
        {1, 1, base}, {1, 2, total}, {1, 3, total}, {1, 4, marked}, {2, 0, total}, {2, 4, total},
    };
    for (const auto& c : cells)
        EXPECT_EQ(g.cellColour(c.row, c.col), c.colour) << c.row << ", " << c.col;
    g.fill({"SL", "A", "B", "C", "D"}, rowsOf({{"1", "2", "3", "4"}, {"5", "6", "7", "8"}}));
    EXPECT_EQ(g.cellColour(1, 2), base);
    EXPECT_EQ(g.cellColour(2, 4), base);
}

// A report window takes the grid one that went left made for it: the grid stands in the new
// window, shown with it, in the font asked for, and holds nothing of what the last one showed.
TEST(ReportGrid, AGridMadeForAReportOpenedAgainIsAsANewOneIs)
{
    QFont font;
    font.setPointSizeF(9.75);
    font.setBold(true);
    {
        QWidget first;
        ReportGrid* used = ReportGrid::made(3, &first, font);
        used->setLeastRows(50);
        used->fill({"SL", "DATE", "PARTICULARS"}, rowsOf({{"01-04-2024", "Sales"}}));
        used->setFixedColours(QColor(0, 255, 0), QColor(0, 255, 0));
        used->setCellColours(kEnter, kLeave);
        used->setCurrentCell(1, 2);
        used->setTextColour(1, 1, Qt::red);
        used->setColumnWidthTwips(1, 2500);
    }
    QWidget second;
    ReportGrid* grid = ReportGrid::made(3, &second, font);
    const ReportGrid fresh(3, nullptr, font);
    EXPECT_EQ(grid->parentWidget(), &second);
    EXPECT_EQ(grid->font(), font);
    EXPECT_EQ(grid->rows(), 1);
    EXPECT_EQ(grid->cols(), 3);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(grid->text(0, c), QString()) << c;
        EXPECT_EQ(grid->columnWidth(c), fresh.columnWidth(c)) << c;
        EXPECT_EQ(grid->cellColour(0, c), fresh.cellColour(0, c)) << c;
    }
    EXPECT_EQ(grid->row(), fresh.row());
    EXPECT_EQ(grid->col(), fresh.col());
    second.show();
    EXPECT_TRUE(grid->isVisible());
    // Another font or other columns are made afresh.
    QFont other = font;
    other.setPointSizeF(12);
    EXPECT_EQ(ReportGrid::made(3, &second, other)->font(), other);
    EXPECT_EQ(ReportGrid::made(5, &second, font)->cols(), 5);
}
