#include "engine/entry/doc_serials.h"

#include "engine/db/database.h"

#include <QSet>
#include <QSqlQuery>
#include <QStringList>

#include <utility>

namespace lekha::entry {

namespace {

QString serialTable()
{
    return db::yt(QStringLiteral("SCHEEM_SL"));
}

QString column(const char* name)
{
    return QString::fromLatin1(name);
}

// The document of the kind that holds the serial of the product, 0 when none; nothing when the
// product has no such serial (or, for a kind that sends serials back from the stock, when a
// document took it out).
std::optional<qint64> holder(QSqlDatabase& db, const DocKind& kind, const QString& product,
                             const QString& serial, QString* error)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    auto largest = [](const char* c) {
        return c ? QStringLiteral("COALESCE(MAX(%1), 0)").arg(column(c)) : QStringLiteral("0");
    };
    if (!db::run(q,
                 QStringLiteral("SELECT COALESCE(MAX(%2), 0), COUNT(*), %3, %4 FROM %1 "
                                "WHERE SG_NAME = ? AND SL_NO = ?")
                     .arg(serialTable(), column(kind.serialColumn), largest(kind.serialAlsoHeldBy),
                          largest(kind.serialGoneWith)),
                 {product, serial}, error) ||
        !q.next() || q.value(1).toInt() == 0 || q.value(3).toLongLong() > 0)
        return std::nullopt;
    const qint64 other = q.value(2).toLongLong();
    return other > 0 ? other : q.value(0).toLongLong();
}

QString held(const DocKind& kind, qint64 number)
{
    return QString::fromLatin1(kind.serialHeldMessage) + QString::number(number);
}

// The party columns the sale writes on a serial it takes.
constexpr const char* kPartyColumns =
    "D_SALE_DES1 = ?, D_SALE_DES2 = ?, D_SALE_DES3 = ?, "
    "D_SALE_DES4 = ?";

// The document that recorded the serial, whatever its product: the purchase that brought it
// in, else the stock journal, else the sale; none when no row holds it (or the read failed:
// `failed`). `mine` tells whether the kind's own column holds `number`.
std::optional<qint64> recordedBy(QSqlQuery& find, const DocKind& kind, qint64 number,
                                 const QString& serial, QString* error, bool* failed, bool* mine)
{
    *failed = !db::run(find,
                       QStringLiteral("SELECT COALESCE(P_BILL_NO, 0), COALESCE(J_IN_NO, 0), "
                                      "COALESCE(S_BILL_NO, 0), COALESCE(%2, 0) FROM %1 "
                                      "WHERE SL_NO = ?")
                           .arg(serialTable(), column(kind.serialColumn)),
                       {serial}, error);
    if (*failed || !find.next())
        return std::nullopt;
    const qint64 bought = find.value(0).toLongLong();
    const qint64 holder = bought > 0                       ? bought
                          : find.value(1).toLongLong() > 0 ? find.value(1).toLongLong()
                                                           : find.value(2).toLongLong();
    *mine = find.value(3).toLongLong() == number;
    find.finish();
    return holder;
}

// The number and date columns of the documents a serial row names.
constexpr std::pair<const char*, const char*> kSerialMarks[] = {
    {"P_BILL_NO", "P_DT"},   {"S_BILL_NO", "S_DT"}, {"SR_BILL_NO", "SR_DT"},
    {"PR_BILL_NO", "PR_DT"}, {"J_IN_NO", "J_DT"},   {"J_OUT_NO", "J_OUT_DT"}};

}  // namespace

QString serialWarning(QSqlDatabase& db, const DocKind& kind, const QString& product,
                      const QString& serial, qint64 number)
{
    const auto bill = holder(db, kind, product, serial, nullptr);
    if (!bill)
        return QString::fromLatin1(kSerialNotInStock);
    if (*bill > 0 && *bill != number)
        return held(kind, *bill);
    return {};
}

