#pragma once

#include "engine/books/report_rows.h"
#include "ui/kit/grid_cursor.h"

#include <QStringList>
#include <QTableView>

namespace lekha::ui {

class ReportGridModel;

// A report's grid: read-only rows shown at once, however many, with the kit's cursor
// (GridCursor). Column 0 numbers the rows; each row's texts fill columns 1 on, made when the
// view paints a cell or a reader asks for it.
class ReportGrid : public QTableView, public GridCursor {
    Q_OBJECT
public:
    ReportGrid(int cols, QWidget* parent = nullptr);

    int rows() const override;
    int cols() const override;
    QString text(int row, int col) const override;

    // The headings and the rows in place of the last ones, no colour kept and no cell current.
    void fill(QStringList headings, books::StatementRows rows);

    void setColumnWidthTwips(int col, int twips);

    QColor cellColour(int row, int col) const override;
    void setCellColour(int row, int col, const QColor& colour) override;
    // The colour of a cell's text; a fill takes every one back to the grid's own.
    QColor textColour(int row, int col) const;
    void setTextColour(int row, int col, const QColor& colour);

protected:
    void showCurrent(int row, int col) override;

private:
    ReportGridModel* m_model;
};

}  // namespace lekha::ui
