#pragma once

#include <QColor>
#include <QTableWidget>

namespace lekha::ui {

// A grid laid out as the windows know it: row 0 is the fixed heading row and column 0 a fixed
// column, the data rows count from 1. The grid keeps its own current cell, which may stand on
// the heading row as well. With cell colours set, the cell the cursor enters (off the fixed
// row and column) takes the enter colour and the cell it leaves the leave colour.
class Grid : public QTableWidget {
    Q_OBJECT
public:
    Grid(int rows, int cols, QWidget* parent = nullptr);

    int rows() const { return rowCount() + 1; }  // the heading row included
    int cols() const { return columnCount(); }
    void setRows(int rows);

    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);
    // Every cell empty, the headings included, and no cell current.
    void clearCells();
    // Row numbers 1, 2, 3 ... into column 0.
    void numberRows();

    void setColumnWidthTwips(int col, int twips);

    int row() const { return m_row; }
    int col() const { return m_col; }
    void setCurrentCell(int row, int col);

    QColor cellColour(int row, int col) const;
    void setCellColour(int row, int col, const QColor& colour);
    void setCellColours(const QColor& enter, const QColor& leave);

signals:
    void cellEntered(int row, int col);

private:
    void moved(int row, int col);

    int m_row = 1;
    int m_col = 1;
    QColor m_enter;
    QColor m_leave;
    bool m_syncing = false;
};

}  // namespace lekha::ui
