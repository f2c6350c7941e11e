#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace lekha::exchange {

// A fixed cell of an export's heading, counted from 1 as a spreadsheet shows it.
struct HeadingCell {
    int row = 1;
    int column = 1;
    QString text;
};

// How grid column 1 is written: one blank and its text without the blanks around it, or one
// blank and its text as the grid shows it (a two-sided statement's captions keep their places).
enum class Column1 { Trimmed, Blank };

// A grid column written into another workbook column.
struct ColumnMove {
    int grid;
    int book;
};

// How one window's grid goes into a workbook: the file's stem, its heading cells and the
// workbook row that grid row 0 goes to.
struct ExportSpec {
    QString stem;
    std::vector<HeadingCell> headings;
    int offset = 1;
    Column1 column1 = Column1::Trimmed;
    // Only these grid columns, each as one blank and its trimmed text; none: every column from 1
    // into the workbook column of its own number.
    std::vector<ColumnMove> picked = {};
    // The total rows stand out: "GRAND TOTAL" in column 4 makes it and column 11 of its row
    // bold at 12 points, "TOTAL" in column 10 makes it and column 11 bold at 10 points.
    bool totalFonts = false;
};

// A grid as its window shows it: row 0 the headings, column 0 the row numbers.
using GridTexts = std::vector<QStringList>;

struct ExportResult {
    bool ok = false;
    QString path;     // the file written
    QString message;  // "EXPORT FAILED", the reason and the path, when not ok
};

// One workbook cell; `points` above 0 writes it bold at that size, else in the sheet's font.
struct BookCell {
    int row = 1;
    int column = 1;
    QString text;
    int points = 0;
};

// The workbook cells of `grid` by `layout`: grid row i, column j (j from 1) to workbook row
// i + offset, column j, the headings with them; the walk ends at a row whose column 1 reads
// exactly "END" or "End" (nothing at all when row 0 does), else after the last row.
std::vector<BookCell> exportCells(const ExportSpec& layout, const GridTexts& grid);

// The buyer of a serial-number grid in workbook row 1: the name and three address lines of grid
// columns 8 to 11 as they stand and "INDIA", from the last row before the END row whose column
// 8 holds more than blanks; no cell when no row does.
std::vector<BookCell> buyerCells(const GridTexts& grid);

// Writes the cells as a new workbook `<stem> <yyyy-MM-dd hhmmss>.xlsx` in `folder` (made when
// missing). The file appears whole or not at all.
ExportResult writeBook(const QString& stem, const std::vector<BookCell>& cells,
                       const QString& folder, const QDateTime& when = QDateTime::currentDateTime());

// writeBook of the grid's export cells.
ExportResult writeExport(const ExportSpec& layout, const GridTexts& grid, const QString& folder,
                         const QDateTime& when = QDateTime::currentDateTime());

inline constexpr char kExportFailed[] = "EXPORT FAILED";

}  // namespace lekha::exchange
