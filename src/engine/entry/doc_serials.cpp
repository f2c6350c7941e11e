#include "engine/entry/doc_serials.h"

#include "engine/books/serial_places.h"
#include "engine/db/database.h"
#include "engine/db/rows.h"
#include "engine/entry/doc_kind.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace lekha::entry {

namespace {

QString serialTable(const db::Books& books)
{
    return books.table(QStringLiteral("SCHEEM_SL"));
}

QString moveTable(const db::Books& books)
{
    return books.table(QStringLiteral("SL_MOVE"));
}

QString column(const char* name)
{
    return QString::fromLatin1(name);
}

bool same(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString documentWords(const QString& kindColumn, qint64 number)
{
    for (const books::SerialMark& m : books::kSerialMarks)
        if (kindColumn == QLatin1String(m.number))
            return QString::fromLatin1(m.words) + QString::number(number);
    return kindColumn + u' ' + QString::number(number);
}

// The serials of the document's movements that a later movement follows, each with the
// document of the first such movement.
struct LaterMove {
    QString serial;
    QString product;
    QString by;  // "SALE BILL NO 4"
};
db::Result<std::vector<LaterMove>> laterMoves(const db::Books& books, const DocKind& kind,
                                              qint64 number)
{
    db::Rows r(
        books.db(),
        QStringLiteral("SELECT m.SL_NO, m.SG_NAME, x.MV_KIND, x.DOC_NO FROM %1 m JOIN %1 x "
                       "ON x.SL_NO = m.SL_NO AND x.SG_NAME = m.SG_NAME AND x.MV_NO = (SELECT "
                       "MIN(y.MV_NO) FROM %1 y WHERE y.SL_NO = m.SL_NO AND y.SG_NAME = "
                       "m.SG_NAME AND y.MV_NO > m.MV_NO) WHERE m.MV_KIND = ? "
                       "AND m.DOC_NO = ? ORDER BY m.MV_NO")
            .arg(moveTable(books)),
        {column(kind.serials.column), number});
    std::vector<LaterMove> moves;
    while (r.next())
        moves.push_back({r.text(0), r.text(1), documentWords(r.text(2), r.integer(3))});
    if (!r.ok())
        return r.failure();
    return moves;
}

// "SERIAL IS MOVED BY SALE BILL NO 4, SALE BILL NO 6 : SN1, SN2", in the form a settled bill's
// refusal takes: what holds the document, then the serials.
QString movedRefusal(const std::vector<LaterMove>& moves)
{
    QStringList by, serials;
    for (const LaterMove& m : moves) {
        if (!by.contains(m.by))
            by << m.by;
        serials << m.serial;
    }
    return QStringLiteral("SERIAL IS MOVED BY ") + by.join(QStringLiteral(", ")) +
           QStringLiteral(" : ") + serials.join(QStringLiteral(", "));
}

QString held(const DocKind& kind, qint64 number)
{
    return QString::fromLatin1(kind.serials.heldMessage) + QString::number(number);
}

// The place of the product's serial; none when no document ever moved it.
db::Result<std::optional<SerialPlace>> readPlace(const db::Books& books, const QString& product,
                                                 const QString& serial)
{
    db::Rows q(books.db(),
               books::serialPlacesSql(books, QStringLiteral("SL_NO = ? AND SG_NAME = ?")) +
                   QStringLiteral(" LIMIT 1"),
               {serial, product, serial, product});
    if (!q.next())
        return q.ok() ? db::Result<std::optional<SerialPlace>>(std::nullopt) : q.failure();
    return std::optional(SerialPlace{q.valueText(1), q.valueText(2), q.valueInteger(3),
                                     q.valueText(4), q.valueInteger(5) > 0});
}

db::Result<bool> movedBy(const db::Books& books, const DocKind& kind, qint64 number,
                         const QString& product, const QString& serial)
{
    db::Rows q(books.db(),
               QStringLiteral("SELECT COUNT(*) FROM %1 WHERE MV_KIND = ? AND DOC_NO = ? AND "
                              "SL_NO = ? AND SG_NAME = ?")
                   .arg(moveTable(books)),
               {column(kind.serials.column), number, serial, product});
    const bool moved = q.next() && q.integer(0) > 0;
    if (!q.ok())
        return q.failure();
    return moved;
}

// What the movement rule says of a serial that the document does not hold yet: empty when it
// may take it.
db::Result<QString> ruleRefusal(const db::Books& books, const DocKind& kind, const QString& product,
                                const QString& serial, qint64 number)
{
    const auto read = readPlace(books, product, serial);
    if (!read)
        return read.failure();
    const std::optional<SerialPlace>& place = *read;
    const QString mine = column(kind.serials.column);
    // A row that no movement names yet and that names this document.
    if (place && number > 0 && place->number == number && same(place->kindColumn, mine))
        return QString();
    // Brought in or back while it is in stock with no document to name: counted twice.
    if (place && place->inStock && place->number <= 0 && kind.serials.move != SerialMove::FromStock)
        return QString::fromLatin1(kSerialInStock);
    // A unit brought in must not be in stock already; another product's serial is another unit.
    if (kind.serials.move == SerialMove::Recorded)
        return place && place->inStock ? held(kind, place->number) : QString();
    const bool ofProduct = place.has_value();
    // A unit comes back unless it is in stock already: one sold, sent away or never seen is
    // taken (the serial box warns of the last where the setting asks).
    if (kind.serials.move == SerialMove::TakenBack) {
        if (!ofProduct || !place->inStock)
            return QString();
        return same(place->kindColumn, mine)
                   ? held(kind, place->number)
                   : QString::fromLatin1(kSerialRecorded) + QString::number(place->number);
    }
    if (ofProduct && place->inStock)
        return QString();
    // The held text names the document of its own column; where it names another kind's (the
    // stock out's names the sale), a unit another document of the kind took out is not in stock.
    const char* heldBy = kind.serials.alsoHeldBy ? kind.serials.alsoHeldBy : kind.serials.column;
    if (ofProduct && same(place->kindColumn, column(heldBy)))
        return held(kind, place->number);
    return QString::fromLatin1(kSerialNotInStock);
}

// The party columns the sale writes on a serial it takes.
constexpr const char* kPartyColumns =
    "D_SALE_DES1 = ?, D_SALE_DES2 = ?, D_SALE_DES3 = ?, "
    "D_SALE_DES4 = ?";

QString blankIfEmpty(const QString& s)
{
    return s.isEmpty() ? QStringLiteral(" ") : s;
}

// The serial row shows the latest document of each kind: a kind that takes serials writes its
// number, date (and the sale's customer) on it; one that records them makes the row of a serial
// new to the table and leaves an existing row as it is. With `onlyWhereBlank` the kind's
// columns are written only where no document of the kind stands there.
bool markSerialRow(const db::Books& books, const DocKind& kind, const Document& doc,
                   const QString& product, const QString& serial, QString* error,
                   bool onlyWhereBlank = false)
{
    const Party& p = doc.party;
    QSqlQuery q(books.db());
    if (kind.serials.move != SerialMove::Recorded) {
        QVariantList values{doc.header.number, doc.header.date};
        if (kind.serials.party == TakenSerialParty::Kept)
            values << blankIfEmpty(p.name) << blankIfEmpty(p.address[0])
                   << blankIfEmpty(p.address[1]) << blankIfEmpty(p.address[2]);
        values << product << serial;
        return db::run(q,
                       QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?%4 WHERE SG_NAME = ? AND "
                                      "SL_NO = ?%5")
                           .arg(serialTable(books), column(kind.serials.column),
                                column(kind.serials.dateColumn),
                                kind.serials.party == TakenSerialParty::Kept
                                    ? QStringLiteral(", ") + QLatin1String(kPartyColumns)
                                    : QString(),
                                onlyWhereBlank ? QStringLiteral(" AND COALESCE(%1, 0) = 0")
                                                     .arg(column(kind.serials.column))
                                               : QString()),
                       values, error);
    }
    q.setForwardOnly(true);
    // One row per serial number, whatever its product: a serial another product's row holds
    // keeps that row, and this document keeps the serial through its movement.
    const db::Result<bool> counted = db::firstRow(
        q, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SL_NO = ?").arg(serialTable(books)),
        {serial});
    if (!counted.ok(error) || !*counted)
        return false;
    if (q.value(0).toInt() > 0)
        return true;
    q.finish();
    // The kind's own mark takes the number and date; every other mark is empty.
    QStringList marks;
    QStringList markValues;
    for (const books::SerialMark& m : books::kSerialMarks) {
        marks << column(m.number) << column(m.date);
        markValues << (QLatin1String(m.number) == QLatin1String(kind.serials.column)
                           ? QStringLiteral("?, ?")
                           : QStringLiteral("0, ' '"));
    }
    return db::run(
        q,
        QStringLiteral("INSERT INTO %1 (%2, SL_SPARE, SG_NAME, SL_NO, D_PUR_DES1, "
                       "D_PUR_DES2, D_PUR_DES3, D_PUR_DES4, D_SALE_DES1, D_SALE_DES2, "
                       "D_SALE_DES3, D_SALE_DES4) VALUES (%3, ' ', ?, ?, ?, ?, ?, ?, "
                       "' ', ' ', ' ', ' ')")
            .arg(serialTable(books), marks.join(QStringLiteral(", ")),
                 markValues.join(QStringLiteral(", "))),
        {doc.header.number, doc.header.date, product, serial, blankIfEmpty(p.name),
         blankIfEmpty(p.address[0]), blankIfEmpty(p.address[1]), blankIfEmpty(p.address[2])},
        error);
}

// Writes the movement of line `lineIndex`; `place` is the MV_NO it had before (0: a new one, the
// serial's latest). Tells through `latest` whether no later movement of the serial follows it.
bool writeMovement(const db::Books& books, const DocKind& kind, const Document& doc, int lineIndex,
                   const QString& serial, qint64 place, bool* latest, QString* error)
{
    const Line& line = doc.lines[size_t(lineIndex)];
    const bool in = kind.serials.move != SerialMove::FromStock;
    QSqlQuery q(books.db());
    *latest = true;
    if (place > 0) {
        // A recorded serial that a later document moved kept its row: it only changes line.
        if (!db::run(q,
                     QStringLiteral("UPDATE %1 SET LINE_NO = ?, SG_NAME = ?, MV_DT = ? "
                                    "WHERE MV_NO = ? AND MV_KIND = ? AND DOC_NO = ? AND SL_NO = ?")
                         .arg(moveTable(books)),
                     {lineIndex + 1, line.ITEM, doc.header.date, place, column(kind.serials.column),
                      doc.header.number, serial},
                     error))
            return false;
        const bool kept = q.numRowsAffected() > 0;
        if (!kept && !db::run(q,
                              QStringLiteral("INSERT INTO %1 (MV_NO, MV_KIND, DOC_NO, LINE_NO, "
                                             "SG_NAME, SL_NO, MV_DT, MV_IN) VALUES (?, ?, ?, ?, "
                                             "?, ?, ?, ?)")
                                  .arg(moveTable(books)),
                              {place, column(kind.serials.column), doc.header.number, lineIndex + 1,
                               line.ITEM, serial, doc.header.date, in ? 1 : 0},
                              error))
            return false;
        q.setForwardOnly(true);
        const db::Result<bool> counted =
            db::firstRow(q,
                         QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SL_NO = ? AND SG_NAME = ? "
                                        "AND MV_NO > ?")
                             .arg(moveTable(books)),
                         {serial, line.ITEM, place});
        if (!counted.ok(error) || !*counted)
            return false;
        *latest = q.value(0).toInt() == 0;
        return true;
    }
    return db::run(q,
                   QStringLiteral("INSERT INTO %1 (MV_KIND, DOC_NO, LINE_NO, SG_NAME, SL_NO, "
                                  "MV_DT, MV_IN) VALUES (?, ?, ?, ?, ?, ?, ?)")
                       .arg(moveTable(books)),
                   {column(kind.serials.column), doc.header.number, lineIndex + 1, line.ITEM,
                    serial, doc.header.date, in ? 1 : 0},
                   error);
}

}  // namespace

