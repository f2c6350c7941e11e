#pragma once

#include "exchange/xlsx/grid_export.h"

namespace lekha::ui {

class GridCursor;

// A grid's texts as it shows them, row 0 and column 0 included.
exchange::GridTexts gridTexts(const GridCursor& grid);

// The spreadsheet export of a window's grid: the file written into the data folder's
// exports/ and opened with the desktop's program; a failure told.
void exportGrid(const GridCursor& grid, const exchange::ExportSpec& layout);

// The buyer of a serial-number grid (exchange::buyerCells) into a new workbook, opened.
void exportBuyers(const GridCursor& grid);

// The list exports' heading: the company's name in C2 and the list's title in C3; the grid
// from workbook row 6.
exchange::ExportSpec listExport(const QString& stem, const QString& company, const QString& title);

}  // namespace lekha::ui
