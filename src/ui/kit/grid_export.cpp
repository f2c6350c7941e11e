/*
 * Reads a grid through GridCursor into plain texts, hands them to the exchange writers for the
 * exports folder, and opens the file written or tells why there is none.
 */
#include "ui/kit/grid_export.h"

#include "engine/db/data_folder.h"
#include "ui/kit/desktop_files.h"
#include "ui/kit/grid_cursor.h"
#include "ui/kit/messages.h"

namespace lekha::ui {

exchange::GridTexts gridTexts(const GridCursor& grid)
{
    exchange::GridTexts texts;
    texts.reserve(size_t(grid.rows()));
    for (int r = 0; r < grid.rows(); ++r) {
        QStringList row;
        for (int c = 0; c < grid.cols(); ++c)
            row << grid.text(r, c);
        texts.push_back(std::move(row));
    }
    return texts;
}

namespace {

// Both exports end here: the path is used only after a success.
void opened(const exchange::ExportResult& r)
{
    if (!r.ok) {
        tell(r.message);
        return;
    }
    DesktopFiles::open(r.path);
}

}  // namespace

void exportGrid(const GridCursor& grid, const exchange::ExportSpec& layout)
{
    opened(exchange::writeExport(layout, gridTexts(grid), db::dataPath(QStringLiteral("exports"))));
}

void exportBuyers(const GridCursor& grid)
{
    opened(exchange::writeBook(QStringLiteral("MAPV"), exchange::buyerCells(gridTexts(grid)),
                               db::dataPath(QStringLiteral("exports"))));
}

exchange::ExportSpec listExport(const QString& stem, const QString& company, const QString& title)
{
    // Heading cells are given row first, then column: {2, 3} is C2 and {3, 3} is C3.
    return {stem, {{2, 3, company}, {3, 3, title}}, 6};
}

}  // namespace lekha::ui