std::optional<SerialPlace> serialNow(const db::Books& books, const QString& product,
                                     const QString& serial, QString* error)
{
    const auto place = readPlace(books, product, serial);
    return place.ok(error) ? *place : std::nullopt;
}

QString serialWarning(const db::Books& books, const DocKind& kind, const QString& product,
                      const QString& serial, qint64 number)
{
    // A serial whose place cannot be read is not taken: the box refuses it as not in stock.
    if (movedBy(books, kind, number, product, serial).value_or(false))
        return {};
    return ruleRefusal(books, kind, product, serial, number)
        .value_or(QString::fromLatin1(kSerialNotInStock));
}

QString serialRefusal(const db::Books& books, const DocKind& kind, const Document& doc,
                      int lineIndex, const QStringList& listed, const QString& serial)
{
    const QString& product = doc.lines[size_t(lineIndex)].ITEM;
    // A unit is the product's serial: another product's line may list the same serial.
    bool twice = listed.contains(serial, Qt::CaseInsensitive);
    for (int i = 0; !twice && i < doc.lineCount(); ++i) {
        const Line& other = doc.lines[size_t(i)];
        twice = i != lineIndex && same(other.ITEM, product) &&
                other.serials.contains(serial, Qt::CaseInsensitive);
    }
    // A kind whose held text names another kind's document (the stock out's names the sale)
    // would name its own number as a sale bill: it says the serial is listed twice.
    if (twice)
        return kind.serials.alsoHeldBy && kind.serials.twiceMessage
                   ? QString::fromLatin1(kind.serials.twiceMessage)
                   : held(kind, doc.header.number);
    return serialWarning(books, kind, product, serial, doc.header.number);
}