QString serialRefusal(QSqlDatabase& db, const DocKind& kind, const Document& doc, int lineIndex,
                      const QStringList& listed, const QString& serial)
{
    const QString& product = doc.lines[size_t(lineIndex)].ITEM;
    // A serial brought in is one unit whatever its product; one taken out is the product's.
    const bool anyProduct = kind.recordsSerials;
    bool twice = listed.contains(serial, Qt::CaseInsensitive);
    for (int i = 0; !twice && i < doc.lineCount(); ++i) {
        const Line& other = doc.lines[size_t(i)];
        twice = i != lineIndex &&
                (anyProduct || other.ITEM.compare(product, Qt::CaseInsensitive) == 0) &&
                other.serials.contains(serial, Qt::CaseInsensitive);
    }
    // A kind whose held text names another kind's document (the stock out's names the sale)
    // would name its own number as a sale bill: it says the serial is listed twice.
    if (twice)
        return kind.serialAlsoHeldBy && kind.serialTwiceMessage
                   ? QString::fromLatin1(kind.serialTwiceMessage)
                   : held(kind, doc.header.number);
    if (!anyProduct)
        return serialWarning(db, kind, product, serial, doc.header.number);
    QSqlQuery find(db);
    find.setForwardOnly(true);
    bool failed = false;
    bool mine = false;
    const auto holder = recordedBy(find, kind, doc.header.number, serial, nullptr, &failed, &mine);
    if (holder && !mine)
        return held(kind, *holder);
    return {};
}

bool releaseSerials(QSqlDatabase& db, const DocKind& kind, qint64 number, QString* error)
{
    QString set = QStringLiteral("%1 = 0, %2 = ' '")
                      .arg(column(kind.serialColumn), column(kind.serialDateColumn));
    if (kind.serialsTakeParty)
        set += QStringLiteral(
            ", D_SALE_DES1 = ' ', D_SALE_DES2 = ' ', D_SALE_DES3 = ' ', "
            "D_SALE_DES4 = ' '");
    QSqlQuery q(db);
    return db::run(q,
                   QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                       .arg(serialTable(), set, column(kind.serialColumn)),
                   {number}, error);
}

bool attachSerials(QSqlDatabase& db, const DocKind& kind, const Document& doc, QString* refusal,
                   QString* error)
{
    const Party& p = doc.party;
    auto text = [](const QString& s) { return s.isEmpty() ? QStringLiteral(" ") : s; };
    const QString sql =
        QStringLiteral(
            "UPDATE %1 SET %2 = ?, %3 = ?%4 WHERE SG_NAME = ? AND "
            "SL_NO = ?")
            .arg(serialTable(), column(kind.serialColumn), column(kind.serialDateColumn),
                 kind.serialsTakeParty ? QStringLiteral(", ") + QLatin1String(kPartyColumns)
                                       : QString());
    QSet<QString> seen;
    QSqlQuery q(db);
    for (int i = 0; i < doc.lineCount(); ++i) {
        const Line& line = doc.lines[size_t(i)];
        for (const QString& serial : line.serials) {
            // Product names and serials compare as the table compares them: without case.
            const QString key = line.ITEM.toCaseFolded() + QChar(0) + serial.toCaseFolded();
            if (seen.contains(key)) {
                *refusal = (kind.serialTwiceMessage ? QString::fromLatin1(kind.serialTwiceMessage)
                                                    : held(kind, doc.header.number)) +
                           QStringLiteral(" : ") + serial;
                return false;
            }
            seen.insert(key);
            const auto bill = holder(db, kind, line.ITEM, serial, error);
            if (!bill || *bill > 0) {
                if (error && !error->isEmpty())
                    return false;
                *refusal = (bill ? held(kind, *bill) : QString::fromLatin1(kSerialNotInStock)) +
                           QStringLiteral(" : ") + serial;
                return false;
            }
            QVariantList values{doc.header.number, doc.header.date};
            if (kind.serialsTakeParty)
                values << text(p.name) << text(p.address[0]) << text(p.address[1])
                       << text(p.address[2]);
            values << line.ITEM << serial;
            if (!db::run(q, sql, values, error))
                return false;
        }
    }
    return true;
}

