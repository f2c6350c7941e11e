#include "exchange/xlsx/grid_export.h"

#include <QDir>
#include <QFile>

#include <xlsxwriter.h>

namespace lekha::exchange {

namespace {

bool endsWalk(const QString& text)
{
    return text == QLatin1String("END") || text == QLatin1String("End");
}

ExportResult failed(const QString& reason, const QString& path)
{
    return {false, path, QStringLiteral("%1\n%2\n%3").arg(QLatin1String(kExportFailed), reason, path)};
}

}  // namespace

std::vector<BookCell> exportCells(const ExportSpec& layout, const GridTexts& grid)
{
    std::vector<BookCell> cells;
    for (size_t i = 0; i < grid.size(); ++i) {
        const QStringList& row = grid[i];
        if (row.size() > 1 && endsWalk(row[1]))
            break;
        if (i == 0)
            for (const HeadingCell& h : layout.headings)
                cells.push_back({h.row, h.column, h.text});
        for (int j = 1; j < row.size(); ++j) {
            QString text = row[j];
            if (j == 1 && layout.column1Trimmed)
                text = u' ' + text.trimmed();
            if (!text.isEmpty())
                cells.push_back({int(i) + layout.offset, j, text});
        }
        if (row.size() <= 1 && layout.column1Trimmed)
            cells.push_back({int(i) + layout.offset, 1, QStringLiteral(" ")});
    }
    return cells;
}

ExportResult writeExport(const ExportSpec& layout, const GridTexts& grid, const QString& folder,
                         const QDateTime& when)
{
    const QString path = QDir(folder).filePath(
        layout.stem + when.toString(QStringLiteral(" yyyy-MM-dd hhmmss")) + QStringLiteral(".xlsx"));
    if (!QDir().mkpath(folder))
        return failed(QStringLiteral("the folder cannot be made"), path);
    // Written beside its final name and renamed at the end: a failure leaves no half file.
    const QString partial = path + QStringLiteral(".part");
    QFile::remove(partial);
    lxw_workbook* book = workbook_new(QFile::encodeName(partial).constData());
    if (!book)
        return failed(QStringLiteral("the workbook cannot be made"), path);
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    for (const BookCell& c : exportCells(layout, grid))
        worksheet_write_string(sheet, lxw_row_t(c.row - 1), lxw_col_t(c.column - 1),
                               c.text.toUtf8().constData(), nullptr);
    const lxw_error closed = workbook_close(book);
    if (closed != LXW_NO_ERROR) {
        QFile::remove(partial);
        return failed(QString::fromUtf8(lxw_strerror(closed)), path);
    }
    QFile::remove(path);
    if (!QFile::rename(partial, path)) {
        QFile::remove(partial);
        return failed(QStringLiteral("the file cannot be written"), path);
    }
    return {true, path, {}};
}

}  // namespace lekha::exchange
