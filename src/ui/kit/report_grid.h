#pragma once

#include "engine/books/report_rows.h"
#include "ui/kit/grid_cursor.h"

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QTableView>

#include <optional>
#include <utility>

namespace lekha::ui {

class ReportGridModel;

// A report's grid: read-only rows shown at once, however many, with the kit's cursor
// (GridCursor). Column 0 numbers the rows; each row's texts fill columns 1 on, made when the
// view paints a cell or a reader asks for it.
class ReportGrid : public QTableView, public GridCursor {
    Q_OBJECT
public:
    // `font`, where given, is the grid's before its model: a font set after lays every heading
    // out again.
    ReportGrid(int cols, QWidget* parent = nullptr, const std::optional<QFont>& font = {});
    // A grid as the constructor makes it, for a report window: one left made by a grid of its
    // columns and font that went, else made now; it leaves one made for the next when it goes.
    // A ledger opened again does not build its view anew.
    static ReportGrid* made(int cols, QWidget* parent, const QFont& font);
    ~ReportGrid() override;

    int rows() const override;
    int cols() const override;
    QString text(int row, int col) const override;

    // The headings and the rows in place of the last ones, no colour kept and no cell current;
    // with `keepColours`, the texts only: every cell keeps its colours and the cursor its cell.
    void fill(QStringList headings, books::StatementRows rows, bool keepColours = false);
    // At least this many rows, the heading row included, whatever a fill holds: the rows below
    // the fill's show their numbers and nothing else.
    void setLeastRows(int rows);

    void setColumnWidthTwips(int col, int twips);

    // The heading row's and the number column's colour, and the colour of the lines between the
    // cells; both are the report's own look, kept over every fill.
    void setFixedColours(const QColor& heading, const QColor& numbers);
    void setLineColour(const QColor& colour);
    void setBodyTextColour(const QColor& colour);  // every cell's text but those set apart
    // Every body cell's colour until one is given its own; none: the view's base.
    void setBodyColour(const QColor& colour);

    QColor cellColour(int row, int col) const override;
    void setCellColour(int row, int col, const QColor& colour) override;
    // Columns `from` to `to` of a row in one colour, as setCellColour gives each: a report that
    // colours many rows keeps one entry a row, not one a cell.
    void setRunColour(int row, int from, int to, const QColor& colour);
    // The colour of a cell's text; a fill takes every one back to the grid's own.
    QColor textColour(int row, int col) const;
    void setTextColour(int row, int col, const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showCurrent(int row, int col) override;

private:
    void restyle();

    ReportGridModel* m_model;
    QColor m_heading;
    QColor m_lines;
    // The columns and font it was made with, where it leaves a spare (made); else none.
    std::optional<std::pair<int, QFont>> m_spareShape;
};

}  // namespace lekha::ui
