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

void readSerials(QSqlDatabase& db, qint64 billNo, Document& doc)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!db::run(q,
                 QStringLiteral("SELECT SG_NAME, SL_NO FROM %1 WHERE S_BILL_NO = ? ORDER BY SL_NO")
                     .arg(serialTable()),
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
