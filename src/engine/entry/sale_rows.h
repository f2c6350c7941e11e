#pragma once

#include "engine/entry/document.h"

#include <QSqlDatabase>
#include <QString>
#include <QTime>

#include <optional>

namespace lekha::entry {

// The stored rows of a sale bill: one SALES row per line (the party's copy on every line),
// the DSALE header, one SUND row per bill sundry. They run in the caller's transaction and
// return false with the driver's text on failure. Every column is written; an empty text is
// stored as a single space, as every reader of these tables expects, and read back as empty.

bool insertSaleLines(QSqlDatabase& db, const Document& doc, const QTime& time, QString* error);
bool insertSaleHeader(QSqlDatabase& db, const Document& doc, QString* error);
bool insertSaleSundries(QSqlDatabase& db, const Document& doc, QString* error);

// The bill's lines, party and header values from its SALES rows (in line order) into `doc`;
// false when it has none. `cancelled` tells whether the lines carry the cancel remark.
bool readSaleLines(QSqlDatabase& db, qint64 number, Document& doc, bool* cancelled);
// Its DSALE row: the previous balance, and the party's name when the bill has no lines.
void readSaleHeader(QSqlDatabase& db, qint64 number, Document& doc);
void readSaleSundries(QSqlDatabase& db, qint64 number, Document& doc);

// A stored single space is an empty text.
QString storedText(const QString& text);
QString shownText(const QVariant& stored);

}  // namespace lekha::entry
