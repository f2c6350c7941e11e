#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"
#include "engine/masters/code_master.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace lekha::masters {

// A product as the product master's boxes hold it, all text. Every other table names a
// product by its name, so the name is its identity across the books; the code is what the
// entry windows look it up by.
struct ProductEntry {
    QString code;        // SG_CODE
    QString name;        // SG_NAME
    QString group;       // GR_NAME
    QString price;       // PRICE, per main unit
    QString tax;         // TAX, the GST (IGST) rate in percent
    QString opStock;     // OP_BAL, opening stock in the main unit
    QString discount;    // SDISP, percent
    QString unit;        // DUN
    QString brand;       // DBRAND
    QString reorder;     // DRDL
    QString altUnit;     // DAUN, the main unit again when there is no second one
    QString factor;      // DCNVF
    QString convType;    // DCNV_TY, "alternate/main" or "main/alternate"
    QString altOpStock;  // DALT_OP_BAL
    QString opValue;     // DOP_AMT
    QString hsn;         // DHSN
    QString stockItem;   // D_PD_TY, "Y" or "N"
    QString mrp;         // D_MRP
};

// The box a refused check sends the focus to.
enum class ProductBox { Code, Name, Unit, Brand, Group, AltUnit, StockItem };

struct [[nodiscard]] ProductResult {
    Outcome outcome = Outcome::Done;
    QString message;
    ProductBox focus = ProductBox::Name;
    bool information = false;  // a refused check shows the information icon
    QString error{};           // a failure's own text, without the "ERROR" before it
};

// The check before SAVE, UPDATE and DELETE. Refuses an empty code, name, unit, brand, group or
// alternate unit and a stock-item letter other than "Y" or "N"; puts "0" into an empty or
// negative opening stock, opening value, price, MRP, tax, discount and reorder level, "1" into
// a conversion factor not above 0, "0" into an alternate opening stock not above 0 and one
// blank into an empty conversion type or HSN code. The window shows the changed boxes.
ProductResult checkProductFields(ProductEntry& entry);

// The next product code: the largest leading number of the stored codes plus one; 1 for an
// empty table or codes that begin with no number.
db::Result<qint64> nextProductCode(const db::Books& books);

// Why the master would not keep `stock`, typed as `text` in the box captioned `box`, as an
// opening stock, in the words its SAVE shows after "ERROR": no number, or beyond the range of
// the single-precision column it keeps stocks in. Empty when it would keep it.
QString openingStockProblem(const QString& box, const QString& text, double stock);

// SAVE of a checked entry: refused when another product has the name (letter case not
// counting) or the code, or when a number box does not hold a number; then one row.
ProductResult saveProduct(const db::Books& books, const ProductEntry& entry);

// How a new product's price is kept: as typed, as the master's boxes keep it, or to the paisa
// as a workbook's price is imported.
// New products' rows inside the caller's transaction, which the caller commits; the caller has
// refused names and codes already taken, as SAVE does.
ProductResult insertProductsStep(const db::Books& books, const std::vector<ProductEntry>& entries);

// A stored product's new group, price and MRP, as given; nothing else of it changes.
struct PriceChange {
    QString name;
    QString group;
    double price = 0;
    double mrp = 0;
};
// The changes inside the caller's transaction, in order.
ProductResult updateProductPricesStep(const db::Books& books,
                                      const std::vector<PriceChange>& changes);

// UPDATE of the product stored as `loadedName` (the product the window shows): every column
// but the code, then the product's name carried into the year's document, order, warranty and
// note lines (productLineTables), its batch stock and its serial numbers, all in one
// transaction. Refused when another product has the new name, and when no
// product is stored as `loadedName` (any more).
ProductResult updateProduct(const db::Books& books, const QString& loadedName,
                            const ProductEntry& entry);

// Whether the year's books name the product: a line of a document, order, warranty claim or
// note (productLineTables), a serial number, or a batch row other than its blank one, which holds
// only the opening stock typed in the master. The failure when a table cannot be read.
db::Result<bool> productInUse(const db::Books& books, const QString& name);

// The names of the products stored under `code`, as the data file compares codes; nothing, with
// the error, when the table cannot be read.
std::optional<QStringList> productsUnderCode(const db::Books& books, const QString& code,
                                             QString* error);

// Inside the caller's transaction, the products stored under `code` leave the master with their
// batch rows; the caller has made sure that no book names them (productInUse).
ProductResult removeProductsUnderCodeStep(const db::Books& books, const QString& code);

// DELETE of the product stored as `loadedName`; its document lines keep its name.
ProductResult deleteProduct(const db::Books& books, const QString& loadedName);

// A stored product as the boxes show it: numbers as plain decimals, a column without a value
// as an empty box, except the opening value, which then shows "0". None when no product has
// the code or name.
db::Result<std::optional<ProductEntry>> productByCode(const db::Books& books, const QString& code);
db::Result<std::optional<ProductEntry>> productByName(const db::Books& books, const QString& name);

// What a window tells above the reason when a product cannot be read.
inline constexpr char kProductUnreadable[] = "THE PRODUCT COULD NOT BE READ";

// The year's line tables that name a product in ITEM, which a rename carries along: the sale,
// purchase, return and stock-journal lines, the order and warranty lines, the note lines and
// the older purchase lines.
const QStringList& productLineTables();

// The texts the window shows for the refusals that are its own.
inline constexpr const char* kProductNameTaken = "PRODUCT NAME ALREADY EXSIT";
inline constexpr const char* kProductCodeTaken = "PRODUCT CODE ALREADY EXISTS";
inline constexpr const char* kProductNotLoaded =
    "NO PRODUCT IS LOADED: BRING IT UP BY ITS CODE OR WITH FIND FIRST";
inline constexpr const char* kProductGone = "THIS PRODUCT IS NO LONGER STORED";

}  // namespace lekha::masters
