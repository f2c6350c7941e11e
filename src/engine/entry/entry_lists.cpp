#include "engine/entry/entry_lists.h"

#include "engine/base/format.h"
#include "engine/db/database.h"
#include "engine/db/rows.h"
#include "engine/entry/type_ahead.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

namespace lekha::entry {

namespace {

const QString kCashGroup = QString::fromLatin1(masters::kCashGroup);
const QString kBankGroup = QString::fromLatin1(masters::kBankGroup);

// A list as one read gave it, and whether that read was whole: only a whole one is kept.
struct ReadNames {
    shell::NameList names;
    bool whole = false;
};

// The texts of the first `columns` columns of every row, in the statement's order; nothing,
// and not whole, when the read failed.
ReadNames readEntries(const db::Books& books, const QString& sql, const QVariantList& values = {},
                      int columns = 1)
{
    shell::NameList::Writer list;
    db::Rows r(books.db(), sql, values);
    while (r.next())
        for (int c = 0; c < columns; ++c)
            list.add([&](QString& text, qsizetype& used) { r.appendText(c, text, used); });
    if (!r.ok())
        return {};
    return {std::move(list).list(), true};
}

shell::NameList entries(const db::Books& books, const QString& sql, const QVariantList& values = {},
                        int columns = 1)
{
    return readEntries(books, sql, values, columns).names;
}

// A list as last read whole, with the mark of the books' data file it was read under and what
// was read (the year's table, the columns). While the file's mark stays, the file holds the
// same names: a window opened again takes them with no read, still the list of its opening.
// Books of another file, or of another year, never get it.
struct KeptNames {
    std::optional<db::DataMark> mark;
    QString read;
    shell::NameList names;
};

// The list `what` names: the kept one while the file is unchanged since it was read, else
// read now by `read` and kept when whole. The mark is taken before the read, so a write in
// between leaves a mark that no later one equals.
template <class Read>
shell::NameList keptOrRead(KeptNames& kept, const db::Books& books, const QString& what, Read read)
{
    const std::optional<db::DataMark> mark = db::dataMark(books.db());
    if (mark && kept.mark == mark && kept.read == what)
        return kept.names;
    ReadNames names = read();
    if (mark && names.whole)
        kept = {mark, what, names.names};
    else
        kept = {};
    return std::move(names.names);
}

// The scan of `table` through its index on one column, as "ORDER BY column" over that
// column's collation reads it (equal names in the table's order), but in one step of
// SQLite. None, with nothing handed, when the file has no such index; else whether the scan
// read every row.
template <class Each>
std::optional<bool> visitByName(const db::Books& books, const QString& table,
                                const QString& columns, const QString& where,
                                const QVariantList& values, Each each)
{
    bool visited = false;
    const bool ok = db::Rows::readVisited(
        books.db(), columns,
        QStringLiteral("%1 INDEXED BY %2%3")
            .arg(books.table(table), books.table(table + QStringLiteral("_name")),
                 where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
        values,
        [&](db::Rows& r) {
            visited = true;
            each(r);
        },
        nullptr);
    if (!ok && !visited)
        return std::nullopt;
    return ok;
}

void addText(shell::NameList::Writer& list, db::Rows& r, int column)
{
    list.add([&](QString& text, qsizetype& used) { r.appendText(column, text, used); });
}

// Whether two texts may be equal as the NOCASE collation compares their UTF-8: ASCII letters
// folded, as far as a zero in both. Equal UTF-8 reads as equal text, so nothing equal is missed;
// two texts of broken UTF-8 or of a leading byte-order mark may be taken as equal when not.
bool mayBeEqualNoCase(const char16_t* a, qsizetype aSize, const char16_t* b, qsizetype bSize)
{
    const qsizetype n = std::min(aSize, bSize);
    qsizetype i = 0;
    // Four characters at a time while they are alike, as names that differ mostly do at the end.
    for (; i + 4 <= n; i += 4) {
        quint64 x, y;
        std::memcpy(&x, a + i, sizeof x);
        std::memcpy(&y, b + i, sizeof y);
        if (x != y)
            break;
        if ((x - 0x0001000100010001ULL) & ~x & 0x8000800080008000ULL)
            return true;  // a zero in both, all alike before it
    }
    const auto folded = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    for (; i < n; ++i) {
        if (a[i] == b[i]) {
            if (a[i] == 0)
                return true;
            continue;
        }
        if (folded(a[i]) != folded(b[i]))
            return false;
    }
    return aSize == bSize;
}

// Two names read one after the other that the name column's collation may hold equal: nulls,
// numbers of one value, texts or blobs as mayBeEqualNoCase finds them. Read from the names as
// the list holds them: no copy of a name is made.
class EqualNames {
public:
    // The name of the row `r` stands at, written at [start, end) of `text`, where the name
    // before it stays.
    void see(db::Rows& r, const QString& text, qsizetype start, qsizetype end)
    {
        const auto* chars = reinterpret_cast<const char16_t*>(text.constData());
        // Only a name read as nothing or as a number's spelling (a digit, a sign, Inf) is asked
        // its type: a null reads as an empty text does, and equal numbers may be spelt unlike.
        // Any other is a text or a blob, never equal to a null or a number.
        Kind kind = Kind::Bytes;
        double number = 0;
        if (const char16_t first = start < end ? chars[start] : u'0';
            (first >= u'0' && first <= u'9') || first == u'-' || first == u'+' || first == u'I') {
            switch (r.stored(0)) {
                case db::Rows::Stored::Null:
                    kind = Kind::Null;
                    break;
                case db::Rows::Stored::Integer:
                case db::Rows::Stored::Real:
                    kind = Kind::Number;
                    number = r.real(0);
                    break;
                default:
                    break;
            }
        }
        if (m_any && kind == m_kind)
            m_found = kind == Kind::Null ||
                      (kind == Kind::Number ? number == m_number
                                            : mayBeEqualNoCase(chars + m_start, m_end - m_start,
                                                               chars + start, end - start));
        m_any = true;
        m_kind = kind;
        m_number = number;
        m_start = start;
        m_end = end;
    }
    bool found() const { return m_found; }

private:
    enum class Kind { Null, Number, Bytes };
    bool m_any = false;
    bool m_found = false;
    Kind m_kind = Kind::Null;
    double m_number = 0;
    qsizetype m_start = 0;
    qsizetype m_end = 0;
};

// The names of `table` with the first `columns` of `read` after each, from the table's pick
// index alone (names with their codes or groups), in one step of SQLite. Its order is the name
// index's only while no two names read are equal (those come in the second column's order
// there, in the table's in the name index): none on such a tie, nor when the file has no pick
// index or the read fails.
std::optional<shell::NameList> pickIndexEntries(const db::Books& books, const QString& table,
                                                const QString& name, const QString& read,
                                                int columns, const QString& where,
                                                const QVariantList& values)
{
    shell::NameList::Writer list;
    EqualNames equal;
    // The condition of the pick index, which no other statement writes.
    QString condition = QStringLiteral("typeof(%1) <> 'pick'").arg(name);
    if (!where.isEmpty())
        condition += QStringLiteral(" AND ") + where;
    const bool ok = db::Rows::readVisited(
        books.db(), read,
        QStringLiteral("%1 INDEXED BY %2 WHERE %3")
            .arg(books.table(table), books.table(table + QStringLiteral("_pick")), condition),
        values,
        [&](db::Rows& r) {
            if (equal.found())
                return;
            list.add([&](QString& text, qsizetype& used) {
                const qsizetype start = used;
                r.appendText(0, text, used);
                equal.see(r, text, start, used);
            });
            for (int c = 1; c < columns; ++c)
                addText(list, r, c);
        },
        nullptr);
    if (!ok || equal.found())
        return std::nullopt;
    return std::move(list).list();
}

ReadNames readProducts(const db::Books& books, bool withCodes)
{
    // Without codes the name index alone answers already.
    if (withCodes)
        if (auto list = pickIndexEntries(books, QStringLiteral("SCHEEM"), QStringLiteral("SG_NAME"),
                                         QStringLiteral("SG_NAME, SG_CODE"), 2, {}, {}))
            return {std::move(*list), true};
    shell::NameList::Writer list;
    const int columns = withCodes ? 2 : 1;
    if (const auto whole =
            visitByName(books, QStringLiteral("SCHEEM"),
                        withCodes ? QStringLiteral("SG_NAME, SG_CODE") : QStringLiteral("SG_NAME"),
                        {}, {}, [&](db::Rows& r) {
                            for (int c = 0; c < columns; ++c)
                                addText(list, r, c);
                        }))
        return {std::move(list).list(), *whole};
    return readEntries(books,
                       QStringLiteral("SELECT SG_NAME, SG_CODE FROM %1 ORDER BY SG_NAME")
                           .arg(books.table(QStringLiteral("SCHEEM"))),
                       {}, columns);
}

ReadNames readCustomers(const db::Books& books)
{
    const QVariantList income{QStringLiteral("Income(Revenue)")};
    if (auto list =
            pickIndexEntries(books, QStringLiteral("ACCOUNT"), QStringLiteral("NAME"),
                             QStringLiteral("NAME"), 1, QStringLiteral("AC_GROUP <> ?"), income))
        return {std::move(*list), true};
    shell::NameList::Writer list;
    if (const auto whole = visitByName(books, QStringLiteral("ACCOUNT"), QStringLiteral("NAME"),
                                       QStringLiteral("AC_GROUP <> ?"), income,
                                       [&](db::Rows& r) { addText(list, r, 0); }))
        return {std::move(list).list(), *whole};
    return readEntries(books,
                       QStringLiteral("SELECT NAME FROM %1 WHERE AC_GROUP <> ? ORDER BY NAME")
                           .arg(books.table(QStringLiteral("ACCOUNT"))),
                       income);
}

}  // namespace

QStringList saleTypeEntries(const db::Books& books)
{
    return entries(books, QStringLiteral("SELECT CC_NAME FROM %1 ORDER BY CC_NAME")
                              .arg(books.table(QStringLiteral("CCAT"))))
        .toStringList();
}

shell::NameList productEntries(const db::Books& books, bool withCodes)
{
    static KeptNames kept[2];  // without and with the codes
    return keptOrRead(kept[withCodes], books, books.table(QStringLiteral("SCHEEM")),
                      [&books, withCodes] { return readProducts(books, withCodes); });
}

bool showsProductCodes(const QString& setting)
{
    return setting == QLatin1String("Y") || setting == QLatin1String("y");
}

QStringList staffEntries(const db::Books& books)
{
    return entries(books, QStringLiteral("SELECT WT_NAME FROM %1 ORDER BY WT_NAME")
                              .arg(db::quoted(QStringLiteral("WTM"))))
        .toStringList();
}

shell::NameList customerEntries(const db::Books& books)
{
    static KeptNames kept;
    return keptOrRead(kept, books, books.table(QStringLiteral("ACCOUNT")),
                      [&books] { return readCustomers(books); });
}

QStringList paymentEntries(const db::Books& books)
{
    static KeptNames kept;
    const QString sql =
        QStringLiteral("SELECT NAME FROM %1 WHERE AC_GROUP = ? OR AC_GROUP = ? ORDER BY rowid")
            .arg(books.table(QStringLiteral("ACCOUNT")));
    const shell::NameList accounts = keptOrRead(kept, books, sql, [&] {
        return readEntries(books, sql, {kCashGroup, kBankGroup});
    });
    return QStringList{QStringLiteral("  ")} + accounts.toStringList();
}

QStringList sundryEntries(const db::Books& books)
{
    return entries(books, QStringLiteral("SELECT SU_NAME FROM %1 ORDER BY SU_NAME")
                              .arg(books.table(QStringLiteral("SUBM"))))
        .toStringList();
}

db::Result<std::optional<SundryDefinition>> findSundry(const db::Books& books, const QString& name)
{
    if (name.isEmpty())
        return std::optional<SundryDefinition>();
    QSqlQuery q(books.db());
    const db::Result<bool> found = db::firstRow(
        q,
        QStringLiteral("SELECT SU_NAME, SU_TYPE, SU_EF, SU_AMT FROM %1 WHERE SU_NAME = ? LIMIT 1")
            .arg(books.table(QStringLiteral("SUBM"))),
        {name});
    if (!found)
        return db::failureOf(QStringLiteral("The bill sundries"), found.failure());
    if (!*found)
        return std::optional<SundryDefinition>();
    return std::optional(SundryDefinition{q.value(0).toString(), q.value(1).toString(),
                                          q.value(2).toString(), q.value(3).toDouble()});
}

db::Result<std::optional<PaymentAccount>> findPaymentMode(const db::Books& books,
                                                          const QString& highlighted,
                                                          const QString& typed,
                                                          PaymentGroups groups)
{
    const auto found = findPaymentAccount(books, highlighted, groups);
    if (!found || *found)
        return found;
    if (format::trimBlanks(typed).isEmpty())
        return std::optional<PaymentAccount>();
    if (const auto named = findPaymentAccount(books, typed, groups); !named || *named)
        return named;
    const QStringList listed = paymentEntries(books);
    const int at = findBeginning(listed, typed, 1);  // never the blank first entry
    if (at < 0)
        return std::optional<PaymentAccount>();
    return findPaymentAccount(books, listed[at], groups);
}

db::Result<std::optional<PaymentAccount>> findPaymentAccount(const db::Books& books,
                                                             const QString& name,
                                                             PaymentGroups groups)
{
    if (name.trimmed().isEmpty())
        return std::optional<PaymentAccount>();
    QSqlQuery q(books.db());
    const bool any = groups == PaymentGroups::AnyGroup;
    const db::Result<bool> found = db::firstRow(
        q,
        QStringLiteral("SELECT NAME, AC_GROUP FROM %1 WHERE NAME = ? %2LIMIT 1")
            .arg(books.table(QStringLiteral("ACCOUNT")),
                 any ? QString() : QStringLiteral("AND (AC_GROUP = ? OR AC_GROUP = ?) ")),
        any ? QVariantList{name} : QVariantList{name, kCashGroup, kBankGroup});
    if (!found)
        return db::failureOf(QStringLiteral("The payment accounts"), found.failure());
    if (!*found)
        return std::optional<PaymentAccount>();
    return std::optional(PaymentAccount{q.value(0).toString(), q.value(1).toString()});
}

db::Result<qint64> nextDocumentNumber(const db::Books& books, const char* lineTable,
                                      const char* numberColumn, const char* headerTable)
{
    QSqlQuery q(books.db());
    const QString ofLines =
        QStringLiteral("SELECT MAX(%1) AS n FROM %2")
            .arg(QLatin1String(numberColumn), books.table(QString::fromLatin1(lineTable)));
    const QString of =
        headerTable ? QStringLiteral("SELECT MAX(n) FROM (%1 UNION ALL SELECT MAX(%2) FROM %3)")
                          .arg(ofLines, QLatin1String(numberColumn),
                               books.table(QString::fromLatin1(headerTable)))
                    : ofLines;
    const db::Result<bool> read = db::firstRow(q, of);
    if (!read)
        return db::failureOf(QStringLiteral("The stored numbers"), read.failure());
    if (!*read || q.value(0).isNull())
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

db::Result<PartyKind> partyKindOf(const db::Books& books, const QString& name)
{
    // No party named: as a fresh document leaves it, so what saved once saves again.
    if (format::trimBlanks(name).isEmpty())
        return Party{}.kind;
    if (name == QLatin1String(kWalkInName))
        return PartyKind::WalkIn;
    db::Rows r(books.db(),
               QStringLiteral("SELECT 1 FROM %1 WHERE NAME = ? LIMIT 1")
                   .arg(books.table(QStringLiteral("ACCOUNT"))),
               {name});
    const bool account = r.next();
    if (!r.ok())
        return r.failure();
    return account ? PartyKind::Account : PartyKind::Others;
}

}  // namespace lekha::entry
