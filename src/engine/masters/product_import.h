#pragma once

#include "engine/db/books.h"
#include "engine/masters/product.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace lekha::masters {

// The ten cells of a workbook row, A to J, as read: name, code, price, MRP, opening stock,
// unit, tax, HSN, group, brand. A cell holding an error value has no text and `error` set.
struct ImportCell {
    QString text;
    bool error = false;
};
using ImportCells = std::array<ImportCell, 10>;

// The first and last workbook rows, as the two boxes' texts begin; `message` when refused.
struct ImportRange {
    int start = 0;
    int end = 0;
    QString message;
    bool ok() const { return message.isEmpty(); }
};
ImportRange importRange(const QString& startText, const QString& endText);

// A row made into what the product table stores, or why it cannot be.
struct ImportProduct {
    ProductEntry entry;  // every column of a new product; the import's numbers as decimals
    double price = 0;
    double mrp = 0;
    QString refusal;  // empty when the row can be imported
};
// Cells have their leading blanks removed; the empty cells take their defaults.
ImportProduct importProduct(const ImportCells& cells);
// Whether a row ends the import: its name is empty once its leading blanks go.
bool endsImport(const ImportCells& cells);

struct [[nodiscard]] ImportReport {
    bool ok = false;  // the accepted rows were written
    int updated = 0;
    int added = 0;
    QStringList refused;  // "ROW 7: ..." for each row left out
    QString message;      // what the window shows: kImportDone, then the rows refused
};

// Rows `range.start` to `range.end` of a sheet given by `rowAt`, up to the first row without
// a name, in workbook order and in one transaction: a later row sees what the earlier ones
// wrote, and a failure leaves the table as it was. A stored name gets its group, price and MRP;
// a new name becomes a product in the place of the products stored under its code (an empty
// code too). A refused row changes nothing: one whose cells cannot be taken, and a new name
// whose code is held by a product the books name (productInUse), which is kept.
ImportReport importProducts(const db::Books& books, const ImportRange& range,
                            const std::function<ImportCells(int row)>& rowAt);

inline constexpr char kImportRangeNotNumbers[] = "STARTING AND ENDING MUST BE NUMERICAL VALUE";
inline constexpr char kImportRangeBackwards[] = "ENDING MUST BE GREATER THAN STARTING ROW";
inline constexpr char kImportDone[] = "DATA TRANSFERED SUCESSFULLY";
// After kImportDone when rows were left out, followed by each such row ("ROW 7: ...").
inline constexpr char kImportRowsRefused[] = "THESE ROWS WERE NOT TRANSFERED:";
inline constexpr char kImportBook[] = "QVPD_IMPORT.xlsx";

}  // namespace lekha::masters
