#pragma once

#include "engine/books/period.h"
#include "engine/db/books.h"
#include "engine/registers/register_params.h"
#include "engine/registers/register_sheet.h"

#include <QDate>
#include <QString>

#include <optional>

#include <vector>

namespace lekha::registers {

// The item-wise summary of one report type over a period: every product of the master in name
// order (the one product `item` names, compared as typed, when it is not empty), its unit,
// quantity with free quantity and amount from one grouped statement over the type's lines (of
// one party when `party` is not blank); then an empty row, "TOTAL" with the amounts' sum, an
// empty row and END. A type without lines ("PARTY WISE SALE") lists names and units only,
// total 0. Each product row keeps its product and unit in `products`.
struct ItemRows {
    RegisterSheet sheet;
    struct Product {
        QString name;
        QString unit;
    };
    std::vector<Product> products;  // rows 1 on
};
ItemRows itemSummary(const db::Books& books, ReportType type, const books::Period& period,
                     const QString& party, const QString& item);

// The party-wise product-wise sale (or purchase) of a period: the lines of the sale or purchase
// type grouped by party and product (every stored party name, walk-in too; only `item` when it
// is not blank), parties then products in name order, a pair whose quantity is not above 0 left
// out; the party's name on its first row, the quantity ("#,##,###" and the unit), the amount
// and its average price; then an empty row, the TOTAL row and END. Any other type lists no
// pair. The list built when its window opens has "TOTAL" in column 3 and the amounts' sum; the
// rebuild after its product box has "TOTAL" in column 2, the quantities' sum and the amounts'.
enum class PairsBuild { Load, Rebuild };
RegisterSheet partyItemSale(const db::Books& books, ReportType type, const books::Period& period,
                            const QString& item, PairsBuild build = PairsBuild::Load);

// A line of the item-wise details: the line tables' own rows, a minus line's quantity and
// amount negative, so that every sum of them takes it off.
struct ItemLine {
    qint64 number = 0;
    QDate date;
    QString party;
    QString item;
    double qty = 0;
    double rate = 0;
    double amount = 0;
};

// The item-wise details of a sale, purchase or either return over a period (of one party and
// one product where their boxes are not empty, each compared as typed), by document number; nothing
// for another type.
struct ItemLines {
    QString error;
    std::optional<std::vector<ItemLine>> lines;
};
ItemLines itemLines(const db::Books& books, ReportType type, const books::Period& period,
                    const QString& party, const QString& item);

// The details' heading: "ITEM WISE SALE FROM", the start as typed, " TO ", a blank and the end;
// empty for a type without details.
QString itemLinesHeading(ReportType type, const QString& fromText, const QString& toText);

// The heading's client line: far to the right, "CLIENT" and the party as given.
QString clientLine(const QString& party);

}  // namespace lekha::registers
