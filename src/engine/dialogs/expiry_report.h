#pragma once

#include "engine/db/books.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

namespace lekha::dialogs {

// The month up to which a batch counts as short of expiry: `monthsAhead` months after the
// current month, the year carried over. `year` is its last two digits, as batches store it.
struct LimitMonth {
    int month = 0;
    int year = 0;
};
LimitMonth limitMonth(const QDate& today, int monthsAhead);

// A batch's expiry is stored as typed, such as 03/27 or 03/2027: the month is the number its
// first two characters begin with (after leading blanks), the year the number its last two
// characters begin with (after trailing blanks), each 0 when no digit stands there. Expired
// batches count as short of expiry too, and so does one without any expiry.
bool isShortOfExpiry(const QString& expiry, const LimitMonth& limit);

// One listed batch, each value as the grid shows it: the stored text, a number as its text.
struct ExpiryRow {
    QString item;
    QString batch;
    QString expiry;
    QString manufacturer;
    QString madeOn;
    QString stock;
};

struct ExpiryList {
    std::vector<ExpiryRow> rows;  // by product name; a product's batches as the table holds them
    double stockTotal = 0;
    QString error;  // why the batches could not be read; then no row and no total
};

// Every batch of the working year's batch stock that is short of expiry.
ExpiryList loadExpiryList(const db::Books& books, const QDate& today, int monthsAhead);

// The total under the list and on the printout: "Rs. " and the sum, grouped with two decimals.
QString expiryTotalText(double stockTotal);

// One printed line, from a grid row whose product is not empty.
struct ExpiryPrintRow {
    QString item;
    QString batch;
    QString expiry;
    QString manufacturer;
    QString madeOn;
    qint64 stock = 0;  // whole, halves to even; a stock below zero prints as 0
};

// The printed lines from the grid's rows, in order; a row without a product is left out.
// Each row holds the six texts of columns 1 to 6.
std::vector<ExpiryPrintRow> expiryPrintRows(const std::vector<QStringList>& gridRows);

}  // namespace lekha::dialogs
