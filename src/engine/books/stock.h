#pragma once

#include "engine/books/period.h"
#include "engine/books/statement_rows.h"
#include "engine/db/books.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace lekha::books {

// A product as the stock reports read it from `SCHEEM`.
struct StockProduct {
    QString name;
    QString mainUnit;         // DUN
    QString altUnit;          // DAUN
    QString convType;         // DCNV_TY
    double factor = 0;        // DCNVF
    double opening = 0;       // OP_BAL, main unit
    double openingValue = 0;  // DOP_AMT, empty as 0
    double reorderLevel = 0;  // DRDL as stored
};

// The unit choice of the stock report options that converts: "ALT. UNIT", exactly.
bool showsAltUnit(const QString& unitChoice);

// The alternate-unit rule: with "ALT. UNIT" a main-unit quantity is divided by the factor when
// the conversion type reads main "/" alternate, multiplied by it when it reads alternate "/"
// main (units right-trimmed, compared exactly); otherwise, and by a factor of 0, unchanged.
double inReportUnit(double quantity, const StockProduct& p, const QString& unitChoice);

// Whether that rule changes the product's quantities.
bool convertsUnit(const StockProduct& p, const QString& unitChoice);

// The unit name a row shows: the alternate unit with "ALT. UNIT", the main unit otherwise.
QString reportUnit(const StockProduct& p, const QString& unitChoice);

// The products of the stock report choice, in name order: one product, a brand or a group by
// its name (bound as typed), every product for any other scope ("ALL ITEM").
std::optional<std::vector<StockProduct>> stockProducts(const db::Books& books, const QString& scope,
                                                       const QString& name, QString* error);

// A product's stock over a period by the one movement rule (quantity and free quantity of the
// six line tables, a minus sale or purchase line as its return), in the report's unit.
struct StockFigures {
    double opening = 0;
    double in = 0;        // purchases, stock journals in, sales returns
    double out = 0;       // sales, purchase returns
    double breakage = 0;  // breakage and expiry
    double closing() const { return opening + in - out - breakage; }
};

// The figures of each of `products` over `period`, in their order: each line table read once
// in its item index's order, summed by product, the period split on the bill date.
std::optional<std::vector<StockFigures>> stockFigures(const db::Books& books,
                                                      const std::vector<StockProduct>& products,
                                                      const Period& period,
                                                      const QString& unitChoice, QString* error);

// What values each of `products` at the period's end (the final accounts' closing stock), in
// their order, in the main unit: the figures as above and the purchases, from the same
// statement.
struct StockValuation;
std::optional<std::vector<StockValuation>> stockValuations(
    const db::Books& books, const std::vector<StockProduct>& products, const Period& period,
    QString* error);

// The stock statement's rows: the answers decide which products show (zero stock "Y"/"y": all;
// else negative "Y"/"y": those below 0; else those above 0), then "END".
// The texts of a row are made when it is read.
StatementRows stockStatementRows(const std::vector<StockProduct>& products,
                                 const std::vector<StockFigures>& figures,
                                 const QString& unitChoice, const QString& zeroStock,
                                 const QString& negativeStock);

// The stock status with price: the quantities by the movement rule, the amounts and prices
// from the purchases, sales and their returns. Rows shown by the zero-stock answer, then an
// empty row, "TOTAL" with the four amounts of every product, and "END".
std::optional<std::vector<StatementRow>> valuedStockRows(const db::Books& books,
                                                         const std::vector<StockProduct>& products,
                                                         const Period& period,
                                                         const QString& unitChoice,
                                                         const QString& zeroStock, QString* error);

// One product's ledger (of one batch when `batch` is set): its opening at the period's first
// day, then every line of the period in date order (bill date, kind, number) with the stock
// after it, in the report's unit.
struct StockLedger {
    double opening = 0;
    double in = 0;
    double out = 0;
    double closing = 0;
    QString unit;                    // the product's unit in the report's choice
    std::vector<StatementRow> rows;  // DATE, TYPE, VCH/BILL NO, PARTICULAR, IN, OUT, BALANCE
};
std::optional<StockLedger> stockLedger(const db::Books& books, const QString& product,
                                       const std::optional<QString>& batch, const Period& period,
                                       const QString& unitChoice, QString* error);

// The reorder list: every product whose stock from the lines dated before `today` is at most
// its stored reorder level, in name order, then "END".
std::optional<std::vector<StatementRow>> reorderRows(const db::Books& books, const QDate& today,
                                                     const QString& unitChoice, QString* error);

// A stock figure as the stock grids show it: Indian grouping, two decimals, "-" below 0.
QString stockText(double quantity);

// The serial-number finder: the first row of that serial number (bound as typed) as up to
// two grid rows (purchase part, sale part when the row names a sale) and "END". None when not
// found; `error` set when the read failed.
std::optional<std::vector<StatementRow>> serialLookup(const db::Books& books, const QString& serial,
                                                      QString* error);

// The serial numbers of a product (of every product when `product` is empty), by product and
// serial number: with `all` every serial, its purchase line and below it its sale line when the
// row names a sale (a returned unit too); else the serials in stock (entry::serialNow) that a
// purchase brought in. None when no serial row matches.
std::optional<std::vector<StatementRow>> serialStockRows(const db::Books& books,
                                                         const QString& product, bool all,
                                                         QString* error);

// "THIS SERAIL NO DOES NOT MATCH WITH OUR STOCK"
QString serialNotFound();

}  // namespace lekha::books
