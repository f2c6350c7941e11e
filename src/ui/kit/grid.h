#pragma once

#include "ui/kit/grid_cursor.h"

#include <QColor>
#include <QTableWidget>

#include <optional>
#include <utility>

namespace lekha::ui {

// A grid of cells the windows write one by one, with the kit's cursor (GridCursor): row 0 is
// the heading row, column 0 the fixed column.
class Grid : public QTableWidget, public GridCursor {
    Q_OBJECT
public:
    Grid(int rows, int cols, QWidget* parent = nullptr);
    // A grid as the constructor makes it, for a window that is made at every open: one left
    // made by a grid of its rows and columns that went, else made now. It leaves one made for
    // the next when it goes.
    static Grid* made(int rows, int cols, QWidget* parent);
    ~Grid() override;

    int rows() const override { return rowCount() + 1; }
    int cols() const override { return columnCount(); }
    void setRows(int rows);

    QString text(int row, int col) const override;
    void setText(int row, int col, const QString& text);
    // Every cell empty, the headings included, and no cell current.
    void clearCells();
    // Row numbers 1, 2, 3 ... into column 0, each behind `prefix` where the grid shows one.
    void numberRows(const QString& prefix = {});
    // The number column's text of a numbered row.
    QString numberText(int row) const { return m_numberPrefix + QString::number(row); }

    void setColumnWidthTwips(int col, int twips);
    // The fixed cells' colour, the heading row and the numbers of column 0 alike, for a window
    // whose grids wear their own; the kit's grey (GridCursor::fixedColour) until then.
    void setFixedColour(const QColor& colour);
    QColor fixedCellColour() const { return m_fixed; }

    using GridCursor::row;
    using GridCursor::setCurrentCell;

    QColor cellColour(int row, int col) const override;
    void setCellColour(int row, int col, const QColor& colour) override;
    // Whether the cell shows its row's number from numberRows, no cell written there.
    bool showsNumber(int row, int col) const;

signals:
    void cellEntered(int row, int col);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void showCurrent(int row, int col) override;
    void entered(int row, int col) override { emit cellEntered(row, col); }

private:
    // The cell's item, made on first write; a numbered row's number goes into it.
    QTableWidgetItem* cell(int row, int col);

    // Rows 1 .. m_numbered show their number in column 0 until a cell there is written: a
    // thousand-row grid is not a thousand items made at every open.
    int m_numbered = 0;
    QString m_numberPrefix;
    QColor m_fixed = fixedColour();
    // The rows and columns it was made with, where it leaves a spare (made); else none.
    std::optional<std::pair<int, int>> m_spareShape;
};

}  // namespace lekha::ui
