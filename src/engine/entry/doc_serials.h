#pragma once

#include "engine/books/serial_places.h"
#include "engine/db/books.h"
#include "engine/db/result.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace lekha::entry {

inline constexpr const char* kSerialNotInStock = "THIS SERAIL NO DOES NOT MATCH WITH OUR STOCK";
inline constexpr const char* kSerialSold = " THIS SERIAL NO IS ALRADY EXSIT IN SALE BILL NO ";
inline constexpr const char* kSerialTwice = "THIS SERIAL NO IS ENTERED TWICE";
inline constexpr const char* kSerialRecorded =
    " THIS SERIAL NO IS ALRADY EXSIT IN PURCHASE  BILL NO ";
// A serial in stock that no document of the year brought in (carried into the year): no bill to
// name.
inline constexpr const char* kSerialInStock = "THIS SERIAL NO IS ALREADY IN STOCK";

// Serial numbers follow one movement rule. Inward: the purchase, the stock journal in, the sales
// return. Outward: the sale, the purchase return, the stock out. Each document line that moves
// a serial leaves a row in the year's SL_MOVE (the kind's SCHEEM_SL number column, the
// document, the line's SL), and the serial is in stock when its latest movement is inward. A
// document recalls its own movements, whatever later documents did with the serial. SCHEEM_SL
// keeps one row per serial with the product, the incoming party and the latest document of
// each kind; a row that no movement names yet (written before movements were kept) is read from
// those columns.

// A unit is a product's serial: two products may each hold the same serial number.

// Where a serial is now: its latest movement.
struct SerialPlace {
    QString product;
    QString kindColumn;  // "S_BILL_NO", ...; empty for a serial carried into the year
    qint64 number = 0;   // the document of that movement
    QString date;
    bool inStock = false;
};

// The one answer to "where is this serial of the product now"; none when no document ever
// moved it (or the read failed: `error` set).
std::optional<SerialPlace> serialNow(const db::Books& books, const QString& product,
                                     const QString& serial, QString* error);

// Where each serial is now, as the stock reads it.
using books::serialPlacesSql;

// What the rule says of the serial for a document of the kind numbered `number` on a line of
// `product`: empty when the document may take it (or holds it already), else the kind's own
// refusal (kSerialNotInStock, or the held text with the document that holds it).
QString serialWarning(const db::Books& books, const DocKind& kind, const QString& product,
                      const QString& serial, qint64 number);

// What refuses a serial typed into the serial box for line `lineIndex`, whose frame lists
// `listed`: listed already (in the frame, or on another line of the product) gives the twice text
// for a kind whose held text names another kind's document and for the recording kinds, else the
// held text with this document's number; otherwise serialWarning. Empty: it may be added.
QString serialRefusal(const db::Books& books, const DocKind& kind, const Document& doc,
                      int lineIndex, const QStringList& listed, const QString& serial);

// The warning of a serial the serial box takes: a kind that brings serials back (a return)
// taking one the file never saw says so where the setting D_serial_war is above 0
// (kSerialNotInStock); empty otherwise. A failed read counts as never seen.
QString serialNotice(const db::Books& books, const DocKind& kind, const QString& product,
                     const QString& serial, qint16 D_serial_war);

// Takes back the document's own movements (a delete or a cancel): a kind that takes serials
// gives them all back; a kind that records them removes those no later document moved (the
// moved ones stay on it) and their rows. A save lets them go on the document's date
// (`releasedOn`), which a kind whose serials keep it (releasedKeepDate) writes in their date
// column; otherwise the column is blanked.
db::Result<void> takeSerialsBack(const db::Books& books, const DocKind& kind, qint64 number,
                                 const std::optional<QDate>& releasedOn = std::nullopt);

// Why the document cannot give its serials back (a delete, a cancel): a later document moved
// one of them, and that movement would follow none. The refusal names those documents and the
// serials ("SERIAL IS MOVED BY SALE BILL NO 4 : SN1"), as a settled bill's names its vouchers;
// empty when nothing holds the document.
db::Result<QString> serialsMovedLater(const db::Books& books, const DocKind& kind, qint64 number);

// The save's serials: takes back the document's movements and moves the lines' serials
// anew. A serial the document held before keeps its place in the serial's history; a new one
// must pass the rule; one that a later document moved stays (a kind that records serials keeps
// it on the document; any other refuses to drop it, serialsMovedLater). A refused serial, or one
// listed twice: false with the text for the user in `refusal` (and `error` empty), and the
// caller rolls back. Two texts, since the caller tells a refusal as it stands and puts its save
// failure's heading over an error.
[[nodiscard]] bool saveSerials(const db::Books& books, const DocKind& kind, const Document& doc,
                               QString* refusal, QString* error);

// The document's serials into its lines, each on the line that moved it (a movement carried
// over from the old layout, on the first line of its product).
db::Result<void> readSerials(const db::Books& books, const DocKind& kind, qint64 number,
                             Document& doc);

}  // namespace lekha::entry
