#include "engine/entry/entry_lists.h"

#include "engine/db/database.h"
#include "engine/db/rows.h"
#include "engine/entry/type_ahead.h"
#include "engine/shell/format.h"

#include <QSqlQuery>
#include <QVariant>

#include <limits>
#include <optional>

namespace lekha::entry {

namespace {

const QString kCashGroup = QString::fromLatin1(masters::kCashGroup);
const QString kBankGroup = QString::fromLatin1(masters::kBankGroup);

// The texts of the first `columns` columns of every row, in the statement's order.
shell::NameList entries(const QString& sql, const QVariantList& values = {}, int columns = 1)
{
    shell::NameList::Writer list;
    QSqlDatabase db = db::connection();
    db::Rows r(db, sql, values);
    while (r.next())
        for (int c = 0; c < columns; ++c)
            list.add([&](QString& text, qsizetype& used) { r.appendText(c, text, used); });
    return std::move(list).list();
}

// The scan of `table` through its index on one column, as "ORDER BY column" over that
// column's collation reads it (equal names in the table's order), but in one step of
// SQLite. False, with nothing handed, when the file has no such index.
template <class Each>
bool visitByName(const QString& table, const QString& columns, const QString& where,
                 const QVariantList& values, Each each)
{
    bool visited = false;
    QSqlDatabase db = db::connection();
    const bool ok = db::Rows::readVisited(
        db, columns,
        QStringLiteral("%1 INDEXED BY %2%3")
            .arg(db::yt(table), db::yt(table + QStringLiteral("_name")),
                 where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
        values,
        [&](db::Rows& r) {
            visited = true;
            each(r);
        },
        nullptr);
    return ok || visited;
}

void addText(shell::NameList::Writer& list, db::Rows& r, int column)
{
    list.add([&](QString& text, qsizetype& used) { r.appendText(column, text, used); });
}

// The names of `table` with the first `columns` of `read` after each, from the table's pick
// index alone (names with their codes or groups), in one step of SQLite. Its order is the name
// index's only while no two names read are equal (those come in the second column's order
// there, in the table's in the name index): none on such a tie, nor when the file has no pick
// index or the read fails.
std::optional<shell::NameList> pickIndexEntries(const QString& table, const QString& name,
                                                const QString& read, int columns,
                                                const QString& where, const QVariantList& values)
{
    shell::NameList::Writer list;
    db::EqualNeighbours equal;
    QSqlDatabase db = db::connection();
    // The condition of the pick index, which no other statement writes.
    QString condition = QStringLiteral("typeof(%1) <> 'pick'").arg(name);
    if (!where.isEmpty())
        condition += QStringLiteral(" AND ") + where;
    const bool ok = db::Rows::readVisited(
        db, read,
        QStringLiteral("%1 INDEXED BY %2 WHERE %3")
            .arg(db::yt(table), db::yt(table + QStringLiteral("_pick")), condition),
        values,
        [&](db::Rows& r) {
            if (equal.found())
                return;
            equal.see(r, 0);
            for (int c = 0; c < columns; ++c)
                addText(list, r, c);
        },
        nullptr);
    if (!ok || equal.found())
        return std::nullopt;
    return std::move(list).list();
}

}  // namespace

QStringList saleTypeEntries()
{
    return entries(QStringLiteral("SELECT CC_NAME FROM %1 ORDER BY CC_NAME")
                       .arg(db::yt(QStringLiteral("CCAT"))))
        .toStringList();
}

shell::NameList productEntries(bool withCodes)
{
    // Without codes the name index alone answers already.
    if (withCodes)
        if (auto list = pickIndexEntries(QStringLiteral("SCHEEM"), QStringLiteral("SG_NAME"),
                                         QStringLiteral("SG_NAME, SG_CODE"), 2, {}, {}))
            return std::move(*list);
    shell::NameList::Writer list;
    const int columns = withCodes ? 2 : 1;
    if (visitByName(QStringLiteral("SCHEEM"),
                    withCodes ? QStringLiteral("SG_NAME, SG_CODE") : QStringLiteral("SG_NAME"), {},
                    {}, [&](db::Rows& r) {
                        for (int c = 0; c < columns; ++c)
                            addText(list, r, c);
                    }))
        return std::move(list).list();
    return entries(QStringLiteral("SELECT SG_NAME, SG_CODE FROM %1 ORDER BY SG_NAME")
                       .arg(db::yt(QStringLiteral("SCHEEM"))),
                   {}, columns);
}

bool showsProductCodes(const QString& setting)
{
    return setting == QLatin1String("Y") || setting == QLatin1String("y");
}

QStringList staffEntries()
{
    return entries(QStringLiteral("SELECT WT_NAME FROM %1 ORDER BY WT_NAME")
                       .arg(db::quoted(QStringLiteral("WTM"))))
        .toStringList();
}

shell::NameList customerEntries()
{
    const QVariantList income{QStringLiteral("Income(Revenue)")};
    if (auto list = pickIndexEntries(QStringLiteral("ACCOUNT"), QStringLiteral("NAME"),
                                     QStringLiteral("NAME"), 1, QStringLiteral("AC_GROUP <> ?"),
                                     income))
        return std::move(*list);
    shell::NameList::Writer list;
    if (visitByName(QStringLiteral("ACCOUNT"), QStringLiteral("NAME"),
                    QStringLiteral("AC_GROUP <> ?"), income,
                    [&](db::Rows& r) { addText(list, r, 0); }))
        return std::move(list).list();
    return entries(QStringLiteral("SELECT NAME FROM %1 WHERE AC_GROUP <> ? ORDER BY NAME")
                       .arg(db::yt(QStringLiteral("ACCOUNT"))),
                   income);
}

QStringList paymentEntries()
{
    QStringList list{QStringLiteral("  ")};
    list << entries(QStringLiteral("SELECT NAME FROM %1 WHERE AC_GROUP = ? OR AC_GROUP = ? "
                                   "ORDER BY rowid")
                        .arg(db::yt(QStringLiteral("ACCOUNT"))),
                    {kCashGroup, kBankGroup})
                .toStringList();
    return list;
}

QStringList sundryEntries()
{
    return entries(QStringLiteral("SELECT SU_NAME FROM %1 ORDER BY SU_NAME")
                       .arg(db::yt(QStringLiteral("SUBM"))))
        .toStringList();
}

std::optional<SundryDefinition> findSundry(const QString& name)
{
    QSqlQuery q(db::connection());
    if (name.isEmpty() ||
        !db::run(q,
                 QStringLiteral("SELECT SU_NAME, SU_TYPE, SU_EF, SU_AMT FROM %1 WHERE SU_NAME = ? "
                                "LIMIT 1")
                     .arg(db::yt(QStringLiteral("SUBM"))),
                 {name}) ||
        !q.next())
        return std::nullopt;
    return SundryDefinition{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                            q.value(3).toDouble()};
}

std::optional<PaymentAccount> findPaymentMode(const QString& highlighted, const QString& typed)
{
    if (auto found = findPaymentAccount(highlighted))
        return found;
    if (format::trimBlanks(typed).isEmpty())
        return std::nullopt;
    if (auto found = findPaymentAccount(typed))
        return found;
    const QStringList listed = paymentEntries();
    const int at = findBeginning(listed, typed, 1);  // never the blank first entry
    return at < 0 ? std::nullopt : findPaymentAccount(listed[at]);
}

std::optional<PaymentAccount> findPaymentAccount(const QString& name)
{
    QSqlQuery q(db::connection());
    if (name.trimmed().isEmpty() ||
        !db::run(q,
                 QStringLiteral("SELECT NAME, AC_GROUP FROM %1 WHERE NAME = ? "
                                "AND (AC_GROUP = ? OR AC_GROUP = ?) LIMIT 1")
                     .arg(db::yt(QStringLiteral("ACCOUNT"))),
                 {name, kCashGroup, kBankGroup}) ||
        !q.next())
        return std::nullopt;
    return PaymentAccount{q.value(0).toString(), q.value(1).toString()};
}

qint64 nextDocumentNumber(const char* lineTable, const char* numberColumn)
{
    QSqlQuery q(db::connection());
    if (!db::run(q,
                 QStringLiteral("SELECT MAX(%1) FROM %2")
                     .arg(QLatin1String(numberColumn), db::yt(QString::fromLatin1(lineTable)))) ||
        !q.next() || q.value(0).isNull())
        return 1;
    const qint64 highest = q.value(0).toLongLong();
    // A number that cannot grow further is never offered again: the save would replace it.
    if (highest < 0 || highest == std::numeric_limits<qint64>::max())
        return highest < 0 ? 1 : 0;
    return highest + 1;
}

Party partyOf(const masters::Account& a)
{
    Party p;
    p.kind = a.NAME == QLatin1String(kWalkInName) ? PartyKind::WalkIn : PartyKind::Account;
    p.name = a.NAME;
    p.address = {format::trimBlanks(a.add1), format::trimBlanks(a.add2),
                 format::trimBlanks(a.add3)};
    p.PARTY_TEL = format::trimBlanks(a.tel);
    p.PARTY_FAX = format::trimBlanks(a.fax);
    p.PARTY_MOBILE = format::trimBlanks(a.mobile);
    p.PARTY_EMAIL = format::trimBlanks(a.email);
    p.PARTY_PAN = format::trimBlanks(a.it_PAN);
    p.PARTY_GSTIN = format::trimBlanks(a.lst);
    p.PARTY_DL_NO = format::trimBlanks(a.cst);
    p.PARTY_TIN = format::trimBlanks(a.TIN);
    p.PARTY_GROUP = a.AC_GROUP;
    p.smsMobile = p.PARTY_MOBILE;
    return p;
}

}  // namespace lekha::entry
