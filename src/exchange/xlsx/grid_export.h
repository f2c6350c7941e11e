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

// How one window's grid goes into a workbook: the file's stem, its heading cells and the
// workbook row that grid row 0 goes to.
struct ExportSpec {
    QString stem;
    std::vector<HeadingCell> headings;
    int offset = 1;
    // Column 1 as one blank and its text without the blanks around it; off: as the grid shows it.
    bool column1Trimmed = true;
};

// A grid as its window shows it: row 0 the headings, column 0 the row numbers.
using GridTexts = std::vector<QStringList>;

struct ExportResult {
    bool ok = false;
    QString path;     // the file written
    QString message;  // "EXPORT FAILED", the reason and the path, when not ok
};

// The workbook cells of `grid` by `layout`: grid row i, column j (j from 1) to workbook row
// i + offset, column j, the headings with them; the walk ends at a row whose column 1 reads
// exactly "END" or "End" (nothing at all when row 0 does), else after the last row.
struct BookCell {
    int row = 1;
    int column = 1;
    QString text;
};
std::vector<BookCell> exportCells(const ExportSpec& layout, const GridTexts& grid);

// Writes the cells as a new workbook `<stem> <yyyy-MM-dd hhmmss>.xlsx` in `folder` (made when
// missing). The file appears whole or not at all.
ExportResult writeExport(const ExportSpec& layout, const GridTexts& grid, const QString& folder,
                         const QDateTime& when = QDateTime::currentDateTime());

inline constexpr char kExportFailed[] = "EXPORT FAILED";

}  // namespace lekha::exchange
