#pragma once

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace lekha::exchange {

// One cell of a sheet as text: a number as the shortest decimal of its value, a text as
// stored. An error value (#N/A and the like) has no text of its own.
struct SheetCell {
    QString text;
    bool error = false;
};

// The first worksheet of a workbook: rows and columns counted from 1 as a spreadsheet
// program shows them; a cell not stored is absent.
struct Sheet {
    std::map<int, std::map<int, SheetCell>> rows;

    // The cell at (row, column), empty when not stored.
    SheetCell cell(int row, int column) const;
};

// Reads the first worksheet of an .xlsx (or, by its ending, an old .xls). None, with the
// reason in `error`, when the file is missing or cannot be read as a workbook.
std::optional<Sheet> readFirstSheet(const QString& path, QString* error);

// The reason, followed by the file's path, when reading an .xls went wrong on its way rather than
// finding no workbook in the file.
inline constexpr char kWorkbookUnreadable[] = "THE WORKBOOK CANNOT BE READ: ";

}  // namespace lekha::exchange
