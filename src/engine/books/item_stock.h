#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"

#include <QDate>
#include <QString>

#include <optional>

namespace lekha::books {

// The stock of a product on a date: its opening stock (`SCHEEM.OP_BAL`) plus what the stored
// lines of the working year dated on or before that day brought in, less what they took out,
// quantity and free quantity alike, by the movement rule of batch stock (a minus sale or
// purchase line counts as its return). No lower bound. A date that is not valid counts the
// lines dated before the working year's first day alone. None when the product is not a stock
// item (`D_PD_TY` "Y"); the failure when the rows cannot be read. The lines of a document still
// on the screen count only once it is saved.
db::Result<std::optional<double>> stockOnDate(const db::Books& books, const QString& product,
                                              const QDate& date);

inline constexpr char kStockUnreadable[] = "THE STOCK COULD NOT BE READ";

// "STOCK", three blanks and the stock as plain digits ("STOCK   26", "STOCK   -2.5").
QString stockLabel(double stock);

}  // namespace lekha::books
