#include "ui/kit/grid.h"

#include "ui/kit/twips.h"

#include <QHeaderView>

namespace lekha::ui {

namespace {

const QColor kFixedColour(240, 240, 240);

}  // namespace

Grid::Grid(int rows, int cols, QWidget* parent) : QTableWidget(rows - 1, cols, parent)
{
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setWordWrap(false);
    for (int c = 0; c < cols; ++c)
        setHorizontalHeaderItem(c, new QTableWidgetItem);
    connect(this, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) {
        if (!m_syncing && r >= 0 && c >= 0)
            moved(r + 1, c);
    });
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
            i->setBackground(kFixedColour);
        setItem(row - 1, col, i);
    }
    i->setText(text);
}

void Grid::clearCells()
{
    clearContents();
    // The colours went with the cells: the next cursor move enters afresh.
    m_row = -1;
    m_col = -1;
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

void Grid::setCurrentCell(int row, int col)
{
    if (row < 0 || row >= rows() || col < 0 || col >= cols())
        return;
    if (row >= 1) {
        m_syncing = true;
        QTableWidget::setCurrentCell(row - 1, col);
        m_syncing = false;
    }
    moved(row, col);
}

void Grid::moved(int row, int col)
{
    if (row == m_row && col == m_col)
        return;
    if (m_leave.isValid() && m_row > 0 && m_col > 0 && m_row < rows())
        setCellColour(m_row, m_col, m_leave);
    m_row = row;
    m_col = col;
    if (m_enter.isValid() && m_row > 0 && m_col > 0)
        setCellColour(m_row, m_col, m_enter);
    emit cellEntered(row, col);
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

void Grid::setCellColours(const QColor& enter, const QColor& leave)
{
    m_enter = enter;
    m_leave = leave;
}

}  // namespace lekha::ui