QString serialNotice(const db::Books& books, const DocKind& kind, const QString& product,
                     const QString& serial, qint16 D_serial_war)
{
    if (kind.serials.move != SerialMove::TakenBack || D_serial_war <= 0 ||
        serialNow(books, product, serial, nullptr))
        return {};
    return QString::fromLatin1(kSerialNotInStock);
}

db::Result<void> takeSerialsBack(const db::Books& books, const DocKind& kind, qint64 number,
                                 const std::optional<QDate>& releasedOn)
{
    const QString mine = column(kind.serials.column);
    QString error;
    // Every save of the document takes them back: through the kept statements.
    if (kind.serials.move == SerialMove::Recorded) {
        // A serial that a later document moved stays on this one: its history starts here.
        return db::outcome(
            db::write(books.db(),
                      QStringLiteral(
                          "DELETE FROM %1 WHERE MV_KIND = ? AND DOC_NO = ? AND NOT "
                          "EXISTS (SELECT 1 FROM %1 x WHERE x.SL_NO = %1.SL_NO AND x.SG_NAME = "
                          "%1.SG_NAME AND "
                          "x.MV_NO > %1.MV_NO)")
                          .arg(moveTable(books)),
                      {mine, number}, &error) &&
                db::write(
                    books.db(),
                    QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND COALESCE(S_BILL_NO, 0) = 0 "
                                   "AND COALESCE(SR_BILL_NO, 0) = 0 AND "
                                   "COALESCE(PR_BILL_NO, 0) = 0 AND COALESCE(J_OUT_NO, 0) = 0 "
                                   "AND NOT EXISTS (SELECT 1 FROM %3 x WHERE x.SL_NO = "
                                   "%1.SL_NO AND x.SG_NAME = %1.SG_NAME)")
                        .arg(serialTable(books), mine, moveTable(books)),
                    {number}, &error),
            error);
    }
    const QVariant date = kind.serials.releasedKeepDate && releasedOn
                              ? QVariant(*releasedOn)
                              : QVariant(QStringLiteral(" "));
    QString set = QStringLiteral("%1 = 0, %2 = ?").arg(mine, column(kind.serials.dateColumn));
    if (kind.serials.party == TakenSerialParty::Kept)
        set += QStringLiteral(
            ", D_SALE_DES1 = ' ', D_SALE_DES2 = ' ', D_SALE_DES3 = ' ', "
            "D_SALE_DES4 = ' '");
    return db::outcome(
        db::write(
            books.db(),
            QStringLiteral("DELETE FROM %1 WHERE MV_KIND = ? AND DOC_NO = ?").arg(moveTable(books)),
            {mine, number}, &error) &&
            db::write(
                books.db(),
                QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(serialTable(books), set, mine),
                {date, number}, &error),
        error);
}

