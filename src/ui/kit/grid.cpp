#include "ui/kit/grid.h"

#include "ui/kit/twips.h"

#include <QStyledItemDelegate>

namespace lekha::ui {

namespace {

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
        option->text = QString::number(index.row() + 1);
        option->features |= QStyleOptionViewItem::HasDisplay;
        option->backgroundBrush = GridCursor::fixedColour();
    }

private:
    const Grid* m_grid;
};

}  // namespace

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
        i->setBackground(fixedColour());
        i->setText(QString::number(row));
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
        return QString::number(row);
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
            if (text == QString::number(row))
                return;
            cell(row, col)->setText(text);
            return;
        }
        if (text.isEmpty())
            return;
        // Made whole before it goes in: the view hears of the new cell once.
        i = new QTableWidgetItem(text);
        if (col == 0)
            i->setBackground(fixedColour());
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

void Grid::numberRows()
{
    for (int r = 1; r < rows(); ++r)
        if (QTableWidgetItem* i = item(r - 1, 0))
            i->setText(QString::number(r));
    if (!itemDelegateForColumn(0))
        setItemDelegateForColumn(0, new RowNumbers(this));
    m_numbered = rowCount();
    viewport()->update();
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
    if (showsNumber(row, col))
        return fixedColour();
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
