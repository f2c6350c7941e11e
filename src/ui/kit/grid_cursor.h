#pragma once

#include <QColor>
#include <QString>

class QTableView;

namespace lekha::ui {

// The cursor of a grid laid out as the windows know it: row 0 is the fixed heading row and
// column 0 a fixed column, the data rows count from 1. The grid keeps its own current cell,
// which may stand on the heading row as well. With cell colours set, the cell the cursor enters
// (off the fixed row and column) takes the enter colour and the cell it leaves the leave colour.
class GridCursor {
public:
    virtual ~GridCursor() = default;

    virtual int rows() const = 0;  // the heading row included
    virtual int cols() const = 0;
    virtual QString text(int row, int col) const = 0;
    virtual void setCellColour(int row, int col, const QColor& colour) = 0;
    virtual QColor cellColour(int row, int col) const = 0;

    int row() const { return m_row; }
    int col() const { return m_col; }
    void setCurrentCell(int row, int col);
    void setCellColours(const QColor& enter, const QColor& leave);
    // The current cell shown in the entering colour again, as after a clearing repainted it.
    void paintCurrent();
    // The current cell shown in the leaving colour, as when the focus left the grid for another
    // place in the window.
    void paintCurrentLeft();
    // A cell in `kept` keeps it as the cursor enters and leaves it (a row that marks a break
    // between documents).
    void setKeptColour(const QColor& kept) { m_kept = kept; }

    // The fixed column's own colour.
    static QColor fixedColour() { return {240, 240, 240}; }

protected:
    // The view's own current cell onto data row `row` (1 on); the cursor follows by itself.
    virtual void showCurrent(int row, int col) = 0;
    virtual void entered(int /*row*/, int /*col*/) {}
    // The view's current cell moved to its row `viewRow` (0 on), by a key or a click.
    void viewMoved(int viewRow, int col);
    // No cell current: the next move enters afresh.
    void forgetCurrent();
    // The look both grids share: no row heading, no selection, no editing, no wrapping.
    static void setGridLook(QTableView& view);

private:
    void moved(int row, int col);
    bool keeps(int row, int col) const;

    int m_row = 1;
    int m_col = 1;
    QColor m_enter;
    QColor m_leave;
    QColor m_kept;
    bool m_syncing = false;
};

}  // namespace lekha::ui
