#pragma once

#include <QDate>
#include <QString>
#include "engine/db/books.h"

#include <array>
#include <optional>

namespace lekha::registers {

// The month-wise graph of the working year: each of its twelve months from `yearStart`, the
// net amounts of the bills (of one party when `party` is not empty), or with a product the
// quantities and amounts of its lines (of that party too when one is given), from the sale or
// the purchase tables; one grouped statement. A name of blanks is a name: its mode is taken.
struct MonthGraph {
    struct Month {
        QString label;                  // "April"
        std::optional<double> value;    // the plotted figure; none for a month without rows
        std::optional<double> amount;   // the product modes' line amount
        QString legend;                 // the label with its figures
    };
    QString error;
    QString title;  // "", "PARTY : ...", "PRODUCT : ..."
    std::array<Month, 12> months;
    QString totalQuantity;  // "TOTAL QTY. = ..." when above 0
    QString totalAmount;    // "TOTAL AMOUNT = Rs...." when above 0
};
MonthGraph monthGraph(const db::Books& books, bool purchase, const QDate& yearStart,
                      const QString& party, const QString& item);

}  // namespace lekha::registers