db::Result<QString> serialsMovedLater(const db::Books& books, const DocKind& kind, qint64 number)
{
    const auto later = laterMoves(books, kind, number);
    if (!later)
        return later.failure();
    return later->empty() ? QString() : movedRefusal(*later);
}

bool saveSerials(const db::Books& books, const DocKind& kind, const Document& doc, QString* refusal,
                 QString* error)
{
    const qint64 number = doc.header.number;
    // What the document moved before, by product and serial: its place in the history.
    QHash<QString, qint64> before;
    const auto unit = [](const QString& product, const QString& serial) {
        return product.toCaseFolded() + QChar(0) + serial.toCaseFolded();
    };
    {
        db::Rows q(books.db(),
                   QStringLiteral("SELECT SL_NO, SG_NAME, MV_NO FROM %1 WHERE MV_KIND = ? AND "
                                  "DOC_NO = ?")
                       .arg(moveTable(books)),
                   {column(kind.serials.column), number});
        while (q.next())
            before.insert(unit(q.queryText(1), q.queryText(0)), q.valueInteger(2));
        if (!q.ok()) {
            if (error)
                *error = q.error();
            return false;
        }
    }
    if (!takeSerialsBack(books, kind, number, doc.header.date).ok(error))
        return false;
    const QString twiceText = kind.serials.twiceMessage
                                  ? QString::fromLatin1(kind.serials.twiceMessage)
                                  : held(kind, number);
    struct Move {
        int line;
        QString serial;
        qint64 place;  // the MV_NO it had on the document before; 0: new to it
    };
    std::vector<Move> moves;
    QSet<QString> seen;
    for (int i = 0; i < doc.lineCount(); ++i) {
        const Line& line = doc.lines[size_t(i)];
        for (const QString& serial : line.serials) {
            // Compared as the table compares them, without case: a unit is the product's
            // serial.
            const QString key = unit(line.ITEM, serial);
            if (seen.contains(key)) {
                *refusal = twiceText + QStringLiteral(" : ") + serial;
                return false;
            }
            seen.insert(key);
            const auto was = before.constFind(key);
            moves.push_back({i, serial, was != before.cend() ? *was : 0});
        }
    }
    // A serial a later document moved stays on this one: that movement follows from it. A
    // kind that records serials keeps it on its line, as its serial frame keeps a serial
    // removed after it was saved; any other kind refuses to drop it.
    const auto later = kind.serials.move == SerialMove::Recorded
                           ? db::Result<std::vector<LaterMove>>(std::vector<LaterMove>())
                           : laterMoves(books, kind, number);
    if (!later.ok(error))
        return false;
    std::vector<LaterMove> dropped;
    for (const LaterMove& l : *later)
        if (std::none_of(moves.begin(), moves.end(), [&](const Move& m) {
                return m.place > 0 && same(m.serial, l.serial) &&
                       same(doc.lines[size_t(m.line)].ITEM, l.product);
            }))
            dropped.push_back(l);
    if (!dropped.empty()) {
        *refusal = movedRefusal(dropped);
        return false;
    }
    // The serials the document held go back to their places first, so that a new one takes a
    // number after every place in the history.
    for (const bool kept : {true, false}) {
        for (const Move& m : moves) {
            if ((m.place > 0) != kept)
                continue;
            const QString& product = doc.lines[size_t(m.line)].ITEM;
            if (!kept) {
                const auto refused = ruleRefusal(books, kind, product, m.serial, number);
                if (!refused.ok(error))
                    return false;
                if (!refused->isEmpty()) {
                    *refusal = *refused + QStringLiteral(" : ") + m.serial;
                    return false;
                }
            }
            bool latest = true;
            if (!writeMovement(books, kind, doc, m.line, m.serial, m.place, &latest, error))
                return false;
            // A serial kept that a later document moved on keeps this document on its row,
            // unless a later one of the kind stands there.
            if ((latest || m.place > 0) &&
                !markSerialRow(books, kind, doc, product, m.serial, error, !latest))
                return false;
        }
    }
    return true;
}

