/*
 * Turns the texts of a window's grid into workbook cells and writes them to a new .xlsx file. The
 * work has two halves joined by a plain list of cells: exportCells() and buyerCells() decide what
 * goes where without touching the disk, and writeBook() alone deals with the folder, the file name
 * and the spreadsheet library. Rows and columns in the list count from 1 and are turned to the
 * library's count from 0 at the moment of writing. Where two cells share a place, the later one in
 * the list stays.
 */
#include "exchange/xlsx/grid_export.h"

#include <QDir>
#include <QFile>

#include <xlsxwriter.h>

#include <algorithm>
#include <map>

namespace lekha::exchange {

namespace {

// The match is exact: "end" or " END" is an ordinary row. A row with fewer than two columns never
// ends the walk.
bool endsWalk(const QStringList& row)
{
    return row.size() > 1 && (row[1] == QLatin1String("END") || row[1] == QLatin1String("End"));
}

// Rows may be of different lengths; a column past the end reads as empty. `column` must not be
// negative.
QString at(const QStringList& row, int column)
{
    return column < row.size() ? row[column] : QString();
}

ExportResult failed(const QString& reason, const QString& path)
{
    // One arg() call with three texts fills the places in a single pass, so a "%1" inside the path
    // stays as it is. The path is the one aimed at, though no file stands there by this call.
    return {false, path,
            QStringLiteral("%1\n%2\n%3").arg(QLatin1String(kExportFailed), reason, path)};
}

void rowCells(const ExportSpec& layout, const QStringList& row, int bookRow,
              std::vector<BookCell>& cells)
{
    // A picked column is written even when its grid cell is empty, as a single blank, and takes no
    // bold font: the total rows are looked for only in the full walk below.
    if (!layout.picked.empty()) {
        for (const ColumnMove& m : layout.picked)
            cells.push_back({bookRow, m.book, u' ' + at(row, m.grid).trimmed()});
        return;
    }
    // The label's size reaches column 11 of its own row only: a mark kept for a later row would
    // set an unrelated figure bold.
    int totalPoints = 0;
    // Both marks rely on the columns being walked from left to right, so that 4 and 10 are seen
    // before 11. With both captions in one row, column 11 takes the 10 points of "TOTAL".
    int grandPoints = 0;
    // At least 2, so column 1 is visited even in an empty row and gets its leading blank.
    const int columns = std::max(int(row.size()), 2);
    for (int j = 1; j < columns; ++j) {
        QString text = at(row, j);
        int points = 0;
        if (j == 1)
            text = u' ' + (layout.column1 == Column1::Trimmed ? text.trimmed() : text);
        if (layout.totalFonts) {
            if (j == 4 && text == QLatin1String("GRAND TOTAL"))
                points = grandPoints = 12;
            else if (j == 10 && text == QLatin1String("TOTAL"))
                points = totalPoints = 10;
            else if (j == 11)
                points = totalPoints ? totalPoints : grandPoints;
        }
        // Empty texts make no cell, but column 1 never is empty here because of its blank.
        if (!text.isEmpty())
            cells.push_back({bookRow, j, text, points});
    }
}

}  // namespace

std::vector<BookCell> exportCells(const ExportSpec& layout, const GridTexts& grid)
{
    std::vector<BookCell> cells;
    for (size_t i = 0; i < grid.size(); ++i) {
        if (endsWalk(grid[i]))
            break;
        // Placed after the END test, so a grid that ends at row 0, or has no rows, gets no
        // headings either.
        if (i == 0)
            for (const HeadingCell& h : layout.headings)
                cells.push_back({h.row, h.column, h.text});
        // With an offset of 3, grid row 2 goes to workbook row 5.
        rowCells(layout, grid[i], int(i) + layout.offset, cells);
    }
    return cells;
}

std::vector<BookCell> buyerCells(const GridTexts& grid)
{
    // Every buyer is written over row 1, so the last one in the grid is what stays, its empty
    // lines empty too.
    const QStringList* last = nullptr;
    // Row 0 holds the headings and is no buyer.
    for (size_t i = 1; i < grid.size(); ++i) {
        const QStringList& row = grid[i];
        if (endsWalk(row))
            break;
        if (!at(row, 8).trimmed().isEmpty())
            last = &row;
    }
    std::vector<BookCell> cells;
    if (!last)
        return cells;
    // Grid columns 8 to 11 become workbook columns 1 to 4, which leaves column 5 for the country.
    for (int j = 8; j <= 11; ++j)
        if (!at(*last, j).isEmpty())
            cells.push_back({1, j - 7, at(*last, j)});
    cells.push_back({1, 5, QStringLiteral("INDIA")});
    return cells;
}

ExportResult writeBook(const QString& stem, const std::vector<BookCell>& cells,
                       const QString& folder, const QDateTime& when)
{
    const QString name = stem + when.toString(QStringLiteral(" yyyy-MM-dd hhmmss"));
    // The path is set before the folder is made so that a failure there can name it.
    QString path = QDir(folder).filePath(name + QStringLiteral(".xlsx"));
    if (!QDir().mkpath(folder))
        return failed(QStringLiteral("the folder cannot be made"), path);
    // Two exports within one second: the second gets a name of its own rather than replacing
    // a workbook the user may have open.
    for (int n = 2; QFile::exists(path); ++n)
        path = QDir(folder).filePath(name + QStringLiteral(" (%1).xlsx").arg(n));
    // Written beside its final name and renamed at the end: a failure leaves no half file.
    const QString partial = path + QStringLiteral(".part");
    // Clears what an earlier broken run may have left under this name.
    QFile::remove(partial);
    lxw_workbook* book = workbook_new(QFile::encodeName(partial).constData());
    if (!book)
        return failed(QStringLiteral("the workbook cannot be made"), path);
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    // One format for each size, shared by its cells. The workbook owns the formats and frees them
    // on closing, so the map must not.
    std::map<int, lxw_format*> bold;
    for (const BookCell& c : cells) {
        lxw_format* format = nullptr;
        if (c.points > 0) {
            lxw_format*& f = bold[c.points];
            if (!f) {
                f = workbook_add_format(book);
                format_set_bold(f);
                format_set_font_size(f, c.points);
            }
            format = f;
        }
        worksheet_write_string(sheet, lxw_row_t(c.row - 1), lxw_col_t(c.column - 1),
                               c.text.toUtf8().constData(), format);
    }
    // The library builds the file only here, so a full disk or a folder without write access shows
    // up at this call. It also frees the workbook, with or without an error: `book`, `sheet` and
    // the formats are gone afterwards.
    const lxw_error closed = workbook_close(book);
    if (closed != LXW_NO_ERROR) {
        QFile::remove(partial);
        return failed(QString::fromUtf8(lxw_strerror(closed)), path);
    }
    // QFile::rename does not replace an existing file: if the name was taken since the test above,
    // the export fails and the other file stays.
    if (!QFile::rename(partial, path)) {
        QFile::remove(partial);
        return failed(QStringLiteral("the file cannot be written"), path);
    }
    return {true, path, {}};
}

ExportResult writeExport(const ExportSpec& layout, const GridTexts& grid, const QString& folder,
                         const QDateTime& when)
{
    return writeBook(layout.stem, exportCells(layout, grid), folder, when);
}

}  // namespace lekha::exchange
