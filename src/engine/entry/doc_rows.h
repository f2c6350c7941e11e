#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"
#include "engine/db/rows_digest.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document.h"

#include <QString>
#include <QTime>

namespace lekha::entry {

// The stored rows of a document: one line row per line (the party's copy on every line), the
// header, one sundry row per bill sundry, in the kind's tables. Each column is written and read
// by its name (the kind lists its tables' columns), so one value rule serves every kind: a
// column two kinds share holds the same value in both. They run in the caller's transaction; a
// failure is the driver's text. An empty text is stored as a single space, as every reader of
// these tables expects, and read back as empty.

db::Result<void> insertLines(const db::Books& books, const DocKind& kind, const Document& doc,
                             const QTime& time);
// `settled` is what voucher lines settled on the bill: the header's PAYMENT is the document's
// own payment plus it, and DUES is what it still owes (books::billOwing). `time` is the save's, for
// a header that stores it.
db::Result<void> insertHeader(const db::Books& books, const DocKind& kind, const Document& doc,
                              double settled = 0, const QTime& time = {});
db::Result<void> insertSundries(const db::Books& books, const DocKind& kind, const Document& doc);

// The statement that reads the line rows of a number: every line column, in line order.
QString linesSelect(const db::Books& books, const DocKind& kind);
// The document's lines, party and header values from its line rows (in line order) into
// `doc`; false when it has none. `cancelled` tells whether the lines carry the cancel remark.
// Every line row, those beyond what a document holds too, goes into `digest` as it is read.
db::Result<bool> readLines(const db::Books& books, const DocKind& kind, qint64 number,
                           Document& doc, bool* cancelled, db::RowsDigest* digest = nullptr);
// A document stored without item lines, of bill sundries alone, stands by its header row: true
// when it has one and sundry rows. `cancelled` tells whether the header carries the cancel
// remark.
db::Result<bool> headerWithoutLines(const db::Books& books, const DocKind& kind, qint64 number,
                                    bool* cancelled);
// Its header row: the previous balance, the supplier's bill number, the paid amount of a kind
// with one paid-amount box (its own part: PAYMENT less the `settled` part), and, when the
// document has no lines, the party's name and GSTIN, the date and the type.
db::Result<void> readHeader(const db::Books& books, const DocKind& kind, qint64 number,
                            Document& doc, double settled = 0);
db::Result<void> readSundries(const db::Books& books, const DocKind& kind, qint64 number,
                              Document& doc);

// A stored single space is an empty text.
QString storedText(const QString& text);
QString shownText(const QVariant& stored);

}  // namespace lekha::entry
