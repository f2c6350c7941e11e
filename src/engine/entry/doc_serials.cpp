#include "engine/entry/doc_serials.h"

#include "engine/db/database.h"

#include <QSet>
#include <QSqlQuery>

namespace lekha::entry {

namespace {

QString serialTable()
{
    return db::yt(QStringLiteral("SCHEEM_SL"));
}

// The bill that holds the serial of the product, 0 when unsold; none when it has no row.
std::optional<qint64> holder(QSqlDatabase& db, const QString& product, const QString& serial,
                             QString* error)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!db::run(q,
                 QStringLiteral("SELECT COALESCE(MAX(S_BILL_NO), 0), COUNT(*) FROM %1 "
                                "WHERE SG_NAME = ? AND SL_NO = ?")
                     .arg(serialTable()),
                 {product, serial}, error) ||
        !q.next() || q.value(1).toInt() == 0)
        return std::nullopt;
    return q.value(0).toLongLong();
}

}  // namespace

QString serialWarning(QSqlDatabase& db, const QString& product, const QString& serial,
                      qint64 billNo)
{
    const auto bill = holder(db, product, serial, nullptr);
    if (!bill)
        return QString::fromLatin1(kSerialNotInStock);
    if (*bill > 0 && *bill != billNo)
        return QString::fromLatin1(kSerialSold) + QString::number(*bill);
    return {};
}

QString serialRefusal(QSqlDatabase& db, const Document& doc, int lineIndex,
                      const QStringList& listed, const QString& serial)
{
    const QString& product = doc.lines[size_t(lineIndex)].ITEM;
    bool twice = listed.contains(serial, Qt::CaseInsensitive);
    for (int i = 0; !twice && i < doc.lineCount(); ++i) {
        const Line& other = doc.lines[size_t(i)];
        twice = i != lineIndex && other.ITEM.compare(product, Qt::CaseInsensitive) == 0 &&
                other.serials.contains(serial, Qt::CaseInsensitive);
    }
    if (twice)
        return QString::fromLatin1(kSerialSold) + QString::number(doc.header.number);
    return serialWarning(db, product, serial, doc.header.number);
}

bool releaseSerials(QSqlDatabase& db, qint64 billNo, QString* error)
{
    QSqlQuery q(db);
    return db::run(q,
                   QStringLiteral("UPDATE %1 SET S_BILL_NO = 0, S_DT = ' ', D_SALE_DES1 = ' ', "
                                  "D_SALE_DES2 = ' ', D_SALE_DES3 = ' ', D_SALE_DES4 = ' ' "
                                  "WHERE S_BILL_NO = ?")
                       .arg(serialTable()),
                   {billNo}, error);
}

bool attachSerials(QSqlDatabase& db, const Document& doc, QString* refusal, QString* error)
{
    const Party& p = doc.party;
    auto text = [](const QString& s) { return s.isEmpty() ? QStringLiteral(" ") : s; };
    QSet<QString> seen;
    QSqlQuery q(db);
    for (int i = 0; i < doc.lineCount(); ++i) {
        const Line& line = doc.lines[size_t(i)];
        for (const QString& serial : line.serials) {
            // Product names and serials compare as the table compares them: without case.
            const QString key = line.ITEM.toCaseFolded() + QChar(0) + serial.toCaseFolded();
            if (seen.contains(key)) {
                *refusal = QStringLiteral("%1 : %2").arg(QLatin1String(kSerialTwice), serial);
                return false;
            }
            seen.insert(key);
            const auto bill = holder(db, line.ITEM, serial, error);
            if (!bill || *bill > 0) {
                if (error && !error->isEmpty())
                    return false;
                *refusal =
                    bill ? QString::fromLatin1(kSerialSold) + QString::number(*bill) +
                               QStringLiteral(" : ") + serial
                         : QStringLiteral("%1 : %2").arg(QLatin1String(kSerialNotInStock), serial);
                return false;
            }
            if (!db::run(q,
                         QStringLiteral("UPDATE %1 SET S_BILL_NO = ?, S_DT = ?, D_SALE_DES1 = ?, "
                                        "D_SALE_DES2 = ?, D_SALE_DES3 = ?, D_SALE_DES4 = ? "
                                        "WHERE SG_NAME = ? AND SL_NO = ?")
                             .arg(serialTable()),
                         {doc.header.number, doc.header.date, text(p.name), text(p.address[0]),
                          text(p.address[1]), text(p.address[2]), line.ITEM, serial},
                         error))
                return false;
        }
    }
    return true;
}

bool removeUnmovedSerials(QSqlDatabase& db, qint64 billNo, QString* error)
{
    QSqlQuery q(db);
    return db::run(
        q,
        QStringLiteral("DELETE FROM %1 WHERE P_BILL_NO = ? AND COALESCE(S_BILL_NO, 0) = 0 "
                       "AND COALESCE(SR_BILL_NO, 0) = 0 AND COALESCE(PR_BILL_NO, 0) = 0 "
                       "AND COALESCE(J_OUT_NO, 0) = 0")
            .arg(serialTable()),
        {billNo}, error);
}

bool recordSerials(QSqlDatabase& db, const Document& doc, QString* refusal, QString* error)
{
    const Party& p = doc.party;
    auto text = [](const QString& s) { return s.isEmpty() ? QStringLiteral(" ") : s; };
    const qint64 number = doc.header.number;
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
                *refusal = QStringLiteral("%1 : %2").arg(QLatin1String(kSerialTwice), serial);
                return false;
            }
            seen.insert(key);
            if (!db::run(find,
                         QStringLiteral("SELECT COALESCE(P_BILL_NO, 0), COALESCE(J_IN_NO, 0), "
                                        "COALESCE(S_BILL_NO, 0) FROM %1 WHERE SL_NO = ?")
                             .arg(serialTable()),
                         {serial}, error))
                return false;
            if (find.next()) {
                const qint64 bought = find.value(0).toLongLong();
                if (bought == number)
                    continue;  // on this bill already, moved on by a later document
                const qint64 holder = bought > 0                       ? bought
                                      : find.value(1).toLongLong() > 0 ? find.value(1).toLongLong()
                                                                       : find.value(2).toLongLong();
                *refusal = QString::fromLatin1(kSerialRecorded) + QString::number(holder) +
                           QStringLiteral(" : ") + serial;
                return false;
            }
            find.finish();
            if (!db::run(insert,
                         QStringLiteral(
                             "INSERT INTO %1 (P_BILL_NO, P_DT, SL_SPARE, SG_NAME, SL_NO, "
                             "S_BILL_NO, S_DT, SR_BILL_NO, SR_DT, PR_BILL_NO, PR_DT, J_IN_NO, "
                             "J_DT, J_OUT_NO, J_OUT_DT, D_PUR_DES1, D_PUR_DES2, D_PUR_DES3, "
                             "D_PUR_DES4, D_SALE_DES1, D_SALE_DES2, D_SALE_DES3, D_SALE_DES4) "
                             "VALUES (?, ?, ' ', ?, ?, 0, ' ', 0, ' ', 0, ' ', 0, ' ', 0, ' ', "
                             "?, ?, ?, ?, ' ', ' ', ' ', ' ')")
                             .arg(serialTable()),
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
