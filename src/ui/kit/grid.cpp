#include "ui/kit/grid.h"

#include "ui/kit/twips.h"

namespace lekha::ui {

Grid::Grid(int rows, int cols, QWidget* parent) : QTableWidget(parent)
{
    // The look first: with the row header hidden, the rows are not measured for it.
    setGridLook(*this);
    setRowCount(rows - 1);
    setColumnCount(cols);
    for (int c = 0; c < cols; ++c)
        setHorizontalHeaderItem(c, new QTableWidgetItem);
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int r, int c, int, int) { viewMoved(r, c); });
}

void Grid::setRows(int rows)
{
    setRowCount(std::max(rows - 1, 0));
}

QString Grid::text(int row, int col) const
{
    if (row == 0) {
        const QTableWidgetItem* h = horizontalHeaderItem(col);
        return h ? h->text() : QString();
    }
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
        if (text.isEmpty())
            return;
        i = new QTableWidgetItem;
        if (col == 0)
            i->setBackground(fixedColour());
        setItem(row - 1, col, i);
    }
    i->setText(text);
}

void Grid::clearCells()
{
    clearContents();
    // The colours went with the cells: the next cursor move enters afresh.
    forgetCurrent();
    for (int c = 0; c < columnCount(); ++c)
        horizontalHeaderItem(c)->setText(QString());
}

void Grid::numberRows()
{
    for (int r = 1; r < rows(); ++r)
        setText(r, 0, QString::number(r));
}

void Grid::setColumnWidthTwips(int col, int twips)
{
    setColumnWidth(col, px(twips));
}

void Grid::showCurrent(int row, int col)
{
    QTableWidget::setCurrentCell(row - 1, col);
}

QColor Grid::cellColour(int row, int col) const
{
    const QTableWidgetItem* i = row > 0 ? item(row - 1, col) : nullptr;
    if (!i || i->background().style() == Qt::NoBrush)
        return palette().color(QPalette::Base);
    return i->background().color();
}

void Grid::setCellColour(int row, int col, const QColor& colour)
{
    if (row < 1 || row >= rows() || col < 0 || col >= cols())
        return;
    QTableWidgetItem* i = item(row - 1, col);
    if (!i) {
        i = new QTableWidgetItem;
        setItem(row - 1, col, i);
    }
    i->setBackground(colour);
}

}  // namespace lekha::ui
