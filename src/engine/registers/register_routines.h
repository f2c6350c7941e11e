#pragma once

#include "engine/books/period.h"
#include "engine/db/books.h"
#include "engine/registers/register_params.h"
#include "engine/registers/register_sheet.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace lekha::registers {

// The routines of the register windows that no button offers: the bill-wise register on the
// four fixed rates, the item stock statement, the item-wise bill sheet, the sales-return
// heading and the line test, and the width of a column's texts.

inline constexpr const char* kNoItemFound = "no item found";

// The four fixed rates of TAX_MAST's first row; none when it has no row or cannot be read
// (`error` then holds the database's text, empty for no row).
std::optional<std::array<double, 4>> taxMastRates(const db::Books& books, QString* error);

// The bill-wise register on the fixed rates: headings SL to "TIN NO", then "TAX4 %" and
// "TAX4 AMT"; an empty row, a row per bill of the kind in the period (of one party when
// `party`, compared as typed, is not empty), in number order and each number once, with its date,
// party, number, gross, each tax slot's rate and amount under the first fixed rate it equals (a
// slot at none of them is neither shown nor added) and its net; an empty row, TOTAL, END (for the
// purchase return two empty rows below TOTAL, then END). A slot stands at its whole rate with
// its whole tax: a CGST/SGST bill's two halves together. A type without bills gives the frame
// alone; a kind without a register lists nothing: its empty row 1, then END.
RegisterSheet fixedRateRegister(const db::Books& books, ReportType kind,
                                const books::Period& period, const QString& party,
                                const std::array<double, 4>& rates);

// A period text typed day first ("01/04/2017") turned month first ("04/01/2017"), the order
// in which the registers read and head their dates.
QString monthFirstText(const QString& dayFirst);

// The fixed-rate register's title: its kind's words (the purchase return's with two blanks
// before "DETAILS"), a blank, and the two period texts, typed day first, month first and
// joined by " TO "; empty for a kind without a register.
QString fixedRateRegisterTitle(ReportType kind, const QString& fromText, const QString& toText);

// One product of the item stock statement: purchased and sold in the period, each scaled by
// the discount per cent, and their difference.
struct ItemStockRow {
    QString ICODE;
    QString ITEM;
    double PUR = 0;
    double SALE = 0;
    double STOCK = 0;
};
// Every product of the tables without the year code (SCHEEM, SALES, PUR) in name order with
// its purchased and sold quantities of the period; `error` is kNoItemFound when there is no
// product, else the database's text.
struct ItemStock {
    QString error;
    std::vector<ItemStockRow> rows;
};
ItemStock itemStock(const db::Books& books, const books::Period& period, double discountPercent);
// The statement's heading: "STOCK DETAILS FROM", the two dates as typed, " TO " between.
QString itemStockTitle(const QString& fromText, const QString& toText);
// The firm the statement names in its first heading: the program's own, not the working
// year's company.
inline constexpr const char* kItemStockFirm = "LEKHA";

// The item-wise sheet of the period's sale bills: headings SL, DATE, NAME, an empty one and
// BILL NO, then the first six letters of each product in name order; a row per bill in number
// order with its date, party and number and, under each product, the amount of its last line
// of that product. `error` is kNoItemFound when there is no product.
RegisterSheet itemWiseBills(const db::Books& books, const books::Period& period);

// The sales-return listing's heading, or the line test of the purchase or purchase-return
// lines; nothing for another type.
struct ReturnHeading {
    QString title;         // the sales return's, else empty
    bool hasRows = false;  // the listing's returns, or the test's lines, were found
    QString error;
};
// The line test reads the lines of the period whose tax is `rate` and whose type's tax kind is
// that of `classText`, each as the entry reads it (entry::taxPath).
ReturnHeading returnHeadingOrLineTest(const db::Books& books, ReportType kind,
                                      const books::Period& period, const QString& party,
                                      const QString& fromText, const QString& toText,
                                      const QString& classText, double rate);

// The length of the longest of `texts` without its trailing blanks, read up to the first
// empty text.
int longestText(const QStringList& texts);

}  // namespace lekha::registers
