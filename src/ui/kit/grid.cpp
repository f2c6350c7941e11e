#include "ui/kit/grid.h"

#include "ui/kit/app_style.h"
#include "ui/kit/grid_lines.h"
#include "ui/kit/spare_widgets.h"
#include "ui/kit/twips.h"

#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace lekha::ui {

namespace {

// A cell with no item, neither selected, current nor under the mouse, paints nothing: the
// style would only work out that there is nothing to draw, for each of a grid's many empty
// cells.
class Cells : public QStyledItemDelegate {
public:
    explicit Cells(Grid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        if (!(option.state &
              (QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver)) &&
            !m_grid->item(index.row(), index.column()))
            return;
        QStyledItemDelegate::paint(painter, option, index);
    }

private:
    const Grid* m_grid;
};

// Paints a numbered row's number as the item numberRows once made would have shown it.
class RowNumbers : public QStyledItemDelegate {
public:
    explicit RowNumbers(Grid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!m_grid->showsNumber(index.row() + 1, index.column()))
            return;
        option->text = m_grid->numberText(index.row() + 1);
        option->features |= QStyleOptionViewItem::HasDisplay;
        option->backgroundBrush = m_grid->fixedCellColour();
    }

private:
    const Grid* m_grid;
};

}  // namespace

Grid::Grid(int rows, int cols, QWidget* parent) : QTableWidget(parent)
{
    // The look first: with the row header hidden, the rows are not measured for it.
    setGridLook(*this);
    // The view keeps its one-pixel gap between cells; paintEvent fills the lines into it.
    setGridStyle(Qt::NoPen);
    setItemDelegate(new Cells(this));
    // A grid is one stop of its window's Tab order: Tab goes on to the next control, and the
    // grid's own keys walk its cells (nor does hiding an editor that holds the focus move them).
    setTabKeyNavigation(false);
    setRowCount(rows - 1);
    setColumnCount(cols);
    for (int c = 0; c < cols; ++c)
        setHorizontalHeaderItem(c, new QTableWidgetItem);
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int r, int c, int, int) { viewMoved(r, c); });
}

using SpareGrids = SpareWidgets<Grid, std::pair<int, int>>;

Grid* Grid::made(int rows, int cols, QWidget* parent)
{
    Grid* grid =
        SpareGrids::take({rows, cols}, parent, [&] { return new Grid(rows, cols, parent); });
    grid->m_spareShape = {rows, cols};
    return grid;
}

Grid::~Grid()
{
    if (m_spareShape)
        SpareGrids::leave(*m_spareShape,
                          [shape = *m_spareShape] { return new Grid(shape.first, shape.second); });
}

void Grid::setRows(int rows)
{
    setRowCount(std::max(rows - 1, 0));
    m_numbered = std::min(m_numbered, rowCount());
}

bool Grid::showsNumber(int row, int col) const
{
    return col == 0 && row >= 1 && row <= m_numbered && !item(row - 1, 0);
}

QTableWidgetItem* Grid::cell(int row, int col)
{
    QTableWidgetItem* i = item(row - 1, col);
    if (i)
        return i;
    i = new QTableWidgetItem;
    if (col == 0 && row <= m_numbered) {
        i->setBackground(m_fixed);
        i->setText(numberText(row));
    }
    setItem(row - 1, col, i);
    return i;
}

QString Grid::text(int row, int col) const
{
    if (row == 0) {
        const QTableWidgetItem* h = horizontalHeaderItem(col);
        return h ? h->text() : QString();
    }
    if (showsNumber(row, col))
        return numberText(row);
    const QTableWidgetItem* i = item(row - 1, col);
    return i ? i->text() : QString();
}

void Grid::setText(int row, int col, const QString& text)
{
    if (col < 0 || col >= columnCount() || row < 0 || row > rowCount())
        return;
    if (row == 0) {
        horizontalHeaderItem(col)->setText(text);
        return;
    }
    QTableWidgetItem* i = item(row - 1, col);
    if (!i) {
        if (showsNumber(row, col)) {
            if (text == numberText(row))
                return;
            cell(row, col)->setText(text);
            return;
        }
        if (text.isEmpty())
            return;
        // Made whole before it goes in: the view hears of the new cell once.
        i = new QTableWidgetItem(text);
        if (col == 0)
            i->setBackground(m_fixed);
        setItem(row - 1, col, i);
        return;
    }
    i->setText(text);
}

void Grid::clearCells()
{
    clearContents();
    m_numbered = 0;
    // The colours went with the cells: the next cursor move enters afresh.
    forgetCurrent();
    for (int c = 0; c < columnCount(); ++c)
        horizontalHeaderItem(c)->setText(QString());
}

void Grid::numberRows(const QString& prefix)
{
    m_numberPrefix = prefix;
    for (int r = 1; r < rows(); ++r)
        if (QTableWidgetItem* i = item(r - 1, 0))
            i->setText(numberText(r));
    if (!itemDelegateForColumn(0))
        setItemDelegateForColumn(0, new RowNumbers(this));
    m_numbered = rowCount();
    viewport()->update();
}

void Grid::setColumnWidthTwips(int col, int twips)
{
    setColumnWidth(col, px(twips));
}

void Grid::setFixedColour(const QColor& colour)
{
    // Column 0's cells already made wear the old fixed colour; the numbers painted by the
    // delegate read the new one.
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* i = item(r, 0); i && i->background().color() == m_fixed)
            i->setBackground(colour);
    m_fixed = colour;
    if (!colourSections(horizontalHeader(), colour))
        horizontalHeader()->setStyleSheet(
            QStringLiteral("QHeaderView::section { background-color: %1; }").arg(colour.name()));
    viewport()->update();
}

void Grid::paintEvent(QPaintEvent* event)
{
    QTableWidget::paintEvent(event);
    if (!showGrid())
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    paintGridLines(*this, event->region(), dirtyRegionOffset(), option);
}

void Grid::focusInEvent(QFocusEvent* event)
{
    // The view puts a cursor it never had on its first cell; the grid's stays where it was set.
    const int row = this->row();
    const int col = this->col();
    QTableWidget::focusInEvent(event);
    if (row >= 1 && col >= 0 && (this->row() != row || this->col() != col))
        setCurrentCell(row, col);
}

void Grid::showCurrent(int row, int col)
{
    QTableWidget::setCurrentCell(row - 1, col);
}

QColor Grid::cellColour(int row, int col) const
{
    if (row == 0 || showsNumber(row, col))
        return m_fixed;
    const QTableWidgetItem* i = row > 0 ? item(row - 1, col) : nullptr;
    if (!i || i->background().style() == Qt::NoBrush)
        return palette().color(QPalette::Base);
    return i->background().color();
}

void Grid::setCellColour(int row, int col, const QColor& colour)
{
    if (row < 1 || row >= rows() || col < 0 || col >= cols())
        return;
    cell(row, col)->setBackground(colour);
}

}  // namespace lekha::ui
