#pragma once

#include "engine/entry/doc_kind.h"
#include "engine/entry/document.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace lekha::entry {

inline constexpr const char* kSerialNotInStock = "THIS SERAIL NO DOES NOT MATCH WITH OUR STOCK";
inline constexpr const char* kSerialSold = " THIS SERIAL NO IS ALRADY EXSIT IN SALE BILL NO ";
inline constexpr const char* kSerialTwice = "THIS SERIAL NO IS ENTERED TWICE";
inline constexpr const char* kSerialRecorded =
    " THIS SERIAL NO IS ALRADY EXSIT IN PURCHASE  BILL NO ";

// A document that takes serials (a sale, a sales return) marks the year's SCHEEM_SL rows of
// them with its number and date in the kind's columns (S_BILL_NO, SR_BILL_NO); a line holds
// those of its product (Line::serials), and the document's save writes them inside its own
// transaction.

// What the serial box says of a typed number for the line's product, before the save:
// kSerialNotInStock, the kind's held text and the document that holds it (unless that is
// `number`), or empty when the serial is free.
QString serialWarning(QSqlDatabase& db, const DocKind& kind, const QString& product,
                      const QString& serial, qint64 number);

// What refuses a serial typed into the serial box for line `lineIndex`, whose frame lists
// `listed`. A document that takes serials out of stock: kSerialNotInStock when the product has
// no such serial, the held text and the document that holds it when that is another one, the
// held text and this document's number when it lists it already (in the frame or on another
// line of the product; the twice text for a kind whose held text names another kind's
// document). A document that records its serials (the purchase): the held text and
// another document that recorded it (any product), or this document's number when it lists it
// already (any line). Empty: it may be added.
QString serialRefusal(QSqlDatabase& db, const DocKind& kind, const Document& doc, int lineIndex,
                      const QStringList& listed, const QString& serial);

// Takes every serial off the document: its number 0, its date (and the sale's customer) blank.
bool releaseSerials(QSqlDatabase& db, const DocKind& kind, qint64 number, QString* error);

// Puts the lines' serials on the document with its date (and the sale's customer). A serial
// that has no row for the line's product, is on another document of the kind, or is listed
// twice is refused: false with the text for the user in `refusal` (and `error` empty), and the
// caller rolls back.
bool attachSerials(QSqlDatabase& db, const DocKind& kind, const Document& doc, QString* refusal,
                   QString* error);

// A purchase or a stock journal brings its serials in: each has a row with the document's number
// and date in the kind's columns (P_BILL_NO, J_IN_NO) and its supplier. A serial is "moved" once a
// later document took it (sold, returned, taken out).

// Removes the bill's serials that no later document moved; the moved ones stay on the bill.
bool removeUnmovedSerials(QSqlDatabase& db, const DocKind& kind, qint64 number, QString* error);

// Records the lines' serials on the bill: a new serial gets its row, one already on this bill
// stays as it is. A serial another document recorded, or one listed twice, is refused: false
// with the text for the user in `refusal` (and `error` empty), and the caller rolls back.
bool recordSerials(QSqlDatabase& db, const DocKind& kind, const Document& doc, QString* refusal,
                   QString* error);

// The bill's serials into its lines, from the rows whose `column` (S_BILL_NO, P_BILL_NO) holds
// its number: each product's serials go to its first line.
void readSerials(QSqlDatabase& db, const char* column, qint64 billNo, Document& doc);

}  // namespace lekha::entry