db::Result<void> readSerials(const db::Books& books, const DocKind& kind, qint64 number,
                             Document& doc)
{
    const QString mine = column(kind.serials.column);
    // A row that no movement names yet is on the document its column names.
    db::Rows q(books.db(),
               QStringLiteral("SELECT SG_NAME, SL_NO, LINE_NO FROM %1 WHERE MV_KIND = ? AND "
                              "DOC_NO = ? UNION ALL SELECT s.SG_NAME, s.SL_NO, 0 FROM %2 s "
                              "WHERE s.%3 = ? AND NOT EXISTS (SELECT 1 FROM %1 x WHERE "
                              "x.SL_NO = s.SL_NO AND x.SG_NAME = s.SG_NAME) ORDER BY 2")
                   .arg(moveTable(books), serialTable(books), mine),
               {mine, number, number});
    while (q.next()) {
        const QString product = q.queryText(0);
        const qint64 at = q.valueInteger(2) - 1;
        if (at >= 0 && at < qint64(doc.lines.size()) && same(doc.lines[size_t(at)].ITEM, product)) {
            doc.lines[size_t(at)].serials << q.queryText(1);
            continue;
        }
        for (Line& line : doc.lines) {
            if (same(line.ITEM, product)) {
                line.serials << q.queryText(1);
                break;
            }
        }
    }
    if (!q.ok())
        return q.failure();
    return {};
}

}  // namespace lekha::entry