bool removeUnmovedSerials(QSqlDatabase& db, const DocKind& kind, qint64 number, QString* error)
{
    QSqlQuery q(db);
    return db::run(q,
                   QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND COALESCE(S_BILL_NO, 0) = 0 "
                                  "AND COALESCE(SR_BILL_NO, 0) = 0 AND COALESCE(PR_BILL_NO, 0) = 0 "
                                  "AND COALESCE(J_OUT_NO, 0) = 0")
                       .arg(serialTable(), column(kind.serialColumn)),
                   {number}, error);
}

bool recordSerials(QSqlDatabase& db, const DocKind& kind, const Document& doc, QString* refusal,
                   QString* error)
{
    const Party& p = doc.party;
    auto text = [](const QString& s) { return s.isEmpty() ? QStringLiteral(" ") : s; };
    const qint64 number = doc.header.number;
    // The kind's own mark takes the number and date; every other mark is empty.
    QStringList marks;
    QStringList markValues;
    for (const auto& [no, date] : kSerialMarks) {
        marks << column(no) << column(date);
        markValues << (QLatin1String(no) == QLatin1String(kind.serialColumn)
                           ? QStringLiteral("?, ?")
                           : QStringLiteral("0, ' '"));
    }
    const QString sql = QStringLiteral(
                            "INSERT INTO %1 (%2, SL_SPARE, SG_NAME, SL_NO, D_PUR_DES1, D_PUR_DES2, "
                            "D_PUR_DES3, D_PUR_DES4, D_SALE_DES1, D_SALE_DES2, D_SALE_DES3, "
                            "D_SALE_DES4) VALUES (%3, ' ', ?, ?, ?, ?, ?, ?, ' ', ' ', ' ', ' ')")
                            .arg(serialTable(), marks.join(QStringLiteral(", ")),
                                 markValues.join(QStringLiteral(", ")));
    QSet<QString> seen;
    QSqlQuery find(db);
    find.setForwardOnly(true);
    QSqlQuery insert(db);
    for (int i = 0; i < doc.lineCount(); ++i) {
        const Line& line = doc.lines[size_t(i)];
        for (const QString& serial : line.serials) {
            // One row per serial whatever its product, compared as the table compares it.
            const QString key = serial.toCaseFolded();
            if (seen.contains(key)) {
                *refusal =
                    QStringLiteral("%1 : %2").arg(QLatin1String(kind.serialTwiceMessage), serial);
                return false;
            }
            seen.insert(key);
            bool failed = false;
            bool mine = false;
            if (const auto holder = recordedBy(find, kind, number, serial, error, &failed, &mine)) {
                if (mine)
                    continue;  // on this document already, moved on by a later one
                *refusal = QString::fromLatin1(kind.serialHeldMessage) + QString::number(*holder) +
                           QStringLiteral(" : ") + serial;
                return false;
            }
            if (failed)
                return false;
            if (!db::run(insert, sql,
                         {number, doc.header.date, line.ITEM, serial, text(p.name),
                          text(p.address[0]), text(p.address[1]), text(p.address[2])},
                         error))
                return false;
        }
    }
    return true;
}

void readSerials(QSqlDatabase& db, const char* column, qint64 billNo, Document& doc)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!db::run(q,
                 QStringLiteral("SELECT SG_NAME, SL_NO FROM %1 WHERE %2 = ? ORDER BY SL_NO")
                     .arg(serialTable(), QString::fromLatin1(column)),
                 {billNo}))
        return;
    while (q.next()) {
        const QString product = q.value(0).toString();
        for (Line& line : doc.lines) {
            if (line.ITEM.compare(product, Qt::CaseInsensitive) == 0) {
                line.serials << q.value(1).toString();
                break;
            }
        }
    }
}

}  // namespace lekha::entry
